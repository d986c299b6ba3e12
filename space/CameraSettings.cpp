/*
 * Copies the eye, zoom factor and turning step between a space view window and the real slots of
 * its settings. Restoring judges the three separately, so one unsound value leaves the window's
 * own in place without holding back the others.
 */
#include "space/CameraSettings.h"

#include <cmath>

namespace {

// These numbers are the places in the stored area; renumbering them would misread settings already
// saved.
enum CameraSettingsReal : int { REAL_EYE_X = 0, REAL_EYE_Y = 1, REAL_EYE_Z = 2, REAL_ZOOM = 3, REAL_TURNING_STEP = 4 };

constexpr Real kSmallest = 1e-13L;
constexpr Real kLargestTurn = 7;

Real RealSlot(const SettingsAreas& areas, int k) { return areas.e[static_cast<std::size_t>(k)]; }
Real& RealSlot(SettingsAreas& areas, int k) { return areas.e[static_cast<std::size_t>(k)]; }

}  // namespace

void StoreCameraSettings(const TSpaceViewWin& window, SettingsAreas& areas) {
  const SpaceView& camera = window.Camera();
  const Point3& eye = camera.eye;
  RealSlot(areas, REAL_EYE_X) = eye.x;
  RealSlot(areas, REAL_EYE_Y) = eye.y;
  RealSlot(areas, REAL_EYE_Z) = eye.z;
  RealSlot(areas, REAL_ZOOM) = window.viewSteps.zoomFactor;
  RealSlot(areas, REAL_TURNING_STEP) = camera.rotationStep;
}

void RestoreCameraSettings(TSpaceViewWin& window, const SettingsAreas& areas) {
  const Point3 eye{RealSlot(areas, REAL_EYE_X), RealSlot(areas, REAL_EYE_Y), RealSlot(areas, REAL_EYE_Z)};
  // The eye is taken whole or not at all, and its coordinates must be finite before the distance
  // tests see them.
  if (std::isfinite(eye.x) && std::isfinite(eye.y) && std::isfinite(eye.z) && !window.EyeTooClose(eye) &&
      !window.EyeTooFar(eye)) {
    window.Camera().eye = eye;
  }
  const Real zoom = RealSlot(areas, REAL_ZOOM);
  if (std::isfinite(zoom) && zoom >= kSmallest) window.viewSteps.zoomFactor = zoom;
  const Real step = RealSlot(areas, REAL_TURNING_STEP);
  // The size is tested without its sign, so a step of -0.1 is restored as well.
  if (std::isfinite(step) && std::fabs(step) >= kSmallest && std::fabs(step) < kLargestTurn) {
    window.Camera().rotationStep = step;
  }
}
