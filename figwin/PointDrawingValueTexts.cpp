/*
 * Places, draws and drags the measure texts of a figure window. Positions are stored relative to
 * an anchor, so code that needs a place in the world converts to absolute first and back to
 * relative after a move. Drawing evaluates each visible text through the layer's formatter and
 * records the extent it measured. Line height must be set in the layer before texts are added or
 * stacked, since it gives their spacing.
 */
#include "figwin/PointDrawingValueTexts.h"

#include <cstdlib>

#include "base/RealText.h"
#include "docwin/Palette.h"
#include "docwin/RubberBoxDrag.h"
#include "draw/TextHitTest.h"
#include "figwin/PointDrawing.h"

namespace {

constexpr int kResultPoint = 4;
constexpr int kResultMixedUnit = 9;

// The world position of the frame's top-left text, `lines` lines down.
Point2 FrameSlot(const ValueTextLayer& layer, int lines) {
  const View& view = layer.window.GetView();
  const Point2 upp = view.UnitsPerPixel();
  // With margin 3 and line height 16, slot 2 lies 3 + 2 * 16 = 35 pixels below the top edge.
  return {view.Corners().xmin + kFrameTextMargin * upp.x,
          view.Corners().ymax - (kFrameTextMargin + lines * layer.lineHeight) * upp.y};
}

// Moves the text's top-left corner to a world point, anchored anew; its box keeps its size.
void PlaceAbsolute(const ValueTextLayer& layer, TextItem& item, int16_t anchor, Point2 topLeft) {
  // The conversion to absolute must come before the anchor changes, as it reads the coordinates by
  // the old anchor; the one back at the end uses the new anchor.
  MakeTextAbsolute(item, layer.window.GetView(), layer.anchorPoint);
  item.anchor = anchor;
  const Real width = item.rightX - item.leftX;
  const Real height = item.topY - item.bottomY;
  item.leftX = topLeft.x;
  item.topY = topLeft.y;
  item.rightX = topLeft.x + width;
  item.bottomY = topLeft.y - height;
  MakeTextRelative(item, layer.window.GetView(), layer.anchorPoint);
}

// Converts a copy, so the stored text stays relative to its anchor.
Point2 AbsoluteTopLeft(const ValueTextLayer& layer, const TextItem& item) {
  TextItem copy = item;
  MakeTextAbsolute(copy, layer.window.GetView(), layer.anchorPoint);
  return {copy.leftX, copy.topY};
}

}  // namespace

// The font is selected only inside the saved state, so the caller's font selection is back in
// place on return.
int UpdateLineHeight(DeviceContext& dc, const FontSlots& fonts) {
  dc.SaveState();
  dc.SetFont(fonts[kValueTextFontSlot].font);
  const int height = dc.GetTextMetrics().height;
  dc.RestoreState();
  return height + 1;
}

int16_t ValueTextDisplayMode(int resultKind) {
  if (resultKind == kResultPoint) return 1;
  if (resultKind > kResultPoint && resultKind != kResultMixedUnit) return 2;
  return 0;
}

void AddValueText(ValueTextLayer& layer, const std::string& text, int resultKind, bool isExpression) {
  TextItem item;
  item.ordinal = static_cast<int16_t>(layer.texts.size());
  // Longer expressions are cut off at the limit without notice.
  item.text = text.substr(0, kMaxTextLength);
  item.visible = isExpression ? 1 : 0;
  item.displayMode = ValueTextDisplayMode(resultKind);
  item.font = layer.window.Fonts()[kValueTextFontSlot].font;
  Point2 topLeft = FrameSlot(layer, 0);
  if (!layer.texts.empty()) {
    const Point2 last = AbsoluteTopLeft(layer, layer.texts.back());
    const Real line = layer.lineHeight * layer.window.GetView().UnitsPerPixel().y;
    topLeft = {last.x, last.y - line};
    // Say the last text is at 0.8, a line is 0.5 and the view ends at 0: the new top 0.3 would
    // reach to -0.2, so it goes to 1.3, one line above the last text.
    if (topLeft.y - line < layer.window.GetView().Corners().ymin) topLeft.y += 2 * line;
  }
  item.anchor = kAnchorFrame;
  // The text starts with an empty box, since its extent is known only once its value is drawn.
  item.leftX = item.rightX = topLeft.x;
  item.topY = item.bottomY = topLeft.y;
  MakeTextRelative(item, layer.window.GetView(), layer.anchorPoint);
  layer.texts.push_back(item);
}

void StackTexts(ValueTextLayer& layer) {
  int line = 0;
  // Hidden texts take a line too, so the stack can show gaps.
  for (TextItem& item : layer.texts) {
    PlaceAbsolute(layer, item, kAnchorFrame, FrameSlot(layer, line++));
  }
}

std::string ValueTextShown(const TextItem& item, const std::string& formattedValue) {
  if (item.displayMode < kValueOnlyDisplayMode) return item.text + formattedValue;
  std::string value = formattedValue;
  // Only a leading " = " is removed: " = 3.5" becomes "3.5", and a value in another form is shown
  // whole.
  if (value.rfind(" = ", 0) == 0) value.erase(0, 3);
  return value;
}

void DrawValueTexts(ValueTextLayer& layer, Canvas& canvas, ColorRef colour) {
  TOAKWing& window = layer.window;
  const View& view = window.GetView();
  const LogFontRecord& font = window.Fonts()[kValueTextFontSlot].font;
  CanvasText text;
  text.font = font;
  text.colour = colour;
  text.box = layer.transparent ? TextBox::None : TextBox::Cells;
  text.boxColour = PaletteColor(window.ColorSlotAt(layer.backgroundSlot).index);
  text.exportSize = FontPixelsMagnitude(font.height);
  for (TextItem& item : layer.texts) {
    if (item.visible == 0) continue;
    // Without a formatter the value is empty and the expression stands alone.
    const std::string value = layer.formatValue ? layer.formatValue(item.text) : std::string();
    const std::string shown = ValueTextShown(item, value);
    const Point2 topLeft = AbsoluteTopLeft(layer, item);
    const Real x = view.WorldToScreenXReal(topLeft.x);
    const Real y = view.WorldToScreenYReal(topLeft.y);
    // A text starting left of or above the window is skipped and keeps the extent from its last
    // drawing.
    if (x < 0 || y < 0) continue;
    text.text = shown;
    text.at = {RoundToInt(x), RoundToInt(y)};
    canvas.Text(text);
    const DeviceSize extent = canvas.TextExtent(font, shown);
    item.rightX = topLeft.x + extent.width * view.UnitsPerPixel().x;
    item.bottomY = topLeft.y - extent.height * view.UnitsPerPixel().y;
  }
}

std::optional<std::size_t> FindTextAt(const ValueTextLayer& layer, DevicePoint mouse) {
  const std::optional<TextHit> hit = TextItemAt(layer.texts, layer.window.GetView(), layer.anchorPoint, mouse);
  if (!hit) return std::nullopt;
  return hit->index;
}

bool DragTextAt(ValueTextLayer& layer, DevicePoint mouse) {
  const std::optional<TextHit> hit = TextItemAt(layer.texts, layer.window.GetView(), layer.anchorPoint, mouse);
  if (!hit) return false;
  TextItem& item = layer.texts[hit->index];
  const View& view = layer.window.GetView();
  // Subtracting the grab offset gives the corner from which the rubber box starts.
  const DevicePoint topLeft{mouse.x - hit->grabOffset.x, mouse.y - hit->grabOffset.y};
  const DevicePoint dropped = DragRubberBox(layer.window, topLeft, hit->grabOffset,
                                            {hit->size.x, hit->size.y}, item.font.escapement);
  // A text attached to a point stays attached and only changes its distance from it.
  const int16_t anchor = item.anchor == kAnchorFrame ? kAnchorWorld : item.anchor;
  PlaceAbsolute(layer, item, anchor, view.ScreenToWorld(dropped));
  layer.window.SetModified();
  return true;
}
