#include "special/voronoi/VoronoiCells.h"

#include "kernel/Vector2.h"

std::vector<Point2> KeepNearSide(const std::vector<Point2>& polygon, Point2 M, Point2 n) {
  std::vector<Point2> kept;
  const std::size_t count = polygon.size();
  kept.reserve(count + 1);
  for (std::size_t i = 0; i < count; ++i) {
    const Point2 A = polygon[i];
    const Point2 B = polygon[(i + 1) % count];
    const Real a = Dot2(A - M, n);
    const Real b = Dot2(B - M, n);
    if (a <= 0) kept.push_back(A);
    // An edge that crosses the line strictly gets the crossing; the two sides never share a sign here, so the
    // denominator is not zero.
    if ((a < 0 && b > 0) || (a > 0 && b < 0)) kept.push_back(A + (B - A) * (a / (a - b)));
  }
  // Fewer than three corners enclose nothing.
  if (kept.size() < 3) kept.clear();
  return kept;
}

std::vector<Point2> VoronoiCell(std::span<const Point2> sites, std::size_t index, const WorldRect& box) {
  if (index >= sites.size() || !(box.xmin < box.xmax) || !(box.ymin < box.ymax)) return {};
  const Point2 S = sites[index];
  std::vector<Point2> cell{{box.xmin, box.ymin}, {box.xmax, box.ymin}, {box.xmax, box.ymax}, {box.xmin, box.ymax}};
  for (std::size_t j = 0; j < sites.size() && !cell.empty(); ++j) {
    if (j == index) continue;
    const Point2 T = sites[j];
    if (T == S) {
      // One cell for the sites at one place: the first one's.
      if (j < index) return {};
      continue;
    }
    // Nearer to S than to T: (X - M) . (T - S) <= 0 with M the midpoint.
    cell = KeepNearSide(cell, (S + T) * 0.5L, T - S);
  }
  return cell;
}
