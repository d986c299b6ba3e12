#include "space/SpaceVisibility.h"

#include <cmath>

#include "space/SpaceFigure.h"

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
  if (everythingVisible) return;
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
  const double pointSide =
      face.a * static_cast<double>(P.x) + face.b * static_cast<double>(P.y) + face.c * static_cast<double>(P.z) - face.d;
  if (!(face.eyeSide * pointSide < 0)) return false;
  const double x = static_cast<double>(q.x);
  const double y = static_cast<double>(q.y);
  if (x < face.left || x > face.right || y < face.bottom || y > face.top) return false;
  return InsideOutline(face, x, y);
}

bool SpaceVisibility::PointVisible(const Point3& P) const {
  if (everythingVisible_) return true;
  if (faces_.empty()) return true;
  Point3 toEye = frame_.eye - P;
  const Real length = std::sqrt(toEye.x * toEye.x + toEye.y * toEye.y + toEye.z * toEye.z);
  const Point3 lifted = length > 0 ? P + toEye * (static_cast<Real>(shift_) / length) : P;
  const Point2 q = ::ProjectPoint3(frame_, lifted);
  for (int f = 0; f < static_cast<int>(faces_.size()); ++f) {
    if (FaceOccludes(f, lifted, q)) return false;
  }
  return true;
}
