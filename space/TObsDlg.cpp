/*
 * Carries the eye point between the window's camera and three edit fields. ShowEye formats the
 * camera's coordinates into the edits, while ApplyEye evaluates the typed texts and passes the
 * point to the window, which may still refuse it.
 */
#include "space/TObsDlg.h"

#include <cmath>
#include <string>

#include "base/StatusCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/TSpaceViewWin.h"

namespace {

// Each coordinate is read as at most 29 characters.
constexpr int kCoordinateLength = 29;

}  // namespace

TObsDlg::TObsDlg(TSpaceViewWin& window) : TDlg(&window, DialogName{"OBSQL"}), window_(window) {}

void TObsDlg::SetupDialog() {
  TDlg::SetupDialog();
  for (int k = 0; k < 3; ++k) SetTextLimit(OBSQL::COORDINATES.At(k), kCoordinateLength);
  ShowEye();
}

void TObsDlg::ShowEye() {
  if (!IsCreated()) return;
  const Point3& eye = window_.Camera().eye;
  const Real coordinates[3] = {eye.x, eye.y, eye.z};
  for (int k = 0; k < 3; ++k) {
    std::string text;
    window_.FormatMeasure(coordinates[k], text);
    SetControlText(OBSQL::COORDINATES.At(k), text);
  }
}

bool TObsDlg::HandleButton(ControlId id) {
  if (id != OBSQL::APPLY) return false;
  ApplyEye();
  return true;
}

short TObsDlg::ApplyEye() {
  Real coordinates[3] = {0, 0, 0};
  short status = 0;
  // The first bad text ends the loop, so the eye is moved only when all three coordinates
  // evaluate.
  for (int k = 0; k < 3 && status == 0; ++k) {
    const std::string text = ControlText(OBSQL::COORDINATES.At(k)).substr(0, kCoordinateLength);
    status = window_.Evaluator().EvaluateNumber(std::string_view(text), coordinates[k]);
    // A negative status would slip past the message test below, so it becomes ERR_UNINTELLIGIBLE,
    // as does an infinite or NaN result.
    if (status < 0 || (status == 0 && !std::isfinite(coordinates[k]))) status = ERR_UNINTELLIGIBLE;
  }
  if (status == 0) status = window_.MoveEyeTo({coordinates[0], coordinates[1], coordinates[2]});
  if (status > 0) window_.ErrorBox(status);
  return status;
}
