/*
 * Builds the grid in two passes, horizontal lines and then vertical ones, each split at index 0
 * into two halves. The quadrant bits decide which halves are drawn and on which sides of the axis
 * a line extends. A line lies at index times interval plus origin, and its index also decides its
 * marking.
 */
#include "draw/GridLines.h"

namespace {

void MarkLine(GridLine& line, int32_t index, int16_t period) {
  if (period < 2) return;
  // Negative indices work too, as their remainder is 0 at multiples: period 5 marks -10, -5, 0 and
  // 5.
  line.marked = index % period == 0;
  line.minor = !line.marked;
}

}  // namespace

std::vector<GridLine> RectangularGridLines(int16_t gridFlags, const TickSettings& settings,
                                           const TickIndexRange& range, const WorldRect& view) {
  std::vector<GridLine> lines;
  if ((gridFlags & kGridRectangular) == 0) return lines;
  const bool q1 = (gridFlags & kGridQuadrant1) != 0;
  const bool q2 = (gridFlags & kGridQuadrant2) != 0;
  const bool q3 = (gridFlags & kGridQuadrant3) != 0;
  const bool q4 = (gridFlags & kGridQuadrant4) != 0;
  const Real mx = 0.001L * (view.xmax - view.xmin);  // 0.002 of the half width
  const Real my = 0.001L * (view.ymax - view.ymin);

  // The line at index 0 belongs to both halves; when both are drawn it comes once, across both of them.
  auto horizontal = [&](int32_t first, int32_t last, bool leftOn, bool rightOn) {
    for (int32_t i = first; i <= last; ++i) {
      const Real y = i * settings.interval.y + settings.origin.y;
      // A line on the view's lower edge is skipped as well.
      if (!(y > view.ymin)) continue;
      GridLine line;
      line.from = {leftOn ? view.xmin + mx : 0, y};
      line.to = {rightOn ? view.xmax - mx : 0, y};
      MarkLine(line, i, settings.yLabelFrequency);
      lines.push_back(line);
    }
  };
  auto vertical = [&](int32_t first, int32_t last, bool lowOn, bool highOn) {
    for (int32_t i = first; i <= last; ++i) {
      const Real x = i * settings.interval.x + settings.origin.x;
      if (!(x > view.xmin)) continue;
      GridLine line;
      line.from = {x, lowOn ? view.ymin + my : 0};
      line.to = {x, highOn ? view.ymax - my : 0};
      MarkLine(line, i, settings.xLabelFrequency);
      lines.push_back(line);
    }
  };

  const bool lower = range.yMin < 0 && (q3 || q4);
  const bool upper = range.yMax >= 1 && (q1 || q2);
  // With yMin = -3, yMax = 4 and all quadrants on, the calls cover -3 to -1, then 0, then 1 to 4.
  // With only the upper quadrants on, the last call covers 0 to 4.
  if (lower) horizontal(range.yMin, upper ? -1 : 0, q3, q4);
  if (lower && upper) horizontal(0, 0, q2 || q3, q1 || q4);
  if (upper) horizontal(lower ? 1 : 0, range.yMax, q2, q1);
  const bool left = range.xMin < 0 && (q2 || q3);
  const bool right = range.xMax >= 1 && (q1 || q4);
  if (left) vertical(range.xMin, right ? -1 : 0, q3, q2);
  if (left && right) vertical(0, 0, q3 || q4, q2 || q1);
  if (right) vertical(left ? 1 : 0, range.xMax, q4, q1);
  return lines;
}
