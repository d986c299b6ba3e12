// The grid of a drawing window (rectangular lines per quadrant, polar circles and rays, grid dots) and the routine
// that draws grid and axes in order, in every back end.
#include <cmath>

#include "base/RealText.h"
#include "draw/Clipping.h"
#include "draw/GridLines.h"
#include "draw/TOAKWing.h"
#include "kernel/Constants.h"

namespace {

int16_t ScaledForMetafile(int16_t width, const PenOutput& output) {
  return static_cast<int16_t>(output.metafile ? width * output.metafileMultiplier : width);
}

}  // namespace

void TOAKWing::UpdateWorldMarkSizes() {
  const Point2 unit = view_.UnitsPerPixel();
  const Real tick = Real(axes.tickLength) / 2;
  const Real dot = Real(axes.gridDotSize) / 2;
  halfTick_ = {tick * unit.x, tick * unit.y};
  halfDot_ = {dot * unit.x, dot * unit.y};
  worldArrowheadLength_ = axes.arrowheadLength * unit.x;
}

void TOAKWing::ResetTickIntervals() { tickSettings.interval = {1, 1}; }

void TOAKWing::DrawAxesAndGrid(Canvas& canvas) {
  if (!axes.shown && !axes.gridDots && axes.gridFlags == 0) return;
  const PenOutput& out = penOutput_;
  const bool monochrome = out.printing && !out.colorPrinter;
  const ColorRef black = MakeRgb(0, 0, 0);

  const int16_t axesIndex = ColorSlots()[3];
  const ColorRef axesColor = monochrome ? black : ContrastingColor(axesIndex);
  const int16_t axesWidth = ScaledForMetafile(out.printing ? axes.axesPrintWidth : axes.axesScreenWidth, out);
  const CanvasPen axesPen{DevicePen::Solid(axesColor, axesWidth), PenSpec{axesIndex, axesWidth, 0}};
  const CanvasBrush axesBrush{DeviceBrush::Solid(axesColor), axesIndex, 0};

  // A grid in the background's colour would not show: it is drawn black. The slot keeps its colour (a hyperbolic
  // window fills its model area with it).
  const int16_t gridIndex = ColorSlotAt(10).index == ColorSlotAt(0).index ? int16_t{0} : ColorSlotAt(10).index;
  const ColorRef gridColor = monochrome ? black : ContrastingColor(gridIndex);
  const int16_t screenWidth = ScaledForMetafile(axes.gridScreenWidth, out);
  const int16_t printWidth = ScaledForMetafile(axes.gridPrintWidth, out);
  CanvasPen thinPen{DevicePen::Solid(gridColor, screenWidth), PenSpec{gridIndex, screenWidth, 0}};
  CanvasPen thickPen = thinPen;
  if ((axes.gridFlags & kGridDotted) != 0) {
    thinPen.device = thickPen.device = {PenStyle::Dot, screenWidth, gridColor};
    thinPen.spec.style = thickPen.spec.style = 1;
  } else if (out.printing) {
    thickPen = {DevicePen::Solid(gridColor, printWidth), PenSpec{gridIndex, printWidth, 0}};
  }

  CanvasStateScope scope(canvas);
  TickIndexRange range;
  // A view so far out that a tick index would not fit in 32 bits gets no grid and no ticks in this paint.
  const bool fitted = FitTickInterval(tickSettings, view_.Corners(), range);
  if (fitted) {
    {
      CanvasStateScope lines(canvas);
      PaintGridLines(canvas, range, thinPen, thickPen);
      DrawPolarGrid(canvas, thinPen);
    }
    PaintGridDots(canvas, range, thinPen);
  }
  DrawXAxis(canvas, fitted ? &range : nullptr, axesPen, axesBrush);
  DrawYAxis(canvas, fitted ? &range : nullptr, axesPen, axesBrush);
  DrawAxisNames(canvas);
  axesChanged = false;
}

void TOAKWing::PaintGridLines(Canvas& canvas, const TickIndexRange& range, const CanvasPen& thinPen,
                              const CanvasPen& thickPen) {
  const std::vector<GridLine> lines = RectangularGridLines(axes.gridFlags, tickSettings, range, view_.Corners());
  for (const GridLine& line : lines) {
    // On paper the labelled lines are thick when a label frequency picks them out (and all of them without one).
    canvas.SetPen(line.minor ? thinPen : thickPen);
    canvas.Line(line.from, line.to);
  }
}

void TOAKWing::DrawPolarGrid(Canvas& canvas, const CanvasPen& thinPen) {
  if ((axes.gridFlags & kGridPolar) == 0 || axes.sectorCount < 1) return;
  const WorldRect& view = view_.Corners();
  const Point2 origin{0, 0};
  Real theta1 = 0;
  Real theta2 = 0;
  const bool originInView = PolarAngleRange(view, origin, theta1, theta2);
  Real r1 = 0;
  Real r2 = 0;
  PolarRadiusRange(view, origin, r1, r2);
  canvas.SetPen(thinPen);

  // The circles have no form in the exports, the rays none in PiCTeX.
  {
    CanvasForms deviceOnly(canvas, kDeviceForm);
    const Real step = tickSettings.interval.x;
    const int32_t firstCircle = RoundToInt(std::floor(r1 / step)) + 1;
    const int32_t lastCircle = RoundToInt(std::floor(r2 / step)) + 1;
    for (int32_t k = firstCircle; k <= lastCircle; ++k) {
      const Real radius = k * step;
      if (r1 < radius && radius < r2) DrawWorldArc(canvas, origin, radius, theta1, theta2);
    }
  }

  // Rays, clipped to the view less one pixel all round.
  CanvasForms noPictex(canvas, kDeviceForm | kSvgForm);
  const Real sector = 2 * PI / axes.sectorCount;
  int32_t first = RoundToInt(std::floor(theta1 / sector)) + 1;
  if (originInView) theta2 = 2 * PI;
  const int32_t last = RoundToInt(std::floor(theta2 / sector));
  if (first == 1 && axes.kind % 2 == 0) first = 0;
  const Point2 pixel = view_.UnitsPerPixel();
  for (int32_t j = first; j <= last; ++j) {
    Point2 from = origin;
    Point2 to{r2 * std::cos(j * sector), r2 * std::sin(j * sector)};
    if (!ClipSegment(view.xmin + pixel.x, view.xmax - pixel.x, view.ymin + pixel.y, view.ymax - pixel.y, from, to,
                     false)) {
      continue;
    }
    canvas.Line(from, to);
  }
}

void TOAKWing::PaintGridDots(Canvas& canvas, const TickIndexRange& range, const CanvasPen& thinPen) {
  if (!axes.gridDots) return;
  const Point2 perUnit = view_.PixelsPerUnit();
  const int32_t a = static_cast<int32_t>(std::trunc(halfDot_.x * perUnit.x));
  const int32_t b = static_cast<int32_t>(std::trunc(halfDot_.y * perUnit.y));
  canvas.SetPen(thinPen);
  const Point2 interval = tickSettings.interval;
  const Point2 origin = tickSettings.origin;
  for (int32_t j = range.yMin; j <= range.yMax; ++j) {
    for (int32_t i = range.xMin; i <= range.xMax; ++i) {
      canvas.Marker({i * interval.x + origin.x, j * interval.y + origin.y}, MarkerShape::GridDot, a, b);
    }
  }
}
