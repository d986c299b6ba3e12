#pragma once
// The typed measures of the triangles and quadrilaterals from data, read from a step's text pieces 0..2 into its
// reals 0..2 and checked the same way by the builders of every geometry.
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"

// A triangle (50 three angles, 51 angle-side-angle, 52 side-angle-side, 53 three sides, 67 hypotenuse and leg):
// every measure must be positive, except the middle angle of side-angle-side, which may be 0 (a straight
// triangle). The right triangle's piece 1 is not read: its builder computes that leg from the other two. 0, or
// the status that refuses the step.
short ReadTriangleMeasures(StepRun& run);

// A quadrilateral from two sides and the angle between them (56, 58, 63): all three positive, the angle (piece 1,
// in degrees) left in real 1 in radians and below a straight angle. 0, or the status that refuses the step.
short ReadQuadrilateralMeasures(StepRun& run);

// The word of a triangle's history line by the kind of its data: "KKK" (50), "KSK" (51), "SKS" (52), "SSS" (53);
// no word for any other step.
StringId TriangleCaseWord(StepCode code);

// Ends a triangle from data once its three new vertices stand: the step's polygon, then its history line, with
// the word of the data's kind except for the right triangle (67), whose line has no word. Always 0.
short EndTriangleFromData(StepRun& run);

// The word of a quadrilateral's history line: the kite's (58), the isosceles trapezoid's (63) or the
// parallelogram's (56).
StringId QuadrilateralWord(StepCode code);
