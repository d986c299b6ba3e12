// Label texts as they are typed: lists, ranges, groups, pen suffixes, primes and subscripts. Every code a text
// names has a display name that parses back to that one code.
#include "figure/LabelCode.h"
#include "figure/LabelParser.h"
#include "fuzz/support/FuzzSupport.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  constexpr int kMax = 256;
  short codes[kMax];
  const int last = ParseLabelCodes(text, codes, kMax);
  Require(last >= -1 && last < kMax, "the codes fit their buffer");
  for (int i = 0; i <= last; ++i) {
    if (codes[i] == LABEL_GROUP_END) continue;
    Require(IsLabelCode(codes[i]), "a parsed code names a label");
    std::string name;
    Require(LabelName(codes[i], name) == 1, "a label code has a name");
    short again[4];
    Require(ParseLabelCodes(name, again, 4) == 1 && again[0] == codes[i] && again[1] == LABEL_GROUP_END,
            "a label's name parses back to its code");
  }
  short itemCodes[kMax];
  (void)ParseLabelItem(text, itemCodes, kMax);
  std::string normalised = text;
  (void)IsValidLabelText(normalised);
  std::string underscored = text;
  InsertSubscriptUnderscores(underscored);
  (void)SplitLabelRuns(text);
  std::string_view rest = text;
  std::string label;
  PenSpec pen;
  (void)ParseLabelPenSuffix(rest, label, pen);
  return 0;
}
