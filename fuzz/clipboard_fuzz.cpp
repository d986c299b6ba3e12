// Text from the clipboard: points pasted into a plane, a hyperbolic and a space window (the first byte picks the
// window, 3 picks a text window), and text pasted into a text window. Pasting points either makes some, and the
// document with them saves, opens again and saves to the same bytes, or makes none: then it reports a failure and
// the window's document is exactly as it was. A text window takes the pasted text in place of its selection, cut
// to what still fits, with the caret after it.
#include "docwin/TTextWin.h"
#include "fuzz/support/FuzzSupport.h"
#include "plane/TKest2Win.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"
#include "space/TKestRMWin.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<TKest10Win*> PointWindows() {
  static std::vector<TKest10Win*> windows = [] {
    std::vector<TKest10Win*> made;
    for (TKest2Win* window : HarnessWindows<TKest2Win>({0, 1}, [](int hyperbolic) {
           return new TKest2Win(nullptr, "fuzz", hyperbolic);
         })) {
      window->SetFrame({0, 0, 200, 160});
      made.push_back(window);
    }
    for (TKestRMWin* window : HarnessWindows<TKestRMWin>({0}, [](int) { return new TKestRMWin(nullptr, "fuzz"); })) {
      window->SetFrame({0, 0, 160, 120});
      made.push_back(window);
    }
    return made;
  }();
  return windows;
}

TTextWin& TextWindow() {
  static TTextWin* window = [] {
    UseHeadlessProgram();
    auto* made = new TTextWin(nullptr, "tekst", "tekst.txt", "", 0);
    made->Create();
    return made;
  }();
  return *window;
}

std::vector<uint8_t> Saved(TKest10Win& window, const std::string& path) {
  window.SetDocumentPath(path, true);
  Require(window.WriteDocument(), "the window's document is saved");
  return FileBytes(path);
}

void PastePoints(TKest10Win& window, const std::string& text) {
  window.ClearDocument();
  const std::vector<uint8_t> before = Saved(window, ScratchFile("before"));
  const int last = window.Points().LastPoint();
  CurrentBackend().SetClipboardText(text);
  const short status = window.PastePointsFromClipboard();
  if (window.Points().LastPoint() == last) {
    Require(status > 0, "a paste that makes no point reports a failure");
    Require(Saved(window, ScratchFile("after")) == before, "a paste that makes no point leaves the window as it was");
    return;
  }
  const std::vector<uint8_t> first = Saved(window, ScratchFile("saved"));
  Require(window.LoadDocument() == 0, "a document with pasted points opens again");
  Require(Saved(window, ScratchFile("again")) == first, "a reopened document saves to the same bytes");
}

// The first two bytes place the selection (in 256ths of the text), the third says whether the text starts nearly
// full; the rest is pasted.
void PasteText(const uint8_t* data, size_t size) {
  TTextWin& window = TextWindow();
  if (size < 3) return;
  const size_t capacity = window.Capacity();
  const std::string old = data[2] % 2 == 0 ? std::string("prva linija\ndruga linija\n")
                                          : std::string(capacity - 10, 'x');
  window.SetStoredText(old);
  window.ShowTextBuffer();
  size_t start = old.size() * data[0] / 256;
  size_t end = old.size() * data[1] / 256;
  if (start > end) std::swap(start, end);
  window.Edit().selectionStart = start;
  window.Edit().selectionEnd = end;
  const std::string pasted(reinterpret_cast<const char*>(data + 3), size - 3);
  CurrentBackend().SetClipboardText(pasted);
  // What the clipboard gives back is what the window takes (the back end may stop at a zero byte).
  const std::string offered = CurrentBackend().ClipboardText();
  if (!window.ExecuteCommand(CM_PASTE)) {
    Require(!CurrentBackend().ClipboardHasText(), "paste runs whenever the clipboard holds text");
    return;
  }
  const TextEditState& edit = window.Edit();
  const size_t room = capacity - (old.size() - (end - start));
  // A text ends at its first zero byte.
  const std::string taken = offered.substr(0, std::min({room, offered.size(), offered.find('\0')}));
  Require(edit.text.size() <= capacity, "a paste never overfills the window");
  Require(edit.text == old.substr(0, start) + taken + old.substr(end), "the pasted text takes the selection's place");
  Require(edit.selectionStart == start + taken.size() && edit.selectionEnd == edit.selectionStart,
          "the caret stands after the pasted text");
  Require(window.StoredText() == edit.text, "the pasted text is taken into the window's text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<TKest10Win*> windows = PointWindows();
  if (size < 1) return 0;
  const unsigned pick = data[0] % 4u;
  if (pick == 3) {
    PasteText(data + 1, size - 1);
  } else {
    PastePoints(*windows[pick], std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  }
  return 0;
}
