// The grid of a drawing window (rectangular lines per quadrant, polar circles and rays, grid dots) and the routine
// that draws grid and axes in order, in every back end.
#include <cmath>

#include "base/RealText.h"
#include "docwin/Palette.h"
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

void TOAKWing::DrawAxesAndGrid(DeviceContext& dc) {
  if (!axes.shown && !axes.gridDots && axes.gridFlags == 0) return;
  const PenOutput& out = penOutput_;
  const bool monochrome = out.printing && !out.colorPrinter;
  const ColorRef black = MakeRgb(0, 0, 0);

  const int16_t axesIndex = ColorSlots()[3];
  const ColorRef axesColor = monochrome ? black : ContrastingColor(axesIndex);
  const int16_t axesWidth = ScaledForMetafile(out.printing ? axes.axesPrintWidth : axes.axesScreenWidth, out);
  const PenSpec axesSpec{axesIndex, axesWidth, 0};
  const DevicePen axesPen = DevicePen::Solid(axesColor, axesWidth);
  const DeviceBrush axesBrush = DeviceBrush::Solid(axesColor);

  // A grid in the background's colour would not show.
  if (ColorSlotAt(10).index == ColorSlotAt(0).index) ColorSlotAt(10).index = 0;
  const int16_t gridIndex = ColorSlotAt(10).index;
  const ColorRef gridColor = monochrome ? black : ContrastingColor(gridIndex);
  const int16_t screenWidth = ScaledForMetafile(axes.gridScreenWidth, out);
  const int16_t printWidth = ScaledForMetafile(axes.gridPrintWidth, out);
  PenSpec thinSpec{gridIndex, screenWidth, 0};
  PenSpec thickSpec = thinSpec;
  DevicePen thinPen = DevicePen::Solid(gridColor, screenWidth);
  DevicePen thickPen = thinPen;
  const bool dotted = (axes.gridFlags & kGridDotted) != 0;
  if (dotted) {
    thinPen = thickPen = {PenStyle::Dot, screenWidth, gridColor};
    thinSpec.style = thickSpec.style = 1;
  } else if (out.printing || out.metafile) {
    thickSpec.width = printWidth;
    thickPen = DevicePen::Solid(gridColor, printWidth);
  }

  dc.SaveState();
  TickIndexRange range;
  // A view so far out that a tick index would not fit in 32 bits gets no grid and no ticks in this paint.
  const bool fitted = FitTickInterval(tickSettings, view_.Corners(), range);
  if (fitted) {
    if (dotted && PictexActive()) pictex_->SetLineStyle(1, false);
    PaintGridLines(dc, range, thinPen, thickPen, thinSpec, thickSpec);
    DrawPolarGrid(dc, thinPen, thinSpec);
    if (dotted && PictexActive()) pictex_->SetLineStyle(1, true);
    PaintGridDots(dc, range, thinPen, gridIndex);
  }
  DrawXAxis(dc, fitted ? &range : nullptr, axesPen, axesBrush, axesSpec);
  DrawYAxis(dc, fitted ? &range : nullptr, axesPen, axesBrush, axesSpec);
  DrawAxisNames(dc);
  dc.RestoreState();
  axesChanged = false;
}

void TOAKWing::PaintGridLines(DeviceContext& dc, const TickIndexRange& range, const DevicePen& thinPen,
                              const DevicePen& thickPen, const PenSpec& thinSpec, const PenSpec& thickSpec) {
  const std::vector<GridLine> lines = RectangularGridLines(axes.gridFlags, tickSettings, range, view_.Corners());
  for (const GridLine& line : lines) {
    if (PictexActive()) {
      pictex_->WriteRule(line.from, line.to);
    } else if (SvgActive()) {
      svg_->WriteLine(line.from, line.to, line.marked ? thickSpec : thinSpec);
    } else {
      // On paper only the labelled lines are thick when a label frequency picks them out.
      dc.SetPen(!penOutput_.printing || line.minor ? thinPen : thickPen);
      DrawClippedSegment(dc, line.from, line.to, false);
    }
  }
}

void TOAKWing::DrawPolarGrid(DeviceContext& dc, const DevicePen& thinPen, const PenSpec& thinSpec) {
  if ((axes.gridFlags & kGridPolar) == 0 || axes.sectorCount < 1) return;
  const WorldRect& view = view_.Corners();
  const Point2 origin{0, 0};
  Real theta1 = 0;
  Real theta2 = 0;
  const bool originInView = PolarAngleRange(view, origin, theta1, theta2);
  Real r1 = 0;
  Real r2 = 0;
  PolarRadiusRange(view, origin, r1, r2);
  dc.SetPen(thinPen);

  // Circles: the device context only.
  const Real step = tickSettings.interval.x;
  const int32_t firstCircle = RoundToInt(std::floor(r1 / step)) + 1;
  const int32_t lastCircle = RoundToInt(std::floor(r2 / step)) + 1;
  for (int32_t k = firstCircle; k <= lastCircle; ++k) {
    const Real radius = k * step;
    if (r1 < radius && radius < r2) DrawWorldArc(dc, origin, radius, theta1, theta2);
  }

  // Rays, clipped to the view less one pixel all round.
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
    if (SvgActive()) {
      svg_->WriteLine(from, to, thinSpec);
    } else {
      DrawClippedSegment(dc, from, to, false);
    }
  }
}

void TOAKWing::PaintGridDots(DeviceContext& dc, const TickIndexRange& range, const DevicePen& thinPen,
                             int16_t gridIndex) {
  if (!axes.gridDots) return;
  const Point2 perUnit = view_.PixelsPerUnit();
  const int32_t a = static_cast<int32_t>(std::trunc(halfDot_.x * perUnit.x));
  const int32_t b = static_cast<int32_t>(std::trunc(halfDot_.y * perUnit.y));
  dc.SetPen(thinPen);
  const Point2 interval = tickSettings.interval;
  const Point2 origin = tickSettings.origin;
  for (int32_t j = range.yMin; j <= range.yMax; ++j) {
    for (int32_t i = range.xMin; i <= range.xMax; ++i) {
      const Point2 dot{i * interval.x + origin.x, j * interval.y + origin.y};
      if (PictexActive()) {
        pictex_->WritePointMark(dot, 0, false);
        continue;
      }
      DevicePoint p;
      view_.WorldToScreen(dot, p);
      if (SvgActive()) {
        svg_->WriteCrossMark(p.x, p.y, a, PaletteColor(gridIndex), false);
        continue;
      }
      dc.MoveTo(p.x - a, p.y);
      dc.LineTo(p.x + a + 1, p.y);
      dc.MoveTo(p.x, p.y - b);
      dc.LineTo(p.x, p.y + b + 1);
    }
  }
}
