#pragma once
// The camera part of the windows that show their figure in perspective (the space window and the spherical
// window): the camera's state (eye, look-at point, scene box, axis lengths, turning step), the projection frame
// derived from it, and what the windows do with both: project a space point onto the picture plane, find the point
// of the picture plane or of the unit sphere under a world point, turn the eye about the vertical axis or raise it,
// and fit the 2-D view to the scene box. Free of any window: the view layer (TSpaceViewWin) owns one.
#include "kernel/Point.h"
#include "space/model/SpaceView.h"

class SpaceCamera {
 public:
  // A camera over a state kept elsewhere (a space figure keeps its camera: its steps place new solids by the eye,
  // and its document stores it; the state must outlive the camera), or, given none, over a state of its own.
  explicit SpaceCamera(SpaceView* state = nullptr);
  SpaceCamera(const SpaceCamera&) = delete;
  SpaceCamera& operator=(const SpaceCamera&) = delete;

  SpaceView& State() { return *state_; }
  const SpaceView& State() const { return *state_; }
  // The projection frame of the eye and look-at point as they were at the last SetupProjection.
  const ProjectionFrame& Frame() const { return frame_; }

  // Derives the projection frame from the eye and the look-at point: after every change of either.
  void SetupProjection() { frame_ = MakeProjectionFrame(state_->eye, state_->lookAt); }
  Point2 Project(const Point3& P) const { return ProjectPoint3(frame_, P); }
  Point3 Unproject(const Point2& q) const { return UnprojectPoint(frame_, q); }
  // The point of the unit sphere about the origin seen at the world point q of the picture plane: the nearer
  // meeting of the line of sight with the sphere. False when the line misses it.
  bool SpherePointAt(const Point2& q, Point3& out) const;

  // Turns the eye about the vertical axis through the origin by the angle (radians, counter-clockwise seen from
  // above).
  void TurnEye(Real angle);
  // Raises (or lowers) the eye's elevation seen from the origin by a fortieth of the way to the zenith (nadir)
  // when it is on that side, else by a fortieth of a right angle. False (nothing moved) for an eye on the vertical
  // axis.
  bool RaiseEye(bool up);

  // The 2-D view that shows the scene box (after SetupProjection).
  ViewFit FitView() const { return FitViewToBox(frame_, state_->box); }

 private:
  SpaceView own_;
  SpaceView* state_;
  ProjectionFrame frame_;
};
