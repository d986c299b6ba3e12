// Space documents (".ql3") as they come from disk: the space window either refuses the file and stays as it was,
// or takes it; a document it took is copied to the clipboard as a metafile (which must come out sound), saved,
// and the saved file opens again and saves to the same bytes.
#include "fuzz/support/FuzzSupport.h"
#include "space/TKestRMWin.h"

#include <vector>

namespace {

TKestRMWin& SpaceWindow() {
  static TKestRMWin* window = [] {
    UseHeadlessProgram();
    auto* made = new TKestRMWin(nullptr, "fuzz");
    made->readSettings = false;
    made->SetWriteSettings(false);
    made->Create();
    return made;
  }();
  return *window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TKestRMWin& window = SpaceWindow();
  const std::string input = ScratchFile("input");
  const std::string saved = ScratchFile("saved");
  const std::string again = ScratchFile("again");
  PutFile(input, data, size);
  window.SetDocumentPath(input, true);
  if (window.LoadDocument() != 0) return 0;
  Require(window.FigureToMetafile(true), "an accepted document is copied as a sound metafile");
  window.SetDocumentPath(saved, true);
  Require(window.WriteDocument(), "an accepted document is saved");
  const std::vector<uint8_t> first = FileBytes(saved);
  Require(window.LoadDocument() == 0, "a saved document opens again");
  window.SetDocumentPath(again, true);
  Require(window.WriteDocument(), "a reopened document is saved");
  Require(FileBytes(again) == first, "a reopened document saves to the same bytes");
  return 0;
}
