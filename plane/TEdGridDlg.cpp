#include "plane/TEdGridDlg.h"

#include "base/StatusCodes.h"
#include "plane/TKestEWin.h"

TEdGridDlg::TEdGridDlg(TKestEWin& window) : TDlg(&window, DialogName{"GRIDEDIT"}), window_(window) {
  const int last = window_.Points().LastPoint();
  if (window_.Points().PointExists(last)) {
    label_ = window_.Points().PointLabelText(last);
    window_.LookUpVertex(x_, y_, label_);
  }
}

void TEdGridDlg::SetupDialog() {
  TDlg::SetupDialog();
  for (const int id : {kX, kY, kLabel}) SetTextLimit(id, static_cast<int>(kTextLength));
  ShowTexts();
  undoAvailable_ = false;
}

void TEdGridDlg::ShowTexts() {
  SetControlText(kLabel, label_);
  SetControlText(kX, x_);
  SetControlText(kY, y_);
}

std::string TEdGridDlg::Typed(int id) const { return ControlText(id).substr(0, kTextLength); }

bool TEdGridDlg::HandleButton(int id) {
  switch (id) {
    case kLookUp: CmLookUpVertex(); return true;
    case kMove: CmMoveVertex(); return true;
    case kUndo: CmUndoCoordinateEdit(); return true;
    default: return false;
  }
}

void TEdGridDlg::CmLookUpVertex() {
  std::string label = Typed(kLabel);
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
  std::string label = Typed(kLabel);
  // Where the point stands now is where an undo takes it back to.
  std::string x;
  std::string y;
  std::string found = label;
  const bool exists = window_.LookUpVertex(x, y, found);
  if (exists) {
    previousLabel_ = found;
    previousX_ = x;
    previousY_ = y;
  }
  x_ = Typed(kX);
  y_ = Typed(kY);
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
  undoAvailable_ = false;
  if (status > 0) window_.ErrorBox(status);
}
