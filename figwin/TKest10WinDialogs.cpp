// The modeless dialogs of the figure window: the construction-input dialogs of the table and the sliders of the
// animation parameters.
#include "figwin/TCTSDlg.h"
#include "figwin/TDoUndoDlg.h"
#include "figwin/TKest10Win.h"
#include "figwin/TSlideDlg.h"
#include "figwin/TToolDlg.h"
#include "platform/DialogOnFirstUse.h"
#include "resources/ControlIds.h"

// Each dialog here is made on first request, kept in a member of the window, and only shown again
// on later calls, so the constructor arguments count just once. ShowInputDialog therefore settles
// kind and undo code at creation, and texts passed for an existing dialog are ignored. A failed
// Create empties the slot, so the next request tries again. DestroyInputDialogs hands over these
// kept dialogs together with the pen dialog.
TDoUndoDlg* TKest10Win::ShowInputDialog(InputDialogId id, const InputDialogTexts& texts) {
  std::unique_ptr<TDoUndoDlg>& dialog = inputDialogs_[static_cast<std::size_t>(id)];
  if (dialog == nullptr) {
    const InputDialogRow& row = InputDialogRowOf(id);
    InputKind kind = row.kind;
    StepCode undo = row.undo;
    if (Figure().Dimension() == 3 && row.spaceUndo != 0) undo = row.spaceUndo;
    // Tested after the 3D case, so a hyperbolic row replaces an undo code chosen for space.
    if (KindOfFigure().model != nullptr && row.hyperbolicKind != 0) {
      kind = row.hyperbolicKind;
      undo = row.hyperbolicUndo;
    }
    dialog = std::make_unique<TDoUndoDlg>(*this, id, kind, undo, texts);
    if (!dialog->Create()) {
      dialog.reset();
      return nullptr;
    }
    dialog->SetAllowSameInput(row.sameInputAgain);
  }
  dialog->ShowDialog();
  return dialog.get();
}

void TKest10Win::CmSwapLabels() {
  const PointTables& points = Points();
  ShowInputDialog(InputDialogId::SwapLabels, {points.PointLabelText(0), points.PointLabelText(points.LastPoint())});
}

// Returns null for an index outside the parameter range or when the dialog cannot be created.
TSlideDlg* TKest10Win::OpenParameterSlider(int p) {
  if (p < 0 || p >= ANIMATION_PARAMETER_COUNT) return nullptr;
  std::unique_ptr<TSlideDlg>& dialog = sliders_[static_cast<std::size_t>(p)];
  if (dialog == nullptr) {
    dialog = std::make_unique<TSlideDlg>(*this, p, true);
    if (!dialog->Create()) {
      dialog.reset();
      return nullptr;
    }
  }
  dialog->ShowDialog();
  dialog->FocusControl(SLIDER::BAR);
  return dialog.get();
}

TToolDlg* TKest10Win::ShowToolPalette() {
  if (toolPalette_ == nullptr) {
    toolPalette_ = std::make_unique<TToolDlg>(*this);
    if (!toolPalette_->Create()) {
      toolPalette_.reset();
      return nullptr;
    }
  }
  toolPalette_->ShowDialog();
  // Comes after the palette is shown, because RefreshMenuChecks marks the current tool only on a
  // palette that is not hidden.
  RefreshMenuChecks(false);
  return toolPalette_.get();
}

void TKest10Win::CeToolbar(CommandState& state) const {
  state.checked = toolPalette_ != nullptr && !toolPalette_->IsHidden();
}

void TKest10Win::RefreshMenuChecks(bool redrawMenuBar) {
  TKest09Win::RefreshMenuChecks(redrawMenuBar);
  if (toolPalette_ != nullptr && !toolPalette_->IsHidden()) toolPalette_->ShowCurrentTool();
}

void TKest10Win::DestroyInputDialogs() {
  DestroyKeptDialogs(inputDialogs_);
  DestroyKeptDialogs(sliders_);
  DestroyKeptDialogs(toolPalette_, penDialog_);
}
