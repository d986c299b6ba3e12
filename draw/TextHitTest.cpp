/*
 * Finds the text under a device point. Each visible text is copied, made absolute and turned into
 * a pixel box, and the point's offset from the top-left corner is tested against that box, upright
 * or rotated.
 */
#include "draw/TextHitTest.h"

#include <cmath>

namespace {

constexpr Real kRadiansPerTenthDegree = 0.00174533L;

// Truncated to whole pixels and kept within the int range, whatever coordinates a file held.
int PixelLength(Real length) {
  constexpr Real kLimit = 1.0e9L;
  // The negated comparison is also true for NaN, which thus ends up as a negative length and not
  // in an undefined cast.
  if (!(length > -kLimit)) return -static_cast<int>(kLimit);
  if (!(length < kLimit)) return static_cast<int>(kLimit);
  return static_cast<int>(length);
}

// Widened before multiplying: two lengths at the limit of PixelLength give 1e18, far beyond an
// int.
int64_t Dot(DevicePoint a, DevicePoint b) {
  return static_cast<int64_t>(a.x) * b.x + static_cast<int64_t>(a.y) * b.y;
}

}  // namespace

// Screen y grows downward, so the sine is negated in the base line's vector. A box of 100 by 20 at
// 900 tenths gives along = (0, -100) and down = (20, 0).
void RotatedBoxEdges(DevicePoint size, int32_t escapement, DevicePoint& along, DevicePoint& down) {
  const Real angle = escapement * kRadiansPerTenthDegree;
  const Real c = std::cos(angle);
  const Real s = std::sin(angle);
  along = {static_cast<int>(std::lround(size.x * c)), -static_cast<int>(std::lround(size.x * s))};
  down = {static_cast<int>(std::lround(size.y * s)), static_cast<int>(std::lround(size.y * c))};
}

bool InsideTextBox(DevicePoint offset, DevicePoint size, int32_t escapement) {
  if (escapement == 0) return offset.x > 0 && offset.x < size.x && offset.y > 0 && offset.y < size.y;
  DevicePoint along;
  DevicePoint down;
  RotatedBoxEdges(size, escapement, along, down);
  // Projects the offset on both edges. Comparing with the squared edge length avoids a division,
  // and an edge of zero length can never hold the point.
  const int64_t a = Dot(offset, along);
  const int64_t d = Dot(offset, down);
  return a > 0 && a < Dot(along, along) && d > 0 && d < Dot(down, down);
}

std::optional<TextHit> TextItemAt(const TextList& list, const View& view, const AnchorPointFunction& anchorPoint,
                                  DevicePoint point) {
  const Point2 scale = view.PixelsPerUnit();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].visible == 0) continue;
    // A copy, because the list must keep its corners relative to the anchor.
    TextItem item = list[i];
    MakeTextAbsolute(item, view, anchorPoint);
    TextHit hit;
    hit.index = i;
    hit.grabOffset = {point.x - view.WorldToScreenX(item.leftX), point.y - view.WorldToScreenY(item.topY)};
    // Right and bottom are absolute already, so the differences are right only after
    // MakeTextAbsolute.
    hit.size = {PixelLength((item.rightX - item.leftX) * scale.x), PixelLength((item.topY - item.bottomY) * scale.y)};
    if (InsideTextBox(hit.grabOffset, hit.size, item.font.escapement)) return hit;
  }
  return std::nullopt;
}
