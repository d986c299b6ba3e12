#pragma once
// The families of the steps that the figure model computes for every geometry, each defined in its file under
// figure/steps/. FigureModel binds the relabelling steps, BaseFigure the others.
#include "figure/StepExecutor.h"

// 120 relabel, 123 swap labels (steps/Labels.cpp).
StepFamily LabelSteps();
// 50..53 and 67 triangles from data, 56, 58 and 63 quadrilaterals from two sides and their angle
// (steps/PolygonsFromData.cpp).
StepFamily PolygonFromDataSteps();
// 91 circle by centre and point, 129 Apollonius circle, 169 ring of circles (steps/Circles.cpp).
StepFamily CircleSteps();
// 111 segments, 116 lines, 117 rays, 112 extension (steps/Lines.cpp).
StepFamily LineSteps();
// 101 and 102 points at a typed place on a segment or circle, 201, 202, 207 and 209 movable points on
// segments, circles, equidistant curves and horocycles, 204 point on a polygon (steps/PointsOnObjects.cpp).
StepFamily PointOnObjectSteps();
// 141, 142 and 143 deletion of points, lines and circles, 144 of every segment, 160 attributes (steps/Edits.cpp).
// The space figure replaces the deletions of points and of every segment with its own.
StepFamily EditSteps();
// 170 the polar triangle of a spherical triangle, bound by the figures of the sphere (steps/PolarTriangle.cpp).
StepFamily SphericalPolarTriangleSteps();
