#pragma once
// The drawing layer of the document-window chain: the view that maps the world plane onto the window's picture,
// with its stack of earlier views; pens, point markers, arrowheads and labels; and the three output back ends.
// Every drawing routine tests PictexActive() first, then SvgActive(), and draws on the device context only when
// neither is set; an export opens its file, paints the figure with the ordinary paint code, and closes the file.
#include <memory>
#include <string>

#include "docwin/TOAKWin.h"
#include "draw/AxesSettings.h"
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
  virtual void DrawTickLabel(DeviceContext& dc, Point2 point, bool border, bool axis);
  // True where the window's geometry has no points (outside a model disk, outside a colour triangle).
  virtual bool PointOutsideDomain(Point2 point) const {
    (void)point;
    return false;
  }
  // Redraws the axes when their look depends on a setting that changed (the arrowheads).
  virtual void RefreshAxesLayer();
  virtual void ExportSvg() {}
  virtual int DrawSpaceAxes(DeviceContext& dc) {
    (void)dc;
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

  void DrawAxesAndGrid(DeviceContext& dc);
  void PaintGridLines(DeviceContext& dc, const TickIndexRange& range, const DevicePen& thinPen,
                      const DevicePen& thickPen, const PenSpec& thinSpec, const PenSpec& thickSpec);
  void DrawPolarGrid(DeviceContext& dc, const DevicePen& thinPen, const PenSpec& thinSpec);
  void PaintGridDots(DeviceContext& dc, const TickIndexRange& range, const DevicePen& thinPen, int16_t gridIndex);
  // `range` is null when the ticks could not be fitted to the view: the axes are drawn without ticks and labels.
  void DrawXAxis(DeviceContext& dc, const TickIndexRange* range, const DevicePen& pen, const DeviceBrush& brush,
                 const PenSpec& spec);
  void DrawYAxis(DeviceContext& dc, const TickIndexRange* range, const DevicePen& pen, const DeviceBrush& brush,
                 const PenSpec& spec);
  void DrawYTickLabel(DeviceContext& dc, Point2 point, bool border, bool axis);
  void DrawAxisNames(DeviceContext& dc);

  Real zoomFactor = 1.01L;
  Real panStep = 0.01L;

  // Back ends.
  bool PictexActive() const { return pictex_ != nullptr; }
  bool SvgActive() const { return svg_ != nullptr; }
  PictexWriter* Pictex() { return pictex_.get(); }
  SvgWriter* Svg() { return svg_.get(); }

  // Pens for the current output (screen, printer page or metafile).
  void SetPenOutput(const PenOutput& output) { penOutput_ = output; }
  const PenOutput& GetPenOutput() const { return penOutput_; }
  // The pens follow the printer (its colour and extra width) while the window prints.
  void PrintOutputChanged() override;
  ColorRef ContrastingColor(int index) const;
  DevicePen MakePen(const PenSpec& spec) const;
  DevicePen MakePenFromValues(int16_t color, int16_t width, int16_t style) const;
  DevicePen CreateScaledPen(ColorRef color, int width, PenStyle style) const;
  // Stores and returns the pen width of point marks for the device and the thickness setting.
  int DevicePenWidth(const DeviceContext& dc);
  int LastDevicePenWidth() const { return devicePenWidth_; }

  // Primitives.
  bool DrawClippedSegment(DeviceContext& dc, Point2 P, Point2 Q, bool clip);
  void DrawWorldArc(DeviceContext& dc, Point2 centre, Real radius, Real startAngle, Real endAngle);
  void DrawMarker(DeviceContext& dc, int x, int y, int kind, int radius);
  bool ArrowheadPoints(Point2 direction, Real length, Point2& A, Point2& B) const;
  void DrawArrowhead(DeviceContext& dc, Point2 A, Point2 tip, Point2 B, bool filled, const PenSpec& spec);
  DeviceRect PlaceLabel(DeviceContext& dc, std::string& text, Point2& point, int h, int v) const;
  void DrawLabelText(DeviceContext& dc, const std::string& text, const DeviceRect& rect, int boxSlot, int textSlot);
  void DrawWorldLabel(DeviceContext& dc, std::string text, Point2 point, int h, int v, int boxSlot);

  // Exports. Open asks for the file and the settings and writes the header; Close writes the file and reports.
  bool OpenPictexFile(bool withBlankRadius);
  bool ClosePictexFile();
  bool OpenSvgFile();
  bool CloseSvgFile();
  // The extent of "M" in the first font slot, for the blank radius; the font layer overrides it.
  virtual DeviceSize LetterExtent() const { return {10, 16}; }
  MeasureFormat numberFormat;
  PictexSettings pictexSettings;  // the mode and the width persist; the box and the factor restart per export

  // Settings of this layer.
  int16_t thickness = 2;
  bool opaqueLabels = true;
  // Non-solid pens drawn solid in the dotted-line colour on screen (saved with the documents).
  bool coloredDottedLines = false;
  int16_t dottedLineColor = 20;
  bool minusReplacement = false;
  char minusCharacter = static_cast<char>(150);
  Real arrowheadWidthRatio = 1;

 private:
  struct AxisSide;
  void DrawAxis(DeviceContext& dc, const TickIndexRange* range, const DevicePen& pen, const DeviceBrush& brush,
                const PenSpec& spec, const AxisSide& side);
  void DrawAxisLabel(DeviceContext& dc, const std::string& text, Point2 point, const char* pictexPosition,
                     int svgAnchor, int svgPlacement, int h, int v);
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
  void CmPanLeft() { PanView(-panStep, 0); }
  void CmPanRight() { PanView(panStep, 0); }
  void CmPanDown() { PanView(0, -panStep); }
  void CmPanUp() { PanView(0, panStep); }
  void CmFilledArrowheads();
  void CmMinusSign();
  void CmPiSymbol();
  void CmToggleAxes() { ToggleAxes(); }
  // A positive real typed into the one-input dialog; false when cancelled or refused (the message shown).
  bool AskPositiveReal(int promptId, const std::string& shown, Real& value);
  // A non-negative whole number for a pen width; true when it changed.
  bool AskShortValue(int16_t& variable, int promptId);
  void RefreshWholePicture();

  void SyncPicture();
  bool WriteExport(const std::string& path, const std::string& text, int successText);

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
