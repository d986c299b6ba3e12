/*
 * Keeps two sets of texts, the label with x and y on show and the set an undo goes back to, and
 * leaves finding and moving points to the plane window. The constructor loads the first set, and
 * SetupDialog then writes it into the edits. HandleButton passes the buttons on: looking up and
 * moving read the edits afresh, while the undo works from the texts saved by a move.
 */
#include "plane/TEdGridDlg.h"

#include "base/StatusCodes.h"
#include "plane/TKestEWin.h"
#include "resources/ControlIds.h"

// Without a last point the three texts stay empty and the dialog opens blank.
TEdGridDlg::TEdGridDlg(TKestEWin& window) : TDlg(&window, DialogName{"GRIDEDIT"}), window_(window) {
  const int last = window_.Points().LastPoint();
  if (window_.Points().PointExists(last)) {
    label_ = window_.Points().PointLabelText(last);
    window_.LookUpVertex(x_, y_, label_);
  }
}

void TEdGridDlg::SetupDialog() {
  TDlg::SetupDialog();
  for (const ControlId id : {GRIDEDIT::X, GRIDEDIT::Y, GRIDEDIT::LABEL}) SetTextLimit(id, static_cast<int>(kTextLength));
  ShowTexts();
  undoAvailable_ = false;
}

void TEdGridDlg::ShowTexts() {
  SetControlText(GRIDEDIT::LABEL, label_);
  SetControlText(GRIDEDIT::X, x_);
  SetControlText(GRIDEDIT::Y, y_);
}

std::string TEdGridDlg::Typed(ControlId id) const { return ControlText(id).substr(0, kTextLength); }

bool TEdGridDlg::HandleButton(ControlId id) {
  switch (id) {
    case GRIDEDIT::LOOK_UP: CmLookUpVertex(); return true;
    case GRIDEDIT::MOVE: CmMoveVertex(); return true;
    case GRIDEDIT::UNDO: CmUndoCoordinateEdit(); return true;
    default: return false;
  }
}

void TEdGridDlg::CmLookUpVertex() {
  std::string label = Typed(GRIDEDIT::LABEL);
  std::string x;
  std::string y;
  if (!window_.LookUpVertex(x, y, label)) {
    window_.ErrorBox(ERR_NOT_FOUND);
    return;
  }
  label_ = label;
  x_ = x;
  y_ = y;
  ShowTexts();
}

void TEdGridDlg::CmMoveVertex() {
  std::string label = Typed(GRIDEDIT::LABEL);
  // Where the point stands now is where an undo takes it back to.
  std::string x;
  std::string y;
  // A separate copy goes to the look-up, so the move below still gets the label as typed.
  std::string found = label;
  const bool exists = window_.LookUpVertex(x, y, found);
  if (exists) {
    previousLabel_ = found;
    previousX_ = x;
    previousY_ = y;
  }
  x_ = Typed(GRIDEDIT::X);
  y_ = Typed(GRIDEDIT::Y);
  label_ = label;
  const short status = window_.MoveVertex(x_, y_, label_);
  if (status <= 0) {
    undoAvailable_ = exists;
    ShowTexts();
    return;
  }
  window_.ErrorBox(status);
}

void TEdGridDlg::CmUndoCoordinateEdit() {
  if (!undoAvailable_) {
    window_.ErrorBox(ERR_DOMAIN_EXHAUSTED);
    return;
  }
  label_ = previousLabel_;
  x_ = previousX_;
  y_ = previousY_;
  const short status = window_.MoveVertex(x_, y_, label_);
  ShowTexts();
  // Cleared whatever the status, so a second undo needs a new move first.
  undoAvailable_ = false;
  if (status > 0) window_.ErrorBox(status);
}
