/*
 * Lets the user drag a box outline over a window's picture. Each mouse position becomes a corner,
 * the corner a closed outline, and the outline is drawn over a fresh copy of layer 0, so no
 * earlier outline has to be erased.
 */
#include "docwin/RubberBoxDrag.h"

#include "docwin/TPreWin.h"

#include <cmath>
#include <memory>

std::vector<DevicePoint> RubberBoxOutline(DevicePoint topLeft, DeviceSize size, int angleTenths) {
  DevicePoint u{size.width, 0};
  DevicePoint v{0, size.height};
  if (angleTenths != 0) {
    // Turns tenths of a degree into radians. With y growing downwards, a 100 by 50 box at 900 gets
    // u = (0, -100) and v = (50, 0): its width runs up and its height to the right.
    const double a = angleTenths * 0.00174533;
    u = {static_cast<int>(std::lround(size.width * std::cos(a))), -static_cast<int>(std::lround(size.width * std::sin(a)))};
    v = {static_cast<int>(std::lround(size.height * std::sin(a))), static_cast<int>(std::lround(size.height * std::cos(a)))};
  }
  const DevicePoint p = topLeft;
  return {p, {p.x + u.x, p.y + u.y}, {p.x + u.x + v.x, p.y + u.y + v.y}, {p.x + v.x, p.y + v.y}, p};
}

namespace {

// Copies layer 0 back over the window's picture and, unless `box` is empty, draws the box on it inverted.
void ShowBoxOverLayer(TPreWin& window, const std::vector<DevicePoint>& box) {
  {
    // The inner scope releases the drawing context before the picture is shown.
    std::unique_ptr<DeviceContext> dc = window.DrawingContext();
    window.BlitPictureLayer(0, *dc);
    if (!box.empty()) {
      dc->SaveState();
      dc->SetRasterOp(RasterOp::NotXor);
      dc->SetPen(DevicePen::Solid(MakeRgb(0, 0, 0)));
      dc->SetBrush(DeviceBrush::Null());
      dc->Polyline(box);
      dc->RestoreState();
    }
  }
  window.ShowPicture();
}

}  // namespace

DevicePoint DragRubberBox(TPreWin& window, DevicePoint topLeft, DevicePoint grab, DeviceSize size, int angleTenths) {
  const auto cornerAt = [grab](const MouseEvent& event) { return DevicePoint{event.x - grab.x, event.y - grab.y}; };
  ShowBoxOverLayer(window, RubberBoxOutline(cornerAt(window.LastMouse()), size, angleTenths));
  const std::optional<MouseEvent> release = window.TrackDrag([&](const MouseEvent& event) {
    ShowBoxOverLayer(window, RubberBoxOutline(cornerAt(event), size, angleTenths));
  });
  // Without a release event the window may be gone, so it is not touched again.
  if (!release) return topLeft;
  ShowBoxOverLayer(window, {});
  const DevicePoint end = cornerAt(*release);
  // Only the corner must lie within the picture, edges included; the rest of the box may reach
  // beyond.
  if (end.x < 0 || end.y < 0 || end.x > window.PictureWidth() || end.y > window.PictureHeight()) return topLeft;
  return end;
}
