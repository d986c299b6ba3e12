#pragma once
// The tip-of-the-day dialog: modeless, one tip of the string table at a time, stepping forward and backward
// through all tips in a random but complete order. Its check box decides whether it opens at the next start; the
// choice is kept in the one-byte tip flag file.
#include "base/StringId.h"
#include "docwin/TipCycle.h"
#include "shell/TDlg.h"

#include <cstdint>
#include <string>


// The tip flag file: one byte, non-zero when the tips show at start. A missing or empty file counts as 1.
bool ReadTipFlag(const std::string& path);
// Writes the one byte; false (the file unchanged) when it cannot be written.
bool WriteTipFlag(const std::string& path, bool showAtStart);

class TTipsDlg : public TDlg {
 public:
  // The tips are the strings of a run; CurrentTip is a string id of it. A start below 0 and a step of 0 or less
  // are chosen at random.
  TTipsDlg(Window* parent, DialogName resource, StringRun tips, bool showAtStart, std::string flagPath,
           DialogPosition* position, int32_t startId, int32_t step);

  bool ShowAtStart() const { return showAtStart_; }
  int32_t CurrentTip() const { return cycle_.Current(); }
  int32_t Step() const { return cycle_.Step(); }

  void CmTipNext();
  void CmTipPrevious();
  void CmToggleTipsAtStart();
  void CmCloseTipsDialog() { HideDialog(); }

 protected:
  void SetupDialog() override;
  bool HandleButton(ControlId id) override;
  void Cancel() override { HideDialog(); }

 private:
  void ShowTip();

  StringRun tips_;
  TipCycle cycle_;
  bool showAtStart_;
  std::string flagPath_;
};
