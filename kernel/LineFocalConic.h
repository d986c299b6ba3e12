#pragma once
// Meetings of the line AB (A at parameter 0, B at 1) with a conic of the focus kind: an ellipse or a
// hyperbola given by its foci F1, F2 and eccentricity e, or a parabola given by its focus F and a
// directrix through D1 and D2.
//
// The result is a line-circle case code (LinesCircles2.h) or MEET_PARALLEL_TO_AXIS. out[0] receives
// the meeting point with the larger parameter, out[1] the one with the smaller; a single point goes
// to both. The outputs carry no meaning with MEET_NONE.
#include "kernel/LinesCircles2.h"

// Exactly one point because the line is parallel to the parabola's axis or to an asymptote of the
// hyperbola (both outputs hold it). Read as one point by callers that count.
inline constexpr short MEET_PARALLEL_TO_AXIS = 40;

// Parameter of P (assumed on the line) along AB, measured on the x coordinate when |B.x - A.x|
// exceeds EPS_ZERO, else on y; 1e6 when A and B coincide.
Real ParameterAlong2(Point2 A, Point2 B, Point2 P);

// The ellipse with foci F1, F2 and 0 < e < 1, by an affine stretch onto its major circle. A touching
// line gives 1, 2 or 33. MEET_NONE also for coincident foci or an eccentricity outside (0, 1).
short IntersectLineEllipse(Point2 A, Point2 B, Point2 F1, Point2 F2, Real e, Point2 out[2]);

// The parabola of the points equidistant from F and the directrix D1D2. A touching line gives 2
// wherever the touching point lies; a line parallel to the axis gives MEET_PARALLEL_TO_AXIS.
short IntersectLineFocusDirectrixConic(Point2 A, Point2 B, Point2 D1, Point2 D2, Point2 F, Point2 out[2]);

// The hyperbola with foci F1, F2 and e > 1, from its equation in its axis frame. A touching line
// gives two equal points (3, 6 or 67); a line parallel to an asymptote gives MEET_PARALLEL_TO_AXIS.
// MEET_NONE also for coincident foci or e <= 1.
short IntersectLineHyperbola(Point2 A, Point2 B, Point2 F1, Point2 F2, Real e, Point2 out[2]);
