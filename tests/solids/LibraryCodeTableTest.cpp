// The rows of the polyhedra library dialog and the names of the solids.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "space/solids/LibraryCodeTable.h"
#include "space/solids/PolyhedronTable.h"

// Pins down how a row of the library dialog leads to a solid. A category and a row within it, both
// counted from 0, give a step code; that code and a variant select a polyhedron table, and the
// table leads to the name shown in the row. The tests fix the row order and codes, then follow
// each row through to its table and name, and finally check the mirror, side count and convexity
// rules that depend on the code.
TEST(LibraryCodeTable, CategoriesFollowOneAnother) {
  // Each offset is the sum of the row counts before it: 0, 5, 5 + 15 = 20, 20 + 4 = 24, 24 + 92 =
  // 116. A new category needs an entry in both arrays.
  const int offsets[] = {0, 5, 20, 24, 116};
  const int rows[] = {5, 15, 4, 92, 15};
  for (int c = 0; c < kLibraryCategoryCount; ++c) {
    EXPECT_EQ(LibraryCategoryOffset(c), offsets[c]);
    EXPECT_EQ(LibraryCategoryRows(c), rows[c]);
  }
  // A row equal to the category's size, a category past the last and a negative row each give -1
  // instead of a code.
  EXPECT_EQ(LibraryStepCode(0, 5), -1);
  EXPECT_EQ(LibraryStepCode(5, 0), -1);
  EXPECT_EQ(LibraryStepCode(3, -1), -1);
}

TEST(LibraryCodeTable, JohnsonRowsUseTheirStepCodes) {
  for (int n = 1; n <= 92; ++n) {
    // Row n - 1 normally has code 500 + n, so J1 is 501 and J92 is 592. The six cases below have
    // codes outside that run: J12, in row 11, is 342 and not 512.
    int expected = 500 + n;
    switch (n) {
      case 12: expected = 342; break;
      case 13: expected = 343; break;
      case 17: expected = 344; break;
      case 51: expected = 341; break;
      case 63: expected = 345; break;
      case 84: expected = 340; break;
      default: break;
    }
    EXPECT_EQ(LibraryStepCode(3, n - 1), expected) << "J" << n;
  }
}

TEST(LibraryCodeTable, ArchimedeanAndOtherRowsInDialogOrder) {
  const int archimedean[] = {324, 323, 333, 328, 327, 329, 321, 331, 332, 326, 330, 334, 325, 303, 306};
  for (int row = 0; row < 15; ++row) EXPECT_EQ(LibraryStepCode(1, row), archimedean[row]);
  // 597 stands in rows 11 and 12: the two solids share a code and are told apart only by
  // LibraryRowVariant.
  const int others[] = {339, 322, 346, 347, 348, 349, 350, 593, 594, 595, 596, 597, 597, 598, 599};
  for (int row = 0; row < 15; ++row) EXPECT_EQ(LibraryStepCode(4, row), others[row]);
}

TEST(LibraryCodeTable, EveryRowHasATableWithItsName) {
  // Holds table addresses, so two rows that led to the same table would count once and make the
  // total below too small.
  std::set<const PolyhedronTable*> reached;
  for (int c = 0; c < kLibraryCategoryCount; ++c) {
    for (int row = 0; row < LibraryCategoryRows(c); ++row) {
      const int code = LibraryStepCode(c, row);
      if (code == 303 || code == 306) continue;  // the generic prism rows
      const PolyhedronTable* table = FindPolyhedronTable(code, LibraryRowVariant(c, row, false) != 0);
      ASSERT_NE(table, nullptr) << "StepCode " << code;
      reached.insert(table);
      const char* name = ResourceString(LibrarySolidName(*table));
      ASSERT_NE(name, nullptr) << "StepCode " << code;
      // Searches within the row text because Johnson rows put a number such as "J01 " before the
      // name.
      EXPECT_NE(LibraryRowText(c, row).find(name), std::string::npos) << "row " << row << " of category " << c;
    }
  }
  // The categories have 5 + 15 + 4 + 92 + 15 = 131 rows; without the two prism rows, 129 remain,
  // one for each table.
  EXPECT_EQ(static_cast<int>(reached.size()), kPolyhedronTableCount);
  EXPECT_EQ(kPolyhedronTableCount, 129);
}

TEST(LibraryCodeTable, RowTexts) {
  EXPECT_EQ(LibraryRowText(3, 0), "J01 kvadratska piramida");
  EXPECT_EQ(LibraryRowText(3, 91), "J92 trokutska hebesphenorotunda");
  EXPECT_EQ(LibraryRowText(1, 0), "kuboktaedar");
  EXPECT_EQ(LibraryRowText(1, 13), "n-prizma");
  EXPECT_EQ(LibraryRowText(1, 14), "n-antiprizma");
  EXPECT_EQ(LibraryRowText(0, 0), "pravilan tetraedar");
  // The literal is split after \x9e, the Windows-1250 byte for ž, because the following "e" would
  // otherwise be read as another hex digit.
  EXPECT_EQ(LibraryRowText(4, 14), std::string("slo\x9e" "eni pet-tetraedar"));
  // Category 2 has rows 0 to 3, so row 4 is past its end and gives an empty text.
  EXPECT_EQ(LibraryRowText(2, 4), "");
}

TEST(LibraryCodeTable, EveryNameIsDistinct) {
  std::set<std::string> names;
  // The range holds 129 ids, as many as there are polyhedron tables.
  for (int id = 1000; id <= 1128; ++id) {
    const char* text = ResourceString(StringId::FromTable(id));
    ASSERT_NE(text, nullptr) << id;
    const std::string name = text;
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.find("  "), std::string::npos) << id;
    EXPECT_NE(name.back(), ' ') << id;
    // insert reports false in second when the name is already in the set.
    EXPECT_TRUE(names.insert(name).second) << "name of " << id << " repeats";
  }
  // The elongated (J18) and the gyroelongated (J22) triangular cupola.
  EXPECT_STREQ(ResourceString(STR_JOHNSON_NAMES.At(17)), "produljena trokutska kupola");
  EXPECT_STREQ(ResourceString(STR_JOHNSON_NAMES.At(21)), "ukoso produljena trokutska kupola");
  EXPECT_STREQ(ResourceString(STR_JOHNSON_NAMES.At(62)), "trostruko smanjen ikozaedar");
}

TEST(LibraryCodeTable, MirrorAndSideCountRows) {
  for (int c = 0; c < kLibraryCategoryCount; ++c) {
    for (int row = 0; row < LibraryCategoryRows(c); ++row) {
      const int code = LibraryStepCode(c, row);
      EXPECT_EQ(PolyLibMirrorAllowed(c, row), IsChiralLibraryCode(code)) << code;
      EXPECT_EQ(PolyLibNeedsN(c, row), code == 303 || code == 306) << code;
    }
  }
  // The last argument asks for the mirror image, but only some rows heed it. The two 597 rows have
  // fixed variants, 1 and 0, whatever is asked; row 9 of category 1 follows the argument; row 1 of
  // category 0 stays at 0.
  EXPECT_EQ(LibraryRowVariant(4, 11, false), 1);
  EXPECT_EQ(LibraryRowVariant(4, 12, true), 0);
  EXPECT_EQ(LibraryRowVariant(1, 9, true), 1);
  EXPECT_EQ(LibraryRowVariant(1, 9, false), 0);
  EXPECT_EQ(LibraryRowVariant(0, 1, true), 0);
}

TEST(LibraryCodeTable, NonConvexCodes) {
  for (int code : {335, 336, 337, 338, 339, 346, 347, 348, 349, 350, 593, 594, 595, 596, 597, 598, 599}) {
    EXPECT_FALSE(IsConvexLibraryCode(code)) << code;
  }
  // Includes the codes bordering the non-convex runs: 334 and 340 around 335 to 339, 345 before
  // 346, and 592 before 593.
  for (int code : {316, 321, 322, 334, 340, 345, 501, 583, 592}) EXPECT_TRUE(IsConvexLibraryCode(code)) << code;
}
