#pragma once
// The space document window: solids in perspective.
#include "figwin/TKest09Win.h"

#include <string>

class TKestRMWin : public TKest09Win {
 public:
  TKestRMWin(Window* parent, const std::string& title);
};
