#pragma once
// How a PenSpec becomes a device pen on the different outputs, and the widths of point-mark pens. Pure
// rules: the drawing layer creates the pen the rules describe.
#include <cstdint>

#include "kernel/PenSpec.h"

enum class DevicePenStyle { Null, Solid, Dotted, Dashed, DashDot, DashDotDot };

// The output a pen is made for.
struct PenOutput {
  bool printing = false;
  bool colorPrinter = true;
  int32_t printerExtraWidth = 0;
  bool metafile = false;
  int32_t metafileMultiplier = 1;
  bool coloredDottedLines = false;
  int16_t dottedLineColor = 20;
};

// The pen that MakePen creates: black, or the contrasting colour of `colorIndex`.
struct PenChoice {
  DevicePenStyle style = DevicePenStyle::Solid;
  int32_t width = 0;
  bool black = false;
  int16_t colorIndex = 0;
};

// -1 null, 0 solid, 1 dotted, 2 dashed, 3 dash-dot, 4 dash-dot-dot, anything else solid.
DevicePenStyle DeviceStyleOf(int16_t penSpecStyle);
PenChoice ChoosePen(const PenSpec& spec, const PenOutput& output);
// The width of a pen of exactly given colour and style: the printer's extra width, the metafile multiplier.
int32_t ScaledPenWidth(int32_t width, const PenOutput& output);
// The pen width of point marks for the thickness setting on a device `deviceWidth` pixels wide.
int32_t DevicePenWidthFor(int32_t deviceWidth, int16_t thickness, const PenOutput& output);
