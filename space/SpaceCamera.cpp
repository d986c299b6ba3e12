#include "space/SpaceCamera.h"

#include <cmath>

#include "base/Angles.h"
#include "kernel/Constants.h"
#include "kernel/MeetingCases.h"
#include "kernel/SpaceLines3.h"

namespace {

// The eye climbs a fortieth of the way to the zenith at each step.
constexpr Real kRaiseShare = 0.025L;
// Below this horizontal distance from the vertical axis the eye has no elevation to change.
constexpr Real kVerticalAxis = 1e-13L;

}  // namespace

SpaceCamera::SpaceCamera(SpaceView* state) : state_(state != nullptr ? state : &own_) { SetupProjection(); }

bool SpaceCamera::SpherePointAt(const Point2& q, Point3& out) const {
  const Point3 onPlane = Unproject(q);
  Point3 second;
  return IntersectLineSphere3(onPlane, state_->eye, ORIGIN3, 1, out, second) != MEET_NONE;
}

void SpaceCamera::TurnEye(Real angle) {
  Point3& E = state_->eye;
  const Real c = std::cos(angle);
  const Real s = std::sin(angle);
  E = {c * E.x - s * E.y, s * E.x + c * E.y, E.z};
}

bool SpaceCamera::RaiseEye(bool up) {
  Point3& E = state_->eye;
  const Real r = std::hypot(E.x, E.y);
  if (r < kVerticalAxis) return false;
  Real e = std::atan(E.z / r);
  if (up) {
    e += e > 0 ? kRaiseShare * (HALF_PI - e) : kRaiseShare * HALF_PI;
  } else {
    e -= e > 0 ? kRaiseShare * HALF_PI : kRaiseShare * (HALF_PI + e);
  }
  E.z = r * std::tan(e);
  return true;
}
