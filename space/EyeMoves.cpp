/*
 * Moves the eye along its line of sight or onto the diagonal. The moves that can fail work out the
 * new point first and store it only once it has passed their tests.
 */
#include "space/EyeMoves.h"

#include <cmath>

#include "kernel/Vector3.h"

namespace {

constexpr Real kCloserShare = 0.9L;
constexpr Real kFartherShare = 0.1L;
constexpr Real kMuchFartherBoxSizes = 1000;
constexpr Real kIsometricBoxSizes = 8000;

bool Finite(const Point3& P) { return std::isfinite(P.x) && std::isfinite(P.y) && std::isfinite(P.z); }

}  // namespace

Real SceneBoxSize(const SpaceView& view) { return TaxicabDistance3(view.box.min, view.box.max); }

bool MoveEyeCloser(SpaceView& view) {
  const Point3& T = view.lookAt;
  // An eye 10 from the look-at point comes to 9.
  const Point3 E = T + (view.eye - T) * kCloserShare;
  if (!Finite(E) || EyeTooClose(view, E)) return false;
  view.eye = E;
  return true;
}

bool MoveEyeFarther(SpaceView& view) {
  const Point3 E = view.eye + (view.eye - view.lookAt) * kFartherShare;
  if (!Finite(E)) return false;
  view.eye = E;
  // Works on the stored eye, so it must follow the assignment.
  NormalizeEyePoint(view);
  return true;
}

bool MoveEyeMuchFarther(SpaceView& view) {
  Point3 sight = view.eye - view.lookAt;
  if (!SetLength3(sight, kMuchFartherBoxSizes * SceneBoxSize(view))) return false;
  const Point3 E = view.lookAt + sight;
  if (!Finite(E)) return false;
  view.eye = E;
  return true;
}

void PlaceEyeIsometric(SpaceView& view) {
  // A unit cube measures 3 by taxicab distance, which puts each coordinate at 24000.
  const Real d = kIsometricBoxSizes * SceneBoxSize(view);
  view.eye = {d, d, d};
}
