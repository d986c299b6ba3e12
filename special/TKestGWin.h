#pragma once
// The transformation-guessing exercise window.
#include "plane/TKestEWin.h"

#include <string>

class TKestGWin : public TKestEWin {
 public:
  TKestGWin(Window* parent, const std::string& title);
};
