#pragma once
// The image engine of the spherical window's transformations: the images are unit vectors, turned about the axis
// through a centre (with their arcs from the centre stretched by a ratio) or mirrored in a great circle by the
// spherical geometry object. An image within the figure's snap tolerance (taxicab) of an existing point is that
// point when the labels are kept. What every geometry's engine shares is FigureImages.
#include <vector>

#include "figure/FigureImages.h"
#include "kernel/Point.h"

class SphereFigure;

class SphereImages : public FigureImages {
 public:
  explicit SphereImages(SphereFigure& figure);

  // The positions of points 0..last are copied into the image table.
  void SnapshotImagePoints();
  Point3& ImagePoint(int i);

  // The selected images turned about the axis through the centre by the angle (radians, counter-clockwise seen
  // from outside), their arcs from the centre times the ratio.
  void RotateDilateImagePoints(const Point3& centre, Real ratio, Real angle);
  // The selected images mirrored in the great circle through a and b; false (nothing moved) when a and b are one
  // point or opposite, which fix no great circle.
  bool ReflectImagePoints(const Point3& a, const Point3& b);

 private:
  Position ImagePosition(int i, StepCode code) const override;
  int ExistingPointAt(const Position& place) const override;
  int AddPointWithLabel(const Position& place, short group, int label) override;

  SphereFigure& figure_;
  std::vector<Point3> images_;
};
