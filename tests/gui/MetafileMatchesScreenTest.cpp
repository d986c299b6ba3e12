// The figure as an enhanced metafile from a plane window on the Qt back end (offscreen): the background covers the
// whole drawing area and the bounds in the header lie inside it.
#include "docwin/Palette.h"
#include "figure/StepCodes.h"
#include "platform/EmfPlayer.h"
#include "platform/EmfReader.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/QtPlaneWindowTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The box of the dark pixels (each channel below 128) of a picture inside a rectangle.
struct InkBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

template <class Dark>
InkBox InkIn(Dark dark, int x0, int y0, int x1, int y1) {
  InkBox box;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!dark(x, y)) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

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

// The picture offered beside the metafile on the clipboard is the window's picture: the same size, and a free text
// as wide and as high as on the screen (it used to come out in a font of its point size in pixels, a quarter
// narrower, the letters pressed together).
TEST_F(MetafileMatchesScreen, TheClipboardPreviewShowsFreeTextsAsTheScreenDoes) {
  TKest2Win& window = OpenWindow(0, {40, 40, 420, 420}, 5);
  AddLowerLeftText();
  RepaintWindow();
  const Bitmap& screen = window.Picture();
  ASSERT_TRUE(window.FigureToMetafile(true));
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  const QImage preview = QImage::fromData(data->data("image/png"), "PNG");
  ASSERT_FALSE(preview.isNull());
  const DeviceSize client = window.ClientPictureSize();
  EXPECT_EQ(preview.width(), client.width);
  EXPECT_EQ(preview.height(), client.height);

  const int x0 = 0, y0 = 0, x1 = std::min(preview.width(), client.width), y1 = std::min(preview.height(), client.height);
  const InkBox shown = InkIn(
      [&](int x, int y) {
        const ColorRef c = screen.Pixel(x, y);
        return (c & 0xFF) < 128 && ((c >> 8) & 0xFF) < 128 && ((c >> 16) & 0xFF) < 128;
      },
      x0, y0, x1, y1);
  const InkBox copied = InkIn(
      [&](int x, int y) {
        const QColor c(preview.pixel(x, y));
        return c.red() < 128 && c.green() < 128 && c.blue() < 128;
      },
      x0, y0, x1, y1);
  ASSERT_GE(shown.right, shown.left) << "no text on the screen";
  EXPECT_NEAR(copied.left, shown.left, 1);
  EXPECT_NEAR(copied.right, shown.right, 1);
  EXPECT_NEAR(copied.top, shown.top, 1);
  EXPECT_NEAR(copied.bottom, shown.bottom, 1);
}
