/*
 * Edits a print format as text: SetupDialog turns it into strings and fills the controls, and
 * CanClose reads them back and lets the dialog close only when PrintFormatFromTexts accepts them.
 * The dialog resources differ in the controls they hold, so the current format supplies whatever
 * is not shown.
 */
#include "docwin/TPrnSpecsDlg.h"

#include "docwin/PrintFormatTexts.h"
#include "resources/ControlIds.h"
#include "shell/MessageBoxes.h"
#include "base/StatusCodes.h"

// The format is held by reference, so it must outlive the dialog.
TPrnSpecsDlg::TPrnSpecsDlg(Window* parent, DialogName resource, PrintFormat& format)
    : TDlg(parent, resource), format_(format) {}

DialogName TPrnSpecsDlg::ResourceForVariant(int variant) {
  switch (variant) {
    case 0: return DialogName{"PRNSPX0"};
    case 2: return DialogName{"PRNSPX2"};
    default: return DialogName{"PRNSPX1"};
  }
}

void TPrnSpecsDlg::SetupDialog() {
  TDlg::SetupDialog();
  const PrintFormatTexts texts = PrintFormatToTexts(format_);
  SetChecked(PRINT::BY_WIDTH, texts.widthChosen);
  SetChecked(PRINT::BY_UNIT, texts.perUnitChosen);
  SetControlText(PRINT::WIDTH, texts.width);
  SetControlText(PRINT::PER_UNIT, texts.perUnit);
  SetControlText(PRINT::LEFT, texts.left);
  SetControlText(PRINT::TOP, texts.top);
  for (ControlId id : {PRINT::WIDTH, PRINT::PER_UNIT, PRINT::LEFT, PRINT::TOP}) SetTextLimit(id, 18);
  SetChecked(PRINT::FRAME, texts.framePicture);
  SetChecked(PRINT::COLOUR, texts.colorPrinter);
}

bool TPrnSpecsDlg::CanClose() {
  // A dialog without some of the controls keeps the values it does not show.
  PrintFormatTexts texts = PrintFormatToTexts(format_);
  auto take = [this](ControlId id, std::string& text) {
    if (HasControl(id)) text = ControlText(id);
  };
  take(PRINT::WIDTH, texts.width);
  take(PRINT::PER_UNIT, texts.perUnit);
  take(PRINT::LEFT, texts.left);
  take(PRINT::TOP, texts.top);
  // BY_WIDTH alone decides between width and scale; BY_UNIT is set at the start but not read back.
  if (HasControl(PRINT::BY_WIDTH)) texts.widthChosen = IsChecked(PRINT::BY_WIDTH);
  if (HasControl(PRINT::FRAME)) texts.framePicture = IsChecked(PRINT::FRAME);
  if (HasControl(PRINT::COLOUR)) texts.colorPrinter = IsChecked(PRINT::COLOUR);
  if (!PrintFormatFromTexts(texts, format_)) {
    ErrorBox(Parent(), ERR_OUT_OF_RANGE);
    return false;
  }
  return true;
}
