#pragma once
// The RGB colour-mixing demonstration window.
#include "docwin/TOAKWin.h"

#include <string>

class TRGBWin : public TOAKWin {
 public:
  TRGBWin(Window* parent, const std::string& title);
};
