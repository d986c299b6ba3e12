#pragma once
// Tangents of plane circles, each circle given by its centre and a point on it.
#include "kernel/Point.h"

// Result of CommonTangents2 when the asked tangents do not exist (the caller's "nothing to show").
inline constexpr short NO_COMMON_TANGENT = 10;

// Touching points of the two tangents from P to the circle about O through S: out[0] is the radius
// towards P turned counter-clockwise, out[1] turned clockwise. 0, or ERR_MISMATCH when P is not
// outside the circle.
short TangentsFromPoint2(Point2 O, Point2 S, Point2 P, Point2 out[2]);

// Touching points of the two inner (crossing between the circles) or outer common tangents of the
// circles about O1 through S1 and about O2 through S2: out1 on the first circle, out2 on the second,
// out1[k] and out2[k] on the same tangent; index 0 lies on the same side of the line of centres for
// outer tangents whichever circle is larger. 0, or NO_COMMON_TANGENT.
short CommonTangents2(Point2 O1, Point2 S1, Point2 O2, Point2 S2, bool inner, Point2 out1[2], Point2 out2[2]);
