#include "figwin/PointDrawing.h"

#include <algorithm>

#include "base/RealText.h"
#include "docwin/Palette.h"
#include "docwin/RubberBoxDrag.h"
#include "figure/LabelCode.h"

namespace {

constexpr int kDiagonalCross = 8;
constexpr int kUprightCross = 9;

enum MarkerKind { kNoMarker = 0, kBlackDisc = 1, kFilledDisc = 2, kSmallCross = 3, kCross = 4 };

DeviceRect DiscBounds(DevicePoint p, int r) { return {p.x - r, p.y - r, p.x + r + 1, p.y + r + 1}; }

bool InSelection(int which, int i) { return which < 0 || which == i; }

// The points a drawing pass covers: alive, visible, in the picture.
template <typename Visit>
void ForEachDrawnPoint(const PointLayer& layer, int which, Visit visit) {
  const int last = layer.points.LastPoint();
  const int first = which < 0 ? 0 : which;
  const int end = which < 0 ? last : std::min(which, last);
  for (int i = first; i <= end; ++i) {
    if (!InSelection(which, i) || layer.points.Visible(i) == 0) continue;
    DevicePoint position;
    bool inPicture = false;
    if (!PointScreenPosition(layer, i, position, inPicture) || !inPicture) continue;
    visit(i, position);
  }
}

// The label offset as drawn on this output.
DevicePoint ScaledOffset(const PointLayer& layer, const PointLabelRecord& label) {
  return {RoundToInt(label.offsetX * layer.offsetScale), RoundToInt(label.offsetY * layer.offsetScale)};
}

void DrawMarkerOnDevice(const PointLayer& layer, DeviceContext& dc, DevicePoint p, int kind) {
  TOAKWing& w = layer.window;
  const int r = layer.markerRadius;
  const int penWidth = w.DevicePenWidth(dc);
  dc.SetPen(w.CreateScaledPen(w.ContrastingColor(0), std::max(1, penWidth), PenStyle::Solid));
  switch (kind) {
    case kBlackDisc:
      dc.SetBrush(DeviceBrush::Solid(w.ContrastingColor(0)));
      dc.Ellipse(DiscBounds(p, r));
      break;
    case kFilledDisc:
      dc.SetBrush(DeviceBrush::Solid(PaletteColor(layer.fillColorIndex)));
      dc.Ellipse(DiscBounds(p, r));
      break;
    case kSmallCross:
      w.DrawMarker(dc, p.x, p.y, kDiagonalCross, RoundToInt(0.8L * r));
      break;
    case kCross:
      w.DrawMarker(dc, p.x, p.y, kUprightCross, r);
      break;
    default:
      break;
  }
}

void DrawMarkerSvg(const PointLayer& layer, DevicePoint p, int kind) {
  SvgWriter& svg = *layer.window.Svg();
  const ColorRef outline = PaletteColor(0);
  switch (kind) {
    case kBlackDisc: svg.WriteEllipse(p, layer.markerRadius, PaletteColor(0), outline); break;
    case kFilledDisc: svg.WriteEllipse(p, layer.markerRadius, PaletteColor(layer.fillColorIndex), outline); break;
    case kSmallCross: svg.WriteCrossMark(p.x, p.y, RoundToInt(0.8L * layer.markerRadius), outline, true); break;
    case kCross: svg.WriteCrossMark(p.x, p.y, layer.markerRadius, outline, false); break;
    default: break;
  }
}

std::string FontFamily(const LogFontRecord& font) { return font.FaceName(); }

void DrawLabel(const PointLayer& layer, DeviceContext& dc, int i, DevicePoint p, ColorRef colour) {
  PointLabelRecord& label = layer.points.LabelRecord(i);
  std::string letter, name, subscript;
  if (!LabelParts(label.code, letter, name, subscript)) return;
  const FontSlots& fonts = layer.window.Fonts();
  int letterWidth = 0;
  LabelBox box = MeasureLabel(dc, fonts, label.code, letterWidth);
  const DevicePoint offset = ScaledOffset(layer, label);
  // In 64 bits: a label's font and offset may be as large as an int holds.
  box.left = SaturatedInt(int64_t{offset.x} - box.width / 2);
  box.top = SaturatedInt(int64_t{offset.y} - box.height / 2);
  if (layer.printing) box.top = SaturatedInt(int64_t{box.top} + box.height / 6);
  const int x = SaturatedInt(int64_t{p.x} + box.left);
  const int y = SaturatedInt(int64_t{p.y} + box.top);
  const int subscriptY = SaturatedInt(int64_t{y} + int64_t{box.height} * 15 / 32);
  const bool boxed = layer.window.opaqueLabels;
  const ColorRef background = PaletteColor(layer.window.ColorSlotAt(0).index);
  if (layer.window.SvgActive()) {
    SvgWriter& svg = *layer.window.Svg();
    if (boxed) svg.WriteRect(x, y, box.width, box.height, background);
    const LogFontRecord& labelFont = fonts[kLabelFontSlot].font;
    const LogFontRecord& subFont = fonts[kSubscriptFontSlot].font;
    svg.WriteText(x, y, name, colour, FontFamily(labelFont), FontPixelsMagnitude(labelFont.height), 1, -1);
    if (!subscript.empty()) {
      svg.WriteText(SaturatedInt(int64_t{x} + letterWidth), subscriptY, subscript, colour, FontFamily(subFont), FontPixelsMagnitude(subFont.height), 1,
                    -1);
    }
  } else {
    dc.SaveState();
    dc.SetTextAlign({HorizontalAlign::Left, VerticalAlign::Top});
    dc.SetTextColor(colour);
    dc.SetBackgroundColor(background);
    dc.SetBackgroundMode(boxed ? BackgroundMode::Opaque : BackgroundMode::Transparent);
    dc.SetFont(fonts[kLabelFontSlot].font);
    dc.TextOut(x, y, name);
    if (!subscript.empty()) {
      dc.SetFont(fonts[kSubscriptFontSlot].font);
      dc.TextOut(SaturatedInt(int64_t{x} + letterWidth), subscriptY, subscript);
    }
    dc.RestoreState();
  }
  if (!layer.printing && !layer.highResolution && !layer.window.SvgActive()) {
    // The record keeps 16 bits: a box beyond them is kept as large as they go rather than wrapped round.
    const auto stored = [](int v) { return static_cast<short>(std::clamp(v, -32768, 32767)); };
    label.boxLeft = stored(box.left);
    label.boxTop = stored(box.top);
    label.boxWidth = stored(box.width);
    label.boxHeight = stored(box.height);
  }
}

}  // namespace

LabelBox MeasureLabel(DeviceContext& dc, const FontSlots& fonts, int labelCode, int& letterWidth) {
  LabelBox box;
  std::string letter, name, subscript;
  letterWidth = 0;
  if (!LabelParts(labelCode, letter, name, subscript)) return box;
  dc.SaveState();
  dc.SetFont(fonts[kLabelFontSlot].font);
  const DeviceSize nameExtent = dc.TextExtent(name);
  letterWidth = dc.TextExtent(letter).width;
  dc.SetFont(fonts[kSubscriptFontSlot].font);
  const int digitWidth = dc.TextExtent("0").width;
  dc.RestoreState();
  box.width = std::max(SaturatedInt(letterWidth + int64_t{digitWidth} * static_cast<int64_t>(subscript.size())),
                       nameExtent.width);
  box.height = nameExtent.height;
  return box;
}

bool PointScreenPosition(const PointLayer& layer, int i, DevicePoint& position, bool& inPicture) {
  inPicture = false;
  if (!layer.points.Alive(i)) return false;
  const PointArrays& arrays = layer.points.Arrays();
  const bool exporting = layer.window.PictexActive() || layer.window.SvgActive();
  const View& view = layer.window.GetView();
  if ((layer.dimension == 2 || exporting) && arrays.plane != nullptr && i < arrays.planeCount) {
    inPicture = view.WorldToScreen(arrays.plane[i], position);
  } else {
    const ScreenPosition& stored = layer.points.Screen(i);
    position = {stored.x, stored.y};
    inPicture = view.PixelInPicture(position.x, position.y);
  }
  return true;
}

void DrawPoints(const PointLayer& layer, DeviceContext& dc, int which, ColorRef colour) {
  if (layer.window.PictexActive()) {
    DrawPointsPictex(layer, dc, which);
    return;
  }
  const bool svg = layer.window.SvgActive();
  dc.SaveState();
  ForEachDrawnPoint(layer, which, [&](int i, DevicePoint p) {
    const PointLabelRecord& label = layer.points.LabelRecord(i);
    if (svg) {
      DrawMarkerSvg(layer, p, label.marker);
    } else {
      DrawMarkerOnDevice(layer, dc, p, label.marker);
    }
    if (label.shown != 0) DrawLabel(layer, dc, i, p, colour);
  });
  dc.RestoreState();
}

void DrawPointsPictex(const PointLayer& layer, DeviceContext& dc, int which) {
  PictexWriter& tex = *layer.window.Pictex();
  const View& view = layer.window.GetView();
  const PointArrays& arrays = layer.points.Arrays();
  if (arrays.plane == nullptr) return;
  const Real r = layer.markerRadius * view.UnitsPerPixel().x;
  ForEachDrawnPoint(layer, which, [&](int i, DevicePoint) {
    const PointLabelRecord& label = layer.points.LabelRecord(i);
    const Point2 p = arrays.plane[i];
    switch (label.marker) {
      case kBlackDisc: tex.WritePointMark(p, layer.markerRadius, true); break;
      case kFilledDisc: tex.WritePointMark(p, layer.markerRadius, false); break;
      case kSmallCross: {
        const Real h = 0.8L * r;
        tex.WriteSegment({p.x - h, p.y - h}, {p.x + h, p.y + h}, 0);
        tex.WriteSegment({p.x - h, p.y + h}, {p.x + h, p.y - h}, 0);
        break;
      }
      case kCross:
        tex.WriteSegment({p.x - r, p.y}, {p.x + r, p.y}, 0);
        tex.WriteSegment({p.x, p.y - r}, {p.x, p.y + r}, 0);
        break;
      default: break;
    }
    if (label.shown == 0) return;
    std::string name;
    if (LabelNameTeX(label.code, name) == 0) return;
    const Point2 upp = view.UnitsPerPixel();
    tex.WriteText(name, "", {p.x + label.offsetX * upp.x, p.y - label.offsetY * upp.y}, true);
  });
  (void)dc;
}

std::string PointCoordinatesText(const PointLayer& layer, int i, bool bracketed, bool withOffset, bool planar) {
  const PointArrays& arrays = layer.points.Arrays();
  Real c[3] = {0, 0, 0};
  int count = 2;
  if (layer.dimension == 3 && !planar && arrays.space != nullptr && i >= 0 && i < arrays.spaceCount) {
    c[0] = arrays.space[i].x;
    c[1] = arrays.space[i].y;
    c[2] = arrays.space[i].z;
    count = 3;
  } else if (arrays.plane != nullptr && i >= 0 && i < arrays.planeCount) {
    c[0] = arrays.plane[i].x;
    c[1] = arrays.plane[i].y;
  }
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

int FindLabelAt(const PointLayer& layer, DevicePoint mouse, DeviceRect& box) {
  const int last = layer.points.LastPoint();
  for (int i = 0; i <= last; ++i) {
    const PointLabelRecord& label = layer.points.LabelRecord(i);
    if (!layer.points.Alive(i) || label.shown == 0) continue;
    DevicePoint p;
    bool inPicture = false;
    if (!PointScreenPosition(layer, i, p, inPicture)) continue;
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
  const DevicePoint grab{mouse.x - box.left, mouse.y - box.top};
  const DevicePoint dropped =
      DragRubberBox(layer.window, topLeft, grab, {box.Width(), box.Height()}, 0);
  PointLabelRecord& label = layer.points.LabelRecord(i);
  label.offsetX = static_cast<short>(std::clamp(label.offsetX + dropped.x - topLeft.x, -32768, 32767));
  label.offsetY = static_cast<short>(std::clamp(label.offsetY + dropped.y - topLeft.y, -32768, 32767));
  layer.window.SetModified();
  return true;
}
