#pragma once
// The printout of a drawing window: one page on which each document's picture is drawn at the place and width of
// its print format (the documents of a batch over each other). No page range is offered.
#include "platform/DeviceContext.h"

#include <string>
#include <vector>

class TOAKWin;

class TOAKPrintout {
 public:
  // No documents: the window's own.
  TOAKPrintout(TOAKWin& window, std::vector<TOAKWin*> documents, std::string title);

  const std::string& Title() const { return title_; }
  static bool HasPage(int page) { return page == 0; }
  // Draws page 0 (other pages draw nothing); false when a document could not be drawn.
  bool PrintPage(int page, DeviceContext& dc);

 private:
  TOAKWin& window_;
  std::vector<TOAKWin*> documents_;
  std::string title_;
};
