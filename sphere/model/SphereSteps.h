#pragma once
// The step families of the spherical figure, each defined in its file under sphere/model/ or sphere/model/steps/.
//
// What the spherical constructions share: every point is a unit vector and is added with the lowest free label;
// a line is an arc of a great circle (the whole great circle when both its extension flags are set) and a circle
// a pole with a point on it; distances and radii are arcs in radians, typed angles degrees. A step that fails
// keeps, as dead entries, the points, segments and circles it makes when it succeeds (its row says how many), so
// the objects of every later step keep their numbers in a replay.
#include <vector>

#include "figure/StepExecutor.h"

// 121 the free point on the sphere, 141 the deletion of points (SpherePoints.cpp).
StepFamily SpherePointSteps();
// 202 the movable point on a circle at a fraction of the circle's arc, in place of the shared row
// (SpherePoints.cpp).
StepFamily SphereCirclePointSteps();

// 103, 104, 105: where two lines, a line and a circle, two circles meet (steps/Intersections.cpp).
StepFamily SphericalIntersectionSteps();
// 113 the angle bisector, 114 the ray at a typed angle, 115 the perpendicular and its foot
// (steps/LinesThroughPoints.cpp).
StepFamily SphericalLineThroughPointSteps();
// 135 the tangents from a point, 136 the tangent at a point, 137 the common tangents of two circles
// (steps/Tangents.cpp).
StepFamily SphericalTangentSteps();
// 92 the circle of a typed radius, 93 the arc between two points, 94 the arc of a typed angle
// (steps/CirclesAndArcs.cpp).
StepFamily SphericalCircleAndArcSteps();
// 107 incentre, 108 centroid, 124 circumcentre, 128 orthocentre (steps/TrianglePoints.cpp).
StepFamily SphericalTrianglePointSteps();
// 131 circumcircle, 132 incircle, 134 escribed circle, 133 the circles about the vertices that touch, 127 the
// Soddy circles (steps/TriangleCircles.cpp).
StepFamily SphericalTriangleCircleSteps();
// 169 the chain and the ring of circles about a circle, in place of the plane's (steps/CircleRing.cpp).
StepFamily SphericalCircleRingSteps();
// 55 the regular polygon of a side or an angle, 54 the random circle, 60 the random triangle
// (steps/RegularPolygons.cpp).
StepFamily SphericalRegularPolygonSteps();
// 50 the triangle of three angles, laid where the eye looks, in place of the shared row
// (steps/TriangleFromAngles.cpp).
StepFamily SphericalTriangleFromAngleSteps();
// 146 the turn with stretch about a point, 147 the mirror in a great circle (steps/Transformations.cpp).
StepFamily SphericalTransformationSteps();
// 61 the random right triangle, 62 the random polygon, 64 the segment of a typed length, 65 the random kite, 73
// the random isosceles triangle, 75 the random rhombus (steps/RandomFigures.cpp).
StepFamily SphericalRandomFigureSteps();
// 149 the regular polygon on a segment (steps/PolygonOnSegment.cpp).
StepFamily SphericalPolygonOnSegmentSteps();
// 52 the triangle of side-angle-side, 53 of three sides, 58 the kite of two sides and their angle, laid where the
// eye looks, in place of the shared rows (steps/FiguresFromData.cpp).
StepFamily SphericalFigureFromDataSteps();
// 31 the tessellation of the sphere by the mirror triangles of a reflection group (steps/SphericalTiling.cpp).
StepFamily SphericalTilingSteps();
// The families the spherical figure binds beside the shared ones, and those that replace shared rows.
std::vector<StepFamily> SphericalConstructionFamilies();
std::vector<StepFamily> SphericalReplacingFamilies();
