#pragma once
// The seven animation parameters that expressions name as "#", "$", "@", "&", "%", "?" and "[t]" (also T and
// TIME): each a current value between a lower and an upper bound, and the value at which an animation stops.
#include <array>

#include "base/Real.h"
#include "base/RecordFields.h"

struct AnimationParameter {
  Real lower = 0;
  Real value = 0.5L;
  Real upper = 1;
  Real stopAt = 8;
};

// The file record: four 80-bit reals.
template <typename Fields, RecordOf<AnimationParameter> Parameter>
constexpr void DescribeFields(Fields& io, Parameter& p) {
  io.Field(p.lower);
  io.Field(p.value);
  io.Field(p.upper);
  io.Field(p.stopAt);
}

enum AnimationParameterIndex : int {
  PARAM_HASH = 0,      // "#", also the variable X while a user function is tested
  PARAM_DOLLAR = 1,    // "$"
  PARAM_AT = 2,        // "@"
  PARAM_AMPERSAND = 3, // "&"
  PARAM_PERCENT = 4,   // "%"
  PARAM_QUESTION = 5,  // "?"
  PARAM_TIME = 6,      // "[t]"
};
inline constexpr int ANIMATION_PARAMETER_COUNT = 7;
inline constexpr std::size_t ANIMATION_PARAMETER_RECORD_SIZE = 40;
inline constexpr std::size_t ANIMATION_PARAMETER_OLDER_RECORD_SIZE = 30;

// The name of parameter i as the user writes it.
const char* AnimationParameterName(int i);

class AnimationParameters {
 public:
  AnimationParameters() { Reset(); }
  // Bounds 0 and 1, stop at 8; "#" at 2/3, "$" at 1/3, "[t]" at 0, the others at 1/2.
  void Reset();
  AnimationParameter& operator[](int i) { return params_[static_cast<std::size_t>(i)]; }
  const AnimationParameter& operator[](int i) const { return params_[static_cast<std::size_t>(i)]; }
  Real Value(int i) const { return (*this)[i].value; }

  // The file records: four 80-bit reals each (lower, value, upper, stop-at), in the parameters' order.
  void Write(BinWriter& out) const;
  // Reads `count` records (at most seven); false, with the parameters unchanged, when the bytes are missing.
  bool Read(BinReader& in, int count = ANIMATION_PARAMETER_COUNT);
  // Reads the first `count` parameters of a figure document: whole records, or (`withStops` false, files before
  // version 24) records of three reals, lower bound, value and upper bound, the stop-at values staying as they
  // are. False, with the parameters unchanged and the reader failed, when the bytes are missing or a number read
  // is not finite.
  bool ReadDocumentRecords(BinReader& in, bool withStops, int count);

 private:
  std::array<AnimationParameter, ANIMATION_PARAMETER_COUNT> params_;
};
