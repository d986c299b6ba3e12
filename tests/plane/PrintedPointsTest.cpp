// Points on the printed page: a marker is as large on paper as on the screen (its radius in screen pixels scaled
// to the printer's resolution), the label stays clear of it there as it does on the screen, and it stands where
// the screen has it beside its point, however large the print format makes the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "docwin/TPrnSpecsDlg.h"
#include "draw/DeviceCanvas.h"
#include "figure/StepCodes.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"

namespace {

constexpr int kScreenPpi = 96;
constexpr int kPrinterPpi = 600;

class PrintedPoints : public PlaneWindowsTest {
 protected:
  // The triangle ABC with A at the origin, every point with the marker kind, only the label of A shown.
  TKest2Win& OnePoint(short marker) {
    TKest2Win& window = ShownWindow();
    EXPECT_EQ(window.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"3", "4", "5"})), 0);
    for (int i = 0; i < 3; ++i) window.Points().LabelRecord(i).marker = marker;
    window.Points().LabelRecord(1).shown = 0;
    window.Points().LabelRecord(2).shown = 0;
    return window;
  }

  static int Width(const DrawRecord& r) { return r.points[1].x - r.points[0].x; }
};

TEST_F(PrintedPoints, DiscMarkersAreAsLargeOnPaperAsOnTheScreen) {
  for (const short marker : {short{1}, short{2}}) {
    TKest2Win& window = OnePoint(marker);
    RecordingDeviceContext screen;
    {
      DeviceCanvas canvas(screen, window.GetView());
      window.PaintOverlay(canvas, -1);
    }
    const auto onScreen = screen.RecordsOf(DrawKind::Ellipse);
    ASSERT_EQ(onScreen.size(), 3u) << marker;
    RecordingDeviceContext printer(RecordingDeviceContext::PrinterCaps(kPrinterPpi, true));
    ASSERT_TRUE(window.PrintPicturePage(printer, {}));
    const auto onPaper = printer.RecordsOf(DrawKind::Ellipse);
    ASSERT_EQ(onPaper.size(), 3u) << marker;
    // The same size in inches: the screen's diameter times 600 / 96, within a pixel of rounding on each side.
    const double expected = Width(onScreen[0]) * double{kPrinterPpi} / kScreenPpi;
    EXPECT_NEAR(Width(onPaper[0]), expected, expected * 0.15) << marker;
  }
}

TEST_F(PrintedPoints, CrossMarkersAreAsLargeOnPaperAsOnTheScreen) {
  TKest2Win& window = OnePoint(4);
  RecordingDeviceContext printer(RecordingDeviceContext::PrinterCaps(kPrinterPpi, true));
  ASSERT_TRUE(window.PrintPicturePage(printer, {}));
  // The cross's arms span 2 r + 1 = 7 screen pixels: about 44 printer pixels. The triangle's sides are hundreds
  // of printer pixels long: the arms are the lines under 100.
  int longestArm = 0;
  for (const DrawRecord& r : printer.RecordsOf(DrawKind::Line)) {
    const int length = std::max(std::abs(r.points[1].x - r.points[0].x), std::abs(r.points[1].y - r.points[0].y));
    if (length < 100) longestArm = std::max(longestArm, length);
  }
  EXPECT_NEAR(longestArm, 7 * kPrinterPpi / kScreenPpi, 6);
}

TEST_F(PrintedPoints, ThePrintedLabelDoesNotCoverItsMarker) {
  TKest2Win& window = OnePoint(1);
  RecordingDeviceContext printer(RecordingDeviceContext::PrinterCaps(kPrinterPpi, true));
  ASSERT_TRUE(window.PrintPicturePage(printer, {}));
  const auto discs = printer.RecordsOf(DrawKind::Ellipse);
  ASSERT_FALSE(discs.empty());
  const DrawRecord& disc = discs[0];
  const int centreX = (disc.points[0].x + disc.points[1].x) / 2;
  const int centreY = (disc.points[0].y + disc.points[1].y) / 2;
  const int radius = Width(disc) / 2;
  for (const DrawRecord& r : printer.RecordsOf(DrawKind::Text)) {
    if (r.text != "A") continue;
    // The label's box starts right of and below the point; the disc's lower right quarter must not reach into it.
    // The box's corner is the text's reference point (left, top).
    const int dx = std::max(0, r.points[0].x - centreX);
    const int dy = std::max(0, r.points[0].y - centreY);
    EXPECT_GT(dx * dx + dy * dy, (radius - 1) * (radius - 1)) << "label at " << r.points[0].x << "," << r.points[0].y
                                                              << ", disc about " << centreX << "," << centreY
                                                              << " of radius " << radius;
  }
}

// A label's offset follows the picture from the screen to the paper: a picture printed at 3 inches from a window
// of about 4 has every label where the screen has it, not about 1.4 times (and on a wider screen three times) as
// far from its point, beside another one. Two offsets of point A, 30 screen pixels apart, are 30 times the
// picture's scale apart on paper, whatever the printer's resolution and the print format's width.
TEST_F(PrintedPoints, ALabelStandsWhereTheScreenPutsItOnAnyPrintedWidth) {
  struct Row {
    int ppi;
    const char* widthCm;
    Real widthInches;
  };
  const Row rows[] = {{600, "7.62", 3}, {300, "7.62", 3}, {600, "15.24", 6}, {1200, "5.08", 2}};
  for (const Row& row : rows) {
    TKest2Win& window = OnePoint(1);
    const std::string dialog = "PRNSPX" + std::to_string(window.GetPrintFormat().dialogVariant);
    backend_.QueueDialog(DialogScript(dialog).Type(PRINT::WIDTH, row.widthCm).Press(kOkButton));
    ASSERT_TRUE(window.ExecuteCommand(CM_PRINT_FORMAT));
    ASSERT_NEAR(static_cast<double>(window.GetPrintFormat().pictureWidth), static_cast<double>(row.widthInches), 1e-9);
    const auto labelAt = [&](short offset) {
      window.Points().LabelRecord(0).offsetX = offset;
      window.Points().LabelRecord(0).offsetY = offset;
      RecordingDeviceContext printer(RecordingDeviceContext::PrinterCaps(row.ppi, true));
      EXPECT_TRUE(window.PrintPicturePage(printer, {}));
      for (const DrawRecord& r : printer.RecordsOf(DrawKind::Text)) {
        if (r.text == "A") return r.points[0];
      }
      ADD_FAILURE() << "no label A";
      return DevicePoint{};
    };
    const DevicePoint first = labelAt(10);
    const DevicePoint second = labelAt(40);
    // Printer pixels per screen pixel of the picture.
    const double scale = row.ppi * static_cast<double>(row.widthInches) / window.ClientSize().width;
    EXPECT_NEAR(second.x - first.x, 30 * scale, 1.5) << row.ppi << " dpi, " << row.widthCm << " cm";
    EXPECT_NEAR(second.y - first.y, 30 * scale, 1.5) << row.ppi << " dpi, " << row.widthCm << " cm";
  }
}

}  // namespace
