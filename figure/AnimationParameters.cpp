/*
 * Gives the animation parameters their starting values and moves them to and from fixed-size file
 * records. Both readers check the count and the bytes left, fill a copy of the array and assign it
 * back last, so a failed read changes no parameter. The order of the calls in DescribeFields is
 * the order of the fields in a record.
 */
#include "figure/AnimationParameters.h"

#include <algorithm>
#include <cmath>

const char* AnimationParameterName(int i) {
  static constexpr const char* kNames[ANIMATION_PARAMETER_COUNT] = {"#", "$", "@", "&", "%", "?", "[t]"};
  return i >= 0 && i < ANIMATION_PARAMETER_COUNT ? kNames[i] : "";
}

void AnimationParameters::Reset() {
  params_.fill(AnimationParameter{});
  // The first operand is a Real, so this is a real division; 2 / 3 in integers would give 0.
  params_[PARAM_HASH].value = Real{2} / 3;
  params_[PARAM_DOLLAR].value = Real{1} / 3;
  params_[PARAM_TIME].value = 0;
}

namespace {

// A parameter as files before version 24 keep it: no stop-at value.
struct OlderAnimationParameter {
  Real lower = 0;
  Real value = 0;
  Real upper = 0;
};

}  // namespace

template <typename Fields, RecordOf<OlderAnimationParameter> Parameter>
constexpr void DescribeFields(Fields& io, Parameter& p) {
  io.Field(p.lower);
  io.Field(p.value);
  io.Field(p.upper);
}

static_assert(FileSizeOf<AnimationParameter>() == ANIMATION_PARAMETER_RECORD_SIZE);
static_assert(FileSizeOf<OlderAnimationParameter>() == ANIMATION_PARAMETER_OLDER_RECORD_SIZE);

void AnimationParameters::Write(BinWriter& out) const {
  for (const AnimationParameter& p : params_) WriteRecord(out, p);
}

bool AnimationParameters::Read(BinReader& in, int count) {
  // A negative count must be refused before the cast, which would turn it into a huge size. Seven
  // records need 7 * 40 = 280 bytes.
  if (count < 0 || count > ANIMATION_PARAMETER_COUNT ||
      static_cast<std::size_t>(count) * ANIMATION_PARAMETER_RECORD_SIZE > in.Remaining()) {
    in.Fail();
    return false;
  }
  auto read = params_;
  for (int i = 0; i < count; ++i) {
    if (!ReadRecord(in, read[static_cast<std::size_t>(i)])) return false;
  }
  params_ = read;
  return true;
}

bool AnimationParameters::ReadDocumentRecords(BinReader& in, bool withStops, int count) {
  const std::size_t size = withStops ? ANIMATION_PARAMETER_RECORD_SIZE : ANIMATION_PARAMETER_OLDER_RECORD_SIZE;
  if (count < 0 || count > ANIMATION_PARAMETER_COUNT || static_cast<std::size_t>(count) * size > in.Remaining()) {
    in.Fail();
    return false;
  }
  auto read = params_;
  for (int i = 0; i < count; ++i) {
    AnimationParameter& p = read[static_cast<std::size_t>(i)];
    if (withStops) {
      ReadRecord(in, p);
    } else {
      OlderAnimationParameter older;
      ReadRecord(in, older);
      // The stop-at value already in the copy survives, because p.stopAt is read before p is
      // overwritten.
      p = {older.lower, older.value, older.upper, p.stopAt};
    }
  }
  // The test covers the whole copy, including parameters beyond count that were not read.
  const bool finite = std::all_of(read.begin(), read.end(), [](const AnimationParameter& p) {
    return std::isfinite(p.lower) && std::isfinite(p.value) && std::isfinite(p.upper) && std::isfinite(p.stopAt);
  });
  if (!finite) in.Fail();
  if (!in.Ok()) return false;
  params_ = read;
  return true;
}
