#pragma once
// The order in which the tip-of-the-day dialog shows its tips: from a start tip by a fixed step, coprime with the
// number of tips, wrapping around, so that stepping once per tip visits every tip exactly once.
#include <cstdint>

class TipCycle {
 public:
  // first and last are string ids (last >= first); a start below 0 and a step of 0 or less are drawn at random
  // from the program's generator.
  TipCycle(int32_t first, int32_t last, int32_t start, int32_t step);

  int32_t Current() const { return current_; }
  int32_t Step() const { return step_; }
  int32_t Next();
  int32_t Previous();

 private:
  int32_t first_;
  int32_t last_;
  int32_t current_;
  int32_t step_;
};
