// The free-text (and measure-text) block: an int16 count and 179-byte records. What is read is written back,
// and that block reads again and writes the same bytes.
#include "draw/TextList.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BinReader in(data, size);
  TextList list;
  if (!ReadTextList(in, false, list)) return 0;
  BinWriter out;
  WriteTextList(out, list);
  BinReader again(out.Data());
  TextList reread;
  Require(ReadTextList(again, false, reread), "a written text block is read again");
  Require(reread.size() == list.size(), "the same number of texts reads back");
  Require(again.Remaining() == 0, "the block is read to its end");
  BinWriter second;
  WriteTextList(second, reread);
  Require(second.Data() == out.Data(), "the second write gives the same bytes");
  return 0;
}
