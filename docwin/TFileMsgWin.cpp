#include "docwin/TFileMsgWin.h"

#include "platform/MessageBox.h"
#include "resources/Resources.h"

namespace {

std::string StringOrEmpty(int id) {
  const char* text = ResourceString(id);
  return text != nullptr ? std::string(text) : std::string();
}

}  // namespace

TFileMsgWin::TFileMsgWin(Window* parent, const std::string& title) : Window(parent, title, WindowKind::Document) {}

void TFileMsgWin::ShowAboutBox() {
  const std::string lineBreak = "\r\n";
  std::string text = StringOrEmpty(300) + lineBreak;
  text += StringOrEmpty(1440) + " 22 " + StringOrEmpty(1446) + " 2008" + lineBreak + lineBreak;
  for (int id = 301; id <= 308; ++id) {
    text += StringOrEmpty(id) + lineBreak;
    if (id == 303 || id == 307) text += lineBreak;
  }
  text += lineBreak;
  for (int id = 310; id < 319; ++id) {
    const std::string line = StringOrEmpty(id);
    if (line.empty()) break;
    text += line + lineBreak;
  }
  text += lineBreak + StringOrEmpty(309);
  // The text is built in a buffer of 2000 bytes.
  if (text.size() > 1999) text.resize(1999);
  MessageBox(this, text, StringOrEmpty(298), MessageBoxButtons::Ok);
}
