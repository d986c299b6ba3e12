// The commands every drawing window binds: axes on and off, label and line options, pen widths of axes and grid,
// zoom factor, pan step and the four pan keys, the pi and minus characters, and the SVG export.
#include <cstdint>
#include <string>

#include "base/NumberText.h"
#include "base/StatusCodes.h"
#include "docwin/StringResource.h"
#include "draw/TOAKWing.h"
#include "kernel/Constants.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "shell/TInpDlg.h"

namespace {

// Buffer sizes of the one-input dialog for edits of at most 20 and 10 characters.
constexpr size_t kLongEdit = 22;
constexpr size_t kShortEdit = 12;

// The lower bound keeps out control characters and the upper one keeps the code within a single
// byte: 32 and 255 pass, 31 and 256 do not.
bool CharacterCodeInRange(int32_t code) { return code >= 32 && code <= 255; }

}  // namespace

CommandTable<TOAKWing> TOAKWing::Commands() {
  // The array is static, so a table that merely refers to it stays valid after the return.
  static constexpr CommandEntry<TOAKWing> kTable[] = {
      {CM_AXES, &TOAKWing::CmToggleAxes, nullptr},
      {CM_OPAQUE_LABELS, &TOAKWing::CmOpaqueLabels, nullptr},
      {CM_SVG_FILE, &TOAKWing::CmSvgFile, nullptr},
      {CM_COLOR_DOTTED_LINES, &TOAKWing::CmColorDottedLines, nullptr},
      {CM_DOTTED_LINE_COLOR, &TOAKWing::CmDottedLineColor, nullptr},
      {CM_AXES_PRINT_WIDTH, &TOAKWing::CmAxesPrintWidth, nullptr},
      {CM_AXES_SCREEN_WIDTH, &TOAKWing::CmAxesScreenWidth, nullptr},
      {CM_GRID_PRINT_WIDTH, &TOAKWing::CmGridPrintWidth, nullptr},
      {CM_GRID_SCREEN_WIDTH, &TOAKWing::CmGridScreenWidth, nullptr},
      {CM_ZOOM_FACTOR, &TOAKWing::CmZoomFactor, nullptr},
      {CM_PAN_PERCENT, &TOAKWing::CmPanPercent, nullptr},
      {CM_PAN_LEFT, &TOAKWing::CmPanLeft, nullptr},
      {CM_PAN_RIGHT, &TOAKWing::CmPanRight, nullptr},
      {CM_PAN_DOWN, &TOAKWing::CmPanDown, nullptr},
      {CM_PAN_UP, &TOAKWing::CmPanUp, nullptr},
      {CM_FILLED_ARROWHEADS, &TOAKWing::CmFilledArrowheads, nullptr},
      {CM_MINUS_SIGN, &TOAKWing::CmMinusSign, nullptr},
      {CM_PI_SYMBOL, &TOAKWing::CmPiSymbol, nullptr},
  };
  return kTable;
}

// The status is 0 whatever the text holds, so at this level AskPositiveReal can refuse a number
// only by its size; an override can report errors of its own through the status.
int16_t TOAKWing::ParseNumber(const std::string& text, Real& value) {
  value = ParseReal(text);
  return 0;
}

void TOAKWing::ToggleAxes() {
  axes.shown = !axes.shown;
  RefreshMenuChecks(false);
  InvalidateLayer(1);
  Invalidate();
}

// With the axes hidden or drawn without arrowheads, no arrowhead is on the picture, so the layer
// is left as it is.
void TOAKWing::RefreshAxesLayer() {
  if (!axes.shown || !axes.arrows) return;
  InvalidateLayer(1);
  Invalidate();
}

void TOAKWing::RefreshMenuChecks(bool redrawMenuBar) {
  Menu& menu = GetMenu();
  menu.Check(CM_OPAQUE_LABELS, drawing.opaqueLabels);
  menu.Check(CM_FILLED_ARROWHEADS, axes.filledArrowheads);
  menu.Check(CM_COLOR_DOTTED_LINES, drawing.coloredDottedLines);
  menu.Check(CM_AXES, axes.shown);
  menu.Check(CM_MINUS_SIGN, drawing.minusReplacement);
  TOAKWin::RefreshMenuChecks(redrawMenuBar);
}

void TOAKWing::ApplyPictureSize() {
  TOAKWin::ApplyPictureSize();
  SyncPicture();
  // The scale comes last, after the base and SyncPicture have dealt with the new picture size.
  view_.UpdateScale();
}

Real TOAKWing::PrintWidthInches() {
  // Of the two print settings the positive one is the user's choice: a fixed width, or a scale.
  const PrintFormat& format = GetPrintFormat();
  if (format.pictureWidth > 0) return format.pictureWidth;
  // The view spans twice its half width: with a half width of 5 units and 0.5 inches per unit the
  // picture prints 5 inches wide.
  return 2 * view_.HalfSizes().x * format.inchesPerUnit;
}

void TOAKWing::CmOpaqueLabels() {
  drawing.opaqueLabels = !drawing.opaqueLabels;
  InvalidateLayer(0);
  // Tick labels and axis names also go through DrawWorldLabel and its box, so their layer is
  // redrawn too, but only while the axes show.
  if (axes.shown) InvalidateLayer(1);
  SetModified();
  RefreshMenuChecks(false);
  Invalidate();
}

void TOAKWing::CmColorDottedLines() {
  drawing.coloredDottedLines = !drawing.coloredDottedLines;
  RefreshMenuChecks(false);
  SetModified();
  InvalidateLayer(1);
  Invalidate();
}

void TOAKWing::CmDottedLineColor() {
  OpenColorPicker(STR_DOTTED_COLOUR_CAPTION, &drawing.dottedLineColor, -1, nullptr);
  SetModified();
}

// Returns true only when a different, acceptable value was stored. Starting from 3, typing 4
// stores it and gives true; 3 again gives false, and so do -1 and 40000 after their messages. Zero
// is accepted here, so a caller that needs at least 1 must see to that itself.
bool TOAKWing::AskShortValue(int16_t& variable, StringId prompt) {
  std::string text = std::to_string(variable);
  TInpDlg dialog(this, StringResource(STR_INPUT_CAPTION), StringResource(prompt), &text, kLongEdit);
  if (dialog.Execute() != kIdOk) return false;
  const int32_t value = ParseLeadingInteger(text);
  if (value < 0) {
    ErrorBox(ERR_NOT_POSITIVE);
    return false;
  }
  // A width must fit the 16-bit field the documents keep it in.
  if (value > INT16_MAX) {
    ErrorBox(ERR_OUT_OF_RANGE);
    return false;
  }
  if (value == variable) return false;
  variable = static_cast<int16_t>(value);
  return true;
}

void TOAKWing::AskPrintWidth(int16_t& width) {
  if (AskShortValue(width, STR_PEN_WIDTH_PROMPT)) SetModified();
  // AskShortValue lets 0 through, so a typed 0 becomes 1 here. The line runs after a cancelled
  // dialog as well, which also raises a stored width below 1.
  if (width < 1) width = 1;
}

void TOAKWing::AskScreenWidth(int16_t& width, bool drawn) {
  if (!AskShortValue(width, STR_SCREEN_PEN_WIDTH_PROMPT)) return;
  SetModified();
  // While the axes are hidden their new width is stored but nothing visible changes, so no repaint
  // is asked for. The grid width passes true and is always repainted.
  if (!drawn) return;
  InvalidateLayer(viewRefreshLayer);
  Invalidate();
}

void TOAKWing::CmAxesPrintWidth() { AskPrintWidth(axes.axesPrintWidth); }
void TOAKWing::CmAxesScreenWidth() { AskScreenWidth(axes.axesScreenWidth, axes.shown); }
void TOAKWing::CmGridPrintWidth() { AskPrintWidth(axes.gridPrintWidth); }
void TOAKWing::CmGridScreenWidth() { AskScreenWidth(axes.gridScreenWidth, true); }

bool TOAKWing::AskPositiveReal(StringId prompt, const std::string& shown, Real& value) {
  std::string text = shown;
  TInpDlg dialog(this, StringResource(STR_INPUT_CAPTION), StringResource(prompt), &text, kLongEdit);
  if (dialog.Execute() != kIdOk) return false;
  SetModified();
  Real typed = 0;
  int16_t status = ParseNumber(text, typed);
  // An error from ParseNumber takes precedence, as the size is tested only at status 0. Zero,
  // negative numbers and positive ones below EPS_ZERO are all refused.
  if (status == 0 && typed < EPS_ZERO) status = ERR_NOT_POSITIVE;
  if (status > 0) {
    ErrorBox(status);
    return false;
  }
  // Written only on success, so a cancelled or refused entry leaves the caller's setting alone.
  value = typed;
  return true;
}

void TOAKWing::CmZoomFactor() {
  std::string shown;
  FormatMeasure(viewSteps.zoomFactor, shown);
  Real value = 0;
  if (AskPositiveReal(STR_ZOOM_FACTOR_PROMPT, shown, value)) viewSteps.zoomFactor = value;
}

void TOAKWing::CmPanPercent() {
  std::string shown;
  FormatReal(viewSteps.panStep * 100, 4, 2, shown);
  Real value = 0;
  // The step is kept as a fraction but shown and typed as a percentage: 25 is stored as 0.25 and
  // shown as 25 again.
  if (AskPositiveReal(STR_PAN_PERCENT_PROMPT, shown, value)) viewSteps.panStep = value * 0.01L;
}

void TOAKWing::CmFilledArrowheads() {
  axes.filledArrowheads = !axes.filledArrowheads;
  RefreshMenuChecks(false);
  SetModified();
  RefreshAxesLayer();
}

// For changes that reach beyond the axes layer: the minus character can occur in any label that
// passes through LabelText.
void TOAKWing::RefreshWholePicture() {
  RefreshMenuChecks(false);
  view_.viewPainted = false;
  Invalidate();
}

void TOAKWing::CmMinusSign() {
  // Going through unsigned char keeps codes above 127 positive where char is signed; otherwise 150
  // would be shown as -106 and then fail the range check.
  std::string text = std::to_string(static_cast<unsigned char>(drawing.minusCharacter));
  TInpDlg dialog(this, StringResource(STR_MINUS_CAPTION), StringResource(STR_MINUS_PROMPT), &text, kShortEdit);
  if (dialog.Execute() != kIdOk) {
    // Cancel is the way to switch the replacement off, while OK switches it on. The chosen
    // character is kept and proposed next time, and the picture is redrawn only if the replacement
    // was on.
    const bool wasOn = drawing.minusReplacement;
    drawing.minusReplacement = false;
    if (wasOn) RefreshWholePicture();
    return;
  }
  const int32_t code = ParseLeadingInteger(text);
  if (!CharacterCodeInRange(code)) {
    ErrorBox(ERR_OUT_OF_RANGE);
    return;
  }
  const char character = static_cast<char>(code);
  // Both parts are needed: confirming the same code while the replacement is off still changes the
  // labels and must repaint.
  const bool unchanged = drawing.minusReplacement && drawing.minusCharacter == character;
  drawing.minusReplacement = true;
  drawing.minusCharacter = character;
  if (!unchanged) RefreshWholePicture();
}

void TOAKWing::CmPiSymbol() {
  std::string text = std::to_string(axes.piCharacter);
  TInpDlg dialog(this, StringResource(STR_PI_CAPTION), StringResource(STR_PI_PROMPT), &text, kShortEdit);
  // Unlike in CmMinusSign, cancelling changes nothing here, since there is no on or off state for
  // the pi character.
  if (dialog.Execute() != kIdOk) return;
  const int32_t code = ParseLeadingInteger(text);
  if (!CharacterCodeInRange(code)) {
    ErrorBox(ERR_OUT_OF_RANGE);
    return;
  }
  axes.piCharacter = static_cast<int16_t>(code);
  RefreshWholePicture();
}
