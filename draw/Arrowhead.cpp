/*
 * Steps back from the tip along the direction and sideways by half the head's width, with the
 * direction's length measured in x units.
 */
#include "draw/Arrowhead.h"

#include <cmath>

#include "kernel/Constants.h"

bool ArrowheadPoints(Point2 d, Real length, Real aspect, Real widthRatio, Point2& A, Point2& B) {
  Point2 n{-d.y, d.x};
  Real len = 0;
  if (std::fabs(aspect - 1) < EPS_COINCIDE) {
    const Real squared = d.x * d.x + d.y * d.y;
    len = squared < EPS_ZERO ? 0 : std::sqrt(squared);
  } else {
    // With aspect 2 and d = (1, 0), n is (0, 4) and m halves it, giving y twice the half width.
    n.y = aspect * aspect * d.x;
    len = std::sqrt(d.x * d.x + (d.y / aspect) * (d.y / aspect));
  }
  if (len < EPS_COINCIDE) return false;
  const Real l = length / len;
  const Real m = length * (widthRatio * 0.5L) / (aspect * len);
  n = n * m;
  A = {-d.x * l + n.x, -d.y * l + n.y};
  B = {-d.x * l - n.x, -d.y * l - n.y};
  return true;
}
