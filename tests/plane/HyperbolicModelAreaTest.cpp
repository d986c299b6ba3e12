// The model's area under a hyperbolic figure on the printed page and in the SVG file: the unit disk (outlined in
// black) or the half-plane above the x-axis, in the colour of slot 10. (The screen: tests/gui.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "docwin/Palette.h"
#include "platform/Color.h"
#include "tests/draw/ExternalReaders.h"
#include "tests/plane/PlaneWindowsFixture.h"

namespace {

constexpr int kInsideColour = 4;  // a colour neither the background (1) nor the outline (0) has

class HyperbolicModelArea : public PlaneWindowsTest {
 protected:
  // A 400 by 400 drawing area showing the world from -1.25 to 1.25 both ways: one unit is 160 pixels.
  TKestEWin& Shown(int hyperbolic, int halfPlane) {
    auto window = std::make_unique<TKestEWin>(nullptr, "lik", hyperbolic, halfPlane);
    TKestEWin& shown = *window;
    owned_.push_back(std::move(window));
    shown.Create();
    shown.SetFrame({0, 0, 400, 400});
    shown.SetFrame({0, 0, 400, 800 - shown.ClientSize().height});
    shown.Show();
    shown.PaintPicture();
    shown.ColorSlotAt(10).index = kInsideColour;
    shown.GetView().SetViewCentre(0, 0, 1.25L);
    shown.RecomputeView();
    shown.InvalidateLayer(TKest10Win::kBackgroundLayer);
    shown.PaintPicture();
    return shown;
  }

  void TearDown() override {
    for (auto& w : owned_) w->Destroy();
    owned_.clear();
  }

  std::vector<std::unique_ptr<TKestEWin>> owned_;
};

TEST_F(HyperbolicModelArea, ThePrintedPageHasTheDiskUnderTheFigure) {
  TKestEWin& window = Shown(1, 0);
  RecordingDeviceContext printer(RecordingDeviceContext::PrinterCaps(600, true));
  ASSERT_TRUE(window.PrintPicturePage(printer, {}));
  const auto ellipses = printer.RecordsOf(DrawKind::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ColorHex(ellipses[0].brush.color), ColorHex(PaletteColor(kInsideColour)));
  EXPECT_EQ(ColorHex(ellipses[0].pen.color), ColorHex(PaletteColor(0)));
  // A circle: as wide as high, and far larger than on the 400-pixel screen.
  const int width = ellipses[0].points[1].x - ellipses[0].points[0].x;
  const int height = ellipses[0].points[1].y - ellipses[0].points[0].y;
  EXPECT_NEAR(width, height, 2);
  EXPECT_GT(width, 2 * 320);
}

TEST_F(HyperbolicModelArea, TheEuclideanPlaneHasNoModelArea) {
  TKestEWin& window = Shown(0, 0);
  RecordingDeviceContext printer(RecordingDeviceContext::PrinterCaps(600, true));
  ASSERT_TRUE(window.PrintPicturePage(printer, {}));
  EXPECT_TRUE(printer.RecordsOf(DrawKind::Ellipse).empty());
  EXPECT_TRUE(printer.RecordsOf(DrawKind::Polygon).empty());
  const std::string path = folders_.Dir().File("ravnina.svg");
  backend_.QueueFileDialogAnswer(path);
  backend_.QueueDialog(DialogScript("SVG").Press(kOkButton));
  backend_.QueueMessageBoxAnswer(1);
  window.ExportSvg();
  const std::string text = export_check::ReadText(path);
  EXPECT_NE(text.find("</svg>"), std::string::npos);
  EXPECT_EQ(text.find("<circle"), std::string::npos);
  EXPECT_EQ(text.find("<polygon"), std::string::npos);
}

TEST_F(HyperbolicModelArea, TheSvgFileHasTheDiskAndTheHalfPlane) {
  struct Case {
    const char* name;
    int halfPlane;
    std::string element;
  };
  const std::string fill = ColorHex(PaletteColor(kInsideColour));
  const std::string black = ColorHex(PaletteColor(0));
  // The disk about the picture's centre (200, 200) of radius 160 pixels; the half-plane: the picture above the
  // x-axis, which runs through its middle row.
  const Case cases[] = {
      {"disk", 0, "<circle cx=\"200\" cy=\"200\" r=\"160\" fill=\"" + fill + "\" stroke=\"" + black + "\""},
      {"half-plane", 1, "<polygon fill=\"" + fill + "\""},
  };
  for (const Case& c : cases) {
    TKestEWin& window = Shown(1, c.halfPlane);
    const std::string path = folders_.Dir().File(std::string(c.name) + ".svg");
    backend_.QueueFileDialogAnswer(path);
    backend_.QueueDialog(DialogScript("SVG").Press(kOkButton));
    backend_.QueueMessageBoxAnswer(1);
    window.ExportSvg();
    const std::string text = export_check::ReadText(path);
    const size_t at = text.find(c.element);
    EXPECT_NE(at, std::string::npos) << c.name << "\n" << text;
    if (c.halfPlane == 1) {
      EXPECT_NE(text.find("points=\"0,200 400,200 400,0 0,0\"", at), std::string::npos) << c.name;
    }
  }
}

}  // namespace
