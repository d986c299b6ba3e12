/*
 * Runs dialogs made of a row of edit controls, and in TGenBoolDlg two check boxes as well, on
 * variables that belong to the caller. SetupDialog copies the variables into the controls, and Ok
 * copies the controls back through TransferOut once CanClose agrees. The strings and flags are
 * held by pointer, so they must outlive the dialog.
 */
#include "resources/ControlIds.h"
#include "shell/TGenDlg.h"

namespace {

constexpr size_t kMaxEdits = 7;

// The size counts a terminating zero: a buffer of 50 takes 49 characters. Size 0 is handled apart
// because subtracting 1 from an unsigned zero would wrap round.
int EditLimit(size_t bufferSize) { return bufferSize == 0 ? 0 : static_cast<int>(bufferSize - 1); }

// Pointers past the limit are dropped, so their strings are neither shown nor changed.
std::vector<std::string*> FirstBuffers(std::vector<std::string*> buffers, size_t most) {
  if (buffers.size() > most) buffers.resize(most);
  return buffers;
}

}  // namespace

TGenDlg::TGenDlg(Window* parent, DialogName resource, size_t bufferSize, std::vector<std::string*> buffers,
                 DialogPosition* position)
    : TDlg(parent, resource, position), bufferSize_(bufferSize), buffers_(FirstBuffers(std::move(buffers), kMaxEdits)) {}

TGenDlg::TGenDlg(Window* parent, const DialogResource* resource, size_t bufferSize,
                 std::vector<std::string*> buffers, DialogPosition* position)
    : TDlg(parent, resource, position), bufferSize_(bufferSize), buffers_(FirstBuffers(std::move(buffers), kMaxEdits)) {}

void TGenDlg::SetupDialog() {
  for (size_t i = 0; i < buffers_.size(); ++i) {
    // A null entry still uses up its place: with {a, null, b}, b belongs to the third edit
    // control, not the second.
    if (buffers_[i] == nullptr) continue;
    const ControlId id = GENERIC::EDITS.At(static_cast<int>(i));
    SetTextLimit(id, EditLimit(bufferSize_));
    SetControlText(id, *buffers_[i]);
  }
  TDlg::SetupDialog();
}

void TGenDlg::Ok() {
  // A refusal leaves the dialog open and the caller's strings untouched.
  if (!CanClose()) return;
  TransferOut();
  EndDialog(kIdOk);
}

void TGenDlg::TransferOut() {
  for (size_t i = 0; i < buffers_.size(); ++i) {
    if (buffers_[i] == nullptr) continue;
    std::string text = ControlText(GENERIC::EDITS.At(static_cast<int>(i)));
    // Holds the result to the same limit as the control, so that the caller's string stays below
    // bufferSize_ whatever the control returns.
    if (text.size() > static_cast<size_t>(EditLimit(bufferSize_))) text.resize(static_cast<size_t>(EditLimit(bufferSize_)));
    *buffers_[i] = std::move(text);
  }
}

// Cuts the list to six before the base class applies its own limit of seven, so a seventh string
// is ignored here.
TGenBoolDlg::TGenBoolDlg(Window* parent, DialogName resource, bool* flag1, bool* flag2, size_t bufferSize,
                         std::vector<std::string*> buffers)
    : TGenDlg(parent, resource, bufferSize, FirstBuffers(std::move(buffers), 6)), flag1_(flag1), flag2_(flag2) {}

TGenBoolDlg::TGenBoolDlg(Window* parent, const DialogResource* resource, bool* flag1, bool* flag2, size_t bufferSize,
                         std::vector<std::string*> buffers)
    : TGenDlg(parent, resource, bufferSize, FirstBuffers(std::move(buffers), 6)), flag1_(flag1), flag2_(flag2) {}

void TGenBoolDlg::SetupDialog() {
  // A null flag leaves its check box as it stands, and TransferOut skips it in the same way.
  if (flag1_ != nullptr) SetChecked(GENERIC::CHECKS.At(0), *flag1_);
  if (flag2_ != nullptr) SetChecked(GENERIC::CHECKS.At(1), *flag2_);
  TGenDlg::SetupDialog();
}

void TGenBoolDlg::TransferOut() {
  TGenDlg::TransferOut();
  if (flag1_ != nullptr) *flag1_ = IsChecked(GENERIC::CHECKS.At(0));
  if (flag2_ != nullptr) *flag2_ = IsChecked(GENERIC::CHECKS.At(1));
}
