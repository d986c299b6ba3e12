/*
 * Handles the commands that change how a space figure is seen: the eye's place, the turning step
 * and the look of the coordinate axes. The state lives in the camera and in the axes settings, and
 * the commands change it there directly. An eye command continues with a new projection, while an
 * axis command refreshes the menu marks and then repaints the figure layer. Typed values go
 * through the expression evaluator and are stored only once they have passed their checks.
 */
#include "space/view/TKestQWin.h"

#include <cmath>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "resources/Resources.h"
#include "resources/SpaceCommandIds.h"
#include "resources/StringIds.h"
#include "shell/TGenDlg.h"
#include "shell/TInpDlg.h"
#include "space/view/EyeMoves.h"

namespace {

constexpr Real kDegreesPerRadian = 57.29577951308232L;
// The prompt "stupnjevi" of the angle dialogs.
constexpr int kDegreesPrompt = 199;
// The angle's edit takes 21 characters, the axis lengths' 20 (the dialogs keep two for their own use).
constexpr std::size_t kAngleBuffer = 23;
constexpr std::size_t kAxisBuffer = 22;
// Shorter axes, or lengths closer than this to the old ones, count as none and as unchanged.
constexpr Real kAxisTolerance = 1e-13L;

}  // namespace

TKestQWin::TKestQWin(Window* parent, const std::string& title) : CommandLayer(parent, title) {}

TKestQWin::~TKestQWin() = default;

CommandTable<TKestQWin> TKestQWin::Commands() {
  static constexpr CommandEntry<TKestQWin> kTable[] = {
      {CM_EYE_CLOSER, &TKestQWin::CmEyeCloser, nullptr},
      {CM_EYE_FARTHER, &TKestQWin::CmEyeFarther, nullptr},
      {CM_EYE_MUCH_FARTHER, &TKestQWin::CmEyeMuchFarther, nullptr},
      {CM_ISOMETRIC, &TKestQWin::CmIsometric, nullptr},
      {CM_TURN_ANGLE, &TKestQWin::CmTurnAngle, nullptr},
      {CM_AXIS_LENGTHS, &TKestQWin::CmAxisLengths, nullptr},
      {CM_AXIS_ARROWS, &TKestQWin::CmAxisArrows, nullptr},
      {CM_AXIS_LABELS, &TKestQWin::CmAxisLabels, nullptr},
  };
  return kTable;
}

void TKestQWin::RefreshMenuChecks(bool redrawMenuBar) {
  Menu& menu = GetMenu();
  // The mark shows that the lengths are frozen by hand, not that the axes are visible.
  menu.Check(CM_AXIS_LENGTHS, Camera().axisLengthsByHand);
  menu.Check(CM_AXIS_LABELS, axes.namesShown);
  menu.Check(CM_AXIS_ARROWS, axes.arrows);
  TKestPSWin::RefreshMenuChecks(redrawMenuBar);
}

void TKestQWin::AxesChanged() {
  InvalidateLayer(kFigureLayer);
  Invalidate();
}

void TKestQWin::CmEyeCloser() {
  // The move reports whether the eye changed place, so a refused move causes no projection or
  // repaint.
  if (MoveEyeCloser(Camera())) EyeMoved();
}

void TKestQWin::CmEyeFarther() {
  if (MoveEyeFarther(Camera())) EyeMoved();
}

void TKestQWin::CmEyeMuchFarther() {
  if (MoveEyeMuchFarther(Camera())) EyeMoved();
}

void TKestQWin::CmIsometric() {
  // The eye has to be in its new place before the view is fitted and the points are projected,
  // since both depend on it. The trail belongs to the old projection and is dropped.
  PlaceEyeIsometric(Camera());
  ClearTrail();
  FitViewToSceneBox();
  ProjectAllPoints(-1);
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
}

void TKestQWin::CmTurnAngle() {
  std::string text;
  // The step is kept in radians and shown in degrees, so the dialog opens with the current value
  // and the result is divided by the same factor on the way back.
  FormatMeasure(Camera().rotationStep * kDegreesPerRadian, text);
  TInpDlg dialog(this, ResourceStringOrEmpty(STR_TURN_ANGLE_CAPTION), ResourceStringOrEmpty(kDegreesPrompt), &text,
                 kAngleBuffer);
  if (dialog.Execute() != kIdOk) return;
  Real degrees = 0;
  if (Evaluator().EvaluateNumber(std::string_view(text), degrees) != 0 || !std::isfinite(degrees)) {
    ErrorBox(ERR_UNINTELLIGIBLE);
    return;
  }
  Camera().rotationStep = degrees / kDegreesPerRadian;
}

void TKestQWin::CmAxisLengths() {
  SpaceView& camera = Camera();
  std::string texts[3];
  FormatMeasure(camera.axisLengths.x, texts[0]);
  FormatMeasure(camera.axisLengths.y, texts[1]);
  FormatMeasure(camera.axisLengths.z, texts[2]);
  TGenDlg dialog(this, DialogName{"AXLEN"}, kAxisBuffer, {&texts[0], &texts[1], &texts[2]});
  // Cancel is a choice of its own here: it releases frozen lengths, and does nothing if they were
  // not frozen.
  if (dialog.Execute() != kIdOk) {
    // The axes follow the scene again; the lengths stay for the next time they are frozen.
    if (!camera.axisLengthsByHand) return;
    camera.axisLengthsByHand = false;
    RefreshMenuChecks(false);
    AxesChanged();
    return;
  }
  Real lengths[3] = {0, 0, 0};
  // All three texts are checked before the camera is touched, so one bad entry leaves the old
  // lengths whole. The tolerance also turns away zero and negative lengths.
  for (int k = 0; k < 3; ++k) {
    if (Evaluator().EvaluateNumber(std::string_view(texts[k]), lengths[k]) > 0 || !std::isfinite(lengths[k]) ||
        lengths[k] < kAxisTolerance) {
      ErrorBox(ERR_UNINTELLIGIBLE);
      return;
    }
  }
  const Point3 typed{lengths[0], lengths[1], lengths[2]};
  // Equal lengths may be skipped only while they are already frozen; otherwise confirming the
  // offered values still has to switch the freezing on.
  if (camera.axisLengthsByHand && Distance3(typed, camera.axisLengths) <= kAxisTolerance) return;
  camera.axisLengths = typed;
  camera.axisLengthsByHand = true;
  RefreshMenuChecks(false);
  AxesChanged();
}

void TKestQWin::CmAxisArrows() {
  axes.arrows = !axes.arrows;
  RefreshMenuChecks(false);
  AxesChanged();
}

void TKestQWin::CmAxisLabels() {
  axes.namesShown = !axes.namesShown;
  RefreshMenuChecks(false);
  AxesChanged();
}
