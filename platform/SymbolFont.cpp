/*
 * Turns text set in the Symbol face into UTF-8: letters go through two tables indexed by their
 * distance from 'A' or 'a', other bytes through the code page 1250 conversion.
 */
#include "platform/SymbolFont.h"

#include "resources/TextEncoding.h"

#include <strings.h>

namespace {

// Code points for 'A'..'Z' and 'a'..'z' in the Symbol face's layout.
constexpr char32_t kUpper[26] = {0x391, 0x392, 0x3A7, 0x394, 0x395, 0x3A6, 0x393, 0x397, 0x399,
                                 0x3D1, 0x39A, 0x39B, 0x39C, 0x39D, 0x39F, 0x3A0, 0x398, 0x3A1,
                                 0x3A3, 0x3A4, 0x3A5, 0x3C2, 0x3A9, 0x39E, 0x3A8, 0x396};
constexpr char32_t kLower[26] = {0x3B1, 0x3B2, 0x3C7, 0x3B4, 0x3B5, 0x3C6, 0x3B3, 0x3B7, 0x3B9,
                                 0x3D5, 0x3BA, 0x3BB, 0x3BC, 0x3BD, 0x3BF, 0x3C0, 0x3B8, 0x3C1,
                                 0x3C3, 0x3C4, 0x3C5, 0x3D6, 0x3C9, 0x3BE, 0x3C8, 0x3B6};

// Holds for code points below 0x800, which covers both tables: 0x3B1 becomes the bytes CE B1. A
// larger table entry would need a three-byte form.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else {  // the Greek block needs two bytes
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

bool IsSymbolFace(std::string_view faceName) {
  // The size test keeps the comparison inside the view, which need not end in a zero byte.
  return faceName.size() == 6 && strncasecmp(faceName.data(), "Symbol", 6) == 0;
}

std::string SymbolTextToUtf8(std::string_view text) {
  std::string out;
  for (char ch : text) {
    if (ch >= 'A' && ch <= 'Z') {
      AppendUtf8(out, kUpper[ch - 'A']);
    } else if (ch >= 'a' && ch <= 'z') {
      AppendUtf8(out, kLower[ch - 'a']);
    } else {
      out += Cp1250ToUtf8(std::string_view(&ch, 1));
    }
  }
  return out;
}
