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

void TOAKWing::DrawXAxis(Canvas& canvas, const TickIndexRange* range, const CanvasPen& pen,
                         const CanvasBrush& brush) {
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
  DrawAxis(canvas, range, pen, brush, side);
}

void TOAKWing::DrawYAxis(Canvas& canvas, const TickIndexRange* range, const CanvasPen& pen,
                         const CanvasBrush& brush) {
  const bool quadrantOneOnly = (axes.gridFlags & 31) == (kGridRectangular | kGridQuadrant1);
  AxisSide side;
  side.vertical = true;
  side.drawn = axes.kind == kAxesYOnly || axes.kind == kAxesBoth;
  side.otherPresent = axes.shown && (axes.kind == kAxesXOnly || axes.kind == kAxesBoth);
  side.startAtOrigin = quadrantOneOnly;
  if (quadrantOneOnly) side.firstIndexFloor = 0;
  side.labels = (tickSettings.labelFlags & kYLabels) != 0;
  DrawAxis(canvas, range, pen, brush, side);
}

void TOAKWing::DrawAxis(Canvas& canvas, const TickIndexRange* range, const CanvasPen& pen, const CanvasBrush& brush,
                        const AxisSide& side) {
  const bool v = side.vertical;
  const WorldRect& view = view_.Corners();
  const Real low = v ? view.ymin : view.xmin;
  const Real high = v ? view.ymax : view.xmax;
  const Real acrossLow = v ? view.xmin : view.ymin;
  const Real half = v ? view_.HalfSizes().y : view_.HalfSizes().x;
  const Real acrossHalf = v ? view_.HalfSizes().x : view_.HalfSizes().y;
  const Real pixelAlong = v ? view_.UnitsPerPixel().y : view_.UnitsPerPixel().x;
  const Real halfTick = v ? halfTick_.x : halfTick_.y;
  const bool border = tickSettings.labelFlags >= 5;

  // The axis shows only when world 0 lies in the picture.
  int32_t axisPixel = 0;  // its row or column
  const bool inPicture = v ? view_.WorldToScreenXChecked(0, axisPixel) : view_.WorldToScreenYChecked(0, axisPixel);
  const bool visible = axes.shown && side.drawn && inPicture;

  canvas.SetPen(pen);
  canvas.SetBrush(brush);
  if (visible) {
    Point2 start = OnAxis(v, low + 0.002L * half, 0);
    Point2 end = OnAxis(v, high - 0.002L * half, 0);
    if (side.startAtOrigin && (v ? start.y : start.x) < 0) start = {0, 0};
    canvas.Line(start, end);
    if (axes.arrows) {
      const Real length = worldArrowheadLength_;
      end = OnAxis(v, high - 0.002L * half - pixelAlong, 0);
      const Point2 direction = OnAxis(v, (v ? view_.Aspect() : 1) * length, 0);
      canvas.Arrowhead(end, direction, length, axes.filledArrowheads, drawing.arrowheadWidthRatio);
    }
  }
  if (range == nullptr) return;

  const Real labelAcross = border ? acrossLow + 0.002L * acrossHalf : -halfTick;
  const Real interval = v ? tickSettings.interval.y : tickSettings.interval.x;
  const Real origin = v ? tickSettings.origin.y : tickSettings.origin.x;
  const int16_t frequency = v ? tickSettings.yLabelFrequency : tickSettings.xLabelFrequency;
  const bool evenKind = axes.kind % 2 == 0;
  int32_t first = v ? range->yMin : range->xMin;
  const int32_t last = v ? range->yMax : range->xMax;
  if (first < 0 && side.firstIndexFloor != INT32_MIN) first = side.firstIndexFloor;

  for (int32_t i = first; i <= last; ++i) {
    const Real along = i * interval + origin;
    const bool atZero = std::fabs(along) <= kZeroTick;
    if (tickSettings.ticks && visible && !(atZero && evenKind)) DrawTick(canvas, v, along);
    const bool labelled = frequency > 0 && i % frequency == 0;
    if (side.labels && (visible || border) && labelled && !(atZero && side.otherPresent)) {
      const Point2 labelPoint = OnAxis(v, along, labelAcross);
      if (v) {
        DrawYTickLabel(canvas, labelPoint, border, visible);
      } else {
        DrawTickLabel(canvas, labelPoint, border, visible);
      }
    }
  }
}

void TOAKWing::DrawTick(Canvas& canvas, bool vertical, Real along) {
  // Half a tick each way across the axis, both end pixels drawn.
  const Real halfTick = vertical ? halfTick_.x : halfTick_.y;
  canvas.Line(OnAxis(vertical, along, -halfTick), OnAxis(vertical, along, halfTick), true);
}

void TOAKWing::DrawTickLabel(Canvas& canvas, Point2 point, bool border, bool axis) {
  const std::string text =
      TickLabelText(point.x, tickSettings.xDecimals, axes.xPiLabels, static_cast<char>(axes.piCharacter));
  if (border) {
    DrawAxisLabel(canvas, text, point, "[t]", 0, 1, 1);
  } else if (axis) {
    DrawAxisLabel(canvas, text, point, "[t]", 0, -1, -1);
  }
}

void TOAKWing::DrawYTickLabel(Canvas& canvas, Point2 point, bool border, bool axis) {
  if (point.y < view_.Corners().ymin) return;
  const std::string text =
      TickLabelText(point.y, tickSettings.yDecimals, axes.yPiLabels, static_cast<char>(axes.piCharacter));
  if (border) {
    DrawAxisLabel(canvas, text, point, "[r]", 1, 0, -1);
  } else if (axis) {
    DrawAxisLabel(canvas, text, point, "[r]", -1, 0, 0);
  }
}

void TOAKWing::DrawAxisLabel(Canvas& canvas, const std::string& text, Point2 point, const char* pictexPosition, int h,
                             int v, int exportV) {
  // Tick labels are in font slot 1 and the axes' colour, on screen and in SVG alike.
  DrawWorldLabel(canvas, text, point, h, v, axes.labelBoxSlot, 1, exportV);
  canvas.Typeset({text, point, pictexPosition, true});
}

void TOAKWing::DrawAxisNames(Canvas& canvas) {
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
  const NamePlacement* places[2] = {&xName, &yName};
  for (int axis = 0; axis < 2; ++axis) {
    const NamePlacement& place = *places[axis];
    const std::string& name = axes.names[static_cast<size_t>(axis)];
    {
      // Axis names are not written to SVG.
      CanvasForms noSvg(canvas, kDeviceForm | kPictexForm);
      DrawWorldLabel(canvas, name, place.point, place.h, place.v, axes.labelBoxSlot, 5, place.v);
    }
    canvas.Typeset({name, place.point, "[t]", true});
  }
}
