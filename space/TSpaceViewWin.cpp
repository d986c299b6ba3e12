/*
 * Keeps the picture of a space figure in step with its eye and display settings. A change of the
 * eye goes through the camera state, then the projection frame, then the projected table and the
 * pixels of the points, and last the repaint of the stale layers; a step taken out of that order
 * would draw from old values. Turning, raising and moving the eye end in EyeMoved, which keeps the
 * 2-D view, while a typed eye point and the isometric place fit it anew. Display settings leave
 * the projection alone and repaint only the figure layer.
 */
#include "space/TSpaceViewWin.h"

#include <cmath>

#include "base/Angles.h"
#include "base/RealText.h"
#include "base/StatusCodes.h"
#include "kernel/Vector3.h"
#include "platform/DialogOnFirstUse.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/TGenDlg.h"
#include "shell/TInpDlg.h"
#include "space/EyeMoves.h"
#include "space/TObsDlg.h"

namespace {

// The angle's edit takes 21 characters, the axis lengths' 20 (the dialogs keep two for their own use).
constexpr std::size_t kAngleBuffer = 23;
constexpr std::size_t kAxisBuffer = 22;
// Shorter axes, or lengths closer than this to the old ones, count as none and as unchanged.
constexpr Real kAxisTolerance = 1e-13L;

}  // namespace

TSpaceViewWin::TSpaceViewWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure,
                             SpaceView* cameraState)
    : CommandLayer(parent, title, std::move(figure)), camera_(cameraState), projected_(POINT_CAPACITY) {}

// Defined here, where TObsDlg is a complete type, because the header only declares it and the
// unique_ptr member needs the full type to delete the dialog.
TSpaceViewWin::~TSpaceViewWin() = default;

CommandTable<TSpaceViewWin> TSpaceViewWin::Commands() {
  // The third column is the handler that enables or disables the menu item; nullptr stands where
  // the command has no such condition.
  static constexpr CommandEntry<TSpaceViewWin> kTable[] = {
      {CM_TURN_RIGHT, &TSpaceViewWin::CmTurnRight, nullptr},
      {CM_TURN_LEFT, &TSpaceViewWin::CmTurnLeft, nullptr},
      {CM_TURN_UP, &TSpaceViewWin::CmTurnUp, nullptr},
      {CM_TURN_DOWN, &TSpaceViewWin::CmTurnDown, nullptr},
      {CM_EYE_COORDINATES, &TSpaceViewWin::CmEyeCoordinates, nullptr},
      {CM_EYE_CLOSER, &TSpaceViewWin::CmEyeCloser, nullptr},
      {CM_EYE_FARTHER, &TSpaceViewWin::CmEyeFarther, nullptr},
      {CM_EYE_MUCH_FARTHER, &TSpaceViewWin::CmEyeMuchFarther, nullptr},
      {CM_ISOMETRIC, &TSpaceViewWin::CmIsometric, nullptr},
      {CM_TURN_ANGLE, &TSpaceViewWin::CmTurnAngle, nullptr},
      {CM_AXIS_LENGTHS, &TSpaceViewWin::CmAxisLengths, &TSpaceViewWin::CeAxisLengths},
      {CM_AXIS_ARROWS, &TSpaceViewWin::CmAxisArrows, nullptr},
      {CM_AXIS_LABELS, &TSpaceViewWin::CmAxisLabels, nullptr},
      {CM_DISPLAY_COLORED, &TSpaceViewWin::CmDisplayColored, nullptr},
      {CM_DISPLAY_HIDDEN_DOTTED, &TSpaceViewWin::CmDisplayHiddenDotted, nullptr},
      {CM_DISPLAY_HIDDEN_SHOWN, &TSpaceViewWin::CmDisplayHiddenShown, nullptr},
      {CM_DISPLAY_SHADED, &TSpaceViewWin::CmDisplayShaded, nullptr},
      {CM_DISPLAY_COLORED_DOTTED, &TSpaceViewWin::CmDisplayColoredDotted, nullptr},
      {CM_DISPLAY_EDGES, &TSpaceViewWin::CmDisplayEdges, &TSpaceViewWin::CeDisplayEdges},
      {CM_LABELS_IN_DOTTED_VIEW, &TSpaceViewWin::CmLabelsInDottedView, nullptr},
  };
  return kTable;
}

void TSpaceViewWin::CleanupWindow() {
  // The kept eye dialog is destroyed before the base class cleans up the window it was made for.
  DestroyKeptDialogs(eyeDialog_);
  TMacWin::CleanupWindow();
}

// Projection.

void TSpaceViewWin::ProjectToPixel(const Point3& P, int32_t& x, int32_t& y) const {
  const Point2 q = ProjectSpacePoint(P);
  const View& view = GetView();
  x = RoundToInt(view.WorldToScreenXReal(q.x));
  y = RoundToInt(view.WorldToScreenYReal(q.y));
}

// A negative start covers slots 0 to the last point, while a start of 5 makes both bounds 5 and
// projects that point alone. The picture coordinates and the pixel are written together, so
// ProjectedPoint and the stored screen positions describe the same eye. The loop also stops at
// LAST_POINT_SLOT, the end of the table.
void TSpaceViewWin::ProjectAllPoints(int start) {
  PointTables& points = Figure().Points();
  const int first = start < 0 ? 0 : start;
  const int last = start < 0 ? points.LastPoint() : start;
  for (int i = first; i <= last && i <= LAST_POINT_SLOT; ++i) {
    const Point3 P = Figure().Space(i);
    projected_[static_cast<std::size_t>(i)] = ProjectSpacePoint(P);
    int32_t x = 0;
    int32_t y = 0;
    ProjectToPixel(P, x, y);
    points.Screen(i) = ScreenPosition{x, y};
  }
}

bool TSpaceViewWin::ScreenToSpherePoint(DevicePoint pixel, Point3& out) const {
  Point2 world;
  // The pixel is first taken back through the 2-D view, because the camera works in picture-plane
  // coordinates.
  ScreenToWorld(pixel, world);
  return camera_.SpherePointAt(world, out);
}

Point2 TSpaceViewWin::ProjectedPoint(int i) const {
  // An index outside the table gives a default Point2, so a caller that must tell a missing point
  // apart has to check the index itself.
  if (i < 0 || i > LAST_POINT_SLOT) return {};
  return projected_[static_cast<std::size_t>(i)];
}

// The eye.

short TSpaceViewWin::SetEyePoint(const Point3& E) {
  // Coordinates that are not finite are refused before the distance tests, since comparisons with
  // a NaN come out false. The eye is assigned only after all three tests, so a refusal leaves the
  // old one in place.
  if (!std::isfinite(E.x) || !std::isfinite(E.y) || !std::isfinite(E.z)) return ERR_UNINTELLIGIBLE;
  if (EyeTooClose(E)) return ERR_EYE_TOO_CLOSE;
  if (EyeTooFar(E)) return ERR_TOO_BIG;
  Camera().eye = E;
  ReprojectAndRedraw(true);
  return 0;
}

short TSpaceViewWin::MoveEyeTo(const Point3& eye) {
  const short status = SetEyePoint(eye);
  // A refused eye leaves the trail, the changed mark and the layers as they were.
  if (status != 0) return status;
  ClearTrail();
  SetModified();
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
  return 0;
}

void TSpaceViewWin::TurnEye(Real angle) {
  camera_.TurnEye(angle);
  EyeMoved();
}

void TSpaceViewWin::RaiseEye(bool up) {
  // When the camera reports that it did not move the eye, the document is not marked as changed
  // and nothing is repainted.
  if (camera_.RaiseEye(up)) EyeMoved();
}

void TSpaceViewWin::EyeMoved() {
  ClearTrail();
  // The frame must be derived here because ReprojectAndRedraw sets up the projection only when it
  // refits.
  SetupProjection();
  SetModified();
  // The background layer holds the background and the traces: only the traces follow the eye, and the repaint
  // marks the background stale when there are any.
  ReprojectAndRedraw(false);
}

void TSpaceViewWin::ReprojectAndRedraw(bool refit) {
  // The fit comes before the projection, since the pixels of the points depend on the view's
  // mapping.
  if (refit) FitViewToSceneBox();
  ProjectAllPoints(-1);
  InvalidateLayer(Traces().empty() ? kFigureLayer : kBackgroundLayer);
  RepaintNow();
  RefreshEyeDialog();
}

void TSpaceViewWin::FitViewToSceneBox() {
  View& view = GetView();
  // The old half sizes are read before the fit overwrites them, because ViewExtentsChanged needs
  // both.
  const Point2 oldHalf = view.HalfSizes();
  // The projection is brought up to the current eye before the camera is asked for the box to fit.
  SetupProjection();
  const ViewFit fit = camera_.FitView();
  view.FitViewToBox(fit.centre.x, fit.centre.y, fit.half.x, fit.half.y, false);
  RecomputeView();
  ViewExtentsChanged(view.HalfSizes(), oldHalf);
}

void TSpaceViewWin::SetDisplayMode(int16_t mode) {
  // The range test relies on DISPLAY_COLOURED being the lowest mode and DISPLAY_COLOURED_DOTTED
  // the highest. The mode already shown is skipped, so it does not mark the document as changed.
  if (mode < DISPLAY_COLOURED || mode > DISPLAY_COLOURED_DOTTED || mode == render_.displayMode) return;
  render_.displayMode = mode;
  SetModified();
  InvalidateLayer(kFigureLayer);
  Invalidate();
}

void TSpaceViewWin::FigureLayerChanged() {
  InvalidateLayer(kFigureLayer);
  Invalidate();
}

// Sets the marks from the current settings rather than toggling them, so a command changes its
// setting first and then calls this.
void TSpaceViewWin::RefreshMenuChecks(bool redrawMenuBar) {
  Menu& menu = GetMenu();
  menu.Check(CM_DISPLAY_COLORED, render_.displayMode == DISPLAY_COLOURED);
  menu.Check(CM_DISPLAY_HIDDEN_DOTTED, render_.displayMode == DISPLAY_HIDDEN_DOTTED);
  menu.Check(CM_DISPLAY_HIDDEN_SHOWN, render_.displayMode == DISPLAY_HIDDEN_SHOWN);
  menu.Check(CM_DISPLAY_SHADED, render_.displayMode == DISPLAY_SHADED);
  menu.Check(CM_DISPLAY_COLORED_DOTTED, render_.displayMode == DISPLAY_COLOURED_DOTTED);
  menu.Check(CM_DISPLAY_EDGES, render_.edgesShown);
  menu.Check(CM_LABELS_IN_DOTTED_VIEW, render_.labelsInDottedView);
  menu.Check(CM_ASSUMED_CONVEXITY, render_.assumedConvexity);
  menu.Check(CM_AXIS_LENGTHS, Camera().axisLengthsByHand);
  menu.Check(CM_AXIS_LABELS, axes.namesShown);
  menu.Check(CM_AXIS_ARROWS, axes.arrows);
  TMacWin::RefreshMenuChecks(redrawMenuBar);
}

// The view commands.

void TSpaceViewWin::CmEyeCoordinates() {
  if (DialogOnFirstUse(eyeDialog_, *this) == nullptr) return;
  eyeDialog_->ShowDialog();
  // The dialog is kept between uses, so it is given the current eye whenever it is shown.
  eyeDialog_->ShowEye();
}

void TSpaceViewWin::RefreshEyeDialog() {
  if (eyeDialog_ != nullptr) eyeDialog_->ShowEye();
}

void TSpaceViewWin::CmEyeCloser() {
  // The eye counts as moved only when the helper returns true; the two commands below work the
  // same way.
  if (MoveEyeCloser(Camera())) EyeMoved();
}

void TSpaceViewWin::CmEyeFarther() {
  if (MoveEyeFarther(Camera())) EyeMoved();
}

void TSpaceViewWin::CmEyeMuchFarther() {
  if (MoveEyeMuchFarther(Camera())) EyeMoved();
}

void TSpaceViewWin::CmIsometric() {
  PlaceEyeIsometric(Camera());
  RefreshEyeDialog();
  ClearTrail();
  // FitViewToSceneBox derives the projection from the new eye, so the points are projected only
  // after it.
  FitViewToSceneBox();
  ProjectAllPoints(-1);
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
}

void TSpaceViewWin::CmTurnAngle() {
  std::string text;
  // The step is stored in radians but shown and typed in degrees: 90 typed is stored as about
  // 1.5708.
  FormatMeasure(Camera().rotationStep * DEGREES_PER_RADIAN, text);
  TInpDlg dialog(this, ResourceStringOrEmpty(STR_TURN_ANGLE_CAPTION), ResourceStringOrEmpty(STR_DEGREES_PROMPT), &text,
                 kAngleBuffer);
  if (dialog.Execute() != kIdOk) return;
  Real degrees = 0;
  if (Evaluator().EvaluateNumber(std::string_view(text), degrees) != 0 || !std::isfinite(degrees)) {
    ErrorBox(ERR_UNINTELLIGIBLE);
    return;
  }
  Camera().rotationStep = degrees / DEGREES_PER_RADIAN;
}

void TSpaceViewWin::CeAxisLengths(CommandState& state) const { state.enabled = axes.shown; }

void TSpaceViewWin::CmAxisLengths() {
  SpaceView& camera = Camera();
  std::string texts[3];
  FormatMeasure(camera.axisLengths.x, texts[0]);
  FormatMeasure(camera.axisLengths.y, texts[1]);
  FormatMeasure(camera.axisLengths.z, texts[2]);
  TGenDlg dialog(this, DialogName{"AXLEN"}, kAxisBuffer, {&texts[0], &texts[1], &texts[2]});
  // Leaving this dialog without OK is a command of its own: it unfreezes the axes, and does
  // nothing when they were not frozen.
  if (dialog.Execute() != kIdOk) {
    // The axes follow the scene again; the lengths stay for the next time they are frozen.
    if (!camera.axisLengthsByHand) return;
    camera.axisLengthsByHand = false;
    RefreshMenuChecks(false);
    FigureLayerChanged();
    return;
  }
  Real lengths[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    // Zero, negative and vanishingly small lengths are refused along with texts that do not
    // evaluate. The first bad one ends the command before the camera is touched, so two good
    // lengths out of three change nothing.
    if (Evaluator().EvaluateNumber(std::string_view(texts[k]), lengths[k]) > 0 || !std::isfinite(lengths[k]) ||
        lengths[k] < kAxisTolerance) {
      ErrorBox(ERR_UNINTELLIGIBLE);
      return;
    }
  }
  const Point3 typed{lengths[0], lengths[1], lengths[2]};
  // Equal lengths are skipped only when the axes are already frozen: with 2, 3, 4 stored and typed
  // again the distance is 0 and nothing happens, but for unfrozen axes the same entry still
  // freezes them.
  if (camera.axisLengthsByHand && Distance3(typed, camera.axisLengths) <= kAxisTolerance) return;
  camera.axisLengths = typed;
  camera.axisLengthsByHand = true;
  RefreshMenuChecks(false);
  FigureLayerChanged();
}

void TSpaceViewWin::CmAxisArrows() {
  axes.arrows = !axes.arrows;
  RefreshMenuChecks(false);
  FigureLayerChanged();
}

void TSpaceViewWin::CmAxisLabels() {
  axes.namesShown = !axes.namesShown;
  RefreshMenuChecks(false);
  FigureLayerChanged();
}

void TSpaceViewWin::ChooseDisplayMode(int16_t mode) {
  // SetDisplayMode makes the same test; here it also saves refreshing the menu marks.
  if (mode == render_.displayMode) return;
  SetDisplayMode(mode);
  RefreshMenuChecks(false);
}

// False for the two hidden-line modes, where switching the edges would not alter the picture.
bool TSpaceViewWin::EdgesMatter() const {
  const int16_t mode = render_.displayMode;
  return mode == DISPLAY_COLOURED || mode == DISPLAY_SHADED || mode == DISPLAY_COLOURED_DOTTED;
}

void TSpaceViewWin::CeDisplayEdges(CommandState& state) const { state.enabled = EdgesMatter(); }

void TSpaceViewWin::CmDisplayEdges() {
  // The setting and its menu mark change in any mode; only the changed mark and the repaint depend
  // on whether the current mode uses edges.
  render_.edgesShown = !render_.edgesShown;
  RefreshMenuChecks(false);
  // The coloured and dotted display fills its faces with their edges too, so it is painted anew as well.
  if (!EdgesMatter()) return;
  SetModified();
  FigureLayerChanged();
}

void TSpaceViewWin::CmLabelsInDottedView() {
  render_.labelsInDottedView = !render_.labelsInDottedView;
  RefreshMenuChecks(false);
  SetModified();
  FigureLayerChanged();
}
