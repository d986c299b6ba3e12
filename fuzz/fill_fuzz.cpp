// The fill block of the plane, hyperbolic and spherical documents: an int16 count and 214-byte records. What is
// read is sound (every vertex list ends within its slots and names point slots, circle, colour and hatch are in
// range), is written back, and that block reads again and writes the same bytes.
#include "figure/FillPolygon.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BinReader in(data, size);
  std::vector<FillPolygon> fills;
  if (!ReadFillList(in, fills)) return 0;
  for (const FillPolygon& fill : fills) {
    const int count = FillVertexCount(fill);
    Require(count < FILL_VERTEX_SLOTS, "every vertex list read ends within its slots");
    for (int i = 0; i < count; ++i) Require(fill.points[i] < 7878, "every vertex names a point slot");
    Require(fill.circle < 1001 && fill.color >= 0 && fill.color < 25, "circle and colour are in range");
    Require(fill.hatch >= 0 && fill.hatch <= 6, "the hatch is one of the seven fills");
  }
  BinWriter out;
  WriteFillList(out, fills);
  BinReader again(out.Data());
  std::vector<FillPolygon> reread;
  Require(ReadFillList(again, reread), "a written fill block is read again");
  Require(reread.size() == fills.size(), "the same number of fills reads back");
  Require(again.Remaining() == 0, "the block is read to its end");
  BinWriter second;
  WriteFillList(second, reread);
  Require(second.Data() == out.Data(), "the second write gives the same bytes");
  return 0;
}
