#include "figure/Geometry.h"

#include <cmath>

#include "base/RandomSource.h"
#include "base/StatusCodes.h"
#include "kernel/Constants.h"
#include "kernel/GreatCircles.h"
#include "kernel/LinesCross2.h"
#include "kernel/RegularPolygons.h"
#include "kernel/SphereArcs.h"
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
  bool KeepsLineCurves() const override { return true; }
  void SetLineCurve(const Position& pa, const Position& pb, short /*a*/, short /*b*/,
                    HyperbolicCurve& curve) const override {
    SetHyperbolicLineCurve(model_, PlaneOf(pa), PlaneOf(pb), curve);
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
      Real sweep = VertexAngle(p0, k, p1);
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
  bool KeepsLineCurves() const override { return true; }
  void SetLineCurve(const Position& pa, const Position& pb, short a, short b, HyperbolicCurve& curve) const override {
    Point3 frame[3];
    Real angle = 0;
    curve.flag = GreatCircleFrame(pa, pb, frame, angle) != 0 ? 1 : 0;
    // The great circle's pole, stored across the curve record's plane points.
    curve.points[0] = {frame[2].x, frame[2].y};
    curve.points[1] = {frame[2].z, angle};
    curve.references[0] = a;
    curve.references[1] = b;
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
};

}  // namespace

void Geometry::SetLineCurve(const Position&, const Position&, short, short, HyperbolicCurve&) const {}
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
