#pragma once
// The Penrose tiling window: kites and darts (mode 0) or rhombs (mode 1). A drawing window with fills but no
// construction history: its document is its list of tiles.
#include "figwin/TFillWin.h"

#include <string>

class TPenrWin : public TFillWin {
 public:
  TPenrWin(Window* parent, const std::string& title, int mode);

  int Mode() const { return mode_; }

 private:
  int mode_;
};
