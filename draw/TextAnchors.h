#pragma once
// Anchoring of texts: the reference corner of a text is stored relative to its anchor point, which is the
// world origin for a world text, the view centre for a frame text, or the position of an object.
#include <functional>

#include "draw/TextList.h"
#include "draw/View.h"
#include "kernel/Point.h"

// World position of an object anchor; a window without anchor objects answers (0, 0).
using AnchorPointFunction = std::function<Point2(int16_t anchor)>;
Point2 NoAnchorObjects(int16_t anchor);

// The point the reference corner of `item` is measured from.
Point2 TextAnchorOrigin(const TextItem& item, const View& view, const AnchorPointFunction& anchorPoint);
// Add or subtract the anchor point to left x and top y (right x and bottom y are absolute already).
void MakeTextAbsolute(TextItem& item, const View& view, const AnchorPointFunction& anchorPoint);
void MakeTextRelative(TextItem& item, const View& view, const AnchorPointFunction& anchorPoint);
// After the view's half sizes changed: frame texts scale their offsets so that they keep their place in the
// window. A zero old half size leaves the texts alone.
void RescaleFrameTexts(TextList& list, Point2 newHalf, Point2 oldHalf);
