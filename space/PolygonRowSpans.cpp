#include "space/PolygonRowSpans.h"

#include <algorithm>

namespace {

// The products of coordinate differences take up to 66 bits.
__extension__ typedef __int128 WideInt;

// floor(a / b) for b > 0.
template <typename Wide>
Wide FloorDiv(Wide a, Wide b) {
  const Wide q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Coordinates and a row below this in size keep the products of coordinate differences within 62 bits.
constexpr int64_t kNarrowLimit = int64_t{1} << 30;

bool FitsNarrow(const IntPoint2* vertices, int count, int32_t y) {
  const auto small = [](int64_t v) { return v > -kNarrowLimit && v < kNarrowLimit; };
  if (!small(y)) return false;
  for (int i = 0; i < count; ++i) {
    if (!small(vertices[i].x) || !small(vertices[i].y)) return false;
  }
  return true;
}

// The ends of the edges' stretches in row y into `toggles`; returns how many. Wide holds the products of
// coordinate differences.
template <typename Wide>
int EdgeToggles(const IntPoint2* vertices, int count, int32_t y, int64_t* toggles) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    IntPoint2 left = vertices[i];
    IntPoint2 right = vertices[i + 1 < count ? i + 1 : 0];
    if (right.x < left.x) std::swap(left, right);
    const Wide dx = Wide{right.x} - left.x;
    if (dx == 0) continue;
    // An edge wholly above the row's pixels counts nowhere, one wholly below them in every column it owns.
    if (left.y <= y && right.y <= y) continue;
    if (left.y > y && right.y > y) {
      toggles[n++] = static_cast<int64_t>(Wide{left.x} + 1);
      toggles[n++] = static_cast<int64_t>(Wide{right.x} + 1);
      continue;
    }
    // The edge counts at column x = left.x + u (1 <= u <= dx) when dx (y - left.y) < dy u.
    const Wide dy = Wide{right.y} - left.y;
    const Wide lhs = dx * (Wide{y} - left.y);
    Wide low = 1;
    Wide high = dx;
    if (dy == 0) {
      if (!(lhs < 0)) continue;
    } else if (dy > 0) {
      low = std::max(low, FloorDiv(lhs, dy) + 1);
    } else {
      // u < lhs / dy with dy < 0: u <= ceil(lhs / dy) - 1, and ceil(lhs / dy) = -floor(lhs / -dy).
      high = std::min(high, -FloorDiv(lhs, -dy) - 1);
    }
    if (low > high) continue;
    toggles[n++] = static_cast<int64_t>(Wide{left.x} + low);
    toggles[n++] = static_cast<int64_t>(Wide{left.x} + high + 1);
  }
  return n;
}

}  // namespace

int PolygonRowSpans(const IntPoint2* vertices, int count, int32_t y, RowSpan* spans) {
  if (count < 3 || count > kRowSpanMaxVertices) return 0;
  // Two ends per edge at most.
  int64_t toggles[2 * kRowSpanMaxVertices];
  const int n = FitsNarrow(vertices, count, y) ? EdgeToggles<int64_t>(vertices, count, y, toggles)
                                               : EdgeToggles<WideInt>(vertices, count, y, toggles);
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
