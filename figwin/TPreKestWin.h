#pragma once
// The first figure-window layer: the figure's point arrays and model flags, the hyperbolic models and the spherical
// frame.
#include <string>

#include "draw/TOAKWinm.h"
#include "platform/CommandRouting.h"

class TPreKestWin : public CommandLayer<TPreKestWin, TOAKWinm> {
 public:
  TPreKestWin(Window* parent, const std::string& title);
  ~TPreKestWin() override;

  static CommandTable<TPreKestWin> Commands();
};
