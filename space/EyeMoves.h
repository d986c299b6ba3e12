#pragma once
// The moves of the eye that the view commands make, on the camera alone: closer to the look-at point, farther
// from it, very far, and the isometric eye. Each returns false when it leaves the eye where it was.
#include "space/model/SpaceView.h"

// A tenth of the way to the look-at point; refused (false) when the half-way point of the new eye would lie over
// the scene box, so pressing it again there does nothing either.
bool MoveEyeCloser(SpaceView& view);
// A tenth of the eye's distance away from the look-at point, then brought back within the allowed range.
bool MoveEyeFarther(SpaceView& view);
// On the same line of sight, 1000 scene-box sizes (taxicab) from the look-at point; false for an eye on the
// look-at point, which has no line of sight.
bool MoveEyeMuchFarther(SpaceView& view);
// The eye on the diagonal x = y = z, 8000 scene-box sizes (taxicab) from the origin in each coordinate.
void PlaceEyeIsometric(SpaceView& view);
// The scene box's size as the eye limits measure it: the taxicab distance between its corners.
Real SceneBoxSize(const SpaceView& view);
