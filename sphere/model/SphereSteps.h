#pragma once
// The step families of the spherical figure, each defined in its file under sphere/model/.
#include "figure/StepExecutor.h"

// 121 the free point on the sphere, 141 the deletion of points (SpherePoints.cpp).
StepFamily SpherePointSteps();
// 202 the movable point on a circle at a fraction of the circle's arc, in place of the shared row
// (SpherePoints.cpp).
StepFamily SphereCirclePointSteps();
