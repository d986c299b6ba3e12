#pragma once
// The measures typed expressions share in the plane and spherical windows, each geometry giving its own angle,
// circle and polygon: a run of labels is a point (A), a distance (AB) or the area of the polygon (ABC...); <ABC
// is the angle at B from BA to BC in degrees; [ARC](ABC) the arc about B from A through the angle ABC; [PIE](AB)
// the disk about B through A and [PIE](ABC) its sector of the angle ABC; [CIR](AB) that circle's length;
// [PER](ABC...) the perimeter of the polygon. [PIE] and [CIR] also take a radius: [PIE](2), [CIR](AB/2).
#include "figure/ExprPointResolver.h"
#include "kernel/Point.h"

class BaseFigure;

// How measured angles that turn clockwise are shown: signed (negative), or as a positive angle: a full turn added
// (counter-clockwise angles) or the angle's size.
struct AngleOptions {
  bool negativeAngles = false;
  bool counterclockwiseAngles = false;
};

class FigureMeasureResolver : public ExprPointResolver {
 public:
  AngleOptions angles;

 protected:
  explicit FigureMeasureResolver(const BaseFigure& figure);

  bool Measures(short code) const override;
  bool CountFits(short code, int n) const override;
  short Measure(short code, const short* points, int n, ExprValue& value, short& kind) override;
  bool TakesValueArgument(short code) const override { return code == tok::PIE || code == tok::CIR; }

  // The directed angle at v from va to vb in radians, counter-clockwise positive.
  virtual Real Angle(int a, int v, int b) const = 0;
  // The radius, as a length, of the circle about a point through a point this far from it (the arc is the radius
  // times the angle, the circle the radius times a full turn).
  virtual Real CircleRadius(Real distance) const = 0;
  // The area of the disk about a point through a point this far from it.
  virtual Real DiskArea(Real distance) const = 0;
  // (area, perimeter) of the closed polygon of the n points.
  virtual Point2 AreaAndPerimeter(const short* points, int n) = 0;
  // A single point's value.
  virtual ExprValue PointValue(int point) const = 0;
  // Whether a polygon's run also gives its perimeter, as the second value.
  virtual bool AreaCarriesPerimeter() const { return false; }

  const BaseFigure& Figure() const { return figure_; }

 private:
  // A clockwise (negative) angle as the options show it; fullTurn is 360 or 2 pi.
  Real ShownAngle(Real angle, Real fullTurn) const;

  const BaseFigure& figure_;
};
