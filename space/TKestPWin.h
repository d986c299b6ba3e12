#pragma once
// The space layer of the window chain: a figure window that shows a space figure in central perspective. It owns
// the window's space figure (SpaceFigure: points, faces, edges, round surfaces and the camera), keeps the
// projected copy of every point, projects and unprojects through the eye, fits the 2-D view to the scene box, and
// turns the eye about the scene. Its figure layer is painted by display mode (space/SpacePainter.h).
#include <memory>
#include <string>
#include <vector>

#include "commands/TMacWin.h"
#include "platform/CommandRouting.h"
#include "space/model/SpaceFigure.h"
#include "space/SpaceRender.h"
#include "space/SpaceVisibility.h"

class TKestPWin : public CommandLayer<TKestPWin, TMacWin> {
 public:
  TKestPWin(Window* parent, const std::string& title);
  ~TKestPWin() override;

  static CommandTable<TKestPWin> Commands();

  SpaceFigure& Space() { return static_cast<SpaceFigure&>(Figure()); }
  const SpaceFigure& Space() const { return static_cast<const SpaceFigure&>(Figure()); }
  SpaceView& Camera() { return Space().View(); }
  const SpaceView& Camera() const { return Space().View(); }
  // The projection frame of the current eye and look-at point (after SetupProjection).
  const ProjectionFrame& Projection() const { return projection_; }

  // Derives the projection frame from the eye and the look-at point: after every change of either.
  virtual void SetupProjection();
  // The picture-plane coordinates of P (see SpaceView.h); the spherical window projects its own way.
  void ProjectPoint3(Point3 point, Point2& out) override { out = ProjectSpacePoint(point); }
  virtual Point2 ProjectSpacePoint(const Point3& P) const;
  // The pixel of P: its projection through the view's mapping, rounded, not clamped.
  void ProjectToPixel(const Point3& P, int32_t& x, int32_t& y) const;
  // Projects point `start` (all points when it is negative) into the projected table and the pixels, then
  // refreshes every face's pixel box and the planes of the faces with that point (all for a negative start).
  void ProjectAllPoints(int start) override;
  // The point of the picture plane at picture coordinates q.
  Point3 UnprojectPoint(const Point2& q) const;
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
  // Turns the eye about the vertical axis through the origin by the angle (radians, counter-clockwise seen
  // from above).
  void TurnEye(Real angle);
  // Raises (or lowers) the eye's elevation seen from the origin by a fortieth of the way to the zenith (nadir)
  // when it is on that side, else by a fortieth of a right angle; nothing for an eye on the vertical axis.
  void RaiseEye(bool up);

  // The common tail of a view change: fit the 2-D view to the scene box when asked, project every point and
  // repaint from the layers.
  virtual void ReprojectAndRedraw(bool refit);
  // Scene box, look-at point, scene scale, eye distance; then the 2-D view fitted to the projected box.
  void ComputeSceneBox() { Space().ComputeSceneBox(); }
  void FitViewToSceneBox();
  // After a committed step: the scene box, the view fit and the projection, then a repaint.
  void FitViewToFigure(int mode) override;
  // A free point at the place of point a (refused with ERR_DOMAIN_EXHAUSTED when the points are full).
  void DuplicatePoint(int point) override;
  // A copy of the points for the transformations.
  void SnapshotImagePoints() { Space().SnapshotImagePoints(); }

  // Painting by display mode (faces by depth, hidden lines dotted or shown with halos), then the space axes
  // and the highlighted segments; the measure texts, free texts, the visible points with their labels and the
  // pictures over them.
  void PaintFigureLayer(Canvas& canvas) override;
  void PaintOverlay(Canvas& canvas, int flags) override;
  void DrawPointsAndTexts(Canvas& canvas) override;
  void DrawFigureShapes(Canvas& canvas) override;
  int DrawSpaceAxes(Canvas& canvas) override;

  SpaceRenderSettings& RenderSettings() { return render_; }
  const SpaceRenderSettings& RenderSettings() const { return render_; }
  // A new display mode: the figure layer is painted anew and the document counts as changed.
  void SetDisplayMode(int16_t mode);
  // The snapshot the paint reads: every point's visibility byte (all visible when hidden lines are shown, and in
  // the dotted modes when labels are shown there) and the faces as they are now.
  void PrepareVisibility();
  const SpaceVisibility& Visibility() const { return visibility_; }
  bool SpacePointVisible(const Point3& P) const { return visibility_.PointVisible(P); }
  // Point i as the last paint saw it.
  bool PointVisible(int point) const override {
    return Space().PointExists(point) && visibility_.PointVisible(Space().Position(point));
  }
  // A surface shown as chosen (the surface dialogs, while one is selected in their lists): the picture painted
  // anew from its layers and, for a surface index of 0 or more, that surface drawn once more over it in red with
  // the points over it. Nothing of it stays in the layers: the next repaint shows the picture without it.
  void RedrawWithSurfaceHighlighted(int surface);
  void PaintSurfaceHighlight(Canvas& canvas, int surface);
  std::vector<HighlightSegment>& Highlights() { return highlights_; }
  const std::vector<HighlightSegment>& Highlights() const { return highlights_; }

  // The colour of new solids and faces (colour slot 11).
  static constexpr int kSolidColourSlot = 11;
  short SolidColour() const { return ColorSlotAt(kSolidColourSlot).index; }
  // A whole number typed (an expression, at most 32767 in size): 0 with it, else ERR_UNINTELLIGIBLE.
  short ReadWholeNumber(const std::string& text, int& n);
  // The labels and markers of points first..last shown.
  void ShowPointLabels(int first);

  // A new figure: no points, faces or round surfaces, the round-surface ids from 0, the view fitted to the
  // empty scene.
  void ClearDocument() override;

  // Macros (TKestPWinMacro.cpp): a macro step run in a space target gives the round surfaces it makes there fresh
  // ids and enters them into the surface map; a failed application puts the id counter back.
  short RunMacroStep(TMacWin& target, ConstructionStep& step, std::size_t index) override;
  short MacroSurfaceIds() const override { return Space().SurfaceIdCounter(); }
  void SetMacroSurfaceIds(short counter) override { Space().SetSurfaceIdCounter(counter); }

 protected:
  void SetupWindow() override;
  // The status of a creating command shown to the user (ErrorBox); the tests read it.
  void ShowStatus(short status) { ErrorBox(status); }
  // After the eye moved: the animation trail goes, the projection follows, the document counts as changed and
  // every layer is painted anew (no refit).
  void EyeMoved();

 private:
  void CmTurnRight() { TurnEye(Camera().rotationStep); }
  void CmTurnLeft() { TurnEye(-Camera().rotationStep); }
  void CmTurnUp() { RaiseEye(true); }
  void CmTurnDown() { RaiseEye(false); }

  ProjectionFrame projection_;
  std::vector<Point2> projected_;
  SpaceRenderSettings render_;
  SpaceVisibility visibility_;
  std::vector<HighlightSegment> highlights_;
};
