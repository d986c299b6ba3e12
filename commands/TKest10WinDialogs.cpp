// The modeless dialogs of the figure window: the construction-input dialogs of the table.
#include "commands/TDoUndoDlg.h"
#include "commands/TKest10Win.h"

// A dialog is built on the first request for its id and kept in `inputDialogs_`; a later call
// shows the stored one again, and its `texts` are not used.
TDoUndoDlg* TKest10Win::ShowInputDialog(InputDialogId id, const InputDialogTexts& texts) {
  std::unique_ptr<TDoUndoDlg>& dialog = inputDialogs_[static_cast<std::size_t>(id)];
  if (dialog == nullptr) {
    const InputDialogRow& row = InputDialogRowOf(id);
    InputKind kind = row.kind;
    StepCode undo = row.undo;
    if (Figure().Dimension() == 3 && row.spaceUndo != 0) undo = row.spaceUndo;
    // Tested after the space case, so a hyperbolic row replaces both the kind and any undo code
    // chosen above.
    if (HyperbolicFlag() && row.hyperbolicKind != 0) {
      kind = row.hyperbolicKind;
      undo = row.hyperbolicUndo;
    }
    dialog = std::make_unique<TDoUndoDlg>(*this, id, kind, undo, texts);
    if (!dialog->Create()) {
      // Emptying the slot lets the next call try the creation again.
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

void TKest10Win::DestroyInputDialogs() {
  for (std::unique_ptr<TDoUndoDlg>& dialog : inputDialogs_) {
    // Destroy() needs the object, so it runs before the reset.
    if (dialog != nullptr) dialog->Destroy();
    dialog.reset();
  }
}
