/*
 * Passes the message box to the current back end and returns its answer.
 */
#include "platform/MessageBox.h"

int MessageBox(Window* owner, const std::string& text, const std::string& caption, MessageBoxButtons buttons,
               MessageBoxIcon icon) {
  return CurrentBackend().ShowMessageBox(owner, text, caption, buttons, icon);
}
