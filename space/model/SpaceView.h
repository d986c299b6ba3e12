#pragma once
// The camera of a space figure, free of any window: the eye point, the point it looks at, the box around the
// visible figure and the central projection from the eye onto the picture plane through the look-at point.
//
// The picture plane is perpendicular to the view vector v = eye - look-at. Its coordinates run along a right
// vector R (horizontal) and an up vector U (upward, R x U = v / |v|), in the world units of the window's 2-D
// view. An eye straight above or below the look-at point has no horizontal direction of its own: the frame then
// takes R = (0, 1, 0), as the limit of an eye coming down from the +x side, so nothing divides by zero.
#include "kernel/Point.h"

struct RoundSurface;

// An axis-parallel box: min and max corners.
struct SceneBox {
  Point3 min{0, 0, 0};
  Point3 max{2, 2, 2};
};

// One turn of the eye: 5 degrees.
inline constexpr Real DEFAULT_ROTATION_STEP = 0.0872664626L;
// The eye may stand at most this many box sizes (taxicab) from the look-at point.
inline constexpr Real EYE_FARTHEST_BOX_SIZES = 10000;

struct SpaceView {
  Point3 eye{60, 80, 60};
  Point3 lookAt{1, 1, 1};
  SceneBox box;
  // 0.0001 of the box's diagonal before its margin; the hidden-point tests step by it.
  Real sceneScale = 0.0001L * 3.4641016151377545870L;
  Real rotationStep = DEFAULT_ROTATION_STEP;
  // Lengths of the drawn axes and whether the user set them (then the box holds their ends).
  Point3 axisLengths{0, 0, 0};
  bool axisLengthsByHand = false;
};

// The projection frame derived from an eye and a look-at point.
struct ProjectionFrame {
  Point3 eye;
  Point3 lookAt;
  Point3 view;          // eye - look-at
  Real horizontal = 0;  // r: the length of the view vector's horizontal part
  Real distance = 0;    // rho: the length of the view vector
  Point3 right{1, 0, 0};
  Point3 up{0, 0, 1};
  bool vertical = false;  // the eye straight above or below the look-at point (or on it): R = (0, 1, 0)
};

ProjectionFrame MakeProjectionFrame(const Point3& eye, const Point3& lookAt);
// The central projection of P from the eye onto the picture plane, in (R, U) coordinates. The look-at point
// projects to (0, 0); a point in the plane through the eye perpendicular to v is scaled by INFINITE_DISTANCE
// (the eye itself lands on (0, 0)); a point behind the eye projects mirrored.
Point2 ProjectPoint3(const ProjectionFrame& frame, const Point3& P);
// The point of the picture plane with picture coordinates q: look-at + q.x R + q.y U.
Point3 UnprojectPoint(const ProjectionFrame& frame, const Point2& q);

// The eye checks. Too close: the point half-way from the look-at point to E lies over the box in x and y (z is
// not tested). Too far: E is more than 10000 box sizes (taxicab) from the look-at point.
bool EyeTooClose(const SpaceView& view, const Point3& E);
bool EyeTooFar(const SpaceView& view, const Point3& E);

enum class EyeNormalization { Unchanged, Scaled, Nudged };
// Brings the eye into the allowed range: halved while too far, then doubled while too close, both about the
// origin. Where halving or doubling cannot get there (an eye at the origin, an eye whose horizontal part keeps
// the half-way point over the box however far it goes, a look-at point far from the origin, a limit of 64 turns
// of either loop), the eye is nudged instead: it is put on the line from the look-at point through it (when that
// line is steeper than about 87 degrees: on the default direction (59, 79, 59)), at the first doubling of the
// box size at which it is no longer too close. The loops always end.
EyeNormalization NormalizeEyePoint(SpaceView& view);

// Where a new solid whose own box runs from a to b goes: touching the side of the scene box that faces the eye
// in x and in y, centred on the look-at height. The zero vector when the figure has no point.
Point3 DefaultSolidPlace(const SpaceView& view, bool figureHasPoints, const Point3& a, const Point3& b);

// Scene box computation in three parts: an empty box, widened by points and round surfaces, then finished.
SceneBox EmptySceneBox();
void ExtendSceneBox(SceneBox& box, const Point3& p);
// The eight corners of a box around the round surface widen the scene box; P0 and P1 are the positions of its
// first two defining points.
void ExtendSceneBoxByRoundSurface(SceneBox& box, const RoundSurface& s, const Point3& P0, const Point3& P1);
// Takes the widened box: adds the hand-set axis ends, widens a box of (almost) one point by 0.25 each way and
// to the origin, sets the look-at point to its middle, the scene scale to 0.0001 of its diagonal, adds a 1 %
// margin on each side and normalises the eye. A box that nothing widened (an empty figure) becomes the box of
// a new window, (0, 0, 0) .. (2, 2, 2). Returns the coincidence tolerance (scene scale times 0.0001).
Real FinishSceneBox(SpaceView& view, SceneBox box);

// The 2-D view that shows the box: the middle of its projected corners and half sizes 0.55 times their extents
// (plus 0.01), so that the box fills 1 / 1.1 of the view in its limiting direction.
struct ViewFit {
  Point2 centre;
  Point2 half;
};
ViewFit FitViewToBox(const ProjectionFrame& frame, const SceneBox& box);
