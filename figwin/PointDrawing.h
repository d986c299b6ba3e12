#pragma once
// The point layer of a figure window: markers, labels with primes and subscripts, their hit tests and drags, and
// the coordinate text of a point. Every routine takes the drawing window and the figure's point tables, so it
// works for any figure window kind; the points are drawn once, to any canvas.
#include <string>

#include "draw/TOAKWing.h"
#include "figure/PointTables.h"

// The font slots of the point layer.
inline constexpr int kLabelFontSlot = 0;
inline constexpr int kValueTextFontSlot = 2;
inline constexpr int kSubscriptFontSlot = 3;

// A figure's points as the drawing routines see them.
struct PointLayer {
  TOAKWing& window;
  PointTables& points;
  int dimension = 2;  // 3: a space figure, whose screen positions come from its projection
  // Printing and high-resolution output scale the label offsets (and printing lowers labels by a sixth of a
  // line); only screen drawing stores the label boxes.
  Real offsetScale = 1;
  bool printing = false;
  bool highResolution = false;
  int markerRadius = 3;     // pixels
  int fillColorIndex = 19;  // palette index of marker kind 2: the fill colour of the current colour slot
  int labelBoxSlot = 0;     // the colour slot opaque labels are boxed in: the background, or the sphere's face
};

// Where the label of a point stands, relative to the point's screen position (pixels).
struct LabelBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The label's width and height in the device's label and subscript fonts: the wider of the letter plus one
// subscript character per subscript digit, and the letter with its primes; one label line high.
LabelBox MeasureLabel(Canvas& canvas, const FontSlots& fonts, int labelCode, int& letterWidth);

// The point's screen position and whether it lies in the picture; false for a dead point.
bool PointScreenPosition(const PointLayer& layer, int i, DevicePoint& position, bool& inPicture);

// Draws the alive, visible points that lie in the picture: all when which < 0, else point which. The labels
// are in `colour` (a colour reference); PiCTeX typesets them at the point shifted by the label offset.
void DrawPoints(const PointLayer& layer, Canvas& canvas, int which, ColorRef colour);

// The coordinates of point i in the window's number format: "(x,y)" or "(x,y,z)" bracketed, else "x y" (the
// PiCTeX form). withOffset shifts by the label offset in world units; planar gives a space point's projected
// plane coordinates (from the plane table).
std::string PointCoordinatesText(const PointLayer& layer, int i, bool bracketed, bool withOffset, bool planar);

// The first alive point (lowest number) with a shown label whose box holds the mouse strictly inside; -1 when
// none. `box` gets the label's device rectangle.
int FindLabelAt(const PointLayer& layer, DevicePoint mouse, DeviceRect& box);
// Drags the label under the mouse with the rubber box; the displacement is added to its offset and the document
// is marked modified. False when no label is under the mouse.
bool DragLabel(const PointLayer& layer, DevicePoint mouse);
