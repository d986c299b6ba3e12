/*
 * Runs the one-value input dialog on the caller's own string and reports whether OK closed it.
 */
#include "figwin/TypedTextDialog.h"

#include "shell/TInpDlg.h"

bool AskTypedText(Window* parent, StringId caption, StringId prompt, std::string& text, std::size_t length) {
  TInpDlg dialog(parent, ResourceStringOrEmpty(caption), ResourceStringOrEmpty(prompt), &text, length);
  return dialog.Execute() == kIdOk;
}
