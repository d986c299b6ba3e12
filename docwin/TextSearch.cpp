/*
 * Searches text without regard to case by lowering both sides one byte at a time with fixed
 * code-page-1250 rules, so the result does not depend on the locale. FindTextFrom tries each
 * position in turn through EqualIgnoringCase1250.
 */
#include "docwin/TextSearch.h"

#include <cstdint>

char LowerCase1250(char c) {
  // Unsigned, because bytes from 0x80 up can be negative as char and would miss the ranges below.
  const auto u = static_cast<uint8_t>(c);
  if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
  switch (u) {
    case 0x8A: case 0x8C: case 0x8D: case 0x8E: case 0x8F:  // Š Ś Ť Ž Ź
      return static_cast<char>(u + 0x10);
    case 0xA3: return static_cast<char>(0xB3);  // Ł
    case 0xA5: return static_cast<char>(0xB9);  // Ą
    case 0xAA: return static_cast<char>(0xBA);  // Ş
    case 0xAF: return static_cast<char>(0xBF);  // Ż
    case 0xBC: return static_cast<char>(0xBE);  // Ľ
    default: break;
  }
  // The range stops before 0xDF, the sharp s, which has no capital here.
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 0x20);  // À..Ţ without ×
  return c;
}

bool EqualIgnoringCase1250(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerCase1250(a[i]) != LowerCase1250(b[i])) return false;
  }
  return true;
}

bool FindTextFrom(std::string_view text, std::string_view pattern, size_t selectionStart, bool fromStart,
                  size_t& found) {
  // The length test also keeps the subtraction in the loop from wrapping round.
  if (pattern.empty() || pattern.size() > text.size()) return false;
  size_t position = selectionStart;
  bool first = fromStart;
  while (true) {
    // Searching "abab" for "ab" again with the hit at 0 selected starts at 1 and finds 2.
    if (!first) ++position;
    first = false;
    if (position > text.size() - pattern.size()) return false;
    if (EqualIgnoringCase1250(text.substr(position, pattern.size()), pattern)) {
      found = position;
      return true;
    }
  }
}
