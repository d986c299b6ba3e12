#pragma once
// The construction history, the point tables, the input dispatcher, traces, the animation loop and the drawing of
// points, labels and value texts.
#include <string>

#include "figwin/TFuncWin.h"
#include "platform/CommandRouting.h"

class TKestWin : public CommandLayer<TKestWin, TFuncWin> {
 public:
  TKestWin(Window* parent, const std::string& title);
  ~TKestWin() override;

  static CommandTable<TKestWin> Commands();
};
