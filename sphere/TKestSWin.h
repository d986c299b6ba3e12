#pragma once
// The spherical figure window: points are unit vectors of space, lines great circles. The spherical document window
// and the spherical tessellation window derive from it.
#include <string>

#include "figwin/TKest09Win.h"

class TKestSWin : public TKest09Win {
 public:
  TKestSWin(Window* parent, const std::string& title);
  ~TKestSWin() override;
};
