// The plain text files of the text windows: the window reads at most its capacity, up to the first zero byte, and
// shows it unmodified; saved, the file holds that text and one zero byte and reads back to the same text. A file
// that cannot be read leaves the window's text and caption as they were. A search for a piece of the file finds it
// (or ends at the start) with the selection inside the text.
#include "docwin/TTextWin.h"
#include "docwin/TextFile.h"
#include "fuzz/support/FuzzSupport.h"

#include <string>
#include <vector>

namespace {

TTextWin& TextWindow() {
  static TTextWin* window = [] {
    UseHeadlessProgram();
    auto* made = new TTextWin(nullptr, "tekst", "tekst.txt", "", 0);
    made->Create();
    return made;
  }();
  return *window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TTextWin& window = TextWindow();
  const std::string input = ScratchFile("input.txt");
  PutFile(input, data, size);

  // A file that is not there first: nothing changes.
  const std::string before = window.StoredText();
  const std::string title = window.Title();
  window.SetDocumentPath(ScratchFile("missing.txt"), true);
  Require(window.LoadDocument() != 0, "a missing file is refused");
  Require(window.StoredText() == before && window.Title() == title, "a refused file leaves the window as it was");

  window.SetDocumentPath(input, true);
  Require(window.LoadDocument() == 0, "a text file is read");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string expected = bytes.substr(0, std::min(bytes.find('\0'), window.Capacity()));
  Require(window.StoredText() == expected, "the text is the file up to its first zero byte, within the capacity");
  Require(window.Edit().text == expected && !window.Edit().modified, "the text is shown unmodified");

  const std::string saved = ScratchFile("saved.txt");
  window.SetDocumentPath(saved, true);
  Require(window.WriteDocument(), "the text is saved");
  std::vector<uint8_t> written = FileBytes(saved);
  Require(written.size() == expected.size() + 1 && written.back() == 0 &&
              std::string(written.begin(), written.end() - 1) == expected,
          "the saved file is the text and one zero byte");
  Require(window.LoadDocument() == 0 && window.StoredText() == expected, "the saved file reads back the same text");

  if (!expected.empty()) {
    const std::string pattern = expected.substr(expected.size() / 2, 4);
    const bool found = window.FindText(pattern);
    const TextEditState& edit = window.Edit();
    Require(edit.selectionStart <= edit.selectionEnd && edit.selectionEnd <= edit.text.size(),
            "the selection stays inside the text");
    (void)found;
  }
  return 0;
}
