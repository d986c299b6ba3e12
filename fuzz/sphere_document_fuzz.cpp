// Spherical documents (".qls") as they come from disk: the spherical window either refuses the file and keeps its
// figure exactly as it was (it saves to the same bytes as before), or takes it; a document it took is saved, and
// the saved file opens again and saves to the same bytes.
#include "fuzz/support/FuzzSupport.h"
#include "sphere/TKestSMWin.h"

#include <vector>

namespace {

TKestSMWin& SphereWindow() {
  static TKestSMWin* window = [] {
    UseHeadlessProgram();
    auto* made = new TKestSMWin(nullptr, "fuzz");
    made->readSettings = false;
    made->SetWriteSettings(false);
    made->Create();
    return made;
  }();
  return *window;
}

std::vector<uint8_t> Saved(TKestSMWin& window, const std::string& path) {
  window.SetDocumentPath(path, true);
  Require(window.WriteDocument(), "the window's document is saved");
  return FileBytes(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TKestSMWin& window = SphereWindow();
  const std::string input = ScratchFile("input.qls");
  const std::vector<uint8_t> before = Saved(window, ScratchFile("before.qls"));
  PutFile(input, data, size);
  window.SetDocumentPath(input, true);
  if (window.LoadDocument() != 0) {
    Require(Saved(window, ScratchFile("after.qls")) == before, "a refused document leaves the window as it was");
    return 0;
  }
  const std::vector<uint8_t> first = Saved(window, ScratchFile("saved.qls"));
  Require(window.LoadDocument() == 0, "a saved document opens again");
  Require(Saved(window, ScratchFile("again.qls")) == first, "a reopened document saves to the same bytes");
  return 0;
}
