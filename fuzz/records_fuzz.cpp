// The figure records as a document holds them. The first byte picks the record kind, the rest is the record;
// a record read is written back, and that reads and writes again to the same bytes.
#include "figure/RecordIo.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

template <typename Record>
void RoundTrip(const uint8_t* data, size_t size, bool (*read)(BinReader&, Record&),
               void (*write)(BinWriter&, const Record&)) {
  BinReader in(data, size);
  Record first{};
  if (!read(in, first)) return;
  BinWriter out;
  write(out, first);
  BinReader again(out.Data());
  Record second{};
  Require(read(again, second), "a written record is read again");
  Require(again.Remaining() == 0, "a written record is read to its end");
  BinWriter outAgain;
  write(outAgain, second);
  Require(outAgain.Data() == out.Data(), "a record writes again to the same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t kind = data[0] % 8;
  ++data;
  --size;
  switch (kind) {
    case 0: RoundTrip<ConstructionStep>(data, size, ReadConstructionStep, WriteConstructionStep); break;
    case 1: RoundTrip<PointDefinition>(data, size, ReadPointDefinition, WritePointDefinition); break;
    case 2: RoundTrip<PointLabelRecord>(data, size, ReadPointLabelRecord, WritePointLabelRecord); break;
    case 3: RoundTrip<SegmentRecord>(data, size, ReadSegmentRecord, WriteSegmentRecord); break;
    case 4: RoundTrip<CircleRecord>(data, size, ReadCircleRecord, WriteCircleRecord); break;
    case 5: RoundTrip<Face>(data, size, ReadFace, WriteFace); break;
    case 6: RoundTrip<RoundSurface>(data, size, ReadRoundSurface, WriteRoundSurface); break;
    default: RoundTrip<Conic5Node>(data, size, ReadConic5Node, WriteConic5Node); break;
  }
  return 0;
}
