#pragma once
// The grid window layer: the grid and view dialogs (modeless), the last view, equal scales, the default view and a
// random point in the view.
#include <string>

#include "draw/TOAKWing.h"
#include "platform/CommandRouting.h"

class TGridWin : public CommandLayer<TGridWin, TOAKWing> {
 public:
  TGridWin(Window* parent, const std::string& title);
  ~TGridWin() override;

  static CommandTable<TGridWin> Commands();
};
