/*
 * Hands print jobs and the print dialogs to the current back end and returns its results.
 */
#include "platform/Printer.h"

#include "platform/Backend.h"

std::unique_ptr<PrintJob> StartPrintJob(const PrinterSettings& settings) {
  return CurrentBackend().StartPrintJob(settings);
}

bool RunPrintDialog(Window* owner, PrintDialogKind kind, PrinterSettings& settings) {
  return CurrentBackend().ShowPrintDialog(owner, kind, settings);
}
