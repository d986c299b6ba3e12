#pragma once
// The families of the plane windows' own steps, each defined in its file under plane/model/steps/. PlaneFigure binds
// them beside the shared ones.
#include "figure/StepExecutor.h"

// 92 the circle about a point with a typed radius (steps/Circles.cpp).
StepFamily PlaneCircleSteps();
// 122 the point at typed coordinates (steps/Points.cpp).
StepFamily PlanePointSteps();
// The rotation with stretch (146) and the reflection (147) of selected points, in both plane geometries
// (steps/Transformations.cpp).
StepFamily PlaneTransformationSteps();
// The enlarged copy of listed points (90), placed once at a random place of the view (steps/ScaledCopy.cpp).
StepFamily ScaledCopySteps();
StepFamily HyperbolicScaledCopySteps();
// The translation (145) and the glide reflection (150), in both plane geometries (steps/Translations.cpp).
StepFamily TranslationSteps();
StepFamily HyperbolicTranslationSteps();
// The inversion in a circle (148) of the Euclidean plane (steps/Inversion.cpp).
StepFamily EuclideanInversionSteps();
// The copy of chosen points attached by a segment onto another segment (155), in both plane geometries
// (steps/AttachedCopy.cpp).
StepFamily AttachedCopySteps();
// 121 the free point: in the Euclidean plane its line gives its coordinates, in a model of the hyperbolic plane
// only its label (steps/Points.cpp).
StepFamily EuclideanFreePointSteps();
StepFamily HyperbolicFreePointSteps();
// Random whole figures and random points on objects (steps/RandomFigures.cpp): the random points on a segment and
// a circle (81, 82) of both plane geometries; the figures placed differently in each, in each geometry's family
// (54 circle, 60 triangle, 62 polygon, 73 isosceles triangle, 61 right triangle, 65 kite, 75 rhombus); and those of
// the Euclidean plane only (57 trapezoid, 59 parallelogram, 71 isosceles trapezoid, 72 rectangle).
StepFamily RandomFigureSteps();
StepFamily EuclideanRandomFigureSteps();
StepFamily HyperbolicRandomFigureSteps();
// Lines, rays and curves through given points (steps/LinesThroughPoints.cpp): the angle bisector (113), the ray at
// an angle (114) and the parallels and perpendiculars (115) of both plane geometries; the arc orthogonal to a
// circle (118) of the Euclidean plane; the limiting parallels (119), the equidistant curve (130), the horocycle
// (138) and the common perpendicular (139) of the hyperbolic models.
StepFamily EuclideanLineThroughPointSteps();
StepFamily HyperbolicLineThroughPointSteps();
// Points of a triangle (steps/TrianglePoints.cpp): the point at coordinates relative to a triangle (106), the
// centroid of listed points (108), the circumcentre (124), incentre (107) and orthocentre (128) of both plane
// geometries, and the Fermat (125) and Brocard (126) points of the Euclidean plane.
StepFamily TrianglePointSteps();
StepFamily EuclideanTrianglePointSteps();
// Circles of a triangle (steps/TriangleCircles.cpp): the circumcircle (131), incircle (132), tangent circles (133)
// and Soddy circles (127) of both plane geometries, the excircle (134) and the nine-point circle (99) of the
// Euclidean plane.
StepFamily TriangleCircleSteps();
StepFamily EuclideanTriangleCircleSteps();
// Tangents to circles (steps/CircleTangents.cpp): from a point (135), at a point of the circle (136) and common to
// two circles (137), in both plane geometries.
StepFamily CircleTangentSteps();
// Arcs (steps/ArcsAndVectors.cpp): about a centre between two points (93) and of a typed angle (94) in both plane
// geometries; the end of a sum of vectors (208) in the Euclidean plane.
StepFamily ArcSteps();
// The point on a conic of the figure's lists (203) in both plane geometries (steps/ConicPoints.cpp).
StepFamily ConicPointSteps();
// The tangents from a point to a conic of the figure's lists (210), in the Euclidean plane
// (steps/ConicTangents.cpp).
StepFamily EuclideanConicTangentSteps();
// Lines (205) and circles (206) from typed equations, in the Euclidean plane (steps/Equations.cpp).
StepFamily EquationSteps();
StepFamily EuclideanVectorSumSteps();
// Figures from typed measures (steps/RegularFigures.cpp): the regular and star polygon (55) of the Euclidean
// plane and the regular polygon of a given side or angle of the hyperbolic models; the segment of given length
// and direction (64) and the grid (66) of the Euclidean plane.
StepFamily EuclideanRegularFigureSteps();
StepFamily HyperbolicRegularPolygonSteps();
// Equal touching circles packed in rows and columns (167) or in a triangle (168) about the view's centre, in the
// Euclidean plane (steps/CirclePackings.cpp).
StepFamily EuclideanCirclePackingSteps();
// The regular polygon glued on a segment (149), in both plane geometries (steps/GluedPolygons.cpp).
StepFamily GluedPolygonSteps();
// Triangles (50, 51, 52, 53, 67) and quadrilaterals (56, 58, 63) from typed measures in the hyperbolic models,
// bound in place of the shared builders (steps/HyperbolicTriangles.cpp).
StepFamily HyperbolicPolygonFromDataSteps();
// The seed of the hyperbolic (p, q, r) tessellation (30), the first step of an empty figure
// (steps/TessellationSeed.cpp).
StepFamily HyperbolicTilingSeedSteps();
// The seeds of the twelve Euclidean tilings (11 to 22), each the first step of an empty figure
// (steps/TilingSeeds.cpp).
StepFamily EuclideanTilingSeedSteps();
