/*
 * Writes the visible texts as PiCTeX put commands.
 */
#include "draw/TextPictex.h"

#include "base/RealText.h"

std::string PictexTextLines(const TextList& list, const View& view, const AnchorPointFunction& anchorPoint,
                            int decimals, const std::string& prefix) {
  std::string out;
  for (const TextItem& relative : list) {
    if (relative.visible == 0) continue;
    TextItem item = relative;
    // The stored left and top are relative while right and bottom are absolute; averaging them for
    // the centre needs all four in world coordinates.
    MakeTextAbsolute(item, view, anchorPoint);
    std::string x;
    std::string y;
    FormatReal((item.leftX + item.rightX) / 2, decimals + 2, decimals, x);
    FormatReal((item.bottomY + item.topY) / 2, decimals + 2, decimals, y);
    out += prefix + "put {$" + item.text + "$} at " + x + " " + y + "\r\n";
  }
  return out;
}
