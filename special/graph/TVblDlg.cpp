#include "special/graph/TVblDlg.h"

#include "base/StatusCodes.h"
#include "shell/MessageBoxes.h"
#include "special/graph/TGraphWin.h"

TVblDlg::TVblDlg(TGraphWin& window)
    : TDlg(&window, DialogName{"GRVBLS"}),
      window_(window),
      horizontal_(window.HorizontalIndex()),
      vertical_(window.VerticalIndex()) {}

void TVblDlg::SetupDialog() {
  TDlg::SetupDialog();
  ClearList(IDC_GRAPH_TEXTS);
  for (const TextItem& text : window_.Texts()) AddListItem(IDC_GRAPH_TEXTS, text.text);
  ShowNames();
}

void TVblDlg::ShowNames() {
  const auto name = [this](int index) {
    return index >= 0 && index < ListCount(IDC_GRAPH_TEXTS) ? ListItem(IDC_GRAPH_TEXTS, index) : std::string();
  };
  SetControlText(IDC_GRAPH_HORIZONTAL_NAME, name(horizontal_));
  SetControlText(IDC_GRAPH_VERTICAL_NAME, name(vertical_));
}

bool TVblDlg::HandleButton(int id) {
  if (id != IDC_GRAPH_HORIZONTAL && id != IDC_GRAPH_VERTICAL) return false;
  const int chosen = SelectedListItem(IDC_GRAPH_TEXTS);
  if (chosen < 0) {
    ErrorBox(this->Parent(), ERR_CHOOSE);
    return true;
  }
  (id == IDC_GRAPH_HORIZONTAL ? horizontal_ : vertical_) = chosen;
  ShowNames();
  return true;
}

bool TVblDlg::CanClose() {
  if (horizontal_ != window_.HorizontalIndex() || vertical_ != window_.VerticalIndex()) {
    window_.SetVariables(horizontal_, vertical_);
  }
  return true;
}
