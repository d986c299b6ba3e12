#pragma once
// The RGB colour-mixing demonstration window.
#include "plane/TKestEWin.h"

#include <string>

class TRGBWin : public TKestEWin {
 public:
  TRGBWin(Window* parent, const std::string& title);
};
