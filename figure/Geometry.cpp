#include "figure/Geometry.h"

#include <cmath>
#include <vector>

#include "base/RandomSource.h"
#include "base/StatusCodes.h"
#include "kernel/Constants.h"
#include "kernel/GreatCircles.h"
#include "kernel/CircleTangents2.h"
#include "kernel/HyperbolicLines.h"
#include "kernel/MeetingCases.h"
#include "kernel/HyperbolicTriangles.h"
#include "kernel/LinesCircles2.h"
#include "kernel/Space3.h"
#include "kernel/LinesCross2.h"
#include "kernel/RegularPolygons.h"
#include "kernel/SphereArcs.h"
#include "kernel/SphereTangents.h"
#include "kernel/SphereTriangle.h"
#include "kernel/TriangleCircles2.h"
#include "kernel/Vector2.h"
#include "kernel/Vector3.h"

namespace {

constexpr Real kTiny = 1e-16;
// The creating command's direction numbers divide the full turn into 10000.
constexpr Real kDirectionUnit = 0.0001;

// The point at hyperbolic distance r from m, before it is turned about m: straight up in the half-plane; in the
// disk outward along the diameter through m (along the x axis when m is the centre). False when it would lie on
// or beyond the edge of the model.
bool HyperbolicPointAtRadius(HyperbolicModel model, Point2 m, Real r, Point2& q) {
  const Real grow = std::exp(r);
  if (model == HyperbolicModel::HalfPlane) {
    q = {m.x, m.y * grow};
    return std::isfinite(q.y);
  }
  const Real squared = m.x * m.x + m.y * m.y;
  const Real rho = squared < EPS_ZERO ? Real{0} : std::sqrt(squared);
  const Real e = grow * (1 + rho);
  const Real length = (e + rho - 1) / (e + 1 - rho);
  if (!std::isfinite(length) || length >= 1 - EPS_ZERO) return false;
  q = rho == 0 ? Point2{length, 0} : Point2{m.x / rho * length, m.y / rho * length};
  return true;
}

void ToPlane(const Position* v, int n, Point2* out) {
  for (int k = 0; k < n; ++k) out[k] = PlaneOf(v[k]);
}
void FromPlane(const Point2* v, int n, Position* out) {
  for (int k = 0; k < n; ++k) out[k] = AsPosition(v[k]);
}

// The plane geometries share the drawing of circles as Euclidean circles of the model: the meetings of two of
// them, about the centres each is drawn about.
short MeetDrawnCircles(const Geometry& g, const Position& o1, const Position& q1, const Position& o2,
                       const Position& q2, Position out[2]) {
  Position d1 = o1;
  Position d2 = o2;
  g.DrawnCircleCentre(o1, q1, d1);
  g.DrawnCircleCentre(o2, q2, d2);
  Point2 meetings[2];
  const short meeting = IntersectCircles2(PlaneOf(d1), PlaneOf(q1), PlaneOf(d2), PlaneOf(q2), meetings);
  FromPlane(meetings, 2, out);
  return meeting;
}

// 0, or ERR_POLYGON_TOO_CONCAVE unless every edge of the plane polygon sees the average of its vertices on one
// side (an edge whose line passes within 1e-13 of it takes either side): a point on the polygon is placed along
// rays from that average, and keeps to its side of the polygon while it is dragged only then.
short StarShapedFromVertexAverage(const Position* vertices, int n) {
  if (n < 3) return 0;
  Point2 average{0, 0};
  for (int k = 0; k < n; ++k) average = average + PlaneOf(vertices[k]);
  average = average * (Real{1} / n);
  int side = 0;
  for (int k = 0; k < n; ++k) {
    const Point2 a = PlaneOf(vertices[k]);
    const Point2 b = PlaneOf(vertices[(k + 1) % n]);
    const Real turn = Cross2(a - average, b - a);
    if (std::fabs(turn) < EPS_COINCIDE) continue;
    const int edgeSide = turn > 0 ? 1 : -1;
    if (side == 0) side = edgeSide;
    if (edgeSide != side) return ERR_POLYGON_TOO_CONCAVE;
  }
  return 0;
}

// The Euclidean plane.
class EuclideanPlane : public Geometry {
 public:
  bool PlanePoints() const override { return true; }
  Real Distance(const Position& a, const Position& b) const override { return Distance2(PlaneOf(a), PlaneOf(b)); }
  Position Along(const Position& a, const Position& b, Real t) const override {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0};
  }
  bool Turn(const Position& centre, const Position& p, Real angle, Position& out) const override {
    const Real dx = p.x - centre.x;
    const Real dy = p.y - centre.y;
    out = {centre.x + dx * std::cos(angle) - dy * std::sin(angle), centre.y + dx * std::sin(angle) + dy * std::cos(angle),
           0};
    return true;
  }
  Real VertexAngle(const Position& a, const Position& v, const Position& b) const override {
    return ::VertexAngle(PlaneOf(a), PlaneOf(v), PlaneOf(b));
  }
  Position ArcEnd(const Position& centre, const Position& start, Real angle) const override {
    const Point2 v = PlaneOf(centre);
    const Point2 d = PlaneOf(start) - v;
    const Real c = std::cos(angle), s = std::sin(angle);
    return AsPosition(v + Point2{c * d.x - s * d.y, s * d.x + c * d.y});
  }
  short Circumcentre(const Position v[3], Position& out) const override {
    Point2 centre;
    if (!Circumcentre2(PlaneOf(v[0]), PlaneOf(v[1]), PlaneOf(v[2]), centre)) return ERR_COLLINEAR_POINTS;
    out = AsPosition(centre);
    return 0;
  }
  // Collinear vertices bound no triangle and have no incentre (the bisectors of such a "triangle" still meet).
  short Incentre(const Position v[3], Position& out) const override {
    const Point2 triangle[3] = {PlaneOf(v[0]), PlaneOf(v[1]), PlaneOf(v[2])};
    const Real area = Cross2(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    if (!(area * area > EPS_ZERO * EPS_ZERO)) return ERR_COLLINEAR_POINTS;
    Point2 circle[4];
    Real lengths[3];
    Incircle2(triangle, circle, lengths);
    if (!std::isfinite(circle[0].x) || !std::isfinite(circle[0].y)) return ERR_COLLINEAR_POINTS;
    out = AsPosition(circle[0]);
    return 0;
  }
  // Each vertex weighted by the product of the dot products of the sides at the other two vertices; those
  // products sum to the squared doubled area, which vanishes for collinear vertices. The dot products are formed
  // from the side vectors, not from differences of squared lengths.
  short Orthocentre(const Position v[3], Position& out) const override {
    const Point2 at[3] = {PlaneOf(v[0]), PlaneOf(v[1]), PlaneOf(v[2])};
    const Real area = Cross2(at[1] - at[0], at[2] - at[0]);
    const Real sum = area * area;
    if (!(sum > EPS_ZERO * EPS_ZERO)) return ERR_COLLINEAR_POINTS;
    Real dot[3];
    for (int i = 0; i < 3; ++i) dot[i] = Dot2(at[(i + 1) % 3] - at[i], at[(i + 2) % 3] - at[i]);
    Point2 h{0, 0};
    for (int i = 0; i < 3; ++i) h = h + at[i] * (dot[(i + 1) % 3] * dot[(i + 2) % 3] / sum);
    if (!std::isfinite(h.x) || !std::isfinite(h.y)) return ERR_COLLINEAR_POINTS;
    out = AsPosition(h);
    return 0;
  }
  short PerpendicularFoot(const Position& a, const Position& b, const Position& p, Position& foot) const override {
    Point2 f;
    Real t = 0;
    if (!FootOnLine(PlaneOf(p), PlaneOf(a), PlaneOf(b), f, t)) return ERR_COINCIDENT_POINTS;
    foot = AsPosition(f);
    return 0;
  }
  bool Reflect(const Position& a, const Position& b, const Position& p, Position& out) const override {
    Point2 n{a.y - b.y, b.x - a.x};
    if (!Normalize2(n)) return false;
    const Point2 x = PlaneOf(p);
    const Real d = 2 * Dot2(x - PlaneOf(a), n);
    out = AsPosition(x - Point2{d * n.x, d * n.y});
    return true;
  }
  bool RotateScale(const Position& centre, const Position& p, Real angle, Real ratio, Position& out) const override {
    Point2 turn;
    if (!PolarToPoint2(ratio, angle, turn)) return false;
    Point2 x = PlaneOf(p);
    RotateAboutPoint2(PlaneOf(centre), turn, x);
    out = AsPosition(x);
    return true;
  }
  bool Translate(const Position& a, const Position& b, Real multiple, const Position& p,
                 Position& out) const override {
    const Point2 d = PlaneOf(b) - PlaneOf(a);
    out = AsPosition(PlaneOf(p) + Point2{multiple * d.x, multiple * d.y});
    return true;
  }
  short Incircle(const Position v[3], Position out[4]) const override {
    Point2 at[3];
    ToPlane(v, 3, at);
    if (std::fabs(Cross2(at[1] - at[0], at[2] - at[0])) < EPS_ZERO) return ERR_COLLINEAR_POINTS;
    Point2 found[4];
    Real lengths[3];
    Incircle2(at, found, lengths);
    FromPlane(found, 4, out);
    return 0;
  }
  short Centroid(const Position* v, int n, bool region, Position& out) const override {
    std::vector<Point2> at(static_cast<std::size_t>(n));
    ToPlane(v, n, at.data());
    Point2 centre;
    if (region) {
      PolygonCentroid2(centre, at.data(), static_cast<short>(n));
    } else {
      Centroid2(centre, at.data(), static_cast<short>(n));
    }
    out = AsPosition(centre);
    return 0;
  }
  short RegularPolygonOnSide(Position* v, int n) const override {
    std::vector<Point2> at(static_cast<std::size_t>(n));
    ToPlane(v, 2, at.data());
    WalkRegularPolygon2(at.data(), static_cast<short>(n));
    FromPlane(at.data(), n, v);
    return 0;
  }
  short MeetLines(const Position& a, const Position& b, const Position& c, const Position& d,
                  Position& out) const override {
    Real t = 0;
    Real s = 0;
    Point2 x;
    if (IntersectLines(PlaneOf(a), PlaneOf(b), PlaneOf(c), PlaneOf(d), t, s, x) != 0) return ERR_NO_INTERSECTION;
    out = AsPosition(x);
    return 0;
  }
  short MeetLineCircle(const Position& a, const Position& b, const Position& centre, const Position& on,
                       Position out[2]) const override {
    Point2 meetings[2];
    const short meeting = IntersectLineCircle2(PlaneOf(a), PlaneOf(b), PlaneOf(centre),
                                               Distance2(PlaneOf(centre), PlaneOf(on)), meetings);
    FromPlane(meetings, 2, out);
    return meeting;
  }
  short MeetCircles(const Position& o1, const Position& q1, const Position& o2, const Position& q2,
                    Position out[2]) const override {
    return MeetDrawnCircles(*this, o1, q1, o2, q2, out);
  }
  bool DrawnCircleCentre(const Position& centre, const Position&, Position& out) const override {
    out = centre;
    return true;
  }
  short TangentsFromPoint(const Position& centre, const Position& on, const Position& p,
                          Position touch[2]) const override {
    Point2 found[2];
    const short status = TangentsFromPoint2(PlaneOf(centre), PlaneOf(on), PlaneOf(p), found);
    if (status == 0) FromPlane(found, 2, touch);
    return status;
  }
  short TangentPoint(const Position& centre, const Position& on, Position& out) const override {
    const Point2 c = PlaneOf(centre);
    const Point2 q = PlaneOf(on);
    if (TaxicabDistance2(c, q) < EPS_ZERO) return ERR_COINCIDENT_POINTS;
    out = AsPosition(q + Point2{c.y - q.y, q.x - c.x});
    return 0;
  }
  short CommonTangents(const Position& c1, const Position& q1, const Position& c2, const Position& q2, bool inner,
                       Position on1[2], Position on2[2]) const override {
    Point2 a[2];
    Point2 b[2];
    const short status = CommonTangents2(PlaneOf(c1), PlaneOf(q1), PlaneOf(c2), PlaneOf(q2), inner, a, b);
    FromPlane(a, 2, on1);
    FromPlane(b, 2, on2);
    return status;
  }
  bool RightTriangleLeg(Real hypotenuse, Real leg, Real& otherLeg) const override {
    return RightTriangleLegEuclidean(hypotenuse, leg, otherLeg);
  }
  short TriangleFromSides(Real a, Real b, Real c, Position out[3]) const override {
    Point2 vertices[3];
    TriangleFromSidesEuclidean(a, b, c, vertices);
    for (int k = 0; k < 3; ++k) out[k] = AsPosition(vertices[k]);
    return 0;
  }
  short TriangleFromAsa(Real alpha, Real side, Real beta, Position out[3]) const override {
    Point2 vertices[3];
    if (!::TriangleFromAsa(alpha, side, beta, vertices)) return ERR_NO_FIGURE;
    for (int k = 0; k < 3; ++k) out[k] = AsPosition(vertices[k]);
    return 0;
  }
  short ThirdSide(Real a, Real angle, Real c, Real& b) const override {
    int mark = 0;
    b = ThirdSideEuclidean(a, angle, c, mark);
    return 0;
  }
  short QuadrilateralFromSas(QuadrilateralKind kind, Real a, Real angle, Real c, Position out[4]) const override {
    Point2 corners[4];
    if (!::QuadrilateralFromSas(kind, a, angle, c, corners)) return ERR_NO_FIGURE;
    for (int k = 0; k < 4; ++k) out[k] = AsPosition(corners[k]);
    return 0;
  }
  short CirclePoint(const Position& centre, Real radius, Real direction, Position& out) const override {
    Point2 offset;
    PolarToPoint2(radius, 2 * PI * kDirectionUnit * direction, offset);
    out = {centre.x + offset.x, centre.y + offset.y, 0};
    return 0;
  }
  short ApolloniusCircle(const Position& a, const Position& b, Real k, Position out[3], Real& radius) const override {
    Point2 centre;
    Point2 inner;
    Point2 outer;
    ::ApolloniusCircle(PlaneOf(a), PlaneOf(b), k, centre, inner, outer, radius);
    out[0] = AsPosition(outer);
    out[1] = AsPosition(inner);
    out[2] = AsPosition(centre);
    return 0;
  }

  bool MakesRings() const override { return true; }
  short ClosingRingRadius(int /*n*/, Real& /*radius*/, bool& fixed) const override {
    fixed = false;  // any central radius closes a Euclidean ring
    return 0;
  }
  short CheckClosedRing(int /*n*/, Real /*big*/) const override { return 0; }
  short CheckPolygonShape(const Position* vertices, int n) const override {
    return StarShapedFromVertexAverage(vertices, n);
  }
  Point2 RandomRingCentre(RandomRealSource& random) const override {
    return {random.RandomReal(Real{-2}, Real{2}), random.RandomReal(Real{-2}, Real{2})};
  }
  short LayRing(int n, int mode, Real big, Real small, Point2 centre, Point2* ring) const override {
    const Real s = std::sin(PI / n);
    const Real rho = mode == 0 ? small : big * s / (1 - s);
    ring[0] = centre;
    ring[1] = {2 * centre.x + 1, 2 * centre.y};
    const Real radii[3] = {big, rho, std::sqrt((2 * rho + big) * big)};
    return CircleRingCentres2(ring, radii, static_cast<short>(n), mode > 0) == 0 ? ERR_NO_FIGURE : short{0};
  }
};

// The hyperbolic plane in one of its models; constructions are made about the disk's centre and moved into place.
class HyperbolicPlane : public Geometry {
 public:
  explicit HyperbolicPlane(HyperbolicModel model) : model_(model) {}

  bool PlanePoints() const override { return true; }
  Real Distance(const Position& a, const Position& b) const override {
    return HyperbolicDistance(model_, PlaneOf(a), PlaneOf(b));
  }
  Position Along(const Position& a, const Position& b, Real t) const override {
    Point2 p;
    HyperbolicPointAtRatio(model_, PlaneOf(a), PlaneOf(b), t, p);
    return AsPosition(p);
  }
  bool Turn(const Position& centre, const Position& p, Real angle, Position& out) const override {
    const Point2 c = PlaneOf(centre);
    Point2 q = PlaneOf(p);
    if (!MoveToOrigin(model_, c, q, false)) return false;
    const Point2 o{0, 0};
    const Real dx = q.x - o.x;
    const Real dy = q.y - o.y;
    Point2 turned{o.x + dx * std::cos(angle) - dy * std::sin(angle), o.y + dx * std::sin(angle) + dy * std::cos(angle)};
    if (!MoveFromOrigin(model_, c, turned, false)) return false;
    out = AsPosition(turned);
    return true;
  }
  Real VertexAngle(const Position& a, const Position& v, const Position& b) const override {
    return HyperbolicVertexAngle(model_, PlaneOf(a), PlaneOf(v), PlaneOf(b));
  }
  Position ArcEnd(const Position& centre, const Position& start, Real angle) const override {
    Point2 end;
    HyperbolicRotate(model_, PlaneOf(centre), PlaneOf(start), angle, end);
    return AsPosition(end);
  }
  bool Contains(const Position& p) const override {
    return !OutsideHyperbolicModel(PlaneOf(p), model_ == HyperbolicModel::HalfPlane);
  }
  short Circumcentre(const Position v[3], Position& out) const override {
    Point2 centre;
    if (!HyperbolicCircumcentre(model_, PlaneOf(v[0]), PlaneOf(v[1]), PlaneOf(v[2]), centre)) return ERR_NOT_FOUND;
    out = AsPosition(centre);
    return 0;
  }
  short Incentre(const Position v[3], Position& out) const override {
    const Point2 triangle[3] = {PlaneOf(v[0]), PlaneOf(v[1]), PlaneOf(v[2])};
    Point2 circle[4];
    if (!HyperbolicIncentre(model_, triangle, circle, false)) return ERR_COINCIDENT_POINTS;
    out = AsPosition(circle[0]);
    return 0;
  }
  short Orthocentre(const Position v[3], Position& out) const override {
    Point2 triangle[3] = {PlaneOf(v[0]), PlaneOf(v[1]), PlaneOf(v[2])};
    if (!HyperbolicOrthocentre(model_, triangle)) return ERR_NOT_FOUND;
    out = AsPosition(triangle[0]);
    return 0;
  }
  short PerpendicularFoot(const Position& a, const Position& b, const Position& p, Position& foot) const override {
    Point2 f;
    const short status = HyperbolicPerpendicularPoint(model_, PlaneOf(a), PlaneOf(b), PlaneOf(p), f,
                                                      PERPENDICULAR_FOOT);
    if (status != 0) return status;
    foot = AsPosition(f);
    return 0;
  }
  // Seen with a at the disk's centre the mirror is the diameter through b's image there.
  bool Reflect(const Position& a, const Position& b, const Position& p, Position& out) const override {
    const Point2 pa = PlaneOf(a);
    Point2 direction = PlaneOf(b);
    if (!MoveToOrigin(model_, pa, direction, false)) return false;
    Point2 n{-direction.y, direction.x};
    if (!Normalize2(n)) return false;
    Point2 x = PlaneOf(p);
    if (!MoveToOrigin(model_, pa, x, false)) return false;
    const Real d = 2 * Dot2(x, n);
    x = x - Point2{d * n.x, d * n.y};
    if (!MoveFromOrigin(model_, pa, x, false)) return false;
    out = AsPosition(x);
    return true;
  }
  bool RotateScale(const Position& centre, const Position& p, Real angle, Real ratio, Position& out) const override {
    Point2 moved;
    HyperbolicRotateScale(model_, PlaneOf(centre), PlaneOf(p), angle, ratio, moved);
    out = AsPosition(moved);
    return true;
  }
  // With a at the disk's centre, b's image lies on the diameter that carries the line: the translation there runs
  // along that diameter from the centre to the point at multiple times b's distance.
  bool Translate(const Position& a, const Position& b, Real multiple, const Position& p,
                 Position& out) const override {
    const Point2 pa = PlaneOf(a);
    Point2 target = PlaneOf(b);
    if (TaxicabDistance2(pa, target) < EPS_COINCIDE) {
      out = p;
      return true;
    }
    if (!MoveToOrigin(model_, pa, target, false)) return false;
    if (multiple != 1) {
      // A disk point at Euclidean radius r lies 2 artanh(r) from the centre.
      const Real r = std::sqrt(target.x * target.x + target.y * target.y);
      const Real scaled = std::tanh(multiple * std::atanh(r));
      if (!(r > 0) || !std::isfinite(scaled) || std::fabs(scaled) >= 1) return false;
      target = target * (scaled / r);
    }
    Point2 moved = PlaneOf(p);
    if (!MoveToOrigin(model_, pa, moved, false) || !MoveFromOrigin(HyperbolicModel::Disk, target, moved, true) ||
        !MoveFromOrigin(model_, pa, moved, false)) {
      return false;
    }
    out = AsPosition(moved);
    return true;
  }
  short Incircle(const Position v[3], Position out[4]) const override {
    Point2 at[3];
    ToPlane(v, 3, at);
    Point2 found[4];
    if (!HyperbolicIncentre(model_, at, found, true)) return ERR_COINCIDENT_POINTS;
    FromPlane(found, 4, out);
    return 0;
  }
  short Centroid(const Position* v, int n, bool region, Position& out) const override {
    if (n != 3 || region) return ERR_NOTHING_TO_DO;
    Point2 centre;
    HyperbolicCentroid(model_, PlaneOf(v[0]), PlaneOf(v[1]), PlaneOf(v[2]), centre);
    out = AsPosition(centre);
    return 0;
  }
  // The interior angle of a regular n-gon of side s: sin(alpha / 2) cosh(s / 2) = cos(pi / n).
  short RegularPolygonOnSide(Position* v, int n) const override {
    const Real s = Distance(v[0], v[1]);
    const Real alpha = 2 * std::asin(std::cos(PI / n) / std::cosh(s / 2));
    std::vector<Point2> at(static_cast<std::size_t>(n));
    ToPlane(v, 2, at.data());
    WalkRegularPolygonHyperbolic(model_, at.data(), n, alpha);
    FromPlane(at.data(), n, v);
    return 0;
  }
  short MeetLines(const Position& a, const Position& b, const Position& c, const Position& d,
                  Position& out) const override {
    Point2 x;
    const short status = IntersectHyperbolicLines(model_, PlaneOf(a), PlaneOf(b), PlaneOf(c), PlaneOf(d), x);
    if (status != 0) return status;
    out = AsPosition(x);
    return 0;
  }
  short MeetLineCircle(const Position& a, const Position& b, const Position& centre, const Position& on,
                       Position out[2]) const override {
    Point2 meetings[2];
    const short meeting =
        IntersectHyperbolicLineCircle(model_, PlaneOf(a), PlaneOf(b), PlaneOf(centre), PlaneOf(on), meetings);
    FromPlane(meetings, 2, out);
    return meeting;
  }
  // A hyperbolic circle is drawn as the Euclidean circle through its point about another centre.
  short MeetCircles(const Position& o1, const Position& q1, const Position& o2, const Position& q2,
                    Position out[2]) const override {
    return MeetDrawnCircles(*this, o1, q1, o2, q2, out);
  }
  bool DrawnCircleCentre(const Position& centre, const Position& on, Position& out) const override {
    Point2 drawn;
    if (!HyperbolicCircleCentre(model_, PlaneOf(centre), PlaneOf(on), drawn)) return false;
    out = AsPosition(drawn);
    return true;
  }
  bool CentreOfDrawnCircle(const Position through[3], Position& centre) const override {
    Point2 own = PlaneOf(centre);
    const bool found = HyperbolicCircumcentre(model_, PlaneOf(through[0]), PlaneOf(through[1]), PlaneOf(through[2]),
                                              own);
    centre = AsPosition(own);
    return found;
  }
  // A line that is no diameter (nor vertical in the half-plane) is an arc about the centre kept in its record.
  bool LineDrawnAsArc(const HyperbolicCurve& curve, Position& centre) const override {
    if (curve.flag != 0) return false;
    centre = AsPosition(curve.points[2]);
    return true;
  }
  short TangentsFromPoint(const Position& centre, const Position& on, const Position& p,
                          Position touch[2]) const override {
    Point2 found[2];
    const short status = HyperbolicTangentsFromPoint(model_, PlaneOf(centre), PlaneOf(on), PlaneOf(p), found);
    if (status == 0) FromPlane(found, 2, touch);
    return status;
  }
  // The perpendicular to the line from the centre through `on`, at `on`.
  short TangentPoint(const Position& centre, const Position& on, Position& out) const override {
    Point2 t;
    const short status =
        HyperbolicPerpendicularPoint(model_, PlaneOf(centre), PlaneOf(on), PlaneOf(on), t, PERPENDICULAR_AT_POINT);
    if (status != 0) return status;
    out = AsPosition(t);
    return 0;
  }
  short CommonTangents(const Position& c1, const Position& q1, const Position& c2, const Position& q2, bool inner,
                       Position on1[2], Position on2[2]) const override {
    Point2 a[2];
    Point2 b[2];
    const short status =
        HyperbolicCommonTangents(model_, PlaneOf(c1), PlaneOf(q1), PlaneOf(c2), PlaneOf(q2), inner, a, b);
    FromPlane(a, 2, on1);
    FromPlane(b, 2, on2);
    return status;
  }
  bool KeepsLineCurves() const override { return true; }
  short SetLineCurve(const Position& pa, const Position& pb, short /*a*/, short /*b*/,
                     HyperbolicCurve& curve) const override {
    return SetHyperbolicLineCurve(model_, PlaneOf(pa), PlaneOf(pb), curve);
  }
  bool RightTriangleLeg(Real hypotenuse, Real leg, Real& otherLeg) const override {
    return RightTriangleLegHyperbolic(hypotenuse, leg, otherLeg);
  }
  short CirclePoint(const Position& centre, Real radius, Real direction, Position& out) const override {
    const Point2 m = PlaneOf(centre);
    Point2 start;
    if (!HyperbolicPointAtRadius(model_, m, radius, start)) return ERR_OUT_OF_RANGE;
    Point2 q;
    HyperbolicRotate(model_, m, start, direction, q);
    out = AsPosition(q);
    return 0;
  }
  short TriangleFromSides(Real a, Real b, Real c, Position out[3]) const override {
    Point2 vertices[3];
    TriangleFromSidesHyperbolic(model_, a, b, c, vertices);
    for (int k = 0; k < 3; ++k) out[k] = AsPosition(vertices[k]);
    return 0;
  }

  bool MakesRings() const override { return true; }
  short ClosingRingRadius(int n, Real& radius, bool& fixed) const override {
    // The central radius that closes the ring exactly needs cos(2 pi / n) above 1/2: more than six circles.
    const Real w = std::cos(2 * PI / n);
    if (n <= 6 || 2 * w - 1 < kTiny) return ERR_NO_FIGURE;
    radius = (std::log(std::sqrt(2 * w - 1) + w) - std::log(1 - w)) / 2;
    fixed = true;
    return 0;
  }
  short CheckPolygonShape(const Position* vertices, int n) const override {
    return StarShapedFromVertexAverage(vertices, n);
  }
  short CheckClosedRing(int n, Real big) const override {
    return std::log(std::sin(PI / n)) + big + kTiny > 0 ? ERR_NO_FIGURE : short{0};
  }
  Point2 RandomRingCentre(RandomRealSource& random) const override {
    Point2 c{random.RandomReal(Real{-0.3}, Real{0.3}), random.RandomReal(Real{-0.3}, Real{0.3})};
    if (model_ == HyperbolicModel::HalfPlane) DiskToHalfPlane(c);
    return c;
  }
  short LayRing(int n, int mode, Real big, Real small, Point2 centre, Point2* ring) const override {
    // The ring is laid about the disk's centre, where a hyperbolic radius r is the Euclidean radius
    // tanh(r / 2), and then moved to its centre.
    const Real s = std::sin(PI / n);
    const Real rho0 = std::tanh(big / 2);
    Real rho = 0;
    Real ringRadius = small;
    if (mode == 0) {
      rho = (std::tanh((big + 2 * small) / 2) - rho0) / 2;
    } else {
      rho = rho0 * s / (1 - s);
      ringRadius = (std::log(std::exp(big) - s) - big - std::log(1 - s * std::exp(big))) / 2;
    }
    ring[0] = {0, 0};
    ring[1] = {1, 0};
    const Real radii[3] = {rho0, rho, std::sqrt((2 * rho + rho0) * rho0)};
    if (CircleRingCentres2(ring, radii, static_cast<short>(n), mode > 0) == 0) return ERR_NO_FIGURE;
    const Real scale = std::tanh((big + ringRadius) / 2) / (rho0 + rho);
    for (int i = n + 1; i <= 2 * n; ++i) {
      ring[i].x *= scale;
      ring[i].y *= scale;
    }
    for (int i = 0; i <= 3 * n; ++i) {
      if (!MoveFromOrigin(model_, centre, ring[i], false)) return ERR_NO_FIGURE;
    }
    return 0;
  }

  // An equidistant curve runs from its first end on the model's edge (t = 0) to its second (t = 1): straight, or
  // round the centre of its circle along the arc that lies in the model (the one through the curve's point).
  bool OnHypercycle(const HyperbolicCurve& curve, Real t, Position& out) const override {
    const Point2 p0 = curve.points[0];
    const Point2 p1 = curve.points[1];
    Point2 x{p0.x + t * (p1.x - p0.x), p0.y + t * (p1.y - p0.y)};
    if (curve.flag == 0) {
      const Point2 k = curve.points[2];
      Real sweep = ::VertexAngle(p0, k, p1);
      if (!InModel(TurnedAbout(k, p0, sweep / 2))) sweep = sweep >= 0 ? sweep - 2 * PI : sweep + 2 * PI;
      x = TurnedAbout(k, p0, sweep * t);
    }
    // Its ends on the model's edge are no points of the plane.
    if (!std::isfinite(x.x) || !std::isfinite(x.y) || !InModel(x)) return false;
    out = AsPosition(x);
    return true;
  }
  // A horocycle's point at t is its stored point turned by t full turns about the centre of its circle.
  bool OnHorocycle(const HyperbolicCurve& curve, Real t, Position& out) const override {
    const Point2 x = TurnedAbout(curve.points[1], curve.points[0], 2 * PI * t);
    // Nor is the place where it touches the edge.
    if (!std::isfinite(x.x) || !std::isfinite(x.y) || !InModel(x)) return false;
    out = AsPosition(x);
    return true;
  }

 private:
  static Point2 TurnedAbout(Point2 centre, Point2 p, Real angle) {
    const Real dx = p.x - centre.x;
    const Real dy = p.y - centre.y;
    const Real c = std::cos(angle);
    const Real s = std::sin(angle);
    return {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
  }
  bool InModel(Point2 p) const {
    return model_ == HyperbolicModel::HalfPlane ? p.y > 0 : p.x * p.x + p.y * p.y < 1;
  }

  HyperbolicModel model_;
};

// The point at angle t about the axis c from p (sphere points).
Point3 RotateAboutAxis(const Point3& c, const Point3& p, Real t) {
  const Real cs = std::cos(t);
  const Real sn = std::sin(t);
  const Real dot = c.x * p.x + c.y * p.y + c.z * p.z;
  const Point3 cross{c.y * p.z - c.z * p.y, c.z * p.x - c.x * p.z, c.x * p.y - c.y * p.x};
  return {p.x * cs + cross.x * sn + c.x * dot * (1 - cs), p.y * cs + cross.y * sn + c.y * dot * (1 - cs),
          p.z * cs + cross.z * sn + c.z * dot * (1 - cs)};
}

// The unit pole of the great circle through a and b; false, the pole no unit vector, when a and b stand at one
// place or opposite.
bool GreatCirclePole(const Point3& a, const Point3& b, Point3& pole) {
  Cross3(pole, a, b);
  return Normalize3(pole);
}

// The unit sphere: lines are great circles, distances arcs.
class UnitSphere : public Geometry {
 public:
  bool PlanePoints() const override { return false; }
  Real Distance(const Position& a, const Position& b) const override { return AngleBetweenUnit3(a, b); }
  Position Along(const Position& a, const Position& b, Real t) const override {
    Point3 p;
    RotateToward3(a, b, t, p);
    return p;
  }
  bool Turn(const Position& centre, const Position& p, Real angle, Position& out) const override {
    out = RotateAboutAxis(centre, p, angle);
    return true;
  }
  // The angle between the tangents of the two great circles at v: atan2 of their cross product along v (the
  // outward normal there) and their dot product.
  Real VertexAngle(const Position& a, const Position& v, const Position& b) const override {
    const Point3 ta = a - v * Dot3(a, v);
    const Point3 tb = b - v * Dot3(b, v);
    if (Dot3(ta, ta) < EPS_ZERO || Dot3(tb, tb) < EPS_ZERO) return 0;
    Point3 normal;
    Cross3(normal, ta, tb);
    return std::atan2(Dot3(v, normal), Dot3(ta, tb));
  }
  bool Contains(const Position& p) const override { return std::fabs(Dot3(p, p) - 1) < kOnSphere; }
  Position ArcEnd(const Position& centre, const Position& start, Real angle) const override {
    return RotateAboutAxis(centre, start, angle);
  }
  // The point at the arc radius from the pole centre in the direction 2 pi d / 10000, measured from the
  // horizontal v = (-y, x, 0) of the pole ((1, 0, 0) at the poles of the z axis) towards centre x v. A radius
  // that reaches the antipode leaves no circle (ERR_TOO_BIG).
  short CirclePoint(const Position& centre, Real radius, Real direction, Position& out) const override {
    if (radius + EPS_ZERO > PI) return ERR_TOO_BIG;
    Point3 v{-centre.y, centre.x, 0};
    if (!Normalize3(v)) v = {1, 0, 0};
    Point3 w;
    Cross3(w, centre, v);
    const Real a = 2 * PI * kDirectionUnit * direction;
    out = centre * std::cos(radius) + (v * std::cos(a) + w * std::sin(a)) * std::sin(radius);
    return 0;
  }
  short Circumcentre(const Position v[3], Position& out) const override {
    if (OnOneGreatCircle(v)) return ERR_COLLINEAR_POINTS;
    return SphericalCircumcentre(v[0], v[1], v[2], out) ? short{0} : ERR_COLLINEAR_POINTS;
  }
  short Incentre(const Position v[3], Position& out) const override {
    if (OnOneGreatCircle(v)) return ERR_COLLINEAR_POINTS;
    Point3 circle[4];
    SphericalIncircle(v, circle);
    out = circle[0];
    return 0;
  }
  // The altitude from a vertex is the great circle through it and the pole of the opposite side: its plane has
  // the normal A x (B x C) = B (A.C) - C (A.B). Two of them meet in the orthocentre and its antipode; the one on
  // the triangle's side is taken. A vertex that is the pole of its opposite side has no altitude of its own.
  short Orthocentre(const Position v[3], Position& out) const override {
    if (OnOneGreatCircle(v)) return ERR_COLLINEAR_POINTS;
    const Point3 n1 = v[1] * Dot3(v[0], v[2]) - v[2] * Dot3(v[0], v[1]);
    const Point3 n2 = v[2] * Dot3(v[1], v[0]) - v[0] * Dot3(v[1], v[2]);
    Point3 h;
    Cross3(h, n1, n2);
    if (!Normalize3(h)) return ERR_NOT_FOUND;
    if (Dot3(h, v[0] + v[1] + v[2]) < 0) h = h * Real{-1};
    out = h;
    return 0;
  }
  short PerpendicularFoot(const Position& a, const Position& b, const Position& p, Position& foot) const override {
    Point3 pole;
    if (!GreatCirclePole(a, b, pole)) return ERR_COINCIDENT_POINTS;
    Point3 f = p - pole * Dot3(p, pole);
    if (!Normalize3(f)) return ERR_NOT_FOUND;
    foot = f;
    return 0;
  }
  bool Reflect(const Position& a, const Position& b, const Position& p, Position& out) const override {
    Point3 pole;
    if (!GreatCirclePole(a, b, pole)) return false;
    out = p - pole * (2 * Dot3(p, pole));
    return true;
  }
  // Turned about the axis through the centre, then moved along the great circle from the centre to ratio times
  // its arc.
  bool RotateScale(const Position& centre, const Position& p, Real angle, Real ratio, Position& out) const override {
    const Point3 turned = RotateAboutAxis(centre, p, angle);
    if (ratio == 1) {
      out = turned;
      return true;
    }
    RotateToward3(centre, turned, ratio, out);
    return true;
  }
  // The rotation about the pole of the great circle ab that takes a towards b by multiple times their arc. a at
  // b moves nothing; a opposite b fixes no great circle.
  bool Translate(const Position& a, const Position& b, Real multiple, const Position& p,
                 Position& out) const override {
    Point3 pole;
    if (!GreatCirclePole(a, b, pole)) {
      if (Dot3(a, b) < 0) return false;
      out = p;
      return true;
    }
    out = RotateAboutAxis(pole, p, multiple * AngleBetweenUnit3(a, b));
    return true;
  }
  bool KeepsLineCurves() const override { return true; }
  short SetLineCurve(const Position& pa, const Position& pb, short a, short b, HyperbolicCurve& curve) const override {
    Point3 frame[3];
    Real angle = 0;
    curve.flag = GreatCircleFrame(pa, pb, frame, angle) != 0 ? 1 : 0;
    // The great circle's pole, stored across the curve record's plane points.
    curve.points[0] = {frame[2].x, frame[2].y};
    curve.points[1] = {frame[2].z, angle};
    curve.references[0] = a;
    curve.references[1] = b;
    return 0;
  }
  // The incircle's touch points come on BC, CA and AB from the kernel; here on AB, BC and CA.
  short Incircle(const Position v[3], Position out[4]) const override {
    if (OnOneGreatCircle(v)) return ERR_COLLINEAR_POINTS;
    Point3 found[4];
    SphericalIncircle(v, found);
    out[0] = found[0];
    out[1] = found[3];
    out[2] = found[1];
    out[3] = found[2];
    return 0;
  }
  short Centroid(const Position* v, int n, bool region, Position& out) const override {
    if (n != 3 || region) return ERR_NOTHING_TO_DO;
    SphericalCentroid(v[0], v[1], v[2], out);
    return 0;
  }
  // The interior angle of a regular n-gon of side s: sin(alpha / 2) cos(s / 2) = cos(pi / n). Each vertex is
  // the one before the last turned clockwise by alpha about the last.
  short RegularPolygonOnSide(Position* v, int n) const override {
    const Real half = std::cos(PI / n) / std::cos(Distance(v[0], v[1]) / 2);
    if (!(half < 1)) return ERR_NO_FIGURE;
    const Real alpha = 2 * std::asin(half);
    for (int k = 2; k < n; ++k) v[k] = RotateAboutAxis(v[k - 1], v[k - 2], -alpha);
    return 0;
  }
  // Two great circles meet in a pair of opposite points.
  short MeetLines(const Position& a, const Position& b, const Position& c, const Position& d,
                  Position& out) const override {
    Point3 n1;
    Point3 n2;
    Cross3(n1, a, b);
    Cross3(n2, c, d);
    Point3 x;
    Cross3(x, n1, n2);
    if (!Normalize3(x)) return ERR_NO_INTERSECTION;
    out = Dot3(x, a) >= 0 ? x : x * Real{-1};
    return 0;
  }
  short MeetLineCircle(const Position& a, const Position& b, const Position& centre, const Position& on,
                       Position out[2]) const override {
    Point3 pole;
    if (!GreatCirclePole(a, b, pole)) return MEET_NONE;
    return MeetSmallCircles(pole, a, centre, on, out);
  }
  short MeetCircles(const Position& o1, const Position& q1, const Position& o2, const Position& q2,
                    Position out[2]) const override {
    return MeetSmallCircles(o1, q1, o2, q2, out) == MEET_NONE ? CIRCLES_APART : CIRCLES_CROSS;
  }
  short TangentsFromPoint(const Position& centre, const Position& on, const Position& p,
                          Position touch[2]) const override {
    return SphericalTangentsFromPoint(centre, on, p, touch);
  }
  // The great circle through `on` at a right angle to the arc from the centre: the centre turned a quarter turn
  // clockwise about `on`.
  short TangentPoint(const Position& centre, const Position& on, Position& out) const override {
    if (Distance(centre, on) < EPS_ZERO) return ERR_COINCIDENT_POINTS;
    out = RotateAboutAxis(on, centre, -PI / 2);
    return 0;
  }
  short CommonTangents(const Position& c1, const Position& q1, const Position& c2, const Position& q2, bool inner,
                       Position on1[2], Position on2[2]) const override {
    return SphericalCommonTangents(c1, q1, c2, q2, inner, on1, on2);
  }
  bool KeepsCircleFrames() const override { return true; }
  void SetCircleFrame(const Position& centre, const Position& p, SphereCircleFrame& frame) const override {
    SmallCircleFrame(centre, p, frame.axes, frame.elevation);
  }
  bool LinesHaveTwoEnds() const override { return false; }
  bool RightTriangleLeg(Real hypotenuse, Real leg, Real& otherLeg) const override {
    return RightTriangleLegSpherical(hypotenuse, leg, otherLeg);
  }
  short TriangleFromSides(Real a, Real b, Real c, Position out[3]) const override {
    if (a + b + c > 2 * PI + kTiny) return ERR_NO_FIGURE;
    TriangleFromSidesSpherical(a, b, c, out);
    return 0;
  }

 private:
  // How far from 1 the squared length of a point of the sphere may be.
  static constexpr Real kOnSphere = 1e-9;
  // The meetings of the circles about the axes n1 (through x1) and n2 (through x2): two crossing points
  // (MEET_BOTH_ON_AB) or none (MEET_NONE).
  static short MeetSmallCircles(const Point3& n1, const Point3& x1, const Point3& n2, const Point3& x2,
                                Position out[2]) {
    Point3 u1 = n1;
    Point3 u2 = n2;
    if (!Normalize3(u1) || !Normalize3(u2)) return MEET_NONE;
    return IntersectSphereCircles(u1, x1, u2, x2, out) ? MEET_BOTH_ON_AB : MEET_NONE;
  }
  // Three points on one great circle (or two of them at one place or opposite): no triangle.
  static bool OnOneGreatCircle(const Position v[3]) {
    Point3 normal;
    Cross3(normal, v[1], v[2]);
    return std::fabs(Dot3(v[0], normal)) < EPS_ZERO;
  }
};

// Euclidean space. Its constructions are the space window's own; of the shared ones it measures and places
// along lines only.
class EuclideanSpace : public Geometry {
 public:
  bool PlanePoints() const override { return false; }
  Real Distance(const Position& a, const Position& b) const override { return Distance3(a, b); }
  Position Along(const Position& a, const Position& b, Real t) const override {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
  }
  bool Turn(const Position&, const Position&, Real, Position&) const override { return false; }
  Real VertexAngle(const Position& a, const Position& v, const Position& b) const override {
    return VertexAngle3(a, v, b);
  }
  // Space has no turn of its own: the start stays.
  Position ArcEnd(const Position&, const Position& start, Real) const override { return start; }
  short PerpendicularFoot(const Position& a, const Position& b, const Position& p, Position& foot) const override {
    Real t = 0;
    return FootOnLine3(p, a, b, foot, t) ? short{0} : ERR_COINCIDENT_POINTS;
  }
  // The half turn about the line.
  bool Reflect(const Position& a, const Position& b, const Position& p, Position& out) const override {
    Position foot;
    if (PerpendicularFoot(a, b, p, foot) != 0) return false;
    out = foot * Real{2} - p;
    return true;
  }
  bool Translate(const Position& a, const Position& b, Real multiple, const Position& p,
                 Position& out) const override {
    out = p + (b - a) * multiple;
    return true;
  }
};

}  // namespace

short Geometry::Circumcentre(const Position[3], Position&) const { return ERR_NO_FIGURE; }
short Geometry::Incentre(const Position[3], Position&) const { return ERR_NO_FIGURE; }
short Geometry::Orthocentre(const Position[3], Position&) const { return ERR_NO_FIGURE; }
short Geometry::CircleThrough(const Position& a, const Position& b, const Position& c, Position& centre,
                              Real& sweep) const {
  const Position v[3] = {a, b, c};
  const short status = Circumcentre(v, centre);
  if (status != 0) return status;
  // The turns from a to b and to c about the centre, counter-clockwise from 0 to a full turn: the arc goes the
  // way that meets b before c.
  Real toB = VertexAngle(a, centre, b);
  Real toC = VertexAngle(a, centre, c);
  if (toB < 0) toB += 2 * PI;
  if (toC < 0) toC += 2 * PI;
  sweep = toB <= toC ? toC : toC - 2 * PI;
  return 0;
}
short Geometry::Incircle(const Position[3], Position[4]) const { return ERR_NO_FIGURE; }
short Geometry::Centroid(const Position*, int, bool, Position&) const { return ERR_NOTHING_TO_DO; }
short Geometry::RegularPolygonOnSide(Position*, int) const { return ERR_NO_FIGURE; }
short Geometry::MeetLines(const Position&, const Position&, const Position&, const Position&, Position&) const {
  return ERR_NO_INTERSECTION;
}
short Geometry::MeetLineCircle(const Position&, const Position&, const Position&, const Position&, Position[2]) const {
  return MEET_NONE;
}
short Geometry::MeetCircles(const Position&, const Position&, const Position&, const Position&, Position[2]) const {
  return CIRCLES_APART;
}
bool Geometry::DrawnCircleCentre(const Position&, const Position&, Position&) const { return false; }
bool Geometry::CentreOfDrawnCircle(const Position[3], Position&) const { return true; }
short Geometry::TangentsFromPoint(const Position&, const Position&, const Position&, Position[2]) const {
  return ERR_NO_FIGURE;
}
short Geometry::TangentPoint(const Position&, const Position&, Position&) const { return ERR_NO_FIGURE; }
short Geometry::CommonTangents(const Position&, const Position&, const Position&, const Position&, bool, Position[2],
                               Position[2]) const {
  return ERR_NO_FIGURE;
}
short Geometry::PerpendicularFoot(const Position&, const Position&, const Position&, Position&) const {
  return ERR_NO_FIGURE;
}
bool Geometry::Reflect(const Position&, const Position&, const Position&, Position&) const { return false; }
bool Geometry::RotateScale(const Position&, const Position&, Real, Real, Position&) const { return false; }
bool Geometry::Translate(const Position&, const Position&, Real, const Position&, Position&) const { return false; }
short Geometry::SetLineCurve(const Position&, const Position&, short, short, HyperbolicCurve&) const { return 0; }
void Geometry::SetCircleFrame(const Position&, const Position&, SphereCircleFrame&) const {}
bool Geometry::RightTriangleLeg(Real, Real, Real&) const { return false; }
short Geometry::TriangleFromSides(Real, Real, Real, Position[3]) const { return ERR_NO_FIGURE; }
short Geometry::TriangleFromAsa(Real, Real, Real, Position[3]) const { return ERR_NO_FIGURE; }
short Geometry::ThirdSide(Real, Real, Real, Real&) const { return ERR_NO_FIGURE; }
short Geometry::QuadrilateralFromSas(QuadrilateralKind, Real, Real, Real, Position[4]) const {
  return ERR_NO_FIGURE;
}
short Geometry::CirclePoint(const Position&, Real, Real, Position&) const { return ERR_NO_FIGURE; }
short Geometry::ApolloniusCircle(const Position&, const Position&, Real, Position[3], Real&) const {
  return ERR_NO_FIGURE;
}
short Geometry::ClosingRingRadius(int, Real&, bool&) const { return ERR_NO_FIGURE; }
short Geometry::CheckClosedRing(int, Real) const { return ERR_NO_FIGURE; }
Point2 Geometry::RandomRingCentre(RandomRealSource&) const { return {}; }
short Geometry::LayRing(int, int, Real, Real, Point2, Point2*) const { return ERR_NO_FIGURE; }
bool Geometry::OnHypercycle(const HyperbolicCurve&, Real, Position&) const { return false; }
bool Geometry::OnHorocycle(const HyperbolicCurve&, Real, Position&) const { return false; }
short Geometry::CheckPolygonShape(const Position*, int) const { return 0; }

std::unique_ptr<Geometry> MakeGeometry(FigureGeometry kind, int dimension) {
  switch (kind) {
    case FigureGeometry::HyperbolicDisk: return std::make_unique<HyperbolicPlane>(HyperbolicModel::Disk);
    case FigureGeometry::HyperbolicHalfPlane: return std::make_unique<HyperbolicPlane>(HyperbolicModel::HalfPlane);
    case FigureGeometry::Spherical: return std::make_unique<UnitSphere>();
    case FigureGeometry::Euclidean: break;
  }
  if (dimension == 3) return std::make_unique<EuclideanSpace>();
  return std::make_unique<EuclideanPlane>();
}
