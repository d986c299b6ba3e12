#pragma once
// The plane figure window: the Euclidean plane, or the hyperbolic plane in the Poincare disk or the upper
// half-plane model. The plane and hyperbolic document windows and the special plane windows derive from it.
#include <string>

#include "figwin/TKest09Win.h"

class TKestEWin : public TKest09Win {
 public:
  // hyperbolic and halfPlane as the window kinds pass them (0 or 1).
  TKestEWin(Window* parent, const std::string& title, int hyperbolic, int halfPlane);
  ~TKestEWin() override;
};
