#pragma once
// How a document window's picture goes onto paper. Of the picture width and the inches per world unit exactly
// one is negative: it records which of the two the user chose (the positive one is used).
#include "base/Real.h"

#include <cstdint>

struct PrintFormat {
  Real pictureWidth = 3.0;                           // inches
  Real leftOffset = 1.0;                             // inches
  Real topOffset = 1.0;                              // inches
  Real inchesPerUnit = static_cast<Real>(-1.0 / 2.54);  // inches per world unit
  uint8_t framePicture = 0;
  uint8_t colorPrinter = 0;
  int16_t dialogVariant = 1;  // which print format dialog the window uses
};

// The inches per world unit that a stored 0 stands for.
inline constexpr Real kDefaultInchesPerUnit = static_cast<Real>(-1.0 / 2.54);
