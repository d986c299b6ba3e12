#include "draw/ExportDialogs.h"

#include <cmath>

#include "docwin/TFileMsgWin.h"
#include "base/RealText.h"
#include "base/NumberText.h"
#include "base/StatusCodes.h"

namespace {

std::string Fixed(Real value) {
  std::string text;
  FormatReal(value, 4, 2, text);
  return text;
}

// An integer typed into an edit; values beyond the int32 range count as out of range.
bool ParseInteger(const std::string& text, int32_t& value) {
  const Real number = ParseReal(text);
  if (!(std::fabs(number) <= 2147483647.0L)) return false;
  value = static_cast<int32_t>(number);
  return true;
}

}  // namespace

TTeXDlg::TTeXDlg(TFileMsgWin& window, PictexSettings& settings)
    : TDlg(&window, DialogName{"PICTEX"}), window_(window), settings_(settings) {}

void TTeXDlg::SetupDialog() {
  SetControlText(211, Fixed(settings_.widthCm));
  SetControlText(212, std::to_string(settings_.boxNumber));
  SetControlText(213, Fixed(settings_.blankFactor));
  for (int mode = 0; mode < 4; ++mode) SetChecked(251 + mode, settings_.mode == mode);
  TDlg::SetupDialog();
}

void TTeXDlg::Ok() {
  PictexSettings typed = settings_;
  for (int mode = 0; mode < 4; ++mode) {
    if (IsChecked(251 + mode)) typed.mode = mode;
  }
  typed.widthCm = ParseReal(ControlText(211));
  typed.blankFactor = ParseReal(ControlText(213));
  int16_t code = ParseInteger(ControlText(212), typed.boxNumber) ? CheckPictexSettings(typed) : ERR_OUT_OF_RANGE;
  if (code != 0) {
    window_.ErrorBox(code);
    return;
  }
  settings_ = typed;
  TDlg::Ok();
}

TSVGDlg::TSVGDlg(TFileMsgWin& window, int32_t& width, int32_t& height)
    : TDlg(&window, DialogName{"SVG"}), window_(window), width_(width), height_(height) {}

void TSVGDlg::SetupDialog() {
  SetControlText(211, std::to_string(width_));
  SetControlText(212, std::to_string(height_));
  TDlg::SetupDialog();
}

void TSVGDlg::Ok() {
  int32_t width = 0;
  int32_t height = 0;
  const bool numbers = ParseInteger(ControlText(211), width) && ParseInteger(ControlText(212), height);
  const int16_t code = numbers ? CheckSvgSize(width, height) : ERR_OUT_OF_RANGE;
  if (code != 0) {
    window_.ErrorBox(code);
    return;
  }
  width_ = width;
  height_ = height;
  TDlg::Ok();
}
