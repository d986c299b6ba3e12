// The figure as an enhanced metafile from a plane window on the Qt back end (offscreen): the background covers the
// whole drawing area and the bounds in the header lie inside it.
#include "docwin/Palette.h"
#include "figure/StepCodes.h"
#include "platform/EmfPlayer.h"
#include "platform/EmfReader.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/QtPlaneWindowTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

int32_t Int32At(const std::vector<uint8_t>& bytes, std::size_t at) {
  int32_t v = 0;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

}  // namespace

using MetafileMatchesScreen = QtPlaneWindowTest;

TEST_F(MetafileMatchesScreen, BackgroundCoversTheDrawingAreaAndBoundsStayInside) {
  TKest2Win& window = OpenWindow(0, {40, 40, 900, 650});
  ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"3", "4", "5"})), 0);
  window.axes.shown = true;
  window.axes.arrows = true;
  window.tickSettings.labelFlags = 3;
  RepaintWindow();
  const DeviceSize client = window.ClientPictureSize();
  ASSERT_TRUE(window.FigureToMetafile(true));
  std::vector<uint8_t> bytes;
  // The header's bounds: the smallest box of everything drawn, inside the drawing area as the screen cuts it.
  ASSERT_TRUE(backend_.ClipboardMetafile(bytes));
  ASSERT_GE(bytes.size(), 88u);
  const int32_t left = Int32At(bytes, 8), top = Int32At(bytes, 12), right = Int32At(bytes, 16),
                bottom = Int32At(bytes, 20);
  EXPECT_GE(left, 0);
  EXPECT_GE(top, 0);
  EXPECT_LE(right, client.width - 1);
  EXPECT_LE(bottom, client.height - 1);
  // Played back at its own size, the picture is the window's background to its last row and column, as on the
  // screen (away from the axes and the figure).
  const std::optional<EmfPicture> picture = EmfPicture::FromBytes(bytes);
  ASSERT_TRUE(picture.has_value());
  Bitmap played(client.width, client.height);
  {
    std::unique_ptr<DeviceContext> dc = backend_.CreateBitmapContext(played);
    dc->FillRect({0, 0, client.width, client.height}, DeviceBrush::Solid(MakeRgb(1, 2, 3)));
    PlayMetafile(*picture, *dc, {0, 0, client.width, client.height});
  }
  const ColorRef background = window.Picture().Pixel(5, 5);
  for (const DevicePoint p : {DevicePoint{5, 5}, DevicePoint{5, client.height - 1}, DevicePoint{client.width - 1, 5},
                              DevicePoint{client.width - 1, client.height - 1}, DevicePoint{5, client.height - 40}}) {
    EXPECT_EQ(played.Pixel(p.x, p.y), background) << p.x << "," << p.y;
    EXPECT_EQ(window.Picture().Pixel(p.x, p.y), background) << p.x << "," << p.y;
  }
}
