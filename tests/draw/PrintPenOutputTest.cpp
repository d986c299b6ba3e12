// While a drawing window prints, its pens follow the printer: printing on, the print format's colour choice and
// the printer's extra width; afterwards they are the screen's again.
#include <gtest/gtest.h>

#include "draw/TOAKWing.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "tests/support/TempDir.h"

namespace {

class TPenProbeWin : public TOAKWing {
 public:
  using TOAKWing::TOAKWing;
  using TOAKWing::SetPrintFormat;
  PenOutput seen;
  bool DrawOnPrinter(DeviceContext& dc, const PicturePlacement& picture) override {
    (void)dc;
    (void)picture;
    seen = GetPenOutput();
    return true;
  }
};

TEST(PrintPenOutput, PensFollowThePrinterOnlyWhileTheWindowPrints) {
  IsolatedProgramFolders folders;
  HeadlessBackend backend;
  SetCurrentBackend(&backend);
  {
    TPenProbeWin window(nullptr, "crtež");
    window.Create();
    for (const bool color : {false, true}) {
      PrintFormat format = window.GetPrintFormat();
      format.colorPrinter = color ? 1 : 0;
      window.SetPrintFormat(format);
      RecordingDeviceContext printer(RecordingDeviceContext::PrinterCaps(600, color));
      ASSERT_TRUE(window.PrintPicturePage(printer, {}));
      EXPECT_TRUE(window.seen.printing) << color;
      EXPECT_EQ(window.seen.colorPrinter, color);
      EXPECT_EQ(window.seen.printerExtraWidth, window.PrinterPenWidth());
      EXPECT_FALSE(window.GetPenOutput().printing) << color;
    }
    window.Destroy();
  }
  SetCurrentBackend(nullptr);
}

}  // namespace
