/*
 * Asks for a regular polygon by its side or its angle, and works out the angle text offered for
 * it. The dialog holds references to the caller's strings, which must outlive it; only Ok writes
 * them, so cancelling leaves them unchanged.
 */
#include "commands/PolygonDialogs.h"

#include "base/RealText.h"
#include "figwin/TKest10Win.h"
#include "resources/ControlIds.h"

std::string RegularPolygonAngleText(int n, bool spherical) {
  // For n = 5 the divisor is 4 in the hyperbolic plane, giving 90.0 degrees, and 6 on the sphere,
  // giving 120.0. A divisor of 0 is answered with 180 instead of dividing.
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
  const ControlId edits[3] = {HREGPOLY::COUNT, HREGPOLY::SIDE, HREGPOLY::ANGLE};
  const std::string* texts[3] = {&count_, &side_, &angle_};
  for (int k = 0; k < 3; ++k) {
    SetTextLimit(edits[k], kTextLength);
    SetControlText(edits[k], *texts[k]);
  }
  SetChecked(HREGPOLY::BY_SIDE, true);
  SetChecked(HREGPOLY::BY_ANGLE, false);
}

void THRegPolyDlg::OnControlChanged(ControlId id) {
  if (id == HREGPOLY::BY_SIDE) FocusControl(HREGPOLY::SIDE);
  if (id == HREGPOLY::BY_ANGLE) FocusControl(HREGPOLY::ANGLE);
}

void THRegPolyDlg::Ok() {
  count_ = ControlText(HREGPOLY::COUNT).substr(0, kTextLength);
  side_ = ControlText(HREGPOLY::SIDE).substr(0, kTextLength);
  angle_ = ControlText(HREGPOLY::ANGLE).substr(0, kTextLength);
  choice_ = IsChecked(HREGPOLY::BY_SIDE) ? 1 : 2;
  TDlg::Ok();
}

bool AskRegularPolygonBySideOrAngle(TKest10Win& window, std::string* texts) {
  THRegPolyDlg dialog(&window, texts[0], texts[1], texts[2]);
  if (dialog.Execute() != kIdOk || dialog.Choice() == 0) return false;
  // The array needs four entries: the fourth receives the choice, which the polygon's row reads
  // into operand 1.
  texts[3] = std::to_string(dialog.Choice());
  return true;
}
