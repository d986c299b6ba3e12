#pragma once
// The printout of a text window: its text page by page in the window's font, from the left and top margins.
#include "docwin/TextPagination.h"
#include "platform/DeviceContext.h"

#include <string>

class TTextout {
 public:
  // The margins are in inches and kept at least 0.25; the font is drawn at `pointSize` points.
  TTextout(std::string title, std::string text, const LogFontRecord& font, int pointSize, Real leftMargin,
           Real topMargin);

  const std::string& Title() const { return title_; }
  // True while text remains for another page.
  bool HasPage() const { return TextRemains(text_, position_); }
  // Prints the next page on the device (a page that the printer has begun) and moves on past it.
  void PrintPage(DeviceContext& dc);

 private:
  std::string title_;
  std::string text_;
  LogFontRecord font_;
  int pointSize_;
  Real leftMargin_;
  Real topMargin_;
  size_t position_ = 0;
};

// Prints every page of the printout: `beginPage` and `endPage` bracket each page on the printer. The number of
// pages printed.
template <class BeginPage, class EndPage>
int PrintAllPages(TTextout& printout, DeviceContext& dc, BeginPage beginPage, EndPage endPage) {
  int pages = 0;
  while (printout.HasPage()) {
    beginPage();
    printout.PrintPage(dc);
    endPage();
    ++pages;
  }
  return pages;
}
