#pragma once
// The rows of the polyhedra library dialog: five categories one after another in LibraryCodeTable,
// each row naming the StepCode that draws it, with the row's text.
#include <string>

inline constexpr int kLibraryRowCount = 131;
inline constexpr int kLibraryCategoryCount = 5;

// Platonic, Archimedean (with the n-prism and n-antiprism rows), Kepler-Poinsot, Johnson, others.
extern const short LibraryCodeTable[kLibraryRowCount];

// First position in LibraryCodeTable and number of rows of each category 0..4.
int LibraryCategoryOffset(int category);
int LibraryCategoryRows(int category);

// The StepCode of a row of a category, or -1 outside the table.
int LibraryStepCode(int category, int row);

// The row's text as the dialog lists it (code page 1250): the solid's name; "J01 ".. "J92 " before
// the Johnson solids' names; "n-prizma" and "n-antiprizma" for the generic rows.
std::string LibraryRowText(int category, int row);

// The variant byte of a row's step: 1 for the first of the two rows of StepCode 597; otherwise the
// mirror choice where the row allows one (mirrorChecked), else 0.
int LibraryRowVariant(int category, int row, bool mirrorChecked);

// Rows that offer the mirror image (the chiral solids), and the generic rows that need a side count.
bool PolyLibMirrorAllowed(int category, int row);
bool PolyLibNeedsN(int category, int row);
