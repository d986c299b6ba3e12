#include "draw/LayerReuse.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "draw/PrimitiveFingerprint.h"

namespace {

constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
// A run with at least one span in this many pixels of its rows is kept as those rows (KeptRun::rows): putting a
// span down costs about as much as this many pixels of rows.
constexpr std::size_t kDenseShare = 8;
// The spans of a run are counted on every this many rows of its box, to choose its form.
constexpr int kCountedRows = 4;
// Runs inside the paint are kept when they are this long at least, and no more of them than this.
constexpr std::size_t kShortestRun = 32;
constexpr std::size_t kMostRuns = 3;
// A paint done whole on a new view is kept in about this many pieces. The first frames of a drag draw the pieces
// that hold what moves: at 5,000 steps, pieces half as long make those frames about a tenth shorter.
constexpr std::size_t kPieces = 64;
// Where a primitive that tells nothing of its pixels may draw: anywhere.
constexpr DeviceRect kEverywhere{-1000000000, -1000000000, 1000000000, 1000000000};

using Entry = LayerReuse::Entry;
using KeptRun = LayerReuse::KeptRun;
using SparePictures = LayerReuse::SparePictures;

void PutRun(const KeptRun& run, Bitmap& target) {
  uint32_t* out = target.Data();
  const uint32_t* colours = run.pixels.data();
  if (!IsEmptyRect(run.rows)) {
    // Each marked pixel (its top bit set) over the target's, the others left; no branch, so the loop vectorises.
    const std::size_t width = static_cast<std::size_t>(target.Width());
    const std::size_t columns = static_cast<std::size_t>(run.rows.Width());
    for (int y = run.rows.top; y < run.rows.bottom; ++y) {
      uint32_t* to = out + static_cast<std::size_t>(y) * width + static_cast<std::size_t>(run.rows.left);
      for (std::size_t x = 0; x < columns; ++x) {
        const uint32_t mask = static_cast<uint32_t>(static_cast<int32_t>(colours[x]) >> 31);
        to[x] = (colours[x] & mask) | (to[x] & ~mask);
      }
      colours += columns;
    }
    return;
  }
  for (const auto& [offset, count] : run.spans) {
    // A dense figure's spans are a few pixels long: copied in place, not by a call each.
    uint32_t* to = out + offset;
    switch (count) {
      case 4: to[3] = colours[3]; [[fallthrough]];
      case 3: to[2] = colours[2]; [[fallthrough]];
      case 2: to[1] = colours[1]; [[fallthrough]];
      case 1: to[0] = colours[0]; break;
      default: std::memcpy(to, colours, count * sizeof(uint32_t)); break;
    }
    colours += count;
  }
}

// A run's pixels are found by the spare top byte of the picture's words: it is cleared before the run is drawn,
// every pixel drawn sets it again (the devices write whole 0xFFRRGGBB words), so the pixels with it set after the
// run are the run's. Only a box that holds every pixel the run may draw on is marked and taken.
void ClearMarks(Bitmap& picture, const DeviceRect& box) {
  const std::size_t width = static_cast<std::size_t>(picture.Width());
  const std::size_t columns = static_cast<std::size_t>(std::max(box.right - box.left, 0));
  for (int y = box.top; y < box.bottom; ++y) {
    uint32_t* row = picture.Data() + static_cast<std::size_t>(y) * width + static_cast<std::size_t>(box.left);
    for (std::size_t x = 0; x < columns; ++x) row[x] &= 0x00FFFFFFu;
  }
}

// Eight pixels from `p` on when none of them is marked and none was drawn in part (their top bytes are all 0): they
// are left whole again (the top bytes set) and true is returned; otherwise nothing is changed.
bool RestoreUnmarked(uint32_t* p) {
  constexpr uint64_t kTops = 0xFF000000FF000000u;
  uint64_t words[4];
  std::memcpy(words, p, sizeof words);
  if (((words[0] | words[1] | words[2] | words[3]) & kTops) != 0) return false;
  for (uint64_t& word : words) word |= kTops;
  std::memcpy(p, words, sizeof words);
  return true;
}

// The marked pixels of the box's rows from `row` on, as spans inside each row, into `run`; the box is left whole
// again (every top byte set). False when some pixel was drawn in part.
bool TakeSpans(Bitmap& picture, const DeviceRect& box, KeptRun& run) {
  bool whole = true;
  const std::size_t width = static_cast<std::size_t>(picture.Width());
  const std::size_t columns = static_cast<std::size_t>(box.Width());
  // A row's pixels and spans go to room for a whole row first, then to the run at once: the loop below writes
  // without a check per pixel.
  thread_local std::vector<uint32_t> rowPixels;
  thread_local std::vector<uint32_t> rowStarts;
  thread_local std::vector<uint32_t> rowEnds;
  if (rowPixels.size() < columns) rowPixels.resize(columns);
  if (rowStarts.size() < columns / 2 + 1) {
    rowStarts.resize(columns / 2 + 1);
    rowEnds.resize(columns / 2 + 1);
  }
  for (int y = box.top; y < box.bottom; ++y) {
    const std::size_t rowOffset = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(box.left);
    uint32_t* row = picture.Data() + rowOffset;
    uint32_t* __restrict out = rowPixels.data();
    uint32_t* __restrict starts = rowStarts.data();
    uint32_t* __restrict ends = rowEnds.data();
    bool open = false;
    for (std::size_t x = 0; x < columns;) {
      if (x + 8 <= columns && RestoreUnmarked(row + x)) {
        if (open) *ends++ = static_cast<uint32_t>(x);
        open = false;
        x += 8;
        continue;
      }
      for (const std::size_t end = std::min(x + 8, columns); x < end; ++x) {
        const uint32_t pixel = row[x];
        const uint32_t mark = pixel >> 24;
        if (mark == 0xFFu) {
          if (!open) *starts++ = static_cast<uint32_t>(x);
          open = true;
          *out++ = pixel;
          continue;
        }
        if (mark != 0) whole = false;
        if (open) *ends++ = static_cast<uint32_t>(x);
        open = false;
        row[x] = pixel | 0xFF000000u;
      }
    }
    if (open) *ends++ = static_cast<uint32_t>(columns);
    const std::size_t count = static_cast<std::size_t>(ends - rowEnds.data());
    for (std::size_t k = 0; k < count; ++k) {
      run.spans.emplace_back(static_cast<uint32_t>(rowOffset) + rowStarts[k], rowEnds[k] - rowStarts[k]);
    }
    run.pixels.insert(run.pixels.end(), rowPixels.data(), out);
    if (count > 0) {
      run.area = RectUnion(run.area, DeviceRect{box.left + static_cast<int>(rowStarts[0]), y,
                                                box.left + static_cast<int>(rowEnds[count - 1]), y + 1});
    }
  }
  return whole;
}

// Takes the marked pixels of `box` into the empty `run` and leaves the picture whole again. False when some pixel
// was drawn in part (blended over what was there): such a run cannot be kept apart from what lies under it.
bool TakeMarkedPixels(Bitmap& picture, const DeviceRect& box, KeptRun& run) {
  if (IsEmptyRect(box)) return true;
  const std::size_t width = static_cast<std::size_t>(picture.Width());
  const std::size_t columns = static_cast<std::size_t>(box.Width());
  const auto row = [&](int y) {
    return picture.Data() + static_cast<std::size_t>(y) * width + static_cast<std::size_t>(box.left);
  };
  // How many spans there are, counted on every few rows (it only chooses the form): where a marked pixel follows
  // an unmarked one or the other way round. A pass without branches.
  std::size_t edges = 0;
  std::size_t counted = 0;
  for (int y = box.top; y < box.bottom; y += kCountedRows) {
    const uint32_t* p = row(y);
    for (std::size_t x = 1; x < columns; ++x) edges += (p[x] ^ p[x - 1]) >> 31;
    edges += p[0] >> 31;
    counted += columns;
  }
  // The spans find pixels drawn in part on their way.
  if (edges * kDenseShare < 2 * counted) return TakeSpans(picture, box, run);
  // Many short spans (a dense figure's): the box is kept whole, as it is, and left whole again, on the way seeing
  // whether any pixel was drawn in part (a top byte neither 0 nor 0xFF).
  const std::size_t area = columns * static_cast<std::size_t>(box.Height());
  run.pixels.reserve(area);
  uint32_t inPart = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    uint32_t* p = row(y);
    run.pixels.insert(run.pixels.end(), p, p + columns);
    for (std::size_t x = 0; x < columns; ++x) {
      inPart |= static_cast<uint32_t>((static_cast<int32_t>(p[x]) >> 24) + 1) > 1 ? 1u : 0u;
      p[x] |= 0xFF000000u;
    }
  }
  if (inPart != 0) {
    run.pixels.clear();
    return false;
  }
  run.rows = box;
  // The area holds the marked pixels only: the layer above and the screen copy no more than that.
  for (int y = box.top; y < box.bottom; ++y) {
    const uint32_t* p = run.pixels.data() + static_cast<std::size_t>(y - box.top) * columns;
    std::size_t left = 0;
    while (left < columns && (p[left] >> 31) == 0) ++left;
    if (left == columns) continue;
    std::size_t right = columns;
    while ((p[right - 1] >> 31) == 0) --right;
    run.area = RectUnion(run.area, DeviceRect{box.left + static_cast<int>(left), y, box.left + static_cast<int>(right), y + 1});
  }
  return true;
}

}  // namespace

void LayerReuse::SparePictures::Give(KeptRun&& run) {
  run.area = {};
  run.rows = {};
  run.prints.clear();
  run.spans.clear();
  run.pixels.clear();
  runs_.push_back(std::move(run));
}

void LayerReuse::SparePictures::Give(Bitmap&& picture) {
  if (picture.Width() * picture.Height() > picture_.Width() * picture_.Height()) picture_ = std::move(picture);
}

LayerReuse::KeptRun LayerReuse::SparePictures::TakeRun(bool small) {
  if (runs_.empty()) return KeptRun();
  const auto less = [](const KeptRun& a, const KeptRun& b) { return a.pixels.capacity() < b.pixels.capacity(); };
  const auto chosen =
      small ? std::min_element(runs_.begin(), runs_.end(), less) : std::max_element(runs_.begin(), runs_.end(), less);
  std::swap(*chosen, runs_.back());
  KeptRun run = std::move(runs_.back());
  runs_.pop_back();
  return run;
}

Bitmap LayerReuse::SparePictures::TakePicture() {
  Bitmap picture = std::move(picture_);
  picture_ = Bitmap();
  return picture;
}

void LayerReuse::SparePictures::Prepare(int width, int height, std::size_t runs) {
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (picture_.Width() != width || picture_.Height() != height) picture_ = Bitmap(width, height);
  // A dense figure's run has a span every few pixels: room for one every fourth.
  const std::size_t spans = pixels / 4;
  const auto roomy = [&](const KeptRun& run) {
    return run.pixels.capacity() >= pixels && run.spans.capacity() >= spans;
  };
  // Only as many runs as asked for are made ready: the pool also holds the pieces of earlier paints, and writing
  // room into every one of them on every paint costs far more than the page faults it saves.
  std::size_t ready = static_cast<std::size_t>(std::count_if(runs_.begin(), runs_.end(), roomy));
  for (std::size_t i = 0; ready < runs; ++i) {
    if (i == runs_.size()) runs_.emplace_back();
    KeptRun& run = runs_[i];
    if (roomy(run)) continue;
    // Written once, so that the memory is the process's before a drag needs it.
    if (run.pixels.capacity() < pixels) {
      run.pixels.assign(pixels, 0);
      run.pixels.clear();
    }
    if (run.spans.capacity() < spans) {
      run.spans.assign(spans, {});
      run.spans.clear();
    }
    ++ready;
  }
}

// What a whole paint takes on its way around the change a walk before it found: the picture before the first
// changing primitive, the pixels that each run of unchanged primitives covers, and those of the last unchanged
// primitives if the paint has as many primitives as the walk.
class PartsOnTheWay {
 public:
  // The parts are taken into the pictures and runs of `spare` (memory the layer has used before), as far as it
  // has them.
  // Pieces of a whole paint are small parts, each taken into the spare run with the least room.
  PartsOnTheWay(Bitmap& target, std::size_t startAt, std::vector<std::pair<std::size_t, std::size_t>> runs,
                std::size_t endFrom, std::size_t count, SparePictures& spare, bool pieces = false)
      : target_(target), startAt_(startAt), ranges_(std::move(runs)), spare_(spare), pieces_(pieces) {
    if (endFrom < count) {
      ranges_.emplace_back(endFrom, count);
      hasEnd_ = true;
    }
  }
  // Before primitive `i` is drawn, which draws inside `area`; the paint drew on `drawn` before it. The last
  // primitives' part that ends before the paint does is not its end (primitives came before them): it is not kept.
  void At(std::size_t i, const DeviceRect& area, const DeviceRect& drawn) {
    if (open_ && i == ranges_[next_].second) Close(!(hasEnd_ && next_ + 1 == ranges_.size()));
    if (i == startAt_) Snap(drawn);
    if (!open_ && next_ < ranges_.size() && i == ranges_[next_].first) {
      open_ = true;
      box_ = {};
    }
    if (open_) CoverArea(area);
  }
  // After the last of `n` primitives, which drew on `drawn`; the picture is whole again, whatever came. A part open
  // here is whole when it ends with the paint: the last primitives', or a run that reaches the end of a paint whose
  // last primitive changed.
  void Finish(std::size_t n, const DeviceRect& drawn) {
    if (open_) Close(n == ranges_[next_].second);
    if (startAt_ == n) Snap(drawn);
  }
  // Marks `area` as the open part's, if one is open: a kept run put down inside it draws there.
  void Cover(const DeviceRect& area) {
    if (open_) CoverArea(area);
  }
  // False when a part could not be taken whole.
  bool Whole() const { return whole_; }
  bool HasStart() const { return hasStart_; }
  Bitmap& Start() { return start_; }
  // Where the start differs from the picture the paint began on.
  const DeviceRect& StartArea() const { return startArea_; }
  // The runs taken, in order; the last primitives' come last.
  std::vector<KeptRun>& Runs() { return runs_; }

 private:
  void Snap(const DeviceRect& drawn) {
    if (open_) {
      whole_ = false;
      return;
    }
    start_ = spare_.TakePicture();
    start_ = target_;
    startArea_ = drawn;
    hasStart_ = true;
  }
  // Marks the part of `area` that the open run has not marked yet (none of it is drawn on yet: the run's
  // primitives before drew inside the box marked).
  void CoverArea(const DeviceRect& area) {
    const DeviceRect in = RectInPicture(area, target_.Width(), target_.Height());
    if (IsEmptyRect(in)) return;
    if (IsEmptyRect(box_)) {
      ClearMarks(target_, in);
      box_ = in;
      return;
    }
    const DeviceRect grown = RectUnion(box_, in);
    if (grown == box_) return;
    // The grown box but the old one: the rows above and below it whole, beside it the columns left and right.
    ClearMarks(target_, {grown.left, grown.top, grown.right, box_.top});
    ClearMarks(target_, {grown.left, box_.bottom, grown.right, grown.bottom});
    ClearMarks(target_, {grown.left, box_.top, box_.left, box_.bottom});
    ClearMarks(target_, {box_.right, box_.top, grown.right, box_.bottom});
    box_ = grown;
  }
  void Close(bool keep) {
    KeptRun run = spare_.TakeRun(pieces_);
    run.from = ranges_[next_].first;
    if (!TakeMarkedPixels(target_, box_, run)) whole_ = false;
    if (keep) {
      runs_.push_back(std::move(run));
    } else {
      spare_.Give(std::move(run));
    }
    open_ = false;
    ++next_;
  }

  Bitmap& target_;
  std::size_t startAt_;
  std::vector<std::pair<std::size_t, std::size_t>> ranges_;
  bool hasEnd_ = false;  // the last range is the last primitives'
  SparePictures& spare_;
  bool pieces_;
  std::size_t next_ = 0;
  bool open_ = false;
  DeviceRect box_;  // what the open run has marked
  bool whole_ = true;
  bool hasStart_ = false;
  Bitmap start_;
  DeviceRect startArea_;
  std::vector<KeptRun> runs_;
};

namespace {

// A slanted line's or filled polygon's rectangle is covered band by band of the area's rows (RectList): in each
// band, the columns its part of the line or polygon reaches, with the margins the rectangle has round the whole.
// A line or polygon over more rows than this takes its rectangle.
constexpr int64_t kMostPieceRows = int64_t{RectList::kMostBands} * RectList::kBandRows / 4;
// An arc on an ellipse narrower than this is covered by its rectangle.
constexpr double kArcRingSmallest = 16;
// A paint that draws more primitives than this changes the box round them.
constexpr std::size_t kMostPartsPrimitives = 256;

// Calls `add(rowsFrom, rowsTo, lowY, highY)` for each band of rows [rowsFrom, rowsTo) of `area`, with the range of
// the shape's own rows [lowY, highY] whose pixels may reach them, given the margins `area` has above and below
// the shape's rows [top, bottom]; bands the shape cannot reach are left out.
template <class AddBand>
void ForEachBand(const DeviceRect& area, int64_t top, int64_t bottom, int64_t marginTop, int64_t marginBottom,
                 AddBand&& add) {
  const int64_t rows = RectList::kBandRows;
  int64_t bandTop = int64_t{RectList::BandOf(area.top)} * rows;
  for (; bandTop < area.bottom; bandTop += rows) {
    const int64_t from = std::max<int64_t>(area.top, bandTop);
    const int64_t to = std::min<int64_t>(area.bottom, bandTop + rows);
    const int64_t low = std::max(top, from - marginBottom);
    const int64_t high = std::min(bottom, to + marginTop);
    if (low <= high) add(from, to, low, high);
  }
}

// Adds the area of a line from `from` to `to` whose rectangle is `area`.
void AddLineArea(RectList& list, const DeviceRect& area, DevicePoint from, DevicePoint to) {
  const int64_t dx = int64_t{to.x} - from.x;
  const int64_t dy = int64_t{to.y} - from.y;
  const int64_t marginLeft = std::min(from.x, to.x) - int64_t{area.left};
  const int64_t marginTop = std::min(from.y, to.y) - int64_t{area.top};
  const int64_t marginRight = int64_t{area.right} - std::max(from.x, to.x);
  const int64_t marginBottom = int64_t{area.bottom} - std::max(from.y, to.y);
  if (dx == 0 || dy == 0 || int64_t{area.bottom} - area.top > kMostPieceRows || marginLeft < 0 || marginTop < 0 ||
      marginRight < 0 || marginBottom < 0) {
    list.Add(area);
    return;
  }
  const double slope = static_cast<double>(dx) / static_cast<double>(dy);
  ForEachBand(area, std::min(from.y, to.y), std::max(from.y, to.y), marginTop, marginBottom,
              [&](int64_t rowsFrom, int64_t rowsTo, int64_t low, int64_t high) {
                const double x0 = from.x + slope * static_cast<double>(low - from.y);
                const double x1 = from.x + slope * static_cast<double>(high - from.y);
                list.Add({static_cast<int>(static_cast<int64_t>(std::floor(std::min(x0, x1))) - marginLeft),
                          static_cast<int>(rowsFrom),
                          static_cast<int>(static_cast<int64_t>(std::ceil(std::max(x0, x1))) + marginRight),
                          static_cast<int>(rowsTo)});
              });
}

// Adds the area of a filled polygon with the corners `corners` whose rectangle is `area`: in each band, as wide as
// the polygon's edges reach there (a row of the polygon lies between two of its edges).
void AddPolygonArea(RectList& list, const DeviceRect& area, std::span<const DevicePoint> corners) {
  int64_t left = corners.front().x;
  int64_t right = left;
  int64_t top = corners.front().y;
  int64_t bottom = top;
  for (const DevicePoint p : corners) {
    left = std::min<int64_t>(left, p.x);
    right = std::max<int64_t>(right, p.x);
    top = std::min<int64_t>(top, p.y);
    bottom = std::max<int64_t>(bottom, p.y);
  }
  const int64_t marginLeft = left - area.left;
  const int64_t marginTop = top - area.top;
  const int64_t marginRight = area.right - right;
  const int64_t marginBottom = area.bottom - bottom;
  if (int64_t{area.bottom} - area.top > kMostPieceRows || marginLeft < 1 || marginTop < 1 || marginRight < 1 ||
      marginBottom < 1) {
    list.Add(area);
    return;
  }
  ForEachBand(area, top, bottom, marginTop, marginBottom, [&](int64_t rowsFrom, int64_t rowsTo, int64_t y0, int64_t y1) {
    double lo = static_cast<double>(right);
    double hi = static_cast<double>(left);
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const DevicePoint p = corners[i];
      const DevicePoint q = corners[(i + 1) % corners.size()];
      const int64_t low = std::min(p.y, q.y);
      const int64_t high = std::max(p.y, q.y);
      if (high < y0 || low > y1) continue;
      if (p.y == q.y) {
        lo = std::min<double>(lo, std::min(p.x, q.x));
        hi = std::max<double>(hi, std::max(p.x, q.x));
        continue;
      }
      // The edge's columns at the rows' ends, or at its own ends inside them.
      const double slope = static_cast<double>(q.x - p.x) / static_cast<double>(q.y - p.y);
      for (const int64_t y : {std::max(low, y0), std::min(high, y1)}) {
        const double x = p.x + slope * static_cast<double>(y - p.y);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    }
    if (lo > hi) return;
    list.Add({static_cast<int>(static_cast<int64_t>(std::floor(lo)) - marginLeft), static_cast<int>(rowsFrom),
              static_cast<int>(static_cast<int64_t>(std::ceil(hi)) + marginRight), static_cast<int>(rowsTo)});
  });
}

// Adds the area of an arc whose rectangle is `area` and which lies in `ring`: in each band, the columns the ring
// grown and shrunk by the pen reaches there inside the rectangle (two spans where the band's rows pass through the
// hole).
void AddArcArea(RectList& list, const DeviceRect& area, const PrimitiveSieve::Ring& ring) {
  const double outerX = ring.outerX;
  const double outerY = ring.outerY;
  const bool usable = std::isfinite(ring.centreX) && std::isfinite(ring.centreY) && std::isfinite(outerX) &&
                      std::isfinite(outerY) && std::isfinite(ring.innerX) && std::isfinite(ring.innerY) &&
                      outerX >= kArcRingSmallest && outerY >= kArcRingSmallest &&
                      int64_t{area.bottom} - area.top <= kMostPieceRows;
  // Only a circle's ring, grown and shrunk by the margin, holds every pixel a pen draws along it: an ellipse's
  // offset curves are not ellipses.
  const auto round = [](double x, double y) { return std::abs(x - y) <= 0.5 + 0.001 * std::max(x, y); };
  if (!usable || !round(outerX, outerY) || !round(ring.innerX, ring.innerY)) {
    list.Add(area);
    return;
  }
  // How far a drawn pixel may lie from a point of the arc: the pen, and a pixel for rounding.
  const double margin = std::clamp(ring.margin, 0, 64) + 1.0;
  const double innerX = ring.innerX - margin;
  const double innerY = ring.innerY - margin;
  // The half width of an ellipse with half-axes (x, y) at `dy` rows from its centre.
  const auto halfWidth = [](double x, double y, double dy) {
    if (x <= 0 || y <= 0 || dy >= y) return 0.0;
    const double t = dy / y;
    return x * std::sqrt(1 - t * t);
  };
  const auto column = [&area](double x) { return static_cast<int>(std::clamp<double>(x, area.left, area.right)); };
  constexpr int64_t kAnyRow = int64_t{1} << 40;
  ForEachBand(area, -kAnyRow, kAnyRow, 0, 0, [&](int64_t from, int64_t to, int64_t, int64_t) {
    // The rows of the ellipses' points that may reach the band's pixels, as distances from the centre.
    const double low = static_cast<double>(from) - margin - ring.centreY;
    const double high = static_cast<double>(to) + margin - ring.centreY;
    const double nearest = low <= 0 && high >= 0 ? 0 : std::min(std::abs(low), std::abs(high));
    const double farthest = std::max(std::abs(low), std::abs(high));
    const double outer = halfWidth(outerX + margin, outerY + margin, nearest);
    if (outer <= 0) return;
    const double hole = halfWidth(innerX, innerY, farthest);
    const int outerLeft = column(std::floor(ring.centreX - outer));
    const int outerRight = column(std::ceil(ring.centreX + outer) + 1);
    const int holeLeft = column(std::ceil(ring.centreX - hole));
    const int holeRight = column(std::floor(ring.centreX + hole) + 1);
    if (hole <= 0 || holeRight - holeLeft <= RectList::kJoinGap) {
      list.Add({outerLeft, static_cast<int>(from), outerRight, static_cast<int>(to)});
      return;
    }
    list.Add({outerLeft, static_cast<int>(from), holeLeft, static_cast<int>(to)});
    list.Add({holeRight, static_cast<int>(from), outerRight, static_cast<int>(to)});
  });
}

// Copies `rect` of `from` into `target`, except the parts of it inside `holes`.
void CopyOutside(Bitmap& target, const Bitmap& from, const DeviceRect& rect, std::span<const DeviceRect> holes) {
  if (IsEmptyRect(rect)) return;
  if (holes.empty()) {
    target.CopyArea(from, rect.left, rect.top, rect.right, rect.bottom);
    return;
  }
  const DeviceRect& hole = holes.front();
  const DeviceRect in{std::max(rect.left, hole.left), std::max(rect.top, hole.top), std::min(rect.right, hole.right),
                      std::min(rect.bottom, hole.bottom)};
  const std::span<const DeviceRect> rest = holes.subspan(1);
  if (IsEmptyRect(in)) {
    CopyOutside(target, from, rect, rest);
    return;
  }
  // Above, below, and beside the hole in its rows.
  CopyOutside(target, from, {rect.left, rect.top, rect.right, in.top}, rest);
  CopyOutside(target, from, {rect.left, in.bottom, rect.right, rect.bottom}, rest);
  CopyOutside(target, from, {rect.left, in.top, in.left, in.bottom}, rest);
  CopyOutside(target, from, {in.right, in.top, rect.right, in.bottom}, rest);
}

// At most this many rectangles put down whole are held out of a restore put off until the walk needs it.
constexpr std::size_t kMostFilledHoles = 8;

// Takes down every primitive's fingerprint and passes the primitives numbered from `from` up to, not including,
// `to`, except the kept runs; checks on the way that the kept start and runs are where they were and puts each
// kept run down once the walk is past it. It adds up where the primitives it passes and the runs it puts down draw.
// Once a kept part does not match, the paint is done again: the rest of the walk only takes down fingerprints.
class WalkSieve : public PrimitiveSieve {
 public:
  WalkSieve(std::vector<Entry>& out, std::size_t from, std::size_t to, PartsOnTheWay* parts = nullptr)
      : out_(out), from_(from), to_(to), parts_(parts) {
    // A walk that draws nothing and takes no parts (one that only finds the change) needs no primitive's rectangle.
    if (from < to || parts != nullptr) AskForArea();
  }
  // The rectangle is used where the primitive is drawn, or where parts are taken on the way; a primitive a kept
  // run holds back needs none: a part taken around it covers the run's own area when the run goes down.
  bool WantsAreaOf(uint64_t fingerprint) const override {
    const std::size_t i = out_.size();
    if (mismatch_ || (parts_ == nullptr && (i < from_ || i >= to_))) return false;
    return !HeldByRun(i, fingerprint);
  }
  void Area(const DeviceRect& area) override {
    told_ = area;
    lineTold_ = false;
    polygonTold_ = false;
    filledTold_ = false;
    arcTold_ = false;
  }
  void Arc(const Ring& ring) override {
    arc_ = ring;
    arcTold_ = true;
  }
  void Filled() override { filledTold_ = true; }
  // The target still holds what the last paint drew over it inside `parts`, to be given back from `from` before
  // anything is drawn there: the walk does it only before the first primitive drawn that does not put down every
  // pixel of its rectangle (or at Restore), leaving out the rectangles put down whole until then, so that a
  // picture put down where the last one was (a shaded picture turning) is not first copied back.
  void RestoreBeforeDrawing(const RectList& parts, const Bitmap& from) {
    restore_ = &parts;
    restoreFrom_ = &from;
  }
  // Gives back what RestoreBeforeDrawing asked for, if the walk has not yet.
  void Restore() {
    if (restore_ == nullptr) return;
    if (!mismatch_ && target_ != nullptr) {
      for (const DeviceRect& part : *restore_) {
        CopyOutside(*target_, *restoreFrom_, RectInPicture(part, target_->Width(), target_->Height()), filled_);
      }
    }
    restore_ = nullptr;
  }
  void Polygon(std::span<const DevicePoint> corners) override {
    polygon_.assign(corners.begin(), corners.end());
    polygonTold_ = !corners.empty();
  }
  void Line(DevicePoint from, DevicePoint to) override {
    lineFrom_ = from;
    lineTo_ = to;
    lineTold_ = true;
  }
  void Expect(const std::vector<uint64_t>* start, const std::vector<KeptRun>* runs, Bitmap* target) {
    start_ = start;
    runs_ = runs;
    target_ = target;
  }
  bool Pass(uint64_t fingerprint, bool replaces) override {
    const std::size_t i = out_.size();
    out_.push_back({fingerprint, replaces});
    // The next primitive may draw anywhere unless the canvas says where.
    const DeviceRect area = told_;
    const bool line = lineTold_ && !(area == kEverywhere);
    const bool polygon = polygonTold_ && !(area == kEverywhere);
    const bool filled = filledTold_ && !(area == kEverywhere);
    const bool arc = arcTold_ && !(area == kEverywhere);
    told_ = kEverywhere;
    arcTold_ = false;
    lineTold_ = false;
    polygonTold_ = false;
    filledTold_ = false;
    // Kept runs that end here go down before any part is taken at this primitive: their pixels are drawn before it.
    PutRunsBefore(i);
    if (runs_ != nullptr) next_ = RunFor(next_, i, fingerprint);
    const bool held = runs_ != nullptr && next_ < runs_->size() && i >= (*runs_)[next_].from;
    if (parts_ != nullptr && !mismatch_) parts_->At(i, held ? DeviceRect{} : area, drawn_);
    if (start_ != nullptr && i < start_->size() && (*start_)[i] != fingerprint) Mismatched();
    if (held) {
      const KeptRun& run = (*runs_)[next_];
      if (run.prints[i - run.from] != fingerprint) Mismatched();
      holding_ = true;
      return false;
    }
    const bool drawn = !mismatch_ && i >= from_ && i < to_;
    if (drawn && restore_ != nullptr) {
      if (filled && filled_.size() < kMostFilledHoles && target_ != nullptr) {
        filled_.push_back(RectInPicture(area, target_->Width(), target_->Height()));
      } else {
        Restore();
      }
    }
    if (drawn) {
      drawn_ = RectUnion(drawn_, area);
      ownDrawn_ = RectUnion(ownDrawn_, area);
      // Strips along a line or polygon, else its rectangle.
      if (partsWhole_) {
        // Only the box is kept.
      } else if (line) {
        AddLineArea(ownParts_, area, lineFrom_, lineTo_);
      } else if (polygon) {
        AddPolygonArea(ownParts_, area, polygon_);
      } else if (arc) {
        AddArcArea(ownParts_, area, arc_);
      } else {
        ownParts_.Add(area);
      }
      CheckPartsWhole();
    }
    return drawn;
  }
  // Puts down the kept runs that end at or before primitive `i`.
  void PutRunsBefore(std::size_t i) {
    while (runs_ != nullptr && RunEndsBy(next_, i)) {
      if (!mismatch_) {
        Restore();
        // A part taken around the run holds its pixels: they are marked where the run puts them down.
        if (parts_ != nullptr) parts_->Cover((*runs_)[next_].area);
        PutRun((*runs_)[next_], *target_);
        drawn_ = RectUnion(drawn_, (*runs_)[next_].area);
        runParts_.Add((*runs_)[next_].area);
        kept_ += (*runs_)[next_].prints.size();
        ++runsPut_;
      }
      ++next_;
      holding_ = false;
    }
  }
  // Whether there is a kept run `k` and it ends before primitive `i`.
  bool RunEndsBy(std::size_t k, std::size_t i) const {
    return k < runs_->size() && i >= (*runs_)[k].from + (*runs_)[k].prints.size();
  }
  // The kept run from `next` on that primitive `i` with `fingerprint` falls in, or begins after it. A kept run whose
  // first primitive is not this one (primitives before it came or went) is not used: its primitives are drawn. One
  // that stops matching on the way cannot be, since the walk held back its first.
  std::size_t RunFor(std::size_t next, std::size_t i, uint64_t fingerprint) const {
    while (next < runs_->size() && i == (*runs_)[next].from && (*runs_)[next].prints[0] != fingerprint) ++next;
    return next;
  }
  // Whether primitive `i` with `fingerprint` will be held back as part of a kept run (the runs that end before it
  // are put down first).
  bool HeldByRun(std::size_t i, uint64_t fingerprint) const {
    if (runs_ == nullptr) return false;
    std::size_t next = next_;
    while (RunEndsBy(next, i)) ++next;
    next = RunFor(next, i, fingerprint);
    return next < runs_->size() && i >= (*runs_)[next].from;
  }
  // Once the area covers most of the box round it (a paint all over the picture; looked at every few primitives),
  // or after many primitives, only the box is kept: more rectangles would cost more to add up than they save.
  void CheckPartsWhole() {
    if (partsWhole_ || (++partsAdded_ < kMostPartsPrimitives && partsAdded_ % 8 != 0)) return;
    partsWhole_ = partsAdded_ >= kMostPartsPrimitives ||
                  ownParts_.PixelsCovered() * 4 >= int64_t{ownDrawn_.Width()} * ownDrawn_.Height() * 3;
  }
  // After PutRunsBefore(the number of primitives): true when a kept part did not match, or a kept run's primitives
  // were held back and the paint ended before the run did.
  bool Mismatch() const { return mismatch_ || holding_; }
  // The primitives of the kept runs put down, and the runs.
  std::size_t Kept() const { return kept_; }
  std::size_t RunsPut() const { return runsPut_; }
  // Where the primitives passed and the runs put down may have drawn.
  const DeviceRect& Drawn() const { return drawn_; }
  // The same more closely.
  RectList DrawnParts() const {
    RectList parts = OwnParts();
    parts.Add(runParts_);
    return parts;
  }
  // Where the primitives passed may have drawn (not the runs put down), closely.
  RectList OwnParts() const { return partsWhole_ ? RectList(ownDrawn_) : ownParts_; }
  // The rectangles of the runs put down.
  const RectList& RunParts() const { return runParts_; }

 private:
  void Mismatched() {
    mismatch_ = true;
    StopAskingForArea();
  }

  std::vector<Entry>& out_;
  std::size_t from_;
  std::size_t to_;
  PartsOnTheWay* parts_;
  DeviceRect told_ = kEverywhere;
  bool lineTold_ = false;
  DevicePoint lineFrom_;
  DevicePoint lineTo_;
  bool polygonTold_ = false;
  std::vector<DevicePoint> polygon_;
  bool filledTold_ = false;
  bool arcTold_ = false;
  Ring arc_;
  // A restore put off (RestoreBeforeDrawing), and the rectangles put down whole since, which it leaves out.
  const RectList* restore_ = nullptr;
  const Bitmap* restoreFrom_ = nullptr;
  std::vector<DeviceRect> filled_;
  DeviceRect drawn_;
  DeviceRect ownDrawn_;
  RectList ownParts_;
  RectList runParts_;
  // Whether the rectangles gave way to the box round them (CheckPartsWhole), and how many were added.
  bool partsWhole_ = false;
  std::size_t partsAdded_ = 0;
  const std::vector<uint64_t>* start_ = nullptr;
  const std::vector<KeptRun>* runs_ = nullptr;
  Bitmap* target_ = nullptr;
  std::size_t next_ = 0;
  std::size_t kept_ = 0;
  std::size_t runsPut_ = 0;
  bool mismatch_ = false;
  bool holding_ = false;  // the primitives of the run at next_ are held back
};

// The mapping of world points to pixels, and the sampling of arcs, that the primitives' world values pass
// through.
uint64_t ViewKey(const View& view, uint64_t setupKey) {
  PrimitiveFingerprint f(PrimitiveKind::View);
  f << setupKey << view.WorldToScreenXReal(0) << view.WorldToScreenXReal(1) << view.WorldToScreenYReal(0)
    << view.WorldToScreenYReal(1) << view.UnitsPerPixel() << view.Aspect() << view.Corners().xmin
    << view.Corners().xmax << view.Corners().ymin << view.Corners().ymax << view.PictureWidth()
    << view.PictureHeight() << view.OriginX() << view.OriginY();
  return f.Value();
}

// The paint walked whole onto `onto`, taking down every primitive's fingerprint and, when `parts` is given, the
// parts to keep on the way. A walk that does not `draw` only takes down the fingerprints. Where it drew.
DeviceRect Walk(DeviceContext& maker, Bitmap& onto, const View& view, const LayerReuse::SetupFunction& setup,
                const LayerReuse::PaintFunction& paint, std::vector<Entry>& prints, PartsOnTheWay* parts,
                bool draw = true) {
  WalkSieve sieve(prints, 0, draw ? kAll : 0, parts);
  {
    std::unique_ptr<DeviceContext> dc = maker.CreateBitmapContext(onto);
    if (setup) setup(*dc);
    DeviceCanvas canvas(*dc, view);
    canvas.SetSieve(&sieve);
    paint(canvas);
  }
  if (parts != nullptr) parts->Finish(prints.size(), sieve.Drawn());
  return sieve.Drawn();
}

// The pixels that the primitives numbered from `from` up to, not including, `to` cover, drawn apart on a marked
// picture the size of `like`. False when they do not cover whole pixels.
bool TakeApart(DeviceContext& maker, const Bitmap& like, const View& view, const LayerReuse::SetupFunction& setup,
               const LayerReuse::PaintFunction& paint, std::size_t from, std::size_t to, KeptRun& run) {
  Bitmap picture = like;
  const DeviceRect whole{0, 0, picture.Width(), picture.Height()};
  ClearMarks(picture, whole);
  std::vector<Entry> ignored;
  {
    std::unique_ptr<DeviceContext> dc = maker.CreateBitmapContext(picture);
    if (setup) setup(*dc);
    DeviceCanvas canvas(*dc, view);
    WalkSieve sieve(ignored, from, to);
    canvas.SetSieve(&sieve);
    paint(canvas);
  }
  return TakeMarkedPixels(picture, whole, run);
}

// The pieces a paint of the primitives `now` is kept in: runs of about n / kPieces primitives that put down
// whole pixels of their own colours, none shorter than kShortestRun.
std::vector<std::pair<std::size_t, std::size_t>> PieceRanges(const std::vector<Entry>& now) {
  const std::size_t n = now.size();
  const std::size_t length = std::max(kShortestRun, n / kPieces);
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  for (std::size_t i = 0; i < n;) {
    if (!now[i].replaces) {
      ++i;
      continue;
    }
    const std::size_t first = i;
    while (i < n && now[i].replaces && i - first < length) ++i;
    if (i - first >= kShortestRun) ranges.emplace_back(first, i);
  }
  return ranges;
}

// Where the parts around `change`, in a paint of `n` primitives, begin and end.
std::vector<std::size_t> Boundaries(const LayerReuse::Change& change, std::size_t n) {
  std::vector<std::size_t> boundaries{change.start, n - change.end};
  for (const auto& [first, second] : change.runs) {
    boundaries.push_back(first);
    boundaries.push_back(second);
  }
  return boundaries;
}

// Whether each primitive that parts taken around `around` keep is also unchanged in `change`, both changes of a
// paint of `n` primitives.
bool KeepsOnlyUnchanged(const LayerReuse::Change& around, const LayerReuse::Change& change, std::size_t n) {
  const auto kept = [n](const LayerReuse::Change& c) {
    std::vector<bool> marks(n, false);
    std::fill_n(marks.begin(), std::min(c.start, n), true);
    for (const auto& [first, second] : c.runs) std::fill(marks.begin() + first, marks.begin() + second, true);
    std::fill(marks.end() - std::min(c.end, n), marks.end(), true);
    return marks;
  };
  const std::vector<bool> aroundKeeps = kept(around);
  const std::vector<bool> changeKeeps = kept(change);
  for (std::size_t i = 0; i < n; ++i) {
    if (aroundKeeps[i] && !changeKeeps[i]) return false;
  }
  return true;
}

// True when the primitives of `now` from `at` on are the run's.
bool RunMatches(const KeptRun& run, const std::vector<Entry>& now, std::size_t at) {
  if (at > now.size() || run.prints.size() > now.size() - at) return false;
  for (std::size_t k = 0; k < run.prints.size(); ++k) {
    if (now[at + k].fingerprint != run.prints[k]) return false;
  }
  return true;
}

}  // namespace

std::vector<KeptRun> LayerReuse::UsablePieces(const std::vector<Entry>* now,
                                              const std::vector<std::size_t>& boundaries) {
  std::vector<KeptRun> usable;
  const std::size_t n = now != nullptr ? now->size() : piecesCount_;
  std::size_t free = 0;  // where the last usable piece ends
  for (KeptRun& piece : pieces_) {
    const std::size_t length = piece.prints.size();
    // Where the piece was, or as far from the end as it was (primitives before it came or went).
    std::size_t at = piece.from;
    bool found = now == nullptr || RunMatches(piece, *now, at);
    if (!found && piece.from + n >= piecesCount_) {
      at = piece.from + n - piecesCount_;
      found = RunMatches(piece, *now, at);
    }
    // A piece is put down whole, after its last primitive: none of the parts taken on the way may begin or end
    // inside it.
    const bool split = std::any_of(boundaries.begin(), boundaries.end(),
                                   [&](std::size_t b) { return b > at && b < at + length; });
    if (!found || split || at < free) {
      spare_.Give(std::move(piece));
      continue;
    }
    piece.from = at;
    free = at + length;
    usable.push_back(std::move(piece));
  }
  pieces_.clear();
  return usable;
}

void LayerReuse::KeepParts(DeviceContext& maker, const Bitmap& like, const View& view, const SetupFunction& setup,
                           const PaintFunction& paint, const std::vector<Entry>& now, const Change& change,
                           PartsOnTheWay& parts) {
  const std::size_t n = now.size();
  std::vector<KeptRun>& taken = parts.Runs();
  // The runs inside were taken on the way, and so was the end when the paint had as many primitives as the walk
  // before it; otherwise the end is drawn apart once more.
  // (A run the walk could not take whole leaves nothing to keep.)
  if (taken.size() < change.runs.size()) return;
  ++keptVersion_;
  const bool endTaken = change.end > 0 && taken.size() > change.runs.size();
  KeptRun end;
  if (change.end > 0 && !endTaken && !TakeApart(maker, like, view, setup, paint, n - change.end, n, end)) return;
  const auto prints = [&now](KeptRun& run, std::size_t from, std::size_t to) {
    run.from = from;
    for (std::size_t i = from; i < to; ++i) run.prints.push_back(now[i].fingerprint);
  };
  for (std::size_t k = 0; k < change.runs.size(); ++k) {
    prints(taken[k], change.runs[k].first, change.runs[k].second);
    runs_.push_back(std::move(taken[k]));
  }
  if (change.end > 0) {
    end_ = endTaken ? std::move(taken.back()) : std::move(end);
    prints(end_, n - change.end, n);
  }
  if (change.start > 0) {
    start_ = std::move(parts.Start());
    startArea_ = parts.StartArea();
    for (std::size_t i = 0; i < change.start; ++i) startPrints_.push_back(now[i].fingerprint);
  }
}

void LayerReuse::NoteBaseChange(uint64_t from, uint64_t to, const RectList& area) {
  changeFrom_ = from;
  changeTo_ = to;
  changeArea_ = area;
}

namespace {

// Copies `parts` of `source` into `target`. A source of one colour (a plain background) is filled in instead, once
// the parts are large enough for the look at every pixel of it to pay: a fill only writes where a copy reads too.
void CopyParts(Bitmap& target, const Bitmap& source, const RectList& parts) {
  const int64_t pixels = int64_t{source.Width()} * source.Height();
  const std::optional<uint32_t> word =
      parts.PixelsCovered() * 8 >= pixels ? source.UniformWord() : std::optional<uint32_t>();
  for (const DeviceRect& part : parts) {
    if (word) {
      target.FillArea(*word, part.left, part.top, part.right, part.bottom);
    } else {
      target.CopyArea(source, part.left, part.top, part.right, part.bottom);
    }
  }
}

}  // namespace

void LayerReuse::TakeSource(Bitmap& target, const Bitmap& source, const DeviceRect& sourceArea,
                            uint64_t baseVersion, const RectList* onlyParts, const RectList* keptParts) {
  const int width = source.Width();
  const int height = source.Height();
  std::optional<RectList> baseChange;
  if (held_ && target.Width() == width && target.Height() == height) {
    if (heldBase_ == baseVersion) {
      baseChange = RectList();
    } else if (changeFrom_ == heldBase_ && changeTo_ == baseVersion) {
      baseChange = changeArea_;
    }
  }
  if (baseChange) {
    // The target is the base with heldParts_ drawn on it, the base changed only inside baseChange since, and the
    // source differs from the base only inside sourceArea: elsewhere the target is the source already.
    // (With onlyParts the target holds the source already, but for those.)
    RectList copy = onlyParts != nullptr ? *onlyParts : heldParts_;
    copy.Add(*baseChange);
    if (onlyParts == nullptr) copy.Add(sourceArea);
    copy = copy.InPicture(width, height);
    CopyParts(target, source, copy);
    changed_ = RectUnion(changed_, copy.Bounds());
    changedParts_.Add(copy);
    if (onlyParts != nullptr) {
      // The target is the source with the kept runs still over it, outside what was copied.
      heldArea_ = RectUnion(RectInPicture(sourceArea, width, height), keptParts->Bounds());
      heldParts_ = RectList(RectInPicture(sourceArea, width, height));
      heldParts_.Add(*keptParts);
      held_ = true;
      heldBase_ = baseVersion;
      return;
    }
  } else {
    target = source;
    changed_ = {0, 0, width, height};
    changedParts_ = RectList(changed_);
  }
  held_ = true;
  heldBase_ = baseVersion;
  heldArea_ = RectInPicture(sourceArea, width, height);
  heldParts_ = RectList(heldArea_);
}

void LayerReuse::Drew(const Bitmap& target, const DeviceRect& area, const RectList* parts) {
  const int width = target.Width();
  const int height = target.Height();
  const DeviceRect in = RectInPicture(area, width, height);
  heldArea_ = RectUnion(heldArea_, in);
  changed_ = RectUnion(changed_, in);
  const RectList inParts = parts != nullptr ? parts->InPicture(width, height) : RectList(in);
  heldParts_.Add(inParts);
  changedParts_.Add(inParts);
}

void LayerReuse::DrewOwnAndRuns(const RectList& own, const RectList& runs, bool runsWhereTheyWere) {
  heldArea_ = RectUnion(heldArea_, RectUnion(own.Bounds(), runs.Bounds()));
  heldParts_.Add(own);
  heldParts_.Add(runs);
  changed_ = RectUnion(changed_, own.Bounds());
  changedParts_.Add(own);
  if (!runsWhereTheyWere) {
    changed_ = RectUnion(changed_, runs.Bounds());
    changedParts_.Add(runs);
  }
}

void LayerReuse::DropKeptParts() {
  ++keptVersion_;
  spare_.Give(std::move(start_));
  start_ = Bitmap();
  startArea_ = {};
  startPrints_.clear();
  for (KeptRun& run : runs_) spare_.Give(std::move(run));
  runs_.clear();
  spare_.Give(std::move(end_));
  end_ = KeptRun();
}

bool LayerReuse::PaintWithKeptParts(DeviceContext& maker, const Bitmap& base, uint64_t baseVersion, Bitmap& target,
                                    const View& view, const SetupFunction& setup, const PaintFunction& paint,
                                    std::vector<Entry>& now, bool lastKept) {
  const std::size_t startCount = startPrints_.size();
  const std::size_t endCount = end_.prints.size();
  const bool useStart = startCount > 0 && baseVersion == startBase_;
  if (!useStart && runs_.empty() && endCount == 0) return false;
  if (last_.size() < endCount + (useStart ? startCount : 0)) return false;
  // A target that still holds the start (nobody wrote on it since) need not get it again.
  bool holdsStart = useStart && leftStart_ && target.Stamp() == leftStamp_;
  // One that holds what the last paint of these kept parts left (on the same start, or the base with a noted
  // change since) holds their runs where this paint puts them again: only what that paint drew itself is given
  // back (with the base's change), and changes.
  const bool sameBase =
      lastKeptBase_ == baseVersion || (!useStart && changeFrom_ == lastKeptBase_ && changeTo_ == baseVersion);
  const bool sameRuns = lastKept && lastKeptVersion_ == keptVersion_ && sameBase && lastKeptStart_ == useStart &&
                        target.Stamp() == leftStamp_;
  // One that holds the start with the last paint's drawing over it gets back only what that paint drew: a start
  // that covers the whole picture (a plain colour under a shaded picture) is not copied whole every frame.
  const bool overStart = useStart && !holdsStart && overStart_ && overStartBase_ == baseVersion &&
                         target.Stamp() == leftStamp_ && target.Width() == start_.Width() &&
                         target.Height() == start_.Height();
  overStart_ = false;
  // What the last paint drew over the start, given back by the walk before it draws there (RestoreBeforeDrawing).
  RectList overDrawing;
  if (overStart) {
    const RectList over = overStartParts_.InPicture(target.Width(), target.Height());
    overDrawing = sameRuns ? lastOwnParts_ : over;
    changed_ = RectUnion(changed_, overDrawing.Bounds());
    changedParts_.Add(overDrawing);
    // Until then the target is the start with that drawing over it: a paint done again from the base gives it back.
    held_ = true;
    heldBase_ = baseVersion;
    heldArea_ = RectUnion(RectInPicture(startArea_, target.Width(), target.Height()), over.Bounds());
    heldParts_ = RectList(RectInPicture(startArea_, target.Width(), target.Height()));
    heldParts_.Add(over);
  } else if (!holdsStart) {
    TakeSource(target, useStart ? start_ : base, useStart ? startArea_ : DeviceRect{}, baseVersion,
               sameRuns ? &lastOwnParts_ : nullptr, &lastRunParts_);
  }
  const std::size_t from = useStart ? startCount : 0;
  // A few primitives more than in the last paint may come before the kept end (ones that come and go): kept ones
  // drawn as well are put down again by the kept end, over everything drawn before them.
  const std::size_t slack = std::min<std::size_t>(16, 1 + endCount / 16);
  const std::size_t to = endCount > 0 ? last_.size() - endCount + slack : kAll;
  WalkSieve sieve(now, from, to);
  {
    std::unique_ptr<DeviceContext> dc = maker.CreateBitmapContext(target);
    if (setup) setup(*dc);
    DeviceCanvas canvas(*dc, view);
    sieve.Expect(useStart ? &startPrints_ : nullptr, &runs_, &target);
    if (overStart) sieve.RestoreBeforeDrawing(overDrawing, start_);
    canvas.SetSieve(&sieve);
    paint(canvas);
  }
  sieve.PutRunsBefore(now.size());
  sieve.Restore();
  RectList ownParts = sieve.OwnParts().InPicture(target.Width(), target.Height());
  RectList runParts = sieve.RunParts().InPicture(target.Width(), target.Height());
  DrewOwnAndRuns(ownParts, runParts, sameRuns);
  const std::size_t n = now.size();
  if (sieve.Mismatch() || n < from + endCount) return false;
  // A run left out (primitives before it came or went) has its primitives drawn; where the last paint put it down
  // and this one gave nothing back, it may hold one that went.
  const bool everyRun = sieve.RunsPut() == runs_.size();
  if (sameRuns && !everyRun) return false;
  if (!runs_.empty() && runs_.back().from + runs_.back().prints.size() > n - endCount) return false;
  const std::size_t endFrom = n - endCount;
  if (endCount > 0) {
    if (endFrom > to) return false;
    for (std::size_t i = 0; i < endCount; ++i) {
      if (now[endFrom + i].fingerprint != end_.prints[i]) return false;
    }
    PutRun(end_, target);
    DrewOwnAndRuns(RectList(), RectList(RectInPicture(end_.area, target.Width(), target.Height())), sameRuns);
  }
  // Every primitive in the start: the target is the start's picture.
  leftStart_ = useStart && n == startCount && runs_.empty() && endCount == 0;
  if (!leftStart_ && baseVersion == lastBase_ && n == last_.size() &&
      std::equal(now.begin(), now.end(), last_.begin(),
                 [](const Entry& x, const Entry& y) { return x.fingerprint == y.fingerprint; })) {
    // Nothing changed since the last paint: the whole layer becomes the start, so that the next repaint can leave it.
    DropKeptParts();
    start_ = spare_.TakePicture();
    start_ = target;
    startArea_ = heldArea_;
    startPrints_.reserve(n);
    for (const Entry& entry : now) startPrints_.push_back(entry.fingerprint);
    startBase_ = baseVersion;
    lastChange_.reset();
    leftStart_ = true;
    holdsStart = false;
  }
  report_ = {n, std::min(to, n) - from - sieve.Kept(), true, holdsStart && leftStart_, changed_};
  if (useStart && !leftStart_) {
    // The target is the start with this paint's drawing over it.
    overStart_ = true;
    overStartBase_ = baseVersion;
    overStartParts_ = ownParts;
    overStartParts_.Add(runParts);
    if (endCount > 0) overStartParts_.Add(end_.area);
  }
  lastKeptPaint_ = everyRun;
  lastKeptVersion_ = keptVersion_;
  lastKeptBase_ = baseVersion;
  lastKeptStart_ = useStart;
  lastOwnParts_ = std::move(ownParts);
  lastRunParts_ = std::move(runParts);
  if (endCount > 0) lastRunParts_.Add(RectInPicture(end_.area, target.Width(), target.Height()));
  return true;
}

LayerReuse::Change LayerReuse::Compare(const std::vector<Entry>& now, bool sameKey, bool sameBase) const {
  Change change;
  if (!sameKey) return change;
  const std::size_t n = now.size();
  std::size_t common = 0;
  while (common < n && common < last_.size() && now[common].fingerprint == last_[common].fingerprint) ++common;
  change.same = common == n && n == last_.size();
  // The start is kept only on the same base: a base that changes every time (the overlay's) is not worth it.
  change.start = sameBase ? common : 0;
  while (change.end < n - change.start && change.end < last_.size() - change.start &&
         now[n - 1 - change.end].fingerprint == last_[last_.size() - 1 - change.end].fingerprint &&
         now[n - 1 - change.end].replaces) {
    ++change.end;
  }
  // Runs between. A primitive is unchanged when the last paint had it at the same place, or at the same place
  // counted from the end (primitives that came or went before it shift it).
  const std::size_t m = last_.size();
  const auto unchanged = [&](std::size_t i) {
    if (!now[i].replaces) return false;
    if (i < m && now[i].fingerprint == last_[i].fingerprint) return true;
    if (i + m < n) return false;
    const std::size_t j = i + m - n;
    return j < m && now[i].fingerprint == last_[j].fingerprint;
  };
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t i = change.start; i < n - change.end;) {
    if (!unchanged(i)) {
      ++i;
      continue;
    }
    const std::size_t first = i;
    while (i < n - change.end && unchanged(i)) ++i;
    if (i - first >= kShortestRun) runs.emplace_back(first, i);
  }
  std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.second - a.first > b.second - b.first; });
  if (runs.size() > kMostRuns) runs.resize(kMostRuns);
  std::sort(runs.begin(), runs.end());
  change.runs = std::move(runs);
  return change;
}

void LayerReuse::Paint(DeviceContext& maker, const Bitmap& base, uint64_t baseVersion, Bitmap& target,
                       const View& view, uint64_t setupKey, const SetupFunction& setup, const PaintFunction& paint) {
  const bool holdOffParts = std::exchange(holdOffParts_, false);
  const uint64_t key = ViewKey(view, setupKey);
  const bool sameKey = key == key_ && base.Width() == width_ && base.Height() == height_;
  // What the target holds is known while nobody else wrote on it since the last paint.
  held_ = held_ && target.Stamp() == leftStamp_;
  changed_ = {};
  changedParts_.Clear();
  if (!sameKey) {
    for (KeptRun& piece : pieces_) spare_.Give(std::move(piece));
    pieces_.clear();
  }
  std::vector<Entry> now;
  now.reserve(last_.size() + 64);
  // Whether the last paint was one of the kept parts (it is known again only once this one is).
  const bool lastKept = std::exchange(lastKeptPaint_, false);
  if (sameKey && PaintWithKeptParts(maker, base, baseVersion, target, view, setup, paint, now, lastKept)) {
    lastChangedAll_ = false;
    last_ = std::move(now);
    lastBase_ = baseVersion;
    leftStamp_ = target.Stamp();
    report_.changedParts = changedParts_;
    return;
  }
  // The paint below is done whole: the target will not be the start with the last kept paint's drawing over it.
  overStart_ = false;
  // Kept pieces to put down are checked on the way of the paint, where they were, with no walk before it: a piece
  // whose first primitive changed is drawn, and the paint goes on while every piece it holds back matches. The
  // parts around the change are then taken by the next paint, which is expected to change the same (a drag). A
  // piece that stops matching halfway cannot be put down: that walk took down every primitive, and finds what
  // changed for the paint done again (as does a walk over kept parts that did not match). That paint puts down
  // the pieces that did not change, so that the first frame of a drag does not draw everything, and takes the
  // parts around the change on its way, so that the frames after it draw only what moves (or leaves them to the
  // next paint, which expects the same change: PartsAfterWalk::NextPaint).
  // Without a change to go by, the paint is kept in pieces (as the last paint, or on a new view after a paint too
  // small for that a walk before it, says), unless the last paint changed everything too.
  bool piecesWalked = false;  // a pass with pieces on the way stopped halfway
  bool piecesOnTheWay = now.empty() && sameKey && !pieces_.empty() && !last_.empty() && !findFirst_;
  if (now.empty() && ((findFirst_ && sameKey && !last_.empty()) ||
                      (!sameKey && last_.size() < kShortestRun))) {
    (void)Walk(maker, target, view, setup, paint, now, nullptr, false);
  }
  std::optional<Change> expected;
  bool aroundChange = false;
  std::optional<PartsOnTheWay> parts;
  std::vector<KeptRun> pieces;
  std::vector<std::pair<std::size_t, std::size_t>> pieceRanges;
  std::optional<Change> speculated;
  std::vector<Entry> painted;
  std::optional<WalkSieve> sieve;
  for (;;) {
    const std::size_t n = now.size();
    if (sameKey && !last_.empty() && !now.empty()) expected = Compare(now, sameKey, baseVersion == lastBase_);
    aroundChange =
        expected && !expected->same && (expected->start > 0 || expected->end > 0 || !expected->runs.empty());
    if (aroundChange) {
      if (!holdOffParts && !(piecesWalked && partsAfterWalk_ == PartsAfterWalk::NextPaint)) {
        parts.emplace(target, expected->start > 0 ? expected->start : kAll, expected->runs, n - expected->end, n,
                      spare_);
      }
      pieces = UsablePieces(&now, Boundaries(*expected, n));
    } else if (!expected && !holdOffParts && sameKey && lastChange_ && lastChange_->end <= last_.size() &&
               (lastChange_->start > 0 || lastChange_->end > 0 || !lastChange_->runs.empty())) {
      // No walk before: the paint is expected to change what the last one changed (the second frame of a drag),
      // and the parts around that are taken on the way, to be kept if it does.
      speculated = lastChange_;
      const std::size_t m = last_.size();
      parts.emplace(target, lastChange_->start > 0 ? lastChange_->start : kAll, lastChange_->runs,
                    m - lastChange_->end, m, spare_);
      if (piecesOnTheWay) pieces = UsablePieces(nullptr, Boundaries(*lastChange_, m));
    } else if (piecesOnTheWay) {
      pieces = UsablePieces(nullptr, {});
    } else if (!expected && !lastChangedAll_) {
      const std::vector<Entry>& like = now.empty() ? last_ : now;
      pieceRanges = PieceRanges(like);
      if (!pieceRanges.empty()) parts.emplace(target, kAll, pieceRanges, like.size(), like.size(), spare_, true);
    }

    painted.reserve(std::max(n, last_.size()));
    TakeSource(target, base, {}, baseVersion);
    sieve.emplace(painted, 0, kAll, parts ? &*parts : nullptr);
    {
      std::unique_ptr<DeviceContext> dc = maker.CreateBitmapContext(target);
      if (setup) setup(*dc);
      DeviceCanvas canvas(*dc, view);
      sieve->Expect(nullptr, &pieces, &target);
      canvas.SetSieve(&*sieve);
      paint(canvas);
    }
    sieve->PutRunsBefore(painted.size());
    if (parts) parts->Finish(painted.size(), sieve->Drawn());
    const RectList drawnParts = sieve->DrawnParts();
    Drew(target, sieve->Drawn(), &drawnParts);
    if (!piecesOnTheWay || !sieve->Mismatch()) break;
    // A piece stopped matching halfway: the paint is done again around what this walk found changed.
    piecesOnTheWay = false;
    piecesWalked = true;
    for (KeptRun& piece : pieces) pieces_.push_back(std::move(piece));
    pieces.clear();
    parts.reset();
    speculated.reset();
    now = std::move(painted);
    painted = {};
  }
  const std::size_t n = now.size();
  std::size_t kept = sieve->Kept();
  const bool tookParts = parts.has_value() && (aroundChange || speculated.has_value());
  if (sieve->Mismatch() || (!piecesOnTheWay && !pieces.empty() && painted.size() != n)) {
    // The paint drew something else than the walk before it found: it is done again, whole.
    pieces.clear();
    pieceRanges.clear();
    parts.reset();
    kept = 0;
    painted.clear();
    TakeSource(target, base, {}, baseVersion);
    Drew(target, Walk(maker, target, view, setup, paint, painted, nullptr));
  }
  report_ = {painted.size(), painted.size() - kept, kept > 0, false, changed_};
  report_.changedParts = changedParts_;
  report_.tookParts = tookParts;
  const Change change = Compare(painted, sameKey, baseVersion == lastBase_);
  const bool samePrints = sameKey && change.same;
  // The parts were taken around the change the walk found or the last paint made. Two frames of a drag may differ
  // by a primitive that happened to stay put in one of them (a label whose pixel did not move): parts taken around
  // the larger change, in a paint of as many primitives, still hold only unchanged primitives.
  const std::optional<Change>& takenAround = aroundChange ? expected : speculated;
  const bool keepsParts =
      takenAround && parts && parts->Whole() &&
      (takenAround->start > 0 || takenAround->end > 0 || !takenAround->runs.empty()) &&
      (takenAround->start == 0 || parts->HasStart()) &&
      (*takenAround == change || (!change.same && painted.size() == (aroundChange ? n : last_.size()) &&
                                  KeepsOnlyUnchanged(*takenAround, change, painted.size())));
  // (A paint after one too small to keep in pieces is not counted: the paint after it is the first that can be.)
  lastChangedAll_ = !samePrints && change.start == 0 && change.end == 0 && change.runs.empty() &&
                    painted.size() >= kShortestRun && last_.size() >= kShortestRun;
  DropKeptParts();
  leftStart_ = samePrints && baseVersion == lastBase_;
  if (leftStart_) {
    // Nothing changed: the whole layer is a start to keep, while the base stays too (a layer over a base that
    // changes from paint to paint, as the overlay is while the figure changes, would copy it for nothing).
    start_ = spare_.TakePicture();
    start_ = target;
    startArea_ = heldArea_;
    startPrints_.reserve(painted.size());
    for (const Entry& entry : painted) startPrints_.push_back(entry.fingerprint);
  } else if (keepsParts) {
    // The paint changed what the walk before it found, or what the last paint changed, or less: what stays around
    // that change is kept for the changes that follow (a drag changes the same parts frame after frame).
    KeepParts(maker, target, view, setup, paint, painted, *takenAround, *parts);
  }
  if (aroundChange) {
    // The pieces put down are still this paint's.
    pieces_ = std::move(pieces);
    piecesCount_ = painted.size();
  } else if (piecesOnTheWay) {
    // The pieces put down are still this paint's, where they were; those whose first primitive changed are not.
    for (KeptRun& piece : pieces) {
      if (RunMatches(piece, painted, piece.from)) {
        pieces_.push_back(std::move(piece));
      } else {
        spare_.Give(std::move(piece));
      }
    }
    piecesCount_ = painted.size();
  } else if (!pieceRanges.empty() && parts && parts->Whole()) {
    for (KeptRun& piece : pieces_) spare_.Give(std::move(piece));
    pieces_.clear();
    // Each piece taken, where its primitives all put down whole pixels of their own (the ranges may come from
    // the paint before).
    std::size_t k = 0;
    for (KeptRun& piece : parts->Runs()) {
      while (k < pieceRanges.size() && pieceRanges[k].first != piece.from) ++k;
      const bool fits = k < pieceRanges.size() && pieceRanges[k].second <= painted.size() &&
                        std::all_of(painted.begin() + static_cast<std::ptrdiff_t>(piece.from),
                                    painted.begin() + static_cast<std::ptrdiff_t>(pieceRanges[k].second),
                                    [](const Entry& entry) { return entry.replaces; });
      if (!fits) {
        spare_.Give(std::move(piece));
        continue;
      }
      for (std::size_t i = piece.from; i < pieceRanges[k].second; ++i) piece.prints.push_back(painted[i].fingerprint);
      pieces_.push_back(std::move(piece));
    }
    piecesCount_ = painted.size();
    report_.piecesTaken = pieces_.size();
    // The memory the first frame of a drag takes its parts into is made ready now, before the drag.
    spare_.Prepare(base.Width(), base.Height(), kMostRuns + 1);
  } else if (!samePrints) {
    for (KeptRun& piece : pieces_) spare_.Give(std::move(piece));
    pieces_.clear();
  }
  // A paint that expected to change what the last one did and changed something else (primitives that come and
  // go shift the parts) lets the next one find what changes first. A paint that changed nothing leaves the last
  // change to go by (a window may repaint a layer unchanged between the frames of a drag).
  findFirst_ = speculated && !samePrints && !keepsParts;
  if (!samePrints) lastChange_ = change;
  startBase_ = baseVersion;
  key_ = key;
  width_ = base.Width();
  height_ = base.Height();
  last_ = std::move(painted);
  lastBase_ = baseVersion;
  leftStamp_ = target.Stamp();
}
