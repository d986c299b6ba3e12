#pragma once
// The font slots of a document window as its settings header stores them: a logical font (the 60-byte record of
// the font's height, width, angles, weight, style bytes and a 32-byte face name), a point size and a colour.
#include "platform/LogicalFont.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kFontSlotCount = 10;
// The slot of the tables and lists (the text windows, and the lists of the dialogs that show figure objects).
inline constexpr int kListFontSlot = 6;

struct FontSlot {
  LogFontRecord font;
  int32_t pointSize = 0;
  uint32_t color = 0;  // 0x00BBGGRR
};

using FontSlots = std::array<FontSlot, kFontSlotCount>;

// The slots a window starts with: Courier New 12 (slot 0), Symbol 10, Courier New 10 and 8, Times New Roman 12
// and 10, Courier New 10 for the rest; heights for the screen's pixels per inch.
FontSlots DefaultFontSlots(int pixelsPerInch);
