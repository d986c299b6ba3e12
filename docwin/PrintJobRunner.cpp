/*
 * Runs a print job by drawing the current page first and asking for another afterwards, so a job
 * that starts has at least one page. A local unique_ptr owns the job, so each early return drops
 * it.
 */
#include "docwin/PrintJobRunner.h"

#include "base/Paths.h"
#include "base/TextEncoding.h"

PrintResult RunPrintJob(PrinterSettings settings, const std::string& title,
                        const std::function<bool(DeviceContext&)>& drawPage, const std::function<bool()>& morePages) {
  settings.documentName = title;
  std::unique_ptr<PrintJob> job = StartPrintJob(settings);
  if (job == nullptr) return PrintResult::NotStarted;
  for (;;) {
    // Dropping the unfinished job aborts it.
    if (!drawPage(job->Page())) return PrintResult::Aborted;
    if (!morePages()) break;
    if (!job->NewPage()) return PrintResult::NotFinished;
  }
  return job->Finish() ? PrintResult::Printed : PrintResult::NotFinished;
}

std::string PrintTargetName(const PrinterSettings& settings) {
  // A PDF path takes precedence over the printer's name.
  if (!settings.pdfPath.empty()) return Utf8ToCp1250(FileTitleOf(settings.pdfPath));
  return settings.printerName;
}
