// Document files of every window kind that reads one, as they come from disk: the window either refuses the
// file and stays exactly as it was (the document it saves, its caption and its modified flag), or takes it; a
// document it took is painted through the window's layers, copied to the clipboard as a metafile (which must come
// out sound), saved, and the saved file opens again and saves to the same bytes. The Voronoi window reads the plane
// document's layout under its own kind (".vor").
#include "fuzz/support/FuzzSupport.h"
#include "plane/TKest2Win.h"
#include "special/voronoi/TKestVWin.h"

#include <memory>
#include <string>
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
      // A small picture keeps each paint cheap; what is painted is the same at any size.
      window->SetFrame({0, 0, 200, 160});
      made.push_back(window);
    }
    auto* voronoi = new TKestVWin(nullptr, "fuzz.vor");
    voronoi->readSettings = false;
    voronoi->SetWriteSettings(false);
    voronoi->Create();
    voronoi->SetFrame({0, 0, 200, 160});
    made.push_back(voronoi);
    return made;
  }();
  return windows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<TKest2Win*> windows = DocumentWindows();
  const std::string input = ScratchFile("input");
  PutFile(input, data, size);
  for (TKest2Win* window : windows) {
    if (!OpensOrStaysAsItWas(*window, input)) continue;
    window->RepaintNow();
    Require(window->FigureToMetafile(true), "an accepted document is copied as a sound metafile");
    RequireSavedDocumentReopens(*window);
  }
  return 0;
}
