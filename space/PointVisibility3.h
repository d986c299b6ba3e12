#pragma once
// Which space points the eye sees, as one paint takes it: the 3-D painter tests its samples with it.
#include "kernel/Point.h"

class PointVisibility3 {
 public:
  virtual ~PointVisibility3() = default;
  virtual bool Visible(const Point3& P) const = 0;
};
