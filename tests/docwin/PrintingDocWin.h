#pragma once
// A document kind for the printing tests: it draws its values as texts inside its picture on the printer, and
// can be told to fail its drawing.
#include "tests/docwin/TestDocWin.h"

// A document kind that draws its values as texts inside its picture on the printer.
class TPrintingDocWin : public TTestDocWin {
 public:
  using TTestDocWin::TTestDocWin;
  bool failDrawing = false;
  std::vector<PicturePlacement> drawnAt;
  bool printingSeen = false;
  int16_t backgroundWhilePrinting = -1;
  int outputChanges = 0;

  void PrintOutputChanged() override { ++outputChanges; }

  bool DrawOnPrinter(DeviceContext& dc, const PicturePlacement& picture) override {
    if (failDrawing) return false;
    drawnAt.push_back(picture);
    printingSeen = Printing();
    backgroundWhilePrinting = ColorSlotAt(0).index;
    for (int16_t value : values) dc.TextOut(picture.left, picture.top, std::to_string(value));
    return true;
  }
  DeviceSize ScreenPictureSize() const override { return {400, 300}; }
  std::unique_ptr<TOAKWin> MakeBatchDocument() override {
    return std::make_unique<TPrintingDocWin>(nullptr, "batch");
  }
};

class PrintingTest : public DocWinTest {
 protected:
  TPrintingDocWin& NewPrintingWindow() {
    windows_.push_back(std::make_unique<TPrintingDocWin>(nullptr, "slika.tst"));
    auto& window = static_cast<TPrintingDocWin&>(*windows_.back());
    window.Create();
    window.Show();
    return window;
  }
};
