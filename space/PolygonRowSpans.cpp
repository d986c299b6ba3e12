#include "space/PolygonRowSpans.h"

#include <algorithm>

namespace {

// The products of coordinate differences take up to 66 bits.
__extension__ typedef __int128 WideInt;

// floor(a / b) for b > 0.
WideInt FloorDiv(WideInt a, WideInt b) {
  const WideInt q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

}  // namespace

int PolygonRowSpans(const IntPoint2* vertices, int count, int32_t y, RowSpan* spans) {
  if (count < 3 || count > kRowSpanMaxVertices) return 0;
  // Two ends per edge at most.
  int64_t toggles[2 * kRowSpanMaxVertices];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    IntPoint2 left = vertices[i];
    IntPoint2 right = vertices[i + 1 < count ? i + 1 : 0];
    if (right.x < left.x) std::swap(left, right);
    const WideInt dx = WideInt{right.x} - left.x;
    if (dx == 0) continue;
    // The edge counts at column x = left.x + u (1 <= u <= dx) when dx (y - left.y) < dy u.
    const WideInt dy = WideInt{right.y} - left.y;
    const WideInt lhs = dx * (WideInt{y} - left.y);
    WideInt low = 1;
    WideInt high = dx;
    if (dy == 0) {
      if (!(lhs < 0)) continue;
    } else if (dy > 0) {
      low = std::max(low, FloorDiv(lhs, dy) + 1);
    } else {
      // u < lhs / dy with dy < 0: u <= ceil(lhs / dy) - 1, and ceil(lhs / dy) = -floor(lhs / -dy).
      high = std::min(high, -FloorDiv(lhs, -dy) - 1);
    }
    if (low > high) continue;
    toggles[n++] = static_cast<int64_t>(WideInt{left.x} + low);
    toggles[n++] = static_cast<int64_t>(WideInt{left.x} + high + 1);
  }
  // Every toggle flips inside and outside; a pixel is inside when an odd number of toggles lie at or left of it.
  std::sort(toggles, toggles + n);
  int spansFound = 0;
  for (int k = 0; k + 1 < n; k += 2) {
    if (toggles[k] == toggles[k + 1]) continue;
    const int64_t from = std::max<int64_t>(toggles[k], INT32_MIN);
    const int64_t to = std::min<int64_t>(toggles[k + 1] - 1, INT32_MAX);
    if (from > to) continue;
    // A stretch that begins where the last one ended continues it.
    if (spansFound > 0 && spans[spansFound - 1].to + int64_t{1} == from) {
      spans[spansFound - 1].to = static_cast<int32_t>(to);
    } else {
      spans[spansFound++] = RowSpan{static_cast<int32_t>(from), static_cast<int32_t>(to)};
    }
  }
  return spansFound;
}
