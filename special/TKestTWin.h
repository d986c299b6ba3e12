#pragma once
// The classical tessellation window.
#include "docwin/TOAKWin.h"

#include <string>

class TKestTWin : public TOAKWin {
 public:
  TKestTWin(Window* parent, const std::string& title);
};
