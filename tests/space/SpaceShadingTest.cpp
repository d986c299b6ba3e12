// The shaded display mode of the space window: the colour and brightness of single pixels of round scenes, worked
// out from the geometry of the ray (its distance from a sphere's centre gives the cosine at the hit), the nearest
// surface winning, transparent surfaces and the cut of a hemisphere, and an empty figure left as it was.
#include <gtest/gtest.h>

#include <cmath>

#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "platform/Bitmap.h"
#include "space/RoundSurfaces.h"
#include "space/SpaceShading.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/FigureSteps.h"

namespace {

class SpaceShading : public SpaceWindowFixture {
 protected:
  RoundSurface& Surface(int i) { return window_->Space().RoundSurfaceAt(i); }
  DevicePoint PixelOf(const Point3& P) const {
    int32_t x = 0, y = 0;
    window_->ProjectToPixel(P, x, y);
    return {x, y};
  }
  // The cosine between the ray of the pixel and the normal of the sphere about O of radius R where the ray first
  // meets it; -1 when it misses.
  double SphereCosine(DevicePoint pixel, const Point3& O, Real R) const {
    const Point3 E = window_->Camera().eye;
    const Point3 X = window_->UnprojectPoint(window_->GetView().ScreenToWorld(pixel));
    Point3 d = X - E;
    Normalize3(d);
    const Real b = Dot3(E - O, d);
    const Real c = Dot3(E - O, E - O) - R * R;
    const Real disc = b * b - c;
    if (disc < 0) return -1;
    const Point3 H = E + d * (-b - std::sqrt(disc));
    return static_cast<double>(std::fabs(Dot3(H - O, d)) / R);
  }
};

// A unit sphere about the origin: the pixels over its middle and off it to the side are shaded by the cosine at
// the hit (50 + 50 cos, truncated), the corner keeps the background at full brightness.
TEST_F(SpaceShading, TheSphereIsShadedByTheCosineAtTheHit) {
  AddPoints({{0, 0, 0}, {0, 0, 1}});
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  Surface(0).fillColour = 4;
  window_->ProjectAllPoints(-1);
  SpaceShader shader(*window_);
  ASSERT_TRUE(shader.HasSomethingToShade());
  const DevicePoint centre = PixelOf({0, 0, 0});
  int checked = 0;
  for (int dx = 0; dx < 200; dx += 7) {
    const DevicePoint p{centre.x + dx, centre.y};
    const double cosine = SphereCosine(p, {0, 0, 0}, 1);
    const ShadedPixel got = shader.ShadePixel(p.x, p.y);
    if (cosine < 0) {
      EXPECT_EQ(got.colour, window_->ColorSlotAt(0).index) << dx;
      EXPECT_EQ(got.brightness, 100) << dx;
      continue;
    }
    ++checked;
    EXPECT_EQ(got.colour, 4) << dx;
    EXPECT_NEAR(got.brightness, 50 + 50 * cosine, 1.0) << dx;
  }
  EXPECT_GT(checked, 3);
  const ShadedPixel corner = shader.ShadePixel(0, 0);
  EXPECT_EQ(corner.colour, window_->ColorSlotAt(0).index);
  EXPECT_EQ(corner.brightness, 100);
}

// Two spheres about one centre: the outer one is met first; made transparent, it lets the inner one show.
TEST_F(SpaceShading, TheNearestSurfaceWinsAndTransparentOnesAreLeftOut) {
  AddPoints({{0, 0, 0}, {0, 0, 1}});
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "0.5", "", true), 0);
  Surface(0).fillColour = 4;
  Surface(1).fillColour = 5;
  window_->ProjectAllPoints(-1);
  const DevicePoint centre = PixelOf({0, 0, 0});
  EXPECT_EQ(SpaceShader(*window_).ShadePixel(centre.x, centre.y).colour, 4);
  Surface(0).transparent = 1;
  EXPECT_EQ(SpaceShader(*window_).ShadePixel(centre.x, centre.y).colour, 5);
  Surface(1).exists = 0;
  EXPECT_EQ(SpaceShader(*window_).ShadePixel(centre.x, centre.y).colour, window_->ColorSlotAt(0).index);
}

// A hemisphere seen from below: its base disk is met first; with the disk transparent the inside of the dome shows
// through the cut. Seen from above, the dome itself.
TEST_F(SpaceShading, AHemisphereShowsItsInsideThroughTheCut) {
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(1));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONSTRUCT_HEMISPHERE));
  ASSERT_EQ(window_->Space().LastRoundSurface(), 1);
  Surface(0).fillColour = 4;
  Surface(1).fillColour = 5;
  const Point3 O = window_->Space().Position(Surface(0).points[0]);
  const Point3 T = window_->Camera().lookAt;
  ASSERT_EQ(window_->SetEyePoint(T + Point3{30, 30, -40}), 0);
  window_->ProjectAllPoints(-1);
  const DevicePoint base = PixelOf(O);
  EXPECT_EQ(SpaceShader(*window_).ShadePixel(base.x, base.y).colour, 5);
  Surface(1).transparent = 1;
  EXPECT_EQ(SpaceShader(*window_).ShadePixel(base.x, base.y).colour, 4);
  // Seen from above, the dome.
  ASSERT_EQ(window_->SetEyePoint(T + Point3{30, 30, 40}), 0);
  window_->ProjectAllPoints(-1);
  const DevicePoint top = PixelOf(O + Point3{0, 0, 1});
  EXPECT_EQ(SpaceShader(*window_).ShadePixel(top.x, top.y).colour, 4);
}

// An empty figure paints nothing: the picture keeps what it had.
TEST_F(SpaceShading, AnEmptyFigurePaintsNothing) {
  SpaceShader shader(*window_);
  EXPECT_FALSE(shader.HasSomethingToShade());
}

// The display mode through the menu: "Sjenčeno" paints the shaded picture into the figure layer.
TEST_F(SpaceShading, TheMenuChoosesTheShadedMode) {
  AddPoints({{0, 0, 0}, {0, 0, 1}});
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  ASSERT_TRUE(window_->ExecuteCommand(CM_DISPLAY_SHADED));
  EXPECT_EQ(window_->RenderSettings().displayMode, DISPLAY_SHADED);
}

}  // namespace
