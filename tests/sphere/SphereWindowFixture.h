#pragma once
// A spherical document window on the headless back end, with what the window tests need of it: free points at
// chosen places of the sphere, the pixel a point of the sphere is seen at, mouse events, and the document as its
// bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"
#include "sphere/TKestSMWin.h"
#include "tests/support/TempDir.h"

class SphereWindowFixture : public ::testing::Test {
 protected:
  SphereWindowFixture() {
    SetCurrentBackend(&backend_);
    window_ = NewWindow();
  }
  ~SphereWindowFixture() override {
    if (window_ != nullptr) window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  static std::unique_ptr<TKestSMWin> NewWindow() {
    auto window = std::make_unique<TKestSMWin>(nullptr, "sfera");
    window->Create();
    window->SetFrame({0, 0, 500, 500});
    window->Show();
    return window;
  }

  static Point3 Unit(Point3 p) {
    Normalize3(p);
    return p;
  }
  // A point of the sphere facing the default eye (6, 8, 5), moved by (a, b) across the line of sight.
  static Point3 Front(Real a, Real b) {
    const Point3 eye = Unit({6, 8, 5});
    Point3 u;
    Point3 w;
    PerpBasis3(eye, u, w, true);
    return Unit(eye + u * a + w * b);
  }

  // A free point at p (a step, as the right button makes it); its index.
  int AddPoint(const Point3& p) {
    SphereFigure& figure = window_->Sphere();
    figure.SetPosition(figure.Points().LastPoint() + 1, p);
    ConstructionStep step;
    NewConstructionStep(step, STEP_FREE_POINT, -1);
    EXPECT_EQ(window_->ExecuteStep(step), 0);
    return figure.Points().LastPoint();
  }
  short RunStep(StepCode code, std::initializer_list<short> operands) {
    ConstructionStep step;
    NewConstructionStep(step, code);
    int k = 0;
    for (short value : operands) step.operands[k++] = value;
    return window_->ExecuteStep(step);
  }
  Point3 PositionOf(int i) const { return window_->Sphere().Position(i); }
  // The fill of the triangle of three points in a palette colour.
  static FillPolygon TriangleFill(int a, int b, int c, int16_t colour) {
    FillPolygon fill;
    fill.points[0] = static_cast<int16_t>(a);
    fill.points[1] = static_cast<int16_t>(b);
    fill.points[2] = static_cast<int16_t>(c);
    fill.points[3] = -1;
    fill.color = colour;
    return fill;
  }

  // The pixel where the window shows the point of the sphere.
  DevicePoint PixelOf(const Point3& p) const {
    int32_t x = 0;
    int32_t y = 0;
    window_->ProjectToPixel(p, x, y);
    return {x, y};
  }
  // The point of the sphere the mouse finds at the pixel where p is seen.
  Point3 UnderPixel(const Point3& p) const {
    Point3 X;
    EXPECT_TRUE(window_->SpherePointAt(PixelOf(p), X));
    return X;
  }
  void Press(const Point3& p, MouseButton button = MouseButton::Left) { Mouse(MouseAction::Press, p, button); }
  void MoveTo(const Point3& p) { Mouse(MouseAction::Move, p, MouseButton::None); }
  void Release(const Point3& p) { Mouse(MouseAction::Release, p, MouseButton::Left); }
  void Mouse(MouseAction action, const Point3& p, MouseButton button) {
    const DevicePoint pixel = PixelOf(p);
    MouseEvent event;
    event.action = action;
    event.x = pixel.x;
    event.y = pixel.y;
    event.button = button;
    if (action == MouseAction::Press) window_->OnMouseDown(event);
    if (action == MouseAction::Move) window_->OnMouseMove(event);
    if (action == MouseAction::Release) window_->OnMouseUp(event);
  }
  // Press at `from`, move through the steps and release at `to`.
  void Drag(const Point3& from, const Point3& to, int steps = 4) {
    Press(from);
    for (int k = 1; k <= steps; ++k) {
      const Real t = static_cast<Real>(k) / steps;
      MoveTo(Unit(from * (1 - t) + to * t));
    }
    Release(to);
  }

  // The document as the window writes it now.
  std::vector<uint8_t> DocumentBytes(const std::string& name = "snapshot.qls") {
    const std::string path = folders_.Dir().File(name);
    window_->SetDocumentPath(path, true);
    EXPECT_TRUE(window_->WriteDocument());
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    return bytes;
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKestSMWin> window_;
};
