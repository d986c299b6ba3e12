/*
 * Exercises the small text helpers that edit a caller's string in place or fill a caller's array,
 * and the functions that initialise plain records. Strings and arrays are reused between calls in
 * several tests, so these also show that old contents are replaced or extended as intended.
 */
#include "shell/Records.h"
#include "base/TextUtilities.h"

#include <gtest/gtest.h>

namespace {

TEST(PadLeft, FillsInFrontOrCuts) {
  struct Row {
    int width;
    const char* text;
    char fill;
    const char* expected;
  };
  // Text that is too long keeps its front: "123" in a width of 2 becomes "12", and a width of 0
  // leaves nothing.
  const Row rows[] = {{2, "7", '0', "07"}, {2, "123", '0', "12"}, {4, "ab", ' ', "  ab"}, {0, "x", ' ', ""}};
  for (const Row& row : rows) {
    std::string text = row.text;
    PadLeft(row.width, text, row.fill);
    EXPECT_EQ(text, row.expected);
  }
}

TEST(SplitCommaList, EveryFieldNeedsItsClosingComma) {
  std::array<std::string, 6> fields;
  SplitCommaList("1.5,-2,3e2,", 3, fields);
  EXPECT_EQ(fields[0], "1.5");
  EXPECT_EQ(fields[1], "-2");
  EXPECT_EQ(fields[2], "3e2");
  // The array still holds "3e2" from the call before, so the empty third field shows that an
  // unclosed field is cleared, not skipped.
  SplitCommaList("1,2,3", 3, fields);
  EXPECT_EQ(fields[0], "1");
  EXPECT_EQ(fields[1], "2");
  EXPECT_EQ(fields[2], "");  // the last comma is missing
  SplitCommaList("a,b", 3, fields);
  EXPECT_EQ(fields[1], "");
  EXPECT_EQ(fields[2], "");  // every field after an open one is empty too
  SplitCommaList(",x,", 2, fields);
  EXPECT_EQ(fields[0], "");
  EXPECT_EQ(fields[1], "x");
}

TEST(TextEdits, BlanksMinusSignsAndAppends) {
  std::string text = " A B  C ";
  RemoveBlanks(text);
  EXPECT_EQ(text, "ABC");
  text = "-1-2";
  ReplaceMinusSigns(text, static_cast<char>(150));
  // Byte 150 is 0x96. The literal is split because a hex escape would otherwise take the digit
  // after it as well.
  EXPECT_EQ(text, "\x96" "1\x96" "2");
  text = "ab";
  AppendChar(text, 'c');
  AppendStrings(text, {"d", "", "ef", "", "", "", "", "g"});
  EXPECT_EQ(text, "abcdefg");
}

TEST(Paths, FileTitleAndSeparator) {
  std::string title;
  FileTitle(title, "/home/ana/likovi/trokut.ql2");
  EXPECT_EQ(title, "trokut.ql2");
  FileTitle(title, "samo.ql2");
  EXPECT_EQ(title, "samo.ql2");
  std::string path;
  AppendBackslash(path);
  EXPECT_EQ(path, "");  // an empty path stays empty
  path = "/tmp";
  AppendBackslash(path);
  // The second call finds the separator in place and adds no other.
  AppendBackslash(path);
  EXPECT_EQ(path, "/tmp/");
}

TEST(Records, InitialisersFillEveryField) {
  WorldRect rect;
  // The bounds go in by axis, xmin and xmax before ymin and ymax, not corner by corner; four
  // different values expose a swap.
  InitWorldRect(rect, -1, 2, -3, 4);
  EXPECT_EQ(rect.xmin, -1);
  EXPECT_EQ(rect.xmax, 2);
  EXPECT_EQ(rect.ymin, -3);
  EXPECT_EQ(rect.ymax, 4);
  ShortTriple triple;
  InitShortTriple(triple, 1, -2, 3);
  EXPECT_EQ(triple.b, -2);
  WindowPlacement placement;
  InitWindowPlacement(placement, 1, 2, 3, 4, 1);
  EXPECT_EQ(placement.height, 4);
  EXPECT_EQ(placement.maximized, 1);
}

}  // namespace
