#include "space/TCrossPDlg.h"

namespace {

constexpr int kPlaneEdit = 211;
constexpr int kLengthEdit = 212;
constexpr int kLengthRadio = 251;
constexpr int kCrossProductRadio = 252;

}  // namespace

TCrossPDlg::TCrossPDlg(Window* parent, std::string* plane, std::string* length, int* choice, int textLength)
    : TDlg(parent, DialogName{"CROSSPR"}), plane_(plane), length_(length), choice_(choice), textLength_(textLength) {}

void TCrossPDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetTextLimit(kPlaneEdit, textLength_ - 1);
  SetTextLimit(kLengthEdit, textLength_ - 1);
  SetControlText(kPlaneEdit, *plane_);
  SetControlText(kLengthEdit, *length_);
  SetChecked(kLengthRadio, true);
  SetChecked(kCrossProductRadio, false);
}

void TCrossPDlg::Ok() {
  const std::size_t most = static_cast<std::size_t>(textLength_ - 1);
  *plane_ = ControlText(kPlaneEdit).substr(0, most);
  *length_ = ControlText(kLengthEdit).substr(0, most);
  *choice_ = IsChecked(kLengthRadio) ? 1 : 2;
  TDlg::Ok();
}

void TCrossPDlg::OnControlChanged(int id) {
  // The two choices stand in different rows (the length beside the first): one chosen unchooses the other.
  if ((id == kLengthRadio || id == kCrossProductRadio) && IsChecked(id)) {
    SetChecked(id == kLengthRadio ? kCrossProductRadio : kLengthRadio, false);
  }
  if (id == kLengthRadio && IsChecked(kLengthRadio)) FocusControl(kLengthEdit);
}
