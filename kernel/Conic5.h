#pragma once
// The conic through five plane points and its normal form.
//
// Normal form: in the frame turned by the axis angle t (world (x, y) = (x' cos t - y' sin t,
// x' sin t + y' cos t)) the equation has no x'y' term. Kinds and their points P0 .. P3 (in the turned
// frame; unlisted points are (0, 0)):
//   0 ellipse      centre, major semi-axis vector, minor semi-axis vector
//   1 parabola     focus, two points of the directrix
//   2 hyperbola    centre, transverse semi-axis vector (towards a vertex), conjugate semi-axis vector
//   3 one line     two points of the line
//   4 two parallel lines   two points of the first, two points of the second
//   5 two crossing lines   the crossing point, a point of each line
//   6 a single point       the point
//   7 no real point        the centre when there is one
//   8 every point (all coefficients vanish)
#include "kernel/Conic5Node.h"

inline constexpr short CONIC_ELLIPSE = 0;
inline constexpr short CONIC_PARABOLA = 1;
inline constexpr short CONIC_HYPERBOLA = 2;
inline constexpr short CONIC_ONE_LINE = 3;
inline constexpr short CONIC_PARALLEL_LINES = 4;
inline constexpr short CONIC_CROSSING_LINES = 5;
inline constexpr short CONIC_SINGLE_POINT = 6;
inline constexpr short CONIC_NO_POINT = 7;
inline constexpr short CONIC_EVERY_POINT = 8;

// Coefficients A, B, C, D, E, F of the conic A x^2 + B xy + C y^2 + D x + E y + F = 0 through the
// five points, by Gauss-Jordan elimination in column order (a pivot must exceed EPS_ZERO). The free
// column gets the coefficient 1, so F = 1 whenever the conic misses the origin. False, coefficients
// not written, when the points do not fix one conic (four collinear, coincident points, rank < 5).
bool ConicThroughFivePoints(const Point2 points[5], Real coefficients[6]);

// Brings the node's coefficients to their normal form: writes kind, P0 .. P3, the axis angle, the
// classified byte and the circle flag. Every test uses EPS_COINCIDE. Call RotateConic5Points next to
// get the points in the world frame.
void ClassifyConic(Conic5Node& node);
