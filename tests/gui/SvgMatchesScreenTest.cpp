// The SVG export of a plane window against the window's own picture (Qt, offscreen): the exported file, drawn by
// a reader nobody here wrote (rsvg-convert), sets its texts where the screen sets them, in the same size, and draws
// a line of one pixel on one row of pixels as the screen does, not blurred over two.
#include "figure/StepCodes.h"
#include "tests/draw/ExternalReaders.h"
#include "tests/gui/ModalAnswers.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/QtPlaneWindowTest.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// The box of the dark pixels (each channel below 128) inside a rectangle; an empty box when there are none.
struct Ink {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool Empty() const { return right < left; }
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

Ink InkIn(const std::function<int(int, int)>& darkness, int x0, int y0, int x1, int y1) {
  Ink ink;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (darkness(x, y) < 128) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

// How dark a pixel is, 0 (white) to 255 (black), on the screen and in the drawn SVG.
int ScreenDarkness(const Bitmap& picture, int x, int y) {
  const ColorRef c = picture.Pixel(x, y);
  return 255 - static_cast<int>(((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) / 3);
}
int ImageDarkness(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return 255 - (c.red() + c.green() + c.blue()) / 3;
}

// Runs the window's SVG export as a user does: the file name typed into the save dialog, the settings dialog
// taken as it comes, the confirmation closed.
void ExportSvgAsTheUserDoes(TKest2Win& window, const std::string& path) {
  WhenFileDialog(path);
  WhenModal("SVG postavke", [](QWidget* dialog) { Press(dialog, 1); });
  WhenModal("uspjeh", [](QWidget* box) { PressOkOfMessageBox(box); });
  window.ExportSvg();
  QtPlaneWindowTest::ServePostedEvents();
}

}  // namespace

using SvgMatchesScreen = QtPlaneWindowTest;

TEST_F(SvgMatchesScreen, TextsSizesAnchorsAndThinLinesAreTheScreens) {
  if (!export_check::ToolInstalled("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin)";
  TKest2Win& window = OpenWindow(0, {40, 40, 420, 420}, 5);
  // The triangle A (0, 0), B (3, 0), C (3, 4) with labelled corners, the y axis (a line of one pixel) with
  // labelled ticks, a free text in the empty lower left.
  ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"3", "4", "5"})), 0);
  window.axes.shown = true;
  window.axes.kind = kAxesYOnly;
  window.tickSettings.labelFlags = 2;  // y labels
  AddLowerLeftText();
  RepaintWindow();
  const Bitmap& picture = window.Picture();
  const View& view = window.GetView();
  const int width = view.PictureWidth();
  const int height = view.PictureHeight();

  const std::string path = folders_.Dir().File("ekran.svg");
  ExportSvgAsTheUserDoes(window, path);
  ASSERT_TRUE(std::filesystem::exists(path)) << "the export wrote no file";
  const std::string svg = export_check::ReadText(path);
  EXPECT_EQ(svg.find("\"Symbol\""), std::string::npos) << "tick labels in a face the screen does not use";
  const std::filesystem::path kept = export_check::WriteExport("svg-against-screen.svg", svg);
  const std::filesystem::path png = export_check::ExportFolder() / "svg-against-screen.png";
  const std::filesystem::path log = export_check::ExportFolder() / "svg-against-screen.log";
  ASSERT_TRUE(export_check::Run("rsvg-convert -f png -o '" + png.string() + "' '" + kept.string() + "'", log))
      << export_check::ReadText(log);
  const QImage drawn(QString::fromStdString(png.string()));
  ASSERT_EQ(drawn.width(), width);
  ASSERT_EQ(drawn.height(), height);
  // The screen's picture beside it, for a look.
  QImage shown(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const ColorRef c = picture.Pixel(x, y);
      shown.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
  }
  shown.save(QString::fromStdString((export_check::ExportFolder() / "svg-against-screen.screen.png").string()));

  const auto screen = [&](int x, int y) { return ScreenDarkness(picture, x, y); };
  const auto file = [&](int x, int y) { return ImageDarkness(drawn, x, y); };
  const auto expectSameInk = [&](const char* what, int x0, int y0, int x1, int y1) {
    SCOPED_TRACE(what);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width - 1);
    y1 = std::min(y1, height - 1);
    const Ink onScreen = InkIn(screen, x0, y0, x1, y1);
    const Ink inFile = InkIn(file, x0, y0, x1, y1);
    ASSERT_FALSE(onScreen.Empty());
    ASSERT_FALSE(inFile.Empty());
    // Within a pixel (the screen does not smooth its letters; the reader does), widths within a fortieth.
    EXPECT_NEAR(inFile.left, onScreen.left, 1);
    EXPECT_NEAR(inFile.top, onScreen.top, 1);
    EXPECT_NEAR(inFile.bottom, onScreen.bottom, 1);
    EXPECT_NEAR(inFile.Width(), onScreen.Width(), std::max(2, onScreen.Width() / 40));
    EXPECT_NEAR(inFile.Height(), onScreen.Height(), 1);
  };

  // The free text: between the left edge and the tick labels.
  DevicePoint topLeft;
  DevicePoint bottomRight;
  view.WorldToScreen(Point2{-5, -2.5L}, topLeft);
  view.WorldToScreen(Point2{-1.2L, -5}, bottomRight);
  expectSameInk("free text", topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
  // The label of B with the point's marker: below the point, clear of the sides (AB on the point's row, BC
  // above it).
  DevicePoint b;
  view.WorldToScreen(Point2{3, 0}, b);
  expectSameInk("label of B", b.x - 30, b.y + 2, b.x + 30, b.y + 30);
  // The label of the tick at y = 3, left of the y axis: centred on its tick on the screen and in the file.
  DevicePoint tick;
  view.WorldToScreen(Point2{0, 3}, tick);
  expectSameInk("y tick label", tick.x - 50, tick.y - 15, tick.x - 7, tick.y + 15);

  // The y axis, one pixel wide: its column is black in the file too, the columns beside it stay white.
  DevicePoint onAxis;
  view.WorldToScreen(Point2{0, -2.5L}, onAxis);
  int column = -1;
  for (int x = onAxis.x - 3; x <= onAxis.x + 3; ++x) {
    if (screen(x, onAxis.y) > 200) column = x;
  }
  ASSERT_GE(column, 0) << "no axis on the screen";
  EXPECT_GT(file(column, onAxis.y), 200);
  EXPECT_LT(file(column - 1, onAxis.y), 40);
  EXPECT_LT(file(column + 1, onAxis.y), 40);
}
