/*
 * Shows the window's circles and hands the picked line's number back through the caller's pointer,
 * which must stay valid until the dialog closes.
 */
#include "plane/TSelCircDlg.h"

#include <string>

#include "docwin/FontSlot.h"
#include "plane/TKestEWin.h"
#include "resources/ControlIds.h"

TSelCircDlg::TSelCircDlg(TKestEWin& window, short* chosen)
    : TDlg(&window, DialogName{"SELCIRC"}), window_(window), chosen_(chosen) {}

void TSelCircDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetControlFont(SELCIRC::CIRCLES, window_.Fonts()[kListFontSlot].font);
  ClearList(SELCIRC::CIRCLES);
  for (const std::string& line : window_.CircleListLines()) AddListItem(SELCIRC::CIRCLES, line);
  FocusControl(SELCIRC::CIRCLES);
}

bool TSelCircDlg::CanClose() {
  const int count = ListCount(SELCIRC::CIRCLES);
  if (count == 0) return false;
  const int index = count == 1 ? 0 : SelectedListItem(SELCIRC::CIRCLES);
  if (index < 0) return false;
  // The line number serves as the circle's index, so lines must keep the order of CircleListLines.
  if (chosen_ != nullptr) *chosen_ = static_cast<short>(index);
  return true;
}
