#pragma once
// The transformation-guessing exercise window.
#include "docwin/TOAKWin.h"

#include <string>

class TKestGWin : public TOAKWin {
 public:
  TKestGWin(Window* parent, const std::string& title);
};
