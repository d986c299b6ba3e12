#pragma once
// The space document window: solids in perspective.
#include "docwin/TOAKWin.h"

#include <string>

class TKestRMWin : public TOAKWin {
 public:
  TKestRMWin(Window* parent, const std::string& title);
};
