#pragma once
// The one drawing interface of the drawing windows. Paint code draws a figure once, in world coordinates, to a
// canvas; each output is an implementation: the device (screen picture layers, printer pages, metafiles), the SVG
// and PiCTeX exports, the picker that resolves a click, and the recording canvas of the tests. No paint code asks
// which output it draws to.
//
// Style values (pens, brushes, texts) say how an element looks on a device and how the exports write it where the
// two differ: a device pen is resolved for the device being drawn (contrasting screen colours, printer and metafile
// widths), while the exports write the palette colour, width and line style of the pen's spec. A pen whose device
// form is the null pen draws nothing anywhere, but its lines are still there for the picker.
//
// An element may lack a form in one of the exports (the polar grid's circles, axis names in SVG): the paint code
// says so with SetForms, and a canvas draws only the elements that have its form.
//
// Where an output cannot do something (put down pixels, cover with a fill, set a text in the screen's fonts), the
// paint code asks the canvas what it can do (Can), or gives an element the forms of the outputs that can
// (FormsThatCan), and draws the alternative for the others: it never asks which kind of canvas it has.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draw/ArcCutCache.h"
#include "draw/TextExtentCache.h"
#include "draw/View.h"
#include "kernel/PenSpec.h"
#include "platform/DeviceContext.h"

// The forms an element has, as bits.
enum CanvasForm : uint8_t {
  kDeviceForm = 1,  // screens, picture layers, printer pages, metafiles; also what the mouse picks
  kSvgForm = 2,
  kPictexForm = 4,
  kEveryForm = 7,
};

// What an output can do, as bits.
enum CanvasAbility : uint8_t {
  kCanvasPixels = 1,  // pictures put down pixel by pixel and raster operations: screens, printers, metafiles
  kCanvasFills = 2,   // opaque fills and halos: what is drawn later covers what lies under it
  kCanvasFonts = 4,   // texts in the screen's fonts, placed by their pixels (the others typeset them)
};

// The abilities of the outputs of each form.
constexpr uint8_t AbilitiesOfForm(CanvasForm form) {
  switch (form) {
    case kDeviceForm: return kCanvasPixels | kCanvasFills | kCanvasFonts;
    case kSvgForm: return kCanvasFills | kCanvasFonts;
    // PiCTeX draws lines and shades regions; it typesets its texts.
    default: return 0;
  }
}

// What every output among `forms` can do: a canvas that draws several forms (a recording) can do only what each
// of them can.
constexpr uint8_t AbilitiesOfForms(uint8_t forms) {
  uint8_t abilities = kCanvasPixels | kCanvasFills | kCanvasFonts;
  for (CanvasForm form : {kDeviceForm, kSvgForm, kPictexForm}) {
    if ((forms & form) != 0) abilities = static_cast<uint8_t>(abilities & AbilitiesOfForm(form));
  }
  return abilities;
}

// The forms whose outputs have all of `abilities`, and those that lack one of them.
constexpr uint8_t FormsThatCan(uint8_t abilities) {
  uint8_t forms = 0;
  for (CanvasForm form : {kDeviceForm, kSvgForm, kPictexForm}) {
    if ((AbilitiesOfForm(form) & abilities) == abilities) forms = static_cast<uint8_t>(forms | form);
  }
  return forms;
}
constexpr uint8_t FormsThatCannot(uint8_t abilities) {
  return static_cast<uint8_t>(kEveryForm & ~FormsThatCan(abilities));
}

struct CanvasPen {
  DevicePen device;
  PenSpec spec;  // exports: palette colour index, width in pixels (0 counts as 1), style (0 solid .. 4, -1 none)

  bool Hidden() const { return device.style == PenStyle::Null; }
};
inline bool operator==(const CanvasPen& a, const CanvasPen& b) {
  return a.device == b.device && a.spec.color == b.spec.color && a.spec.width == b.spec.width &&
         a.spec.style == b.spec.style;
}

struct CanvasBrush {
  DeviceBrush device = DeviceBrush::Null();
  int16_t colour = -1;  // exports: palette index of the fill
  int16_t hatch = 0;    // exports: 0 solid, 1 .. 6 the hatch kinds of the fills
  // A fill of a colour outside the palette (the colour demonstration's mixed colours): the exports that write
  // colours (SVG) write this one; those that cannot (PiCTeX shading) keep the palette index.
  ColorRef exactColour = kNoColor;
};
inline bool operator==(const CanvasBrush& a, const CanvasBrush& b) {
  return a.device == b.device && a.colour == b.colour && a.hatch == b.hatch && a.exactColour == b.exactColour;
}

// Point markers, in device pixels about a world point.
enum class MarkerShape : uint8_t {
  BlackDisc,   // a disc of the radius with the pen and brush (PiCTeX: an open circle)
  FilledDisc,  // the same (PiCTeX: a bullet)
  SmallCross,  // a diagonal cross at 0.8 of the radius
  Cross,       // an upright cross of the radius
  GridDot,     // the grid's upright cross: half sizes radius (x) and radiusY (y), ends included (PiCTeX: a dot)
};

// What a device draws behind a text.
enum class TextBox : uint8_t {
  None,
  Cells,     // the text's own cells in the box colour (opaque background mode)
  Filled,    // the text's box filled in the box colour, then the text in opaque mode
  Outlined,  // the text's box drawn with a one-pixel pen and a brush of the box colour, then the text in
             // opaque mode
};

// A text as the device and the SVG export show it. The anchor is a device point; the device places the text's box
// on it by h (-1 the text ends there, 0 centred, 1 starts there) and v (-1 hangs below, 0 centred, 1 stands on it).
struct CanvasText {
  std::string_view text;  // code page 1250
  DevicePoint at;
  int h = 1;
  int v = -1;
  LogFontRecord font;  // the device's font; its escapement turns the text on a device
  ColorRef colour = 0;
  TextBox box = TextBox::None;
  ColorRef boxColour = 0xFFFFFF;
  // A device does not draw a text whose box would begin left of or above the picture's origin.
  bool skipBeyondOrigin = false;
  // The export form: the size written (points or pixels, as the element keeps it), the vertical placement (1 above
  // the anchor, 0 on its baseline, -1 below it; the horizontal one is h), a box of this size filled in the box
  // colour behind the text, and the turn in tenths of a degree.
  int32_t exportSize = 0;
  int exportV = -1;
  DeviceSize exportBox{};
  int32_t exportAngle = 0;
};

// A text as the PiCTeX export typesets it: at a world point, with a PiCTeX orientation ("[t]", "[r]", or none).
struct TypesetText {
  std::string_view text;
  Point2 point;
  std::string_view position;
  bool math = true;
};

// Which figure object the following primitives draw; the picker reports hits by it. kind 0 is no object.
struct PickTag {
  int kind = 0;
  int index = -1;
};
inline bool operator==(const PickTag& a, const PickTag& b) { return a.kind == b.kind && a.index == b.index; }

// What a canvas draws its primitives with: the pen, the brush, the forms, the raster operation of the device's
// fills and the object drawn.
struct CanvasDrawState {
  CanvasPen pen{DevicePen::Solid(0), PenSpec{0, 0, 0}};
  CanvasBrush brush;
  uint8_t forms = kEveryForm;
  RasterOp rasterOp = RasterOp::Copy;
  PickTag tag;
};

class Canvas {
 public:
  // `measure` gives the fonts' extents and the device's caps; for a device canvas it is the device itself, for
  // the exports and the picker the window's own picture.
  Canvas(const View& view, DeviceContext& measure, uint8_t ownForm);
  virtual ~Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  const View& GetView() const { return view_; }
  // Whether the canvas's output has all of `abilities` (CanvasAbility bits).
  bool Can(uint8_t abilities) const { return (AbilitiesOfForms(ownForm_) & abilities) == abilities; }
  // Whether a typeset text (Typeset) goes anywhere: into a journal, or onto an output that typesets its texts.
  bool Typesets() const { return journal_ != nullptr || (ownForm_ & kPictexForm) != 0; }

  // Measuring.
  DeviceCaps Caps() const { return measure_.Caps(); }
  DeviceSize TextExtent(const LogFontRecord& font, std::string_view text);
  TextMetrics Metrics(const LogFontRecord& font);
  // Text extents from here on come from `cache` (none: the measuring device is asked every time).
  void UseExtentCache(TextExtentCache* cache);
  // The pieces of an arc that the view shows (CutArcToView), from `cache` once one is given.
  void UseArcCutCache(ArcCutCache* cache) { arcCuts_ = cache; }
  ArcInView CutArc(Point2 Z, Point2 S, Real angle);

  // State: the pen and brush of the following primitives, their forms, the raster operation of the device's fills,
  // the object they draw. SaveState pushes all of it; RestoreState pops it (nothing without a save).
  void SetPen(const CanvasPen& pen);
  const CanvasPen& Pen() const { return state_.pen; }
  void SetBrush(const CanvasBrush& brush) { state_.brush = brush; }
  const CanvasBrush& Brush() const { return state_.brush; }
  void SetForms(uint8_t forms) { state_.forms = forms; }
  uint8_t Forms() const { return state_.forms; }
  void SetRasterOp(RasterOp op) { state_.rasterOp = op; }
  void SetPickTag(PickTag tag) { state_.tag = tag; }
  PickTag Tag() const { return state_.tag; }
  void SaveState();
  void RestoreState();

  // Primitives, world coordinates. Callers clip lines to the view (a point outside maps one pixel beyond the
  // picture's edge). A device leaves out a line's end pixel unless `endPixel` asks for it.
  void Line(Point2 P, Point2 Q, bool endPixel = false);
  // A polyline that the device clips piece by piece; the exports write it whole.
  void BeginPolyline(Point2 first);
  void PolylineTo(Point2 next);
  void EndPolyline();
  // The arc about Z from S through `sweep` radians (counter-clockwise positive) to E, as the device may draw it in
  // one piece: cut to the view by the caller.
  void Arc(Point2 Z, Point2 S, Point2 E, Real sweep);
  // An arrowhead at `tip` of an arrow along `direction`, `length` world x units long and `widthRatio` times as
  // wide; filled with the brush or outlined.
  void Arrowhead(Point2 tip, Point2 direction, Real length, bool filled, Real widthRatio);
  void Marker(Point2 at, MarkerShape shape, int radius, int radiusY = 0);
  // A polygon filled with the brush, cut to the view first when `clip` (a device screen cuts it to the picture in
  // any case). The fills of the figure are drawn without an outline on screens.
  void FillPolygon(std::span<const Point2> points, bool clip);
  // The disk about Z of the radius (through `start`), filled with the brush and outlined with the pen; outputs
  // that fill only polygons fill `outline`, cut to the view when `outlineLeavesView`.
  void FillDisc(Point2 Z, Real radius, Point2 start, std::span<const Point2> outline, bool outlineLeavesView);
  void Text(const CanvasText& text);
  void Typeset(const TypesetText& text);
  // Drawing that only a device has a form for (the embedded metafile pictures): run on the device's context with
  // its state saved around it.
  void PlayOnDevice(const std::function<void(DeviceContext&)>& draw);
  // A picture of the whole drawing area that only a device has a form for: the colour `plain` everywhere but in
  // `area` (device pixels, the right and bottom edges not included). `paint` puts the pixels of the part it is
  // given (the area, or the whole drawing area) into the picture it is given, at their own places, and writes
  // nothing outside that part. A screen or a picture in memory gets the plain colour and the area as two
  // primitives that cover whatever lies under them, so that a layer keeps the plain colour from paint to paint
  // and knows where the area was and is; a printer page or a metafile gets one picture of the whole drawing area.
  void PutPicture(const DeviceRect& area, ColorRef plain,
                  const std::function<void(Bitmap&, const DeviceRect&)>& paint);

  // Every primitive asked of the canvas, with its forms, pen, brush and tag, one readable line each, whether or not
  // the canvas has the element's form: the same paint gives the same journal on every canvas.
  void KeepJournal(std::vector<std::string>* journal) { journal_ = journal; }

 protected:
  using State = CanvasDrawState;
  const State& CurrentState() const { return state_; }
  // The polygon cut to the view when `clip` (into `storage`), else as it is.
  std::span<const Point2> CutToView(std::span<const Point2> points, bool clip, std::vector<Point2>& storage) const;
  DeviceContext& MeasuringContext() { return measure_; }
  // After SetPen and RestoreState.
  virtual void PenChanged() {}

  virtual void DrawLine(Point2 P, Point2 Q, bool endPixel) = 0;
  virtual void DrawBeginPolyline(Point2 first) = 0;
  virtual void DrawPolylineTo(Point2 next) = 0;
  virtual void DrawEndPolyline() = 0;
  virtual void DrawArc(Point2 Z, Point2 S, Point2 E, Real sweep) = 0;
  virtual void DrawArrowhead(Point2 tip, Point2 direction, Real length, bool filled, Real widthRatio) = 0;
  virtual void DrawMarker(Point2 at, MarkerShape shape, int radius, int radiusY) = 0;
  virtual void DrawFillPolygon(std::span<const Point2> points, bool clip) = 0;
  virtual void DrawFillDisc(Point2 Z, Real radius, Point2 start, std::span<const Point2> outline,
                            bool outlineLeavesView) = 0;
  virtual void DrawText(const CanvasText& text) { (void)text; }
  virtual void DrawTypeset(const TypesetText& text) { (void)text; }
  virtual void DrawOnDevice(const std::function<void(DeviceContext&)>& draw) { (void)draw; }
  virtual void DrawPicture(const DeviceRect& area, ColorRef plain,
                           const std::function<void(Bitmap&, const DeviceRect&)>& paint) {
    (void)area;
    (void)plain;
    (void)paint;
  }

 private:
  bool Shown() const { return (state_.forms & ownForm_) != 0; }
  void Note(const std::string& primitive);

  const View& view_;
  DeviceContext& measure_;
  TextExtentCache* extents_ = nullptr;
  ArcCutCache* arcCuts_ = nullptr;
  uint8_t ownForm_;
  State state_;
  std::vector<State> saved_;
  bool inPolyline_ = false;
  std::vector<std::string>* journal_ = nullptr;
};

// The declarations of the nine primitives every canvas must draw, for the canvases that write each of them out
// (files, records) in a source file of their own.
#define CANVAS_PRIMITIVES_OVERRIDE                                                                      \
  void DrawLine(Point2 P, Point2 Q, bool endPixel) override;                                            \
  void DrawBeginPolyline(Point2 first) override;                                                        \
  void DrawPolylineTo(Point2 next) override;                                                            \
  void DrawEndPolyline() override;                                                                      \
  void DrawArc(Point2 Z, Point2 S, Point2 E, Real sweep) override;                                      \
  void DrawArrowhead(Point2 tip, Point2 direction, Real length, bool filled, Real widthRatio) override; \
  void DrawMarker(Point2 at, MarkerShape shape, int radius, int radiusY) override;                      \
  void DrawFillPolygon(std::span<const Point2> points, bool clip) override;                             \
  void DrawFillDisc(Point2 Z, Real radius, Point2 start, std::span<const Point2> outline,               \
                    bool outlineLeavesView) override

// A canvas with every form that draws nothing: its journal is the paint's record.
class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(const View& view, DeviceContext& measure) : Canvas(view, measure, kEveryForm) {
    KeepJournal(&journal_);
  }
  const std::vector<std::string>& Journal() const { return journal_; }

 protected:
  void DrawLine(Point2, Point2, bool) override {}
  void DrawBeginPolyline(Point2) override {}
  void DrawPolylineTo(Point2) override {}
  void DrawEndPolyline() override {}
  void DrawArc(Point2, Point2, Point2, Real) override {}
  void DrawArrowhead(Point2, Point2, Real, bool, Real) override {}
  void DrawMarker(Point2, MarkerShape, int, int) override {}
  void DrawFillPolygon(std::span<const Point2>, bool) override {}
  void DrawFillDisc(Point2, Real, Point2, std::span<const Point2>, bool) override {}

 private:
  std::vector<std::string> journal_;
};

// Limits the forms of the elements drawn in its scope to `forms` and puts the old ones back at its end.
class CanvasForms {
 public:
  CanvasForms(Canvas& canvas, uint8_t forms) : canvas_(canvas), old_(canvas.Forms()) {
    canvas.SetForms(static_cast<uint8_t>(old_ & forms));
  }
  ~CanvasForms() { canvas_.SetForms(old_); }
  CanvasForms(const CanvasForms&) = delete;
  CanvasForms& operator=(const CanvasForms&) = delete;

 private:
  Canvas& canvas_;
  uint8_t old_;
};

// Saves the canvas state for its scope.
class CanvasStateScope {
 public:
  explicit CanvasStateScope(Canvas& canvas) : canvas_(canvas) { canvas.SaveState(); }
  ~CanvasStateScope() { canvas_.RestoreState(); }
  CanvasStateScope(const CanvasStateScope&) = delete;
  CanvasStateScope& operator=(const CanvasStateScope&) = delete;

 private:
  Canvas& canvas_;
};

// The label placement of a device: the top-left corner of a text box of `extent` whose anchor point is `at`.
DevicePoint PlaceTextBox(DevicePoint at, DeviceSize extent, int h, int v);
