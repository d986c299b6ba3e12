// The main frame's placement file: the record read, checked against a screen, and written back unchanged.
#include "fuzz/support/FuzzSupport.h"
#include "frame/PlacementFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  const auto record = DecodePlacementRecord(bytes);
  if (!record) return 0;
  (void)IsPlacementValid(record->placement, ScreenSize{1280, 1024});
  (void)IsPlacementValid(record->placement, ScreenSize{0, 0});
  const std::vector<uint8_t> written = EncodePlacementRecord(*record);
  Require(written.size() == kPlacementFileSize, "the record is 19 bytes");
  Require(std::equal(written.begin(), written.end(), bytes.begin()), "the record writes back as it was read");
  return 0;
}
