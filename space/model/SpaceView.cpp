#include "space/model/SpaceView.h"

#include <cmath>

#include "figure/RoundSurface.h"
#include "kernel/Constants.h"
#include "kernel/Vector3.h"

namespace {

// The loops of the eye normalisation stop after this many halvings or doublings.
constexpr int kNormalizeTurns = 64;
// A view vector whose horizontal part is below this share of its length counts as vertical.
constexpr Real kVerticalShare = 1e-15L;
// A nudged eye keeps its direction from the look-at point when the horizontal part is at least this share of it.
constexpr Real kNudgeHorizontalShare = 0.05L;
// The direction of the default eye from the default look-at point.
const Point3 kDefaultEyeDirection{59, 79, 59};

bool Finite(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

Real BoxSize(const SceneBox& box) { return TaxicabDistance3(box.min, box.max); }

}  // namespace

ProjectionFrame MakeProjectionFrame(const Point3& eye, const Point3& lookAt) {
  ProjectionFrame f;
  f.eye = eye;
  f.lookAt = lookAt;
  f.view = eye - lookAt;
  const Point3& v = f.view;
  f.horizontal = std::sqrt(v.x * v.x + v.y * v.y);
  f.distance = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (f.distance == 0 || !(f.horizontal > kVerticalShare * f.distance)) {
    // Straight above (or on the look-at point): right is +y and up is -x; straight below: up is +x.
    f.vertical = true;
    f.right = {0, 1, 0};
    f.up = {v.z < 0 ? 1.0L : -1.0L, 0, 0};
    return f;
  }
  const Real r = f.horizontal;
  f.right = {-v.y / r, v.x / r, 0};
  Cross3(f.up, v, f.right);
  Normalize3(f.up);
  return f;
}

Point2 ProjectPoint3(const ProjectionFrame& frame, const Point3& P) {
  const Point3 w = frame.eye - P;
  const Real d = Dot3(frame.view, w);
  const Real factor = std::fabs(d) < EPS_ZERO ? INFINITE_DISTANCE : 1 / d;
  // P - E along R and U, stretched onto the picture plane (at the distance rho from the eye).
  const Real scale = frame.distance * frame.distance * factor;
  return {-Dot3(w, frame.right) * scale, -Dot3(w, frame.up) * scale};
}

Point3 UnprojectPoint(const ProjectionFrame& frame, const Point2& q) {
  return frame.lookAt + q.x * frame.right + q.y * frame.up;
}

bool EyeTooClose(const SpaceView& view, const Point3& E) {
  const Point3 M = view.lookAt + 0.5L * (E - view.lookAt);
  return view.box.min.x <= M.x && M.x <= view.box.max.x && view.box.min.y <= M.y && M.y <= view.box.max.y;
}

bool EyeTooFar(const SpaceView& view, const Point3& E) {
  return TaxicabDistance3(view.lookAt, E) > EYE_FARTHEST_BOX_SIZES * BoxSize(view.box);
}

EyeNormalization NormalizeEyePoint(SpaceView& view) {
  const Point3 start = view.eye;
  Point3 E = view.eye;
  for (int k = 0; k < kNormalizeTurns && Finite(E) && EyeTooFar(view, E); ++k) E = 0.5L * E;
  for (int k = 0; k < kNormalizeTurns && Finite(E) && EyeTooClose(view, E); ++k) {
    const Point3 doubled = 2 * E;
    if (doubled == E) break;  // the origin does not move
    E = doubled;
  }
  if (Finite(E) && !EyeTooFar(view, E) && !EyeTooClose(view, E)) {
    view.eye = E;
    return E == start ? EyeNormalization::Unchanged : EyeNormalization::Scaled;
  }
  // Nudge: along the line from the look-at point through the eye, with a horizontal part so that the half-way
  // point leaves the box in x or y.
  Point3 direction = start - view.lookAt;
  const Real horizontal = std::hypot(direction.x, direction.y);
  const bool usable = Finite(direction) && horizontal > 0 &&
                      horizontal >= kNudgeHorizontalShare * std::hypot(horizontal, direction.z);
  // A direction too short to be scaled to unit length is no direction either: kept, it would leave the eye a
  // different hair's breadth from the look-at point at every opening of the document.
  if (!usable || !Normalize3(direction)) {
    direction = kDefaultEyeDirection;
    Normalize3(direction);
  }
  Real distance = BoxSize(view.box);
  if (!(distance > EPS_ZERO) || !std::isfinite(distance)) distance = 1;
  E = view.lookAt + distance * direction;
  for (int k = 0; k < 4 * kNormalizeTurns && EyeTooClose(view, E); ++k) {
    distance *= 2;
    E = view.lookAt + distance * direction;
  }
  view.eye = E;
  return EyeNormalization::Nudged;
}

Point3 DefaultSolidPlace(const SpaceView& view, bool figureHasPoints, const Point3& a, const Point3& b) {
  if (!figureHasPoints) return {0, 0, 0};
  Point3 offset;
  offset.x = view.eye.x > 0 ? view.box.max.x - a.x : view.box.min.x - b.x;
  offset.y = view.eye.y > 0 ? view.box.max.y - a.y : view.box.min.y - b.y;
  offset.z = view.lookAt.z - (a.z + b.z) / 2;
  return offset;
}

SceneBox EmptySceneBox() {
  SceneBox box;
  box.min = {INFINITE_DISTANCE, INFINITE_DISTANCE, INFINITE_DISTANCE};
  box.max = {-INFINITE_DISTANCE, -INFINITE_DISTANCE, -INFINITE_DISTANCE};
  return box;
}

void ExtendSceneBox(SceneBox& box, const Point3& p) { ExtendBounds3(box.min, p, box.max); }

void ExtendSceneBoxByRoundSurface(SceneBox& box, const RoundSurface& s, const Point3& P0, const Point3& P1) {
  const Point3& A = s.u[0];
  const Point3& B = s.u[1];
  const Point3& N = s.u[2];
  Point3 M, halfA, halfB, halfN;
  if (s.kind <= 2) {
    // Cylinder, frustum, cone: about the middle of the axis, as wide as the larger radius.
    Midpoint3(M, P0, P1);
    const Real r = std::fmax(s.r[0], s.r[1]);
    halfA = r * A;
    halfB = r * B;
    halfN = (s.r[2] / 2) * N;
  } else if (s.kind <= 5) {
    // Sphere and its parts: from the centre of the cutting plane to the pole.
    halfA = s.r[0] * A;
    halfB = s.r[0] * B;
    Midpoint3(M, P0 + (s.r[1] * s.r[0]) * N, P1);
    halfN = (s.r[0] * (1 - s.r[1]) / 2) * N;
  } else {
    // Disks, circles and curves: about their first defining point (the centre of a disk or circle, the sphere
    // of a meridian or great circle), flat along the third vector.
    M = P0;
    halfA = A;
    halfB = B;
    halfN = N;
    SetLength3(halfN, 0.001L);
  }
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      for (int k = 0; k < 2; ++k) {
        const Point3 corner = M + Real(1 - 2 * i) * halfA + Real(1 - 2 * j) * halfB + Real(1 - 2 * k) * halfN;
        ExtendSceneBox(box, corner);
      }
    }
  }
}

Real FinishSceneBox(SpaceView& view, SceneBox box) {
  if (view.axisLengthsByHand) {
    ExtendSceneBox(box, {view.axisLengths.x, 0, 0});
    ExtendSceneBox(box, {0, view.axisLengths.y, 0});
    ExtendSceneBox(box, {0, 0, view.axisLengths.z});
  }
  if (box.min.x > box.max.x || box.min.y > box.max.y || box.min.z > box.max.z) box = SceneBox{};
  if (BoxSize(box) < 0.0001L) {
    box.min = box.min - Point3{0.25L, 0.25L, 0.25L};
    box.max = box.max + Point3{0.25L, 0.25L, 0.25L};
    ExtendSceneBox(box, {0, 0, 0});
  }
  Midpoint3(view.lookAt, box.min, box.max);
  view.sceneScale = 0.0001L * Distance3(box.min, box.max);
  const Point3 margin = 0.01L * (box.max - box.min);
  box.max = box.max + margin;
  box.min = box.min - margin;
  view.box = box;
  NormalizeEyePoint(view);
  return view.sceneScale * 0.0001L;
}

ViewFit FitViewToBox(const ProjectionFrame& frame, const SceneBox& box) {
  Real xmin = INFINITE_DISTANCE, xmax = -INFINITE_DISTANCE, ymin = INFINITE_DISTANCE, ymax = -INFINITE_DISTANCE;
  for (int i = 0; i < 8; ++i) {
    const Point3 corner{(i & 4) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                        (i & 1) ? box.max.z : box.min.z};
    const Point2 q = ProjectPoint3(frame, corner);
    xmin = std::fmin(xmin, q.x);
    xmax = std::fmax(xmax, q.x);
    ymin = std::fmin(ymin, q.y);
    ymax = std::fmax(ymax, q.y);
  }
  ViewFit fit;
  fit.half = {(xmax + 0.01L - xmin) * 0.55L, (ymax + 0.01L - ymin) * 0.55L};
  fit.centre = {(xmin + xmax) / 2, (ymin + ymax) / 2};
  return fit;
}
