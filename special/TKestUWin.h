#pragma once
// The hyperbolic tessellation window.
#include "plane/TKestEWin.h"

#include <string>

class TKestUWin : public TKestEWin {
 public:
  TKestUWin(Window* parent, const std::string& title);
};
