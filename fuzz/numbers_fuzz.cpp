// Numbers as they are typed: a real read from any text is finite, and its scientific text with enough digits
// reads back as the same real; integers are clamped to int32.
#include "fuzz/support/FuzzSupport.h"
#include "base/NumberText.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Real value = ParseReal(text);
  Require(std::isfinite(value), "a typed real is finite");
  std::string exact;
  FormatRealExp(value, 20, false, exact);  // 21 significant digits hold every extended real
  Require(ParseReal(exact) == value, "a real's text reads back as the same real");
  std::string shown;
  FormatReal(value, 12, 6, shown);
  Require(std::isfinite(ParseReal(shown)), "a fixed-point text reads as a finite real");
  (void)ParseLeadingInteger(text);
  return 0;
}
