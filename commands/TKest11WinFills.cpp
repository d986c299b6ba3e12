// The fill dialog and the construction dialogs of lines, circles, copies, rings and arcs as the figure window owns
// them: made on first use, shown again later, and refreshed after a change of the figure.
#include <string>

#include "base/StatusCodes.h"
#include "commands/TConstructionDlgs.h"
#include "commands/TFillDlg.h"
#include "commands/TKest11Win.h"
#include "figure/TextBuffer.h"
#include "platform/DialogOnFirstUse.h"

namespace {

constexpr int kRingPenOperand = 4;

// Runs the modal attribute dialog of lines or circles when the figure has one (`last`, the last one's index, at
// least 0).
template <typename Dialog>
void RunAttributeDialog(TKest11Win& window, int last) {
  if (last < 0) {
    window.ErrorBox(ERR_NOTHING_TO_DO);
    return;
  }
  Dialog dialog(window);
  dialog.Execute();
}

}  // namespace

void TKest11Win::DestroyFillAndConstructionDialogs() {
  CloseColorPicker();
  DestroyKeptDialogs(fillDialog_, copyDialog_, ringDialog_, arcDialog_);
}

TFillDlg* TKest11Win::ShowFillDialog() {
  const bool made = fillDialog_ != nullptr;
  TFillDlg* dialog = ShowDialogOnFirstUse(fillDialog_, *this);
  if (dialog && made && dialog->stale) dialog->Refresh();
  return dialog;
}

bool TKest11Win::PickLabelIntoFillDialog(DevicePoint mouse) {
  if (!fillDialog_ || !fillDialog_->MouseModeOn()) return false;
  fillDialog_->PickLabel(mouse);
  return true;
}

void TKest11Win::RefreshFillDialog() {
  if (!fillDialog_) return;
  if (fillDialog_->IsHidden()) {
    fillDialog_->stale = true;
  } else {
    fillDialog_->Refresh();
  }
}

void TKest11Win::CmLineAttributes() { RunAttributeDialog<TLineAttrDlg>(*this, LastSegment()); }

void TKest11Win::CmCircleAttributes() { RunAttributeDialog<TCircAttrDlg>(*this, LastCircle()); }

TCopyDlg* TKest11Win::ShowCopyDialog() {
  TCopyDlg* dialog = ShowDialogOnFirstUse(copyDialog_, *this);
  if (dialog) dialog->ProposeVertices();
  return dialog;
}

TRingDlg* TKest11Win::ShowRingDialog() { return ShowDialogOnFirstUse(ringDialog_, *this); }

TArcDlg* TKest11Win::ShowArcDialog() {
  if (LastPoint() < 0 || LastPoint() >= LAST_POINT_SLOT) return nullptr;
  return ShowDialogOnFirstUse(arcDialog_, *this);
}

short TKest11Win::DrawCircleRing(const std::string& inner, const std::string& outer, int count, int variant) {
  ConstructionStep step;
  NewConstructionStep(step, STEP_CIRCLE_RING, static_cast<short>(count), static_cast<short>(variant),
                      static_cast<short>(3 * count + (variant > 0 ? 1 : 0)), static_cast<short>(count + 1));
  StoreStepPen(step, kRingPenOperand, Figure().CurrentPen());
  SetStepTextPiece(step, 0, inner);
  SetStepTextPiece(step, 1, outer);
  const short status = RunCreatingStep(step);
  if (status <= 0) RefreshFillDialog();
  return status;
}
