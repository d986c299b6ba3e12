#include "docwin/TPrnSpecsDlg.h"

#include "docwin/PrintFormatTexts.h"
#include "shell/MessageBoxes.h"
#include "base/StatusCodes.h"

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
  SetChecked(IDC_PRINT_BY_WIDTH, texts.widthChosen);
  SetChecked(IDC_PRINT_BY_UNIT, texts.perUnitChosen);
  SetControlText(IDC_PRINT_WIDTH, texts.width);
  SetControlText(IDC_PRINT_PER_UNIT, texts.perUnit);
  SetControlText(IDC_PRINT_LEFT, texts.left);
  SetControlText(IDC_PRINT_TOP, texts.top);
  for (int id : {IDC_PRINT_WIDTH, IDC_PRINT_PER_UNIT, IDC_PRINT_LEFT, IDC_PRINT_TOP}) SetTextLimit(id, 18);
  SetChecked(IDC_PRINT_FRAME, texts.framePicture);
  SetChecked(IDC_PRINT_COLOR, texts.colorPrinter);
}

bool TPrnSpecsDlg::CanClose() {
  // A dialog without some of the controls keeps the values it does not show.
  PrintFormatTexts texts = PrintFormatToTexts(format_);
  auto take = [this](int id, std::string& text) {
    if (HasControl(id)) text = ControlText(id);
  };
  take(IDC_PRINT_WIDTH, texts.width);
  take(IDC_PRINT_PER_UNIT, texts.perUnit);
  take(IDC_PRINT_LEFT, texts.left);
  take(IDC_PRINT_TOP, texts.top);
  if (HasControl(IDC_PRINT_BY_WIDTH)) texts.widthChosen = IsChecked(IDC_PRINT_BY_WIDTH);
  if (HasControl(IDC_PRINT_FRAME)) texts.framePicture = IsChecked(IDC_PRINT_FRAME);
  if (HasControl(IDC_PRINT_COLOR)) texts.colorPrinter = IsChecked(IDC_PRINT_COLOR);
  if (!PrintFormatFromTexts(texts, format_)) {
    ErrorBox(Parent(), ERR_OUT_OF_RANGE);
    return false;
  }
  return true;
}
