// Print jobs on Qt's printer: a CUPS printer, or a PDF file.
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtPainterDeviceContext.h"
#include "platform/qt/QtText.h"

#include <QPageLayout>
#include <QPrinter>

namespace {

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
  QtPrintJob(const PrinterSettings& settings) : printer_(QPrinter::HighResolution) {
    if (!settings.pdfPath.empty()) {
      printer_.setOutputFormat(QPrinter::PdfFormat);
      printer_.setOutputFileName(PathToQt(settings.pdfPath));
    } else {
      printer_.setOutputFormat(QPrinter::NativeFormat);
      if (!settings.printerName.empty()) printer_.setPrinterName(ToQt(settings.printerName));
    }
    printer_.setColorMode(settings.color ? QPrinter::Color : QPrinter::GrayScale);
    printer_.setDocName(ToQt(settings.documentName));
    page_ = std::make_unique<QtPrinterDeviceContext>(printer_, PrinterCaps(printer_, settings.color));
  }
  ~QtPrintJob() override {
    if (!finished_) printer_.abort();
  }

  bool Started() { return page_->Painter().isActive(); }
  DeviceContext& Page() override { return *page_; }
  bool NewPage() override { return printer_.newPage(); }
  bool Finish() override {
    finished_ = true;
    const bool ok = page_->Painter().end();
    return ok && printer_.printerState() != QPrinter::Error;
  }

 private:
  QPrinter printer_;
  std::unique_ptr<QtPrinterDeviceContext> page_;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<PrintJob> QtBackend::StartPrintJob(const PrinterSettings& settings) {
  auto job = std::make_unique<QtPrintJob>(settings);
  if (!job->Started()) return nullptr;
  return job;
}
