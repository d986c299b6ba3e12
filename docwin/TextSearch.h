#pragma once
// Searching the text of a text window: case-insensitive over code-page-1250 letters.
#include <cstddef>
#include <string_view>

// The lower-case form of a code-page-1250 character (ASCII and the accented letters of the code page).
char LowerCase1250(char c);

// True when a and b are equal without regard to case.
bool EqualIgnoringCase1250(std::string_view a, std::string_view b);

// The search of the text windows. The first candidate starts at `selectionStart`; unless `fromStart` is set it is
// moved one character on before the first comparison (so that searching again after a hit finds the next one).
// Every candidate that fits inside the text is tried, the one that ends at the text's end included. Gives the
// position of the hit, or false when there is none (or the pattern is empty).
bool FindTextFrom(std::string_view text, std::string_view pattern, size_t selectionStart, bool fromStart,
                  size_t& found);
