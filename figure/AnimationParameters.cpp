#include "figure/AnimationParameters.h"

const char* AnimationParameterName(int i) {
  static constexpr const char* kNames[ANIMATION_PARAMETER_COUNT] = {"#", "$", "@", "&", "%", "?", "[t]"};
  return i >= 0 && i < ANIMATION_PARAMETER_COUNT ? kNames[i] : "";
}

void AnimationParameters::Reset() {
  params_.fill(AnimationParameter{});
  params_[PARAM_HASH].value = Real{2} / 3;
  params_[PARAM_DOLLAR].value = Real{1} / 3;
  params_[PARAM_TIME].value = 0;
}

static_assert(FileSizeOf<AnimationParameter>() == ANIMATION_PARAMETER_RECORD_SIZE);

void AnimationParameters::Write(BinWriter& out) const {
  for (const AnimationParameter& p : params_) WriteRecord(out, p);
}

bool AnimationParameters::Read(BinReader& in, int count) {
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
