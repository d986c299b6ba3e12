/*
 * Converts a print format between its stored lengths in inches and the centimetre texts of a
 * dialog. The choice between picture width and scale has no field of its own in the format: it
 * travels in the signs, the length not chosen being negative. Going out, the sign becomes the two
 * choice flags and the texts show magnitudes; coming back, the magnitudes are checked first and
 * the sign is put on afterwards.
 */
#include "docwin/PrintFormatTexts.h"

#include "base/NumberText.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr Real kCmPerInch = static_cast<Real>(2.54);
constexpr Real kInchesPerCm = static_cast<Real>(0.39370078740157477);

std::string CentimetreText(Real inches) {
  char buffer[64];
  // Two decimals are kept, so 1 inch becomes "2.54" and finer differences are lost on the way
  // back.
  std::snprintf(buffer, sizeof buffer, "%4.2Lf", static_cast<long double>(inches * kCmPerInch));
  return buffer;
}

// An edit holds at most 18 characters.
Real InchesFromText(const std::string& text) { return ParseReal(text.substr(0, 18)) * kInchesPerCm; }

}  // namespace

PrintFormatTexts PrintFormatToTexts(const PrintFormat& format) {
  PrintFormatTexts texts;
  texts.widthChosen = format.pictureWidth >= 0;
  texts.perUnitChosen = format.inchesPerUnit >= 0;
  texts.width = CentimetreText(std::fabs(format.pictureWidth));
  texts.perUnit = CentimetreText(std::fabs(format.inchesPerUnit));
  texts.left = CentimetreText(format.leftOffset);
  texts.top = CentimetreText(format.topOffset);
  texts.framePicture = format.framePicture != 0;
  texts.colorPrinter = format.colorPrinter != 0;
  return texts;
}

bool PrintFormatFromTexts(const PrintFormatTexts& texts, PrintFormat& format) {
  Real width = InchesFromText(texts.width);
  Real perUnit = InchesFromText(texts.perUnit);
  const Real left = InchesFromText(texts.left);
  const Real top = InchesFromText(texts.top);
  // The test is written as a negated "all large enough", so that a NaN, which fails every
  // comparison, is refused too.
  if (!(width >= kSmallestPrintLength && left >= kSmallestPrintLength && top >= kSmallestPrintLength &&
        perUnit >= static_cast<Real>(1e-16))) {
    return false;
  }
  // Exactly one of the two lengths ends up negative, and widthChosen alone decides which.
  if (texts.widthChosen) {
    perUnit = -perUnit;
  } else {
    width = -width;
  }
  format.pictureWidth = width;
  format.inchesPerUnit = perUnit;
  format.leftOffset = left;
  format.topOffset = top;
  format.framePicture = texts.framePicture ? 1 : 0;
  format.colorPrinter = texts.colorPrinter ? 1 : 0;
  return true;
}
