// The shaded display mode on the screen (Qt back end, offscreen): a sphere of palette colour 4 in the space window
// shows that colour at full brightness over its middle, darker towards its rim, and the background beside it.
#include "docwin/Palette.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "platform/Color.h"
#include "resources/CommandIds.h"
#include "space/TKestRMWin.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/QtBackendTest.h"

#include <QApplication>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

constexpr int kSphereColour = 4;

void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

int Brightness(ColorRef c) { return RedOf(c) + GreenOf(c) + BlueOf(c); }

}  // namespace

using ShadedSceneOnScreen = QtBackendTest;

TEST_F(ShadedSceneOnScreen, TheSphereIsShadedFromItsMiddleToItsRim) {
  TKestRMWin window(nullptr, "prostor");
  ASSERT_TRUE(window.Create());
  window.SetFrame({40, 40, 500, 400});
  window.Show();
  Settle();
  SpaceFigure& figure = window.Space();
  figure.SetPosition(0, {0, 0, 0});
  ASSERT_EQ(window.RunNewStep(MakeFigureStep(STEP_FREE_POINT, {})), 0);
  figure.SetPosition(1, {0, 0, 1});
  ASSERT_EQ(window.RunNewStep(MakeFigureStep(STEP_FREE_POINT, {})), 0);
  ASSERT_EQ(window.MakeSphereFromCentre("A", "", "B", false), 0);
  figure.RoundSurfaceAt(0).fillColour = kSphereColour;
  // The whole sphere in the view.
  window.FitViewToFigure(1);
  ASSERT_TRUE(window.ExecuteCommand(CM_DISPLAY_SHADED));
  window.InvalidateLayer(TKest10Win::kBackgroundLayer);
  window.Invalidate();
  window.PaintPicture();
  Settle();

  int32_t x = 0, y = 0;
  window.ProjectToPixel({0, 0, 0}, x, y);
  const ColorRef middle = window.Picture().Pixel(x, y);
  const ColorRef full = PaletteColor(kSphereColour);
  EXPECT_LE(std::abs(RedOf(middle) - RedOf(full)), 3) << ColorHex(middle);
  EXPECT_LE(std::abs(GreenOf(middle) - GreenOf(full)), 3) << ColorHex(middle);
  EXPECT_LE(std::abs(BlueOf(middle) - BlueOf(full)), 3) << ColorHex(middle);

  // The rim: the projected radius is found by projecting a point of the sphere across the view.
  int32_t rx = 0, ry = 0;
  const Point3 E = window.Camera().eye;
  Point3 across{-E.y, E.x, 0};
  SetLength3(across, 0.93L);
  window.ProjectToPixel(across, rx, ry);
  const ColorRef nearRim = window.Picture().Pixel(rx, ry);
  EXPECT_LT(Brightness(nearRim), Brightness(middle)) << ColorHex(nearRim);
  EXPECT_GT(Brightness(nearRim), 0) << ColorHex(nearRim);

  // Far beside the sphere: the background.
  EXPECT_EQ(ColorHex(window.Picture().Pixel(2, 2)), ColorHex(PaletteColor(window.ColorSlotAt(0).index)));
  window.Destroy();
}
