/*
 * Owns the coordinate arrays handed over to it together with their lengths, and converts the
 * stored plane points whenever the hyperbolic model flag changes.
 */
#include "figure/FigurePointArrays.h"

#include <utility>

FigurePointArrays::FigurePointArrays() : pointAlive_(std::make_unique<unsigned char[]>(POINT_CAPACITY)) {}

void FigurePointArrays::AdoptPlanePoints(std::unique_ptr<Point2[]> points, int count) {
  planePoints_ = std::move(points);
  // A null array gets count 0, whatever was passed, so loops bounded by the count never touch it.
  planeCount_ = planePoints_ ? count : 0;
}

void FigurePointArrays::AdoptSpacePoints(std::unique_ptr<Point3[]> points, int count) {
  spacePoints_ = std::move(points);
  spaceCount_ = spacePoints_ ? count : 0;
}

void FigurePointArrays::Destroy() {
  pointAlive_.reset();
  spacePoints_.reset();
  spaceCount_ = 0;
  planePoints_.reset();
  planeCount_ = 0;
}

Real FigurePointArrays::PlaneDistance(Point2 P, Point2 Q) const {
  return ::PlaneDistance(Model(), HyperbolicFlag != 0, P, Q);
}

void FigurePointArrays::SetHalfPlaneModel(bool halfPlane, int lastPoint) {
  // Converting points already in the requested model would corrupt them.
  if ((HalfPlaneFlag != 0) == halfPlane) return;
  HalfPlaneFlag = halfPlane ? 1 : 0;
  // Clamped to the array's length; without an array this is -1 and the loop does not run.
  const int last = lastPoint < planeCount_ ? lastPoint : planeCount_ - 1;
  for (int i = 0; i <= last; ++i) {
    if (halfPlane) {
      DiskToHalfPlane(planePoints_[i]);
    } else {
      HalfPlaneToDisk(planePoints_[i]);
    }
  }
}
