#include "figure/HistoryBlock.h"

#include <cstddef>
#include <utility>

#include "figure/ConstructionHistory.h"
#include "figure/RecordIo.h"

void WriteHistoryBlock(BinWriter& out, const StepList& done) {
  // The history never holds more steps than the int16 count can say: it refuses commits past that.
  static_assert(LAST_STEP_SEQUENCE + 1 <= 32767);
  out.I16(static_cast<int16_t>(done.size()));
  for (const ConstructionStep& step : done) WriteConstructionStep(out, step);
}

bool ReadHistoryBlock(BinReader& in, StepList& steps) {
  const int count = in.I16();
  if (!in.Ok()) return false;
  StepList read;
  // Unlike the other list blocks, a negative count is an empty history, not a damaged one.
  if (count > 0) {
    if (static_cast<std::size_t>(count) > in.Remaining() / CONSTRUCTION_STEP_FILE_SIZE) {
      in.Fail();
      return false;
    }
    read.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      ConstructionStep& step = read[static_cast<std::size_t>(i)];
      // The step's description refuses a text piece without its terminating zero.
      if (!ReadConstructionStep(in, step)) return false;
      step.sequence = static_cast<short>(i);
    }
  }
  steps = std::move(read);
  return true;
}
