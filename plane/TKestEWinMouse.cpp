#include "plane/TKestEWin.h"

void TKestEWin::OnMouseDown(const MouseEvent& event) {
  const DevicePoint mouse{event.x, event.y};
  if (event.button == MouseButton::Left) MouseLeftDown(mouse);
  if (event.button == MouseButton::Right) MouseRightDown(mouse);
}

void TKestEWin::MouseLeftDown(DevicePoint /*mouse*/) {}

void TKestEWin::MouseRightDown(DevicePoint /*mouse*/) {}
