#pragma once
// The spherical document window.
#include "docwin/TOAKWin.h"

#include <string>

class TKestSMWin : public TOAKWin {
 public:
  TKestSMWin(Window* parent, const std::string& title);
};
