// Printing on a recording printer surface: text pages, the picture's place on the page, its frame, batches of
// documents over each other on one page, and the print-format dialog.
#include "docwin/TPrnSpecsDlg.h"
#include "docwin/TTextout.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/docwin/PrintingDocWin.h"

namespace {

// The form feed splits the text into two pages and the line ends split a page into lines. Margins
// are measured from the paper's edge while drawing starts at the printable area, so one inch at
// 600 ppi less the 100-pixel offset puts the first line at 500.
TEST(TextPrintout, PrintsPagesFromTheMarginsInThePrinterFont) {
  RecordingDeviceContext printer(RecordingDeviceContext::PrinterCaps(600, false));
  LogFontRecord font;
  font.SetFaceName("Courier New");
  TTextout printout("popis", "prvi red\r\ndrugi red\fna drugoj strani", font, 12, 1.0L, 1.0L);
  int pages = 0;
  std::vector<int> textsPerPage;
  // The first callback runs ahead of a page and empties the records, the second counts after it.
  // The records left at the end are therefore those of the last page alone.
  PrintAllPages(
      printout, printer, [&] { printer.ClearRecords(); },
      [&] {
        ++pages;
        textsPerPage.push_back(static_cast<int>(printer.RecordsOf(DrawKind::Text).size()));
      });
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(textsPerPage, (std::vector<int>{2, 1}));
  const auto texts = printer.RecordsOf(DrawKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "na drugoj strani");
  // 12 / 72 * 600 = 100; the minus sign asks for the height of the characters rather than of the
  // whole line cell.
  EXPECT_EQ(texts[0].font.height, -100);  // 12 points at 600 ppi
  EXPECT_EQ(texts[0].points[0], (DevicePoint{600 - 100, 600 - 100}));
}

// The left margin of 0.1 inch is raised to 0.25, which is 75 pixels at 300 ppi, less the 50-pixel
// offset. Lines are 12 / 72 * 300 = 50 pixels apart.
TEST(TextPrintout, LinesFollowEachOtherByTheHeightOfM) {
  RecordingDeviceContext printer(RecordingDeviceContext::PrinterCaps(300, true));
  TTextout printout("t", "a\r\nb\r\nc", LogFontRecord{}, 12, 0.1L, 1.0L);  // the margin is kept at 0.25 inch
  printout.PrintPage(printer);
  // Printing a page moves the printout on, so HasPage turns false once the text is used up.
  EXPECT_FALSE(printout.HasPage());
  const auto texts = printer.RecordsOf(DrawKind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].points[0].x, 75 - 50);
  EXPECT_EQ(texts[1].points[0].y - texts[0].points[0].y, 50);  // the em of a 50-pixel font
}

// Left is 1.0 * 600 - 100 = 500 and top is 1.5 * 600 - 100 = 800. The width is 3 * 600 = 1800, and
// the height follows from the 400 by 300 proportions: 1800 * 300 / 400 = 1350.
TEST(PicturePlacement, FollowsThePrintFormatAndKeepsTheProportions) {
  const DeviceCaps caps = RecordingDeviceContext::PrinterCaps(600, true);  // offsets of 100 pixels
  const PicturePlacement picture = PrintedPicturePlacement(caps, 3.0L, 1.0L, 1.5L, 400, 300);
  EXPECT_EQ(picture.left, 500);
  EXPECT_EQ(picture.top, 800);
  EXPECT_EQ(picture.Width(), 1800);
  EXPECT_EQ(picture.Height(), 1350);
  // A width below a quarter inch prints a quarter inch wide.
  EXPECT_EQ(PrintedPicturePlacement(caps, 0.1L, 1.0L, 1.0L, 400, 300).Width(), 150);
}

// Right and bottom of the rectangle lie one past the picture, so the right line runs at x = 109
// and the bottom one at y = 69. Lines at 110 and 70 would fall outside the picture.
TEST(PicturePlacement, TheFrameRunsInsideTheRightAndBottomEdges) {
  RecordingDeviceContext dc(RecordingDeviceContext::PrinterCaps(600, true));
  DrawPictureFrame(dc, {10, 20, 110, 70}, 2);  // 100 by 50 pixels at (10, 20)
  const auto lines = dc.RecordsOf(DrawKind::Line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].points, (std::vector<DevicePoint>{{10, 20}, {110, 20}}));
  EXPECT_EQ(lines[1].points, (std::vector<DevicePoint>{{109, 20}, {109, 70}}));
  EXPECT_EQ(lines[2].points, (std::vector<DevicePoint>{{109, 69}, {10, 69}}));
  EXPECT_EQ(lines[3].points, (std::vector<DevicePoint>{{10, 69}, {10, 20}}));
  for (const DrawRecord& line : lines) EXPECT_EQ(line.pen, DevicePen::Solid(0, 3));
}

// An empty document list makes the page print the window's own document. Printing() holds during
// DrawOnPrinter and is off again afterwards, while the printer's metrics stay readable.
TEST_F(PrintingTest, ThePicturePrintsAtItsPlaceWithItsFrame) {
  TPrintingDocWin& window = NewPrintingWindow();
  window.values = {5};
  PrintFormat format = window.GetPrintFormat();
  format.framePicture = 1;
  window.SetPrintFormat(format);
  RecordingDeviceContext printer(RecordingDeviceContext::PrinterCaps(600, true));
  ASSERT_TRUE(window.PrintPicturePage(printer, {}));
  ASSERT_EQ(window.drawnAt.size(), 1u);
  EXPECT_EQ(window.drawnAt[0].left, 500);
  EXPECT_EQ(window.drawnAt[0].Width(), 1800);
  EXPECT_TRUE(window.printingSeen);
  EXPECT_FALSE(window.Printing());
  EXPECT_EQ(window.PrinterMetrics().logPixelsX, 600);
  // The four lines are the sides of the frame; the document itself draws nothing but texts.
  EXPECT_EQ(printer.RecordsOf(DrawKind::Line).size(), 4u);
  window.failDrawing = true;
  // A drawing that fails makes the whole page fail, which lets the caller abort the job.
  EXPECT_FALSE(window.PrintPicturePage(printer, {}));
}

// Goes through the steps of a batch one by one: ask for the paths, read the files, report the
// failures, print. Calling them separately shows what passes between them, and a recording context
// takes the place of a print job.
TEST_F(PrintingTest, ABatchOfThreeDocumentsPrintsOnOnePageAndLeavesTheWindowAlone) {
  TPrintingDocWin& window = NewPrintingWindow();
  for (int i = 0; i < 3; ++i) {
    window.values = {static_cast<int16_t>(10 + i)};
    window.SetDocumentPath(File("b" + std::to_string(i) + ".tst"), true);
    ASSERT_TRUE(window.WriteDocument());
  }
  window.values = {99};
  window.SetDocumentPath(File("vlastita.tst"), true);
  window.ClearModified();

  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "4").Press(kOkButton));
  backend_.QueueFileDialogAnswer(File("b0.tst"));
  backend_.QueueFileDialogAnswer(File("nema.tst"));
  backend_.QueueFileDialogAnswer(File("b1.tst"));
  backend_.QueueFileDialogAnswer(File("b2.tst"));
  const std::vector<std::string> paths = window.AskBatchPaths();
  // Asking does not check the files: the missing nema.tst is still among the four paths and drops
  // out when the documents are read.
  ASSERT_EQ(paths.size(), 4u);

  std::vector<TOAKWin::BatchFailure> failures;
  const auto documents = window.ReadBatchDocuments(paths, failures);
  ASSERT_EQ(documents.size(), 3u);
  const size_t boxes = backend_.MessageBoxes().size();
  window.ReportBatchFailures(failures);
  ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(backend_.MessageBoxes().back().caption, "nema.tst");
  EXPECT_EQ(backend_.MessageBoxes().back().text, "ne mogu otvoriti datoteku");

  RecordingDeviceContext printer(RecordingDeviceContext::PrinterCaps(600, true));
  std::vector<TOAKWin*> drawn;
  // The page takes plain pointers. The documents list keeps the ownership and has to outlive the
  // printing.
  for (const auto& document : documents) drawn.push_back(document.get());
  ASSERT_TRUE(window.PrintPicturePage(printer, drawn));
  const auto texts = printer.RecordsOf(DrawKind::Text);
  ASSERT_EQ(texts.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[i].text, std::to_string(10 + i));
    EXPECT_EQ(texts[i].points[0], texts[0].points[0]);  // all at the same place of the page
  }
  EXPECT_EQ(window.values, std::vector<int16_t>{99});
  EXPECT_EQ(window.DocumentPath(), File("vlastita.tst"));
  EXPECT_TRUE(window.IsVisible());
  // The batch documents do the drawing, so the window's own DrawOnPrinter was not called.
  EXPECT_TRUE(window.drawnAt.empty());
}

// 0 and 13 lie just outside the range. The refusal comes before any file dialog and returns no
// paths.
TEST_F(PrintingTest, TheBatchSizeMustLieBetween1And12) {
  TPrintingDocWin& window = NewPrintingWindow();
  for (const char* typed : {"0", "13"}) {
    const size_t boxes = backend_.MessageBoxes().size();
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, typed).Press(kOkButton));
    EXPECT_TRUE(window.AskBatchPaths().empty()) << typed;
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1) << typed;
    EXPECT_EQ(backend_.MessageBoxes().back().text, "izvan def. raspona");
  }
  // Cancelling the second file dialog keeps the first file.
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kOkButton));
  // The number offered by the dialog is accepted as it stands, and it is large enough for a second
  // file dialog. An empty path stands for cancelling that one and ends the asking.
  backend_.QueueFileDialogAnswer(File("a.tst"));
  backend_.QueueFileDialogAnswer("");
  EXPECT_EQ(window.AskBatchPaths(), std::vector<std::string>{File("a.tst")});
}

TEST_F(PrintingTest, ThePrintFormatDialogEditsInCentimetres) {
  TPrintingDocWin& window = NewPrintingWindow();
  PrintFormat format = window.GetPrintFormat();
  // The variant decides which dialog template opens, so it must fit the PRNSPX2 script queued
  // below.
  format.dialogVariant = 2;
  window.SetPrintFormat(format);
  // The dialog has to set the modified flag itself for the check further down to hold.
  window.ClearModified();
  // 0.5 cm for the left offset is refused and the dialog stays open; 1.27 cm is then taken.
  backend_.QueueDialog(DialogScript("PRNSPX2")
                           .Type(PRINT::LEFT, "0.5")
                           .Press(kOkButton)
                           .Type(PRINT::LEFT, "1.27")
                           .Check(PRINT::BY_UNIT)
                           .Check(PRINT::BY_WIDTH, false)
                           .Type(PRINT::PER_UNIT, "2.54")
                           .Press(kOkButton));
  ASSERT_TRUE(window.ExecuteCommand(CM_PRINT_FORMAT));
  EXPECT_EQ(backend_.MessageBoxes().back().text, "izvan def. raspona");
  EXPECT_NEAR(static_cast<double>(window.GetPrintFormat().leftOffset), 0.5, 1e-12);
  // Negative because the choice moved from the fixed width to the scale per unit.
  EXPECT_LT(window.GetPrintFormat().pictureWidth, 0);
  EXPECT_NEAR(static_cast<double>(window.GetPrintFormat().inchesPerUnit), 1.0, 1e-12);
  EXPECT_TRUE(window.IsModified());

  // Cancel puts back what was there, even after typing.
  const PrintFormat before = window.GetPrintFormat();
  // 9 cm would be a valid offset, so what keeps it out of the format is the cancel and not the
  // range check.
  backend_.QueueDialog(DialogScript("PRNSPX2").Type(PRINT::TOP, "9").Press(kCancelButton));
  window.ExecuteCommand(CM_PRINT_FORMAT);
  EXPECT_EQ(window.GetPrintFormat().topOffset, before.topOffset);
  EXPECT_EQ(window.GetPrintFormat().pictureWidth, before.pictureWidth);
}

}  // namespace
