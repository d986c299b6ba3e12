/*
 * Holds the arcs and circles of a figure on the unit sphere and finds which of them, or which
 * points, lie near a position. Records name their points by index, and the frames are worked out
 * from the current positions at each query, so a moved point needs no update here before a hit
 * test. An index outside its table yields a default frame whose `valid` is false, and the queries
 * then answer that nothing is there. Searches run in index order and take the first matches, not
 * the nearest.
 */
#include "sphere/model/SphereFigure.h"

#include <cmath>

#include "base/Angles.h"
#include "figure/ImageSteps.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphereSteps.h"

namespace {

// Below this an arc counts as of no length.
constexpr Real kNoArc = 1e-16L;
// The default eye of a spherical window.
constexpr Point3 kDefaultFacing{6, 8, 5};

// The first two of the curves 0..last that pass within `tolerance` of X, into `near`. project(k, Y, t, arc) is
// false for a curve that is dead or that X does not project onto, else gives the projection Y, how far along the
// curve it lies (t) and the curve's whole arc. When only one curve passes, the fraction is how far along it X lies
// (0 on a curve of no arc).
template <typename Project>
CurvesNear FirstTwoCurvesNear(CurvesNear near, int last, const Point3& X, Real tolerance, Project project) {
  Real along = 0;
  Real arc = 0;
  // The search ends at the second hit, so later curves are not looked at even if they pass closer
  // to X.
  for (int k = 0; k <= last && near.second < 0; ++k) {
    Point3 Y;
    Real t = 0;
    Real whole = 0;
    if (!project(k, Y, t, whole) || TaxicabDistance3(X, Y) >= tolerance) continue;
    if (near.first < 0) {
      near.first = k;
      along = t;
      arc = whole;
    } else {
      near.second = k;
    }
  }
  // With no hit or with two, the fraction keeps the value the caller put in. With one, a point 0.3
  // along an arc of 1.2 gives 0.25.
  if (near.first >= 0 && near.second < 0) near.fraction = arc < kNoArc ? 0 : along / arc;
  return near;
}

}  // namespace

SphereFigure::SphereFigure() : BaseFigure(FigureGeometry::Spherical) {
  BindSteps(SpherePointSteps());
  RebindSteps(SphereCirclePointSteps());
  for (const StepFamily& family : SphericalConstructionFamilies()) BindSteps(family);
  for (const StepFamily& family : SphericalReplacingFamilies()) RebindSteps(family);
  SetFacing(kDefaultFacing);
}

void SphereFigure::SetFacing(const Point3& towardsEye) {
  Point3 unit = towardsEye;
  // Normalizing a copy means that a vector of no length leaves the former direction in place.
  if (Normalize3(unit)) facing_ = unit;
}

Point3 SphereFigure::RandomFacingPoint(Real s0, Real s1, Real a0, Real a1) {
  Point3 p;
  RandomSpherePoint(s0, s1, a0, a1, facing_, p, Random());
  return p;
}

int SphereFigure::AddArc(int a, int b, bool whole) {
  FigureObjectTables& objects = Objects();
  // When the table yields no record, -1 is returned before anything else is changed.
  SegmentRecord* seg = objects.segments.Append();
  if (seg == nullptr) return -1;
  const PenSpec& pen = CurrentPen();
  InitSegmentRecord(*seg, static_cast<short>(a), static_cast<short>(b), pen.color, pen.width, pen.style);
  // Both flags are set together, since SegmentWhole asks for both before it treats the arc as a
  // full great circle.
  seg->extendsAfterLast = whole ? 1 : 0;
  seg->extendsBeforeFirst = whole ? 1 : 0;
  const int index = objects.segments.Last();
  SetSegmentCurve(index, a, b);
  return index;
}

int SphereFigure::AddSphereCircle(int pole, int point, Real arcDegrees, int second, int third) {
  FigureObjectTables& objects = Objects();
  CircleRecord* circle = objects.circles.Append();
  if (circle == nullptr) return -1;
  InitCircleRecord(*circle, static_cast<short>(pole), static_cast<short>(point), arcDegrees, static_cast<short>(second),
                   static_cast<short>(third));
  circle->pen = CurrentPen();
  const int index = objects.circles.Last();
  // The radii are kept beside the circle table under the same index, so a new circle must fill its
  // entry here.
  objects.circleRadii[static_cast<std::size_t>(index)] = PointDistance(pole, point);
  SetCircleFrame(index, pole, point);
  return index;
}

// Only the angle of X is tested, not its distance from the curve: X must already lie on the great
// circle. OnCircle makes the same demand for its circle.
bool SphereFigure::OnSegment(int s, const Point3& X) const {
  const ArcFrame frame = SegmentFrame(s);
  Real t = 0;
  return frame.valid && PointOnGreatArc(frame, SegmentWhole(s), X, t);
}

bool SphereFigure::OnCircle(int c, const Point3& X) const {
  const ArcFrame frame = CircleFrame(c);
  Real t = 0;
  return frame.valid && PointOnCircleArc(frame, CircleArcDegrees(c), X, t);
}

bool SphereFigure::SegmentWhole(int s) const {
  if (!Objects().segments.InTable(s)) return false;
  const SegmentRecord& seg = Objects().segments[s];
  return seg.extendsAfterLast != 0 && seg.extendsBeforeFirst != 0;
}

ArcFrame SphereFigure::SegmentFrame(int s) const {
  if (!Objects().segments.InTable(s)) return {};
  const SegmentRecord& seg = Objects().segments[s];
  // A segment's first end is in points[1], while a circle's first point is in points[0].
  return GreatArcFrame(Position(seg.points[1]), Position(SegmentLastPoint(seg)));
}

ArcFrame SphereFigure::CircleFrame(int c) const {
  if (!Objects().circles.InTable(c)) return {};
  const CircleRecord& circle = Objects().circles[c];
  return SphereCircleArcFrame(Position(circle.centre), Position(circle.points[0]));
}

Real SphereFigure::CircleArcDegrees(int c) const {
  if (!Objects().circles.InTable(c)) return 0;
  const CircleRecord& circle = Objects().circles[c];
  // A full circle counts as 360 whatever arcAngle holds.
  return circle.full != 0 ? 360 : circle.arcAngle;
}

int SphereFigure::FindPointNear(const Point3& X, Real tolerance) const {
  const PointTables& points = Points();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    // The comparison is strict, so a tolerance of 0 finds nothing, not even a point exactly at X.
    if (points.PointExists(i) && TaxicabDistance3(Position(i), X) < tolerance) return i;
  }
  return -1;
}

CurvesNear SphereFigure::FindArcsThroughPoint(const Point3& X, Real tolerance) const {
  CurvesNear near;
  // This is the fraction reported when no arc or two arcs pass near X; the circle search below
  // starts from the default of CurvesNear instead.
  near.fraction = 0.5L;
  const FigureObjectTables& objects = Objects();
  return FirstTwoCurvesNear(near, objects.segments.Last(), X, tolerance, [&](int s, Point3& Y, Real& t, Real& arc) {
    if (!objects.segments[s].alive) return false;
    const ArcFrame frame = SegmentFrame(s);
    if (!frame.valid) return false;
    // The unit is the arc from A to B even for a whole great circle, so the fraction can leave
    // 0..1: t = -0.6 with an angle of 1.2 gives -0.5.
    arc = frame.angle;
    return ProjectOntoGreatArc(frame, SegmentWhole(s), X, Y, t);
  });
}

CurvesNear SphereFigure::FindCirclesThroughPoint(const Point3& X, Real tolerance) const {
  const FigureObjectTables& objects = Objects();
  return FirstTwoCurvesNear(CurvesNear{}, objects.circles.Last(), X, tolerance,
                            [&](int c, Point3& Y, Real& t, Real& arc) {
                              if (!objects.circles[c].alive) return false;
                              const ArcFrame frame = CircleFrame(c);
                              if (!frame.valid) return false;
                              // The angle t comes back in radians, so the arc must be in radians
                              // too: a point at 90 degrees on an arc of 180 gives 0.5.
                              arc = CircleArcDegrees(c) * RADIANS_PER_DEGREE;
                              const Point3 C = Position(objects.circles[c].centre);
                              return ProjectOntoCircleArc(frame, C, CircleArcDegrees(c), X, Y, t);
                            });
}

// Returns 0 when no living curve depends on the point, else the error for the first one that does,
// circles before segments. A circle always needs its centre, but needs points[0] only while that
// is its single point.
short SphereFigure::CheckPointUnused(int point) const {
  const FigureObjectTables& objects = Objects();
  for (int i = 0; i <= objects.circles.Last(); ++i) {
    const CircleRecord& c = objects.circles[i];
    if (c.alive && (c.centre == point || (c.count == 1 && c.points[0] == point))) return ERR_CIRCLE_DATA_NEEDED;
  }
  for (int i = 0; i <= objects.segments.Last(); ++i) {
    const SegmentRecord& s = objects.segments[i];
    // A segment with more than two points does not hold any of them back; with exactly two, each
    // is needed to define it.
    if (s.alive && s.count == 2 && FindSegmentPoint(s, static_cast<short>(point)) >= 0) return ERR_SEGMENT_NEEDED;
  }
  return 0;
}

bool SphereFigure::PointOnCircleAt(int c, Real fraction, Point3& out) const {
  const ArcFrame frame = CircleFrame(c);
  if (!frame.valid) return false;
  // The fraction is of the drawn arc, as in FindCirclesThroughPoint: 0.25 of a full circle is t =
  // pi/2, which gives U + N. If the frame is not valid, `out` is left as it was.
  const Real t = fraction * CircleArcDegrees(c) * RADIANS_PER_DEGREE;
  out = frame.U + frame.W * std::cos(t) + frame.N * std::sin(t);
  return true;
}

short SphereFigure::InputReflection(const InputArgs& args) { return image_steps::RunTypedReflection(*this, args); }
