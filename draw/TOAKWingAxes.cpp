// The axes of a drawing window: axis lines with arrowheads, ticks, tick labels (decimals or fractions of pi) and
// the axis names, in every back end. The x and y axes are drawn by one routine that is told which axis it draws.
#include <cmath>

#include "draw/AxisNames.h"
#include "draw/GridLines.h"
#include "draw/TOAKWing.h"
#include "draw/TickLabelText.h"

namespace {

constexpr Real kZeroTick = 1e-13L;

// A point given by its coordinate along an axis and across it.
Point2 OnAxis(bool vertical, Real along, Real across) {
  return vertical ? Point2{across, along} : Point2{along, across};
}

}  // namespace

// What differs between the two axes.
struct TOAKWing::AxisSide {
  bool vertical = false;
  bool drawn = false;          // the axes kind has this axis
  bool otherPresent = false;   // the axes kind has the other axis (its label at 0 would sit on it)
  bool startAtOrigin = false;  // the axis line begins at the origin
  int32_t firstIndexFloor = INT32_MIN;  // negative tick indices are raised to this
  bool labels = false;
};

void TOAKWing::DrawXAxis(DeviceContext& dc, const TickIndexRange* range, const DevicePen& pen,
                         const DeviceBrush& brush, const PenSpec& spec) {
  const bool quadrantOneOnly = (axes.gridFlags & 31) == (kGridRectangular | kGridQuadrant1);
  AxisSide side;
  side.drawn = axes.kind == kAxesXOnly || axes.kind == kAxesBoth || axes.kind == kAxesPolar;
  side.otherPresent = axes.shown && (axes.kind == kAxesYOnly || axes.kind == kAxesBoth);
  side.startAtOrigin = quadrantOneOnly || axes.kind == kAxesPolar;
  if (quadrantOneOnly) {
    side.firstIndexFloor = 0;
  } else if (axes.kind == kAxesPolar) {
    side.firstIndexFloor = 1;
  }
  side.labels = (tickSettings.labelFlags & kXLabels) != 0;
  DrawAxis(dc, range, pen, brush, spec, side);
}

void TOAKWing::DrawYAxis(DeviceContext& dc, const TickIndexRange* range, const DevicePen& pen,
                         const DeviceBrush& brush, const PenSpec& spec) {
  const bool quadrantOneOnly = (axes.gridFlags & 31) == (kGridRectangular | kGridQuadrant1);
  AxisSide side;
  side.vertical = true;
  side.drawn = axes.kind == kAxesYOnly || axes.kind == kAxesBoth;
  side.otherPresent = axes.shown && (axes.kind == kAxesXOnly || axes.kind == kAxesBoth);
  side.startAtOrigin = quadrantOneOnly;
  if (quadrantOneOnly) side.firstIndexFloor = 0;
  side.labels = (tickSettings.labelFlags & kYLabels) != 0;
  DrawAxis(dc, range, pen, brush, spec, side);
}

void TOAKWing::DrawAxis(DeviceContext& dc, const TickIndexRange* range, const DevicePen& pen,
                        const DeviceBrush& brush, const PenSpec& spec, const AxisSide& side) {
  const bool v = side.vertical;
  const WorldRect& view = view_.Corners();
  const Real low = v ? view.ymin : view.xmin;
  const Real high = v ? view.ymax : view.xmax;
  const Real acrossLow = v ? view.xmin : view.ymin;
  const Real half = v ? view_.HalfSizes().y : view_.HalfSizes().x;
  const Real acrossHalf = v ? view_.HalfSizes().x : view_.HalfSizes().y;
  const Real pixelAlong = v ? view_.UnitsPerPixel().y : view_.UnitsPerPixel().x;
  const Real halfTick = v ? halfTick_.x : halfTick_.y;
  const Real acrossPerUnit = v ? view_.PixelsPerUnit().x : view_.PixelsPerUnit().y;
  const bool border = tickSettings.labelFlags >= 5;

  // The axis row (or column) on the device; the axis shows only when world 0 lies in the picture.
  int32_t axisPixel = 0;
  const bool inPicture = v ? view_.WorldToScreenXChecked(0, axisPixel) : view_.WorldToScreenYChecked(0, axisPixel);
  const bool visible = axes.shown && side.drawn && inPicture;

  dc.SetPen(pen);
  dc.SetBrush(brush);
  if (visible) {
    Point2 start = OnAxis(v, low + 0.002L * half, 0);
    Point2 end = OnAxis(v, high - 0.002L * half, 0);
    if (side.startAtOrigin && (v ? start.y : start.x) < 0) start = {0, 0};
    if (PictexActive()) {
      pictex_->WriteRule(start, end);
    } else if (SvgActive()) {
      svg_->WriteLine(start, end, spec);
    } else {
      DrawClippedSegment(dc, start, end, false);
    }
    if (axes.arrows) {
      const Real length = worldArrowheadLength_;
      end = OnAxis(v, high - 0.002L * half - pixelAlong, 0);
      const Point2 direction = OnAxis(v, (v ? view_.Aspect() : 1) * length, 0);
      if (PictexActive()) {
        pictex_->WriteArrow(direction, end, length, axes.filledArrowheads, view_.Aspect(), arrowheadWidthRatio);
      } else {
        Point2 A;
        Point2 B;
        if (ArrowheadPoints(direction, length, A, B)) {
          DrawArrowhead(dc, end + A, end, end + B, axes.filledArrowheads, spec);
        }
      }
    }
  }
  if (range == nullptr) return;

  const Real labelAcross = border ? acrossLow + 0.002L * acrossHalf : -halfTick;
  const int32_t tickPixels = static_cast<int32_t>(std::trunc(std::fabs(halfTick) * acrossPerUnit));
  const Real interval = v ? tickSettings.interval.y : tickSettings.interval.x;
  const Real origin = v ? tickSettings.origin.y : tickSettings.origin.x;
  const int16_t frequency = v ? tickSettings.yLabelFrequency : tickSettings.xLabelFrequency;
  const bool evenKind = axes.kind % 2 == 0;
  int32_t first = v ? range->yMin : range->xMin;
  const int32_t last = v ? range->yMax : range->xMax;
  if (first < 0 && side.firstIndexFloor != INT32_MIN) first = side.firstIndexFloor;

  dc.SetFont(Fonts()[1].font);
  for (int32_t i = first; i <= last; ++i) {
    const Real along = i * interval + origin;
    const bool atZero = std::fabs(along) <= kZeroTick;
    if (tickSettings.ticks && visible && !(atZero && evenKind)) {
      const Point2 labelPoint = OnAxis(v, along, labelAcross);
      const Point2 tickEnd = OnAxis(v, along, halfTick);
      if (PictexActive()) {
        pictex_->WriteRule(labelPoint, tickEnd);
      } else if (SvgActive()) {
        svg_->WriteLine(labelPoint, tickEnd, spec);
      } else if (v) {
        const int32_t py = view_.WorldToScreenY(along);
        dc.MoveTo(axisPixel - tickPixels, py);
        dc.LineTo(axisPixel + tickPixels + 1, py);
      } else {
        const int32_t px = view_.WorldToScreenX(along);
        dc.MoveTo(px, axisPixel + tickPixels);
        dc.LineTo(px, axisPixel - tickPixels - 1);
      }
    }
    const bool labelled = frequency > 0 && i % frequency == 0;
    if (side.labels && (visible || border) && labelled && !(atZero && side.otherPresent)) {
      const Point2 labelPoint = OnAxis(v, along, labelAcross);
      if (v) {
        DrawYTickLabel(dc, labelPoint, border, visible);
      } else {
        DrawTickLabel(dc, labelPoint, border, visible);
      }
    }
  }
}

void TOAKWing::DrawTickLabel(DeviceContext& dc, Point2 point, bool border, bool axis) {
  const std::string text =
      TickLabelText(point.x, tickSettings.xDecimals, axes.xPiLabels, static_cast<char>(axes.piCharacter));
  if (border) {
    DrawAxisLabel(dc, text, point, "[t]", 0, 1, 0, 1);
  } else if (axis) {
    DrawAxisLabel(dc, text, point, "[t]", 0, -1, 0, -1);
  } else if (PictexActive()) {
    pictex_->WriteText(text, "[t]", point, true);
  }
}

void TOAKWing::DrawYTickLabel(DeviceContext& dc, Point2 point, bool border, bool axis) {
  if (point.y < view_.Corners().ymin) return;
  const std::string text =
      TickLabelText(point.y, tickSettings.yDecimals, axes.yPiLabels, static_cast<char>(axes.piCharacter));
  if (border) {
    DrawAxisLabel(dc, text, point, "[r]", 1, -1, 1, 0);
  } else if (axis) {
    DrawAxisLabel(dc, text, point, "[r]", -1, 0, -1, 0);
  } else if (PictexActive()) {
    pictex_->WriteText(text, "[r]", point, true);
  }
}

void TOAKWing::DrawAxisLabel(DeviceContext& dc, const std::string& text, Point2 point, const char* pictexPosition,
                             int svgAnchor, int svgPlacement, int h, int v) {
  if (PictexActive()) {
    pictex_->WriteText(text, pictexPosition, point, true);
    return;
  }
  if (SvgActive()) {
    DevicePoint p;
    view_.WorldToScreen(point, p);
    // The colour the screen draws tick labels in, so that they show on any background.
    const FontSlot& font = Fonts()[1];
    svg_->WriteText(p.x, p.y, text, ContrastingColor(ColorSlots()[3]), font.font.FaceName(), font.pointSize,
                    svgAnchor, svgPlacement);
    return;
  }
  DrawWorldLabel(dc, text, point, h, v, axes.labelBoxSlot);
}

void TOAKWing::DrawAxisNames(DeviceContext& dc) {
  if (!axes.namesShown || !axes.shown) return;
  AxisNameLayout layout;
  layout.view = view_.Corners();
  layout.unitsPerPixel = view_.UnitsPerPixel();
  layout.halfTick = halfTick_;
  layout.arrows = axes.arrows;
  layout.labelFlags = tickSettings.labelFlags;
  NamePlacement xName;
  NamePlacement yName;
  PlaceAxisNames(layout, xName, yName);
  dc.SetFont(Fonts()[5].font);
  const NamePlacement* places[2] = {&xName, &yName};
  for (int axis = 0; axis < 2; ++axis) {
    const NamePlacement& place = *places[axis];
    if (PictexActive()) {
      pictex_->WriteText(axes.names[static_cast<size_t>(axis)], "[t]", place.point, true);
    } else {
      DrawWorldLabel(dc, axes.names[static_cast<size_t>(axis)], place.point, place.h, place.v, axes.labelBoxSlot);
    }
  }
}
