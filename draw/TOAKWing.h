#pragma once
// The drawing layer of the document-window chain: the view that maps the world plane onto the window's picture,
// with its stack of earlier views; pens and labels; and the outputs. Paint code draws to a canvas (draw/Canvas.h):
// a device canvas for the screen, printer pages and metafiles, or the canvas of the open export (SVG or PiCTeX),
// which an export command opens, hands to the ordinary paint code, and closes.
#include <memory>
#include <string>

#include "docwin/TOAKWin.h"
#include "draw/AxesSettings.h"
#include "draw/Canvas.h"
#include "draw/DrawingSettings.h"
#include "draw/PenRules.h"
#include "draw/PictexWriter.h"
#include "draw/SvgWriter.h"
#include "draw/Ticks.h"
#include "draw/View.h"
#include "kernel/PenSpec.h"
#include "platform/DeviceContext.h"
#include "platform/CommandRouting.h"
#include "platform/FileDialog.h"

class TOAKWing : public CommandLayer<TOAKWing, TOAKWin> {
 public:
  TOAKWing(Window* parent, const std::string& title);
  ~TOAKWing() override;

  View& GetView() { return view_; }
  const View& GetView() const { return view_; }

  // Virtual operations of this layer, in the order of their slots. The view changes: each Set pushes the current
  // view first, repaints and marks the document modified.
  virtual void PopView();
  virtual void RecomputeView();
  virtual void ZoomView(bool out);
  virtual void SetViewCentre(Real cx, Real cy, Real halfWidth);
  virtual void SetViewBox(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact);
  virtual void ResetView();
  virtual void ScreenToWorld(DevicePoint p, Point2& world) const { world = view_.ScreenToWorld(p); }
  // A typed number: the leading number of the text; status 0. The figure windows evaluate expressions instead.
  virtual int16_t ParseNumber(const std::string& text, Real& value);
  virtual void ToggleAxes();
  virtual void PanView(Real dx, Real dy);
  virtual void SetView(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact);
  // One tick label of the x axis at the world point: on the picture border (border) or beside the axis.
  virtual void DrawTickLabel(Canvas& canvas, Point2 point, bool border, bool axis);
  // True where the window's geometry has no points (outside a model disk, outside a colour triangle).
  virtual bool PointOutsideDomain(Point2 point) const {
    (void)point;
    return false;
  }
  // Redraws the axes when their look depends on a setting that changed (the arrowheads).
  virtual void RefreshAxesLayer();
  virtual void ExportSvg() {}
  virtual int DrawSpaceAxes(Canvas& canvas) {
    (void)canvas;
    return 0;
  }

  // The world sizes of tick marks, grid dots and arrowheads follow the scale; the default view resets the ticks.
  virtual void UpdateWorldMarkSizes();
  virtual void ResetTickIntervals();
  // The picture size the view is fitted to: the window's client area (tests put a fixed size in).
  virtual DeviceSize ClientPictureSize() const;

  // The check marks of this layer's options, then the base's.
  void RefreshMenuChecks(bool redrawMenuBar) override;
  void ApplyPictureSize() override;
  Real PrintWidthInches() override;

  static CommandTable<TOAKWing> Commands();

  // Axes and grid, drawn into the figure's picture layer in every back end.
  AxesSettings axes;
  TickSettings tickSettings;
  // Set when a dialog changed the axes or the grid; the next paint of the figure layer draws them anew.
  bool axesChanged = false;
  // The picture layer that width and default-view changes mark out of date.
  int viewRefreshLayer = 0;
  Point2 HalfTick() const { return halfTick_; }
  Point2 HalfDot() const { return halfDot_; }
  Real WorldArrowheadLength() const { return worldArrowheadLength_; }

  void DrawAxesAndGrid(Canvas& canvas);
  void PaintGridLines(Canvas& canvas, const TickIndexRange& range, const CanvasPen& thinPen,
                      const CanvasPen& thickPen);
  void DrawPolarGrid(Canvas& canvas, const CanvasPen& thinPen);
  void PaintGridDots(Canvas& canvas, const TickIndexRange& range, const CanvasPen& thinPen);
  // `range` is null when the ticks could not be fitted to the view: the axes are drawn without ticks and labels.
  void DrawXAxis(Canvas& canvas, const TickIndexRange* range, const CanvasPen& pen, const CanvasBrush& brush);
  void DrawYAxis(Canvas& canvas, const TickIndexRange* range, const CanvasPen& pen, const CanvasBrush& brush);
  void DrawYTickLabel(Canvas& canvas, Point2 point, bool border, bool axis);
  void DrawAxisNames(Canvas& canvas);

  // The exports. While one is open (between Open...File and Close...File), ExportCanvas gives the canvas that
  // writes it; `measure` stands in for the window's picture when texts are measured.
  bool PictexActive() const { return pictex_ != nullptr; }
  bool SvgActive() const { return svg_ != nullptr; }
  PictexWriter* Pictex() { return pictex_.get(); }
  SvgWriter* Svg() { return svg_.get(); }
  std::unique_ptr<Canvas> ExportCanvas(DeviceContext& measure);
  // Printer pages are paper for the device canvases: fills cut to the view and drawn with their pen, device arcs.
  bool PaperOutput() const { return Printing(); }

  // Pens for the current output (screen, printer page or metafile).
  void SetPenOutput(const PenOutput& output) { penOutput_ = output; }
  const PenOutput& GetPenOutput() const { return penOutput_; }
  // The pens follow the printer (its colour and extra width) while the window prints.
  void PrintOutputChanged() override;
  ColorRef ContrastingColor(int index) const;
  DevicePen MakePen(const PenSpec& spec) const;
  // The pen of a figure element: MakePen's device pen, the pen description the exports write.
  CanvasPen FigurePen(const PenSpec& spec) const { return {MakePen(spec), spec}; }
  DevicePen MakePenFromValues(int16_t color, int16_t width, int16_t style) const;
  DevicePen CreateScaledPen(ColorRef color, int width, PenStyle style) const;
  // Stores and returns the pen width of point marks for the device and the thickness setting.
  int DevicePenWidth(const Canvas& canvas);
  int LastDevicePenWidth() const { return devicePenWidth_; }

  // Primitives.
  // PQ, clipped to the view first when `clip`; false when nothing of it is in the view.
  bool DrawClippedSegment(Canvas& canvas, Point2 P, Point2 Q, bool clip);
  // The arc about the centre from startAngle to endAngle (radians, counter-clockwise).
  void DrawWorldArc(Canvas& canvas, Point2 centre, Real radius, Real startAngle, Real endAngle);
  bool ArrowheadPoints(Point2 direction, Real length, Point2& A, Point2& B) const;
  // The label text as this window shows it: every "-" replaced by the minus character when that is on.
  std::string LabelText(std::string text) const;
  // A label beside a world point: h -1 ends the text at the point, 0 centres it, 1 starts it there; v -1 hangs it
  // below, 0 centres it, 1 stands it on the point. A device draws it in the current text colour slot (the axes
  // slot when textSlot is -1) over a box of the box slot's colour when labels are opaque, and not at all when its
  // box would begin left of or above the picture. `exportV` is the vertical placement the SVG export writes
  // (1 above, 0 on the baseline, -1 below the point), `font` the label's font slot.
  void DrawWorldLabel(Canvas& canvas, const std::string& text, Point2 point, int h, int v, int boxSlot,
                      int fontSlot, int exportV);

  // Exports. Open asks for the file and the settings and writes the header; Close writes the file and reports.
  bool OpenPictexFile(bool withBlankRadius);
  bool ClosePictexFile();
  bool OpenSvgFile();
  bool CloseSvgFile();
  // Drops the export under way without writing it (a drawing the user stopped, or whose window closed under
  // it): the file is left as it was, and nothing is said.
  void AbandonExport();
  // The extent of "M" in the first font slot, for the blank radius; the font layer overrides it.
  virtual DeviceSize LetterExtent() const { return {10, 16}; }
  PictexSettings pictexSettings;  // the mode and the width persist; the box and the factor restart per export

  // Settings of this layer: pens and labels, and the view's zoom and pan steps.
  DrawingSettings drawing;
  ViewSteps viewSteps;

 private:
  struct AxisSide;
  void DrawAxis(Canvas& canvas, const TickIndexRange* range, const CanvasPen& pen, const CanvasBrush& brush,
                const AxisSide& side);
  void DrawTick(Canvas& canvas, bool vertical, Real along);
  void DrawAxisLabel(Canvas& canvas, const std::string& text, Point2 point, const char* pictexPosition, int h,
                     int v, int exportV);
  // Commands.
  void CmOpaqueLabels();
  void CmSvgFile() { ExportSvg(); }
  void CmColorDottedLines();
  void CmDottedLineColor();
  void CmAxesPrintWidth();
  void CmAxesScreenWidth();
  void CmGridPrintWidth();
  void CmGridScreenWidth();
  void CmZoomFactor();
  void CmPanPercent();
  void CmPanLeft() { PanView(-viewSteps.panStep, 0); }
  void CmPanRight() { PanView(viewSteps.panStep, 0); }
  void CmPanDown() { PanView(0, -viewSteps.panStep); }
  void CmPanUp() { PanView(0, viewSteps.panStep); }
  void CmFilledArrowheads();
  void CmMinusSign();
  void CmPiSymbol();
  void CmToggleAxes() { ToggleAxes(); }
  // A positive real typed into the one-input dialog; false when cancelled or refused (the message shown).
  bool AskPositiveReal(StringId prompt, const std::string& shown, Real& value);
  // A non-negative whole number for a pen width; true when it changed.
  bool AskShortValue(int16_t& variable, StringId prompt);
  // A printing pen width: the document is changed when it changes, and the width is at least 1.
  void AskPrintWidth(int16_t& width);
  // A screen pen width: when it changes, the document is changed and the view redrawn if `drawn`.
  void AskScreenWidth(int16_t& width, bool drawn);
  void RefreshWholePicture();

  void SyncPicture();
  bool WriteExport(const std::string& path, const std::string& text, StringId success);

  View view_;
  PenOutput penOutput_;
  int devicePenWidth_ = 1;
  Point2 halfTick_{0.1L, 0.1L};
  Point2 halfDot_{0.05L, 0.05L};
  Real worldArrowheadLength_ = 0.14L;
  std::unique_ptr<PictexWriter> pictex_;
  std::unique_ptr<SvgWriter> svg_;
  std::string exportPath_;
  FileDialogData pictexFile_;
  FileDialogData svgFile_;
};
