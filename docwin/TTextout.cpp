/*
 * Draws a text on a printer one page at a time, in a font scaled to the printer's resolution. The
 * layout is worked out afresh for each page, and position_ alone carries over from one page to the
 * next. HasPage reads that position, so a caller asks it before each PrintPage.
 */
#include "docwin/TTextout.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr Real kSmallestMargin = static_cast<Real>(0.25);
}  // namespace

TTextout::TTextout(std::string title, std::string text, const LogFontRecord& font, int pointSize, Real leftMargin,
                   Real topMargin)
    : title_(std::move(title)),
      text_(std::move(text)),
      font_(font),
      pointSize_(pointSize),
      leftMargin_(std::max(leftMargin, kSmallestMargin)),
      topMargin_(std::max(topMargin, kSmallestMargin)) {}

void TTextout::PrintPage(DeviceContext& dc) {
  const DeviceCaps caps = dc.Caps();
  LogFontRecord font = font_;
  // Height in printer pixels: |points| x ppi / 72, rounded like MulDiv.
  const int64_t points = std::llabs(static_cast<long long>(pointSize_));
  // Adding 36, half the divisor, rounds to nearest: 10 points at 300 pixels an inch give 3036 / 72
  // = 42.
  font.height = -static_cast<int32_t>((points * caps.logPixelsY + 36) / 72);
  dc.SaveState();
  dc.SetFont(font);
  dc.SetTextAlign({HorizontalAlign::Left, VerticalAlign::Top});
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  // Measured after SetFont, because the extent depends on the selected font.
  const int lineHeight = dc.TextExtent("M").height;
  const TextPageLayout layout = LayoutTextPage(caps, leftMargin_, topMargin_, lineHeight);
  const TextPage page = NextTextPage(text_, position_, layout.linesPerPage);
  int y = layout.y;
  for (const std::string& line : page.lines) {
    // An empty line draws nothing but still moves y down.
    if (!line.empty()) dc.TextOut(layout.x, y, line);
    y += lineHeight;
  }
  dc.RestoreState();
  position_ = page.next;
}
