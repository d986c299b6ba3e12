#pragma once
// Centre and semi-axis vectors of ellipses and hyperbolas given by their foci (with a point of the
// curve or the eccentricity) or by a focus, a directrix and the eccentricity.
//
// An axes result is three Point2: the centre M, the semi-axis vector along the focal axis (length a:
// semi-major axis of an ellipse, transverse semi-axis of a hyperbola) and that vector turned a
// quarter turn counter-clockwise and scaled to b. With c half the focal distance, a = c / e and
// b = sqrt(|a^2 - c^2|). The ellipse is M + axes[1] cos x + axes[2] sin x.
#include "kernel/Point.h"

// triple holds D1, D2 (two points of the directrix) and the focus F on entry; on success it holds F,
// the second focus and the vertex between the directrix and F. False, triple unchanged, when the
// directrix is degenerate. e must not be within EPS_COINCIDE of 1 (that conic is a parabola).
bool FocusDirectrixToFoci(Point2 triple[3], Real e);

// The conic through X = triple[2] with foci F1 = triple[0] and F2 = triple[1]: the sum (ellipse) or
// difference (hyperbola) of the focal distances of X is 2a. False when the foci coincide: then
// axes = (M, X, (0, 0)) and the eccentricity is not written.
bool ConicAxesFromFoci(const Point2 triple[3], bool ellipse, Point2 axes[3], Real& eccentricity);

// FocusDirectrixToFoci(triple, e) and then the axes of the conic through the vertex with those foci
// (an ellipse when e < 1).
bool FocusDirectrixConicAxes(Point2 triple[3], Real e, Point2 axes[3]);

// The focal frame of the conic with foci F1, F2 and eccentricity e (e > 0): the centre M, half the focal
// distance c = |M F2|, a = c / e and b = sqrt(|a^2 - c^2|).
struct FocalHalfAxes {
  Point2 centre;
  Real c = 0;
  Real a = 0;
  Real b = 0;
};
FocalHalfAxes FocalHalfAxesOf(Point2 F1, Point2 F2, Real e);

// The conic with foci F1, F2 and eccentricity e. False, nothing written, when e < EPS_COINCIDE; false
// with axes = (M, F2 - M, F2 - M) when the foci (nearly) coincide.
bool ConicAxesFromEccentricity(Point2 F1, Point2 F2, Real e, Point2 axes[3]);
