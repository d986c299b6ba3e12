/*
 * Maps a window counter or a file extension to one table row, which carries the frame's choices
 * and the factory for that kind of document window. The frame looks a row up by counter when it
 * opens a numbered window, and by extension when it is given a file name.
 */
#include "frame/FrameDocumentKinds.h"

#include "plane/TKest2Win.h"
#include "space/TKestRMWin.h"
#include "special/voronoi/TKestVWin.h"
#include "special/TPenrWin.h"
#include "sphere/TKestSMWin.h"

#include <cctype>

namespace {

using Frame = TKestFrame;

template <class W>
std::unique_ptr<TOAKWin> Make(Window* parent, const std::string& title) {
  return std::make_unique<W>(parent, title);
}

// The mode is a template argument, so each instance is a plain function whose address fits the
// row's `make` pointer.
template <class W, int mode>
std::unique_ptr<TOAKWin> MakeInMode(Window* parent, const std::string& title) {
  return std::make_unique<W>(parent, title, mode);
}

const NumberedDocumentKind kKinds[] = {
    {Frame::kPlane, ".ql2", true, true, &MakeInMode<TKest2Win, 0>},
    {Frame::kSpace, ".ql3", true, true, &Make<TKestRMWin>},
    {Frame::kVoronoi, ".vor", std::nullopt, true, &Make<TKestVWin>},
    {Frame::kHyperbolic, ".qlh", true, true, &MakeInMode<TKest2Win, 1>},
    {Frame::kKites, ".kit", true, true, &MakeInMode<TPenrWin, 0>},
    {Frame::kRhombs, ".rho", true, true, &MakeInMode<TPenrWin, 1>},
    {Frame::kSpherical, ".qls", true, false, &Make<TKestSMWin>},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::toupper is undefined for negative values other than EOF, so each char goes through
    // unsigned char first.
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

const NumberedDocumentKind& NumberedDocumentKindOf(TKestFrame::Counter counter) {
  for (const NumberedDocumentKind& kind : kKinds) {
    if (kind.counter == counter) return kind;
  }
  return kKinds[0];  // every counter has its row (checked by the frame tests)
}

const NumberedDocumentKind* NumberedDocumentKindOfExtension(std::string_view extension) {
  for (const NumberedDocumentKind& kind : kKinds) {
    if (SameIgnoringCase(kind.extension, extension)) return &kind;
  }
  return nullptr;
}
