// How the Penrose window shows its patch: the two picture layers on the screen, the printer page, the clipboard
// bitmap, and the SVG and PiCTeX exports, all drawn by the one tile painter.
#include "docwin/AnimationKey.h"
#include "docwin/Palette.h"
#include "draw/DeviceCanvas.h"
#include "figwin/AnimationLoopWindow.h"
#include "resources/StringIds.h"
#include "special/TPenrWin.h"

PenrosePaintStyle TPenrWin::PaintStyle() const {
  PenrosePaintStyle style;
  style.edges = FigurePen(PenSpec{0, 1, 0});
  style.firstCurve = FigurePen(PenSpec{ColorSlotAt(3).index, 1, 0});
  style.secondCurve = FigurePen(PenSpec{ColorSlotAt(4).index, 1, 0});
  style.bars = FigurePen(PenSpec{ColorSlotAt(5).index, 1, static_cast<int16_t>(display_.dottedBars ? 1 : 0)});
  const int16_t scheme = display_.colourScheme;
  style.tileBrush = [this, scheme](int16_t colour) {
    CanvasBrush brush;
    brush.colour = colour;
    if (scheme == 0) {
      brush.device = DeviceBrush::Solid(DrawingColor(colour, false));
      return brush;
    }
    // Grey and white tiles are no palette colours: the SVG writes their own colour.
    const ColorRef shade = scheme == 1 ? GreyLevel(colour) : MakeRgb(255, 255, 255);
    brush.device = DeviceBrush::Solid(shade);
    brush.exactColour = shade;
    return brush;
  };
  return style;
}

void TPenrWin::PaintTilingLayers(Canvas& canvas) {
  const PenrosePaintStyle style = PaintStyle();
  PenrosePainter(tiling_, display_, style).PaintTiling(canvas);
}

bool TPenrWin::PaintTilingForOutput(Canvas& canvas) {
  Window::WorkScope work(*this);
  ShowAnimationStatus(STR_ANIMATION_QUIT_KEY);
  WindowKeyQueueSource keys(*this);
  const PenrosePaintStyle style = PaintStyle();
  PenrosePainter painter(tiling_, display_, style);
  painter.SetStopPoll([&work, &keys] {
    if (!work.LetEventsThrough()) return true;
    // Only Q stops; other keys typed meanwhile are dropped, so that no command runs under the drawing.
    PendingKey key;
    while (keys.TakeKeyDown(key)) {
      if (AnimationKeyCode(key) == 'Q') return true;
    }
    return false;
  });
  const bool stopped = painter.PaintTiling(canvas);
  if (IsCreated()) UpdateCaption(false);
  return stopped;
}

void TPenrWin::DrawPenroseOverlay(Canvas& canvas) {
  DrawTexts(canvas, 0);
  DrawPictures(canvas);
}

void TPenrWin::Paint(DeviceContext& dc, const DeviceRect& /*area*/) {
  if (Printing()) return;
  View& view = GetView();
  if (UpdatePictureSize() || LayerBitmap(kTilingLayer) == nullptr) {
    const Point2 oldHalf = view.HalfSizes();
    RecomputeView();
    view.ClearViewStack();
    // Texts anchored to the frame keep their place in the window.
    if (!firstPaint_) ViewExtentsChanged(view.HalfSizes(), oldHalf);
    firstPaint_ = false;
    RebuildPictureBitmaps(kTilingLayer, dc);
  }
  PaintPenrose(dc);
}

void TPenrWin::PaintPenrose(DeviceContext& dc) {
  View& view = GetView();
  if (LayerBitmap(kTilingLayer) == nullptr) RebuildPictureBitmaps(kTilingLayer, dc);
  if (!view.viewPainted) InvalidateLayer(kTilingLayer);
  if (!LayerUpToDate(kTilingLayer)) {
    InvalidateLayer(kOverlayLayer);
    std::unique_ptr<DeviceContext> layer = dc.CreateBitmapContext(*LayerBitmap(kTilingLayer));
    PaintBackground(*layer);
    layer->SetBackgroundColor(PaletteColor(ColorSlotAt(0).index));
    {
      DeviceCanvas canvas(*layer, view);
      PaintTilingLayers(canvas);
    }
    SetLayerUpToDate(kTilingLayer);
  }
  if (!LayerUpToDate(kOverlayLayer)) {
    const Bitmap& tiling = *LayerBitmap(kTilingLayer);
    std::unique_ptr<DeviceContext> layer = dc.CreateBitmapContext(*LayerBitmap(kOverlayLayer));
    layer->DrawBitmap(0, 0, {tiling.Width(), tiling.Height()}, tiling, 0, 0, RasterOp::Copy);
    {
      DeviceCanvas canvas(*layer, view);
      DrawPenroseOverlay(canvas);
    }
    SetLayerUpToDate(kOverlayLayer);
  }
  view.viewPainted = true;
  BlitPictureLayer(kOverlayLayer, dc);
}

void TPenrWin::RepaintNow() {
  if (std::unique_ptr<DeviceContext> dc = DrawingContext()) {
    PaintPenrose(*dc);
    dc.reset();
    ShowPicture();
  }
}

bool TPenrWin::DrawOnPrinter(DeviceContext& dc, const PicturePlacement& picture) {
  // A drawing stopped part way drops the page, and with it the job.
  bool stopped = false;
  DrawPrinterPage(dc, picture, [this, &stopped](Canvas& canvas) {
    stopped = PaintTilingForOutput(canvas);
    if (!stopped) DrawPenroseOverlay(canvas);
  });
  return !stopped;
}

bool TPenrWin::DrawBitmapCopy(DeviceContext& dc) {
  const Bitmap* tiling = LayerBitmap(kTilingLayer);
  if (tiling == nullptr) return false;
  dc.DrawBitmap(0, 0, {tiling->Width(), tiling->Height()}, *tiling, 0, 0, RasterOp::Copy);
  DeviceCanvas canvas(dc, GetView());
  DrawPenroseOverlay(canvas);
  return true;
}

void TPenrWin::ExportSvg() {
  if (!OpenSvgFile()) return;
  WriteExportedTiling();
  CloseSvgFile();
  TilingChanged();
}

void TPenrWin::CmPictexFilePenrose() {
  if (!OpenPictexFile(true)) return;
  // The fills have no PiCTeX form: the curves, the bars and the edges are written.
  WriteExportedTiling();
  ClosePictexFile();
  TilingChanged();
}

void TPenrWin::WriteExportedTiling() {
  bool stopped = false;
  // The window's picture measures the texts.
  if (std::unique_ptr<DeviceContext> dc = DrawingContext()) {
    if (std::unique_ptr<Canvas> canvas = ExportCanvas(*dc)) {
      stopped = PaintTilingForOutput(*canvas);
      if (!stopped) DrawTexts(*canvas, 0);
    }
  }
  // A drawing stopped part way leaves the target file as it was.
  if (stopped) AbandonExport();
}
