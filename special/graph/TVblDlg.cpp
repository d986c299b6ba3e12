/*
 * Lets the user pick which two of the graph window's texts serve as its variables. The choice
 * lives in two list indices copied from the window; the buttons change these copies and rewrite
 * the shown names, and the window receives them only when the dialog is accepted.
 */
#include "special/graph/TVblDlg.h"

#include "base/StatusCodes.h"
#include "resources/ControlIds.h"
#include "shell/MessageBoxes.h"
#include "special/graph/TGraphWin.h"

TVblDlg::TVblDlg(TGraphWin& window)
    : TDlg(&window, DialogName{"GRVBLS"}),
      window_(window),
      horizontal_(window.HorizontalIndex()),
      vertical_(window.VerticalIndex()) {}

void TVblDlg::SetupDialog() {
  TDlg::SetupDialog();
  ClearList(GRVBLS::TEXTS);
  for (const TextItem& text : window_.Texts()) AddListItem(GRVBLS::TEXTS, text.text);
  ShowNames();
}

void TVblDlg::ShowNames() {
  // An index outside the list gives an empty name, so a variable without a text is shown blank.
  const auto name = [this](int index) {
    return index >= 0 && index < ListCount(GRVBLS::TEXTS) ? ListItem(GRVBLS::TEXTS, index) : std::string();
  };
  SetControlText(GRVBLS::HORIZONTAL_NAME, name(horizontal_));
  SetControlText(GRVBLS::VERTICAL_NAME, name(vertical_));
}

bool TVblDlg::HandleButton(ControlId id) {
  if (id != GRVBLS::HORIZONTAL && id != GRVBLS::VERTICAL) return false;
  const int chosen = SelectedListItem(GRVBLS::TEXTS);
  if (chosen < 0) {
    ErrorBox(this->Parent(), ERR_CHOOSE);
    return true;
  }
  (id == GRVBLS::HORIZONTAL ? horizontal_ : vertical_) = chosen;
  ShowNames();
  return true;
}

bool TVblDlg::CanClose() {
  // SetVariables discards the plotted curve, so an unchanged choice must not reach it.
  if (horizontal_ != window_.HorizontalIndex() || vertical_ != window_.VerticalIndex()) {
    window_.SetVariables(horizontal_, vertical_);
  }
  return true;
}
