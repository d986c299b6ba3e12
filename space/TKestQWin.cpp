#include "space/TKestQWin.h"

#include <cmath>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "resources/Resources.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "shell/TGenDlg.h"
#include "shell/TInpDlg.h"
#include "space/EyeMoves.h"
#include "space/THLDlg.h"
#include "space/TObsDlg.h"
#include "figwin/InputDialogs.h"

namespace {

// The angle's edit takes 21 characters, the axis lengths' 20 (the dialogs keep two for their own use).
constexpr std::size_t kAngleBuffer = 23;
constexpr std::size_t kAxisBuffer = 22;
// Shorter axes, or lengths closer than this to the old ones, count as none and as unchanged.
constexpr Real kAxisTolerance = 1e-13L;

}  // namespace

TKestQWin::TKestQWin(Window* parent, const std::string& title) : CommandLayer(parent, title) {}

TKestQWin::~TKestQWin() = default;

void TKestQWin::CleanupWindow() {
  if (eyeDialog_ != nullptr) eyeDialog_->Destroy();
  eyeDialog_.reset();
  if (highlightDialog_ != nullptr) highlightDialog_->Destroy();
  highlightDialog_.reset();
  TKestPSWin::CleanupWindow();
}

void TKestQWin::CmEyeCoordinates() {
  if (eyeDialog_ == nullptr) {
    eyeDialog_ = std::make_unique<TObsDlg>(*this);
    if (!eyeDialog_->Create()) {
      eyeDialog_.reset();
      return;
    }
  }
  eyeDialog_->ShowDialog();
  eyeDialog_->ShowEye();
}

void TKestQWin::RefreshEyeDialog() {
  if (eyeDialog_ != nullptr) eyeDialog_->ShowEye();
}

short TKestQWin::MoveEyeTo(const Point3& eye) {
  const short status = SetEyePoint(eye);
  if (status != 0) return status;
  ClearTrail();
  SetModified();
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
  return 0;
}

void TKestQWin::ReprojectAndRedraw(bool refit) {
  TKestPSWin::ReprojectAndRedraw(refit);
  RefreshEyeDialog();
}

void TKestQWin::CmPointCoordinates() {
  // The fourth edit takes the label of a point whose unit the new point joins (radio 3); it is offered empty, as a
  // blank, so that the dialog reads what is typed there.
  ShowInputDialog(InputDialogId::PointXYZ, {"0.0", "0.0", "0.0", " ", ""});
}

void TKestQWin::ShowPointsFromCoordinates(int /*first*/) { FitViewToFigure(1); }

CommandTable<TKestQWin> TKestQWin::Commands() {
  static constexpr CommandEntry<TKestQWin> kTable[] = {
      {CM_EYE_COORDINATES, &TKestQWin::CmEyeCoordinates, nullptr},
      {CM_POINT_COORDINATES, &TKestQWin::CmPointCoordinates, nullptr},
      {CM_EYE_CLOSER, &TKestQWin::CmEyeCloser, nullptr},
      {CM_EYE_FARTHER, &TKestQWin::CmEyeFarther, nullptr},
      {CM_EYE_MUCH_FARTHER, &TKestQWin::CmEyeMuchFarther, nullptr},
      {CM_ISOMETRIC, &TKestQWin::CmIsometric, nullptr},
      {CM_TURN_ANGLE, &TKestQWin::CmTurnAngle, nullptr},
      {CM_AXIS_LENGTHS, &TKestQWin::CmAxisLengths, &TKestQWin::CeAxisLengths},
      {CM_AXIS_ARROWS, &TKestQWin::CmAxisArrows, nullptr},
      {CM_AXIS_LABELS, &TKestQWin::CmAxisLabels, nullptr},
      {CM_DISPLAY_COLORED, &TKestQWin::CmDisplayColored, nullptr},
      {CM_DISPLAY_HIDDEN_DOTTED, &TKestQWin::CmDisplayHiddenDotted, nullptr},
      {CM_DISPLAY_HIDDEN_SHOWN, &TKestQWin::CmDisplayHiddenShown, nullptr},
      {CM_DISPLAY_SHADED, &TKestQWin::CmDisplayShaded, nullptr},
      {CM_DISPLAY_COLORED_DOTTED, &TKestQWin::CmDisplayColoredDotted, nullptr},
      {CM_DISPLAY_EDGES, &TKestQWin::CmDisplayEdges, &TKestQWin::CeDisplayEdges},
      {CM_LABELS_IN_DOTTED_VIEW, &TKestQWin::CmLabelsInDottedView, nullptr},
      // Solids of the input dialogs, editing a point's coordinates, the highlighted segments.
      {CM_ANTIPRISM, &TKestQWin::CmAntiprism, nullptr},
      {CM_RANDOM_PRISM, &TKestQWin::CmRandomPrism, nullptr},
      {CM_RANDOM_PYRAMID, &TKestQWin::CmRandomPyramid, nullptr},
      {CM_EDIT_COORDINATES_3D, &TKestQWin::CmEditCoordinates3d, &TKestQWin::CeEditCoordinates3d},
      {CM_HIGHLIGHT_SEGMENTS, &TKestQWin::CmHighlightSegments, &TKestQWin::CeHighlightSegments},
  };
  return kTable;
}

void TKestQWin::RefreshMenuChecks(bool redrawMenuBar) {
  Menu& menu = GetMenu();
  const SpaceRenderSettings& render = RenderSettings();
  menu.Check(CM_DISPLAY_COLORED, render.displayMode == DISPLAY_COLOURED);
  menu.Check(CM_DISPLAY_HIDDEN_DOTTED, render.displayMode == DISPLAY_HIDDEN_DOTTED);
  menu.Check(CM_DISPLAY_HIDDEN_SHOWN, render.displayMode == DISPLAY_HIDDEN_SHOWN);
  menu.Check(CM_DISPLAY_SHADED, render.displayMode == DISPLAY_SHADED);
  menu.Check(CM_DISPLAY_COLORED_DOTTED, render.displayMode == DISPLAY_COLOURED_DOTTED);
  menu.Check(CM_DISPLAY_EDGES, render.edgesShown);
  menu.Check(CM_LABELS_IN_DOTTED_VIEW, render.labelsInDottedView);
  menu.Check(CM_ASSUMED_CONVEXITY, render.assumedConvexity);
  menu.Check(CM_AXIS_LENGTHS, Camera().axisLengthsByHand);
  menu.Check(CM_AXIS_LABELS, axes.namesShown);
  menu.Check(CM_AXIS_ARROWS, axes.arrows);
  TKestPSWin::RefreshMenuChecks(redrawMenuBar);
}

bool TKestQWin::DispatchInput(InputKind kind, const InputTexts& input) {
  if (!SpaceInputs::Handles(kind)) return TKestPSWin::DispatchInput(kind, input);
  const short status = inputs_.Dispatch(kind, input);
  if (status > 0) ShowStatus(status);
  return status == 0;
}

void TKestQWin::FigureLayerChanged() {
  InvalidateLayer(kFigureLayer);
  Invalidate();
}

void TKestQWin::CmEyeCloser() {
  if (MoveEyeCloser(Camera())) EyeMoved();
}

void TKestQWin::CmEyeFarther() {
  if (MoveEyeFarther(Camera())) EyeMoved();
}

void TKestQWin::CmEyeMuchFarther() {
  if (MoveEyeMuchFarther(Camera())) EyeMoved();
}

void TKestQWin::CmIsometric() {
  PlaceEyeIsometric(Camera());
  RefreshEyeDialog();
  ClearTrail();
  FitViewToSceneBox();
  ProjectAllPoints(-1);
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
}

void TKestQWin::CmTurnAngle() {
  std::string text;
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

void TKestQWin::CeAxisLengths(CommandState& state) const { state.enabled = axes.shown; }

void TKestQWin::CmAxisLengths() {
  SpaceView& camera = Camera();
  std::string texts[3];
  FormatMeasure(camera.axisLengths.x, texts[0]);
  FormatMeasure(camera.axisLengths.y, texts[1]);
  FormatMeasure(camera.axisLengths.z, texts[2]);
  TGenDlg dialog(this, DialogName{"AXLEN"}, kAxisBuffer, {&texts[0], &texts[1], &texts[2]});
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
    if (Evaluator().EvaluateNumber(std::string_view(texts[k]), lengths[k]) > 0 || !std::isfinite(lengths[k]) ||
        lengths[k] < kAxisTolerance) {
      ErrorBox(ERR_UNINTELLIGIBLE);
      return;
    }
  }
  const Point3 typed{lengths[0], lengths[1], lengths[2]};
  if (camera.axisLengthsByHand && Distance3(typed, camera.axisLengths) <= kAxisTolerance) return;
  camera.axisLengths = typed;
  camera.axisLengthsByHand = true;
  RefreshMenuChecks(false);
  FigureLayerChanged();
}

void TKestQWin::CmAxisArrows() {
  axes.arrows = !axes.arrows;
  RefreshMenuChecks(false);
  FigureLayerChanged();
}

void TKestQWin::CmAxisLabels() {
  axes.namesShown = !axes.namesShown;
  RefreshMenuChecks(false);
  FigureLayerChanged();
}

void TKestQWin::ChooseDisplayMode(int16_t mode) {
  if (mode == RenderSettings().displayMode) return;
  SetDisplayMode(mode);
  RefreshMenuChecks(false);
}

bool TKestQWin::EdgesMatter() const {
  const int16_t mode = RenderSettings().displayMode;
  return mode == DISPLAY_COLOURED || mode == DISPLAY_SHADED || mode == DISPLAY_COLOURED_DOTTED;
}

void TKestQWin::CeDisplayEdges(CommandState& state) const { state.enabled = EdgesMatter(); }

void TKestQWin::CmDisplayEdges() {
  SpaceRenderSettings& render = RenderSettings();
  render.edgesShown = !render.edgesShown;
  RefreshMenuChecks(false);
  // The coloured and dotted display fills its faces with their edges too, so it is painted anew as well.
  if (!EdgesMatter()) return;
  SetModified();
  FigureLayerChanged();
}

void TKestQWin::CmLabelsInDottedView() {
  SpaceRenderSettings& render = RenderSettings();
  render.labelsInDottedView = !render.labelsInDottedView;
  RefreshMenuChecks(false);
  SetModified();
  FigureLayerChanged();
}
