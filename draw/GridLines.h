#pragma once
// The lines of the rectangular grid of a drawing window, per quadrant, as world segments. Pure computation;
// the window draws them with the pen each output needs.
#include <cstdint>
#include <vector>

#include "draw/Ticks.h"

// Grid flag bits: quadrants I .. IV, the rectangular grid, the polar grid, dotted lines.
inline constexpr int16_t kGridQuadrant1 = 1;
inline constexpr int16_t kGridQuadrant2 = 2;
inline constexpr int16_t kGridQuadrant3 = 4;
inline constexpr int16_t kGridQuadrant4 = 8;
inline constexpr int16_t kGridRectangular = 16;
inline constexpr int16_t kGridPolar = 32;
inline constexpr int16_t kGridDotted = 64;

struct GridLine {
  Point2 from;
  Point2 to;
  // With a label frequency n >= 2, every n-th line is marked (thick in SVG) and the others are minor (thin on
  // the printer). With n = 1 a line is neither.
  bool marked = false;
  bool minor = false;
};

// The rectangular grid lines of the view: lower and upper horizontal lines, then left and right vertical
// ones. The quadrant borders are the world axes x = 0 and y = 0; the line at index 0 belongs to both halves
// and comes once, spanning the halves that are drawn. Empty when the rectangular bit is clear.
std::vector<GridLine> RectangularGridLines(int16_t gridFlags, const TickSettings& settings,
                                           const TickIndexRange& range, const WorldRect& view);
