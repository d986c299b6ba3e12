#pragma once
// Typed expressions in a spherical window measure the figure on the unit sphere: distances are arcs (radians),
// the area of a polygon is its angle excess, with its perimeter as the second value, and angles lie between great
// circles. A circle of angular radius r has the length 2 pi sin r and the cap the area 2 pi (1 - cos r).
#include "figure/FigureMeasureResolver.h"
#include "kernel/Point.h"

class BaseFigure;

class SphereExpressionResolver : public FigureMeasureResolver {
 public:
  explicit SphereExpressionResolver(const BaseFigure& figure) : FigureMeasureResolver(figure) {}

 protected:
  // The angle counter-clockwise seen from outside the sphere.
  Real Angle(int a, int v, int b) const override;
  Real CircleRadius(Real distance) const override;
  Real DiskArea(Real distance) const override;
  Point2 AreaAndPerimeter(const short* points, int n) override;
  ExprValue PointValue(int point) const override;
  bool AreaCarriesPerimeter() const override { return true; }

 private:
  Point3 polygon_[MAX_POINTS + 3] = {};  // the vertices and the copies the measure appends
};
