#pragma once
// The print format as the print-format dialog shows it: four lengths in centimetres ("%4.2f"), the choice between a
// fixed picture width and a scale per world unit, and the two flags. Pure conversion both ways.
#include "docwin/PrintFormat.h"

#include <string>

struct PrintFormatTexts {
  std::string width;    // picture width, cm
  std::string perUnit;  // cm per world unit
  std::string left;     // left offset, cm
  std::string top;      // top offset, cm
  bool widthChosen = true;     // radio 251
  bool perUnitChosen = false;  // radio 252
  bool framePicture = false;
  bool colorPrinter = false;
};

// The smallest picture width and page offset that a print format accepts, in inches.
inline constexpr Real kSmallestPrintLength = static_cast<Real>(0.25);

PrintFormatTexts PrintFormatToTexts(const PrintFormat& format);

// Reads the texts back into `format` (its dialog variant is kept). False, leaving `format` as it was, when the
// width or an offset is below 0.25 inch or the scale is below 1e-16; the choice not taken is stored negative.
bool PrintFormatFromTexts(const PrintFormatTexts& texts, PrintFormat& format);
