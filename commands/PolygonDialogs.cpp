#include "commands/PolygonDialogs.h"

#include "base/RealText.h"

std::string RegularPolygonAngleText(int n, bool spherical) {
  const int other = spherical ? n + 1 : n - 1;
  const Real degrees = other == 0 ? Real{180} : 180 - Real{360} / other;
  std::string text;
  FormatReal(degrees, 4, 1, text);
  return text;
}

THRegPolyDlg::THRegPolyDlg(Window* parent, std::string& count, std::string& side, std::string& angle)
    : TDlg(parent, DialogName{"HREGPOLY"}), count_(count), side_(side), angle_(angle) {}

void THRegPolyDlg::SetupDialog() {
  TDlg::SetupDialog();
  const int edits[3] = {kCountEdit, kSideEdit, kAngleEdit};
  const std::string* texts[3] = {&count_, &side_, &angle_};
  for (int k = 0; k < 3; ++k) {
    SetTextLimit(edits[k], kTextLength);
    SetControlText(edits[k], *texts[k]);
  }
  SetChecked(kSideRadio, true);
  SetChecked(kAngleRadio, false);
}

void THRegPolyDlg::OnControlChanged(int id) {
  if (id == kSideRadio) FocusControl(kSideEdit);
  if (id == kAngleRadio) FocusControl(kAngleEdit);
}

void THRegPolyDlg::Ok() {
  count_ = ControlText(kCountEdit).substr(0, kTextLength);
  side_ = ControlText(kSideEdit).substr(0, kTextLength);
  angle_ = ControlText(kAngleEdit).substr(0, kTextLength);
  choice_ = IsChecked(kSideRadio) ? 1 : 2;
  TDlg::Ok();
}
