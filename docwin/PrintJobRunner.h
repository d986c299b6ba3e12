#pragma once
// One print job from start to end, for every printout of the document windows: the pages are drawn one after the
// other on the job's surface, and the job is aborted when a page cannot be drawn.
#include "platform/DeviceContext.h"
#include "platform/Printer.h"

#include <functional>
#include <string>

enum class PrintResult {
  Printed,      // every page went to the printer or file
  NotStarted,   // the printer or file could not be opened
  Aborted,      // a page could not be drawn: the job was dropped
  NotFinished,  // the printer refused a page or the end of the job
};

// Starts a job named `title` with the settings; `drawPage` draws the current page (false aborts the job) and
// `morePages` says whether another page follows it.
PrintResult RunPrintJob(PrinterSettings settings, const std::string& title,
                        const std::function<bool(DeviceContext&)>& drawPage, const std::function<bool()>& morePages);

// The name that a failed job is reported under: the PDF file's name or the printer's (code page 1250).
std::string PrintTargetName(const PrinterSettings& settings);
