#include "figure/HistoryBlock.h"

#include <array>
#include <cstring>

#include "figure/ConstructionHistory.h"
#include "figure/RecordIo.h"

namespace {

// Where the three typed text pieces of a stored step begin.
constexpr std::size_t kFirstTextOffset = 151;

// One stored step: each of its text pieces must end within its field, so that no reader of the step's texts runs
// past them.
bool ReadCheckedStep(BinReader& in, ConstructionStep& step) {
  std::array<uint8_t, CONSTRUCTION_STEP_FILE_SIZE> bytes{};
  in.Bytes(bytes.data(), bytes.size());
  if (!in.Ok()) return false;
  for (int piece = 0; piece < STEP_TEXT_PIECES; ++piece) {
    const uint8_t* field = bytes.data() + kFirstTextOffset + static_cast<std::size_t>(piece) * STEP_TEXT_PIECE_SIZE;
    if (std::memchr(field, 0, STEP_TEXT_PIECE_SIZE) == nullptr) return false;
  }
  BinReader record(bytes.data(), bytes.size());
  return ReadConstructionStep(record, step);
}

}  // namespace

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
  if (count > 0) {
    if (static_cast<std::size_t>(count) > in.Remaining() / CONSTRUCTION_STEP_FILE_SIZE) {
      in.Fail();
      return false;
    }
    read.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      if (!ReadCheckedStep(in, read[static_cast<std::size_t>(i)])) {
        in.Fail();
        return false;
      }
      read[static_cast<std::size_t>(i)].sequence = static_cast<short>(i);
    }
  }
  steps = std::move(read);
  return true;
}
