#pragma once
// The font slots of a document window as its settings header stores them: a logical font (the 60-byte record of
// the font's height, width, angles, weight, style bytes and a 32-byte face name), a point size and a colour.
#include "base/BinaryIo.h"

#include <array>
#include <cstdint>
#include <string>

struct LogFontRecord {
  int32_t height = 0;
  int32_t width = 0;
  int32_t escapement = 0;
  int32_t orientation = 0;
  int32_t weight = 0;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charSet = 0;
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  std::array<char, 32> faceName{};  // zero-terminated

  std::string FaceName() const;
  void SetFaceName(const std::string& name);  // cut to 31 bytes
};

bool operator==(const LogFontRecord& a, const LogFontRecord& b);

inline constexpr size_t kLogFontSize = 60;
inline constexpr int kFontSlotCount = 10;

void WriteLogFont(BinWriter& out, const LogFontRecord& font);
LogFontRecord ReadLogFont(BinReader& in);

struct FontSlot {
  LogFontRecord font;
  int32_t pointSize = 0;
  uint32_t color = 0;  // 0x00BBGGRR
};

using FontSlots = std::array<FontSlot, kFontSlotCount>;

// The slots a window starts with: Courier New 12 (slot 0), Symbol 10, Courier New 10 and 8, Times New Roman 12
// and 10, Courier New 10 for the rest; heights for the screen's pixels per inch.
FontSlots DefaultFontSlots(int pixelsPerInch);
