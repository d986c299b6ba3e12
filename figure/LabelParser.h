#pragma once
// Parsing of typed label texts into LabelCodes: single labels with pen suffixes, lists (ABC), ranges (A-F) and
// groups separated by "/". Callers upper-case the text first. Pure text processing: mapping codes to point
// numbers is the point tables' job.
#include <string>
#include <string_view>

#include "figure/LabelCode.h"
#include "kernel/PenSpec.h"

// Label characters: A..Z, the apostrophe (one prime), the double quote (two primes), digits and "_".
bool IsLabelCharacter(char c);
// List characters: the label characters, a..z and the hyphen of a range.
bool IsLabelListCharacter(char c);

// Splits a typed item into its label (the leading run of label characters) and a pen from the suffixes that
// follow: "#" and one or two digits (colour, below 25), "@" and a digit 1..9 (width), ">" (dotted). The pen
// starts as (0, 1, 0). item is advanced to the next letter A..Z (the rest of the list). Returns 1 when valid,
// 0 when a suffix is malformed or a label character follows a suffix.
int ParseLabelPenSuffix(std::string_view& item, std::string& label, PenSpec& pen);

// Inserts "_" before every digit that follows a letter or a prime, except inside square brackets, where the
// expression evaluator keeps its function names: A1 becomes A_1, B'12 becomes B'_12.
void InsertSubscriptUnderscores(std::string& text);

// Moves primes written after a subscript in front of it (A_12' becomes A'_12), then inserts the subscript
// underscores. Returns 0 when a letter carries more than two primes or a prime stands anywhere else.
int NormaliseLabelPrimes(std::string& text);

// NormaliseLabelPrimes, then the check of the sequence of letters, primes, hyphens, underscores and digits.
// The text is left normalised. Returns 1 when valid.
int IsValidLabelText(std::string& text);

// Keeps the maximal runs of list characters, each followed by "/": "A, B C" becomes "A/B/C/".
std::string SplitLabelRuns(std::string_view text);

inline constexpr int LABEL_ITEM_INVALID = -3;
inline constexpr int LABEL_ITEM_EMPTY = -2;

// One "/"-free item to at most max codes (ranges are expanded, A-E and E-A both ways). Returns the index of
// the last code written (-1 when none), LABEL_ITEM_INVALID or LABEL_ITEM_EMPTY.
int ParseLabelItem(std::string_view item, short* codes, int max);

// The whole text split at "/": each valid item's codes followed by LABEL_GROUP_END; invalid and empty items
// leave nothing. At most max entries are written. Returns the index of the last entry written, -1 for none.
int ParseLabelCodes(std::string_view text, short* codes, int max);
