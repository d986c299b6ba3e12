// Document files of every window kind that reads one, as they come from disk: the window either refuses the
// file and stays as it was, or takes it; a document it took is copied to the clipboard as a metafile (which must
// come out sound), saved, and the saved file opens again and saves to the same bytes. The Voronoi window reads the
// plane document's layout under its own kind (".vor").
#include "fuzz/support/FuzzSupport.h"
#include "plane/TKest2Win.h"
#include "special/voronoi/TKestVWin.h"

#include <memory>
#include <vector>

namespace {

std::vector<TKest2Win*> DocumentWindows() {
  static std::vector<TKest2Win*> windows = [] {
    UseHeadlessProgram();
    std::vector<TKest2Win*> made;
    for (int hyperbolic : {0, 1}) {
      auto* window = new TKest2Win(nullptr, "fuzz", hyperbolic);
      window->readSettings = false;
      window->SetWriteSettings(false);
      window->Create();
      made.push_back(window);
    }
    auto* voronoi = new TKestVWin(nullptr, "fuzz.vor");
    voronoi->readSettings = false;
    voronoi->SetWriteSettings(false);
    voronoi->Create();
    made.push_back(voronoi);
    return made;
  }();
  return windows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<TKest2Win*> windows = DocumentWindows();
  const std::string input = ScratchFile("input");
  const std::string saved = ScratchFile("saved");
  const std::string again = ScratchFile("again");
  PutFile(input, data, size);
  for (TKest2Win* window : windows) {
    window->SetDocumentPath(input, true);
    if (window->LoadDocument() != 0) continue;
    Require(window->FigureToMetafile(true), "an accepted document is copied as a sound metafile");
    window->SetDocumentPath(saved, true);
    Require(window->WriteDocument(), "an accepted document is saved");
    const std::vector<uint8_t> first = FileBytes(saved);
    Require(window->LoadDocument() == 0, "a saved document opens again");
    window->SetDocumentPath(again, true);
    Require(window->WriteDocument(), "a reopened document is saved");
    Require(FileBytes(again) == first, "a reopened document saves to the same bytes");
  }
  return 0;
}
