#pragma once
// The axes and grid settings of a drawing window, apart from the tick settings (draw/Ticks.h): what is shown,
// the sizes in pixels, the pen widths and the axis names.
#include <array>
#include <cstdint>
#include <string>

// Axes kinds.
inline constexpr int16_t kAxesNone = 0;
inline constexpr int16_t kAxesXOnly = 1;
inline constexpr int16_t kAxesYOnly = 2;
inline constexpr int16_t kAxesBoth = 3;
inline constexpr int16_t kAxesPolar = 4;  // the x axis from the origin only

// Label flag bits.
inline constexpr int16_t kXLabels = 1;
inline constexpr int16_t kYLabels = 2;
inline constexpr int16_t kLabelsOnBorder = 4;

struct AxesSettings {
  bool shown = false;
  int16_t kind = kAxesBoth;
  bool arrows = false;
  bool filledArrowheads = false;
  bool namesShown = false;
  bool gridDots = false;
  int16_t gridFlags = 15;  // draw/GridLines.h: quadrants, rectangular, polar, dotted
  int16_t sectorCount = 12;
  bool xPiLabels = false;
  bool yPiLabels = false;
  int16_t piCharacter = 112;  // 'p', which the label font shows as pi
  int16_t labelBoxSlot = 0;   // colour slot of the opaque label box
  int16_t tickLength = 10;    // pixels
  int16_t arrowheadLength = 7;
  int16_t gridDotSize = 5;
  int16_t axesScreenWidth = 1;
  int16_t axesPrintWidth = 2;
  int16_t gridScreenWidth = 1;
  int16_t gridPrintWidth = 2;
  std::array<std::string, 3> names{"x", "y", "z"};  // each at most 19 characters
};
