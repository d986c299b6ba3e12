#pragma once
// The spherical document window.
#include "sphere/TKestSWin.h"

#include <string>

class TKestSMWin : public TKestSWin {
 public:
  TKestSMWin(Window* parent, const std::string& title);
};
