/*
 * Converts both ways between a rectangle of the world plane and device pixels, with world y
 * growing upwards and device y downwards. Recompute settles the corners, centre, half sizes and
 * aspect, and UpdateScale turns them into the two factors that the conversions use. After a change
 * of picture size, mode, centre or corners, Recompute must therefore run before a coordinate is
 * converted. SetViewCentre and SetViewBox save the old view on the stack before they change it,
 * and zooming and panning go through these two, so PopView can undo them.
 */
#include "draw/View.h"

#include <algorithm>
#include <cmath>

#include "kernel/Constants.h"
#include "base/RealText.h"
#include "kernel/Vector2.h"

void View::SetPicture(int32_t width, int32_t height, int32_t originX, int32_t originY) {
  width_ = std::max<int32_t>(width, 1);
  height_ = std::max<int32_t>(height, 1);
  originX_ = originX;
  originY_ = originY;
}

void View::Recompute() {
  const Real w = width_;
  const Real h = height_;
  // With an 800 by 400 picture, corners 10 wide and 5 high give aspect 800 * 5 / (10 * 400) = 1.
  // The other branch inverts this: aspect 1 and half width 5 give half height 400 * 1 * 5 / 800 =
  // 2.5.
  if (cornerMode_) {
    aspect_ = w * (corners_.ymax - corners_.ymin) / ((corners_.xmax - corners_.xmin) * h);
    centre_ = {(corners_.xmin + corners_.xmax) / 2, (corners_.ymin + corners_.ymax) / 2};
    half_ = {(corners_.xmax - corners_.xmin) / 2, (corners_.ymax - corners_.ymin) / 2};
  } else {
    half_.y = h * aspect_ * half_.x / w;
    corners_ = {centre_.x - half_.x, centre_.x + half_.x, centre_.y - half_.y, centre_.y + half_.y};
  }
  UpdateScale();
}

void View::UpdateScale() {
  unitsPerPixel_ = {2 * half_.x / width_, 2 * half_.y / height_};
  pixelsPerUnit_ = {1 / unitsPerPixel_.x, 1 / unitsPerPixel_.y};
}

Real View::WorldToScreenXReal(Real x) const { return (x - corners_.xmin) * pixelsPerUnit_.x + originX_; }

Real View::WorldToScreenYReal(Real y) const { return (corners_.ymax - y) * pixelsPerUnit_.y + originY_; }

namespace {

// The clamped device value of a picture offset `a` along an axis of `size` pixels: 1 when it lies in the
// picture, 0 beyond the far edge, -1 before the near edge.
int ClampToPicture(Real a, int32_t size, int32_t origin, int32_t& device) {
  // The range is tested before rounding, so a far away offset never reaches the integer
  // conversion. An offset equal to the size still counts as inside: for size 500 and origin 0, 500
  // gives 500 and 500.2 gives 501.
  if (a > size) {
    device = origin + size + 1;
    return 0;
  }
  if (a < 0) {
    device = origin - 1;
    return -1;
  }
  device = RoundToInt(a) + origin;
  return 1;
}

}  // namespace

int32_t View::WorldToScreenX(Real x) const {
  int32_t device = 0;
  ClampToPicture((x - corners_.xmin) * pixelsPerUnit_.x, width_, originX_, device);
  return device;
}

int32_t View::WorldToScreenY(Real y) const {
  int32_t device = 0;
  ClampToPicture((corners_.ymax - y) * pixelsPerUnit_.y, height_, originY_, device);
  return device;
}

bool View::WorldToScreenXChecked(Real x, int32_t& device) const {
  return ClampToPicture((x - corners_.xmin) * pixelsPerUnit_.x, width_, originX_, device) == 1;
}

bool View::WorldToScreenYChecked(Real y, int32_t& device) const {
  return ClampToPicture((corners_.ymax - y) * pixelsPerUnit_.y, height_, originY_, device) == 1;
}

bool View::WorldToScreen(Point2 p, DevicePoint& device) const {
  // Both axes are converted before the results are combined, so device.y is set even when x lies
  // outside.
  const bool xIn = WorldToScreenXChecked(p.x, device.x);
  const bool yIn = WorldToScreenYChecked(p.y, device.y);
  return xIn && yIn;
}

Real View::ScreenToWorldX(int32_t x) const { return Real(x - originX_) * unitsPerPixel_.x + corners_.xmin; }

Real View::ScreenToWorldY(int32_t y) const { return corners_.ymax - Real(y - originY_) * unitsPerPixel_.y; }

Point2 View::ScreenToWorld(DevicePoint p) const { return {ScreenToWorldX(p.x), ScreenToWorldY(p.y)}; }

bool View::PixelInPicture(int32_t x, int32_t y) const {
  // Only when printing are the coordinates taken to include the picture origin. Both edges count
  // as inside, as they do in ClampToPicture.
  if (printing_) {
    x -= originX_;
    y -= originY_;
  }
  return x >= 0 && x <= width_ && y >= 0 && y <= height_;
}

bool View::InView(Point2 p) const {
  return PointInRect2(p, corners_.xmin, corners_.xmax, corners_.ymin, corners_.ymax);
}

DeviceRect View::WorldRectToDevice(const WorldRect& rect) const {
  DeviceRect out;
  // WorldToScreenX and WorldToScreenY may land one pixel outside, which max and min pull back to
  // the edge. A rectangle wholly to the right of a 500 pixel picture at origin 0 gets left 501 and
  // right 500, so the result can be inverted.
  out.left = std::max(WorldToScreenX(rect.xmin), originX_);
  out.right = std::min(WorldToScreenX(rect.xmax), originX_ + width_);
  out.top = std::max(WorldToScreenY(rect.ymax), originY_);
  out.bottom = std::min(WorldToScreenY(rect.ymin), originY_ + height_);
  return out;
}

WorldRect View::DeviceRectToWorld(const DeviceRect& rect) const {
  return {ScreenToWorldX(rect.left), ScreenToWorldX(rect.right), ScreenToWorldY(rect.bottom),
          ScreenToWorldY(rect.top)};
}

void View::PushView() {
  SavedView saved;
  saved.cornerMode = cornerMode_;
  saved.aspect = aspect_;
  if (cornerMode_) {
    saved.values[0] = corners_.xmin;
    saved.values[1] = corners_.xmax;
    saved.values[2] = corners_.ymin;
    saved.values[3] = corners_.ymax;
  } else {
    saved.values[0] = centre_.x;
    saved.values[1] = centre_.y;
    saved.values[2] = half_.x;
    // PopView does not rely on this value: Recompute derives the half height again, so a view
    // saved before a resize fits the present picture.
    saved.values[3] = half_.y;
  }
  stack_.push_back(saved);
}

bool View::PopView() {
  if (stack_.empty()) return false;
  const SavedView saved = stack_.back();
  stack_.pop_back();
  aspect_ = saved.aspect;
  // The mode has to be restored before the values, since it decides what the four numbers mean and
  // which branch Recompute takes.
  cornerMode_ = saved.cornerMode;
  if (cornerMode_) {
    corners_ = {saved.values[0], saved.values[1], saved.values[2], saved.values[3]};
  } else {
    centre_ = {saved.values[0], saved.values[1]};
    half_ = {saved.values[2], saved.values[3]};
  }
  Recompute();
  viewPainted = false;
  return true;
}

void View::SetViewCentre(Real cx, Real cy, Real halfWidth) {
  PushView();
  centre_ = {cx, cy};
  half_.x = halfWidth;
  aspect_ = 1;
  cornerMode_ = false;
  Recompute();
  viewPainted = false;
}

void View::SetViewBox(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact) {
  PushView();
  FitViewToBox(cx, cy, halfWidth, halfHeight, exact);
  viewPainted = false;
}

void View::SetView(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact) {
  if (exact) {
    SetViewBox(cx, cy, halfWidth, halfHeight, true);
  } else {
    SetViewCentre(cx, cy, halfWidth);
  }
}

// Neither pushes the old view nor clears viewPainted; SetViewBox does both around this call.
void View::FitViewToBox(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact) {
  cornerMode_ = exact;
  if (exact) {
    corners_ = {cx - halfWidth, cx + halfWidth, cy - halfHeight, cy + halfHeight};
    Recompute();
    return;
  }
  centre_ = {cx, cy};
  half_.x = halfWidth;
  Recompute();
  // In an 800 by 400 picture at aspect 1, a box with half sizes 5 and 5 first gives half height
  // 2.5. The half width then becomes 5 * 5 / 2.5 = 10, and the second Recompute yields the wanted
  // 5.
  if (half_.y < halfHeight) {
    half_.x = halfHeight * half_.x / half_.y;
    Recompute();
  }
}

void View::ResetView() {
  stack_.clear();
  centre_ = {0, 0};
  half_ = {5, 5};
  aspect_ = 1;
  cornerMode_ = false;
  Recompute();
}

void View::ZoomView(bool out, Real factor) {
  // With factor 2 a half width of 5 becomes 10 when zooming out and 2.5 when zooming in. In centre
  // mode only the half width is passed on, and the half height follows from aspect 1.
  const Point2 half = out ? Point2{half_.x * factor, half_.y * factor} : Point2{half_.x / factor, half_.y / factor};
  if (cornerMode_) {
    SetViewBox(centre_.x, centre_.y, half.x, half.y, true);
  } else {
    SetViewCentre(centre_.x, centre_.y, half.x);
  }
}

void View::PanView(Real dx, Real dy) {
  // The steps are fractions of the full view size: dx 0.25 with half width 5 moves the centre by
  // 2.5 of the 10 units shown.
  const Point2 centre{centre_.x + 2 * dx * half_.x, centre_.y + 2 * dy * half_.y};
  if (cornerMode_) {
    SetViewBox(centre.x, centre.y, half_.x, half_.y, true);
  } else {
    SetViewCentre(centre.x, centre.y, half_.x);
  }
}

Real AngleOfVector(Real x, Real y) {
  if (std::fabs(x) < EPS_ZERO) return y >= 0 ? HALF_PI : -HALF_PI;
  Real angle = std::atan(y / x);
  // atan only covers the right half plane, so the left half is turned by pi: (-1, -1) gives pi/4 -
  // pi = -3pi/4, and (-1, 0) gives pi.
  if (x < 0) angle += y >= 0 ? PI : -PI;
  return angle;
}
