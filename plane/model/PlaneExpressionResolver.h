#pragma once
// Typed expressions in a plane window (Euclidean or hyperbolic) measure the figure: a run of labels is a point
// (A), a distance (AB) or the area of the polygon (ABC...); <ABC is the angle at B from BA to BC in degrees;
// [X](A) and [Y](A) the coordinates of A; [ARC](ABC) the arc about B from A through the angle ABC; [PIE](AB) the
// disk about A through B and [PIE](ABC) its sector of the angle ABC; [CIR](AB) the circle's length; [PER](ABC...)
// the perimeter of the polygon; [ANGP](AB), in a hyperbolic window, the angle of parallelism of the distance AB.
// [PIE] and [CIR] also take a radius: [PIE](2), [CIR](AB/2). A hyperbolic window measures hyperbolically in its
// model.
#include "figure/ExprPointResolver.h"
#include "kernel/Point.h"

class BaseFigure;

// How measured angles that turn clockwise are shown: signed (negative), or as a positive angle: a full turn added
// (counter-clockwise angles) or the angle's size.
struct AngleOptions {
  bool negativeAngles = false;
  bool counterclockwiseAngles = false;
};

class PlaneExpressionResolver : public ExprPointResolver {
 public:
  explicit PlaneExpressionResolver(const BaseFigure& figure);

  AngleOptions angles;

 protected:
  bool Measures(short code) const override;
  bool CountFits(short code, int n) const override;
  short Measure(short code, const short* points, int n, ExprValue& value, short& kind) override;
  bool TakesValueArgument(short code) const override { return code == tok::PIE || code == tok::CIR; }

 private:
  bool Hyperbolic() const;
  // The directed angle at v from va to vb in radians, counter-clockwise positive.
  Real Angle(int a, int v, int b) const;
  // A clockwise (negative) angle as the options show it; fullTurn is 360 or 2 pi.
  Real ShownAngle(Real angle, Real fullTurn) const;
  // (area, perimeter) of the closed polygon of the n points.
  Point2 AreaAndPerimeter(const short* points, int n);

  const BaseFigure& figure_;
  Point2 polygon_[MAX_POINTS + 2] = {};  // the vertices and the two copies the polygon measures append
};
