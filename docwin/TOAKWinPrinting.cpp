// The printing and picture-output commands of TOAKWin: printing the picture, batches of documents on one page,
// the printer choice, the picture size in centimetres and the bitmap copy on the clipboard.
#include "base/Paths.h"
#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "docwin/PictureSize.h"
#include "docwin/PrintJobRunner.h"
#include "docwin/StringResource.h"
#include "docwin/TOAKPrintout.h"
#include "docwin/TOAKWin.h"
#include "platform/Backend.h"
#include "shell/TInpDlg.h"
#include "resources/StringIds.h"

namespace {

// The job's name: the document's file title, at most 31 characters.
std::string PrintTitle(const std::string& path) { return Utf8ToCp1250(FileTitleOf(path)).substr(0, 31); }

}  // namespace

// CmPrint hands the command on, and the dialog works on printer_, which PrintBatch and
// CmPrinterSetup also use, so a choice made in one is the starting point for the next.
void TOAKWin::CmPrint() { PrintPicture(); }

void TOAKWin::PrintPicture() {
  if (!RunPrintDialog(this, PrintDialogKind::Print, printer_)) return;
  PrintDocuments(printer_, {});
}

// Runs a single job whose page callback draws page 0 of the printout. PrintPicture passes an empty
// list and PrintBatch the documents it has read; this window goes to the printout in both cases.
bool TOAKWin::PrintDocuments(const PrinterSettings& printer, const std::vector<TOAKWin*>& documents) {
  TOAKPrintout printout(*this, documents, PrintTitle(DocumentPath()));
  const PrintResult result = RunPrintJob(
      printer, printout.Title(), [&printout](DeviceContext& dc) { return printout.PrintPage(0, dc); },
      [] { return false; });
  // Done before the result is looked at, so the window is refitted and repainted after a failed
  // job too.
  FitPictureToClient();
  Invalidate();
  // A job that did not start and one that did not finish get different messages. Any other result
  // but Printed returns false with no message from here.
  if (result == PrintResult::NotStarted || result == PrintResult::NotFinished) {
    const std::string target = PrintTargetName(printer);
    ErrorBox(result == PrintResult::NotStarted ? ERR_CANNOT_OPEN : ERR_CANNOT_SAVE,
             target.empty() ? nullptr : target.c_str());
  }
  return result == PrintResult::Printed;
}

void TOAKWin::CmBatchPrint() { PrintBatch(); }

void TOAKWin::PrintBatch() {
  const std::vector<std::string> paths = AskBatchPaths();
  if (paths.empty()) return;
  std::vector<BatchFailure> failures;
  const std::vector<std::unique_ptr<TOAKWin>> documents = ReadBatchDocuments(paths, failures);
  // A file that cannot be read does not stop the batch: the failures are reported, and the
  // documents that were read go on to the print dialog.
  ReportBatchFailures(failures);
  if (documents.empty()) return;
  if (!RunPrintDialog(this, PrintDialogKind::Print, printer_)) return;
  // These are bare pointers; documents owns the windows and must live until PrintDocuments
  // returns.
  std::vector<TOAKWin*> drawn;
  for (const auto& document : documents) drawn.push_back(document.get());
  PrintDocuments(printer_, drawn);
}

void TOAKWin::CmPrinterSetup() { RunPrintDialog(this, PrintDialogKind::Setup, printer_); }

void TOAKWin::CmPictureSize() {
  const int ppi = CurrentBackend().ScreenPixelsPerInch();
  const ScreenSize client = ClientSize();
  std::string widthText = PixelsAsCentimetres(client.width, ppi);
  std::string heightText = PixelsAsCentimetres(client.height, ppi);
  TInp2Dlg dialog(this, StringResource(STR_PICTURE_SIZE_CAPTION), DialogName{"TWOINPUT"}, StringResource(STR_PICTURE_WIDTH_PROMPT),
                  StringResource(STR_PICTURE_HEIGHT_PROMPT),
                  &widthText, &heightText, 20);
  if (dialog.Execute() != kIdOk) return;
  Real widthCm = 0;
  Real heightCm = 0;
  if (!ParsePictureSize(widthText, heightText, widthCm, heightCm)) {
    ErrorBox(ERR_UNINTELLIGIBLE);
    return;
  }
  // First the width, then the height: a narrower window may wrap its menu bar and so change the client height.
  ScreenRect frame = Frame();
  ScreenSize now = ClientSize();
  // The borders keep their size: with a frame 420 wide, a client area 400 wide and 600 wanted, the
  // new frame is 420 - 400 + 600 = 620.
  SetFrame({10, 10, frame.width - now.width + CentimetresAsPixels(widthCm, ppi), frame.height});
  frame = Frame();
  now = ClientSize();
  SetFrame({10, 10, frame.width, frame.height - now.height + CentimetresAsPixels(heightCm, ppi)});
}

void TOAKWin::CmBitmapToClipboard() {
  if (PictureWidth() <= 0 || PictureHeight() <= 0) UpdatePictureSize();
  Bitmap picture(PictureWidth(), PictureHeight());
  {
    // The inner block ends the device context before the bitmap it draws into is copied. A frame
    // is added only when DrawBitmapCopy succeeds and the print format asks for one.
    std::unique_ptr<DeviceContext> dc = CurrentBackend().CreateBitmapContext(picture);
    if (DrawBitmapCopy(*dc) && GetPrintFormat().framePicture != 0) {
      DrawPictureFrame(*dc, {0, 0, picture.Width(), picture.Height()}, printerPenWidth_);
    }
  }
  clipboardBitmap_ = picture;
  CurrentBackend().SetClipboardBitmap(clipboardBitmap_);
  ErrorBox(ERR_PICTURE_NOT_KEPT);
}
