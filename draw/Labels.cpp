/*
 * Computes a label's pixel box from its anchor point.
 */
#include "draw/Labels.h"

DeviceRect PlaceLabel(const View& view, int32_t textWidth, int32_t textHeight, Point2& point, int h, int v) {
  DeviceRect rect;
  // For width 40, h = -1, 0, 1 moves the box left by 40, 20, 0.
  rect.left = view.WorldToScreenX(point.x) + (textWidth * (h - 1)) / 2;
  rect.top = view.WorldToScreenY(point.y) - ((v + 1) * textHeight) / 2;
  rect.right = rect.left + textWidth;
  rect.bottom = rect.top + textHeight;
  point = {view.ScreenToWorldX(rect.left), view.ScreenToWorldY(rect.top)};
  return rect;
}
