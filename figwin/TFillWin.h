#pragma once
// Filled regions, the clipping of polygons to the view, and circle arcs and angle arcs, in every back end.
#include <string>

#include "figwin/TPreKestWin.h"
#include "platform/CommandRouting.h"

class TFillWin : public CommandLayer<TFillWin, TPreKestWin> {
 public:
  TFillWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure = nullptr);
  ~TFillWin() override;

  static CommandTable<TFillWin> Commands();
};
