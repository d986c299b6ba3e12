/*
 * Converts the frame's placement record to and from file bytes, and judges or replaces the
 * placement it holds.
 */
#include "frame/PlacementFile.h"

#include "base/FileIo.h"
#include "base/Random.h"

static_assert(FileSizeOf<FramePlacementRecord>() == kPlacementFileSize);

std::optional<FramePlacementRecord> DecodePlacementRecord(const std::vector<uint8_t>& data) {
  BinReader in(data);
  FramePlacementRecord record;
  if (!ReadRecord(in, record)) return std::nullopt;
  return record;
}

std::vector<uint8_t> EncodePlacementRecord(const FramePlacementRecord& record) {
  BinWriter out;
  WriteRecord(out, record);
  return out.Data();
}

std::optional<FramePlacementRecord> ReadPlacementFile(const std::string& path) {
  std::vector<uint8_t> data;
  if (!ReadWholeFile(path, data, 4096)) return std::nullopt;
  return DecodePlacementRecord(data);
}

bool WritePlacementFile(const std::string& path, const FramePlacementRecord& record) {
  return WriteFileAtomically(path, EncodePlacementRecord(record));
}

// On a screen 1920 wide, x = 1800 with width 120 just fits (1920), while x = 1801 fails.
bool IsPlacementValid(const WindowPlacement& p, ScreenSize screen) {
  // Sums in 64 bits: a hostile file must not overflow its way past the test.
  return p.x >= 0 && p.y >= 0 && p.height >= 72 && p.width >= 120 &&
         int64_t{p.x} + p.width <= screen.width && int64_t{p.y} + p.height <= screen.height;
}

WindowPlacement FallbackPlacement() {
  WindowPlacement placement;
  // Two statements fix the order of the draws, which C++ leaves open between function arguments:
  // the first gives y, the second x. The size used is the smallest that IsPlacementValid accepts.
  const int32_t r1 = NextRandom();
  const int32_t r2 = NextRandom();
  InitWindowPlacement(placement, r2 % 30, r1 % 30, 120, 72, 0);
  return placement;
}
