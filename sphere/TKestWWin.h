#pragma once
// The spherical tessellation window.
#include "sphere/TKestSWin.h"

#include <string>

class TKestWWin : public TKestSWin {
 public:
  TKestWWin(Window* parent, const std::string& title);
};
