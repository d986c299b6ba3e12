#pragma once
// The choice of the hyperbolic tessellation by the triangle with angles pi/p, pi/q, pi/r: which (p, q, r) are
// accepted and how many generations of reflected copies fill the disk. Pure computation.
#include <array>
#include <string>

struct HyperbolicTessellationChoice {
  short status = 0;  // 0, 17 for an order outside 2..9 or a triangle too fine to draw, 6 for one that is no
                     // hyperbolic triangle (1/p + 1/q + 1/r >= 1)
  int p = 0;
  int q = 0;
  int r = 0;
  int depth = 0;
};

// The three orders typed (the leading whole number of each text), checked in this order: each within 2..9, the
// triangle hyperbolic, and small enough tiles for the disk's picture (p >= 8 with q + r >= 13, p = 7 with
// q + r > 13, p = 6 with q + r > 14, p <= 5 with q + r > 15 are refused); then the depth: 4 for p = 2 with
// q + r < 13 or p = 3 with q + r < 9, else 3 for p < 7 with q + r < 8, else 2.
HyperbolicTessellationChoice ChooseHyperbolicTessellation(const std::array<std::string, 3>& texts);
