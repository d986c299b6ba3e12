#include "space/SpaceVisibility.h"

#include <algorithm>
#include <cmath>

#include "kernel/Constants.h"
#include "kernel/Vector3.h"
#include "space/model/SpaceFigure.h"

namespace {

// A point is moved this many scene scales toward the eye before it is tested.
constexpr double kLift = 10;

}  // namespace

void SpaceVisibility::Prepare(const SpaceFigure& figure, const ProjectionFrame& frame, bool everythingVisible) {
  frame_ = frame;
  everythingVisible_ = everythingVisible;
  shift_ = kLift * static_cast<double>(figure.View().sceneScale);
  faces_.clear();
  outline_.clear();
  surfaces_.clear();
  surfacesEverywhere_.clear();
  surfaceGrid_.Clear();
  faceGrid_.Clear();
  if (everythingVisible) return;
  for (int k = 0; k <= figure.LastRoundSurface(); ++k) {
    const RoundSurface& s = figure.RoundSurfaceAt(k);
    if (s.exists == 0 || s.transparent != 0 || s.kind > 6 || s.kind == 4 || s.kind == 5) continue;
    // A circle is a line: it hides nothing.
    if (s.kind == 6 && s.variant == 1) continue;
    surfaces_.push_back(ShapeOf(figure, s));
  }
  BuildSurfaceGrid();
  const Point3& E = frame.eye;
  const int last = figure.LastFace();
  faces_.resize(static_cast<std::size_t>(last + 1));
  for (int f = 0; f <= last; ++f) {
    const Face& face = figure.FaceAt(f);
    FaceShadow& shadow = faces_[static_cast<std::size_t>(f)];
    const Plane3& plane = figure.FacePlane(f);
    const bool hasPlane = plane.a != 0 || plane.b != 0 || plane.c != 0;
    if (face.exists == 0 || face.vertexCount < 3 || face.flag != 0 || !hasPlane) continue;
    shadow.hides = true;
    shadow.a = static_cast<double>(plane.a);
    shadow.b = static_cast<double>(plane.b);
    shadow.c = static_cast<double>(plane.c);
    shadow.d = static_cast<double>(plane.d);
    shadow.eyeSide = static_cast<double>(plane.a * E.x + plane.b * E.y + plane.c * E.z - plane.d);
    shadow.first = static_cast<int>(outline_.size());
    shadow.count = face.vertexCount < FACE_MAX_VERTICES ? face.vertexCount : FACE_MAX_VERTICES;
    for (int k = 0; k < shadow.count; ++k) {
      const Point2 q = ::ProjectPoint3(frame, figure.Position(face.vertices[k]));
      const Flat p{static_cast<double>(q.x), static_cast<double>(q.y)};
      if (k == 0) {
        shadow.left = shadow.right = p.x;
        shadow.bottom = shadow.top = p.y;
      } else {
        shadow.left = std::fmin(shadow.left, p.x);
        shadow.right = std::fmax(shadow.right, p.x);
        shadow.bottom = std::fmin(shadow.bottom, p.y);
        shadow.top = std::fmax(shadow.top, p.y);
      }
      outline_.push_back(p);
    }
  }
  BuildGrid();
}

void SpaceVisibility::BuildGrid() {
  std::vector<BoxGrid::Entry> entries;
  for (int f = 0; f < static_cast<int>(faces_.size()); ++f) {
    const FaceShadow& face = faces_[static_cast<std::size_t>(f)];
    if (face.hides) entries.push_back({f, {face.left, face.right, face.bottom, face.top}});
  }
  faceGrid_.Build(entries);
}

bool SpaceVisibility::InsideOutline(const FaceShadow& face, double x, double y) const {
  // The winding number of the closed outline about (x, y), counted by its crossings of the horizontal line
  // through the point, left of it upward +1 and downward -1.
  int winding = 0;
  const Flat* v = outline_.data() + face.first;
  for (int k = 0; k < face.count; ++k) {
    const Flat& A = v[k];
    const Flat& B = v[(k + 1) % face.count];
    const double side = (B.x - A.x) * (y - A.y) - (x - A.x) * (B.y - A.y);
    if (A.y <= y) {
      if (B.y > y && side > 0) ++winding;
    } else if (B.y <= y && side < 0) {
      --winding;
    }
  }
  return winding != 0;
}

bool SpaceVisibility::FaceOccludes(int f, const Point3& P, const Point2& q) const {
  if (f < 0 || f >= static_cast<int>(faces_.size())) return false;
  const FaceShadow& face = faces_[static_cast<std::size_t>(f)];
  if (!face.hides) return false;
  const double x = static_cast<double>(q.x);
  const double y = static_cast<double>(q.y);
  if (x < face.left || x > face.right || y < face.bottom || y > face.top) return false;
  const double pointSide =
      face.a * static_cast<double>(P.x) + face.b * static_cast<double>(P.y) + face.c * static_cast<double>(P.z) - face.d;
  if (!(face.eyeSide * pointSide < 0)) return false;
  return InsideOutline(face, x, y);
}

bool SpaceVisibility::PointVisible(const Point3& P) const {
  if (everythingVisible_) return true;
  if (faces_.empty() && surfaces_.empty()) return true;
  Point3 toEye = frame_.eye - P;
  const Real length = std::sqrt(toEye.x * toEye.x + toEye.y * toEye.y + toEye.z * toEye.z);
  const Point3 lifted = length > 0 ? P + toEye * (static_cast<Real>(shift_) / length) : P;
  const Point2 q = ::ProjectPoint3(frame_, lifted);
  const double x = static_cast<double>(q.x);
  const double y = static_cast<double>(q.y);
  for (const int f : faceGrid_.ItemsAt(x, y)) {
    if (FaceOccludes(f, lifted, q)) return false;
  }
  for (const int k : surfacesEverywhere_) {
    if (PathMeetsSurface(surfaces_[static_cast<std::size_t>(k)], lifted, frame_.eye)) return false;
  }
  for (const int surface : surfaceGrid_.ItemsAt(x, y)) {
    if (PathMeetsSurface(surfaces_[static_cast<std::size_t>(surface)], lifted, frame_.eye)) return false;
  }
  return true;
}

namespace {

// A ball that holds every point of the surface that can meet a path: its centre and radius (radius < 0: none is
// known, the surface is tested everywhere).
struct Ball {
  Point3 centre;
  Real radius = -1;
};

Ball BallAround(const SurfaceShape& s) {
  const Real R = std::fabs(s.r[0]);
  switch (s.kind) {
    case 0:
    case 1:
    case 2: {
      // Between the base (z = 0) and the top (z = h) on the axis; a cone's radius runs linearly toward its apex.
      const Real h = s.r[2], H = s.r[3];
      Real widest = R;
      if (std::fabs(H) <= INFINITE_DISTANCE && std::fabs(H) > 0) widest = std::max(R, R * std::fabs(H - h) / std::fabs(H));
      const Real half = std::fabs(h) / 2;
      return {s.P0 + s.u3 * (h / 2), std::sqrt(half * half + widest * widest)};
    }
    case 3:
    case 6:
      return {s.P0, R};
    default:
      return {};
  }
}

}  // namespace

void SpaceVisibility::BuildSurfaceGrid() {
  using Box = FlatBox;
  std::vector<BoxGrid::Entry> entries;
  // A ball is boxed when all the corners of the cube around it lie clearly in front of the eye.
  const Real inFront = 1e-6L * frame_.distance * frame_.distance;
  for (std::size_t k = 0; k < surfaces_.size(); ++k) {
    const Ball ball = BallAround(surfaces_[k]);
    const Real r = ball.radius * (1 + 1e-6L) + 1e-9L;
    bool ok = ball.radius >= 0 && std::isfinite(static_cast<double>(r)) && std::isfinite(static_cast<double>(ball.centre.x)) &&
              std::isfinite(static_cast<double>(ball.centre.y)) && std::isfinite(static_cast<double>(ball.centre.z));
    Box box{0, 0, 0, 0};
    for (int corner = 0; corner < 8 && ok; ++corner) {
      const Point3 P = ball.centre + Point3{(corner & 1) != 0 ? r : -r, (corner & 2) != 0 ? r : -r, (corner & 4) != 0 ? r : -r};
      if (!(Dot3(frame_.view, frame_.eye - P) > inFront)) {
        ok = false;
        break;
      }
      const Point2 q = ::ProjectPoint3(frame_, P);
      const double x = static_cast<double>(q.x), y = static_cast<double>(q.y);
      box = corner == 0 ? Box{x, x, y, y} : Box{std::fmin(box.left, x), std::fmax(box.right, x), std::fmin(box.bottom, y), std::fmax(box.top, y)};
    }
    if (ok) {
      // Room for the roundings of the projections.
      const double margin = 1e-7 * (box.right - box.left + box.top - box.bottom + std::fabs(box.left) +
                                    std::fabs(box.right) + std::fabs(box.bottom) + std::fabs(box.top)) + 1e-12;
      box = Box{box.left - margin, box.right + margin, box.bottom - margin, box.top + margin};
      ok = std::isfinite(box.left) && std::isfinite(box.right) && std::isfinite(box.bottom) && std::isfinite(box.top);
    }
    if (!ok) {
      surfacesEverywhere_.push_back(static_cast<int>(k));
      continue;
    }
    entries.push_back({static_cast<int>(k), box});
  }
  surfaceGrid_.Build(entries);
}

// Round surfaces.

namespace {

constexpr Real kTiny = 1e-16L;
constexpr Real kSame = 1e-13L;

Real Dot(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point3 Cross(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Point3 Unit(const Point3& v) {
  const Real n = std::sqrt(Dot(v, v));
  return n > 0 ? v * (1 / n) : v;
}
// Two unit vectors across the unit vector w, (u, v, w) right-handed.
void Across(const Point3& w, Point3& u, Point3& v) {
  const Point3 helper = std::fabs(w.x) < 0.6L ? Point3{1, 0, 0} : Point3{0, 1, 0};
  u = Unit(Cross(helper, w));
  v = Cross(w, u);
}

// Cylinder, frustum, cone: the lateral surface between the base plane (z = 0) and the top plane (z = height) in
// the frame at the base centre, the apex (for a cone or frustum) at height r3 on the axis.
bool PathMeetsLateral(const SurfaceShape& s, const Point3& A, const Point3& B) {
  const Point3 a = A - s.P0;
  const Point3 d = B - A;
  const Real x0 = Dot(a, s.u1), y0 = Dot(a, s.u2), z0 = Dot(a, s.u3);
  const Real dx = Dot(d, s.u1), dy = Dot(d, s.u2), dz = Dot(d, s.u3);
  const Real R = s.r[0], h = s.r[2], H = s.r[3];
  Real qa, qb, qc;
  if (!(std::fabs(H) <= INFINITE_DISTANCE)) {
    qa = dx * dx + dy * dy;
    qb = x0 * dx + y0 * dy;
    qc = x0 * x0 + y0 * y0 - R * R;
  } else {
    qa = H * H * (dx * dx + dy * dy) - dz * dz * R * R;
    qb = (H - z0) * dz * R * R + H * H * (x0 * dx + y0 * dy);
    qc = R * R * z0 * (2 * H - z0) + H * H * (x0 * x0 + y0 * y0 - R * R);
  }
  const Real disc = qb * qb - qa * qc;
  if (!(disc >= kTiny) || std::fabs(qa) + std::fabs(qb) < kTiny) return false;
  Real t[2];
  if (std::fabs(qa) >= kTiny) {
    t[0] = (-qb - std::sqrt(disc)) / qa;
    t[1] = (-qb + std::sqrt(disc)) / qa;
  } else {
    t[0] = t[1] = -qc / (2 * qb);
  }
  for (Real tk : t) {
    const Real z = z0 + tk * dz;
    // Only between A and B: what lies beyond the eye hides nothing.
    if (z > 0 && z < h && tk > 0 && tk < 1) return true;
  }
  return false;
}

bool PathMeetsSphere(const SurfaceShape& s, const Point3& A, const Point3& B) {
  const Point3 d = B - A;
  const Point3 a = A - s.P0;
  const Real R = s.r[0];
  const Real qa = Dot(d, d);
  if (qa < kTiny) return false;
  const Real qb = Dot(a, d);
  const Real qc = Dot(a, a) - R * R;
  const Real disc = qb * qb - qa * qc;
  // A path that only touches the sphere passes.
  if (!(disc > kTiny * qa)) return false;
  const Real root = std::sqrt(disc);
  const Real cut = s.r[1];
  const bool whole = cut + 1 < kTiny;
  const Point3 pole = s.P1 - s.P0;
  const Real poleLength2 = Dot(pole, pole);
  for (Real tk : {(-qb - root) / qa, (-qb + root) / qa}) {
    if (!(tk > 0 && tk < 1)) continue;
    if (whole) return true;
    // The axial place of the meeting point: 0 at the centre, 1 at the pole; only the part beyond the cut counts.
    const Point3 X = a + d * tk;
    if (poleLength2 > 0 && Dot(X, pole) / poleLength2 > cut) return true;
  }
  return false;
}

bool PathMeetsDisk(const SurfaceShape& s, const Point3& A, const Point3& B) {
  const Point3& n = s.u3;
  const Real den = Dot(n, B - A);
  if (std::fabs(den) < kTiny) return false;
  const Real t = -Dot(n, A - s.P0) / den;
  if (!(t >= 0 && t < 1)) return false;
  const Point3 X = A + (B - A) * t;
  const Point3 off = X - s.P0;
  return std::sqrt(Dot(off, off)) <= s.r[0] + kSame && InKeptPart(s.kept, off, kSame);
}

}  // namespace

SurfaceShape ShapeOf(const SpaceFigure& figure, const RoundSurface& s) {
  SurfaceShape shape;
  shape.kind = s.kind;
  shape.P0 = figure.Position(s.points[0]);
  shape.P1 = figure.Position(s.points[1]);
  for (int k = 0; k < 4; ++k) shape.r[k] = s.r[k];
  if (s.kind == 6) {
    shape.u3 = shape.P1 - shape.P0;
    const Point3 axis = Unit(shape.u3);
    Point3 across = s.points[2] >= 0 ? figure.Position(s.points[2]) - shape.P0 : Point3{};
    // The rim point gives the start of the circle; without one any direction across the axis serves.
    across = across - axis * Dot(across, axis);
    if (Dot(across, across) < kTiny) {
      Point3 other;
      Across(axis, across, other);
    }
    shape.u1 = Unit(across) * s.r[0];
    shape.u2 = Unit(Cross(axis, shape.u1)) * s.r[0];
    shape.kept = KeptPartOfDisk(shape.u1, shape.u2, s.r[1]);
  } else {
    shape.u3 = Unit(shape.P1 - shape.P0);
    Across(shape.u3, shape.u1, shape.u2);
  }
  return shape;
}

bool PathMeetsSurface(const SurfaceShape& shape, const Point3& A, const Point3& B) {
  switch (shape.kind) {
    case 0:
    case 1:
    case 2:
      return PathMeetsLateral(shape, A, B);
    case 3:
      return PathMeetsSphere(shape, A, B);
    case 6:
      return PathMeetsDisk(shape, A, B);
    default:
      return false;
  }
}
