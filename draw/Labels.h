#pragma once
// Placement of a label beside a world point, given the extent of its text in the device's font.
#include <cstdint>

#include "draw/View.h"

// h: -1 the text ends at the point, 0 centred, 1 starts at it; v: -1 hangs below, 0 centred, 1 stands on it.
// Returns the text's device rectangle; `point` becomes the world point of its top-left corner.
DeviceRect PlaceLabel(const View& view, int32_t textWidth, int32_t textHeight, Point2& point, int h, int v);
// A label box that begins left of or above the device origin is not drawn.
inline bool LabelVisible(const DeviceRect& rect) { return rect.left >= 0 && rect.top >= 0; }
