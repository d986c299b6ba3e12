// Space documents (".ql3") as they come from disk: the space window either refuses the file and stays exactly as
// it was (the document it saves, its caption and its modified flag), or takes it; a document it took is saved, the
// saved file opens again and saves to the same bytes, and the document is painted through the window's layers in
// every display mode and copied to the clipboard as a metafile (which must come out sound).
#include "fuzz/support/FuzzSupport.h"
#include "space/SpaceRender.h"
#include "space/TKestRMWin.h"

#include <string>
#include <vector>

namespace {

TKestRMWin& SpaceWindow() {
  static TKestRMWin* window = [] {
    UseHeadlessProgram();
    auto* made = new TKestRMWin(nullptr, "fuzz");
    made->readSettings = false;
    made->SetWriteSettings(false);
    made->Create();
    // A small picture keeps each paint cheap (shading costs by the pixel); what is painted is the same at any size.
    made->SetFrame({0, 0, 160, 120});
    return made;
  }();
  return *window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TKestRMWin& window = SpaceWindow();
  const std::string input = ScratchFile("input");
  PutFile(input, data, size);
  if (!OpensOrStaysAsItWas(window, input)) return 0;
  RequireSavedDocumentReopens(window);
  for (int16_t mode = DISPLAY_COLOURED; mode <= DISPLAY_COLOURED_DOTTED; ++mode) {
    window.SetDisplayMode(mode);
    window.RepaintNow();
  }
  Require(window.FigureToMetafile(true), "an accepted document is copied as a sound metafile");
  return 0;
}
