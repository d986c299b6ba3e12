/*
 * Walks through a range of ids by a fixed step, wrapping at both ends.
 */
#include "docwin/TipCycle.h"

#include "base/Random.h"
#include "base/NumberText.h"

TipCycle::TipCycle(int32_t first, int32_t last, int32_t start, int32_t step) : first_(first), last_(last) {
  const int32_t count = last + 1 - first;
  current_ = start >= 0 ? start : first + (count > 0 ? NextRandom() % count : 0);
  if (step > 0) {
    step_ = step;
  } else {
    do {
      step_ = count > 0 ? NextRandom() % count + 1 : 1;
    } while (EuclidGcd(count, step_) > 1);
  }
}

int32_t TipCycle::Next() {
  current_ += step_;
  // In ids 500 to 509, a step of 3 from 508 gives 511, which wraps to 501.
  if (current_ > last_) current_ += first_ - last_ - 1;
  return current_;
}

int32_t TipCycle::Previous() {
  current_ -= step_;
  if (current_ < first_) current_ += last_ - first_ + 1;
  return current_;
}
