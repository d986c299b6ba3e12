// The protection block of a document: five counted strings. What is read is written back and reads the same.
// (Checking a typed password against a hash read here costs the hash's own work, so it is not fuzzed.)
#include "docwin/Protection.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BinReader in(data, size);
  ProtectionTexts texts;
  if (!ReadProtectionBlock(in, texts)) return 0;
  BinWriter out;
  WriteProtectionBlock(out, texts);
  BinReader again(out.Data());
  ProtectionTexts reread;
  Require(ReadProtectionBlock(again, reread), "a written protection block is read again");
  Require(reread == texts, "the protection texts read back the same");
  Require(again.Remaining() == 0, "the block is read to its end");
  return 0;
}
