// Print jobs on Qt's printer: a CUPS printer, or a PDF file.
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtPainterDeviceContext.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"
#include "platform/Window.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// A non-empty pdfPath wins over printerName. With both empty, the native printer QPrinter already
// selected stays in place.
void ApplyPrinterSettings(QPrinter& printer, const PrinterSettings& settings) {
  if (!settings.pdfPath.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PathToQt(settings.pdfPath));
  } else {
    printer.setOutputFormat(QPrinter::NativeFormat);
    if (!settings.printerName.empty()) printer.setPrinterName(ToQt(settings.printerName));
  }
  // Both sides must be positive, otherwise the printer keeps its current paper. The size is given
  // unrotated, as landscape is applied separately below.
  if (settings.paperWidthMm > 0 && settings.paperHeightMm > 0) {
    printer.setPageSize(QPageSize(QSizeF(settings.paperWidthMm, settings.paperHeightMm), QPageSize::Millimeter));
  }
  printer.setPageOrientation(settings.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setCopyCount(settings.copies > 0 ? settings.copies : 1);
  printer.setColorMode(settings.color ? QPrinter::Color : QPrinter::GrayScale);
}

// Reverses ApplyPrinterSettings. It clears whichever of pdfPath and printerName does not apply, so
// that a stale path cannot turn a later native job into a PDF. The document name is left as it
// was.
void TakePrinterSettings(const QPrinter& printer, PrinterSettings& settings) {
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    settings.pdfPath = PathFromQt(printer.outputFileName());
    settings.printerName.clear();
  } else {
    settings.pdfPath.clear();
    settings.printerName = FromQt(printer.printerName());
  }
  // The page size ignores orientation: landscape A4 still reads 210 by 297 mm, with the turn held
  // only in the landscape flag.
  const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
  settings.paperWidthMm = paper.width();
  settings.paperHeightMm = paper.height();
  settings.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  settings.copies = printer.copyCount();
  settings.color = printer.colorMode() == QPrinter::Color;
}

// Call it after the settings are applied, since paper and orientation decide the rectangles. For a
// sheet 5000 pixels wide with 100 pixel side margins, physicalWidth is 5000, physicalOffsetX 100
// and horzRes 4800.
DeviceCaps PrinterCaps(QPrinter& printer, bool color) {
  DeviceCaps caps;
  caps.technology = DeviceTechnology::Printer;
  caps.logPixelsX = printer.logicalDpiX();
  caps.logPixelsY = printer.logicalDpiY();
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
  caps.horzRes = page.width();
  caps.vertRes = page.height();
  caps.physicalWidth = paper.width();
  caps.physicalHeight = paper.height();
  caps.physicalOffsetX = page.x();
  caps.physicalOffsetY = page.y();
  caps.horzSizeMm = printer.widthMM();
  caps.vertSizeMm = printer.heightMM();
  caps.color = color;
  caps.bitsPerPixel = color ? 24 : 1;
  return caps;
}

class QtPrintJob : public PrintJob {
 public:
  // The settings and document name go in before the context is built, because its constructor
  // begins painting and that starts the job.
  QtPrintJob(const PrinterSettings& settings) : printer_(QPrinter::HighResolution) {
    ApplyPrinterSettings(printer_, settings);
    printer_.setDocName(ToQt(settings.documentName));
    page_ = std::make_unique<QtPrinterDeviceContext>(printer_, PrinterCaps(printer_, settings.color));
  }
  ~QtPrintJob() override {
    // A job dropped without Finish is cancelled. This runs before the members are destroyed, so
    // the printer and its painter still exist.
    if (!finished_) printer_.abort();
  }

  // An inactive painter is the sign that the printer or output file could not be opened.
  bool Started() { return page_->Painter().isActive(); }
  DeviceContext& Page() override { return *page_; }
  bool NewPage() override { return printer_.newPage(); }
  bool Finish() override {
    // Set first, so that the destructor does not abort even when ending fails.
    finished_ = true;
    const bool ok = page_->Painter().end();
    return ok && printer_.printerState() != QPrinter::Error;
  }

 private:
  QPrinter printer_;
  // Declared after printer_ so that it is destroyed first: its painter must end while the device
  // exists.
  std::unique_ptr<QtPrinterDeviceContext> page_;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<PrintJob> QtBackend::StartPrintJob(const PrinterSettings& settings) {
  auto job = std::make_unique<QtPrintJob>(settings);
  if (!job->Started()) return nullptr;
  return job;
}

// The caller's settings change only when the dialog is accepted.
bool QtBackend::ShowPrintDialog(Window* owner, PrintDialogKind kind, PrinterSettings& settings) {
  QPrinter printer(QPrinter::HighResolution);
  ApplyPrinterSettings(printer, settings);
  QWidget* parent = nullptr;
  if (owner != nullptr && owner->Native() != nullptr) parent = static_cast<QtWindow*>(owner->Native())->Widget();
  // The QPointer turns null if the parent deletes the dialog.
  QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, parent);
  // A picture is one page: there is no page range to choose.
  dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
  if (kind == PrintDialogKind::Setup) dialog->setOption(QAbstractPrintDialog::PrintShowPageSize, true);
  const int result = dialog->exec();
  // The owner may have gone while the dialog ran its own loop.
  if (dialog == nullptr) return false;
  // Deleted before the result is checked, so cancelling frees it too.
  delete dialog;
  if (result != QDialog::Accepted) return false;
  TakePrinterSettings(printer, settings);
  return true;
}
