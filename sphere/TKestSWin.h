#pragma once
// The spherical figure window: points are unit vectors of space, segments arcs of great circles, lines whole great
// circles, circles the points at a fixed angle from a pole. It stands on the space view layer (TSpaceViewWin),
// whose camera shows the unit sphere in perspective and whose view commands turn and move the eye; the sphere
// itself is drawn as a disk with its rim, and every arc and circle as a space curve through the 3-D painter, its
// hidden part as the display mode wants it (0 left out, 1 dotted, 2 shown).
//
// The mouse (TKestSWinMouse.cpp) is driven by the window's events: a press starts a gesture (a rubber band, a
// drag, a turn), each move follows it and the release ends it. Every click is first turned into the point of the
// sphere under the cursor; a click that misses the sphere does nothing. Points, arcs and circles are hit within a
// taxicab distance of 0.05.
//
// The spherical document window (TKestSMWin) and the spherical tessellation window derive from it; a plain one is
// the macro window of a spherical document window.
#include <memory>
#include <string>
#include <vector>

#include "platform/CommandRouting.h"
#include "space/TSpaceViewWin.h"
#include "sphere/SphereDocumentFile.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/VisibleCap.h"

class Painter3D;

inline constexpr int32_t SPHERE_FILE_KIND = 14641;
inline constexpr int32_t SPHERE_FILE_VERSION = 28;

class TKestSWin : public CommandLayer<TKestSWin, TSpaceViewWin> {
 public:
  TKestSWin(Window* parent, const std::string& title);
  ~TKestSWin() override;

  static CommandTable<TKestSWin> Commands();

  SphereFigure& Sphere() { return static_cast<SphereFigure&>(Figure()); }
  const SphereFigure& Sphere() const { return static_cast<const SphereFigure&>(Figure()); }

  // The taxicab distance under which a point of the sphere hits a point, an arc or a circle.
  static constexpr Real kPickTolerance = 0.05L;
  // Colour slots of the sphere: its rim and its face (the background of point markers and opaque labels too).
  static constexpr int kRimColourSlot = 11;
  static constexpr int kFaceColourSlot = 14;
  static constexpr int kMovedPointColourSlot = 2;
  static constexpr int kAxesColourSlot = 3;

  // Dragging a vertex turns the whole figure (the tessellation window's way).
  bool wholeFigureDrag = false;
  // The point being moved drawn once more in colour slot 2 while it moves.
  bool highlightMovedPoint = true;
  const SphereRim& Rim() const { return rim_; }
  // How far the view is zoomed in against the reference.
  Real Zoom() const;
  const Point3& RotationCentre() const { return rotationCentre_; }
  void SetRotationCentre(const Point3& centre) { rotationCentre_ = centre; }

  // The view of a new window (Ctrl+W): the scene box of half size 0.7 about the origin, the eye at (6, 8, 5).
  void RestoreDefaultView() override;
  // The projection, then the rim and the eye's direction.
  void SetupProjection() override;
  // A step changes nothing of the view: the figure layer is painted anew.
  void FitViewToFigure(int mode) override;
  void SetViewCentre(Real cx, Real cy, Real halfWidth) override;

  // Visibility: in display mode 2 everything; otherwise the points the eye sees (eye . X > 1).
  bool SeenPoint(const Point3& X) const;
  bool PointVisible(int point) const override;
  // Every point's visibility byte: all of them in mode 2, and in mode 1 when labels are shown in the dotted view.
  void PrepareVisibility();

  // Painting (TKestSWinPaint.cpp).
  void PaintBackground(DeviceContext& dc) override;
  // The sphere's disk under the figure on printer pages and in SVG (the screen has it in its background layer).
  void DrawHyperbolicModel(Canvas& canvas) override;
  void PaintFigureLayer(Canvas& canvas) override;
  void PaintOverlay(Canvas& canvas, int flags) override;
  void DrawPointsAndTexts(Canvas& canvas) override;
  void DrawFigureShapes(Canvas& canvas) override;
  int DrawSpaceAxes(Canvas& canvas) override;
  bool FillSphericalPolygon(Canvas& canvas, std::span<const int16_t> list, const FillPolygon& fill) override;
  void PaintCircleFill(Canvas& canvas, const FillPolygon& fill) override;
  // Opaque labels stand on the sphere, so they are boxed in its face colour.
  int LabelBoxSlot() const override { return kFaceColourSlot; }
  // The rim: in the coloured mode the sphere's disk in its face colour outlined in the rim colour, otherwise the
  // rim circle alone; PiCTeX gets a circle unless the rim has the face's or the background's colour.
  void DrawSphereRim(Canvas& canvas);
  // The alive segments (none while lines are hidden) and circles whose style is not 5, each as a sampled curve.
  void DrawArcs(Canvas& canvas);
  void DrawSphericalCircles(Canvas& canvas);
  // The picture-plane outline of a region of the sphere clipped to the visible cap.
  std::vector<Point2> ProjectedOutline(const std::vector<Point3>& outline) const;

  // The mouse (TKestSWinMouse.cpp).
  void OnMouseDown(const MouseEvent& event) override;
  void OnMouseMove(const MouseEvent& event) override;
  void OnMouseUp(const MouseEvent& event) override;
  // The point of the sphere under a pixel; false when the line of sight misses it.
  bool SpherePointAt(DevicePoint pixel, Point3& X) const { return ScreenToSpherePoint(pixel, X); }
  // The point under a pixel, within the pick tolerance; -1 for none, or when the line of sight misses the sphere.
  int PointAtPixel(DevicePoint pixel) const;
  // Right button with a drawing tool: 1000 + i for the point i under the click (the caller deletes it), 0 when a
  // point was made (free, or on the arc or circle under the click, or where two of them cross), else a status.
  int AddOrDeletePointAt(DevicePoint mouse);
  // The point made where the click meets the figure's curves: the crossing of two arcs, two circles or an arc and
  // a circle, or a movable point on one of them. -1 when no curve passes near X, else the status of its step.
  short PlacePointOnClickedArcs(const Point3& X);
  // The point's deletion as a step; refused while a curve still needs the point.
  short DeletePointAt(int point);
  bool DragInProgress() const { return gesture_.kind == GestureKind::Drag; }
  void RefreshDialogs() override;

  // Window set-up and settings (TKestSWinSettings.cpp).
  void StoreSettings();
  bool RestoreSettings();

  // The ".qls" document (TKestSWinDocument.cpp).
  int16_t ReadDocument() override;
  bool WriteDocument() override;
  void ClearDocument() override;
  void CollectDocument(SphereDocument& document);
  void TakeOverDocument(SphereDocument& document);
  // The parts every figure window keeps alike go through the shared blocks (commands/FigureDocumentBlocks.h).

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;

 private:
  enum class GestureKind { None, Band, Drag, Rotate };
  struct Gesture {
    GestureKind kind = GestureKind::None;
    int tool = 0;
    int point = -1;
    Point3 start;            // where the point stood when pressed
    DevicePoint pressed{};
    Point3 last;             // the point of the sphere under the last cursor that hit it
    bool lastHit = false;
    unsigned char labelShown = 0;
    std::vector<Point3> snapshot;  // every point's place when pressed (rigid groups, the whole figure)
  };

  void CmRestoreWindow() { RestoreDefaultView(); }
  // The default view is there to go back to whatever the figure holds.
  void CeRestoreWindow(CommandState& state) const { state.enabled = true; }
  // A figure that holds something placed at random can be drawn anew.
  void CeRandomize(CommandState& state) const { state.enabled = Figure().RandomFigure(); }
  // A turn needs its centre and one point more; a mirror, as in the plane, four points.
  template <int kMorePointsThan>
  void CeTurnOrMirror(CommandState& state) const {
    state.enabled = Points().LastPoint() >= kMorePointsThan;
  }
  void LeftButtonDown(DevicePoint mouse);
  void RightButtonDown(DevicePoint mouse);
  void BeginBand(DevicePoint mouse);
  void FollowBand(DevicePoint mouse);
  void FinishBand(DevicePoint mouse);
  void BeginDrag(DevicePoint mouse);
  // A drag or a turn takes hold of the point: the gesture starts, the label shows as asked (its old state comes
  // back at the end) and the trails start afresh.
  void StartPointGesture(GestureKind kind, int point, DevicePoint mouse, bool showLabel);
  void FollowDrag(DevicePoint mouse);
  void BeginRotation(DevicePoint mouse);
  void FollowRotation(DevicePoint mouse);
  void FinishMove();
  void ToggleLabelOfPointAt(DevicePoint mouse);
  void SetRotationCentreAt(DevicePoint mouse);
  // The rubber band of the drawing tools, over the overlay while it is pulled.
  void DrawBand(Canvas& canvas);
  // The step of the segment, line or circle from point a to point b, or the deletion of the one there is when
  // erase-on-redraw is on.
  void MakeCurve(int tool, int a, int b);
  void DrawCurveOf(Painter3D& painter, const PenSpec& pen, const Point3& O, const Point3& U, const Point3& W, Real a0,
                   Real a1, int pieces);
  // Calls `draw(painter, record, index, zoom)` for each live record of the table whose pen paints, with one painter
  // over the canvas for them all.
  template <typename Record, typename Draw>
  void DrawEachPaintedCurve(Canvas& canvas, const ObjectTable<Record>& table, Draw draw);

  SphereFileSettings keptSettings_;
  std::string keptTitle_;
  bool keptHasGraphState_ = false;
  SphereRim rim_;
  Real referenceHalfWidth_ = 1;
  Point3 rotationCentre_;
  Gesture gesture_;
};
