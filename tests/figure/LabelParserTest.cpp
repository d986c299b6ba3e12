/*
 * Checks how typed label text becomes arrays of label codes. SplitLabelRuns turns a typed list
 * into items ended by slashes, ParseLabelCodes reads those into groups closed by LABEL_GROUP_END,
 * and ParseLabelItem handles a single item with its ranges. Further tests cover the text clean-up
 * that adds underscores or moves primes, and the pen suffixes behind a label. The parsers write
 * into a caller's array of limited size and return the index of the last entry, which the two
 * helpers below turn into vectors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure/LabelParser.h"

namespace {

constexpr short END = LABEL_GROUP_END;

// The return value is a last index, so the size is one more; -1, for nothing written, gives an
// empty vector.
std::vector<short> Codes(const std::string& text, int max = 64) {
  std::vector<short> codes(static_cast<size_t>(max), -99);
  const int last = ParseLabelCodes(text, codes.data(), max);
  codes.resize(static_cast<size_t>(last + 1));
  return codes;
}

// Invalid and empty items come back as negative results, which give an empty vector; pass `result`
// to tell the two apart.
std::vector<short> Item(const std::string& text, int* result = nullptr) {
  std::vector<short> codes(64, -99);
  const int last = ParseLabelItem(text, codes.data(), 64);
  if (result) *result = last;
  codes.resize(last >= 0 ? static_cast<size_t>(last + 1) : 0);
  return codes;
}

TEST(LabelParser, ItemsToCodes) {
  struct Row {
    const char* name;
    const char* item;
    std::vector<short> codes;
  };
  // Expected codes follow letter + 26 (subscript + 1) + 2626 primes: A_1 is 0 + 26 * 2 = 52, and a
  // double quote adds 5252. In a chained range the shared end is listed once, so A-C-A gives 0, 1,
  // 2, 1, 0.
  const Row rows[] = {
      {"letters written together", "ABC", {0, 1, 2}},
      {"primes", "A'B\"", {2626, 1 + 5252}},
      {"two apostrophes are two primes", "B''", {1 + 5252}},
      {"subscript with underscore", "A_1", {52}},
      {"subscript without underscore", "A1", {52}},
      {"prime after the subscript", "A_1'", {52 + 2626}},
      {"prime after a plain subscript", "C12'", {2 + 26 * 13 + 2626}},
      {"range up", "A-E", {0, 1, 2, 3, 4}},
      {"range down", "E-A", {4, 3, 2, 1, 0}},
      {"range of one", "C-C", {2}},
      {"chained ranges", "A-C-A", {0, 1, 2, 1, 0}},
  };
  for (const Row& row : rows) {
    int result = 0;
    EXPECT_EQ(Item(row.item, &result), row.codes) << row.name;
  }
}

TEST(LabelParser, RangeRunsOverConsecutiveCodes) {
  // A_1 is 52 and A_2 is 78, so the range holds 78 - 52 + 1 = 27 codes and passes through every
  // letter with subscript 1.
  const std::vector<short> codes = Item("A_1-A_2");
  ASSERT_EQ(codes.size(), 27u);  // A_1, B_1, ..., Z_1, A_2
  for (size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(codes[i], 52 + static_cast<short>(i));
}

TEST(LabelParser, InvalidAndEmptyItems) {
  // Among these, A' followed by a double quote adds up to three primes, one more than a code can
  // hold, and A_123 has a digit too many. Lower case is refused as well.
  for (const char* item : {"A-", "A_", "1A", "A'''", "A'\"", "-A", "A--B", "A_B", "A_123", "A$", "a", "_1"}) {
    int result = 0;
    Item(item, &result);
    EXPECT_EQ(result, LABEL_ITEM_INVALID) << item;
  }
  int result = 0;
  Item("", &result);
  EXPECT_EQ(result, LABEL_ITEM_EMPTY);
}

TEST(LabelParser, ItemStopsAtMax) {
  short codes[3] = {-9, -9, -9};
  // A full array ends the item without an error: 2 is the index of the third and last entry.
  EXPECT_EQ(ParseLabelItem("A-Z", codes, 3), 2);
  EXPECT_EQ(codes[2], 2);
}

TEST(LabelParser, TypedListsBecomeGroups) {
  std::string typed = "a1 b2";
  // The parser takes capitals only, so typed text is raised first. The cast to unsigned char
  // matters because toupper is undefined for negative char values.
  for (char& c : typed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(SplitLabelRuns(typed), "A1/B2/");
  EXPECT_EQ(Codes(SplitLabelRuns(typed)), (std::vector<short>{52, END, 1 + 26 * 3, END}));
  EXPECT_EQ(SplitLabelRuns("A, B C"), "A/B/C/");
  EXPECT_EQ(SplitLabelRuns("ABC"), "ABC/");
  EXPECT_EQ(SplitLabelRuns(" ;; "), "");
  // The last item needs no closing slash to get its group separator.
  EXPECT_EQ(Codes("AB/C"), (std::vector<short>{0, 1, END, 2, END}));
}

TEST(LabelParser, InvalidItemsAreDroppedWhole) {
  // A dropped item leaves no separator either, so AB and C become neighbouring groups with a
  // single END between them.
  EXPECT_EQ(Codes("AB/1X/C/"), (std::vector<short>{0, 1, END, 2, END}));
  EXPECT_EQ(Codes("A'''/"), std::vector<short>{});
  EXPECT_EQ(Codes("//B"), (std::vector<short>{1, END}));
}

TEST(LabelParser, LongListStopsAtMaxEntries) {
  short codes[100];
  for (short& c : codes) c = -9;
  // A..Z_99 names 2626 labels; only 100 entries fit, the last of them the group separator.
  const int last = ParseLabelCodes("A-Z_99", codes, 100);
  EXPECT_EQ(last, 99);
  EXPECT_EQ(codes[99], END);
  for (int i = 0; i < 99; ++i) EXPECT_EQ(codes[i], i);
}

TEST(LabelParser, SubscriptUnderscoresSkipBrackets) {
  std::string text = "A1+B'12*[LOG10](C2)";
  // LOG10 keeps its digits unseparated because it stands in square brackets, while C2 in round
  // brackets is still a label.
  InsertSubscriptUnderscores(text);
  EXPECT_EQ(text, "A_1+B'_12*[LOG10](C_2)");
}

TEST(LabelParser, PrimesMoveBeforeTheSubscript) {
  std::string text = "A_12'";
  EXPECT_EQ(NormaliseLabelPrimes(text), 1);
  EXPECT_EQ(text, "A'_12");
  std::string three = "B'_1''";
  // Moving these primes would give B three of them, so the text is refused with 0. The stray
  // apostrophe below follows a minus sign and has no label to join.
  EXPECT_EQ(NormaliseLabelPrimes(three), 0);
  std::string stray = "A-'B";
  EXPECT_EQ(NormaliseLabelPrimes(stray), 0);
}

TEST(LabelParser, PenSuffixes) {
  struct Row {
    const char* name;
    const char* item;
    int valid;
    const char* label;
    short colour, width, style;
    const char* rest;
  };
  // A suffix that is absent leaves its default: colour 0, width 1, style 0. Parsing also moves
  // `item` on to the next label, past the separator, and does so even when the suffix is refused,
  // as the empty rest of A#25 shows.
  const Row rows[] = {
      {"all three suffixes", "A#3@2>", 1, "A", 3, 2, 1, ""},
      {"no suffix", "B'_2 C", 1, "B'_2", 0, 1, 0, "C"},
      {"two-digit colour, next item", "AB#24 CD", 1, "AB", 24, 1, 0, "CD"},
      {"colour 25 is no palette index", "A#25", 0, "A", 0, 1, 0, ""},
      {"width 0", "A@0", 0, "A", 0, 1, 0, ""},
      {"number sign without digit", "A#@2", 0, "A", 0, 2, 0, ""},
      {"label character after a suffix", "A>1", 0, "A", 0, 1, 1, ""},
      {"other character ends the suffixes", "A>,B", 1, "A", 0, 1, 1, "B"},
  };
  for (const Row& row : rows) {
    std::string_view item = row.item;
    std::string label;
    PenSpec pen;
    EXPECT_EQ(ParseLabelPenSuffix(item, label, pen), row.valid) << row.name;
    EXPECT_EQ(label, row.label) << row.name;
    // A refused suffix promises no pen values, so the numbers in those rows are not compared.
    if (row.valid) {
      EXPECT_EQ(pen.color, row.colour) << row.name;
      EXPECT_EQ(pen.width, row.width) << row.name;
      EXPECT_EQ(pen.style, row.style) << row.name;
    }
    EXPECT_EQ(std::string(item), row.rest) << row.name;
  }
}

}  // namespace

namespace {

TEST(LabelParser, LongSubscriptIsRefusedWithoutOverflow) {
  // Ten or more digits once ran past the range of the subscript's value (caught by the sanitizer).
  for (const char* text : {"Z_8887888787", "A_99999999999999999999", "B'_123"}) {
    int result = 0;
    EXPECT_TRUE(Item(text, &result).empty()) << text;
    EXPECT_EQ(result, LABEL_ITEM_INVALID) << text;
  }
  EXPECT_TRUE(Codes("Z8887888787").empty());
  // Two digits are still accepted without an underscore: 25 + 26 * 89 = 2339.
  EXPECT_EQ(Codes("Z88"), (std::vector<short>{static_cast<short>(25 + 26 * 89), END}));
}

}  // namespace
