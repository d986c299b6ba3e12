// The printing and picture-output commands of a drawing window on the headless printer: the print dialog, one
// page per printout, batches, the printer choice, failures reported, the picture size and the bitmap copy.
#include "docwin/TOAKPrintout.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/docwin/PrintingDocWin.h"

namespace {

using PrintAnswer = HeadlessBackend::PrintDialogAnswer;

// Builds the answer of a user who accepts the dialog with this printer. A default answer, queued
// as {}, stands for cancelling.
PrintAnswer Confirm(std::string printerName = "ured") {
  PrintAnswer answer;
  answer.confirm = true;
  answer.settings.printerName = std::move(printerName);
  return answer;
}

// Keeps the drawing order, so the batch case can match the i-th text to the i-th document read.
std::vector<DrawRecord> TextsOf(const std::vector<DrawRecord>& page) {
  std::vector<DrawRecord> texts;
  for (const DrawRecord& record : page) {
    if (record.kind == DrawKind::Text) texts.push_back(record);
  }
  return texts;
}

class PrintCommandsTest : public PrintingTest {};

// The window's DrawOnPrinter notes what it sees while it draws, which is how the switch to white
// paper can be checked after the command has returned. The job's records show the rest: one page,
// one text, the chosen printer.
TEST_F(PrintCommandsTest, PrintDrawsOnePageOnWhitePaperThroughThePrintDialog) {
  TPrintingDocWin& window = NewPrintingWindow();
  window.values = {7};
  window.SetDocumentPath(File("jedan-vrlo-dugacak-naziv-slike-za-ispis.tst"), true);
  // A value other than 1, so that both the change for printing and the return to the screen's
  // colour are visible.
  window.ColorSlotAt(0).index = 5;
  backend_.QueuePrintDialogAnswer(Confirm());
  ASSERT_TRUE(window.ExecuteCommand(CM_PRINT));

  ASSERT_EQ(backend_.PrintDialogs().size(), 1u);
  EXPECT_EQ(backend_.PrintDialogs()[0].kind, PrintDialogKind::Print);
  ASSERT_EQ(backend_.PrintedJobs().size(), 1u);
  const auto& job = backend_.PrintedJobs()[0];
  EXPECT_TRUE(job.finished);
  EXPECT_EQ(job.settings.printerName, "ured");
  EXPECT_EQ(job.settings.documentName, "jedan-vrlo-dugacak-naziv-slike-");  // the file title, 31 characters
  ASSERT_EQ(job.pages.size(), 1u);
  ASSERT_EQ(TextsOf(job.pages[0]).size(), 1u);
  EXPECT_EQ(TextsOf(job.pages[0])[0].text, "7");
  EXPECT_EQ(window.backgroundWhilePrinting, 1);  // white paper
  EXPECT_EQ(window.ColorSlotAt(0).index, 5);      // and the screen's background back
  // PrintOutputChanged must run on the way out as well; a count of 1 would mean the window was
  // left prepared for the printer.
  EXPECT_EQ(window.outputChanges, 2);             // into printing and out of it
  EXPECT_FALSE(window.Printing());
}

TEST_F(PrintCommandsTest, CancellingThePrintDialogPrintsNothing) {
  TPrintingDocWin& window = NewPrintingWindow();
  backend_.QueuePrintDialogAnswer({});
  window.ExecuteCommand(CM_PRINT);
  EXPECT_TRUE(backend_.PrintedJobs().empty());
  EXPECT_TRUE(window.drawnAt.empty());
}

// Two different failures. When the drawing returns false the job has already begun, so it is
// recorded but stays unfinished, and no message appears. When the printer cannot start, the user
// gets a message box.
TEST_F(PrintCommandsTest, AFailedDrawingAbortsTheJobAndAPrinterThatCannotStartIsReported) {
  TPrintingDocWin& window = NewPrintingWindow();
  window.failDrawing = true;
  backend_.QueuePrintDialogAnswer(Confirm());
  window.ExecuteCommand(CM_PRINT);
  ASSERT_EQ(backend_.PrintedJobs().size(), 1u);
  EXPECT_FALSE(backend_.PrintedJobs()[0].finished);
  EXPECT_TRUE(backend_.MessageBoxes().empty());

  window.failDrawing = false;
  backend_.SetPrinterFails(true);
  PrintAnswer toFile;
  toFile.confirm = true;
  // With output to a file, the caption of the message is the file's name without its folder.
  toFile.settings.pdfPath = File("slika.pdf");
  backend_.QueuePrintDialogAnswer(toFile);
  window.ExecuteCommand(CM_PRINT);
  ASSERT_EQ(backend_.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend_.MessageBoxes()[0].text, "ne mogu otvoriti datoteku");
  EXPECT_EQ(backend_.MessageBoxes()[0].caption, "slika.pdf");
}

// The printer from the set-up is kept in the window and handed to the next print dialog as its
// starting value. The set-up itself starts no job.
TEST_F(PrintCommandsTest, ThePrinterChosenInTheSetUpIsTheOneThePrintDialogOffers) {
  TPrintingDocWin& window = NewPrintingWindow();
  backend_.QueuePrintDialogAnswer(Confirm("laser"));
  window.ExecuteCommand(CM_PRINTER_SETUP);
  ASSERT_EQ(backend_.PrintDialogs().size(), 1u);
  EXPECT_EQ(backend_.PrintDialogs()[0].kind, PrintDialogKind::Setup);
  EXPECT_TRUE(backend_.PrintedJobs().empty());
  EXPECT_EQ(window.Printer().printerName, "laser");

  backend_.QueuePrintDialogAnswer({});  // a cancelled set-up keeps the choice
  window.ExecuteCommand(CM_PRINTER_SETUP);
  EXPECT_EQ(window.Printer().printerName, "laser");
  backend_.QueuePrintDialogAnswer({});
  window.ExecuteCommand(CM_PRINT);
  EXPECT_EQ(backend_.PrintDialogs().back().settings.printerName, "laser");
}

// Four files are named and three can be read. The command asks for the paths, reads the documents,
// reports the failures and then prints the rest over each other on a single page, without touching
// the window's own document.
TEST_F(PrintCommandsTest, ABatchPrintsEveryReadableFileOnOnePageAndReportsTheOthers) {
  TPrintingDocWin& window = NewPrintingWindow();
  for (int i = 0; i < 3; ++i) {
    window.values = {static_cast<int16_t>(20 + i)};
    window.SetDocumentPath(File("s" + std::to_string(i) + ".tst"), true);
    ASSERT_TRUE(window.WriteDocument());
  }
  // Three bytes are too few for a document. The file is named second, so the reading has to go on
  // after a failure to reach s1 and s2.
  WriteFileBytes(File("kvar.tst"), {1, 2, 3});
  window.values = {99};
  window.SetDocumentPath(File("vlastita.tst"), true);
  // Cleared so that the last check shows that the batch does not mark the window as modified.
  window.ClearModified();

  // The number typed sets how many file dialogs follow, so 4 needs four file answers in the queue.
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "4").Press(kOkButton));
  for (const char* name : {"s0.tst", "kvar.tst", "s1.tst", "s2.tst"}) backend_.QueueFileDialogAnswer(File(name));
  backend_.QueuePrintDialogAnswer(Confirm());
  ASSERT_TRUE(window.ExecuteCommand(CM_BATCH_PRINT));

  ASSERT_EQ(backend_.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend_.MessageBoxes()[0].caption, "kvar.tst");
  ASSERT_EQ(backend_.PrintedJobs().size(), 1u);
  ASSERT_EQ(backend_.PrintedJobs()[0].pages.size(), 1u);
  const auto texts = TextsOf(backend_.PrintedJobs()[0].pages[0]);
  ASSERT_EQ(texts.size(), 3u);
  // The texts run 20, 21, 22: the order of the paths is kept and the unreadable file leaves no
  // gap. Equal points mean that no document is shifted by the ones before it.
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, std::to_string(20 + i));
    EXPECT_EQ(texts[i].points[0], texts[0].points[0]);
  }
  // The window's values, path and visibility survive because the files are read into documents of
  // their own, made by MakeBatchDocument.
  EXPECT_EQ(window.values, std::vector<int16_t>{99});
  EXPECT_EQ(window.DocumentPath(), File("vlastita.tst"));
  EXPECT_TRUE(window.IsVisible());
  EXPECT_FALSE(window.IsModified());
}

// The files are read before the print dialog opens, so when none is readable the command ends
// after its message and no empty job is started.
TEST_F(PrintCommandsTest, ABatchWithoutAReadableFileAsksForNoPrinter) {
  TPrintingDocWin& window = NewPrintingWindow();
  window.ClearModified();
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "1").Press(kOkButton));
  backend_.QueueFileDialogAnswer(File("nema.tst"));
  window.ExecuteCommand(CM_BATCH_PRINT);
  EXPECT_EQ(backend_.MessageBoxes().size(), 1u);
  EXPECT_TRUE(backend_.PrintDialogs().empty());
  EXPECT_TRUE(backend_.PrintedJobs().empty());
}

// The size applies to the client area, not the frame: 10 by 5 cm at 96 pixels per inch is 378 by
// 189 pixels. The command also moves the window to (10, 10).
TEST_F(PrintCommandsTest, PictureSizeSetsTheClientAreaInCentimetres) {
  TPrintingDocWin& window = NewPrintingWindow();
  backend_.QueueDialog(DialogScript("TWOINPUT").Type(TWOINPUT::FIRST, "10").Type(TWOINPUT::SECOND, "5").Press(kOkButton));
  window.ExecuteCommand(CM_PICTURE_SIZE);
  EXPECT_EQ(window.ClientSize().width, 378);
  EXPECT_EQ(window.ClientSize().height, 189);
  EXPECT_EQ(window.Frame().x, 10);
  EXPECT_EQ(window.Frame().y, 10);
  // The dialog shows the size it has now; cancel changes nothing.
  backend_.QueueDialog(DialogScript("TWOINPUT").Type(TWOINPUT::FIRST, "20").Press(kCancelButton));
  window.ExecuteCommand(CM_PICTURE_SIZE);
  EXPECT_EQ(window.ClientSize().width, 378);
  // The texts are worked out from the present client size: 378 pixels give 10.0 and 189 give 5.0,
  // padded to four characters. The 20 typed before the cancel is gone.
  EXPECT_EQ(backend_.Dialogs().back().shown.at(TWOINPUT::FIRST).text, "10.0");
  EXPECT_EQ(backend_.Dialogs().back().shown.at(TWOINPUT::SECOND).text, " 5.0");

  // Only the width is typed, so it alone causes the refusal: 0.4 is below 0.5, 27.5 is above 27,
  // and x is no number.
  for (const char* width : {"0.4", "27.5", "x"}) {
    backend_.QueueDialog(DialogScript("TWOINPUT").Type(TWOINPUT::FIRST, width).Press(kOkButton));
    // Boxes pile up over the loop, so the count is compared with the one before this round.
    const size_t boxes = backend_.MessageBoxes().size();
    window.ExecuteCommand(CM_PICTURE_SIZE);
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1) << width;
    EXPECT_EQ(backend_.MessageBoxes().back().text, "nerazumljivo");
    EXPECT_EQ(window.ClientSize().width, 378) << width;
  }
}

// Fills the whole picture with blue, so that the black frame pixels can be told from the picture
// and a frame drawn before the picture would be painted over.
class TBitmapDocWin : public TPrintingDocWin {
 public:
  using TPrintingDocWin::TPrintingDocWin;
  bool DrawBitmapCopy(DeviceContext& dc) override {
    dc.FillRect({0, 0, PictureWidth(), PictureHeight()}, DeviceBrush::Solid(MakeRgb(0, 0, 255)));
    return true;
  }
};

TEST_F(PrintCommandsTest, TheBitmapCopyIsThePictureWithItsFrame) {
  // NewPrintingWindow makes a TPrintingDocWin, so this kind is built by hand. The fixture's list
  // owns it, and the reference stays usable as long as the window is in that list.
  windows_.push_back(std::make_unique<TBitmapDocWin>(nullptr, "slika.tst"));
  TPrintingDocWin& window = static_cast<TPrintingDocWin&>(*windows_.back());
  window.Create();
  window.Show();
  PrintFormat format = window.GetPrintFormat();
  format.framePicture = 1;
  window.SetPrintFormat(format);
  window.ExecuteCommand(CM_BITMAP_TO_CLIPBOARD);

  Bitmap copy;
  ASSERT_TRUE(backend_.ClipboardBitmap(copy));
  ASSERT_FALSE(copy.IsEmpty());
  EXPECT_EQ(copy.Width(), window.PictureWidth());
  EXPECT_EQ(copy.Height(), window.PictureHeight());
  EXPECT_EQ(copy.Pixel(0, copy.Height() / 2), MakeRgb(0, 0, 0));                // the frame
  // The right edge of the frame lies in the last column of the bitmap, Width() - 1, not one beyond
  // it.
  EXPECT_EQ(copy.Pixel(copy.Width() - 1, copy.Height() / 2), MakeRgb(0, 0, 0));
  EXPECT_EQ(copy.Pixel(copy.Width() / 2, copy.Height() / 2), MakeRgb(0, 0, 255));  // the picture
  // The window holds a copy of its own besides the clipboard's, and the message tells the user
  // that the picture disappears when the window is closed.
  EXPECT_EQ(window.ClipboardBitmapCopy().Width(), copy.Width());
  ASSERT_EQ(backend_.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend_.MessageBoxes()[0].text, "slika nestaje kad se prozor zatvori");
}

}  // namespace
