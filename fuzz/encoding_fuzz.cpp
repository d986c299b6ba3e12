// Texts at the edges of the program (UTF-8 from the window system and the resource files, code page 1250
// inside): a conversion reported lossless gives back the very bytes it came from, and every defined
// code-page byte survives the way out and back.
#include "fuzz/support/FuzzSupport.h"
#include "base/TextEncoding.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  bool lossless = false;
  const std::string cp1250 = Utf8ToCp1250(bytes, &lossless);
  if (lossless) Require(Cp1250ToUtf8(cp1250) == bytes, "a lossless conversion gives back its UTF-8");
  const std::string back = Utf8ToCp1250(Cp1250ToUtf8(bytes));
  Require(back.size() == bytes.size(), "one code-page byte per character");
  for (size_t i = 0; i < bytes.size(); ++i) {
    const bool defined = Cp1250ToCodePoint(static_cast<unsigned char>(bytes[i])) != 0xFFFD;
    Require(!defined || back[i] == bytes[i], "a defined code-page byte comes back");
  }
  return 0;
}
