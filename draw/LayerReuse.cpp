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

// Takes down every primitive's fingerprint and passes the primitives numbered from `from` up to, not including,
// `to`, except the kept runs; checks on the way that the kept start and runs are where they were and puts each
// kept run down once the walk is past it.
class WalkSieve : public PrimitiveSieve {
 public:
  WalkSieve(std::vector<Entry>& out, std::size_t from, std::size_t to) : out_(out), from_(from), to_(to) {}
  void Expect(const std::vector<uint64_t>* start, const std::vector<KeptRun>* runs, Bitmap* target) {
    start_ = start;
    runs_ = runs;
    target_ = target;
  }
  bool Pass(uint64_t fingerprint, bool replaces) override {
    const std::size_t i = out_.size();
    out_.push_back({fingerprint, replaces});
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

}  // namespace

void LayerReuse::Walk(DeviceContext& maker, Bitmap& onto, const View& view, const SetupFunction& setup,
                      const PaintFunction& paint, std::size_t from, std::size_t to, std::vector<Entry>* prints) {
  std::vector<Entry> ignored;
  std::unique_ptr<DeviceContext> dc = maker.CreateBitmapContext(onto);
  if (setup) setup(*dc);
  DeviceCanvas canvas(*dc, view);
  WalkSieve sieve(prints != nullptr ? *prints : ignored, from, to);
  canvas.SetSieve(&sieve);
  paint(canvas);
}

KeptRun LayerReuse::KeepRun(DeviceContext& maker, const Bitmap& like, const View& view, const SetupFunction& setup,
                            const PaintFunction& paint, const std::vector<Entry>& now, std::size_t from,
                            std::size_t to) {
  KeptRun run;
  run.from = from;
  for (std::size_t i = from; i < to; ++i) run.prints.push_back(now[i].fingerprint);
  Bitmap black(like.Width(), like.Height());
  Bitmap white(like.Width(), like.Height());
  black.Fill(0x000000);
  Walk(maker, black, view, setup, paint, from, to, nullptr);
  Walk(maker, white, view, setup, paint, from, to, nullptr);
  const uint32_t* b = black.Data();
  const uint32_t* w = white.Data();
  const std::size_t n = static_cast<std::size_t>(like.Width()) * static_cast<std::size_t>(like.Height());
  for (std::size_t i = 0; i < n;) {
    if (((b[i] ^ w[i]) & 0xFFFFFFu) != 0) {
      ++i;
      continue;
    }
    const std::size_t first = i;
    while (i < n && ((b[i] ^ w[i]) & 0xFFFFFFu) == 0) run.pixels.push_back(b[i++]);
    run.spans.emplace_back(static_cast<uint32_t>(first), static_cast<uint32_t>(i - first));
  }
  return run;
}

void LayerReuse::DropKeptParts() {
  start_ = Bitmap();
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

  // Painted whole.
  target = base;
  Walk(maker, target, view, setup, paint, 0, kAll, &now);
  const std::size_t n = now.size();
  report_ = {n, n, false};
  const Change change = Compare(now, sameKey, baseVersion == lastBase_);
  const bool samePrints = sameKey && change.same;
  DropKeptParts();
  if (samePrints) {
    // Nothing changed: the whole layer is a start to keep.
    start_ = target;
    startPrints_.reserve(n);
    for (const Entry& entry : now) startPrints_.push_back(entry.fingerprint);
  } else if ((change.start > 0 || change.end > 0 || !change.runs.empty()) && lastChange_ == change) {
    // The same parts changed twice in a row (a drag): what stays around them is kept for the changes that follow.
    if (change.start > 0) {
      start_ = base;
      Walk(maker, start_, view, setup, paint, 0, change.start, nullptr);
      for (std::size_t i = 0; i < change.start; ++i) startPrints_.push_back(now[i].fingerprint);
    }
    for (const auto& [from, to] : change.runs) {
      runs_.push_back(KeepRun(maker, target, view, setup, paint, now, from, to));
    }
    if (change.end > 0) end_ = KeepRun(maker, target, view, setup, paint, now, n - change.end, n);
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
