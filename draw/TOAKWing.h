#pragma once
// The drawing layer of the document-window chain: the view that maps the world plane onto the window's picture,
// with its stack of earlier views; pens, point markers, arrowheads and labels; and the three output back ends.
// Every drawing routine tests PictexActive() first, then SvgActive(), and draws on the device context only when
// neither is set; an export opens its file, paints the figure with the ordinary paint code, and closes the file.
#include <memory>
#include <string>

#include "docwin/TOAKWin.h"
#include "draw/PenRules.h"
#include "draw/PictexWriter.h"
#include "draw/SvgWriter.h"
#include "draw/View.h"
#include "kernel/PenSpec.h"
#include "platform/DeviceContext.h"
#include "platform/FileDialog.h"

class TOAKWing : public TOAKWin {
 public:
  TOAKWing(Window* parent, const std::string& title);
  ~TOAKWing() override;

  View& GetView() { return view_; }
  const View& GetView() const { return view_; }

  // View changes; each Set pushes the current view first, repaints and marks the document modified.
  virtual void RecomputeView();
  virtual void PopView();
  virtual void SetViewCentre(Real cx, Real cy, Real halfWidth);
  virtual void SetViewBox(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact);
  virtual void SetView(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact);
  virtual void ResetView();
  virtual void ZoomView(bool out);
  virtual void PanView(Real dx, Real dy);
  // Hooks of the axes layer: the world sizes of tick marks follow the scale; the reset view resets the ticks.
  virtual void UpdateWorldMarkSizes() {}
  virtual void ResetTickIntervals() {}
  // The picture size the view is fitted to; the picture layer overrides it with its client rectangle.
  virtual DeviceSize ClientPictureSize() const;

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
  bool minusReplacement = false;
  char minusCharacter = static_cast<char>(150);
  Real arrowheadWidthRatio = 1;

 private:
  void SyncPicture();
  bool WriteExport(const std::string& path, const std::string& text, int successText);

  View view_;
  PenOutput penOutput_;
  int devicePenWidth_ = 1;
  std::unique_ptr<PictexWriter> pictex_;
  std::unique_ptr<SvgWriter> svg_;
  std::string exportPath_;
  FileDialogData pictexFile_;
  FileDialogData svgFile_;
};
