/*
 * Stores an area as bands of rows, each with a sorted list of column spans. Adding cuts a
 * rectangle at the band edges and merges each piece into its band, which may take in extra pixels
 * but loses none. When the bands would reach too far, the list turns into one box and stays so
 * until it is cleared or assigned anew. The count and the bounds are kept beside the bands, so
 * code that changes bands must update them too.
 */
#include "platform/RectList.h"

#include <algorithm>

int RectList::BandOf(int y) {
  const int64_t row = y;
  // Division truncates towards zero, so negative rows are rounded down by hand: -1 and -8 give
  // band -1, -9 gives -2. In 64 bits even the lowest int can be negated.
  return static_cast<int>(row >= 0 ? row / kBandRows : -((-row + kBandRows - 1) / kBandRows));
}

void RectList::Add(const DeviceRect& rect) {
  if (IsEmptyRect(rect)) return;
  // The bounds grow first because BecomeBox takes its box from them.
  bounds_ = RectUnion(bounds_, rect);
  if (box_) {
    BecomeBox();
    return;
  }
  const int first = BandOf(rect.top);
  // The bottom is exclusive: rows 0 to 8 stay in band 0, while 5 to 20 become 5-8, 8-16 and 16-20.
  const int last = BandOf(rect.bottom - 1);
  if (int64_t{last} - first >= kMostBands) {
    BecomeBox();
    return;
  }
  for (int index = first; index <= last; ++index) {
    Band* band = BandAt(index);
    if (band == nullptr) {
      BecomeBox();
      return;
    }
    const int64_t bandTop = int64_t{index} * kBandRows;
    const int top = static_cast<int>(std::max<int64_t>(rect.top, bandTop));
    const int bottom = static_cast<int>(std::min<int64_t>(rect.bottom, bandTop + kBandRows));
    if (band->count == 0) {
      band->top = top;
      band->bottom = bottom;
    } else {
      // All spans of a band share one range of rows, so adding rows 6-8 to a band holding 0-2
      // makes every span cover 0-8.
      band->top = std::min(band->top, top);
      band->bottom = std::max(band->bottom, bottom);
    }
    AddSpan(*band, rect.left, rect.right);
  }
}

void RectList::Add(const RectList& other) {
  if (IsEmpty()) {
    *this = other;
    return;
  }
  if (box_ || other.box_) {
    for (const DeviceRect& rect : other) Add(rect);
    return;
  }
  // Band by band: the other's bands are bands here too.
  for (std::size_t i = 0; i < other.bands_.size(); ++i) {
    const Band& from = other.bands_[i];
    if (from.count == 0) continue;
    Band* band = BandAt(other.firstBand_ + static_cast<int>(i));
    if (band == nullptr) {
      // The bounds are otherwise joined only at the end, so they must take in the other list
      // before the box is made.
      bounds_ = RectUnion(bounds_, other.bounds_);
      BecomeBox();
      return;
    }
    if (band->count == 0) {
      band->top = from.top;
      band->bottom = from.bottom;
    } else {
      band->top = std::min(band->top, from.top);
      band->bottom = std::max(band->bottom, from.bottom);
    }
    for (std::size_t k = 0; k < from.count; ++k) AddSpan(*band, from.spans[k].left, from.spans[k].right);
  }
  bounds_ = RectUnion(bounds_, other.bounds_);
}

// The pointer holds only until the next call, since growing the vector may move the bands. Gaps
// are filled with bands of count 0, and a null result leaves the list unchanged.
RectList::Band* RectList::BandAt(int index) {
  if (index >= firstBand_ && int64_t{index} - firstBand_ < static_cast<int64_t>(bands_.size())) {
    return &bands_[static_cast<std::size_t>(index - firstBand_)];
  }
  if (bands_.empty()) {
    firstBand_ = index;
    bands_.resize(1);
    return &bands_.front();
  }
  const int64_t last = int64_t{firstBand_} + static_cast<int64_t>(bands_.size()) - 1;
  const int64_t from = std::min<int64_t>(firstBand_, index);
  const int64_t to = std::max<int64_t>(last, index);
  if (to - from >= kMostBands) return nullptr;
  if (index < firstBand_) {
    bands_.insert(bands_.begin(), static_cast<std::size_t>(firstBand_ - index), Band{});
    firstBand_ = index;
  } else if (index > last) {
    bands_.resize(static_cast<std::size_t>(index - firstBand_) + 1);
  }
  return &bands_[static_cast<std::size_t>(index - firstBand_)];
}

// Kept spans are sorted and more than kJoinGap apart, so one pass is enough. The new span grows as
// it absorbs others: 20-40 added to 0-10 and 50-60 gives 0-60.
void RectList::AddSpan(Band& band, int left, int right) {
  // The spans the new one reaches (within kJoinGap) become one with it; those before and after stay.
  std::array<Span, kMostSpans + 1> spans{};
  std::size_t n = 0;
  Span joined{left, right};
  bool placed = false;
  for (std::size_t i = 0; i < band.count; ++i) {
    const Span& span = band.spans[i];
    if (int64_t{span.right} + kJoinGap < joined.left) {
      spans[n++] = span;
    } else if (int64_t{span.left} > int64_t{joined.right} + kJoinGap) {
      if (!placed) spans[n++] = joined;
      placed = true;
      spans[n++] = span;
    } else {
      joined = {std::min(joined.left, span.left), std::max(joined.right, span.right)};
    }
  }
  if (!placed) spans[n++] = joined;
  if (n > kMostSpans) {
    // One too many: the two closest become one.
    std::size_t closest = 0;
    for (std::size_t i = 1; i + 1 < n; ++i) {
      if (int64_t{spans[i + 1].left} - spans[i].right < int64_t{spans[closest + 1].left} - spans[closest].right) {
        closest = i;
      }
    }
    spans[closest].right = spans[closest + 1].right;
    std::copy(spans.begin() + static_cast<std::ptrdiff_t>(closest) + 2, spans.begin() + static_cast<std::ptrdiff_t>(n),
              spans.begin() + static_cast<std::ptrdiff_t>(closest) + 1);
    --n;
  }
  // Must come before band.count is overwritten, as it swaps the band's old share of the total for
  // the new one.
  count_ = count_ - band.count + n;
  std::copy(spans.begin(), spans.begin() + static_cast<std::ptrdiff_t>(n), band.spans.begin());
  band.count = static_cast<uint32_t>(n);
}

// The single band may now be far taller than kBandRows and firstBand_ no longer applies, so code
// that works by band index has to check box_ first.
void RectList::BecomeBox() {
  box_ = true;
  bands_.assign(1, Band{});
  Band& band = bands_.front();
  band.top = bounds_.top;
  band.bottom = bounds_.bottom;
  band.count = 1;
  band.spans[0] = {bounds_.left, bounds_.right};
  count_ = 1;
}

RectList RectList::InPicture(int width, int height) const {
  // The cut box goes through Add again, so it is split into bands if it now spans few enough.
  if (box_) return RectList(RectInPicture(bounds_, width, height));
  if (bounds_.left >= 0 && bounds_.top >= 0 && bounds_.right <= width && bounds_.bottom <= height) return *this;
  // Band by band, each band's rows and outer spans cut to the picture: the spans keep their order and gaps.
  RectList in;
  for (std::size_t k = 0; k < bands_.size(); ++k) {
    const Band& band = bands_[k];
    if (band.count == 0 || band.bottom <= 0 || band.top >= height) continue;
    Band cut;
    cut.top = std::max(band.top, 0);
    cut.bottom = std::min(band.bottom, height);
    for (std::size_t i = 0; i < band.count; ++i) {
      const int left = std::max(band.spans[i].left, 0);
      const int right = std::min(band.spans[i].right, width);
      if (left < right) cut.spans[cut.count++] = {left, right};
    }
    if (cut.count == 0) continue;
    const int index = firstBand_ + static_cast<int>(k);
    if (in.bands_.empty()) in.firstBand_ = index;
    // Bands left out between two kept ones come back as empty bands, so position still matches
    // index.
    in.bands_.resize(static_cast<std::size_t>(index - in.firstBand_) + 1);
    in.bands_.back() = cut;
    in.count_ += cut.count;
    in.bounds_ = RectUnion(in.bounds_, {cut.spans[0].left, cut.top, cut.spans[cut.count - 1].right, cut.bottom});
  }
  return in;
}

RectList RectList::Moved(int dx, int dy) const {
  if (dx == 0 && dy == 0) return *this;
  if (box_) return RectList({bounds_.left + dx, bounds_.top + dy, bounds_.right + dx, bounds_.bottom + dy});
  RectList moved;
  // Added anew because a shift can cross band edges: rows 0-8 moved down by 3 become 3-8 and 8-11.
  for (const DeviceRect& rect : *this) moved.Add({rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy});
  return moved;
}

int64_t RectList::PixelsCovered() const {
  int64_t pixels = 0;
  for (const Band& band : bands_) {
    for (std::size_t i = 0; i < band.count; ++i) {
      // The rectangles do not overlap, so no pixel is counted twice.
      pixels += (int64_t{band.spans[i].right} - band.spans[i].left) * (int64_t{band.bottom} - band.top);
    }
  }
  return pixels;
}

DeviceRect RectList::Iterator::operator*() const {
  const Band& band = list_->bands_[band_];
  return {band.spans[span_].left, band.top, band.spans[span_].right, band.bottom};
}

RectList::Iterator& RectList::Iterator::operator++() {
  ++span_;
  SkipEmpty();
  return *this;
}

// Stops at a real span or at one past the last band with span_ 0, which is exactly what end()
// holds, so the comparison ends a loop.
void RectList::Iterator::SkipEmpty() {
  while (band_ < list_->bands_.size() && span_ >= list_->bands_[band_].count) {
    ++band_;
    span_ = 0;
  }
}
