// The trace-list block: an int16 count and 37-byte records. What is read is written back, and that block reads
// again to the same traces and writes the same bytes.
#include "base/BinaryIo.h"
#include "figure/Traces.h"
#include "fuzz/support/FuzzSupport.h"

#include <cstring>

namespace {

bool SameBits(Real a, Real b) {
  BinWriter x;
  BinWriter y;
  x.Real80(a);
  y.Real80(b);
  return x.Data() == y.Data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BinReader in(data, size);
  TraceList traces;
  if (!ReadTraces(in, traces)) return 0;
  Require(traces.size() * kTraceNodeSize + 2 <= size, "no more traces than the bytes hold");
  BinWriter out;
  WriteTraces(out, traces);
  BinReader again(out.Data());
  TraceList reread;
  Require(ReadTraces(again, reread), "a written trace block is read again");
  Require(again.Remaining() == 0, "the block is read to its end");
  Require(reread.size() == traces.size(), "the same number of traces reads back");
  for (size_t i = 0; i < traces.size(); ++i) {
    Require(reread[i].number == static_cast<int16_t>(i), "traces are numbered in order");
    Require(reread[i].steps == traces[i].steps && reread[i].mode == traces[i].mode, "the fields read back");
    Require(SameBits(reread[i].start, traces[i].start) && SameBits(reread[i].end, traces[i].end),
            "the driver range reads back");
    // Every driver value of the walk is computed without dividing by zero.
    (void)TraceDriverValue(traces[i], TraceValueCount(traces[i]) - 1);
  }
  BinWriter second;
  WriteTraces(second, reread);
  Require(second.Data() == out.Data(), "the second write gives the same bytes");
  return 0;
}
