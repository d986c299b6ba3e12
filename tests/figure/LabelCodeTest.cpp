/*
 * Checks the numbering that packs a label's letter, subscript and primes into one integer. A table
 * fixes hand-computed pairs of code and name; loops then cover the whole range and the inverse
 * functions. The subscript part takes 101 values, none or 0 to 99, so 26 * 101 = 2626 codes share
 * one prime count, and three prime counts make 7878.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "figure/LabelCode.h"
#include "figure/LabelParser.h"

namespace {

struct NamedCode {
  const char* name;
  int code;
  const char* display;
  const char* tex;
};

// letter + 26 (subscript + 1) + 2626 primes, worked out by hand for each row.
const NamedCode kCodes[] = {
    {"first letter", 0, "A", "A"},
    {"last letter", 25, "Z", "Z"},
    {"subscript zero", 26, "A_0", "A_{0}"},
    {"one prime", 2626, "A'", "A'"},
    {"A prime sub 7", 0 + 26 * 8 + 2626, "A'_7", "A'_{7}"},
    {"C two primes sub 1", 2 + 26 * 2 + 2626 * 2, "C\"_1", "C\"_{1}"},
    {"Z two primes sub 99", 7877, "Z\"_99", "Z\"_{99}"},
    {"B sub 99", 1 + 26 * 100, "B_99", "B_{99}"},
    {"Q sub 12", 16 + 26 * 13, "Q_12", "Q_{12}"},
};

TEST(LabelCode, DisplayAndTexFormsOfNamedCodes) {
  for (const NamedCode& row : kCodes) {
    std::string display, tex;
    EXPECT_EQ(LabelName(row.code, display), 1) << row.name;
    EXPECT_EQ(display, row.display) << row.name;
    EXPECT_EQ(LabelNameTeX(row.code, tex), 1) << row.name;
    EXPECT_EQ(tex, row.tex) << row.name;
  }
}

TEST(LabelCode, CodesOutsideTheRangeNameNothing) {
  // 7878 is the first code past Z"_99. The name starts as "stale" because a refused code must also
  // empty the output, not just return 0.
  for (const int code : {-1, 7878, 10000, -32768}) {
    std::string name = "stale";
    EXPECT_EQ(LabelName(code, name), 0) << code;
    EXPECT_EQ(name, "") << code;
    std::string letter, full, subscript;
    EXPECT_FALSE(LabelParts(code, letter, full, subscript));
    EXPECT_EQ(full, "");
  }
}

TEST(LabelCode, PartsSplitLetterPrimesAndSubscript) {
  std::string letter, name, subscript;
  // 2834 - 2626 leaves 208 = 26 * 8, so one prime, subscript 8 - 1 = 7 and letter 0.
  ASSERT_TRUE(LabelParts(2834, letter, name, subscript));  // A'_7
  EXPECT_EQ(letter, "A");
  EXPECT_EQ(name, "A'");
  EXPECT_EQ(subscript, "7");
  ASSERT_TRUE(LabelParts(3, letter, name, subscript));
  EXPECT_EQ(name, "D");
  EXPECT_EQ(subscript, "");
}

// Every one of the 7878 codes has its own display name, and parsing that name gives the code back.
TEST(LabelCode, EveryCodeRoundTripsThroughItsDisplayName) {
  std::set<std::string> names;
  for (int code = 0; code < LABEL_CODE_COUNT; ++code) {
    std::string name;
    ASSERT_EQ(LabelName(code, name), 1);
    names.insert(name);
    // ParseLabelItem returns the index of the last code written, so 0 means exactly one code; the
    // -7 filling is no code and would expose an entry left unwritten.
    short parsed[4] = {-7, -7, -7, -7};
    ASSERT_EQ(ParseLabelItem(name, parsed, 4), 0) << name;
    ASSERT_EQ(parsed[0], code) << name;
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(LABEL_CODE_COUNT));
}

TEST(LabelCode, MakeAndSplitAreInverse) {
  for (int letter = 0; letter < 26; letter += 5) {
    // Steps of 20 from -1 give -1, 19, 39, 59, 79 and 99, so both "no subscript" and the largest
    // one are tried.
    for (int subscript = -1; subscript <= 99; subscript += 20) {
      for (int primes = 0; primes <= 2; ++primes) {
        const int code = MakeLabelCode(letter, subscript, primes);
        int l = -1, s = -2, p = -1;
        ASSERT_TRUE(SplitLabelCode(code, l, s, p));
        EXPECT_EQ(l, letter);
        EXPECT_EQ(s, subscript);
        EXPECT_EQ(p, primes);
      }
    }
  }
  // Each call puts one argument just past its limit while the other two stay valid.
  EXPECT_EQ(MakeLabelCode(26, -1, 0), -1);
  EXPECT_EQ(MakeLabelCode(0, 100, 0), -1);
  EXPECT_EQ(MakeLabelCode(0, -1, 3), -1);
}

}  // namespace
