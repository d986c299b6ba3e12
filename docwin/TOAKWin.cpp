#include "docwin/TOAKWin.h"

#include "platform/MessageBox.h"

#include <cstring>

TOAKWin::TOAKWin(Window* parent, const std::string& title) : TFileMsgWin(parent, title) {}

std::string HelpTextBody(const char* text) {
  if (text == nullptr) return {};
  std::string body(text, strnlen(text, 64000));
  const size_t marker = body.find("???");
  if (marker != std::string::npos) body.resize(marker);
  return body;
}

void TOAKWin::ShowHelpText(TextName resource, const char* /*keyword*/) {
  const TextResource* help = FindTextResource(resource);
  if (help == nullptr) return;
  // Until the help text window exists, the text is shown in a message box.
  MessageBox(this, HelpTextBody(help->text), resource.name, MessageBoxButtons::Ok);
}
