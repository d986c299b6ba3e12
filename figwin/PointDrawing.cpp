/*
 * Draws a figure's points to a canvas and lets the mouse find and move their labels. A pass
 * selects the points to draw, paints each marker at its world position, then sets the label around
 * the point's device position. Screen passes also write the measured label box back into the
 * point's label record. Hit testing and dragging read that stored size instead of measuring again,
 * so they depend on an earlier screen drawing. A drag changes only the label offset, which the
 * next pass turns into a new position.
 */
#include "figwin/PointDrawing.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/RealText.h"
#include "docwin/Palette.h"
#include "docwin/RubberBoxDrag.h"
#include "figure/LabelCode.h"

namespace {

enum MarkerKind { kNoMarker = 0, kBlackDisc = 1, kFilledDisc = 2, kSmallCross = 3, kCross = 4 };

bool InSelection(int which, int i) { return which < 0 || which == i; }

// The points a drawing pass covers: alive, visible, in the picture. `visit` gets the point's world and device
// positions.
template <typename Visit>
void ForEachDrawnPoint(const PointLayer& layer, int which, Visit visit) {
  const int last = layer.points.LastPoint();
  const int first = which < 0 ? 0 : which;
  // A point number past the last gives an empty range: with which = 9 and last = 6 the loop starts
  // beyond its end and visits nothing.
  const int end = which < 0 ? last : std::min(which, last);
  const PointArrays& arrays = layer.points.Arrays();
  for (int i = first; i <= end; ++i) {
    if (!InSelection(which, i) || layer.points.Visible(i) == 0) continue;
    DevicePoint position;
    bool inPicture = false;
    if (!PointScreenPosition(layer, i, position, inPicture) || !inPicture) continue;
    // The plane table holds the exact world position. Without an entry there, the position is
    // recovered from the device pixel and is only as fine as the pixel grid.
    const bool planar = arrays.plane != nullptr && i < arrays.planeCount;
    visit(i, planar ? arrays.plane[i] : layer.window.GetView().ScreenToWorld(position), position);
  }
}

// The label offset as drawn on this output.
DevicePoint ScaledOffset(const PointLayer& layer, const PointLabelRecord& label) {
  // Offsets are kept in screen pixels, so an offset of (10, -4) at scale 2.5 becomes (25, -10) on
  // the output.
  return {RoundToInt(label.offsetX * layer.offsetScale), RoundToInt(label.offsetY * layer.offsetScale)};
}

// Leaves its pen and brush set on the canvas, and relies on the caller to bracket the pass with a
// state scope. A kind outside the four drawn ones changes the pen but paints nothing.
void DrawMarker(const PointLayer& layer, Canvas& canvas, Point2 at, int kind) {
  TOAKWing& w = layer.window;
  const int r = layer.markerRadius;
  const int penWidth = w.DevicePenWidth(canvas);
  // Markers are black (palette colour 0), or its contrasting colour where the background is black.
  canvas.SetPen({w.CreateScaledPen(w.ContrastingColor(0), std::max(1, penWidth), PenStyle::Solid), PenSpec{0, 1, 0}});
  switch (kind) {
    case kBlackDisc:
      canvas.SetBrush({DeviceBrush::Solid(w.ContrastingColor(0)), 0, 0});
      canvas.Marker(at, MarkerShape::BlackDisc, r);
      break;
    case kFilledDisc: {
      // Unlike the black disc, the fill uses its palette index directly and does not switch to a
      // contrasting colour.
      const auto fill = static_cast<int16_t>(layer.fillColorIndex);
      canvas.SetBrush({DeviceBrush::Solid(PaletteColor(fill)), fill, 0});
      canvas.Marker(at, MarkerShape::FilledDisc, r);
      break;
    }
    case kSmallCross: canvas.Marker(at, MarkerShape::SmallCross, r); break;
    case kCross: canvas.Marker(at, MarkerShape::Cross, r); break;
    default: break;
  }
}

// Measures the labels of one pass over the points, in the fonts given. Every label's subscript digits have one
// width, and labels come in runs of one letter (A1, A2, ...): each of those is measured once for the pass.
class LabelMeasure {
 public:
  // Keeps references to the canvas and the fonts, so both must outlive it. The cached widths are
  // not tied to a font: use a new object whenever the canvas or the fonts change.
  LabelMeasure(Canvas& canvas, const FontSlots& fonts) : canvas_(canvas), fonts_(fonts) {}

  // The box of a label of the parts given, and the width of its letter.
  LabelBox Measure(const std::string& letter, const std::string& name, const std::string& subscript,
                   int& letterWidth) {
    // Only the size is filled in here; left and top stay 0 until the caller knows the offset.
    LabelBox box;
    const LogFontRecord& labelFont = fonts_[kLabelFontSlot].font;
    const DeviceSize nameExtent = canvas_.TextExtent(labelFont, name);
    // The flag is needed because lastLetter_ starts empty: without it, an empty first letter would
    // count as already measured.
    if (!measuredLetter_ || letter != lastLetter_) {
      // When the name is the bare letter, its extent already holds the letter's width and a second
      // measurement is saved.
      lastLetterWidth_ = letter == name ? nameExtent.width : canvas_.TextExtent(labelFont, letter).width;
      lastLetter_ = letter;
      measuredLetter_ = true;
    }
    letterWidth = lastLetterWidth_;
    if (!digitWidth_) digitWidth_ = canvas_.TextExtent(fonts_[kSubscriptFontSlot].font, "0").width;
    // With a letter 9 wide, digits 5 wide and subscript "12" the sum is 9 + 10 = 19; a primed name
    // 14 wide leaves the box at 19, one 22 wide widens it to 22.
    box.width = std::max(SaturatedInt(letterWidth + int64_t{*digitWidth_} * static_cast<int64_t>(subscript.size())),
                         nameExtent.width);
    box.height = nameExtent.height;
    return box;
  }

 private:
  Canvas& canvas_;
  const FontSlots& fonts_;
  std::optional<int> digitWidth_;
  bool measuredLetter_ = false;
  std::string lastLetter_;
  int lastLetterWidth_ = 0;
};

// Takes the point twice: the device position places the canvas text, the world position the
// typeset name. When the code yields no label parts the text is skipped, but typesetting is still
// tried.
void DrawLabel(const PointLayer& layer, Canvas& canvas, LabelMeasure& measure, int i, Point2 world, DevicePoint p,
               ColorRef colour) {
  PointLabelRecord& label = layer.points.LabelRecord(i);
  std::string letter, name, subscript;
  if (LabelParts(label.code, letter, name, subscript)) {
    const FontSlots& fonts = layer.window.Fonts();
    int letterWidth = 0;
    LabelBox box = measure.Measure(letter, name, subscript, letterWidth);
    const DevicePoint offset = ScaledOffset(layer, label);
    // In 64 bits: a label's font and offset may be as large as an int holds.
    box.left = SaturatedInt(int64_t{offset.x} - box.width / 2);
    // The offset names the centre of the label, not its corner: a vertical offset of 12 and a
    // height of 20 put the top 2 pixels below the point. Left works the same way with the width.
    box.top = SaturatedInt(int64_t{offset.y} - box.height / 2);
    if (layer.printing) box.top = SaturatedInt(int64_t{box.top} + box.height / 6);
    // The box stays relative to the point, while x and y are the absolute device position of the
    // text.
    const int x = SaturatedInt(int64_t{p.x} + box.left);
    const int y = SaturatedInt(int64_t{p.y} + box.top);
    const bool boxed = layer.window.drawing.opaqueLabels;
    const LogFontRecord& labelFont = fonts[kLabelFontSlot].font;
    const LogFontRecord& subFont = fonts[kSubscriptFontSlot].font;
    CanvasText text;
    text.text = name;
    text.at = {x, y};
    text.font = labelFont;
    text.colour = colour;
    text.box = boxed ? TextBox::Cells : TextBox::None;
    text.boxColour = PaletteColor(layer.window.ColorSlotAt(layer.labelBoxSlot).index);
    text.exportSize = FontPixelsMagnitude(labelFont.height);
    // The size covers letter, primes and subscript together, so the subscript's own text below
    // carries none.
    text.exportBox = boxed ? DeviceSize{box.width, box.height} : DeviceSize{};
    canvas.Text(text);
    if (!subscript.empty()) {
      // The subscript starts right after the letter, lowered by 15/32 of the label line.
      text.text = subscript;
      text.at = {SaturatedInt(int64_t{x} + letterWidth), SaturatedInt(int64_t{y} + int64_t{box.height} * 15 / 32)};
      text.font = subFont;
      text.exportSize = FontPixelsMagnitude(subFont.height);
      text.exportBox = {};
      canvas.Text(text);
    }
    // Boxes measured for paper or high resolution have other sizes; storing them would make the
    // mouse hit areas disagree with the labels on screen.
    if (!layer.printing && !layer.highResolution) {
      // The record keeps 16 bits: a box beyond them is kept as large as they go rather than wrapped round.
      const auto stored = [](int v) { return static_cast<short>(std::clamp(v, -32768, 32767)); };
      label.boxLeft = stored(box.left);
      label.boxTop = stored(box.top);
      label.boxWidth = stored(box.width);
      label.boxHeight = stored(box.height);
    }
  }
  if (!canvas.Typesets()) return;
  std::string tex;
  if (LabelNameTeX(label.code, tex) == 0) return;
  // PiCTeX sets the name at the point moved by the label's offset in screen pixels.
  const Point2 upp = layer.window.GetView().UnitsPerPixel();
  // Device y grows downward and world y upward, so the vertical offset is subtracted. At 0.01
  // units per pixel, offset (10, -20) moves the point (1, 2) to (1.1, 2.2). The offset is taken
  // unscaled here.
  canvas.Typeset({tex, {world.x + label.offsetX * upp.x, world.y - label.offsetY * upp.y}, "", true});
}

}  // namespace

// Each call starts with an empty cache, so a change of font between calls does no harm. A code
// without label parts gives an empty box and letter width 0.
LabelBox MeasureLabel(Canvas& canvas, const FontSlots& fonts, int labelCode, int& letterWidth) {
  std::string letter, name, subscript;
  letterWidth = 0;
  if (!LabelParts(labelCode, letter, name, subscript)) return {};
  return LabelMeasure(canvas, fonts).Measure(letter, name, subscript, letterWidth);
}

// The result and inPicture answer different questions: a living point outside the picture returns
// true with inPicture false. For a dead point, position is left untouched.
bool PointScreenPosition(const PointLayer& layer, int i, DevicePoint& position, bool& inPicture) {
  inPicture = false;
  if (!layer.points.Alive(i)) return false;
  const PointArrays& arrays = layer.points.Arrays();
  const View& view = layer.window.GetView();
  // A plane figure's position is computed from the current view on every call. Other points use
  // the stored screen position, which must therefore be brought up to date before drawing or hit
  // testing.
  if (layer.dimension == 2 && arrays.plane != nullptr && i < arrays.planeCount) {
    inPicture = view.WorldToScreen(arrays.plane[i], position);
  } else {
    const ScreenPosition& stored = layer.points.Screen(i);
    position = {stored.x, stored.y};
    inPicture = view.PixelInPicture(position.x, position.y);
  }
  return true;
}

// One LabelMeasure serves the whole pass, so repeated letters and digits are measured once. Points
// go in rising order and each marker comes before its own label, so later points paint over
// earlier ones.
void DrawPoints(const PointLayer& layer, Canvas& canvas, int which, ColorRef colour) {
  CanvasStateScope scope(canvas);
  LabelMeasure measure(canvas, layer.window.Fonts());
  ForEachDrawnPoint(layer, which, [&](int i, Point2 world, DevicePoint p) {
    const PointLabelRecord& label = layer.points.LabelRecord(i);
    DrawMarker(layer, canvas, world, label.marker);
    if (label.shown != 0) DrawLabel(layer, canvas, measure, i, world, p, colour);
  });
}

std::string PointCoordinatesText(const PointLayer& layer, int i, bool bracketed, bool withOffset, bool planar) {
  const PointArrays& arrays = layer.points.Arrays();
  // The zeros remain when the point is in neither table, so such a point reads as "(0,0)" rather
  // than failing.
  Real c[3] = {0, 0, 0};
  int count = 2;
  // A space point beyond the space table falls through to the plane table and is written with two
  // coordinates.
  if (layer.dimension == 3 && !planar && arrays.space != nullptr && i >= 0 && i < arrays.spaceCount) {
    c[0] = arrays.space[i].x;
    c[1] = arrays.space[i].y;
    c[2] = arrays.space[i].z;
    count = 3;
  } else if (arrays.plane != nullptr && i >= 0 && i < arrays.planeCount) {
    c[0] = arrays.plane[i].x;
    c[1] = arrays.plane[i].y;
  }
  // The offset shifts only the first two coordinates; a third one is kept. The table check guards
  // the label record lookup.
  if (withOffset && layer.points.InTable(i)) {
    const PointLabelRecord& label = layer.points.LabelRecord(i);
    const Point2 upp = layer.window.GetView().UnitsPerPixel();
    c[0] += label.offsetX * upp.x;
    c[1] -= label.offsetY * upp.y;
  }
  std::string out = bracketed ? "(" : "";
  for (int k = 0; k < count; ++k) {
    if (k > 0) out += bracketed ? "," : " ";
    std::string number;
    layer.window.FormatMeasure(c[k], number);
    out += number;
  }
  if (bracketed) out += ')';
  return out;
}

// Works from the box size kept by the last screen drawing. A stored size of 0 can never be hit,
// because both comparisons are strict: left 100 and width 20 accept mouse positions 101 to 119.
int FindLabelAt(const PointLayer& layer, DevicePoint mouse, DeviceRect& box) {
  const int last = layer.points.LastPoint();
  for (int i = 0; i <= last; ++i) {
    const PointLabelRecord& label = layer.points.LabelRecord(i);
    if (!layer.points.Alive(i) || label.shown == 0) continue;
    DevicePoint p;
    bool inPicture = false;
    if (!PointScreenPosition(layer, i, p, inPicture)) continue;
    // The corner is rebuilt from the current offset, not read from boxLeft, so it is right even
    // after a drag that has not been redrawn. The halving must match the one in DrawLabel.
    const int left = p.x + label.offsetX - label.boxWidth / 2;
    const int top = p.y + label.offsetY - label.boxHeight / 2;
    if (mouse.x > left && mouse.x < left + label.boxWidth && mouse.y > top && mouse.y < top + label.boxHeight) {
      box = {left, top, left + label.boxWidth, top + label.boxHeight};
      return i;
    }
  }
  return -1;
}

bool DragLabel(const PointLayer& layer, DevicePoint mouse) {
  DeviceRect box;
  const int i = FindLabelAt(layer, mouse, box);
  if (i < 0) return false;
  const DevicePoint topLeft{box.left, box.top};
  // Where inside the box the mouse took hold, so the box does not jump to the pointer.
  const DevicePoint grab{mouse.x - box.left, mouse.y - box.top};
  const DevicePoint dropped =
      DragRubberBox(layer.window, topLeft, grab, {box.Width(), box.Height()}, 0);
  PointLabelRecord& label = layer.points.LabelRecord(i);
  // Adds the movement of the corner: offset 10 with the box dragged from 25 to 40 becomes 25. The
  // clamp keeps the sum within the record's 16 bits.
  label.offsetX = static_cast<short>(std::clamp(label.offsetX + dropped.x - topLeft.x, -32768, 32767));
  label.offsetY = static_cast<short>(std::clamp(label.offsetY + dropped.y - topLeft.y, -32768, 32767));
  layer.window.SetModified();
  return true;
}
