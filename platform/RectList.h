#pragma once
// An area of a picture (what a repaint changed, a layer's paints drew on), so that copies and the screen take only
// its pixels rather than one box round them all. The picture's rows are cut into bands of kBandRows; in each band
// the area is a few spans of columns over the rows of the band that were added. A slanted line added band by band
// costs a strip along it, and the rectangles the list gives (band by band from the top, left to right in a band,
// none overlapping or touching another) are what a region of the screen is made of.
// Spans of a band closer than kJoinGap columns are joined (a copy per span costs about that much); a band holds at
// most kMostSpans, joining the two closest when one more comes. An area over more than kMostBands bands is kept as
// the box round it. Together the rectangles hold every pixel added, and maybe a few more.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/DeviceContext.h"

class RectList {
 public:
  static constexpr int kBandRows = 8;
  static constexpr int kJoinGap = 16;
  static constexpr std::size_t kMostSpans = 8;
  static constexpr int kMostBands = 1024;

  // The band of row `y` (rounded down for rows above the picture).
  static int BandOf(int y);

  RectList() = default;
  // One rectangle (none when it is empty).
  RectList(const DeviceRect& rect) { Add(rect); }  // NOLINT(google-explicit-constructor): a list of one

  void Add(const DeviceRect& rect);
  void Add(const RectList& other);
  void Clear() { *this = RectList(); }

  bool IsEmpty() const { return count_ == 0; }
  // The number of rectangles.
  std::size_t Size() const { return count_; }
  // The smallest rectangle holding them all.
  const DeviceRect& Bounds() const { return bounds_; }
  // Whether the list is only the box round what was added (an area too tall for bands).
  bool IsBox() const { return box_; }

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = DeviceRect;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = DeviceRect;

    Iterator() = default;
    DeviceRect operator*() const;
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator was = *this;
      ++*this;
      return was;
    }
    bool operator==(const Iterator& other) const { return band_ == other.band_ && span_ == other.span_; }

   private:
    friend class RectList;
    Iterator(const RectList* list, std::size_t band) : list_(list), band_(band) { SkipEmpty(); }
    void SkipEmpty();
    const RectList* list_ = nullptr;
    std::size_t band_ = 0;
    std::size_t span_ = 0;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, bands_.size()}; }

  // The parts inside a picture of `width` by `height`.
  RectList InPicture(int width, int height) const;
  // Moved by `dx`, `dy`.
  RectList Moved(int dx, int dy) const;
  // The pixels the rectangles cover.
  int64_t PixelsCovered() const;

 private:
  struct Span {
    int left = 0;
    int right = 0;
  };
  struct Band {
    int top = 0;  // the rows of the band in the area
    int bottom = 0;
    uint32_t count = 0;
    std::array<Span, kMostSpans> spans{};
  };
  // Band `index` (rows from index * kBandRows), made when the list has none yet; null when the list would then
  // reach over more than kMostBands.
  Band* BandAt(int index);
  void AddSpan(Band& band, int left, int right);
  // Keeps only the box round everything added.
  void BecomeBox();

  int firstBand_ = 0;
  std::vector<Band> bands_;  // bands firstBand_, firstBand_ + 1, ...
  std::size_t count_ = 0;
  bool box_ = false;
  DeviceRect bounds_;
};
