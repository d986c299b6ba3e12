#pragma once
// The space view layer of the window chain: a figure window whose points are space points, seen in central
// perspective from a movable eye. The space window (TKestPWin and below) and the spherical window (TKestSWin)
// both derive from it and inherit only what shows a figure in perspective: the camera part (SpaceCamera), the
// projected copy of every point, the mouse's point on the unit sphere, the display settings, and the view
// commands: the eye turned, raised, moved closer, farther, very far or to the isometric place, typed in the eye
// dialog; the turning step; the axis lengths, arrows and names; the display mode and the labels of the dotted
// display. What a window draws is its own; it draws space primitives through the 3-D painter part (Painter3D.h).
#include <memory>
#include <string>
#include <vector>

#include "commands/TMacWin.h"
#include "platform/CommandRouting.h"
#include "space/SpaceCamera.h"
#include "space/SpaceRender.h"

class TObsDlg;

class TSpaceViewWin : public CommandLayer<TSpaceViewWin, TMacWin> {
 public:
  // The figure keeps its points as space points. The camera works on cameraState when one is given (the figure
  // keeps it), else on a state of its own.
  TSpaceViewWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure,
                SpaceView* cameraState);
  ~TSpaceViewWin() override;

  static CommandTable<TSpaceViewWin> Commands();

  SpaceCamera& CameraPart() { return camera_; }
  const SpaceCamera& CameraPart() const { return camera_; }
  SpaceView& Camera() { return camera_.State(); }
  const SpaceView& Camera() const { return camera_.State(); }
  // The projection frame of the current eye and look-at point (after SetupProjection).
  const ProjectionFrame& Projection() const { return camera_.Frame(); }

  // Derives the projection frame from the eye and the look-at point: after every change of either.
  virtual void SetupProjection() { camera_.SetupProjection(); }
  // The picture-plane coordinates of P (see SpaceView.h).
  void ProjectPoint3(Point3 point, Point2& out) override { out = ProjectSpacePoint(point); }
  Point2 ProjectSpacePoint(const Point3& P) const { return camera_.Project(P); }
  // The pixel of P: its projection through the view's mapping, rounded, not clamped.
  void ProjectToPixel(const Point3& P, int32_t& x, int32_t& y) const;
  // Projects point `start` (all points when it is negative) into the projected table and the pixels.
  void ProjectAllPoints(int start) override;
  // The point of the picture plane at picture coordinates q.
  Point3 UnprojectPoint(const Point2& q) const { return camera_.Unproject(q); }
  // The point of the unit sphere about the origin seen at a pixel; false when the line of sight misses it.
  bool ScreenToSpherePoint(DevicePoint pixel, Point3& out) const;
  // The picture-plane coordinates of point i as last projected.
  Point2 ProjectedPoint(int i) const;

  bool EyeTooClose(const Point3& E) const { return ::EyeTooClose(Camera(), E); }
  bool EyeTooFar(const Point3& E) const { return ::EyeTooFar(Camera(), E); }
  EyeNormalization NormalizeEyePoint() { return ::NormalizeEyePoint(Camera()); }
  // A new eye point asked for by the user: refused with ERR_EYE_TOO_CLOSE when the half-way point lies over
  // the scene, with ERR_EYE_TOO_FAR beyond 10000 scene sizes; otherwise it becomes the eye and the picture
  // is projected and drawn anew from it. An eye straight above or below the look-at point is taken (the
  // picture then has +y to the right).
  short SetEyePoint(const Point3& E);
  // A typed eye point: refused as SetEyePoint refuses; otherwise the trail goes, the document counts as changed
  // and the view is fitted and repainted. The status.
  short MoveEyeTo(const Point3& eye);
  // Turns the eye about the vertical axis through the origin by the angle (radians, counter-clockwise seen
  // from above).
  void TurnEye(Real angle);
  // Raises (or lowers) the eye's elevation seen from the origin by a fortieth of the way to the zenith (nadir)
  // when it is on that side, else by a fortieth of a right angle; nothing for an eye on the vertical axis.
  void RaiseEye(bool up);

  // The common tail of a view change: fit the 2-D view to the scene box when asked, project every point and
  // repaint from the layers; the eye dialog, when open, shows the eye.
  virtual void ReprojectAndRedraw(bool refit);
  // The 2-D view fitted to the projected scene box (the projection set up first).
  void FitViewToSceneBox();

  SpaceRenderSettings& RenderSettings() { return render_; }
  const SpaceRenderSettings& RenderSettings() const { return render_; }
  // A new display mode: the figure layer is painted anew and the document counts as changed.
  void SetDisplayMode(int16_t mode);

  void RefreshMenuChecks(bool redrawMenuBar) override;

  // The eye-point dialog (OBSQL), made on first use and kept while the window lives.
  void CmEyeCoordinates();
  TObsDlg* EyeDialog() const { return eyeDialog_.get(); }
  void CmEyeCloser();
  void CmEyeFarther();
  void CmEyeMuchFarther();
  void CmIsometric();
  // The turning step in degrees (an expression); a text that does not evaluate to a finite number is refused with
  // ERR_UNINTELLIGIBLE and the step stays.
  void CmTurnAngle();
  // The axis lengths (dialog AXLEN): "zamrzni" takes three positive lengths and keeps them, "odustani" gives the
  // axes back to the scene (the lengths stay stored). Offered while the axes are shown ("Izgled > Osi > Osi").
  void CmAxisLengths();
  void CeAxisLengths(CommandState& state) const;
  void CmAxisArrows();
  void CmAxisLabels();
  void CmDisplayColored() { ChooseDisplayMode(DISPLAY_COLOURED); }
  void CmDisplayHiddenDotted() { ChooseDisplayMode(DISPLAY_HIDDEN_DOTTED); }
  void CmDisplayHiddenShown() { ChooseDisplayMode(DISPLAY_HIDDEN_SHOWN); }
  void CmDisplayShaded() { ChooseDisplayMode(DISPLAY_SHADED); }
  void CmDisplayColoredDotted() { ChooseDisplayMode(DISPLAY_COLOURED_DOTTED); }
  // The edges of filled or shaded faces; the only modes that draw them are the ones it is offered in.
  void CmDisplayEdges();
  void CeDisplayEdges(CommandState& state) const;
  void CmLabelsInDottedView();

 protected:
  void CleanupWindow() override;
  // After the eye moved: the animation trail goes, the projection follows, the document counts as changed and
  // every layer is painted anew (no refit).
  void EyeMoved();
  // The figure layer painted anew after a change of what it shows.
  void FigureLayerChanged();

 private:
  void CmTurnRight() { TurnEye(Camera().rotationStep); }
  void CmTurnLeft() { TurnEye(-Camera().rotationStep); }
  void CmTurnUp() { RaiseEye(true); }
  void CmTurnDown() { RaiseEye(false); }
  void RefreshEyeDialog();
  void ChooseDisplayMode(int16_t mode);
  bool EdgesMatter() const;

  SpaceCamera camera_;
  std::vector<Point2> projected_;
  SpaceRenderSettings render_;
  std::unique_ptr<TObsDlg> eyeDialog_;
};
