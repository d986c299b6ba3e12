#pragma once
// Laying a text window's text out on printed pages, from the printer's caps alone (no device context is drawn
// on): where the text starts on the page, how many lines a page holds, and which lines fall on which page.
#include "base/Real.h"
#include "platform/DeviceContext.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TextPageLayout {
  int x = 0;             // device position of the first line's left end
  int y = 0;             // and of its top
  int linesPerPage = 1;  // at least 1
};

// What it reads of the printer: pixels per inch, the physical offsets of the printable area and the page width in
// millimetres. The margins are in inches (at least 0.25 each, as the print format keeps them); lineHeight in device
// pixels. A page wider than 9 inches (landscape) is used 7.5 inches down, a narrower one 10 inches, less the top
// margin.
TextPageLayout LayoutTextPage(const DeviceCaps& printer, Real leftMargin, Real topMargin, int lineHeight);

// The longest line that is printed in one piece; a longer one continues on the next printed line.
inline constexpr size_t kPrintedLineCapacity = 257;

// One page of text from `position`: its lines, and the position after the page. A carriage return, a line feed
// or a form feed ends a line; a carriage return followed by a line feed ends one line; a form feed also ends the
// page; a zero byte or the end of the text ends the text. The page also ends after `linesPerPage` lines.
struct TextPage {
  std::vector<std::string> lines;
  size_t next = 0;
};
TextPage NextTextPage(std::string_view text, size_t position, int linesPerPage);

// True while text remains to be printed from `position`.
bool TextRemains(std::string_view text, size_t position);

// Every page of the text.
std::vector<std::vector<std::string>> PaginateText(std::string_view text, int linesPerPage);
