/*
 * Converts the reference corner of a text between its stored form, relative to the anchor, and
 * world coordinates. Both directions use the same origin, so they cancel out only while the item's
 * anchor, the view centre and the object's position stay unchanged between them.
 */
#include "draw/TextAnchors.h"

Point2 NoAnchorObjects(int16_t) { return {0, 0}; }

Point2 TextAnchorOrigin(const TextItem& item, const View& view, const AnchorPointFunction& anchorPoint) {
  if (item.anchor == kAnchorWorld) return {0, 0};
  if (item.anchor == kAnchorFrame) return view.Centre();
  // An empty function would throw when called, hence the fallback to the world origin.
  return anchorPoint ? anchorPoint(item.anchor) : Point2{0, 0};
}

void MakeTextAbsolute(TextItem& item, const View& view, const AnchorPointFunction& anchorPoint) {
  const Point2 origin = TextAnchorOrigin(item, view, anchorPoint);
  item.leftX += origin.x;
  item.topY += origin.y;
}

void MakeTextRelative(TextItem& item, const View& view, const AnchorPointFunction& anchorPoint) {
  const Point2 origin = TextAnchorOrigin(item, view, anchorPoint);
  item.leftX -= origin.x;
  item.topY -= origin.y;
}

void RescaleFrameTexts(TextList& list, Point2 newHalf, Point2 oldHalf) {
  if (oldHalf.x == 0 || oldHalf.y == 0) return;
  for (TextItem& item : list) {
    if (item.anchor != kAnchorFrame) continue;
    // An offset of 2 in a half width of 4 becomes 4 when the half width grows to 8: still halfway
    // to the edge.
    item.leftX *= newHalf.x / oldHalf.x;
    item.topY *= newHalf.y / oldHalf.y;
  }
}
