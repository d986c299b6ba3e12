// Tiling documents (".kit" and ".rho") as they come from disk, opened by a Penrose window of each kind. A file the
// window refuses leaves it exactly as it was: the same patch, and a document that saves to the same bytes. A file
// it takes replays into a patch within the tables, saves, opens again and saves to the same bytes.
#include "fuzz/support/FuzzSupport.h"
#include "special/TPenrWin.h"

#include <vector>

namespace {

std::vector<TPenrWin*> TilingWindows() {
  static std::vector<TPenrWin*> windows =
      HarnessWindows<TPenrWin>({0, 1}, [](int mode) { return new TPenrWin(nullptr, "fuzz", mode); });
  return windows;
}

// The document each window holds before an input is read.
void HoldStartingPatch(TPenrWin& window) {
  window.LoadAtlasPatch(window.Mode() == 0 ? AtlasPatchId::Ace : AtlasPatchId::Star);
}

std::vector<uint8_t> DocumentBytes(TPenrWin& window, const std::string& path) {
  window.SetDocumentPath(path, true);
  Require(window.WriteDocument(), "the window's document is saved");
  return FileBytes(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = ScratchFile("input");
  const std::string held = ScratchFile("held");
  const std::string saved = ScratchFile("saved");
  const std::string again = ScratchFile("again");
  PutFile(input, data, size);
  for (TPenrWin* window : TilingWindows()) {
    HoldStartingPatch(*window);
    const std::vector<uint8_t> before = DocumentBytes(*window, held);
    const std::vector<PlacedTile> tilesBefore = window->Tiling().Tiles();
    window->SetDocumentPath(input, true);
    if (window->LoadDocument() != 0) {
      Require(window->Tiling().Tiles() == tilesBefore, "a refused file leaves the patch as it was");
      Require(DocumentBytes(*window, saved) == before, "a refused file leaves the document as it was");
      continue;
    }
    const PenroseTiling& tiling = window->Tiling();
    Require(tiling.Tiles().size() <= tiling.Records().size(), "each record attaches at most one tile");
    Require(tiling.Vertices().size() <= static_cast<size_t>(kPenroseCapacity) &&
                tiling.Edges().size() <= static_cast<size_t>(kPenroseCapacity),
            "the replay stays within the tables");
    const std::vector<uint8_t> first = DocumentBytes(*window, saved);
    Require(window->LoadDocument() == 0, "a saved document opens again");
    Require(DocumentBytes(*window, again) == first, "a reopened document saves to the same bytes");
  }
  return 0;
}
