#include "draw/PictexCanvas.h"

#include <cmath>
#include <vector>

#include "base/Angles.h"

namespace {

// A point that is no finite number (a figure built from a damaged file may hold one) has no place in the picture:
// what it anchors is left out, as the screen leaves it out.
bool Finite(Point2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

PictexCanvas::PictexCanvas(const View& view, PictexWriter& writer, DeviceContext& measure)
    : Canvas(view, measure, kPictexForm), tex_(writer) {}

int16_t PictexCanvas::PenLineStyle() const {
  const int16_t style = Pen().spec.style;
  return style >= 1 && style <= 4 ? style : int16_t{0};
}

void PictexCanvas::PenChanged() {
  if (PenLineStyle() != 0 || fileStyle_ == 0) return;
  tex_.SetLineStyle(fileStyle_, true);
  fileStyle_ = 0;
}

void PictexCanvas::WriteLineStyle() {
  const int16_t style = PenLineStyle();
  if (style == 0 || style == fileStyle_) return;
  tex_.SetLineStyle(style, false);
  fileStyle_ = style;
}

void PictexCanvas::DrawLine(Point2 P, Point2 Q, bool /*endPixel*/) {
  if (Pen().Hidden() || !Finite(P) || !Finite(Q)) return;
  WriteLineStyle();
  tex_.WriteSegment(P, Q, 0);
}

void PictexCanvas::DrawBeginPolyline(Point2 first) {
  polylineHidden_ = Pen().Hidden() || !Finite(first);
  if (polylineHidden_) return;
  WriteLineStyle();
  tex_.BeginPolyline();
  tex_.AddPolylinePoint(first);
}

void PictexCanvas::DrawPolylineTo(Point2 next) {
  if (!polylineHidden_ && Finite(next)) tex_.AddPolylinePoint(next);
}

void PictexCanvas::DrawEndPolyline() {
  if (!polylineHidden_) tex_.EndPolyline();
}

void PictexCanvas::DrawArc(Point2 Z, Point2 S, Point2 /*E*/, Real sweep) {
  if (Pen().Hidden() || !Finite(Z) || !Finite(S) || !std::isfinite(sweep)) return;
  WriteLineStyle();
  const Real degrees = sweep * DEGREES_PER_RADIAN;
  // An arc of a large radius goes as a polyline in the normal plot symbol.
  if (tex_.WriteArcAsPolyline(Z, S, degrees)) return;
  // Wider pens draw their arcs with a larger plot symbol.
  const int16_t width = Pen().spec.width;
  if (width >= 2) tex_.WritePlotSymbol(width == 2 ? 7 : 10);
  tex_.WriteArc(S, Z, degrees);
  if (width >= 2) tex_.WritePlotSymbol(5);
}

void PictexCanvas::DrawArrowhead(Point2 tip, Point2 direction, Real length, bool filled, Real widthRatio) {
  if (!Finite(tip) || !Finite(direction) || !std::isfinite(length)) return;
  WriteLineStyle();
  tex_.WriteArrow(direction, tip, length, filled, GetView().Aspect(), widthRatio);
}

void PictexCanvas::DrawMarker(Point2 at, MarkerShape shape, int radius, int /*radiusY*/) {
  if (!Finite(at)) return;
  const Real r = radius * GetView().UnitsPerPixel().x;
  switch (shape) {
    case MarkerShape::BlackDisc: tex_.WritePointMark(at, radius, true); break;
    case MarkerShape::FilledDisc: tex_.WritePointMark(at, radius, false); break;
    case MarkerShape::SmallCross: {
      const Real h = 0.8L * r;
      WriteLineStyle();
      tex_.WriteSegment({at.x - h, at.y - h}, {at.x + h, at.y + h}, 0);
      tex_.WriteSegment({at.x - h, at.y + h}, {at.x + h, at.y - h}, 0);
      break;
    }
    case MarkerShape::Cross:
      WriteLineStyle();
      tex_.WriteSegment({at.x - r, at.y}, {at.x + r, at.y}, 0);
      tex_.WriteSegment({at.x, at.y - r}, {at.x, at.y + r}, 0);
      break;
    case MarkerShape::GridDot: tex_.WritePointMark(at, 0, false); break;
  }
}

void PictexCanvas::DrawFillPolygon(std::span<const Point2> points, bool clip) {
  std::vector<Point2> cut;
  points = CutToView(points, clip, cut);
  if (points.size() < 3) return;
  for (const Point2& p : points) {
    if (!Finite(p)) return;
  }
  const int count = static_cast<int>(points.size());
  // Shaded in columns where the polygon allows it, else in rows.
  if (!tex_.WriteShadedPolygon(points.data(), count, true, Brush().colour)) {
    tex_.WriteShadedPolygon(points.data(), count, false, Brush().colour);
  }
}

void PictexCanvas::DrawFillDisc(Point2 /*Z*/, Real /*radius*/, Point2 /*start*/, std::span<const Point2> outline,
                                bool outlineLeavesView) {
  DrawFillPolygon(outline, outlineLeavesView);
}

void PictexCanvas::DrawTypeset(const TypesetText& text) {
  if (!Finite(text.point)) return;
  tex_.WriteText(std::string(text.text), std::string(text.position), text.point, text.math);
}
