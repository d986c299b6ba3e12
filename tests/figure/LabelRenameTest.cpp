/*
 * Checks replacing one label by another inside expression text. Labels are matched by code, not by
 * spelling, so A1 and A_1 are the same label while A, A' and A12 stay distinct. Names in square
 * brackets are left alone, and the result tells whether the text changed, stayed as it was or
 * outgrew its limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "figure/LabelRename.h"

namespace {

constexpr LabelCode A = 0, B = 1, C = 2, P = 15, S = 18, X = 23;
constexpr LabelCode A_PRIME = 2626;
constexpr LabelCode A_DOUBLE_PRIME = 5252;
constexpr LabelCode A_1 = 52;
constexpr LabelCode B_2 = 1 + 26 * 3;

TEST(LabelRename, OnlyWholeLabelsAreRenamed) {
  struct Row {
    const char* name;
    const char* text;
    LabelCode from, to;
    const char* expected;
  };
  const Row rows[] = {
      {"primes, subscripts and neighbours", "A+A'+A_1+A1+AB", A, P, "P+A'+A_1+A1+PB"},
      {"label of a segment", "|AB|+|BA|", A, P, "|PB|+|BP|"},
      {"function names in brackets stay", "[PIE](ABC)", P, X, "[PIE](ABC)"},
      {"arguments after brackets change", "[PIE](ABC)", A, P, "[PIE](PBC)"},
      {"primed label only", "A'B+A+A''", A_PRIME, C, "CB+A+A''"},
      {"two apostrophes equal a double quote", "A''+A\"", A_DOUBLE_PRIME, C, "C+C"},
      {"subscript with and without underscore", "A1*A_1+A12", A_1, B_2, "B_2*B_2+A12"},
      {"prime written after a subscript", "A_1'", A_PRIME + 52, B, "B"},
      {"to a label with subscript", "<ABC", B, A_1, "<AA_1C"},
      {"object function S kept", "[SIN](<ABC)", S, X, "[SIN](<ABC)"},
      {"three-digit subscript is no label", "A123+A", A, P, "A123+P"},
  };
  for (const Row& row : rows) {
    std::string text = row.text;
    const RenameResult result = RenameLabelInText(text, row.from, row.to);
    EXPECT_EQ(text, row.expected) << row.name;
    // The expected result is derived from the row itself: a text equal to its input must be
    // reported as Unchanged.
    const bool changed = std::string(row.text) != row.expected;
    EXPECT_EQ(result, changed ? RenameResult::Renamed : RenameResult::Unchanged) << row.name;
  }
}

TEST(LabelRename, SwapIsOnePass) {
  // Two renames in a row would fail here: A to B gives BB-BB, and B to A then gives AA-AA.
  std::string text = "AB-BA+```;;;";
  EXPECT_EQ(SwapLabelsInText(text, A, B), RenameResult::Renamed);
  EXPECT_EQ(text, "BA-AB+```;;;");
}

TEST(LabelRename, TooLongTextIsReplaced) {
  std::string text(58, '1');
  text += "+A";  // 60 characters
  EXPECT_EQ(RenameLabelInText(text, A, B), RenameResult::Renamed);
  EXPECT_EQ(text.size(), 60u);
  // Replacing one character by five would make 60 + 4 = 64 characters. The original text is lost,
  // since the marker takes its place.
  EXPECT_EQ(RenameLabelInText(text, B, 7877), RenameResult::TooLong);  // Z"_99 is five characters
  EXPECT_EQ(text, "[TOOLONG]");
}

TEST(LabelRename, InvalidCodesChangeNothing) {
  std::string text = "AB";
  EXPECT_EQ(RenameLabelInText(text, -1, A), RenameResult::Unchanged);
  // 7878 is one past the last code, so an invalid target is refused just like an invalid source.
  EXPECT_EQ(RenameLabelInText(text, A, 7878), RenameResult::Unchanged);
  EXPECT_EQ(text, "AB");
}

}  // namespace
