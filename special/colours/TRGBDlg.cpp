/*
 * Passes channel values between three text fields and the colour window: the window's current
 * colour fills the fields, and the typed texts go to its ApplyRgbValues, whose non-zero status is
 * shown in an error box.
 */
#include "special/colours/TRGBDlg.h"

#include <array>
#include <string>

#include "resources/ControlIds.h"
#include "special/colours/TRGBWin.h"

TRGBDlg::TRGBDlg(TRGBWin& window) : TDlg(&window, DialogName{"RGB"}), window_(window) {}

void TRGBDlg::SetupDialog() {
  TDlg::SetupDialog();
  ShowRgbValues();
}

void TRGBDlg::ShowRgbValues() {
  MixedColour colour;
  if (!window_.CurrentColour(colour)) return;
  SetControlText(RGB::RED, std::to_string(colour.red));
  SetControlText(RGB::GREEN, std::to_string(colour.green));
  SetControlText(RGB::BLUE, std::to_string(colour.blue));
}

bool TRGBDlg::HandleButton(ControlId id) {
  if (id != RGB::APPLY) return false;
  ApplyTyped();
  return true;
}

void TRGBDlg::ApplyTyped() {
  // The texts are handed over unparsed; ReadRgbValues does the number reading and the range check.
  const std::array<std::string, 3> texts{ControlText(RGB::RED), ControlText(RGB::GREEN),
                                         ControlText(RGB::BLUE)};
  const short status = window_.ApplyRgbValues(texts);
  if (status != 0) window_.ErrorBox(status);
}
