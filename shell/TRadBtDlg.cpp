/*
 * Shows radio buttons and edits over the caller's data. SetupDialog keeps the incoming choice as
 * the number of buttons, since Ok later overwrites that same variable with the answer.
 */
#include "shell/TRadBtDlg.h"

#include "resources/ControlIds.h"
#include "shell/TGenDlg.h"

namespace {

// Null entries keep their place, so that a buffer's index still names its edit.
std::vector<std::string*> FirstFive(std::vector<std::string*> buffers) {
  if (buffers.size() > 5) buffers.resize(5);
  return buffers;
}

int EditLimit(size_t bufferSize) { return bufferSize == 0 ? 0 : static_cast<int>(bufferSize - 1); }

}  // namespace

TRadBtDlg::TRadBtDlg(Window* parent, DialogName resource, int32_t* choice, size_t bufferSize,
                     std::vector<std::string*> buffers)
    : TDlg(parent, resource), choice_(choice), bufferSize_(bufferSize), buffers_(FirstFive(std::move(buffers))) {}

TRadBtDlg::TRadBtDlg(Window* parent, const DialogResource* resource, int32_t* choice, size_t bufferSize,
                     std::vector<std::string*> buffers)
    : TDlg(parent, resource), choice_(choice), bufferSize_(bufferSize), buffers_(FirstFive(std::move(buffers))) {}

void TRadBtDlg::SetupDialog() {
  // Without a choice the count is 0, and the search in Ok looks at no button.
  count_ = choice_ != nullptr ? *choice_ : 0;
  for (size_t i = 0; i < buffers_.size(); ++i) {
    if (buffers_[i] == nullptr) continue;
    const ControlId id = GENERIC::EDITS.At(static_cast<int>(i));
    SetTextLimit(id, EditLimit(bufferSize_));
    SetControlText(id, *buffers_[i]);
  }
  SetChecked(GENERIC::RADIOS.At(0), true);
  TDlg::SetupDialog();
}

void TRadBtDlg::Ok() {
  if (!CanClose()) return;
  for (size_t i = 0; i < buffers_.size(); ++i) {
    if (buffers_[i] == nullptr) continue;
    std::string text = ControlText(GENERIC::EDITS.At(static_cast<int>(i)));
    if (text.size() > static_cast<size_t>(EditLimit(bufferSize_))) text.resize(static_cast<size_t>(EditLimit(bufferSize_)));
    *buffers_[i] = std::move(text);
  }
  if (choice_ != nullptr) {
    // Searches from the last button down. With N = 3 and the second button checked, k = 3 fails
    // and k = 2 is stored; if none is checked, the choice still holds N.
    for (int32_t k = count_; k >= 1; --k) {
      if (IsChecked(GENERIC::RADIOS.At(k - 1))) {
        *choice_ = k;
        break;
      }
    }
  }
  EndDialog(kIdOk);
}
