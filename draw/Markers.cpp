/*
 * Turns a marker's number, centre and radius into simple figures and draws them on a device
 * context. The geometry is kept apart from the drawing: one function fills the caller's array and
 * returns a count, and the other draws that many entries in order. Nothing is kept between calls,
 * so the pen and brush must be selected beforehand.
 */
#include "draw/Markers.h"

#include <initializer_list>
#include <span>

namespace {

// The array has room for five points, which the closed square outline fills; a longer list would
// not fit.
MarkerFigure Figure(MarkerPart part, std::initializer_list<DevicePoint> points) {
  MarkerFigure figure;
  figure.part = part;
  for (const DevicePoint& p : points) figure.points[figure.count++] = p;
  return figure;
}

// The first corner comes again as the fifth point, since a polyline does not close itself.
MarkerFigure SquareOutline(int32_t x, int32_t y, int32_t r) {
  return Figure(MarkerPart::Polyline, {{x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}, {x - r, y - r}});
}

}  // namespace

// Entries past the returned count are left untouched, so a caller must not read them.
int MarkerFigures(int kind, int32_t x, int32_t y, int32_t r, std::array<MarkerFigure, 3>& figures) {
  switch (kind) {
    // The second corner is exclusive, hence the extra one: x = 10 and r = 2 give 8 and 13,
    // covering columns 8 to 12, centred on 10.
    case 0: figures[0] = Figure(MarkerPart::FilledRect, {{x - r, y - r}, {x + r + 1, y + r + 1}}); return 1;
    case 1: figures[0] = Figure(MarkerPart::FilledEllipse, {{x - r, y - r}, {x + r + 1, y + r + 1}}); return 1;
    case 2: figures[0] = Figure(MarkerPart::FilledPolygon, {{x - r, y + r}, {x + r, y + r}, {x, y - r}}); return 1;
    case 3: figures[0] = Figure(MarkerPart::FilledPolygon, {{x - r, y - r}, {x + r, y - r}, {x, y + r}}); return 1;
    case 4: figures[0] = Figure(MarkerPart::FilledPolygon, {{x - r, y - r}, {x - r, y + r}, {x + r, y}}); return 1;
    case 5: figures[0] = Figure(MarkerPart::FilledPolygon, {{x + r, y - r}, {x + r, y + r}, {x - r, y}}); return 1;
    case 6:
      figures[0] = Figure(MarkerPart::Line, {{x, y - r}, {x, y + r + 1}});
      figures[1] = Figure(MarkerPart::Line, {{x - r, y}, {x + r + 1, y}});
      figures[2] = SquareOutline(x, y, r);
      return 3;
    case 7: figures[0] = SquareOutline(x, y, r); return 1;
    case 8:
      figures[0] = Figure(MarkerPart::Line, {{x - r, y - r}, {x + r + 1, y + r + 1}});
      // Both coordinates go one step past the corner, which keeps the slope at 45 degrees.
      figures[1] = Figure(MarkerPart::Line, {{x - r, y + r}, {x + r + 1, y - r - 1}});
      return 2;
    case 9:
      figures[0] = Figure(MarkerPart::Line, {{x, y - r}, {x, y + r}});
      figures[1] = Figure(MarkerPart::Line, {{x - r, y}, {x + r, y}});
      return 2;
    case 10:
      figures[0] = SquareOutline(x, y, r);
      figures[1] = Figure(MarkerPart::Line, {{x - r, y - r}, {x + r, y + r}});
      figures[2] = Figure(MarkerPart::Line, {{x - r, y + r}, {x + r, y - r}});
      return 3;
    default: return 0;
  }
}

void DrawMarkerFigures(DeviceContext& dc, int kind, int32_t x, int32_t y, int32_t r) {
  std::array<MarkerFigure, 3> figures;
  const int count = MarkerFigures(kind, x, y, r, figures);
  // An unknown kind gives a count of 0, so nothing is drawn.
  for (int i = 0; i < count; ++i) {
    const MarkerFigure& f = figures[static_cast<std::size_t>(i)];
    const std::span<const DevicePoint> points(f.points.data(), static_cast<std::size_t>(f.count));
    switch (f.part) {
      case MarkerPart::FilledRect: dc.Rectangle({f.points[0].x, f.points[0].y, f.points[1].x, f.points[1].y}); break;
      case MarkerPart::FilledEllipse: dc.Ellipse({f.points[0].x, f.points[0].y, f.points[1].x, f.points[1].y}); break;
      case MarkerPart::FilledPolygon: dc.Polygon(points); break;
      case MarkerPart::Polyline: dc.Polyline(points); break;
      case MarkerPart::Line:
        dc.MoveTo(f.points[0].x, f.points[0].y);
        dc.LineTo(f.points[1].x, f.points[1].y);
        break;
    }
  }
}
