#include "draw/LayerReuse.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include "draw/PrimitiveFingerprint.h"

namespace {

constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
// Runs inside the paint are kept when they are this long at least, and no more of them than this.
constexpr std::size_t kShortestRun = 32;
constexpr std::size_t kMostRuns = 3;

using Entry = LayerReuse::Entry;
using KeptRun = LayerReuse::KeptRun;

void PutRun(const KeptRun& run, Bitmap& target) {
  uint32_t* out = target.Data();
  const uint32_t* colours = run.pixels.data();
  for (const auto& [offset, count] : run.spans) {
    std::memcpy(out + offset, colours, count * sizeof(uint32_t));
    colours += count;
  }
}

// A run's pixels are found by the spare top byte of the picture's words: it is cleared before the run is drawn,
// every pixel drawn sets it again (the devices write whole 0xFFRRGGBB words), so the pixels with it set after the
// run are the run's. Only the rows from `top` up to, not including, `bottom` are marked and taken: the rows the run
// may draw on.
void ClearMarks(Bitmap& picture, int top, int bottom) {
  uint32_t* p = picture.Data();
  const std::size_t width = static_cast<std::size_t>(picture.Width());
  const std::size_t end = static_cast<std::size_t>(bottom) * width;
  for (std::size_t i = static_cast<std::size_t>(top) * width; i < end; ++i) p[i] &= 0x00FFFFFFu;
}
void ClearMarks(Bitmap& picture) { ClearMarks(picture, 0, picture.Height()); }

// Takes the marked pixels of the rows from `top` to `bottom` into `run` and leaves the picture whole again. False
// when some pixel was drawn in part (blended over what was there): such a run cannot be kept apart from what lies
// under it.
bool TakeMarkedPixels(Bitmap& picture, int top, int bottom, KeptRun& run) {
  bool whole = true;
  uint32_t* p = picture.Data();
  const std::size_t width = static_cast<std::size_t>(picture.Width());
  const std::size_t n = static_cast<std::size_t>(bottom) * width;
  for (std::size_t i = static_cast<std::size_t>(top) * width; i < n;) {
    if ((p[i] >> 24) != 0xFFu) {
      if ((p[i] >> 24) != 0) whole = false;
      p[i++] |= 0xFF000000u;
      continue;
    }
    const std::size_t first = i;
    while (i < n && (p[i] >> 24) == 0xFFu) ++i;
    run.pixels.insert(run.pixels.end(), p + first, p + i);
    run.spans.emplace_back(static_cast<uint32_t>(first), static_cast<uint32_t>(i - first));
  }
  return whole;
}
bool TakeMarkedPixels(Bitmap& picture, KeptRun& run) { return TakeMarkedPixels(picture, 0, picture.Height(), run); }

}  // namespace

// What a whole paint takes on its way when it is expected to change where the last one did: the picture before
// the first changing primitive, the pixels that each run of unchanged primitives covers, and those of the last
// unchanged primitives if the paint has as many primitives as expected.
class PartsOnTheWay {
 public:
  // The start is snapped into `start`, a picture kept from paint to paint so that its memory is not taken anew.
  PartsOnTheWay(Bitmap& target, Bitmap& start, std::size_t startAt,
                std::vector<std::pair<std::size_t, std::size_t>> runs, std::size_t endFrom, std::size_t count)
      : target_(target), start_(start), startAt_(startAt), ranges_(std::move(runs)), count_(count) {
    if (endFrom < count) ranges_.emplace_back(endFrom, count);
  }
  // Before primitive `i` is drawn, which draws on the rows from `top` up to, not including, `bottom`.
  void At(std::size_t i, int top, int bottom) {
    if (open_ && i == ranges_[next_].second) Close(true);
    if (i == startAt_) Snap();
    if (!open_ && next_ < ranges_.size() && i == ranges_[next_].first) {
      open_ = true;
      top_ = bottom_ = 0;
    }
    if (open_) Cover(top, bottom);
  }
  // After the last of `n` primitives; the picture is whole again, whatever came.
  void Finish(std::size_t n) {
    if (open_) Close(n == ranges_[next_].second && n == count_);
    if (startAt_ == n) Snap();
  }
  // False when a part could not be taken whole.
  bool Whole() const { return whole_; }
  bool HasStart() const { return hasStart_; }
  // The runs taken, in order; the last primitives' come last.
  std::vector<KeptRun>& Runs() { return runs_; }

 private:
  void Snap() {
    if (open_) {
      whole_ = false;
      return;
    }
    start_ = target_;
    hasStart_ = true;
  }
  // Marks the rows from `top` to `bottom` that the open run has not marked yet (none of them is drawn on yet: the
  // run's primitives before drew on the rows marked).
  void Cover(int top, int bottom) {
    top = std::clamp(top, 0, target_.Height());
    bottom = std::clamp(bottom, top, target_.Height());
    if (top == bottom) return;
    if (top_ == bottom_) {
      ClearMarks(target_, top, bottom);
      top_ = top;
      bottom_ = bottom;
      return;
    }
    if (top < top_) ClearMarks(target_, top, top_);
    if (bottom > bottom_) ClearMarks(target_, bottom_, bottom);
    top_ = std::min(top_, top);
    bottom_ = std::max(bottom_, bottom);
  }
  void Close(bool keep) {
    KeptRun run;
    run.from = ranges_[next_].first;
    if (!TakeMarkedPixels(target_, top_, bottom_, run)) whole_ = false;
    if (keep) runs_.push_back(std::move(run));
    open_ = false;
    ++next_;
  }

  Bitmap& target_;
  Bitmap& start_;
  std::size_t startAt_;
  std::vector<std::pair<std::size_t, std::size_t>> ranges_;
  std::size_t count_;
  std::size_t next_ = 0;
  bool open_ = false;
  int top_ = 0;  // the rows the open run has marked
  int bottom_ = 0;
  bool whole_ = true;
  bool hasStart_ = false;
  std::vector<KeptRun> runs_;
};

namespace {

// Takes down every primitive's fingerprint and passes the primitives numbered from `from` up to, not including,
// `to`, except the kept runs; checks on the way that the kept start and runs are where they were and puts each
// kept run down once the walk is past it.
class WalkSieve : public PrimitiveSieve {
 public:
  WalkSieve(std::vector<Entry>& out, std::size_t from, std::size_t to, PartsOnTheWay* parts = nullptr)
      : out_(out), from_(from), to_(to), parts_(parts) {
    if (parts_ != nullptr) AskForRows();
  }
  void Rows(int top, int bottom) override {
    top_ = top;
    bottom_ = bottom;
  }
  void Expect(const std::vector<uint64_t>* start, const std::vector<KeptRun>* runs, Bitmap* target) {
    start_ = start;
    runs_ = runs;
    target_ = target;
  }
  bool Pass(uint64_t fingerprint, bool replaces) override {
    const std::size_t i = out_.size();
    out_.push_back({fingerprint, replaces});
    if (parts_ != nullptr) {
      parts_->At(i, top_, bottom_);
      // The next primitive may draw anywhere unless the canvas says where.
      top_ = std::numeric_limits<int>::min();
      bottom_ = std::numeric_limits<int>::max();
    }
    if (start_ != nullptr && i < start_->size() && (*start_)[i] != fingerprint) mismatch_ = true;
    if (runs_ != nullptr) {
      PutRunsBefore(i);
      if (next_ < runs_->size() && i >= (*runs_)[next_].from) {
        const KeptRun& run = (*runs_)[next_];
        if (run.prints[i - run.from] != fingerprint) mismatch_ = true;
        return false;
      }
    }
    return !mismatch_ && i >= from_ && i < to_;
  }
  // Puts down the kept runs that end at or before primitive `i`.
  void PutRunsBefore(std::size_t i) {
    while (runs_ != nullptr && next_ < runs_->size() && i >= (*runs_)[next_].from + (*runs_)[next_].prints.size()) {
      if (!mismatch_) PutRun((*runs_)[next_], *target_);
      ++next_;
    }
  }
  bool Mismatch() const { return mismatch_; }

 private:
  std::vector<Entry>& out_;
  std::size_t from_;
  std::size_t to_;
  PartsOnTheWay* parts_;
  int top_ = std::numeric_limits<int>::min();
  int bottom_ = std::numeric_limits<int>::max();
  const std::vector<uint64_t>* start_ = nullptr;
  const std::vector<KeptRun>* runs_ = nullptr;
  Bitmap* target_ = nullptr;
  std::size_t next_ = 0;
  bool mismatch_ = false;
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
// parts to keep on the way.
void Walk(DeviceContext& maker, Bitmap& onto, const View& view, const LayerReuse::SetupFunction& setup,
          const LayerReuse::PaintFunction& paint, std::vector<Entry>& prints, PartsOnTheWay* parts) {
  {
    std::unique_ptr<DeviceContext> dc = maker.CreateBitmapContext(onto);
    if (setup) setup(*dc);
    DeviceCanvas canvas(*dc, view);
    WalkSieve sieve(prints, 0, kAll, parts);
    canvas.SetSieve(&sieve);
    paint(canvas);
  }
  if (parts != nullptr) parts->Finish(prints.size());
}

// The pixels that the primitives numbered from `from` up to, not including, `to` cover, drawn apart on a marked
// picture the size of `like`. False when they do not cover whole pixels.
bool TakeApart(DeviceContext& maker, const Bitmap& like, const View& view, const LayerReuse::SetupFunction& setup,
               const LayerReuse::PaintFunction& paint, std::size_t from, std::size_t to, KeptRun& run) {
  Bitmap picture = like;
  ClearMarks(picture);
  std::vector<Entry> ignored;
  {
    std::unique_ptr<DeviceContext> dc = maker.CreateBitmapContext(picture);
    if (setup) setup(*dc);
    DeviceCanvas canvas(*dc, view);
    WalkSieve sieve(ignored, from, to);
    canvas.SetSieve(&sieve);
    paint(canvas);
  }
  return TakeMarkedPixels(picture, run);
}

}  // namespace

void LayerReuse::KeepParts(DeviceContext& maker, const Bitmap& like, const View& view, const SetupFunction& setup,
                           const PaintFunction& paint, const std::vector<Entry>& now, const Change& change,
                           PartsOnTheWay& parts) {
  const std::size_t n = now.size();
  std::vector<KeptRun>& taken = parts.Runs();
  // The runs inside are where they were (a paint has them only with as many primitives as the last one), and so
  // is the end when the count is the same; otherwise the end is drawn apart once more.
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
    // The start was snapped into start_ on the way.
    for (std::size_t i = 0; i < change.start; ++i) startPrints_.push_back(now[i].fingerprint);
  }
}

void LayerReuse::DropKeptParts() {
  // The start's picture keeps its memory for the next start: a picture of a window's size taken anew every
  // paint costs more in fresh pages than its copy.
  startPrints_.clear();
  runs_.clear();
  end_ = KeptRun();
}

bool LayerReuse::PaintWithKeptParts(DeviceContext& maker, const Bitmap& base, uint64_t baseVersion, Bitmap& target,
                                    const View& view, const SetupFunction& setup, const PaintFunction& paint,
                                    std::vector<Entry>& now) {
  const std::size_t startCount = startPrints_.size();
  const std::size_t endCount = end_.prints.size();
  const bool useStart = startCount > 0 && baseVersion == startBase_;
  if (!useStart && runs_.empty() && endCount == 0) return false;
  if (last_.size() < endCount + (useStart ? startCount : 0)) return false;
  target = useStart ? start_ : base;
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
    canvas.SetSieve(&sieve);
    paint(canvas);
  }
  sieve.PutRunsBefore(now.size());
  const std::size_t n = now.size();
  if (sieve.Mismatch() || n < from + endCount) return false;
  if (!runs_.empty() && runs_.back().from + runs_.back().prints.size() > n - endCount) return false;
  const std::size_t endFrom = n - endCount;
  if (endCount > 0) {
    if (endFrom > to) return false;
    for (std::size_t i = 0; i < endCount; ++i) {
      if (now[endFrom + i].fingerprint != end_.prints[i]) return false;
    }
    PutRun(end_, target);
  }
  std::size_t kept = 0;
  for (const KeptRun& run : runs_) kept += run.prints.size();
  report_ = {n, std::min(to, n) - from - kept, true};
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
  // Runs between, where the paint has as many primitives as before.
  if (n != last_.size()) return change;
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t i = change.start; i < n - change.end;) {
    if (now[i].fingerprint != last_[i].fingerprint || !now[i].replaces) {
      ++i;
      continue;
    }
    const std::size_t first = i;
    while (i < n - change.end && now[i].fingerprint == last_[i].fingerprint && now[i].replaces) ++i;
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
  const uint64_t key = ViewKey(view, setupKey);
  const bool sameKey = key == key_ && base.Width() == width_ && base.Height() == height_;
  std::vector<Entry> now;
  now.reserve(last_.size() + 64);
  if (sameKey && PaintWithKeptParts(maker, base, baseVersion, target, view, setup, paint, now)) {
    last_ = std::move(now);
    lastBase_ = baseVersion;
    return;
  }
  now.clear();

  // Painted whole. When the last paint changed some parts, this one is expected to change the same: the parts
  // around them are taken on the way, to be kept if it does.
  const std::size_t expected = last_.size();
  std::optional<PartsOnTheWay> parts;
  if (sameKey && lastChange_ && lastChange_->end <= expected &&
      (lastChange_->start > 0 || lastChange_->end > 0 || !lastChange_->runs.empty())) {
    parts.emplace(target, start_, lastChange_->start > 0 ? lastChange_->start : kAll, lastChange_->runs,
                  expected - lastChange_->end, expected);
  }
  target = base;
  Walk(maker, target, view, setup, paint, now, parts ? &*parts : nullptr);
  const std::size_t n = now.size();
  report_ = {n, n, false};
  const Change change = Compare(now, sameKey, baseVersion == lastBase_);
  const bool samePrints = sameKey && change.same;
  DropKeptParts();
  if (samePrints && baseVersion == lastBase_) {
    // Nothing changed: the whole layer is a start to keep, while the base stays too (a layer over a base that
    // changes from paint to paint, as the overlay is while the figure changes, would copy it for nothing).
    start_ = target;
    startPrints_.reserve(n);
    for (const Entry& entry : now) startPrints_.push_back(entry.fingerprint);
  } else if ((change.start > 0 || change.end > 0 || !change.runs.empty()) && lastChange_ == change && parts &&
             parts->Whole() && (change.start == 0 || parts->HasStart())) {
    // The same parts changed twice in a row (a drag): what stays around them is kept for the changes that follow.
    KeepParts(maker, target, view, setup, paint, now, change, *parts);
  }
  startBase_ = baseVersion;
  lastChange_.reset();
  if (!samePrints) lastChange_ = change;
  key_ = key;
  width_ = base.Width();
  height_ = base.Height();
  last_ = std::move(now);
  lastBase_ = baseVersion;
}
