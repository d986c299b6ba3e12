#pragma once
// The construction-input dialog: up to five edits and three radio buttons on a dialog of the input-dialog table;
// "do" hands the typed texts, upper-cased, with the checked radio button to the window's input handler of the
// dialog's kind, "undo" takes back the last step when it is of the dialog's own step code. It stays open
// (modeless): Escape hides it, Enter does nothing.
#include <array>
#include <string>

#include "figwin/InputDialogs.h"
#include "shell/TDlg.h"

class TKestWin;

class TDoUndoDlg : public TDlg {
 public:
  TDoUndoDlg(TKestWin& window, InputDialogId which, InputKind kind, StepCode undoCode, const InputDialogTexts& texts);

  InputDialogId Which() const { return which_; }
  InputKind Kind() const { return kind_; }
  StepCode UndoCode() const { return undoCode_; }
  // Whether edit i (0 to 4) is read: its opening text was not empty, or the table says its command fills it.
  bool EditBound(int i) const { return bound_[static_cast<std::size_t>(i)]; }
  // On: "do" runs on unchanged texts too (the solids, which build one more each time).
  void SetAllowSameInput(bool allow) { allowSameInput_ = allow; }
  bool AllowSameInput() const { return allowSameInput_; }
  // The texts of the last "do" that built something, upper-cased; empty after "undo".
  const std::string& LastApplied(int i) const { return lastApplied_[static_cast<std::size_t>(i)]; }

  // The two buttons.
  void ApplyInput();
  void UndoInput();

  // Texts read from an edit: at most this many characters.
  static constexpr int kTextLength = 39;

 protected:
  void SetupDialog() override;
  void Ok() override {}
  void Cancel() override { HideDialog(); }
  bool HandleButton(ControlId id) override;

 private:
  TKestWin& window_;
  InputDialogId which_;
  InputKind kind_;
  StepCode undoCode_;
  InputDialogTexts texts_;
  InputDialogTexts lastApplied_;
  std::array<bool, INPUT_EDITS> bound_{};
  bool allowSameInput_ = false;
};
