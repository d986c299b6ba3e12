#include "special/colours/TRGBDlg.h"

#include <array>
#include <string>

#include "special/colours/TRGBWin.h"

TRGBDlg::TRGBDlg(TRGBWin& window) : TDlg(&window, DialogName{"RGB"}), window_(window) {}

void TRGBDlg::SetupDialog() {
  TDlg::SetupDialog();
  ShowRgbValues();
}

void TRGBDlg::ShowRgbValues() {
  MixedColour colour;
  if (!window_.CurrentColour(colour)) return;
  SetControlText(IDC_RGB_RED, std::to_string(colour.red));
  SetControlText(IDC_RGB_GREEN, std::to_string(colour.green));
  SetControlText(IDC_RGB_BLUE, std::to_string(colour.blue));
}

bool TRGBDlg::HandleButton(int id) {
  if (id != IDC_RGB_APPLY) return false;
  ApplyTyped();
  return true;
}

void TRGBDlg::ApplyTyped() {
  const std::array<std::string, 3> texts{ControlText(IDC_RGB_RED), ControlText(IDC_RGB_GREEN),
                                         ControlText(IDC_RGB_BLUE)};
  const short status = window_.ApplyRgbValues(texts);
  if (status != 0) window_.ErrorBox(status);
}
