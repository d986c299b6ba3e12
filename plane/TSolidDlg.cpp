#include "plane/TSolidDlg.h"

namespace {

constexpr int kEdits[5] = {TSolidDlg::kBase, TSolidDlg::kHeight, TSolidDlg::kFoot, TSolidDlg::kX, TSolidDlg::kY};

}  // namespace

TSolidDlg::TSolidDlg(Window* parent, int* choice, std::size_t length, std::array<std::string, 5>& texts)
    : TDlg(parent, DialogName{"SOLID"}), choice_(choice), length_(length), texts_(texts) {}

void TSolidDlg::SetupDialog() {
  TDlg::SetupDialog();
  for (std::size_t k = 0; k < texts_.size(); ++k) {
    SetTextLimit(kEdits[k], static_cast<int>(length_));
    SetControlText(kEdits[k], texts_[k].substr(0, length_));
  }
  // The apex over a foot point is offered first whatever was chosen before.
  SetChecked(kOverFoot, true);
  SetChecked(kMovedFromFirstVertex, false);
}

void TSolidDlg::OnControlChanged(int id) {
  // Choosing a way of placing the apex goes to the first text it needs.
  if (id == kOverFoot && IsChecked(kOverFoot)) FocusControl(kFoot);
  if (id == kMovedFromFirstVertex && IsChecked(kMovedFromFirstVertex)) FocusControl(kX);
}

bool TSolidDlg::CanClose() {
  for (std::size_t k = 0; k < texts_.size(); ++k) texts_[k] = ControlText(kEdits[k]).substr(0, length_);
  if (choice_ != nullptr) *choice_ = IsChecked(kOverFoot) ? 1 : 2;
  return TDlg::CanClose();
}
