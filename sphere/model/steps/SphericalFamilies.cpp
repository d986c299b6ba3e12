// The step families the spherical figure binds: those it adds beside the shared ones, and those that take the
// place of shared rows.
#include "sphere/model/SphereSteps.h"

std::vector<StepFamily> SphericalConstructionFamilies() {
  return {SphericalIntersectionSteps(), SphericalLineThroughPointSteps(), SphericalTangentSteps(), SphericalCircleAndArcSteps(),
          SphericalTrianglePointSteps(), SphericalTriangleCircleSteps(),
          SphericalRegularPolygonSteps(), SphericalTransformationSteps(), SphericalRandomFigureSteps(),
          SphericalPolygonOnSegmentSteps(), SphericalTilingSteps()};
}

std::vector<StepFamily> SphericalReplacingFamilies() {
  return {SphericalCircleRingSteps(), SphericalTriangleFromAngleSteps(), SphericalFigureFromDataSteps()};
}
