/*
 * Shows the number as text in an input dialog, then parses and range-checks the answer.
 */
#include "shell/AskInteger.h"

#include "base/NumberText.h"
#include "base/StatusCodes.h"
#include "shell/TInpDlg.h"

int AskInteger(Window* parent, const std::string& caption, const std::string& prompt, int32_t minimum, int32_t maximum,
               int32_t& value) {
  constexpr size_t kBufferSize = 50;
  std::string text = std::to_string(value);
  TInpDlg dialog(parent, caption, prompt, &text, kBufferSize);
  // Cancelling leaves value as it was.
  if (dialog.Execute() != kIdOk) return ERR_CANNOT_SAVE;
  // Stored before the range check: with limits 1 and 10, typing 12 sets value to 12 and returns
  // ERR_OUT_OF_RANGE.
  value = ParseLeadingInteger(text);
  return (value < minimum || value > maximum) ? ERR_OUT_OF_RANGE : ERR_OK;
}
