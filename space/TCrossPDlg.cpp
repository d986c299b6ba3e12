/*
 * Copies the caller's two texts into the edits when the dialog is set up and writes texts and
 * choice back through the same pointers on OK, so the variables pointed to must outlive the
 * dialog.
 */
#include "resources/ControlIds.h"
#include "space/TCrossPDlg.h"

namespace {


}  // namespace

TCrossPDlg::TCrossPDlg(Window* parent, std::string* plane, std::string* length, int* choice, int textLength)
    : TDlg(parent, DialogName{"CROSSPR"}), plane_(plane), length_(length), choice_(choice), textLength_(textLength) {}

void TCrossPDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetTextLimit(CROSSPR::PLANE, textLength_ - 1);
  SetTextLimit(CROSSPR::LENGTH, textLength_ - 1);
  SetControlText(CROSSPR::PLANE, *plane_);
  SetControlText(CROSSPR::LENGTH, *length_);
  // The length is preselected whatever *choice_ holds on entry.
  SetChecked(CROSSPR::BY_LENGTH, true);
  SetChecked(CROSSPR::BY_CROSS_PRODUCT, false);
}

void TCrossPDlg::Ok() {
  // The cut keeps the texts within the limit set in SetupDialog: 39 characters for a textLength of
  // 40.
  const std::size_t most = static_cast<std::size_t>(textLength_ - 1);
  *plane_ = ControlText(CROSSPR::PLANE).substr(0, most);
  *length_ = ControlText(CROSSPR::LENGTH).substr(0, most);
  *choice_ = IsChecked(CROSSPR::BY_LENGTH) ? 1 : 2;
  TDlg::Ok();
}

void TCrossPDlg::OnControlChanged(ControlId id) {
  // The two choices stand in different rows (the length beside the first): one chosen unchooses the other.
  if ((id == CROSSPR::BY_LENGTH || id == CROSSPR::BY_CROSS_PRODUCT) && IsChecked(id)) {
    SetChecked(id == CROSSPR::BY_LENGTH ? CROSSPR::BY_CROSS_PRODUCT : CROSSPR::BY_LENGTH, false);
  }
  if (id == CROSSPR::BY_LENGTH && IsChecked(CROSSPR::BY_LENGTH)) FocusControl(CROSSPR::LENGTH);
}
