#pragma once
// The settings of a drawing window's pens and labels, and the steps its view moves by: what the options menu
// changes and the documents and settings files keep.
#include <cstdint>

#include "base/Real.h"

struct DrawingSettings {
  int16_t thickness = 2;  // point marks: device pen width grows with 2 * thickness + 1
  bool opaqueLabels = true;
  // Non-solid pens drawn solid in the dotted-line colour on screen.
  bool coloredDottedLines = false;
  int16_t dottedLineColor = 20;
  // Every "-" of a label shown as `minusCharacter`.
  bool minusReplacement = false;
  char minusCharacter = static_cast<char>(150);
  Real arrowheadWidthRatio = 1;
};

// How far one zoom and one pan step move the view.
struct ViewSteps {
  Real zoomFactor = 1.01L;  // the half-width is multiplied or divided by it
  Real panStep = 0.01L;     // a fraction of the view's width (of its height for a vertical step)
};
