#pragma once
// The shared figure-window layer: the layered paint of every figure window (a background picture with the
// traces, a figure picture over it, the points, labels and texts on top), the figure's fill list, the exports of
// the whole figure, the mouse tools and a new empty document.
#include <memory>
#include <string>
#include <vector>

#include "draw/DeviceCanvas.h"
#include "figure/FillPolygon.h"
#include "figwin/PointDrawing.h"
#include "figwin/PointDrawingValueTexts.h"
#include "figwin/TKest09Win.h"
#include "platform/CommandRouting.h"

class TKest10Win : public CommandLayer<TKest10Win, TKest09Win> {
 public:
  TKest10Win(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure = nullptr);
  ~TKest10Win() override;

  static CommandTable<TKest10Win> Commands();

  // The picture layers: 2 the background with the traces, 1 the figure, 0 the points, labels and texts.
  static constexpr int kBackgroundLayer = 2;
  static constexpr int kFigureLayer = 1;
  static constexpr int kOverlayLayer = 0;
  static constexpr int kAllOverlay = -1;

  // Slots of the window kinds: the figure's lines, circles and fills (with the axes and the grid in plane
  // windows), and the overlay (flags: -1 everything, else the point drawn highlighted).
  virtual void PaintFigureLayer(Canvas& canvas) { (void)canvas; }
  virtual void PaintOverlay(Canvas& canvas, int flags) {
    (void)canvas;
    (void)flags;
  }
  // The area of the plane's model under every figure layer (the hyperbolic disk or half-plane); nothing in the
  // Euclidean plane. The background paint, the printed page and the SVG file draw it.
  virtual void DrawHyperbolicModel(Canvas& canvas) { (void)canvas; }
  // Rebuilds the stale layers from the lowest one up and copies the top picture to the device.
  void PaintFromLayers(DeviceContext& dc, int flags) override;
  // Repaints at once from the layers, on the window's own picture.
  void RepaintNow(int flags = kAllOverlay);

  // The figure's filled polygons and circle regions, in painting order.
  std::vector<FillPolygon>& Fills() { return fills_; }
  const std::vector<FillPolygon>& Fills() const { return fills_; }
  // Paints the fill list unless fills are hidden, in the window's fill mode.
  void PaintFills(Canvas& canvas);
  // One circle region: the disk or the sector of the fill's circle.
  virtual void PaintCircleFill(Canvas& canvas, const FillPolygon& fill);
  // 901 opaque, 902 not-xor, 903 xor.
  int16_t fillMode = 901;

  // The points and measure texts as the drawing routines see them, for the current output.
  PointLayer FigurePointLayer();
  ValueTextLayer MeasureTextLayer();
  // Frame-anchored free texts and measure texts keep their pixel when the view's size changes.
  void ViewExtentsChanged(Point2 newHalf, Point2 oldHalf) override;
  // The traces of the figure, with the window kind's whole-figure drawing for the figure modes.
  bool DrawFigureTraces(Canvas& canvas);

  // A new figure: no steps, points, objects, fills, texts, measure texts, traces or pictures; the default view.
  void ClearDocument() override;
  bool CanExportPicture() const override { return !History().DoneList().empty(); }
  void DrawOnMetafile(DeviceContext& dc) override;
  bool DrawBitmapCopy(DeviceContext& dc) override;
  // The figure on a printer page: the view mapped onto the printed picture, the fonts scaled for the printer,
  // everything cut to the picture; the screen's view and fonts come back afterwards.
  bool DrawOnPrinter(DeviceContext& dc, const PicturePlacement& picture) override;
  // SVG and PiCTeX show the figure, the points and the texts, and the traces over them.
  void ExportSvg() override;
  void CmPictexFile();

  // Animates parameter p on the window's timers (see TKestWin::RunAnimationLoop): each frame rebuilds the figure
  // and draws it straight into the window's picture; the layers are drawn anew when it ends.
  bool AnimateParameter(int p, int mode, bool stopAt = false, Real stopValue = 0);
  // One frame of an animation: background, figure and overlay into the window's picture, then shown.
  void RenderFrame();

  // The centring click of the coordinates tool: the world point under the mouse becomes the view centre.
  void ShowClickCoordinates(DevicePoint mouse);

 protected:
  void Paint(DeviceContext& dc, const DeviceRect& area) override;

 private:
  // The window's own figure as the animation loop sees it.
  class FrameSource : public AnimatedFigure {
   public:
    explicit FrameSource(TKest10Win& window) : window_(window) {}
    AnimationParameters& Parameters() override { return window_.Evaluator().Parameters(); }
    void RebuildFrame() override;
    void RenderFrame() override { window_.RenderFrame(); }
    void AnimationEnded() override;

   private:
    TKest10Win& window_;
  };

  int ChosenMouseTool() const { return MouseToolMode(); }
  void ChooseMouseTool(int tool) { SetMouseToolMode(static_cast<int16_t>(tool)); }
  void CeFigureExport(CommandState& state) const { state.enabled = CanExportPicture(); }
  void CmRedrawTrace();
  void CeRedrawTrace(CommandState& state) const { state.enabled = !Traces().empty(); }
  void CmResetMeasurePositions();
  void CeResetMeasurePositions(CommandState& state) const;

  std::vector<FillPolygon> fills_;
  FrameSource frameSource_{*this};
};
