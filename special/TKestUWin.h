#pragma once
// The hyperbolic tessellation window.
#include "docwin/TOAKWin.h"

#include <string>

class TKestUWin : public TOAKWin {
 public:
  TKestUWin(Window* parent, const std::string& title);
};
