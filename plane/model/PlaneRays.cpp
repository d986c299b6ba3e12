// Rays at an angle and positions along hyperbolic segments, for the angle constructions and the mouse tools of
// the plane windows.
#include <cmath>

#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/LinesCross2.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"

namespace {

// How far along the turned direction the Euclidean ray's second point lies (ln 2, as the figures have always
// placed it).
constexpr Real kEuclideanRayPointFactor = 0.69314718056L;
// Below this a logarithm of a cross ratio counts as zero: the two points coincide.
constexpr Real kVanishingLog = 1e-13L;

// The new point at n and the ray from a through it, in the current pen; the ray's index or -1.
int AppendRay(PlaneFigure& figure, short a, Point2 n, short label) {
  if (!figure.HasRoom(1, 1, 0)) return -1;
  if (figure.Points().AddPlanePoint(n, -1, label) < 0) return -1;
  const int point = figure.Points().LastPoint();
  SegmentRecord* ray = figure.Objects().segments.Append();
  const PenSpec& pen = figure.CurrentPen();
  InitSegmentRecord(*ray, a, static_cast<short>(point), pen.color, pen.width, pen.style);
  ray->extendsAfterLast = 1;
  const int index = figure.Objects().segments.Last();
  figure.SetSegmentCurve(index, a, point);
  return index;
}

}  // namespace

int PlaneFigure::AddRayAtAngle(short a, short b, Real angle, short label) {
  const Point2 A = Plane(a);
  Point2 v = Plane(b) - A;
  Rotate2(v, angle);
  return AppendRay(*this, a, A + kEuclideanRayPointFactor * v, label);
}

int PlaneFigure::AddHyperbolicRayAtAngle(short a, short b, Real angle, short label) {
  Point2 n;
  if (!HyperbolicRayPoint(ModelOf(Geometry()), Plane(a), Plane(b), angle, n)) return -1;
  return AppendRay(*this, a, n, label);
}

Real PlaneFigure::AngleAsTurnFraction(Point2 v, Point2 a, Point2 b) const {
  return HyperbolicVertexAngle(ModelOf(Geometry()), a, v, b) / (2 * PI);
}

Real PlaneFigure::HyperbolicSegmentPosition(int s, Point2 x, short g, short h) const {
  if (s < 0 || s >= SEGMENT_CAPACITY) return 0;
  const HyperbolicCurve& curve = Objects().segmentCurves[static_cast<std::size_t>(s)];
  const Point2 p0 = curve.points[0];
  const Point2 p1 = curve.points[1];
  const Point2 G = Plane(g);
  const Real whole = std::log(CrossRatio2(p0, G, Plane(h), p1));
  if (!std::isfinite(whole) || std::fabs(whole) < kVanishingLog) return 0;
  return std::log(CrossRatio2(p0, G, x, p1)) / whole;
}
