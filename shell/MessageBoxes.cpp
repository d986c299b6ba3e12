/*
 * Turns status codes into message text from the string table and shows it in an OK box, with a
 * file's path added where one is concerned; questions go through TMsgDlg instead.
 */
#include "shell/MessageBoxes.h"

#include "platform/MessageBox.h"
#include "resources/Resources.h"
#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "shell/TMsgDlg.h"

std::string StatusText(int code) {
  const char* text = ResourceString(StatusMessageId(code));
  std::string result = text != nullptr ? text : "";
  // Resource texts are in code page 1250, one byte per character, so the cut cannot split a
  // character.
  if (result.size() > 255) result.resize(255);
  return result;
}

int ErrorBox(Window* parent, int code, const char* caption) {
  return MessageBox(parent, StatusText(code), caption != nullptr ? caption : "hmm ...", MessageBoxButtons::Ok);
}

std::string FileStatusText(int code, const std::string& path) {
  // For a code without a text the result starts with the line break, and the path is still shown.
  return StatusText(code) + "\n" + PathToCp1250(path);
}

int FileErrorBox(Window* parent, int code, const std::string& path) {
  return MessageBox(parent, FileStatusText(code, path), "hmm ...", MessageBoxButtons::Ok);
}

int AskBox(Window* parent, const std::string& caption, const std::string& text, int kind) {
  // The default for kind 2, and also for a kind other than 0 and 1.
  DialogName resource{"YNCMBOX"};
  if (kind == 0) resource = DialogName{"OKMBOX"};
  if (kind == 1) resource = DialogName{"YNMBOX"};
  TMsgDlg dialog(parent, resource, caption, text);
  return dialog.Execute();
}
