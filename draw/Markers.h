#pragma once
// The eleven point-marker shapes as device figures, drawn with the current pen and brush.
#include <array>

#include "draw/View.h"

enum class MarkerPart { FilledRect, FilledEllipse, FilledPolygon, Polyline, Line };

// FilledRect and FilledEllipse: points[0] top-left, points[1] bottom-right (exclusive); Line: from points[0]
// to points[1]; the polygon and the polyline use `count` points.
struct MarkerFigure {
  MarkerPart part = MarkerPart::Line;
  std::array<DevicePoint, 5> points{};
  int count = 0;
};

// The figures of marker `kind` (0 .. 10) of radius r at (x, y); returns how many were written (0 for any
// other kind). At most three.
int MarkerFigures(int kind, int32_t x, int32_t y, int32_t r, std::array<MarkerFigure, 3>& figures);

// Draws the figures of marker `kind` with the context's current pen and brush.
void DrawMarkerFigures(DeviceContext& dc, int kind, int32_t x, int32_t y, int32_t r);
