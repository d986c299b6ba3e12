#pragma once
// The spherical tessellation window.
#include "docwin/TOAKWin.h"

#include <string>

class TKestWWin : public TOAKWin {
 public:
  TKestWWin(Window* parent, const std::string& title);
};
