#pragma once
// Where lines and circles of a plane figure meet (steps/Intersections.cpp): the family of the intersection steps
// and the two tests that decide whether a meeting point lies on the drawn part of a segment, ray or arc.
#include "figure/StepExecutor.h"
#include "kernel/Point.h"

class PlaneFigure;

// 103 line with line, 104 line with circle, 105 circle with circle, in the Euclidean plane and both hyperbolic
// models; 100 a line with a conic (a straight line of the model only, in a hyperbolic figure).
StepFamily PlaneIntersectionSteps();
// 171 to 177 (steps/CurveIntersections.cpp): the equidistant curves and horocycles of a hyperbolic figure with
// each other and with lines and circles.
StepFamily HyperbolicCurveIntersectionSteps();

// Whether x (a point of the segment's line) lies on its drawn part: between its first and last listed points,
// beyond them where the record is open, anywhere when the figure lets lines grow (AutoExtendLines). A hyperbolic
// line drawn as an arc is tested by the turn about its carrying circle's centre.
bool PointWithinSegmentPart(const PlaneFigure& figure, int segment, Point2 x);
// Whether x (a point of the circle) lies on its arc: strictly inside the swept angle from its first point, seen
// from its centre (the hyperbolic angle in a hyperbolic figure); always on a full circle.
bool PointOnCircleArc(const PlaneFigure& figure, int circle, Point2 x);
