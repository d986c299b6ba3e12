#pragma once
// The measure texts of a figure window: typed expressions shown with their current values, each a TextItem
// fixed in the world, to the window frame or to a point. They are stacked at the frame's top left, drawn in the
// measure-text font, found under the mouse and dragged.
#include <functional>
#include <optional>
#include <string>

#include "draw/TOAKWing.h"
#include "draw/TextAnchors.h"

struct ValueTextLayer {
  TOAKWing& window;
  TextList& texts;
  AnchorPointFunction anchorPoint = NoAnchorObjects;
  // The formatted value of an expression, " = ..." (FormatExpressionValue).
  std::function<std::string(const std::string& expression)> formatValue = {};
  int lineHeight = 1;          // UpdateLineHeight
  bool transparent = false;    // hyperbolic and spherical windows draw the texts without a background
  int backgroundSlot = 0;      // the colour slot behind the texts
};

inline constexpr int kFrameTextMargin = 3;  // pixels from the frame's left and top edges
inline constexpr int16_t kValueOnlyDisplayMode = 1000;

// The height of a character of font slot 2 on the device, plus one pixel.
int UpdateLineHeight(DeviceContext& dc, const FontSlots& fonts);

// The display mode of a new text for an evaluated result kind: 1 a point or vector, 2 the kinds above it
// except the number of mixed unit, else 0.
int16_t ValueTextDisplayMode(int resultKind);
// Appends a measure text fixed to the frame: at the top left for the first, else one line below the last one
// (two lines higher when that would leave the view).
void AddValueText(ValueTextLayer& layer, const std::string& text, int resultKind, bool isExpression);
// Fixes every text to the frame, stacked from the top left one line apart.
void StackTexts(ValueTextLayer& layer);
// What a text shows: the expression and its value, or from display mode 1000 on the value alone.
std::string ValueTextShown(const TextItem& item, const std::string& formattedValue);
// Draws the texts that show values, left- and top-aligned at their anchored place, in `colour`, and stores their
// boxes (world units) for the hit tests. They have no PiCTeX form.
void DrawValueTexts(ValueTextLayer& layer, Canvas& canvas, ColorRef colour);
// The text whose box holds the mouse.
std::optional<std::size_t> FindTextAt(const ValueTextLayer& layer, DevicePoint mouse);
// Drags the text under the mouse with the rubber box: it goes where it is dropped, a frame text becomes a world
// text, and the document is modified. False when no text is under the mouse.
bool DragTextAt(ValueTextLayer& layer, DevicePoint mouse);
