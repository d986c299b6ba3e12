#pragma once
// The plane figure window: the Euclidean plane, or the hyperbolic plane in the Poincare disk or the upper
// half-plane model. The plane and hyperbolic document windows and the special plane windows derive from it.
#include <initializer_list>
#include <string>
#include <vector>

#include <array>
#include <memory>

#include "commands/TMacWin.h"
#include "figwin/painters/PlaneFigurePainter.h"
#include "platform/Bitmap.h"
#include "plane/model/BilliardPath.h"
#include "plane/model/Conics.h"
#include "plane/model/KeptRecordLists.h"
#include "plane/model/Marks.h"
#include "plane/PlanePicking.h"

struct PlaneBaseSolid;
class TConicListDlg;
class TEquationDlg;
class TPoincareDlg;

class TKestEWin : public CommandLayer<TKestEWin, TMacWin> {
 public:
  // hyperbolic and halfPlane as the window kinds pass them (0 or 1).
  TKestEWin(Window* parent, const std::string& title, int hyperbolic, int halfPlane);
  ~TKestEWin() override;
  static CommandTable<TKestEWin> Commands();

  // The random whole figures are the shared commands of TKest11Win; the trapezoid, parallelogram, isosceles
  // trapezoid and rectangle exist in the Euclidean plane only.
  // Commands 730 and 731: a point at a random place on a segment named by two of its points (asked for in
  // ONEINPUT) or on a circle chosen in SELCIRC. The status (shown when positive); 0 when the user cancelled.
  short AddRandomPointOnSegment();
  short AddRandomPointOnCircle();
  // One line per circle record for the circle chooser: its description, dead ones marked "[brisano]".
  std::vector<std::string> CircleListLines() const;

  // Painting (TKestEWinPaint.cpp): the fills, axes and grid in the figure layer; the measure texts, free texts,
  // points with their labels and the pictures over them.
  void PaintFigureLayer(Canvas& canvas) override;
  void PaintOverlay(Canvas& canvas, int flags) override;
  void DrawPointsAndTexts(Canvas& canvas) override;
  // The background colour, then the model: the unit disk or the half-plane above the x-axis in colour slot 10,
  // the disk outlined in black.
  void PaintBackground(DeviceContext& dc) override;
  void DrawHyperbolicModel(Canvas& canvas) override;
  // Segments, rays and lines, circles and arcs, and in hyperbolic windows the equidistant curves and horocycles.
  void DrawFigureShapes(Canvas& canvas) override;
  // The measure texts with their values, in colour slot 13.
  void DrawMeasureTexts(Canvas& canvas);
  // A new figure; a hyperbolic one shows its model's default view.
  void ClearDocument() override;
  // The default view of the figure's kind (the disk from -1.07 to 1.07, or the half-plane around (0, 2), 2.3 wide
  // and 2 high each way); nothing for a kind whose view fits the figure.
  void SetDefaultHyperbolicView();
  void ProjectAllPoints(int point) override;
  // The figure's marks and conic lists (no construction steps: the document keeps them beside the history).
  KeptPlaneLists& PlaneLists() { return planeLists_; }
  const KeptPlaneLists& PlaneLists() const { return planeLists_; }
  // The marks (TKestEWinMarks.cpp): a new one goes to the head of the list; after any change the figure layer is
  // painted anew and the document is modified. PaintMarks draws them as the last item of the figure layer.
  // The marks' sizes in thousandths of the screen width (tick, arc radius, right-angle square, arrowhead).
  short* MarkSizeSettings() { return markSizes_.settings; }
  void AddMark(const Mark& mark);
  void MarksChanged();
  void PaintMarks(Canvas& canvas);
  // The conic lists (TKestEWinConics.cpp). The curve of node `index` of list 0 (A), 1 (B) or 2 (C) from its
  // points' current places: none while one of them is missing or the node's eccentricity does not evaluate.
  // Working it out writes into the node what it keeps of the curve (the eccentricity of a conic by two foci and a
  // point, the equation and normal form of a conic through five points).
  ConicCurve ConicListCurve(int list, int index);
  // Every conic of lists A, B and C, each list newest first, in its colour with a solid one-pixel pen; none while
  // the figure is replayed slowly. Lines of degenerate conics are whole lines, in the hyperbolic models too.
  void PaintConicLists(Canvas& canvas);
  // A conic was added to a list or removed: the open conic dialogs follow, the figure is painted anew and the
  // document is modified.
  void ConicListsChanged();
  std::function<void()> KeepMacroLists() override;
  // A point on conic `index` of list A (list 2) or B (list 3) at the typed parameter, made as a step (203) that
  // holds the conic's points and eccentricity text: its status (shown when positive); 6 when there is no such
  // conic.
  short MakePointOnConic(int index, const std::string& parameter, int list);
  // The conics of lists A, B and C in turn, each list newest first, as the pick-a-curve dialogs list them.
  int ConicCount() const override;
  bool ConicDefinition(int index, int& pointCount, short& kind, short points[5], std::string& text) const override;
  // The conic dialogs (commands 1167, 1168 and 719: lists A, B and C), made on their first use and kept until the
  // window goes; null before that.
  enum ConicDialog { kConicsByFoci, kConicsByThreePoints, kConicsByFivePoints };
  TConicListDlg* OpenConicDialog(ConicDialog which);
  TConicListDlg* ConicDialogOf(ConicDialog which) const { return conicDialogs_[which].get(); }
  // The fills a committed step made (the tessellation seed's) go to the head of the fill list, in the fill colour.
  void StepCommitted() override;
  // The conic dialogs' lists follow the window's lists; while a point is dragged no list dialog is refreshed until
  // the point is let go.
  void RefreshDialogs() override;
  // The view a new figure of the window's kind gets, fitted to the figure (command 764): in a hyperbolic window its
  // model's default view first; the measure texts are stacked again and the trail cleared.
  void RestoreDefaultView() override;
  // A line (205) or circle (206) from a typed equation in the form the dialog chose, in the given colour and the
  // current pen's width and style; the two new points are placed on it at random. The status; a failure is shown
  // nowhere and leaves nothing behind.
  short MakeLineFromEquation(const std::string& coefficients, int form, short colour);
  short MakeCircleFromEquation(const std::string& t1, const std::string& t2, const std::string& t3, int form,
                               short colour);
  // The equation dialogs (commands 831 and 832), made on their first use and kept; null before that.
  TEquationDlg* EquationDialogOf(bool line) const { return equationDialogs_[line ? 0 : 1].get(); }
  // The billiard ball (TKestEWinBilliard.cpp): it starts at a point, leaves towards a second one and bounces off
  // the segments, rays and lines, circles and conics of lists A and B; traced anew at every paint of the overlay,
  // so it follows every drag. Not a construction step.
  struct BilliardSettings {
    bool on = false;
    short start = -1;
    short direction = -1;
    short bounces = 1;
    // The object the start point lies on (the last segment, then the last circle that holds it); not stored.
    int startKind = kBilliardSegment;
    int startIndex = -1;
  };
  BilliardSettings& Billiard() { return billiard_; }
  // BNCE ("Razno > Odskok ..."): "isklj" switches the path off; "uklj" takes two different existing points (else
  // 2 or 122) and a bounce count of at least 1 (else 14). The status (shown when positive).
  short SetUpBilliard();
  // The object the start point lies on, found anew (after the settings were read from a document).
  void FindBilliardStartObject();
  // The figure's obstacles as they stand now, and the path over them: its points, the number of legs (0 while
  // the path is off or one of its points is gone).
  std::vector<BilliardObstacle> BilliardObstacles();
  int TraceBilliard(std::vector<Point2>& path);
  // The path in colour slot 11, one pixel, solid.
  void PaintBilliardPath(Canvas& canvas);
  // Commands 846 to 849: the size of the ticks, angle arcs, right-angle squares or arrowheads (index 0 to 3) in
  // percent of the screen's width; a size outside 0.2 .. 99.8 is ignored.
  short EditMarkSize(int index);
  // Commands 663 and 664: equal touching circles in rows and columns (CIRCRECT) or in a triangle (CIRCTRI); no
  // rows or columns give 9, more than the tables hold 20.
  short PackCircles(bool triangular);
  // Command 716: a grid of points across and up (2 to 50 each, else 17) in GRIDSPX.
  short ConstructGrid();
  // Command 889: the dialog of the arc through two points at right angles to a circle, made on its first use and
  // kept; null before that. In the Euclidean plane while a circle exists.
  TPoincareDlg* OpenPoincareDialog();
  TPoincareDlg* PoincareDialog() const { return poincareDialog_.get(); }
  // The covering demonstration (F12, TKestEWinCovering.cpp): random coloured disks and regular polygons (in a
  // hyperbolic window disks crossed by two arcs) pile up on a copy of the picture, one at once and one on every
  // tick of timer 480, until a key is pressed; then the picture shows again. Nothing of the figure changes.
  static constexpr int kCoveringTimerId = 480;
  static constexpr int kCoveringIntervalMs = 100;
  void PolygonCoveringDemo() override;
  bool CoveringDemoRunning() const { return covering_; }
  void EndCoveringDemo();
  // Fits the view to the figure's points and circles (arcs count as full circles) so that it fills about three
  // quarters of it (TKestEWinView.cpp). Grow-only (mode not 0): the view only widens, to take in what lies
  // outside it. The disk model's view never moves: the figure is only repainted.
  void FitViewToFigure(int mode) override;
  // A point typed or pasted by its coordinates: while one of them lies outside the view, both half sizes are
  // doubled about the same centre.
  bool DispatchInput(InputKind kind, const InputTexts& input) override;
  void ShowPointsFromCoordinates(int first) override;
  // The radius of circle i: the distance from its centre to its first point; 0 outside the table.
  Real CircleRadius(int i) const;
  // The painter of the figure's segments, rays and lines, circles and arcs and hyperbolic curves, with the pens of
  // the output being drawn. Hidden lines and records never painted (pen style 5) are drawn with an invisible pen:
  // nothing shows, but the mouse can still pick them.
  PlaneFigurePainter ShapePainter(Canvas& canvas) const;
  // How a drag is shown.
  struct DragDisplay {
    bool highlightMovedPoint = true;  // the point being moved drawn once more in colour slot 2
  };
  DragDisplay dragDisplay;
  // A circle or a two-point segment that still needs the point (the figure's check).
  short CheckPointUnused(int point) override;

  // The mouse (TKestEWinMouse.cpp): the two buttons act by the current mouse tool.
  virtual void MouseLeftDown(DevicePoint mouse);
  virtual void MouseRightDown(DevicePoint mouse);

  // The right click of the drawing tools (segments, circles, rays, lines) at a world point: 1000 + i when it
  // hits point i, 0 when a point was made (or the click is ignored), else the status to show.
  int CreatePointAtClick(Point2 world);
  // The lines, circles and curves under a click: the figure's shapes painted through a picker canvas.
  PlanePicks PickObjectsAt(Point2 world);
  // Where two objects meet under the click, their intersection; a point on the one line, circle or curve under
  // it; -1 when nothing was made there (a free point is made instead), else the status of the construction.
  int SnapNewPoint(Point2 world);
  // The typed coordinates of a free point or a point at typed coordinates, edited in XYEDIT: both texts given
  // make it a point at those coordinates, either left empty a free point where it stands. 0 (also when
  // cancelled), the status of a failing evaluation, or 18 when the point was made otherwise.
  virtual int EditPointCoordinates(int point);
  // A free point dragged to a world position: the point's slot takes the position, the figure is replayed and the
  // window repainted, so that everything made from the point and every measured value follows. False, with
  // nothing changed, for a point that is not a free point, a position outside the hyperbolic model or one the
  // window refuses (RefusesPointAt).
  bool MoveFreePoint(int point, Point2 world);
  // Whether the window keeps free point `point` from going to `world`: a drag then holds it where it was. None is
  // kept here; the colour demonstration keeps its mixing point inside its triangle.
  virtual bool RefusesPointAt(int point, Point2 world) const {
    (void)point;
    (void)world;
    return false;
  }
  // Command 727 ("Točke u čvorove mreže"): while it is on, free points are held at whole-number coordinates (a
  // point made or dragged with the mouse ends on a grid node). Switching it on moves every free point to its
  // nearest node and replays the figure; switching it off moves nothing. Not kept in documents or settings.
  void CmSnapToGrid();
  // Free point i, or every free point for -1, to the nearest grid node (halves round toward zero). In a
  // hyperbolic window a point whose node lies outside the model (or on its edge) stays where it is. True when a
  // point moved; the caller replays or commits.
  bool RoundFreePointsToGrid(int point);
  // The grid node nearest to p, or p itself when that node is not a place of the window's model.
  Point2 GridNodeFor(Point2 p) const;

  // The left-button tools that follow the mouse while the button is held: each begins on the press, follows every
  // move and ends on the release (the window's own mouse events, with the mouse captured meanwhile).
  // The drawing tools (TKestEWinMouseBand.cpp): a rubber band from the point under the press; on the release over
  // another point the segment, ray, line or circle between them (the circle tool makes a free point where it is
  // released on empty space). Drawing an existing line again opens or closes its ends as the tool says, or with
  // erase-on-redraw deletes it; drawing an existing circle again deletes it with erase-on-redraw.
  void DrawWithRubberBand(Point2 world);
  // The drag tool (TKestEWinMouseDrag.cpp): the point under the press follows the mouse. A free point goes where
  // the mouse is, a point of a rigid group takes its group along, a point on a segment or circle slides along it
  // (not past the drawn part), and a point made from others moves the whole figure in a hyperbolic window or pans
  // the view in the Euclidean plane. Every move replays the figure from the moved data.
  void DragPointWithMouse(Point2 world, DevicePoint mouse);
  // The rotation tool: a right click sets the centre (the point under it, or the place clicked; never outside the
  // hyperbolic model); a left press on a free point or a point of a rigid group turns it, with its group, about the
  // centre so that it follows the mouse's direction from the centre (a hyperbolic rotation in a hyperbolic window).
  // Points on lines or circles and points made from others do not turn.
  void SetRotationCentre(Point2 world);
  void RotateWithMouse(Point2 world);
  // Until a centre is set: the origin, or (0, 1) in the half-plane, whose origin lies on its edge.
  Point2 RotationCentre() const;
  // Whether a press of the left button is being followed.
  bool MouseGestureUnderWay() const { return gesture_.kind != GestureKind::None; }


  // The hyperbolic models and curves (TKestEWinHyperbolic.cpp).
  // Command 909: a hyperbolic window changes between the disk and the upper half-plane. Every point is mapped
  // into the other model, the view becomes that model's default, the figure is replayed and the menu item names
  // the model it would switch to next.
  void CmUpperHalfPlane();
  void SwitchHyperbolicModel(bool halfPlane);
  // Commands 835 and 836: the equidistant-curve and horocycle dialogs (made once and kept), filled with a line
  // and a point the figure suggests; nothing in a Euclidean window, while no line has a point to go with, or while
  // the curve table is full.
  void CmEquidistantCurve();
  void CmHorocycle();
  // The coordinate editor's look-up (TKestEWinCoordinates.cpp): false when the label names no existing point;
  // else the label in its display form and the point's x and y in the window's number format.
  bool LookUpVertex(std::string& x, std::string& y, std::string& label) const;
  // Moves the labelled point to the typed x and y: a free point alone, every point of a rigid group by the same
  // shift; the figure is replayed and x and y show where the point went. 0, or 2 for no such point, 1 for a
  // coordinate that does not evaluate, 104 for a point made from others, 17 for a place outside the hyperbolic
  // model.
  short MoveVertex(std::string& x, std::string& y, const std::string& label);
  // Command 759: in the Euclidean plane the axes come on and the coordinate editor GRIDEDIT opens; in the disk
  // the point typed first goes to the centre (every point moved by the hyperbolic translation that takes it
  // there) and the second, when one is typed, onto the positive x-axis (every point turned about the centre).
  // Nothing in the half-plane.
  void CmEditCoordinates();
  // The disk's move of CmEditCoordinates for the labels (up to 10, the first two count): 2 when none names a
  // point; 0 also when the first point already is the centre (nothing moves then).
  short RecentreDisk(const std::string& labels);
  // Whether the figure is shown in the disk model.
  bool InDisk() const { return KindOfFigure().model != nullptr && *KindOfFigure().model == HyperbolicModel::Disk; }
  // Commands 612 and 611: a prism or pyramid over a base polygon of the figure, asked for in SOLID (the base's
  // labels, the height, the apex over a foot point or moved by x and y from the first base vertex), built in a new
  // space window. Fewer than three points, or anything wrong in the dialog's texts, gives message 1. The status.
  short ExportSolid(bool prism);
  // The slider's free copy of a point: a free point with the lowest free label at the point's place, committed
  // as a step of its own. A full point table or no free label is reported (116) and makes nothing.
  void DuplicatePoint(int point) override;

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;
  void OnMouseDown(const MouseEvent& event) override;
  void OnMouseMove(const MouseEvent& event) override;
  void OnMouseUp(const MouseEvent& event) override;
  void OnTimer(int id) override;

 private:
  void CeEuclideanOnly(CommandState& state) const;
  void CmConicsByFoci() { OpenConicDialog(kConicsByFoci); }
  void CmConicsByThreePoints() { OpenConicDialog(kConicsByThreePoints); }
  void CmConicsByFivePoints() { OpenConicDialog(kConicsByFivePoints); }
  void CeConicsByFoci(CommandState& state) const { state.enabled = Points().LastPoint() > 0; }
  void CeConicsByThreePoints(CommandState& state) const { state.enabled = Points().LastPoint() > 1; }
  void CeConicsByFivePoints(CommandState& state) const { state.enabled = Points().LastPoint() > 3; }
  // Commands 831 and 832: the equation dialogs, in the Euclidean plane while the axes are shown.
  void CmLineFromEquation() { OpenEquationDialog(true); }
  void CmCircleFromEquation() { OpenEquationDialog(false); }
  void CeFromEquation(CommandState& state) const;
  TEquationDlg* OpenEquationDialog(bool line);
  short RunEquationStep(ConstructionStep& step, short colour);
  void CmRandomPointOnSegment();
  void CeRandomPointOnSegment(CommandState& state) const;
  void CmRandomPointOnCircle();
  void CeRandomPointOnCircle(CommandState& state) const;
  short ShowStatus(short status);
  void CeSnapToGrid(CommandState& state) const;
  void CeUpperHalfPlane(CommandState& state) const;
  std::string ModelSwitchText() const;
  void CeEquidistantCurve(CommandState& state) const;
  void CeHorocycle(CommandState& state) const;
  void OpenHyperbolicCurveDialog(bool horocycle);
  // Command 720 (TKest11Win::CmRandomize) while a step of the figure placed something at random.
  void CeRandomize(CommandState& state) const;
  // Command 971: the marks dialog, while a segment exists.
  void CmMarks();
  void CeMarks(CommandState& state) const;
  template <int index>
  void CmMarkSize() {
    EditMarkSize(index);
  }
  void CmBounces();
  void CeBounces(CommandState& state) const;
  // Command 789: the coordinates dialog; its first opening puts the axes on.
  void CmPointCoordinates();
  // Command 775: the parallels dialog with a line and a point off it (else the x-axis and the first point).
  void CmParallels();
  void CeParallels(CommandState& state) const;
  // Commands 725 and 732: the Fermat and Brocard points of listed triangles.
  void CmFermatPoint();
  void CmBrocardPoint();
  void CeTrianglePoint(CommandState& state) const;
  // Command 1156: lines grow to their intersections; switched off, points beyond a line's ends go to its middle.
  void CmAutoExtend();
  void CeAutoExtend(CommandState& state) const;
  void CmPackRectangular() { PackCircles(false); }
  void CmPackTriangular() { PackCircles(true); }
  void CePacking(CommandState& state) const { CeEuclideanStep(state, STEP_CIRCLES_IN_SQUARE); }
  void CmConstructGrid() { ConstructGrid(); }
  void CeGrid(CommandState& state) const { CeEuclideanStep(state, STEP_GRID); }
  void CeEuclideanStep(CommandState& state, StepCode code) const;
  void CeEditCoordinates(CommandState& state) const { state.enabled = HalfPlaneFlag() == 0; }
  void CmExportPrism();
  void CmExportPyramid();
  // Enabled while the figure has more than two segments.
  void CeExportSolid(CommandState& state) const;
  // The base, foot, height and shift of the SOLID texts (texts: base, height, foot, x, y); 0, or 17 for fewer
  // than three or more than 24 base labels, 2 for a label that names no point, 1 for a height or shift that is
  // no number, 14 for a height below 1e-16.
  short ReadSolidTexts(const std::array<std::string, 5>& texts, int choice, PlaneBaseSolid& solid);
  void CmPoincareLink() { OpenPoincareDialog(); }
  void CePoincareLink(CommandState& state) const;

  // The mouse tools' parts: dragging a label or a text (text tool) or a picture (paste tool), and the right click
  // of the text tool.
  void DragTextOrPictureWithMouse(DevicePoint mouse);
  // The intersection of the first two objects picked that meet (two lines, a line and a circle, two circles, then
  // the pairs with equidistant curves and horocycles): its status, or -1 when fewer than two objects were picked.
  int MeetAt(const PlanePicks& picks);
  // The right click's deletion of point i: 0, or why it was not deleted (a line or circle needs it, or the
  // deletion step's own status).
  int DeletePointAt(int point);
  // Runs a step made by a click: its status; when it fails, the objects it reserved are taken back.
  short ExecuteOrTakeBack(const ConstructionStep& step);
  // Runs a step that puts a point on an object at the position parameter; a failure leaves no trace and -1.
  int RunPointOnObjectStep(StepCode code, short a, short b, short object, Real parameter);

  // The press of the left button being followed: the tool's anchor point, where the mouse is now, and what a drag
  // needs to move its point (its place when pressed, the pixel pressed, every point's place then).
  enum class GestureKind { None, Band, Drag, Rotate };
  struct MouseGesture {
    GestureKind kind = GestureKind::None;
    int tool = 0;
    int point = -1;
    Point2 mouse;
    Point2 start;
    DevicePoint pressed;
    std::vector<Point2> placesWhenPressed;
  };
  // A new gesture of the kind on the point, pressed at world, with the mouse captured.
  void BeginGesture(GestureKind kind, int point, Point2 world);
  void FollowBand(Point2 world);
  void FinishBand(Point2 world);
  void DrawBand(Canvas& canvas);
  void FollowDrag(Point2 world, DevicePoint mouse);
  void FinishDrag(int point);
  void FollowRotation(Point2 world);
  // One move of a point on a segment, circle, polygon or hyperbolic curve: true when its position parameter
  // changed.
  bool SlideOnSegment(int point, Point2 world);
  bool SlideOnCircle(int point, Point2 world);
  // A point on a polygon (its position along the outline, where the ray from the vertices' centroid through the
  // mouse crosses it) and on an equidistant curve or a horocycle (never across the horocycle's ideal point).
  bool SlideOnPolygon(int point, Point2 world);
  bool SlideOnHyperbolicCurve(int point, Point2 world);
  // Runs a step made by the mouse; its status (shown when it failed).
  short RunMouseStep(StepCode code, std::initializer_list<short> operands, bool withPen);
  MouseGesture gesture_;
  // A refresh of the list dialogs was asked for during a drag.
  bool dialogsBehindDrag_ = false;
  bool snapToGrid_ = false;
  Point2 rotationCentre_;
  bool rotationCentreSet_ = false;

  KeptPlaneLists planeLists_;
  std::array<std::unique_ptr<TConicListDlg>, 3> conicDialogs_;
  std::array<std::unique_ptr<TEquationDlg>, 2> equationDialogs_;
  std::unique_ptr<TPoincareDlg> poincareDialog_;
  MarkSizes markSizes_;
  BilliardSettings billiard_;
  void CoveringTick();
  void DrawCoveringShape();
  bool covering_ = false;
  Bitmap coveringPicture_;
  int markScreenWidth_ = 1024;  // the screen's width in pixels when the window was made
};
