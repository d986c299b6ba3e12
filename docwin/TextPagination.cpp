/*
 * Splits a text into printed pages without drawing anything. LayoutTextPage turns margins and line
 * height into a start point and a line count; NextTextPage takes that count and a position and
 * returns one page with the position after it. Repeating this until TextRemains is false covers
 * the text.
 */
#include "docwin/TextPagination.h"

#include "base/RealText.h"

#include <algorithm>

TextPageLayout LayoutTextPage(const DeviceCaps& printer, Real leftMargin, Real topMargin, int lineHeight) {
  TextPageLayout layout;
  // Margins count from the paper's edge, device positions from the printable area: at 600 pixels
  // an inch, a 0.5 inch margin and an offset of 100 give 200.
  layout.x = RoundToInt(printer.logPixelsX * leftMargin) - printer.physicalOffsetX;
  layout.y = RoundToInt(printer.logPixelsY * topMargin) - printer.physicalOffsetY;
  const Real pageWidthInches = printer.horzSizeMm * static_cast<Real>(0.03937);
  const Real usable = (pageWidthInches > 9 ? static_cast<Real>(7.5) : static_cast<Real>(10)) - topMargin;
  const int height = std::max(lineHeight, 1);
  // The height of at least 1 prevents a division by zero, and one line at least lets every page
  // move on. A narrow page with a 0.5 inch top margin at 600 pixels an inch has 5700 pixels, or 57
  // lines of 100.
  layout.linesPerPage = std::max(RoundToInt(printer.logPixelsY * usable) / height, 1);
  return layout;
}

bool TextRemains(std::string_view text, size_t position) { return position < text.size() && text[position] != 0; }

TextPage NextTextPage(std::string_view text, size_t position, int linesPerPage) {
  TextPage page;
  const size_t most = static_cast<size_t>(std::max(linesPerPage, 1));
  std::string line;
  bool wrapped = false;  // the last line was cut at the capacity and its end has not come yet
  size_t i = position;
  // The count grows only where line is cleared, so no half-collected line is lost when the page is
  // full.
  while (page.lines.size() < most) {
    const char c = i < text.size() ? text[i] : '\0';
    // i stays on the zero byte, so TextRemains is false for the next position.
    if (c == '\0') {
      if (!line.empty()) page.lines.push_back(line);
      break;
    }
    ++i;
    if (c == '\r' || c == '\n' || c == '\f') {
      // A line of exactly 257 characters was already added when it filled up; its line end must
      // not add a blank one.
      if (!(wrapped && line.empty())) page.lines.push_back(line);
      wrapped = false;
      line.clear();
      // The line feed is taken even when this line filled the page, or the next page would open
      // with a blank line.
      if (c == '\r' && i < text.size() && text[i] == '\n') ++i;
      if (c == '\f') break;
      continue;
    }
    line.push_back(c);
    wrapped = false;
    if (line.size() == kPrintedLineCapacity) {
      page.lines.push_back(line);
      line.clear();
      wrapped = true;
    }
  }
  page.next = i;
  return page;
}

std::vector<std::vector<std::string>> PaginateText(std::string_view text, int linesPerPage) {
  std::vector<std::vector<std::string>> pages;
  size_t position = 0;
  while (TextRemains(text, position)) {
    TextPage page = NextTextPage(text, position, linesPerPage);
    pages.push_back(std::move(page.lines));
    position = page.next;
  }
  return pages;
}
