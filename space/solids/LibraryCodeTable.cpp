/*
 * Turns a category and a row of the polyhedra library into a step code, a display text and a
 * variant. The lookups share kOffsets, which cuts one flat table into five consecutive runs, and
 * the length of a run is the range check for both the code and the text. The mirror, side-count
 * and variant rules compare bare row numbers instead, so moving a row in the table means changing
 * them too.
 */
#include "space/solids/LibraryCodeTable.h"

#include <cstdio>

#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

// The extra last entry closes the final run, so a length is always the next offset less its own:
// Johnson has 116 - 24 = 92 rows and Others 131 - 116 = 15.
constexpr int kOffsets[kLibraryCategoryCount + 1] = {0, 5, 20, 24, 116, kLibraryRowCount};
constexpr int kArchimedean = 1;
constexpr int kJohnson = 3;
constexpr int kOthers = 4;

std::string StringOrEmpty(StringId id) {
  const char* text = ResourceString(id);
  return text != nullptr ? text : "";
}

}  // namespace

const short LibraryCodeTable[kLibraryRowCount] = {
    // Platonic
    316, 317, 318, 319, 320,
    // Archimedean, then the n-prism and the n-antiprism
    324, 323, 333, 328, 327, 329, 321, 331, 332, 326, 330, 334, 325, 303, 306,
    // Kepler-Poinsot
    335, 336, 337, 338,
    // Johnson J1 .. J92
    501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 342, 343, 514, 515, 516, 344, 518, 519, 520,
    521, 522, 523, 524, 525, 526, 527, 528, 529, 530, 531, 532, 533, 534, 535, 536, 537, 538, 539, 540,
    541, 542, 543, 544, 545, 546, 547, 548, 549, 550, 341, 552, 553, 554, 555, 556, 557, 558, 559, 560,
    561, 562, 345, 564, 565, 566, 567, 568, 569, 570, 571, 572, 573, 574, 575, 576, 577, 578, 579, 580,
    581, 582, 583, 340, 585, 586, 587, 588, 589, 590, 591, 592,
    // Others
    339, 322, 346, 347, 348, 349, 350, 593, 594, 595, 596, 597, 597, 598, 599};

int LibraryCategoryOffset(int category) {
  return category >= 0 && category < kLibraryCategoryCount ? kOffsets[category] : -1;
}

int LibraryCategoryRows(int category) {
  return category >= 0 && category < kLibraryCategoryCount ? kOffsets[category + 1] - kOffsets[category] : 0;
}

int LibraryStepCode(int category, int row) {
  // An unknown category has zero rows, so this one test also keeps kOffsets from being read
  // outside its range.
  if (row < 0 || row >= LibraryCategoryRows(category)) return -1;
  return LibraryCodeTable[kOffsets[category] + row];
}

std::string LibraryRowText(int category, int row) {
  if (row < 0 || row >= LibraryCategoryRows(category)) return "";
  // The dialog lists the Archimedean solids in an order of its own; the names keep the order of the step codes.
  static constexpr short kArchimedeanNames[13] = {2, 1, 11, 6, 5, 7, 0, 9, 10, 4, 8, 12, 3};
  switch (category) {
    case 0: return StringOrEmpty(STR_PLATONIC_NAMES.At(row));
    case kArchimedean:
      // Row 0 holds code 324, the third smallest of the thirteen, so its name is entry 2.
      if (row < 13) return StringOrEmpty(STR_ARCHIMEDEAN_NAMES.At(kArchimedeanNames[row]));
      return "n-" + StringOrEmpty(row == 13 ? STR_PRISM : STR_ANTIPRISM);
    case 2: return StringOrEmpty(STR_KEPLER_POINSOT_NAMES.At(row));
    case kJohnson: {
      char number[16];
      std::snprintf(number, sizeof number, "J%02d ", row + 1);
      return number + StringOrEmpty(STR_JOHNSON_NAMES.At(row));
    }
    default: return StringOrEmpty(STR_OTHER_SOLID_NAMES.At(row));
  }
}

bool PolyLibMirrorAllowed(int category, int row) {
  // These rows must match IsChiralLibraryCode: Archimedean rows 9 and 10 hold 326 and 330, Johnson
  // rows 43 to 47 hold 544 to 548, and Others row 14 holds 599.
  switch (category) {
    case kArchimedean: return row == 9 || row == 10;
    case kJohnson: return row >= 43 && row <= 47;
    case kOthers: return row == 14;
    default: return false;
  }
}

bool PolyLibNeedsN(int category, int row) { return category == kArchimedean && (row == 13 || row == 14); }

int LibraryRowVariant(int category, int row, bool mirrorChecked) {
  // Rows 11 and 12 both hold 597 and differ only in the variant; row 12 allows no mirror and so
  // gets 0.
  if (category == kOthers && row == 11) return 1;
  return PolyLibMirrorAllowed(category, row) && mirrorChecked ? 1 : 0;
}
