#pragma once
// The plane or, with its flag set, the hyperbolic document window.
#include "docwin/TOAKWin.h"

#include <string>

class TKest2Win : public TOAKWin {
 public:
  TKest2Win(Window* parent, const std::string& title, int hyperbolic);

  bool IsHyperbolic() const { return hyperbolic_; }

 private:
  bool hyperbolic_;
};
