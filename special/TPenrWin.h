#pragma once
// The Penrose tiling window: kites and darts (mode 0) or rhombs (mode 1).
#include "docwin/TOAKWin.h"

#include <string>

class TPenrWin : public TOAKWin {
 public:
  TPenrWin(Window* parent, const std::string& title, int mode);

  int Mode() const { return mode_; }

 private:
  int mode_;
};
