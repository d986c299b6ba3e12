/*
 * Passes the one page of a printout to the window, which draws the listed documents on it.
 */
#include "docwin/TOAKPrintout.h"

#include "docwin/TOAKWin.h"

TOAKPrintout::TOAKPrintout(TOAKWin& window, std::vector<TOAKWin*> documents, std::string title)
    : window_(window), documents_(std::move(documents)), title_(std::move(title)) {}

bool TOAKPrintout::PrintPage(int page, DeviceContext& dc) {
  // A page that does not exist counts as success, because nothing failed to draw.
  if (!HasPage(page)) return true;
  return window_.PrintPicturePage(dc, documents_);
}
