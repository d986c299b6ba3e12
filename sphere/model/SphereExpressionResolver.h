#pragma once
// Typed expressions in a spherical window measure the figure on the unit sphere: a run of labels is a point (A),
// the arc between two points (AB, radians) or the area of the spherical polygon (ABC..., its angle excess, with
// its perimeter as the second value); <ABC is the angle at B from the great circle BA to BC in degrees; [ARC](ABC)
// the length of the arc of the circle about B through A over the angle ABC; [PIE](AB) the area of the cap about B
// through A and [PIE](ABC) its sector of the angle ABC; [CIR](AB) the length of that circle; [PER](ABC...) the
// perimeter of the polygon. A circle of angular radius r has the length 2 pi sin r and the cap the area
// 2 pi (1 - cos r). [PIE] and [CIR] also take a number, measured as in the plane.
#include "figure/ExprPointResolver.h"
#include "kernel/Point.h"

class BaseFigure;

class SphereExpressionResolver : public ExprPointResolver {
 public:
  explicit SphereExpressionResolver(const BaseFigure& figure);

  // How a clockwise angle is shown: signed (negativeAngles), else as the angle plus a full turn
  // (counterclockwiseAngles) or as its size.
  bool negativeAngles = false;
  bool counterclockwiseAngles = false;

 protected:
  bool Measures(short code) const override;
  bool CountFits(short code, int n) const override;
  short Measure(short code, const short* points, int n, ExprValue& value, short& kind) override;
  bool TakesValueArgument(short code) const override { return code == tok::PIE || code == tok::CIR; }

 private:
  // The directed angle at v from va to vb, counter-clockwise seen from outside positive, as shown; in degrees or
  // radians.
  Real ShownAngle(int a, int v, int b, bool degrees) const;
  // (area, perimeter) of the closed spherical polygon of the n points.
  Point2 AreaAndPerimeter(const short* points, int n);

  const BaseFigure& figure_;
  Point3 polygon_[MAX_POINTS + 3] = {};  // the vertices and the copies the measure appends
};
