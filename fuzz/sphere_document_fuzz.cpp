// Spherical documents (".qls") as they come from disk: the spherical window either refuses the file and stays
// exactly as it was (the document it saves, the name it remembers, its caption and its modified flag), or takes it;
// a document it took is painted through the window's layers, copied to the clipboard as a metafile (which must come
// out sound), saved, and the saved file opens again and saves to the same bytes.
#include "fuzz/support/FuzzSupport.h"
#include "sphere/TKestSMWin.h"

#include <string>

namespace {

TKestSMWin& SphereWindow() {
  static TKestSMWin* window = [] {
    TKestSMWin* made = HarnessWindows<TKestSMWin>({0}, [](int) { return new TKestSMWin(nullptr, "fuzz"); }).front();
    // A small picture keeps each paint cheap; what is painted is the same at any size.
    made->SetFrame({0, 0, 200, 160});
    return made;
  }();
  return *window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TKestSMWin& window = SphereWindow();
  const std::string input = ScratchFile("input.qls");
  PutFile(input, data, size);
  if (!OpensOrStaysAsItWas(window, input)) return 0;
  window.RepaintNow();
  Require(window.FigureToMetafile(true), "an accepted document is copied as a sound metafile");
  RequireSavedDocumentReopens(window);
  return 0;
}
