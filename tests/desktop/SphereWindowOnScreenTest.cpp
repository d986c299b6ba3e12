// The spherical window on a real display: opened from the window menu, it shows the sphere from the default eye
// as its disk and rim inside its drawing area; the mouse draws an arc on it, which the screen then shows.
#include "DesktopFixture.h"

#include "docwin/Palette.h"
#include "kernel/Vector3.h"
#include "resources/CommandIds.h"
#include "frame/TKestFrame.h"
#include "sphere/TKestSMWin.h"
#include "tests/support/TempDir.h"

namespace {

bool Dark(ColorRef c) { return c != kNoColor && ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) < 200; }

}  // namespace

TEST_F(DesktopTest, TheSphereIsOnTheScreenAndTheMouseDrawsOnIt) {
  IsolatedProgramFolders folders;
  TKestFrame frame(nullptr, "Quelmar");
  ASSERT_TRUE(frame.Create());
  frame.Show();
  ASSERT_TRUE(WaitUntil([&] { return Decorated(frame); }));
  Settle();
  ASSERT_TRUE(frame.ExecuteCommand(CM_NEW_SPHERICAL_WINDOW));
  auto* window = dynamic_cast<TKestSMWin*>(frame.Children().back().get());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return Decorated(*window); }));
  Settle(500);
  // A white background, the sphere's face light grey and its rim black, as a user sets them in "Razno > Boja".
  window->ColorSlotAt(0).index = 1;
  window->ColorSlotAt(TKestSWin::kFaceColourSlot).index = 18;
  window->ColorSlotAt(TKestSWin::kRimColourSlot).index = 0;
  window->InvalidateLayer(TKest10Win::kBackgroundLayer);
  window->RepaintNow();
  Settle(300);
  const Bitmap& picture = window->Picture();
  int32_t x = 0;
  int32_t y = 0;
  window->ProjectToPixel({0, 0, 0}, x, y);
  ASSERT_GT(x, 0);
  ASSERT_LT(x, picture.Width());
  EXPECT_EQ(picture.Pixel(x, y), PaletteColor(18));
  EXPECT_EQ(picture.Pixel(1, 1), PaletteColor(1));

  // Two points by the right button, the arc between them by a drag with the left one.
  Point3 eye{6, 8, 5};
  Normalize3(eye);
  Point3 u;
  Point3 w;
  PerpBasis3(eye, u, w, true);
  const auto pixelOf = [&](Real a, Real b) {
    Point3 p = eye + u * a + w * b;
    Normalize3(p);
    int32_t px = 0;
    int32_t py = 0;
    window->ProjectToPixel(p, px, py);
    return DevicePoint{px, py};
  };
  const DevicePoint from = pixelOf(-0.4L, 0);
  const DevicePoint to = pixelOf(0.4L, 0);
  const auto mouse = [&](MouseAction action, DevicePoint at, MouseButton button) {
    MouseEvent event;
    event.action = action;
    event.x = at.x;
    event.y = at.y;
    event.button = button;
    if (action == MouseAction::Press) window->OnMouseDown(event);
    if (action == MouseAction::Move) window->OnMouseMove(event);
    if (action == MouseAction::Release) window->OnMouseUp(event);
  };
  mouse(MouseAction::Press, from, MouseButton::Right);
  mouse(MouseAction::Press, to, MouseButton::Right);
  mouse(MouseAction::Press, from, MouseButton::Left);
  mouse(MouseAction::Move, pixelOf(0, 0.05L), MouseButton::None);
  mouse(MouseAction::Release, to, MouseButton::Left);
  Settle(300);
  EXPECT_EQ(window->Objects().segments.Last(), 0);
  const DevicePoint middle = pixelOf(0, 0);
  bool dark = false;
  for (int dy = -2; dy <= 2; ++dy) dark = dark || Dark(window->Picture().Pixel(middle.x, middle.y + dy));
  EXPECT_TRUE(dark) << "the arc crosses the middle of the sphere";
}
