/*
 * Works out a pen's style, width and colour from its settings and the kind of output.
 */
#include "draw/PenRules.h"

#include "base/RealText.h"

DevicePenStyle DeviceStyleOf(int16_t penSpecStyle) {
  switch (penSpecStyle) {
    case -1: return DevicePenStyle::Null;
    case 1: return DevicePenStyle::Dotted;
    case 2: return DevicePenStyle::Dashed;
    case 3: return DevicePenStyle::DashDot;
    case 4: return DevicePenStyle::DashDotDot;
    default: return DevicePenStyle::Solid;
  }
}

// The printer's extra goes in before the multiplier: with both flags set, width 2, extra 1 and
// multiplier 10 give 30.
int32_t ScaledPenWidth(int32_t width, const PenOutput& output) {
  if (output.printing) width += output.printerExtraWidth;
  if (output.metafile) width *= output.metafileMultiplier;
  return width;
}

PenChoice ChoosePen(const PenSpec& spec, const PenOutput& output) {
  PenChoice pen;
  pen.width = ScaledPenWidth(spec.width, output);
  PenSpec used = spec;
  // The width was already taken from the original settings, so this replacement does not affect
  // it.
  if (output.coloredDottedLines && !output.printing && spec.style > 0) {
    used = {output.dottedLineColor, 0, 0};
  }
  pen.style = DeviceStyleOf(used.style);
  pen.black = output.printing && !output.colorPrinter;
  pen.colorIndex = pen.black ? int16_t{0} : used.color;
  return pen;
}

int32_t DevicePenWidthFor(int32_t deviceWidth, int16_t thickness, const PenOutput& output) {
  int32_t width = RoundToInt((Real(deviceWidth) * (2 * thickness + 1) - 1023) / 2048);
  // Device width 1023 with thickness 0 comes to 0 and is raised to 1; 2389 with thickness 1 gives
  // 3. The multiplier applies after this minimum.
  if (width < 1) width = 1;
  if (output.metafile) width *= output.metafileMultiplier;
  return width;
}
