#pragma once
// The picture-size command's arithmetic: the client size in centimetres as the dialog shows it, the typed sizes
// checked, and the client size in pixels that they ask for.
#include "base/Real.h"

#include <string>

// Pixels at the given pixels per inch as centimetres, width 4 with one decimal ("10.0", " 5.3").
std::string PixelsAsCentimetres(int pixels, int pixelsPerInch);

// The typed width and height in centimetres; false unless both lie in [0.5, 27].
bool ParsePictureSize(const std::string& widthText, const std::string& heightText, Real& widthCm, Real& heightCm);

// RoundToInt(pixelsPerInch x cm / 2.54).
int CentimetresAsPixels(Real cm, int pixelsPerInch);
