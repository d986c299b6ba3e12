/*
 * Shows the export settings for editing and writes them back only when they pass the checks. Each
 * dialog holds references to its caller's values: SetupDialog copies them into the controls, and
 * Ok parses the controls into locals, has them checked and assigns them in one go. The referenced
 * values must therefore outlive the dialog.
 */
#include "draw/ExportDialogs.h"

#include <cmath>

#include "docwin/TFileMsgWin.h"
#include "base/RealText.h"
#include "base/NumberText.h"
#include "base/StatusCodes.h"
#include "resources/ControlIds.h"

namespace {

std::string Fixed(Real value) {
  std::string text;
  FormatReal(value, 4, 2, text);
  return text;
}

// An integer typed into an edit; values beyond the int32 range count as out of range.
bool ParseInteger(const std::string& text, int32_t& value) {
  const Real number = ParseReal(text);
  // Written as a negated test so that NaN, which fails every comparison, is refused too and never
  // reaches the cast. The cast drops the fraction: 12.7 gives 12.
  if (!(std::fabs(number) <= 2147483647.0L)) return false;
  value = static_cast<int32_t>(number);
  return true;
}

}  // namespace

TTeXDlg::TTeXDlg(TFileMsgWin& window, PictexSettings& settings)
    : TDlg(&window, DialogName{"PICTEX"}), window_(window), settings_(settings) {}

void TTeXDlg::SetupDialog() {
  SetControlText(PICTEX::WIDTH, Fixed(settings_.widthCm));
  SetControlText(PICTEX::BOX_NUMBER, std::to_string(settings_.boxNumber));
  SetControlText(PICTEX::BLANK_FACTOR, Fixed(settings_.blankFactor));
  for (int mode = 0; mode < PICTEX::MODES.Count(); ++mode) SetChecked(PICTEX::MODES.At(mode), settings_.mode == mode);
  TDlg::SetupDialog();
}

void TTeXDlg::Ok() {
  // Starting from the current settings keeps the old mode when no mode button is checked.
  PictexSettings typed = settings_;
  for (int mode = 0; mode < 4; ++mode) {
    if (IsChecked(PICTEX::MODES.At(mode))) typed.mode = mode;
  }
  typed.widthCm = ParseReal(ControlText(PICTEX::WIDTH));
  typed.blankFactor = ParseReal(ControlText(PICTEX::BLANK_FACTOR));
  // The settings are checked only once the box number has parsed; a failed parse gives the range
  // error directly.
  int16_t code = ParseInteger(ControlText(PICTEX::BOX_NUMBER), typed.boxNumber) ? CheckPictexSettings(typed) : ERR_OUT_OF_RANGE;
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
  SetControlText(SVG::WIDTH, std::to_string(width_));
  SetControlText(SVG::HEIGHT, std::to_string(height_));
  TDlg::SetupDialog();
}

void TSVGDlg::Ok() {
  int32_t width = 0;
  int32_t height = 0;
  const bool numbers = ParseInteger(ControlText(SVG::WIDTH), width) && ParseInteger(ControlText(SVG::HEIGHT), height);
  const int16_t code = numbers ? CheckSvgSize(width, height) : ERR_OUT_OF_RANGE;
  if (code != 0) {
    window_.ErrorBox(code);
    return;
  }
  width_ = width;
  height_ = height;
  TDlg::Ok();
}
