// The single-instance message as a running instance receives it: a whole message is exactly what the sender
// makes of the name it carries.
#include "fuzz/support/FuzzSupport.h"
#include "platform/SingleInstance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  std::string name;
  const HandOverMessage state = ParseHandOverMessage(bytes, name);
  if (state != HandOverMessage::Complete) return 0;
  Require(name.size() <= kMaxHandOverLength, "a handed-over name fits its buffer");
  Require(MakeHandOverMessage(name) == bytes, "a whole message is what the sender makes of its name");
  return 0;
}
