#pragma once
// An area of a picture as a short list of rectangles (what a repaint changed, a layer's paints drew on), so that
// copies and the screen take only those rectangles rather than one box round them all. A rectangle added that
// mostly overlaps one already there is merged with it; once the list is full, a new one joins the rectangle it
// grows least. The rectangles may overlap; together they hold every pixel added, and maybe a few more.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/DeviceContext.h"

class RectList {
 public:
  static constexpr std::size_t kMostRects = 16;

  RectList() = default;
  // One rectangle (none when it is empty).
  RectList(const DeviceRect& rect) { Add(rect); }  // NOLINT(google-explicit-constructor): a list of one

  void Add(const DeviceRect& rect) {
    if (IsEmptyRect(rect)) return;
    bounds_ = RectUnion(bounds_, rect);
    // The rectangle it adds least to: merged with it when that wastes no more than the two overlap.
    std::size_t best = count_;
    int64_t bestGrowth = 0;
    for (std::size_t i = count_; i-- > 0;) {
      const DeviceRect& held = rects_[i];
      if (Contains(held, rect)) return;
      const int64_t growth = Pixels(RectUnion(held, rect)) - Pixels(held) - Pixels(rect);
      if (best == count_ || growth < bestGrowth) {
        best = i;
        bestGrowth = growth;
      }
    }
    if (best < count_ && bestGrowth <= 0) {
      rects_[best] = RectUnion(rects_[best], rect);
      return;
    }
    // A full list merges the new rectangle where it costs least, unless that wastes much of the box round them all
    // and merging two of those held wastes less (a search of every pair, done only then).
    if (count_ == kMostRects && (bestGrowth <= Pixels(bounds_) / 16 || !MergeTwoHeld(bestGrowth))) {
      rects_[best] = RectUnion(rects_[best], rect);
      return;
    }
    rects_[count_++] = rect;
  }
  void Add(const RectList& other) {
    for (const DeviceRect& rect : other) Add(rect);
  }
  void Clear() { *this = RectList(); }

  bool IsEmpty() const { return count_ == 0; }
  std::size_t Size() const { return count_; }
  // The smallest rectangle holding them all.
  const DeviceRect& Bounds() const { return bounds_; }
  const DeviceRect* begin() const { return rects_.data(); }
  const DeviceRect* end() const { return rects_.data() + count_; }

  // The parts inside a picture of `width` by `height`.
  RectList InPicture(int width, int height) const {
    RectList in;
    for (const DeviceRect& rect : *this) in.Add(RectInPicture(rect, width, height));
    return in;
  }
  // Moved by `dx`, `dy`.
  RectList Moved(int dx, int dy) const {
    RectList moved;
    for (const DeviceRect& rect : *this) moved.Add({rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy});
    return moved;
  }
  // The pixels the rectangles cover, those covered twice counted twice.
  int64_t PixelsCovered() const {
    int64_t pixels = 0;
    for (const DeviceRect& rect : *this) pixels += Pixels(rect);
    return pixels;
  }

 private:
  static int64_t Pixels(const DeviceRect& rect) { return int64_t{rect.Width()} * rect.Height(); }
  // In a full list, merges the two rectangles that grow least when they do, unless that is `limit` or more (what
  // merging the new one would cost): false then.
  bool MergeTwoHeld(int64_t limit) {
    std::size_t first = 0;
    std::size_t second = 0;
    int64_t least = limit;
    for (std::size_t i = 0; i < count_; ++i) {
      for (std::size_t j = i + 1; j < count_; ++j) {
        const int64_t growth = Pixels(RectUnion(rects_[i], rects_[j])) - Pixels(rects_[i]) - Pixels(rects_[j]);
        if (growth < least) {
          least = growth;
          first = i;
          second = j;
        }
      }
    }
    if (least >= limit) return false;
    rects_[first] = RectUnion(rects_[first], rects_[second]);
    rects_[second] = rects_[--count_];
    return true;
  }
  static bool Contains(const DeviceRect& outer, const DeviceRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
  }

  std::array<DeviceRect, kMostRects> rects_{};
  std::size_t count_ = 0;
  DeviceRect bounds_;
};
