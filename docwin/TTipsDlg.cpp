/*
 * Shows one tip at a time from a run of strings and remembers whether tips appear at start.
 * Buttons arrive in HandleButton; the stepping ones move the cycle and then call ShowTip, which
 * reads the cycle's current id. The check box is the only control that writes the flag file.
 */
#include "docwin/TTipsDlg.h"

#include "base/FileIo.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"

#include <cstdlib>
#include <vector>

bool ReadTipFlag(const std::string& path) {
  std::vector<uint8_t> data;
  // A file that cannot be read, or that holds nothing, means that tips are shown.
  if (!ReadWholeFile(path, data, 4096) || data.empty()) return true;
  return data[0] != 0;
}

bool WriteTipFlag(const std::string& path, bool showAtStart) {
  return WriteFileAtomically(path, std::vector<uint8_t>{static_cast<uint8_t>(showAtStart ? 1 : 0)});
}

// The cycle runs over string ids, not over positions in the run.
TTipsDlg::TTipsDlg(Window* parent, DialogName resource, StringRun tips, bool showAtStart, std::string flagPath,
                   DialogPosition* position, int32_t startId, int32_t step)
    : TDlg(parent, resource, position),
      tips_(tips),
      cycle_(tips.first.Number(), tips.last.Number(), startId, step),
      showAtStart_(showAtStart),
      flagPath_(std::move(flagPath)) {}

void TTipsDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetChecked(TIPS::AT_START, showAtStart_);
  ShowTip();
}

// False tells the caller that the button is not one of this dialog's.
bool TTipsDlg::HandleButton(ControlId id) {
  switch (id) {
    case TIPS::NEXT: CmTipNext(); return true;
    case TIPS::PREVIOUS: CmTipPrevious(); return true;
    case TIPS::AT_START: CmToggleTipsAtStart(); return true;
    case TIPS::CLOSE: CmCloseTipsDialog(); return true;
    default: return false;
  }
}

void TTipsDlg::ShowTip() {
  // The id becomes a position in the run: with ids from 500, a current id of 503 is string 3.
  SetControlText(TIPS::TEXT, ResourceString(tips_.At(cycle_.Current() - tips_.first.Number())));
}

void TTipsDlg::CmTipNext() {
  cycle_.Next();
  ShowTip();
}

void TTipsDlg::CmTipPrevious() {
  cycle_.Previous();
  ShowTip();
}

void TTipsDlg::CmToggleTipsAtStart() {
  // The state is read from the box, not flipped here, so the member follows what the user sees.
  showAtStart_ = IsChecked(TIPS::AT_START);
  // A file that cannot be written keeps its old value; nothing is reported.
  WriteTipFlag(flagPath_, showAtStart_);
}
