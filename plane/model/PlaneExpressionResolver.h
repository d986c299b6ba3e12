#pragma once
// Typed expressions in a plane window (Euclidean or hyperbolic) measure the figure; besides the shared measures,
// [X](A) and [Y](A) are the coordinates of A and [ANGP](AB), in a hyperbolic window, the angle of parallelism of
// the distance AB. A hyperbolic window measures hyperbolically in its model.
#include "figure/FigureMeasureResolver.h"
#include "kernel/Point.h"

class BaseFigure;

class PlaneExpressionResolver : public FigureMeasureResolver {
 public:
  explicit PlaneExpressionResolver(const BaseFigure& figure) : FigureMeasureResolver(figure) {}

 protected:
  bool Measures(short code) const override;
  bool CountFits(short code, int n) const override;
  short Measure(short code, const short* points, int n, ExprValue& value, short& kind) override;

  Real Angle(int a, int v, int b) const override;
  Real CircleRadius(Real distance) const override { return distance; }
  Real DiskArea(Real distance) const override;
  Point2 AreaAndPerimeter(const short* points, int n) override;
  ExprValue PointValue(int point) const override;

 private:
  bool Hyperbolic() const;

  Point2 polygon_[MAX_POINTS + 2] = {};  // the vertices and the two copies the polygon measures append
};
