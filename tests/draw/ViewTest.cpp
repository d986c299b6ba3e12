/*
 * Checks how a view maps world units to device pixels and back, and how zoom, pan and box changes
 * alter it, against numbers worked out by hand. The view tests call SetPicture and then Recompute,
 * directly or through SquareView, before they read anything. Later zooms, pans, boxes and pops are
 * read back without another Recompute, so those calls must leave the corners and scales up to date
 * themselves. World y grows upwards while device y grows downwards, which is why the expected y
 * values run the other way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "draw/View.h"
#include "kernel/Constants.h"

namespace {

// The default view is 10 units wide, so the scale is size / 10 pixels per unit in both directions.
// The origin shifts device coordinates and leaves the world corners alone.
View SquareView(int32_t size, int32_t originX = 0, int32_t originY = 0) {
  View view;
  view.SetPicture(size, size, originX, originY);
  view.Recompute();
  return view;
}

// 400 pixels over 10 units make 40 pixels per unit. At aspect 1 the 200 pixels of height then
// cover 5 units, hence -2.5 to 2.5.
TEST(View, NewViewShowsMinusFiveToFiveAroundThePictureCentre) {
  View view;
  view.SetPicture(400, 200);
  view.Recompute();
  EXPECT_EQ(view.Corners().xmin, -5);
  EXPECT_EQ(view.Corners().xmax, 5);
  EXPECT_EQ(view.Corners().ymin, -2.5L);
  EXPECT_EQ(view.Corners().ymax, 2.5L);
  EXPECT_EQ(view.Aspect(), 1);
  DevicePoint centre;
  EXPECT_TRUE(view.WorldToScreen({0, 0}, centre));
  EXPECT_EQ(centre.x, 200);
  EXPECT_EQ(centre.y, 100);
}

struct ClampCase {
  const char* name;
  int32_t originX;
  int32_t originY;
  Real x;
  Real y;
  int32_t deviceX;
  int32_t deviceY;
  bool xInside;
  bool yInside;
};

// Pixels 0 to 100 inclusive count as inside, so clamped values stop at -1 and 101, or at 299 and
// 401 with origin 300. The rounding row gives 50 + 2.6 = 52.6, which becomes 53, and 50 + 2.5 =
// 52.5, which must become 52 and not 53.
TEST(View, MappingClampsOnePixelOutsideThePicture) {
  // A 100 x 100 picture showing -5 .. 5: 10 pixels per unit.
  const ClampCase cases[] = {
      {"centre", 0, 0, 0, 0, 50, 50, true, true},
      {"right edge exactly", 0, 0, 5, -5, 100, 100, true, true},
      {"far right", 0, 0, 1e30L, 0, 101, 50, false, true},
      {"far left", 0, 0, -1e30L, 0, -1, 50, false, true},
      {"far up", 0, 0, 0, 1e30L, 50, -1, true, false},
      {"far down", 0, 0, 0, -6, 50, 101, true, false},
      {"rounding", 0, 0, 0.26L, -0.25L, 53, 52, true, true},
      {"printer page", 300, 200, 0, 0, 350, 250, true, true},
      {"printer far right", 300, 200, 1e30L, -1e30L, 401, 301, false, false},
      {"printer far left", 300, 200, -1e30L, 1e30L, 299, 199, false, false},
  };
  for (const ClampCase& c : cases) {
    SCOPED_TRACE(c.name);
    const View view = SquareView(100, c.originX, c.originY);
    EXPECT_EQ(view.WorldToScreenX(c.x), c.deviceX);
    EXPECT_EQ(view.WorldToScreenY(c.y), c.deviceY);
    int32_t x = 0;
    int32_t y = 0;
    EXPECT_EQ(view.WorldToScreenXChecked(c.x, x), c.xInside);
    EXPECT_EQ(view.WorldToScreenYChecked(c.y, y), c.yInside);
    // The checked calls store the clamped pixel even when they return false.
    EXPECT_EQ(x, c.deviceX);
    EXPECT_EQ(y, c.deviceY);
    DevicePoint p;
    EXPECT_EQ(view.WorldToScreen({c.x, c.y}, p), c.xInside && c.yInside);
  }
}

// With 10 pixels per unit, x is (375 - 300) / 10 - 5 = 2.5 and y is 5 - (225 - 200) / 10 = 2.5.
TEST(View, ScreenToWorldInvertsTheMappingWithTheOrigin) {
  const View view = SquareView(100, 300, 200);
  EXPECT_EQ(view.ScreenToWorldX(300), -5);
  EXPECT_EQ(view.ScreenToWorldY(200), 5);
  EXPECT_NEAR(static_cast<double>(view.ScreenToWorldX(375)), 2.5, 1e-15);
  EXPECT_NEAR(static_cast<double>(view.ScreenToWorldY(225)), 2.5, 1e-15);
  EXPECT_DOUBLE_EQ(static_cast<double>(view.WorldToScreenXReal(-5)), 300.0);
}

// While not printing, 350 is compared with 0 to 100 as it stands. While printing it becomes 350 -
// 300 = 50, and the far edge 400 still counts as inside.
TEST(View, PixelInPictureSubtractsTheOriginOnlyWhilePrinting) {
  View view = SquareView(100, 300, 200);
  EXPECT_FALSE(view.PixelInPicture(350, 250));
  view.SetPrinting(true);
  EXPECT_TRUE(view.PixelInPicture(350, 250));
  EXPECT_TRUE(view.PixelInPicture(400, 300));
  EXPECT_FALSE(view.PixelInPicture(401, 250));
}

// Here the clamp stops on the picture's edge, 10 and 20, and not one pixel outside as in the point
// mapping. World y = -1 gives the bottom, 20 + 50 + 10 = 80.
TEST(View, WorldRectToDeviceStaysInsideThePicture) {
  const View view = SquareView(100, 10, 20);
  const DeviceRect rect = view.WorldRectToDevice({-100, 0, -1, 100});
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.right, 60);
  EXPECT_EQ(rect.top, 20);
  EXPECT_EQ(rect.bottom, 80);
  const WorldRect back = view.DeviceRectToWorld(rect);
  EXPECT_EQ(back.xmin, -5);
  EXPECT_EQ(back.xmax, 0);
  EXPECT_EQ(back.ymax, 5);
  EXPECT_NEAR(static_cast<double>(back.ymin), -1, 1e-15);
}

// An empty picture is treated as 1 x 1, which keeps both scales finite. The far point then clamps
// to 1 + 1 = 2.
TEST(View, MinimisedWindowNeverDividesByZero) {
  View view;
  view.SetPicture(0, 0);
  view.Recompute();
  EXPECT_EQ(view.PictureWidth(), 1);
  EXPECT_EQ(view.PictureHeight(), 1);
  EXPECT_TRUE(std::isfinite(static_cast<double>(view.PixelsPerUnit().x)));
  EXPECT_TRUE(std::isfinite(static_cast<double>(view.UnitsPerPixel().y)));
  EXPECT_EQ(view.WorldToScreenX(1e6L), 2);
}

// A 4 x 2 box filling a square picture needs 0.02 units per pixel across and 0.01 down, so the
// aspect is 0.5.
TEST(View, ExactBoxSetsTheAspectAndCentreModeRestoresIt) {
  View view = SquareView(200);
  view.SetViewBox(0, 0, 4, 2, true);
  EXPECT_TRUE(view.CornerMode());
  EXPECT_EQ(view.Aspect(), 0.5L);
  EXPECT_EQ(view.Corners().ymax, 2);
  EXPECT_EQ(view.UnitsPerPixel().y / view.UnitsPerPixel().x, view.Aspect());
  view.SetViewCentre(1, 1, 3);
  EXPECT_FALSE(view.CornerMode());
  EXPECT_EQ(view.Aspect(), 1);
  EXPECT_EQ(view.Corners().xmin, -2);
  EXPECT_EQ(view.Corners().ymax, 4);
}

// The picture is four times as wide as it is high, so at aspect 1 a half height of 3 forces a half
// width of 12.
TEST(View, InexactBoxWidensTheViewToShowTheRequestedHeight) {
  View view;
  view.SetPicture(400, 100);
  view.Recompute();
  view.SetViewBox(0, 0, 1, 3, false);
  EXPECT_FALSE(view.CornerMode());
  EXPECT_EQ(view.HalfSizes().y, 3);
  EXPECT_EQ(view.HalfSizes().x, 12);
  EXPECT_EQ(view.Aspect(), 1);
}

TEST(View, ZoomOutAndInThenPoppingTwiceRestoresTheStart) {
  View view;
  view.SetPicture(300, 200);
  view.Recompute();
  view.SetViewBox(1, 2, 3, 1, true);
  // Empties the stack so that the depth of 3 below counts just the two zooms and the pan.
  view.ClearViewStack();
  const WorldRect start = view.Corners();
  view.ZoomView(true, 1.25L);
  view.PanView(0.01L, -0.01L);
  view.ZoomView(false, 1.25L);
  EXPECT_EQ(view.StackDepth(), 3u);
  EXPECT_TRUE(view.PopView());
  EXPECT_TRUE(view.PopView());
  EXPECT_TRUE(view.PopView());
  // Exact equality holds because popping brings back saved values; undoing the zoom by arithmetic
  // could leave rounding errors.
  EXPECT_EQ(view.Corners().xmin, start.xmin);
  EXPECT_EQ(view.Corners().xmax, start.xmax);
  EXPECT_EQ(view.Corners().ymin, start.ymin);
  EXPECT_EQ(view.Corners().ymax, start.ymax);
  EXPECT_TRUE(view.CornerMode());
  // A pop from an empty stack must report false and leave the painted flag set, as nothing
  // changed.
  view.viewPainted = true;
  EXPECT_FALSE(view.PopView());
  EXPECT_TRUE(view.viewPainted);
}

TEST(View, CentreModeStackRoundTripAndPan) {
  View view = SquareView(100);
  view.ZoomView(true, 2);
  EXPECT_EQ(view.HalfSizes().x, 10);
  // Pan amounts are fractions of the full view size: 0.25 * 20 = 5 and 0.5 * 20 = 10.
  view.PanView(0.25L, 0.5L);
  EXPECT_EQ(view.Centre().x, 5);
  EXPECT_EQ(view.Centre().y, 10);
  view.PopView();
  view.PopView();
  EXPECT_EQ(view.HalfSizes().x, 5);
  EXPECT_EQ(view.Centre().x, 0);
  view.ZoomView(false, 2);
  view.ResetView();
  EXPECT_EQ(view.StackDepth(), 0u);
  EXPECT_EQ(view.Corners().xmax, 5);
}

// The zero vector must give half pi, where atan2 would give 0. Just below the negative x axis the
// angle jumps from pi to -pi.
TEST(View, AngleOfVectorCoversEveryQuadrant) {
  const struct {
    Real x, y, angle;
  } cases[] = {{1, 0, 0}, {0, 1, HALF_PI}, {0, -1, -HALF_PI}, {0, 0, HALF_PI}, {-1, 0, PI}, {-1, -1e-30L, -PI},
               {-1, 1, 0.75L * PI}, {1, -1, -0.25L * PI}};
  for (const auto& c : cases) {
    EXPECT_NEAR(static_cast<double>(AngleOfVector(c.x, c.y)), static_cast<double>(c.angle), 1e-12)
        << "(" << static_cast<double>(c.x) << ", " << static_cast<double>(c.y) << ")";
  }
}

}  // namespace
