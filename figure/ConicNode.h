#pragma once
// A conic of the plane window's lists A and B, given through two or three of its points: two foci and the
// eccentricity (kind 4, list A), two foci and a point on it (kind 0 ellipse, kind 2 hyperbola), or a directrix
// through two points, a focus and the eccentricity (kind 1).
#include "base/Real.h"

inline constexpr int CONIC_NODE_TEXT_SIZE = 41;

struct ConicNode {
  short a = -1;
  short b = -1;
  short c = -1;
  short colour = 0;
  short kind = 0;
  char text[CONIC_NODE_TEXT_SIZE] = {};  // the typed eccentricity ("1.0" where there is none)
  Real value = 0;                        // the evaluated text
};
