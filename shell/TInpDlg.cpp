/*
 * Runs two dialogs that show caller-owned strings in edits and write them back when closed with
 * OK. Each constructor only stores captions, labels and pointers; SetupDialog fills the controls
 * and then hands over to TDlg::SetupDialog. Ok asks CanClose first, so a refused close leaves the
 * strings untouched. A null value pointer is skipped in both directions.
 */
#include "resources/ControlIds.h"
#include "shell/TInpDlg.h"

namespace {

constexpr int kPromptLimit = 50;

// A size of 82 gives 80 characters; sizes 0 and 1 give 0, because the unsigned subtraction would
// wrap round to a huge limit.
int EditLimit(size_t bufferSize) { return bufferSize < 2 ? 0 : static_cast<int>(bufferSize - 2); }

std::string Cut(std::string text, int limit) {
  if (text.size() > static_cast<size_t>(limit)) text.resize(static_cast<size_t>(limit));
  return text;
}

}  // namespace

TInpDlg::TInpDlg(Window* parent, std::string caption, std::string prompt, std::string* value, size_t bufferSize)
    : TDlg(parent, DialogName{"ONEINPUT"}),
      caption_(std::move(caption)),
      prompt_(std::move(prompt)),
      value_(value),
      bufferSize_(bufferSize) {}

void TInpDlg::SetupDialog() {
  SetTitle(caption_);
  SetControlText(ONEINPUT::PROMPT, Cut(prompt_, kPromptLimit));
  SetTextLimit(ONEINPUT::VALUE, EditLimit(bufferSize_));
  if (value_ != nullptr) SetControlText(ONEINPUT::VALUE, *value_);
  TDlg::SetupDialog();
}

void TInpDlg::Ok() {
  if (!CanClose()) return;
  // The text is cut again here, so the length written back doesn't depend on the edit having kept
  // its limit.
  if (value_ != nullptr) *value_ = Cut(ControlText(ONEINPUT::VALUE), EditLimit(bufferSize_));
  EndDialog(kIdOk);
}

TInp2Dlg::TInp2Dlg(Window* parent, std::string caption, DialogName resource, std::string label1, std::string label2,
                   std::string* value1, std::string* value2, size_t bufferSize, std::string label3,
                   std::string* value3)
    : TDlg(parent, resource),
      caption_(std::move(caption)),
      labels_{std::move(label1), std::move(label2), std::move(label3)},
      values_{value1, value2, value3},
      bufferSize_(bufferSize) {}

TInp2Dlg::TInp2Dlg(Window* parent, std::string caption, const DialogResource* resource, std::string label1,
                   std::string label2, std::string* value1, std::string* value2, size_t bufferSize,
                   std::string label3, std::string* value3)
    : TDlg(parent, resource),
      caption_(std::move(caption)),
      labels_{std::move(label1), std::move(label2), std::move(label3)},
      values_{value1, value2, value3},
      bufferSize_(bufferSize) {}

void TInp2Dlg::SetupDialog() {
  SetTitle(caption_);
  for (int i = 0; i < 3; ++i) {
    // A value that is null leaves its label unset too. The index isn't closed up, so value3
    // belongs to the third edit even when value2 is null.
    if (values_[i] == nullptr) continue;
    SetControlText(GENERIC::PROMPTS.At(i), labels_[i]);
    SetTextLimit(GENERIC::EDITS.At(i), EditLimit(bufferSize_));
    SetControlText(GENERIC::EDITS.At(i), *values_[i]);
  }
  TDlg::SetupDialog();
}

void TInp2Dlg::Ok() {
  if (!CanClose()) return;
  for (int i = 0; i < 3; ++i) {
    if (values_[i] != nullptr) *values_[i] = Cut(ControlText(GENERIC::EDITS.At(i)), EditLimit(bufferSize_));
  }
  EndDialog(kIdOk);
}
