#pragma once
// Printing: a job on a printer (any CUPS printer on the Qt back end) or into a PDF file. Each page is a device
// context of the printer's resolution; the job ends with Finish.
#include "platform/DeviceContext.h"

#include <memory>
#include <string>

class Window;

struct PrinterSettings {
  std::string printerName;   // empty: the default printer
  std::string pdfPath;       // not empty: the pages go into this PDF file instead (file-system bytes)
  bool color = true;         // false prints in grey
  std::string documentName;  // the job's name in the printer queue (code page 1250)
  // The paper as the print dialog left it: 0 by 0 is the printer's own paper.
  double paperWidthMm = 0;
  double paperHeightMm = 0;
  bool landscape = false;
  int copies = 1;
};

// The print dialog before a printout, or the printer choice alone (printer set-up): the user picks a printer or a
// PDF file, the paper and the colour. True when the user confirmed; cancel leaves the settings as they were.
enum class PrintDialogKind { Print, Setup };
bool RunPrintDialog(Window* owner, PrintDialogKind kind, PrinterSettings& settings);

class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // The current page's surface.
  virtual DeviceContext& Page() = 0;
  // Ends the page and starts the next one; false when the printer refused it.
  virtual bool NewPage() = 0;
  // Ends the last page and the job; false when the job failed. A job dropped unfinished is aborted.
  virtual bool Finish() = 0;
};

// Starts a job; null when the printer or file cannot be opened.
std::unique_ptr<PrintJob> StartPrintJob(const PrinterSettings& settings);
