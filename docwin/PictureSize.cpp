/*
 * Converts between pixels and centimetres at 2.54 cm per inch and checks typed sizes.
 */
#include "docwin/PictureSize.h"

#include "base/RealText.h"
#include "base/NumberText.h"

std::string PixelsAsCentimetres(int pixels, int pixelsPerInch) {
  std::string text;
  // A resolution of zero or less gives 0 instead of a division by zero.
  const Real cm = pixelsPerInch > 0 ? pixels * static_cast<Real>(2.54) / pixelsPerInch : 0;
  FormatReal(cm, 4, 1, text);
  return text;
}

bool ParsePictureSize(const std::string& widthText, const std::string& heightText, Real& widthCm, Real& heightCm) {
  const Real width = ParseReal(widthText);
  const Real height = ParseReal(heightText);
  auto admissible = [](Real cm) { return cm >= static_cast<Real>(0.5) && cm <= 27; };
  // Both sizes are checked before either result is set, so a refusal leaves the caller's values
  // alone.
  if (!admissible(width) || !admissible(height)) return false;
  widthCm = width;
  heightCm = height;
  return true;
}

// For example, 10 cm at 96 pixels per inch is 377.95, so 378.
int CentimetresAsPixels(Real cm, int pixelsPerInch) { return RoundToInt(pixelsPerInch * cm / static_cast<Real>(2.54)); }
