/*
 * Fills the records kept for hyperbolic curves and circles, either with their start values or with
 * the line through two points.
 */
#include "figure/HyperbolicRecords.h"

#include "base/Angles.h"

void InitHyperbolicCurve(HyperbolicCurve& curve) {
  curve.flag = 0;
  for (Point2& p : curve.points) p = Point2{};
  for (short& r : curve.references) r = -1;
}

void InitCircleRadiusAngle(CircleRadiusAngle& pair) {
  pair.radius = 0;
  pair.angle = TWO_PI;  // the stored double value of a full turn
}

short SetHyperbolicLineCurve(HyperbolicModel model, Point2 P, Point2 Q, HyperbolicCurve& curve) {
  bool straight = false;
  const short code = HyperbolicLineThroughPoints(model, P, Q, curve.points, curve.points[2], straight);
  // The ends and the centre are written straight into the record, but the flag passes through a
  // local, so a failure leaves the old flag in place.
  if (code == 0) curve.flag = straight ? 1 : 0;
  return code;
}
