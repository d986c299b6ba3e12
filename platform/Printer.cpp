#include "platform/Printer.h"

#include "platform/Backend.h"

std::unique_ptr<PrintJob> StartPrintJob(const PrinterSettings& settings) {
  return CurrentBackend().StartPrintJob(settings);
}
