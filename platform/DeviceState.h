/*
 * Stores what the setters are given and hands it back through the getters, without drawing
 * anything. A deriving surface reads the current values through State() at the moment it draws, so
 * a change affects only later drawing. Saving copies the whole state onto a stack and restoring
 * takes the newest copy back, so pairs may nest.
 */
#pragma once
// The drawing state every device context keeps (pen, brush, font, colours, modes, current position, clip polygon)
// with its save stack. Surfaces derive from it and read the state when they draw.
#include "platform/DeviceContext.h"

#include <vector>

// Whatever is added here is saved and restored with the rest, because the struct is copied as a
// whole.
struct DeviceDrawingState {
  DevicePen pen;
  DeviceBrush brush = DeviceBrush::Solid(0xFFFFFF);
  LogFontRecord font;
  ColorRef textColor = 0;
  ColorRef backgroundColor = 0xFFFFFF;
  BackgroundMode backgroundMode = BackgroundMode::Opaque;
  TextAlign align;
  RasterOp rasterOp = RasterOp::Copy;
  FillMode fillMode = FillMode::Alternate;
  DevicePoint position;
  // Kept apart from the points, so that clipping to an empty polygon differs from not clipping at
  // all.
  bool clipped = false;
  std::vector<DevicePoint> clip;
  FillMode clipMode = FillMode::Winding;
};

class StatefulDeviceContext : public DeviceContext {
 public:
  void SetPen(const DevicePen& pen) override { state_.pen = pen; }
  DevicePen Pen() const override { return state_.pen; }
  void SetBrush(const DeviceBrush& brush) override { state_.brush = brush; }
  DeviceBrush Brush() const override { return state_.brush; }
  void SetFont(const LogFontRecord& font) override { state_.font = font; }
  LogFontRecord Font() const override { return state_.font; }
  void SetTextColor(ColorRef color) override { state_.textColor = color; }
  ColorRef TextColor() const override { return state_.textColor; }
  void SetBackgroundColor(ColorRef color) override { state_.backgroundColor = color; }
  ColorRef BackgroundColor() const override { return state_.backgroundColor; }
  void SetBackgroundMode(BackgroundMode mode) override { state_.backgroundMode = mode; }
  BackgroundMode GetBackgroundMode() const override { return state_.backgroundMode; }
  void SetTextAlign(TextAlign align) override { state_.align = align; }
  TextAlign GetTextAlign() const override { return state_.align; }
  void SetRasterOp(RasterOp op) override { state_.rasterOp = op; }
  RasterOp GetRasterOp() const override { return state_.rasterOp; }
  void SetFillMode(FillMode mode) override { state_.fillMode = mode; }
  FillMode GetFillMode() const override { return state_.fillMode; }
  void SaveState() override { saved_.push_back(state_); }
  // Moving out of the top entry avoids copying the clip points; the emptied entry is then dropped.
  void RestoreState() override {
    if (saved_.empty()) return;
    state_ = std::move(saved_.back());
    saved_.pop_back();
  }
  void MoveTo(int x, int y) override { state_.position = {x, y}; }
  DevicePoint CurrentPosition() const override { return state_.position; }
  void SetClipPolygon(std::span<const DevicePoint> points, FillMode mode) override {
    state_.clipped = true;
    // The points are copied, so the caller's array need not outlive the call.
    state_.clip.assign(points.begin(), points.end());
    state_.clipMode = mode;
  }
  void ClearClip() override {
    state_.clipped = false;
    state_.clip.clear();
  }

 protected:
  // Read-only for deriving classes: they change the state through the setters, for example MoveTo
  // to record where a line ended.
  const DeviceDrawingState& State() const { return state_; }

 private:
  DeviceDrawingState state_;
  std::vector<DeviceDrawingState> saved_;
};
