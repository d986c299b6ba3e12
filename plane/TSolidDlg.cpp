#include "plane/TSolidDlg.h"
#include "resources/ControlIds.h"

namespace {

constexpr ControlId kEdits[5] = {SOLID::BASE, SOLID::HEIGHT, SOLID::FOOT, SOLID::X, SOLID::Y};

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
  SetChecked(SOLID::OVER_FOOT, true);
  SetChecked(SOLID::MOVED_FROM_FIRST_VERTEX, false);
}

void TSolidDlg::OnControlChanged(ControlId id) {
  // Choosing a way of placing the apex goes to the first text it needs.
  if (id == SOLID::OVER_FOOT && IsChecked(SOLID::OVER_FOOT)) FocusControl(SOLID::FOOT);
  if (id == SOLID::MOVED_FROM_FIRST_VERTEX && IsChecked(SOLID::MOVED_FROM_FIRST_VERTEX)) FocusControl(SOLID::X);
}

bool TSolidDlg::CanClose() {
  for (std::size_t k = 0; k < texts_.size(); ++k) texts_[k] = ControlText(kEdits[k]).substr(0, length_);
  if (choice_ != nullptr) *choice_ = IsChecked(SOLID::OVER_FOOT) ? 1 : 2;
  return TDlg::CanClose();
}
