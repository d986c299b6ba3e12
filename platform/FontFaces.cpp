/*
 * Maps the face a document names to the one drawn, builds the SVG family list from that same
 * mapping, and turns a font height into an em size.
 */
#include "platform/FontFaces.h"

#include "platform/LogicalFont.h"
#include "platform/SymbolFont.h"

#include <algorithm>

namespace {

enum class FaceKind { Sans, Serif, Mono };

FaceKind KindOf(std::string_view face) {
  if (face == "Courier New" || face == "Courier" || face.empty()) return FaceKind::Mono;
  if (face == "Times New Roman" || face == "Times" || IsSymbolFace(face)) return FaceKind::Serif;
  return FaceKind::Sans;
}

}  // namespace

std::string DrawnFaceName(std::string_view face) {
  // These two are tested by name because KindOf also gives Sans for unknown faces, which must keep
  // their own name.
  if (face == "Arial" || face == "Helvetica") return "Liberation Sans";
  const FaceKind kind = KindOf(face);
  if (kind == FaceKind::Mono) return "Liberation Mono";
  if (kind == FaceKind::Serif) return "Liberation Serif";
  return std::string(face);
}

std::string SvgFontFamilies(std::string_view face) {
  std::string families = DrawnFaceName(face);
  // "Arial" gives "Liberation Sans, Arial, sans-serif"; an unknown face is its own drawn face and
  // is not repeated.
  if (!face.empty() && face != families && !IsSymbolFace(face)) families += ", " + std::string(face);
  switch (KindOf(face)) {
    case FaceKind::Mono: return families + ", monospace";
    case FaceKind::Serif: return families + ", serif";
    case FaceKind::Sans: return families + ", sans-serif";
  }
  return families;
}

int32_t FontEmPixels(int32_t height) {
  // In 64 bits: seven eighths of the height are taken before the division.
  const int64_t h = FontPixelsMagnitude(height);
  if (h == 0) return 16;
  // A height of 20 gives 140 / 8 = 17, and -20 gives 20; a height of 1 would round to 0, hence the
  // minimum.
  return static_cast<int32_t>(height > 0 ? std::max<int64_t>(1, h * 7 / 8) : h);
}
