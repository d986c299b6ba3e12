#include "draw/LayerReuse.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "draw/PrimitiveFingerprint.h"

namespace {

// Takes down every primitive's fingerprint, notes whether the leading ones are the `expected` ones, and passes
// the primitives numbered from `from` up to, not including, `to`.
template <typename Entry>
class WalkSieve : public PrimitiveSieve {
 public:
  WalkSieve(std::vector<Entry>& out, const std::vector<uint64_t>* expected, std::size_t from, std::size_t to)
      : out_(out), expected_(expected), from_(from), to_(to) {}
  bool Pass(uint64_t fingerprint, bool replaces) override {
    const std::size_t i = out_.size();
    out_.push_back({fingerprint, replaces});
    if (expected_ != nullptr && i < expected_->size() && (*expected_)[i] != fingerprint) mismatch_ = true;
    return i >= from_ && i < to_;
  }
  bool Mismatch() const { return mismatch_; }

 private:
  std::vector<Entry>& out_;
  const std::vector<uint64_t>* expected_;
  std::size_t from_;
  std::size_t to_;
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

void Refill(Bitmap& picture, const Bitmap& like, ColorRef colour) {
  if (picture.Width() != like.Width() || picture.Height() != like.Height()) picture = Bitmap(like.Width(), like.Height());
  picture.Fill(colour);
}

}  // namespace

bool LayerReuse::Walk(DeviceContext& maker, Bitmap& onto, const View& view, const SetupFunction& setup,
                      const PaintFunction& paint, std::size_t from, std::size_t to,
                      const std::vector<uint64_t>* expected, std::vector<Entry>* prints) {
  std::vector<Entry> ignored;
  std::vector<Entry>& out = prints != nullptr ? *prints : ignored;
  std::unique_ptr<DeviceContext> dc = maker.CreateBitmapContext(onto);
  if (setup) setup(*dc);
  DeviceCanvas canvas(*dc, view);
  WalkSieve<Entry> sieve(out, expected, from, to);
  canvas.SetSieve(&sieve);
  paint(canvas);
  return !sieve.Mismatch();
}

void LayerReuse::PutKeptEndOver(Bitmap& target) const {
  const std::size_t n = static_cast<std::size_t>(target.Width()) * static_cast<std::size_t>(target.Height());
  uint32_t* out = target.Data();
  const uint32_t* black = endOverBlack_.Data();
  const uint32_t* white = endOverWhite_.Data();
  for (std::size_t i = 0; i < n; ++i) {
    if (((black[i] ^ white[i]) & 0xFFFFFFu) == 0) out[i] = black[i];
  }
}

void LayerReuse::Paint(DeviceContext& maker, const Bitmap& base, uint64_t baseVersion, Bitmap& target,
                       const View& view, uint64_t setupKey, const SetupFunction& setup, const PaintFunction& paint) {
  constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
  const uint64_t key = ViewKey(view, setupKey);
  const bool sameKey = key == key_;
  std::vector<Entry> now;
  now.reserve(last_.size() + 64);

  // With kept parts: one walk that draws only what lies between them, on the kept start, checking on the way that
  // the kept start is still the start. The kept end is assumed where it was in the last paint.
  const std::size_t startCount = startPrints_.size();
  const std::size_t endCount = endPrints_.size();
  const bool useStart = sameKey && startCount > 0 && baseVersion == startBase_;
  const bool useEnd = sameKey && endCount > 0 && last_.size() >= endCount + (useStart ? startCount : 0);
  if (useStart || useEnd) {
    target = useStart ? start_ : base;
    const std::size_t from = useStart ? startCount : 0;
    // A few primitives more than in the last paint may come before the kept end (ones that come and go): kept
    // ones drawn as well are put down again by the kept end, over everything drawn before them.
    const std::size_t slack = std::min<std::size_t>(16, 1 + endCount / 16);
    const std::size_t to = useEnd ? last_.size() - endCount + slack : kAll;
    bool match = Walk(maker, target, view, setup, paint, from, to, useStart ? &startPrints_ : nullptr, &now) &&
                 now.size() >= from + (useEnd ? endCount : 0);
    if (match && useEnd) {
      const std::size_t endFrom = now.size() - endCount;
      match = endFrom <= to;
      for (std::size_t i = 0; match && i < endCount; ++i) match = now[endFrom + i].fingerprint == endPrints_[i];
    }
    if (match) {
      if (useEnd) PutKeptEndOver(target);
      report_ = {now.size(), std::min(to, now.size()) - from, true};
      last_ = std::move(now);
      lastBase_ = baseVersion;
      return;
    }
    now.clear();
  }

  // Painted whole.
  target = base;
  Walk(maker, target, view, setup, paint, 0, kAll, nullptr, &now);
  const std::size_t n = now.size();
  report_ = {n, n, false};
  std::size_t common = 0;
  if (sameKey) {
    while (common < n && common < last_.size() && now[common].fingerprint == last_[common].fingerprint) ++common;
  }
  const bool samePrints = sameKey && common == n && n == last_.size();
  // The start is kept only on the same base: a base that changes every time (the overlay's) is not worth a picture.
  const std::size_t start = sameKey && baseVersion == lastBase_ ? common : 0;
  std::size_t end = 0;
  if (sameKey) {
    while (end < n - start && end < last_.size() - start &&
           now[n - 1 - end].fingerprint == last_[last_.size() - 1 - end].fingerprint && now[n - 1 - end].replaces) {
      ++end;
    }
  }
  startPrints_.clear();
  endPrints_.clear();
  if (samePrints && start == n) {
    // Nothing changed: the whole layer is a start to keep.
    start_ = target;
  } else if (!samePrints && start + end > 0 && lastChange_ && lastChange_->start == start &&
             lastChange_->end == end) {
    // The same part changed twice in a row (a drag): what stays around it is kept for the changes that follow.
    start_ = start > 0 ? base : Bitmap();
    Walk(maker, start_, view, setup, paint, 0, start, nullptr, nullptr);
    if (end > 0) {
      Refill(endOverBlack_, target, 0x000000);
      Refill(endOverWhite_, target, 0xFFFFFF);
      Walk(maker, endOverBlack_, view, setup, paint, n - end, n, nullptr, nullptr);
      Walk(maker, endOverWhite_, view, setup, paint, n - end, n, nullptr, nullptr);
      for (std::size_t i = n - end; i < n; ++i) endPrints_.push_back(now[i].fingerprint);
    }
  } else {
    start_ = Bitmap();
  }
  if (start_.IsEmpty()) {
    startPrints_.clear();
  } else {
    for (std::size_t i = 0; i < (samePrints ? n : start); ++i) startPrints_.push_back(now[i].fingerprint);
  }
  if (endPrints_.empty()) {
    endOverBlack_ = Bitmap();
    endOverWhite_ = Bitmap();
  }
  startBase_ = baseVersion;
  lastChange_.reset();
  if (!samePrints) lastChange_ = Change{start, end};
  key_ = key;
  last_ = std::move(now);
  lastBase_ = baseVersion;
}

void LayerReuse::Forget() {
  *this = LayerReuse();
}
