// The model's area on the screen (Qt back end, offscreen): a hyperbolic window shows the unit disk, outlined in
// black, or the half-plane above the x-axis in the colour of slot 10 under its figure; the Euclidean plane shows
// only its background.
#include "docwin/Palette.h"
#include "plane/TKestEWin.h"
#include "platform/Color.h"
#include "tests/support/QtBackendTest.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

constexpr int kInsideColour = 4;  // neither the background (1) nor the outline (0)

void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

bool Dark(ColorRef c) { return c != kNoColor && ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) < 200; }

// Within two pixels: the device rounds the disk's bounding box and draws its outline inside it.
bool DarkAround(const Bitmap& picture, DevicePoint at) {
  for (int y = at.y - 2; y <= at.y + 2; ++y) {
    for (int x = at.x - 2; x <= at.x + 2; ++x) {
      if (Dark(picture.Pixel(x, y))) return true;
    }
  }
  return false;
}

// Shows the window on the world from -1.25 to 1.25 both ways (the shorter side of the drawing area) and paints it.
void ShowModel(TKestEWin& window) {
  ASSERT_TRUE(window.Create());
  window.SetFrame({40, 40, 400, 400});
  window.Show();
  Settle();
  window.ColorSlotAt(10).index = kInsideColour;
  window.GetView().SetViewCentre(0, 0, 1.25L);
  window.RecomputeView();
  window.InvalidateLayer(TKest10Win::kBackgroundLayer);
  window.Invalidate();
  window.PaintPicture();
  Settle();
}

ColorRef PixelAt(const TKestEWin& window, Point2 world) {
  DevicePoint at;
  EXPECT_TRUE(window.GetView().WorldToScreen(world, at)) << world.x << " " << world.y;
  return window.Picture().Pixel(at.x, at.y);
}

}  // namespace

using HyperbolicModelOnScreen = QtBackendTest;

TEST_F(HyperbolicModelOnScreen, TheModelAreaIsPaintedInItsSlotColour) {
  const ColorRef inside = PaletteColor(kInsideColour);
  const ColorRef background = PaletteColor(1);
  struct Case {
    const char* name;
    int hyperbolic;
    int halfPlane;
    Point2 world;
    ColorRef expected;
  };
  const Case cases[] = {
      {"disk centre", 1, 0, {0, 0.5L}, inside},
      {"disk near its lowest point", 1, 0, {0, -0.95L}, inside},
      {"outside the disk, a corner of the view", 1, 0, {1.1L, -1.1L}, background},
      {"outside the disk, below it", 1, 0, {0, -1.1L}, background},
      {"half-plane above the axis", 1, 1, {0.5L, 0.5L}, inside},
      {"half-plane below the axis", 1, 1, {0.5L, -0.5L}, background},
      {"Euclidean plane", 0, 0, {0, 0.5L}, background},
  };
  for (const Case& c : cases) {
    TKestEWin window(nullptr, "lik", c.hyperbolic, c.halfPlane);
    ShowModel(window);
    EXPECT_EQ(ColorHex(PixelAt(window, c.world)), ColorHex(c.expected)) << c.name;
    window.Destroy();
    Settle();
  }
}

TEST_F(HyperbolicModelOnScreen, TheDiskIsOutlinedInBlackAllRound) {
  TKestEWin window(nullptr, "lik", 1, 0);
  ShowModel(window);
  for (const Point2 onCircle : {Point2{1, 0}, Point2{-1, 0}, Point2{0, 1}, Point2{0, -1}, Point2{0.6L, -0.8L}}) {
    DevicePoint at;
    ASSERT_TRUE(window.GetView().WorldToScreen(onCircle, at));
    EXPECT_TRUE(DarkAround(window.Picture(), at)) << onCircle.x << " " << onCircle.y;
  }
  window.Destroy();
  Settle();
}
