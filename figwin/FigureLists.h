#pragma once
// The figure as text: the list of its lines (the labels on each, and its equation while the axes are shown), the
// list of its circles, the data table of measured values, and the numbers of a pasted text.
#include <string>
#include <string_view>
#include <vector>

#include "base/Real.h"

class BaseFigure;

// One line per alive segment, ray or line, in table order, ended by CR LF: the labels of the points on it and,
// with equations, ":   " and "x = c" or "y - k x = c" / "y + k x = c" (k left out when it is 1). Stops adding lines
// once the text has reached the listing limit. count: how many lines were listed.
std::string LinesListText(const BaseFigure& figure, bool withEquations, int& count);
// One line per alive circle, as the circle records describe it (with coordinates and the equation when asked).
std::string CirclesListText(const BaseFigure& figure, bool withNumbers, int& count);

// The numbers of a text: each starts at the first "-", "." or digit and runs while the characters are "-", "." or
// digits; a run without a digit is no number. A number longer than 255 characters, or one that is not a number
// ("1-2", "1.2.3"), ends the scan: ok is then false and the numbers before it are kept.
struct PastedNumbers {
  std::vector<Real> values;
  std::vector<std::string> texts;  // each number as it stands in the text
  bool ok = true;
};
PastedNumbers ParsePointNumbers(std::string_view text);
