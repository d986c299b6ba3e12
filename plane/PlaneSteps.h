#pragma once
// The families of the plane windows' own steps, each defined in its file under plane/steps/. PlaneFigure binds
// them beside the shared ones.
#include "figure/StepExecutor.h"

// 92 the circle about a point with a typed radius (steps/Circles.cpp).
StepFamily PlaneCircleSteps();
// 122 the point at typed coordinates (steps/Points.cpp).
StepFamily PlanePointSteps();
// 121 the free point: in the Euclidean plane its line gives its coordinates, in a model of the hyperbolic plane
// only its label (steps/Points.cpp).
StepFamily EuclideanFreePointSteps();
StepFamily HyperbolicFreePointSteps();
