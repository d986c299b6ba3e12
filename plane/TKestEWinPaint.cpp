// Painting of the plane figure: the layers in their order, each object kind through its painter
// (figwin/painters/), in the Euclidean plane and in the two models of the hyperbolic plane.
#include "docwin/Palette.h"
#include "figwin/PointDrawingColours.h"
#include "figwin/painters/HyperbolicCurvePainter.h"
#include "plane/TKestEWin.h"

namespace {

// The point being moved is drawn again in slot 2.
constexpr int kMovedPointColourSlot = 2;
constexpr int kTextBackgroundSlot = 0;
constexpr int kModelAreaSlot = 10;

ColorRef SlotColour(const TKestEWin& window, int slot) { return PaletteColor(window.ColorSlotAt(slot).index); }

}  // namespace

void TKestEWin::PaintFigureLayer(Canvas& canvas) {
  // The mouse tools find points by their pixels: they follow the figure and the view.
  ProjectAllPoints(-1);
  if (History().DoneList().empty()) {
    DrawAxesAndGrid(canvas);
    return;
  }
  // The fills and marks stand on the whole figure: a slow replay, which shows the figure up to a step, leaves them
  // out until its end.
  const bool whole = !SlowReplayRunning();
  if (whole) PaintFills(canvas);
  DrawAxesAndGrid(canvas);
  DrawFigureShapes(canvas);
  if (whole) PaintMarks(canvas);
}

void TKestEWin::PaintBackground(DeviceContext& dc) {
  TKest10Win::PaintBackground(dc);
  if (KindOfFigure().model == nullptr) return;
  DeviceCanvas canvas(dc, GetView(), PaperOutput());
  DrawHyperbolicModel(canvas);
}

void TKestEWin::DrawHyperbolicModel(Canvas& canvas) {
  const int16_t inside = ColorSlotAt(kModelAreaSlot).index;
  PaintHyperbolicModel(canvas, PlaneMapping(Figure().Geometry()),
                       {CreateScaledPen(PaletteColor(0), 1, PenStyle::Solid), PenSpec{0, 1, 0}},
                       {DeviceBrush::Solid(PaletteColor(inside)), inside, 0});
}

void TKestEWin::PaintOverlay(Canvas& canvas, int flags) {
  // Free texts and pictures are shown also on a figure without steps: they may be all there is.
  if (!History().DoneList().empty()) DrawMeasureTexts(canvas);
  DrawTexts(canvas, kTextBackgroundSlot);
  if (!History().DoneList().empty()) {
    const PointLayer points = FigurePointLayer();
    DrawPoints(points, canvas, -1, SlotColour(*this, kFigureColourSlot));
    PaintBilliardPath(canvas);
    DrawPictures(canvas);
    if (flags >= 0 && dragDisplay.highlightMovedPoint) {
      DrawPoints(points, canvas, flags, SlotColour(*this, kMovedPointColourSlot));
    }
    if (gesture_.kind == GestureKind::Band) DrawBand(canvas);
    return;
  }
  DrawPictures(canvas);
}

void TKestEWin::DrawPointsAndTexts(Canvas& canvas) {
  PaintFigureLayer(canvas);
  DrawPoints(FigurePointLayer(), canvas, -1, SlotColour(*this, kFigureColourSlot));
  DrawMeasureTexts(canvas);
  DrawTexts(canvas, kTextBackgroundSlot);
  DrawPictures(canvas);
}

void TKestEWin::DrawMeasureTexts(Canvas& canvas) {
  ValueTextLayer texts = MeasureTextLayer();
  DrawValueTexts(texts, canvas, SlotColour(*this, kValueTextColourSlot));
}

void TKestEWin::DrawFigureShapes(Canvas& canvas) {
  PlaneFigurePainter painter = ShapePainter(canvas);
  painter.PaintSegments(fillDisplay.hideLines);
  painter.PaintCircles();
  PaintConicLists(canvas);
  painter.PaintHyperbolicCurves();
}

void TKestEWin::ProjectAllPoints(int point) {
  PointTables& points = Points();
  const PointArrays& arrays = points.Arrays();
  const View& view = GetView();
  const int first = point < 0 ? 0 : point;
  const int last = point < 0 ? points.LastPoint() : point;
  for (int i = first; i <= last && i < arrays.planeCount; ++i) {
    if (!points.Alive(i)) continue;
    DevicePoint at;
    view.WorldToScreen(arrays.plane[i], at);
    points.Screen(i) = ScreenPosition{at.x, at.y};
  }
}

// Lines and circles.

PlaneFigurePainter TKestEWin::ShapePainter(Canvas& canvas) const {
  return PlaneFigurePainter(canvas, Figure(), [this](const PenSpec& pen) { return FigurePen(pen); });
}
