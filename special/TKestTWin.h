#pragma once
// The classical tessellation window.
#include "plane/TKestEWin.h"

#include <string>

class TKestTWin : public TKestEWin {
 public:
  TKestTWin(Window* parent, const std::string& title);
};
