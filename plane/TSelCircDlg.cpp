#include "plane/TSelCircDlg.h"

#include <string>

#include "docwin/FontSlot.h"
#include "plane/TKestEWin.h"

TSelCircDlg::TSelCircDlg(TKestEWin& window, short* chosen)
    : TDlg(&window, DialogName{"SELCIRC"}), window_(window), chosen_(chosen) {}

void TSelCircDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetControlFont(kCircleList, window_.Fonts()[kListFontSlot].font);
  ClearList(kCircleList);
  for (const std::string& line : window_.CircleListLines()) AddListItem(kCircleList, line);
  FocusControl(kCircleList);
}

bool TSelCircDlg::CanClose() {
  const int count = ListCount(kCircleList);
  if (count == 0) return false;
  const int index = count == 1 ? 0 : SelectedListItem(kCircleList);
  if (index < 0) return false;
  if (chosen_ != nullptr) *chosen_ = static_cast<short>(index);
  return true;
}
