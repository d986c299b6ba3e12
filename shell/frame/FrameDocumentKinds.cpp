/*
 * Keeps one table of document kinds, each row joining a frame counter and a file extension to a
 * function that makes the window. One lookup goes by counter and gives a reference, the other by
 * extension and gives a pointer, null when no row matches. Both results point into the static
 * table, so they stay valid and aren't to be freed.
 */
#include "shell/frame/FrameDocumentKinds.h"

#include "plane/TKest2Win.h"
#include "space/TKestRMWin.h"
#include "special/TKestVWin.h"
#include "special/TPenrWin.h"
#include "sphere/TKestSMWin.h"

#include <cctype>

namespace {

using Frame = TKestFrame;

// The plane row must stay first, as the lookup by counter falls back to row 0. Each call of a
// row's function makes a new window, owned by the caller.
const NumberedDocumentKind kKinds[] = {
    {Frame::kPlane, ".ql2", true, true,
     [](Window* parent, const std::string& title) -> std::unique_ptr<TOAKWin> {
       return std::make_unique<TKest2Win>(parent, title, 0);
     }},
    {Frame::kSpace, ".ql3", true, true,
     [](Window* parent, const std::string& title) -> std::unique_ptr<TOAKWin> {
       return std::make_unique<TKestRMWin>(parent, title);
     }},
    {Frame::kVoronoi, ".vor", std::nullopt, true,
     [](Window* parent, const std::string& title) -> std::unique_ptr<TOAKWin> {
       return std::make_unique<TKestVWin>(parent, title);
     }},
    {Frame::kHyperbolic, ".qlh", true, true,
     [](Window* parent, const std::string& title) -> std::unique_ptr<TOAKWin> {
       // The same class as the plane row; only the last argument, 1 instead of 0, tells them
       // apart.
       return std::make_unique<TKest2Win>(parent, title, 1);
     }},
    {Frame::kKites, ".kit", true, true,
     [](Window* parent, const std::string& title) -> std::unique_ptr<TOAKWin> {
       return std::make_unique<TPenrWin>(parent, title, 0);
     }},
    {Frame::kRhombs, ".rho", true, true,
     [](Window* parent, const std::string& title) -> std::unique_ptr<TOAKWin> {
       return std::make_unique<TPenrWin>(parent, title, 1);
     }},
    {Frame::kSpherical, ".qls", true, false,
     [](Window* parent, const std::string& title) -> std::unique_ptr<TOAKWin> {
       return std::make_unique<TKestSMWin>(parent, title);
     }},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // toupper is defined only for unsigned char values and EOF, so a negative char must be cast
    // first.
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

// The dot counts: ".QL2" finds the plane row, "ql2" finds none.
const NumberedDocumentKind* NumberedDocumentKindOfExtension(std::string_view extension) {
  for (const NumberedDocumentKind& kind : kKinds) {
    if (SameIgnoringCase(kind.extension, extension)) return &kind;
  }
  return nullptr;
}
