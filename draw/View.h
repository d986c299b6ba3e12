#pragma once
// The view of a drawing window: which rectangle of the world plane the window's picture shows, the mapping
// between world coordinates and device pixels, and the stack of earlier views behind the last-view command.
//
// Two descriptions of the view are kept in step by Recompute(): in centre mode the centre, the half width and
// the aspect ratio are primary and the corners follow; in corner mode the corners are primary and the aspect
// ratio follows. The picture (width, height, origin) is set by the window before Recompute().
#include <cstdint>
#include <vector>

#include "kernel/Point.h"
#include "platform/DeviceContext.h"
#include "shell/Records.h"

// One saved view: the corners in corner mode, else centre x, centre y, half width, half height.
struct SavedView {
  Real values[4] = {0, 0, 0, 0};
  bool cornerMode = false;
  Real aspect = 1;
};

class View {
 public:
  // Initial state: centre mode, centre (0, 0), half sizes (5, 5), aspect 1, 50 pixels per unit.
  View() = default;

  // The picture the view is mapped onto, in device pixels. A width or height below 1 counts as 1, so a
  // minimised window never divides by zero.
  void SetPicture(int32_t width, int32_t height, int32_t originX = 0, int32_t originY = 0);
  void SetPrinting(bool printing) { printing_ = printing; }
  int32_t PictureWidth() const { return width_; }
  int32_t PictureHeight() const { return height_; }
  int32_t OriginX() const { return originX_; }
  int32_t OriginY() const { return originY_; }

  // Restores the invariants of the current mode for the current picture, then UpdateScale().
  void Recompute();
  // Units per pixel and pixels per unit from the half sizes and the picture size.
  void UpdateScale();

  // World to device.
  Real WorldToScreenXReal(Real x) const;
  Real WorldToScreenYReal(Real y) const;
  // A value outside the picture lands exactly one pixel beyond the picture edge on its side.
  int32_t WorldToScreenX(Real x) const;
  int32_t WorldToScreenY(Real y) const;
  bool WorldToScreenXChecked(Real x, int32_t& device) const;
  bool WorldToScreenYChecked(Real y, int32_t& device) const;
  bool WorldToScreen(Point2 p, DevicePoint& device) const;
  // Device to world.
  Real ScreenToWorldX(int32_t x) const;
  Real ScreenToWorldY(int32_t y) const;
  Point2 ScreenToWorld(DevicePoint p) const;
  bool PixelInPicture(int32_t x, int32_t y) const;
  bool InView(Point2 p) const;
  DeviceRect WorldRectToDevice(const WorldRect& rect) const;
  WorldRect DeviceRectToWorld(const DeviceRect& rect) const;

  // View changes. The Set operations push the current view first; the window repaints and marks its
  // document modified after them.
  void SetViewCentre(Real cx, Real cy, Real halfWidth);
  void SetViewBox(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact);
  void SetView(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact);
  // Fits the box into the view without a push: exactly in corner mode, else keeping the aspect ratio and
  // widening the view until the requested half height is shown.
  void FitViewToBox(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact);
  // Empties the stack and shows -5 .. 5 at equal scales around the origin.
  void ResetView();
  void ZoomView(bool out, Real factor);
  void PanView(Real dx, Real dy);

  // The view stack.
  void PushView();
  // False, the view unchanged, when the stack is empty; else restores the saved view and recomputes.
  bool PopView();
  void ClearViewStack() { stack_.clear(); }
  std::size_t StackDepth() const { return stack_.size(); }

  // While clear, the window's paint redraws every cached picture layer.
  bool viewPainted = false;

  // State.
  Point2 Centre() const { return centre_; }
  Point2 HalfSizes() const { return half_; }
  const WorldRect& Corners() const { return corners_; }
  bool CornerMode() const { return cornerMode_; }
  Real Aspect() const { return aspect_; }
  // Equal scales ask for aspect 1 before they set the centre; the next Recompute() derives the corners from it.
  void SetAspect(Real aspect) { aspect_ = aspect; }
  Point2 UnitsPerPixel() const { return unitsPerPixel_; }
  Point2 PixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  Point2 centre_{0, 0};
  Point2 half_{5, 5};
  WorldRect corners_{};
  bool cornerMode_ = false;
  Real aspect_ = 1;
  Point2 unitsPerPixel_{0.02L, 0.02L};
  Point2 pixelsPerUnit_{50, 50};
  std::vector<SavedView> stack_;  // the head is the back
  int32_t width_ = 500;
  int32_t height_ = 500;
  int32_t originX_ = 0;
  int32_t originY_ = 0;
  bool printing_ = false;
};

// Angle of the vector (x, y) in (-pi, pi]; +-pi/2 when |x| is below 1e-16.
Real AngleOfVector(Real x, Real y);
