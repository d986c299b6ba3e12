#pragma once
// Which text lies under a device point: the box of a text runs from its top-left corner along its base line
// (turned by the font's escapement) and down by its height.
#include <optional>

#include "draw/TextAnchors.h"

struct TextHit {
  size_t index = 0;
  DevicePoint grabOffset;  // the point minus the screen position of the top-left corner
  DevicePoint size;        // width and height of the box in pixels
};

// Edge vectors of a box of `size` turned by `escapement` tenths of a degree, rounded to whole pixels.
void RotatedBoxEdges(DevicePoint size, int32_t escapement, DevicePoint& along, DevicePoint& down);
// Strictly inside the (possibly turned) box whose top-left corner is at offset zero.
bool InsideTextBox(DevicePoint offset, DevicePoint size, int32_t escapement);
// The first visible text in list order whose box holds the point.
std::optional<TextHit> TextItemAt(const TextList& list, const View& view, const AnchorPointFunction& anchorPoint,
                                  DevicePoint point);
