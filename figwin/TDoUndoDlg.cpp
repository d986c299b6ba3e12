#include "figwin/TDoUndoDlg.h"

#include "base/StatusCodes.h"
#include "figwin/TKestWin.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

namespace {

// A step text holds 40 characters.
constexpr std::size_t kStoredLength = 40;

std::string UpperCaseLetters(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

TDoUndoDlg::TDoUndoDlg(TKestWin& window, InputDialogId which, InputKind kind, StepCode undoCode,
                       const InputDialogTexts& texts)
    : TDlg(&window, &InputDialogResource(which)),
      window_(window),
      which_(which),
      kind_(kind),
      undoCode_(undoCode),
      texts_(texts) {
  const InputDialogRow& row = InputDialogRowOf(which);
  for (int i = 0; i < INPUT_EDITS; ++i) {
    std::string& text = texts_[static_cast<std::size_t>(i)];
    if (text.size() > kStoredLength) text.resize(kStoredLength);
    // An edit that the opening command fills stays bound when its suggestion came out empty (an empty figure),
    // so that what the user types there is read.
    bound_[static_cast<std::size_t>(i)] = i < row.edits && (!text.empty() || i < row.bound);
    if (!bound_[static_cast<std::size_t>(i)]) text.clear();
  }
}

void TDoUndoDlg::SetupDialog() {
  TDlg::SetupDialog();
  for (int i = 0; i < INPUT_EDITS; ++i) {
    if (!bound_[static_cast<std::size_t>(i)]) continue;
    SetTextLimit(INPUT::EDITS.At(i), kTextLength);
    SetControlText(INPUT::EDITS.At(i), texts_[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i < INPUT_RADIOS; ++i) SetChecked(INPUT::RADIOS.At(i), false);
  SetChecked(INPUT::RADIOS.At(0), true);
}

bool TDoUndoDlg::HandleButton(ControlId id) {
  if (id == INPUT::DO) {
    ApplyInput();
    return true;
  }
  if (id == INPUT::UNDO) {
    UndoInput();
    return true;
  }
  return false;
}

void TDoUndoDlg::ApplyInput() {
  InputTexts input;
  for (int i = 0; i < INPUT_RADIOS; ++i) {
    if (IsChecked(INPUT::RADIOS.At(i))) input.choice = i + 1;
  }
  bool changed = false;
  for (int i = 0; i < INPUT_EDITS; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (bound_[k]) {
      std::string text = ControlText(INPUT::EDITS.At(i));
      if (text.size() > static_cast<std::size_t>(kTextLength)) text.resize(static_cast<std::size_t>(kTextLength));
      texts_[k] = UpperCaseLetters(text);
    }
    if (texts_[k] != lastApplied_[k]) changed = true;
    input.text[k] = texts_[k];
  }
  if (!changed && !allowSameInput_) {
    window_.ErrorBox(ERR_NOTHING_TO_DO);
    return;
  }
  const std::size_t steps = window_.History().DoneList().size();
  if (!window_.DispatchInput(kind_, input)) return;  // the handler's message was shown; the texts wait for a fix
  // A handler that reports success without building anything (a construction this window does not make) has
  // done nothing: say so, and let the same texts be tried again.
  if (window_.History().DoneList().size() == steps) {
    window_.ErrorBox(ERR_NOTHING_TO_DO);
    return;
  }
  lastApplied_ = texts_;
}

void TDoUndoDlg::UndoInput() {
  window_.UndoRedoStep(undoCode_);
  for (std::string& text : lastApplied_) text.clear();
}
