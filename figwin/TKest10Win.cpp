#include "figwin/TKest10Win.h"

#include "figwin/TCTSDlg.h"
#include "figwin/TDoUndoDlg.h"
#include "figwin/TSlideDlg.h"
#include "figwin/TToolDlg.h"

#include <algorithm>
#include <cmath>

#include "base/Angles.h"
#include "base/Random.h"
#include "base/RealText.h"
#include "docwin/Palette.h"
#include "docwin/TTextWin.h"
#include "draw/TextAnchors.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "platform/Backend.h"
#include "resources/CommandIds.h"

namespace {

RasterOp FillRasterOp(int16_t mode) {
  if (mode == CM_FILL_NOT_XOR) return RasterOp::NotXor;
  if (mode == CM_FILL_XOR) return RasterOp::Xor;
  return RasterOp::Copy;
}

DeviceBrush FillBrush(ColorRef colour, int16_t hatch) {
  if (hatch <= 0 || hatch > static_cast<int16_t>(HatchStyle::Vertical)) return DeviceBrush::Solid(colour);
  return DeviceBrush::Hatched(colour, static_cast<HatchStyle>(hatch));
}

}  // namespace

TKest10Win::TKest10Win(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure)
    : CommandLayer(parent, title, std::move(figure)) {}

TKest10Win::~TKest10Win() = default;

void TKest10Win::DrawTessellationFillColour() {
  constexpr int kFirstColour = 4;
  constexpr int kColours = 7;
  ColorSlot& fill = ColorSlotAt(kTessellationFillSlot);
  fill.index = static_cast<int16_t>(kFirstColour + NextRandom() % kColours);
  fill.refreshKind = kTessellationFillRefresh;
}

void TKest10Win::TakeTessellationFillColour() {
  for (FillPolygon& fill : fills_) fill.color = ColorSlotAt(kTessellationFillSlot).index;
  InvalidateLayer(kFigureLayer);
  Invalidate();
}

CommandTable<TKest10Win> TKest10Win::Commands() {
  using Row = CommandEntry<TKest10Win>;
  // The mouse tools are one choice (CM_TOOL_SEGMENTS to CM_TOOL_LINES), so are the fill modes.
  static constexpr Row kTable[] = {
      Row::Exclusive(CM_TOOL_SEGMENTS, CM_TOOL_LINES, &TKest10Win::ChosenMouseTool, &TKest10Win::ChooseMouseTool),
      {CM_PICTEX_FILE, &TKest10Win::CmPictexFile, &TKest10Win::CeFigureExport},
      {CM_GRAPH_WINDOW, &TKest10Win::CmGraphWindow, nullptr},
      {CM_REDRAW_TRACE, &TKest10Win::CmRedrawTrace, &TKest10Win::CeRedrawTrace},
      {CM_RESET_MEASURE_POSITIONS, &TKest10Win::CmResetMeasurePositions, &TKest10Win::CeResetMeasurePositions},
      {CM_REPLAY_SLOWLY, &TKest10Win::ReplaySlowly, &TKest10Win::CeReplaySlowly},
      Row::Exclusive(CM_FILL_OPAQUE, CM_FILL_XOR, &TKest10Win::ChosenFillMode, &TKest10Win::SetFillMode),
      {CM_ERASE_ON_REDRAW, &TKest10Win::CmEraseOnRedraw, &TKest10Win::CeEraseOnRedraw},
      {CM_NEGATIVE_ANGLES, &TKest10Win::CmNegativeAngles, &TKest10Win::CeNegativeAngles},
      {CM_COUNTERCLOCKWISE_ANGLES, &TKest10Win::CmCounterclockwiseAngles, &TKest10Win::CeCounterclockwiseAngles},
      {CM_ASCII_VALUES, &TKest10Win::CmAsciiValues, nullptr},
      {CM_TEMPORARY_TRACE, &TKest10Win::CmTemporaryTrace, &TKest10Win::CeTemporaryTrace},
      {CM_POLYGON_COVERING_GAME, &TKest10Win::CmPolygonCoveringGame, nullptr},
      {CM_LIST_HISTORY, &TKest10Win::ListHistory, &TKest10Win::CeListHistory},
      {CM_LIST_POINTS, &TKest10Win::ListPoints, &TKest10Win::CeListHistory},
      {CM_SWAP_LABELS, &TKest10Win::CmSwapLabels, nullptr},
      {CM_TOOLBAR, &TKest10Win::CmToolbar, &TKest10Win::CeToolbar},
      Row::Range(CM_SLIDER_HASH, CM_SLIDER_TIME, &TKest10Win::CmParameterSlider),
      {CM_LABELS_INDIVIDUALLY, &TKest10Win::CmLabelsIndividually, nullptr},
      {CM_PEN_AND_INK, &TKest10Win::CmPenAndInk, nullptr},
      {CM_DRAW_TRACE, &TKest10Win::CmDrawTrace, nullptr},
      {CM_LIST_LINES, &TKest10Win::CmListLines, &TKest10Win::CeListLines},
      {CM_LIST_CIRCLES, &TKest10Win::CmListCircles, &TKest10Win::CeListCircles},
      {CM_DATA_WINDOW, &TKest10Win::CmDataWindow, &TKest10Win::CeDataWindow},
      {CM_DELETE, &TKest10Win::ClearDataList, &TKest10Win::CeDeleteData},
      {CM_COLUMN_WIDTH, &TKest10Win::CmColumnWidth, nullptr},
      {CM_PASTE_POINTS, &TKest10Win::CmPastePoints, &TKest10Win::CePastePoints},
  };
  return kTable;
}

// Painting.

void TKest10Win::Paint(DeviceContext& dc, const DeviceRect& /*area*/) {
  View& view = GetView();
  if (UpdatePictureSize() || LayerBitmap(kOverlayLayer) == nullptr) {
    const Point2 oldHalf = view.HalfSizes();
    RebuildPictureBitmaps(kBackgroundLayer, dc);
    RecomputeView();
    view.ClearViewStack();
    ProjectAllPoints(-1);
    ViewExtentsChanged(view.HalfSizes(), oldHalf);
  }
  PaintFromLayers(dc, kAllOverlay);
}

void TKest10Win::PaintFromLayers(DeviceContext& dc, int flags) {
  if (dataRowPending_ && dataWindowShown_) {
    RecordDataRow();
    dataRowPending_ = false;
  }
  View& view = GetView();
  if (LayerBitmap(kOverlayLayer) == nullptr) RebuildPictureBitmaps(kBackgroundLayer, dc);
  // The hyperbolic and spherical backgrounds follow the view: they are always drawn anew.
  if (!view.viewPainted || KindOfFigure().curved) InvalidateLayer(kBackgroundLayer);
  if (axesChanged) InvalidateLayer(kFigureLayer);
  if (!LayerUpToDate(kBackgroundLayer)) InvalidateLayer(kFigureLayer);
  if (!LayerUpToDate(kFigureLayer)) InvalidateLayer(kOverlayLayer);

  if (!LayerUpToDate(kBackgroundLayer)) {
    std::unique_ptr<DeviceContext> layer = dc.CreateBitmapContext(*LayerBitmap(kBackgroundLayer));
    PaintBackground(*layer);
    DeviceCanvas canvas(*layer, view);
    PaintKeptTraces(canvas);
    SetLayerUpToDate(kBackgroundLayer);
    ++backgroundVersion_;
  }
  const bool figurePainted = !LayerUpToDate(kFigureLayer);
  if (figurePainted) {
    // Hatched fills show the background between their lines.
    const ColorRef background = ActualBackgroundColor();
    figureReuse_.Paint(
        dc, *LayerBitmap(kBackgroundLayer), backgroundVersion_, *LayerBitmap(kFigureLayer), view, background,
        [background](DeviceContext& layer) { layer.SetBackgroundColor(background); },
        [this](Canvas& canvas) {
          canvas.UseExtentCache(&textExtents_);
          canvas.UseArcCutCache(&arcCuts_);
          PaintFigureLayer(canvas);
        });
    SetLayerUpToDate(kFigureLayer);
    // A figure layer left as it was keeps its version, so that the overlay over it may be kept too; the overlay
    // is told where a new one changed, so that it copies only that.
    if (!figureReuse_.LastPaint().unchanged) {
      overlayReuse_.NoteBaseChange(figureVersion_, figureVersion_ + 1, figureReuse_.LastPaint().changedParts);
      ++figureVersion_;
    }
  }
  RectList overlayChanged;  // nothing while the overlay stays as it is
  const RectList whole(DeviceRect{0, 0, PictureWidth(), PictureHeight()});
  if (!LayerUpToDate(kOverlayLayer)) {
    // An overlay that draws nothing (no points, labels or texts shown) is the figure layer itself: it is not
    // copied. Whether it draws anything is seen by a walk that draws nothing, tried only while the last overlay
    // paint drew nothing, so that a window whose overlay draws does not walk it twice.
    const bool wasShared = SharesLayerBelow(kOverlayLayer);
    const bool mayBeEmpty = wasShared || overlayReuse_.LastPaint().primitives == 0;
    if (mayBeEmpty && OverlayPrimitives(dc, flags) == 0) {
      // The overlay held (shared, or drew nothing over) the figure layer of version overlayBase_: it changes
      // where the figure layer changed since, as far as that is known.
      ShareLayerBelow(kOverlayLayer);
      overlayChanged = overlayBase_ == figureVersion_ ? RectList()
                       : overlayBase_ && *overlayBase_ + 1 == figureVersion_ && figurePainted
                           ? figureReuse_.LastPaint().changedParts
                           : whole;
    } else {
      SeparateLayer(kOverlayLayer);
      // One layer takes the parts around a drag's change in a frame: the overlay takes its own in the next one.
      if (figurePainted && figureReuse_.LastPaint().tookParts) overlayReuse_.HoldOffParts();
      overlayReuse_.Paint(dc, *LayerBitmap(kFigureLayer), figureVersion_, *LayerBitmap(kOverlayLayer), view, 0,
                          nullptr, [this, flags](Canvas& canvas) { PaintOverlayLayer(canvas, flags); });
      // The window's picture held the figure layer while the overlay shared it.
      overlayChanged = wasShared ? whole : overlayReuse_.LastPaint().changedParts;
    }
    overlayBase_ = figureVersion_;
    SetLayerUpToDate(kOverlayLayer);
  }
  view.viewPainted = true;
  // The window's picture holds the overlay as the last of these copies left it while no other context was made on
  // it since the one that copied (this one is the next): then only what changed in the overlay is copied.
  const DevicePoint origin = PictureOrigin();
  const DeviceRect placed{origin.x, origin.y, origin.x + PictureWidth(), origin.y + PictureHeight()};
  if (showingStraight_) {
    // RepaintNow shows the overlay layer itself: it is not copied. What the window's picture lacks of it is copied
    // when something takes the picture (Window::DrawingContext), so that the next context made holds the overlay.
    straightChanged_ = overlayChanged.InPicture(PictureWidth(), PictureHeight());
    // The picture holds the overlay but for what changed while no context was made on it since the last copy (or
    // since it took what a layer shown straight changed).
    straightOverPicture_ = overlayCopiedAt_ != 0 && PictureHandouts() == overlayCopiedAt_ &&
                           placed == overlayCopiedTo_ && ShownLayer() == nullptr;
    overlayCopiedAt_ = PictureHandouts();
    overlayCopiedTo_ = placed;
    return;
  }
  if (overlayCopiedAt_ != 0 && &dc == LastPictureContext() && PictureHandouts() == overlayCopiedAt_ + 1 &&
      placed == overlayCopiedTo_) {
    // Rectangle by rectangle: the parts of a figure moved a little lie along its lines.
    const RectList parts = overlayChanged.InPicture(PictureWidth(), PictureHeight());
    for (const DeviceRect& part : parts) BlitPictureLayer(kOverlayLayer, dc, part);
    pictureChanged_ = parts.Moved(origin.x, origin.y);
  } else {
    BlitPictureLayer(kOverlayLayer, dc);
    pictureChanged_ = RectList(DeviceRect{0, 0, Picture().Width(), Picture().Height()});
  }
  overlayCopiedAt_ = &dc == LastPictureContext() ? PictureHandouts() : 0;
  overlayCopiedTo_ = placed;
}

void TKest10Win::PaintOverlayLayer(Canvas& canvas, int flags) {
  canvas.UseExtentCache(&textExtents_);
  canvas.UseArcCutCache(&arcCuts_);
  PaintOverlay(canvas, flags);
  PaintTrail(canvas);
}

namespace {

// Counts a paint's primitives and lets none of them through.
class PrimitiveCount : public PrimitiveSieve {
 public:
  bool Pass(uint64_t /*fingerprint*/, bool /*replaces*/) override {
    ++count;
    return false;
  }
  std::size_t count = 0;
};

}  // namespace

std::size_t TKest10Win::OverlayPrimitives(DeviceContext& dc, int flags) {
  PrimitiveCount counter;
  DeviceCanvas canvas(dc, GetView());
  canvas.SetSieve(&counter);
  PaintOverlayLayer(canvas, flags);
  return counter.count;
}

bool TKest10Win::ShowsLayerStraight() {
  // The overlay layer as it lies within the window's picture (a printer or a metafile never comes here).
  const Bitmap* top = LayerBitmap(kOverlayLayer);
  const Bitmap& picture = PictureUnderLayer();
  const DevicePoint origin = PictureOrigin();
  return top != nullptr && IsCreated() && !Working() && origin.x >= 0 && origin.y >= 0 &&
         top->Width() == PictureWidth() && top->Height() == PictureHeight() &&
         origin.x + PictureWidth() <= picture.Width() && origin.y + PictureHeight() <= picture.Height();
}

void TKest10Win::RepaintNow(int flags) {
  if (ShowsLayerStraight()) {
    // The layers are drawn through contexts made by one on a bitmap of the window's own, neither the picture nor a
    // layer (a context made on a layer would mark it as written).
    std::unique_ptr<DeviceContext> maker = CurrentBackend().CreateBitmapContext(contextHost_);
    if (maker == nullptr) return;
    showingStraight_ = true;
    PaintFromLayers(*maker, flags);
    showingStraight_ = false;
    maker.reset();
    pictureShown_ = ShowLayer(*LayerBitmap(kOverlayLayer), PictureOrigin(), straightChanged_, straightOverPicture_);
    pictureChanged_ = pictureShown_;
    return;
  }
  if (std::unique_ptr<DeviceContext> dc = DrawingContext()) {
    PaintFromLayers(*dc, flags);
    dc.reset();
    // Only what the repaint changed goes to the screen.
    pictureShown_ = pictureChanged_;
    ShowPicture(pictureShown_);
  }
}

TraceDrawingHooks TKest10Win::FigureTraceHooks() {
  TraceDrawingHooks hooks;
  hooks.drawFigure = [this](Canvas& target, bool withPoints) {
    PaintFigureLayer(target);
    if (withPoints) PaintOverlay(target, kAllOverlay);
  };
  return hooks;
}

bool TKest10Win::DrawFigureTraces(Canvas& canvas) {
  if (Traces().empty()) return false;
  PointLayer layer = FigurePointLayer();
  return DrawAllTraces(layer, Figure(), canvas, FigureTraceHooks());
}

TraceWalker::Result TKest10Win::WalkTraceSlice(TraceWalker& walker, TraceDrawingRecord& record,
                                               const std::function<bool()>& sliceOver) {
  std::unique_ptr<DeviceContext> dc = DrawingContext();
  if (dc == nullptr) return TraceWalker::Result::Stopped;
  TraceRecordingCanvas recorder(GetView(), *dc, record);
  PointLayer layer = FigurePointLayer();
  TraceDrawingHooks hooks = FigureTraceHooks();
  // Q is read between the slices, with the figure as its window shows it.
  hooks.pollStop = [] { return TraceHost::Poll::Continue; };
  return WalkKeptTrace(layer, Figure(), recorder, record, walker, hooks, sliceOver);
}

PointLayer TKest10Win::FigurePointLayer() {
  PointLayer layer{*this, Points()};
  layer.dimension = Figure().Dimension();
  layer.printing = Printing();
  layer.highResolution = MetafileMultiplier() > 1;
  // Label offsets and the markers' radius are screen pixels. A printer page draws a marker as large as on the
  // screen (its radius scaled by the printer's resolution, as the labels' fonts are), and puts each label where the
  // screen has it beside its point: the offset scales as the picture does from the screen to its printed width
  // (which the print format chooses), or a label would stand beside another point of a picture printed smaller
  // than the screen shows it. A high-resolution metafile scales both by its multiplier.
  Real markerScale = 1;
  if (layer.printing) {
    const int screenPpi = CurrentBackend().ScreenPixelsPerInch();
    markerScale = screenPpi > 0 && DevicePixelsPerInch() > 0 ? static_cast<Real>(DevicePixelsPerInch()) / screenPpi
                                                             : TextScale();
    const DeviceSize screen = ScreenPictureSize();
    layer.offsetScale = screen.width > 0 ? static_cast<Real>(GetView().PictureWidth()) / screen.width : markerScale;
  } else if (layer.highResolution) {
    markerScale = MetafileMultiplier();
    layer.offsetScale = markerScale;
  }
  layer.markerRadius = std::max(1, RoundToInt((figureOptions.grainSize + 1) * markerScale));
  layer.labelBoxSlot = LabelBoxSlot();
  return layer;
}

ValueTextLayer TKest10Win::MeasureTextLayer() {
  ValueTextLayer layer{*this, ValueTexts()};
  layer.anchorPoint = AnchorPoints();
  layer.formatValue = [this](const std::string& expression) { return Evaluator().FormatExpressionValue(expression); };
  layer.lineHeight = TextLineHeight();
  layer.transparent = KindOfFigure().curved;
  return layer;
}

void TKest10Win::ViewExtentsChanged(Point2 newHalf, Point2 oldHalf) {
  TKest09Win::ViewExtentsChanged(newHalf, oldHalf);
  RescaleFrameTexts(ValueTexts(), newHalf, oldHalf);
}

// Animation.

bool TKest10Win::AnimateParameter(int p, int mode, bool stopAt, Real stopValue, std::function<void()> finished) {
  return RunAnimationLoop(frameSource_, p, mode, stopAt, stopValue, std::move(finished));
}

void TKest10Win::RenderFrame() {
  std::unique_ptr<DeviceContext> dc = DrawingContext();
  if (dc == nullptr) return;
  PaintBackground(*dc);
  {
    DeviceCanvas canvas(*dc, GetView());
    // The traces as they were last drawn stay under the moving figure; they are walked anew when it stops.
    PaintKeptTraces(canvas);
    PaintFigureLayer(canvas);
    PaintOverlay(canvas, kAllOverlay);
    PaintTrail(canvas);
  }
  dc.reset();
  ShowPicture();
}

void TKest10Win::FrameSource::RebuildFrame() {
  window_.Figure().RebuildFigure(nullptr);
  window_.ProjectAllPoints(-1);
  window_.RecordTrailPoints();
  window_.RequestDataRow();
}

void TKest10Win::FrameSource::AnimationEnded() {
  window_.InvalidateLayer(kBackgroundLayer);
  window_.RepaintNow();
}

// Fills.

void TKest10Win::PaintFills(Canvas& canvas) {
  if (fillDisplay.hideColors || fills_.empty()) return;
  const int width = MetafileMultiplier();
  CanvasStateScope scope(canvas);
  canvas.SetRasterOp(FillRasterOp(figureOptions.fillMode));
  PrepareFillPaint();
  for (const FillPolygon& fill : fills_) {
    if (!FillPaintable(fill)) continue;
    const ColorRef colour = PaletteColor(fill.color);
    canvas.SetBrush({FillBrush(colour, fill.hatch), fill.color, fill.hatch});
    canvas.SetPen({DevicePen{PenStyle::Solid, width, colour}, PenSpec{fill.color, 1, 0}});
    if (IsCircleFill(fill)) {
      PaintCircleFill(canvas, fill);
    } else {
      FillPointPolygon(canvas, fill.points, fill);
    }
  }
}

void TKest10Win::PaintCircleFill(Canvas& canvas, const FillPolygon& fill) {
  const FigureObjectTables& objects = Objects();
  if (fill.circle > objects.circles.Last()) return;
  const CircleRecord& circle = objects.circles[fill.circle];
  if (circle.alive == 0 || circle.count < 1) return;
  const PointTables& points = Points();
  if (!points.Alive(circle.centre) || !points.Alive(circle.points[0])) return;
  const Point2 C = FigurePoints().plane[circle.centre];
  const Point2 P = FigurePoints().plane[circle.points[0]];
  // A hyperbolic circle is filled as its model draws it.
  if (KindOfFigure().model == nullptr) {
    FillCircleRegion(canvas, C, P, circle.arcAngle);
    return;
  }
  const HyperbolicModel model = *KindOfFigure().model;
  Point2 E;
  if (!HyperbolicCircleCentre(model, C, P, E)) return;
  Real degrees = 360;
  if (circle.full == 0) {
    Point2 Q;
    HyperbolicRotate(model, C, P, circle.arcAngle / DEGREES_PER_RADIAN, Q);
    degrees = VertexAngle(P, E, Q) * DEGREES_PER_RADIAN;
    if (degrees < 0) degrees += 360;
  }
  FillCircleRegion(canvas, E, P, degrees);
}

// Documents and exports.

void TKest10Win::ClearDocument() {
  // A slow replay ends with the figure it showed.
  if (slowReplay_) EndSlowReplay();
  TKest09Win::ClearDocument();
  fills_.clear();
  ClearTraces();
  ClearDataTable();
  ClearTrail();
  temporaryTrace_.fill(-1);
  ResetGraphState();
  if (dataWindow_ != nullptr) dataWindow_->HideWindow();
  ValueTexts().clear();
  ClearTextItems();
  FreePictureItems();
  // A new figure starts on the default view with no earlier views to go back to.
  GetView().ResetView();
  RecomputeView();
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
}

void TKest10Win::DrawOnMetafile(DeviceContext& dc) {
  PaintBackground(dc);
  DeviceCanvas canvas(dc, GetView());
  if (DrawFigureTraces(canvas)) {
    AbandonMetafile();
    return;
  }
  PaintFigureLayer(canvas);
  PaintOverlay(canvas, kAllOverlay);
  PaintTrail(canvas);
}

bool TKest10Win::DrawBitmapCopy(DeviceContext& dc) {
  const Bitmap* figure = LayerBitmap(kFigureLayer);
  if (figure == nullptr) return false;
  dc.DrawBitmap(0, 0, {figure->Width(), figure->Height()}, *figure, 0, 0, RasterOp::Copy);
  DeviceCanvas canvas(dc, GetView());
  PaintOverlay(canvas, kAllOverlay);
  PaintTrail(canvas);
  return true;
}

bool TKest10Win::DrawOnPrinter(DeviceContext& dc, const PicturePlacement& picture) {
  // A walk stopped part way drops the page, and with it the job.
  bool stopped = false;
  DrawPrinterPage(dc, picture, [this, &stopped](Canvas& canvas) {
    DrawHyperbolicModel(canvas);
    stopped = DrawFigureTraces(canvas);
    if (stopped) return;
    PaintFigureLayer(canvas);
    PaintOverlay(canvas, kAllOverlay);
    PaintTrail(canvas);
  });
  return !stopped;
}

void TKest10Win::ExportSvg() {
  if (!OpenSvgFile()) return;
  // The window's picture measures the texts; the prolog has drawn the background.
  if (std::unique_ptr<DeviceContext> dc = DrawingContext()) {
    if (std::unique_ptr<Canvas> canvas = ExportCanvas(*dc)) {
      DrawHyperbolicModel(*canvas);
      DrawPointsAndTexts(*canvas);
      // A walk stopped part way leaves the file as it was.
      if (DrawFigureTraces(*canvas)) AbandonExport();
    }
  }
  CloseSvgFile();
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
}

void TKest10Win::CmPictexFile() {
  if (!OpenPictexFile(true)) return;
  Pictex()->WriteShadeSymbol();
  if (std::unique_ptr<DeviceContext> dc = DrawingContext()) {
    if (std::unique_ptr<Canvas> canvas = ExportCanvas(*dc)) {
      if (DrawFigureTraces(*canvas)) {
        AbandonExport();
      } else {
        DrawPointsAndTexts(*canvas);
      }
    }
  }
  ClosePictexFile();
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
}

void TKest10Win::ShowClickCoordinates(DevicePoint mouse) {
  View& view = GetView();
  Point2 world;
  ScreenToWorld(mouse, world);
  // The old view goes on the view stack, so that "Posljednji prozor" brings it back.
  SetViewCentre(world.x, world.y, view.HalfSizes().x);
  ProjectAllPoints(-1);
  SetModified();
  InvalidateLayer(kBackgroundLayer);
  RepaintNow();
}

void TKest10Win::CmRedrawTrace() {
  ForgetKeptTraces();
  RepaintNow();
}

void TKest10Win::CmResetMeasurePositions() {
  ValueTextLayer layer = MeasureTextLayer();
  StackTexts(layer);
  InvalidateLayer(kOverlayLayer);
  RepaintNow();
}

void TKest10Win::CeResetMeasurePositions(CommandState& state) const { state.enabled = !ValueTexts().empty(); }
