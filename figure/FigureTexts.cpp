/*
 * Supplies string-table words that are never null and compact decimal texts for numbers.
 */
#include "figure/FigureTexts.h"

#include <cstdio>

#include "resources/Resources.h"

const char* FigureWord(StringId id) {
  const char* s = ResourceString(id);
  return s ? s : "";
}

std::string ShortNumberText(Real x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4Lf", x);
  std::string s = buffer;
  // Only digits after a point may be stripped: 2.5000 becomes 2.5, and 3.0000 becomes 3.
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  // A tiny negative such as -0.00001 prints as -0.0000 and is stripped to -0.
  if (s == "-0") s = "0";
  return s;
}
