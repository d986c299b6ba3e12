/*
 * Shows the allowed kinds as check boxes and writes them back to the caller's array. Box k stands
 * for kind k in both directions.
 */
#include "special/guessing/TGuessDlg.h"

#include "base/StatusCodes.h"
#include "resources/ControlIds.h"
#include "shell/MessageBoxes.h"

TGuessDlg::TGuessDlg(Window& parent, GuessKinds& kinds) : TDlg(&parent, DialogName{"GUESS"}), kinds_(kinds) {}

void TGuessDlg::SetupDialog() {
  TDlg::SetupDialog();
  for (int k = 0; k < GUESS_KIND_COUNT; ++k) SetChecked(GUESS::KINDS.At(k), kinds_[static_cast<std::size_t>(k)]);
}

bool TGuessDlg::CanClose() {
  // The boxes are gathered in a local copy, so a refused set with nothing ticked leaves the
  // caller's kinds as they were and the dialog open.
  GuessKinds ticked{};
  bool any = false;
  for (int k = 0; k < GUESS_KIND_COUNT; ++k) {
    ticked[static_cast<std::size_t>(k)] = IsChecked(GUESS::KINDS.At(k));
    any = any || ticked[static_cast<std::size_t>(k)];
  }
  if (!any) {
    ErrorBox(Parent(), ERR_NEED_AT_LEAST_ONE);
    return false;
  }
  kinds_ = ticked;
  return true;
}
