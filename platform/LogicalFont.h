#pragma once
// The logical-font record the drawing code and the stored documents share: the 60 bytes of height, width,
// escapement, orientation, weight, eight style bytes and a 32-byte face name. A negative height is the character
// height in device pixels (without the internal leading); the escapement turns the text base line, in tenths of
// a degree counter-clockwise.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/RecordFields.h"

struct LogFontRecord {
  int32_t height = 0;
  int32_t width = 0;
  int32_t escapement = 0;
  int32_t orientation = 0;
  int32_t weight = 0;  // 400 normal, 700 bold
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charSet = 0;  // 238 Eastern Europe (code page 1250), 2 the symbol set
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  std::array<char, 32> faceName{};  // zero-terminated

  std::string FaceName() const { return std::string(faceName.data(), strnlen(faceName.data(), faceName.size())); }
  // Cut to 31 bytes.
  void SetFaceName(const std::string& name) {
    faceName.fill(0);
    std::memcpy(faceName.data(), name.data(), std::min(name.size(), faceName.size() - 1));
  }
};

inline bool operator==(const LogFontRecord& a, const LogFontRecord& b) {
  return a.height == b.height && a.width == b.width && a.escapement == b.escapement &&
         a.orientation == b.orientation && a.weight == b.weight && a.italic == b.italic &&
         a.underline == b.underline && a.strikeOut == b.strikeOut && a.charSet == b.charSet &&
         a.outPrecision == b.outPrecision && a.clipPrecision == b.clipPrecision && a.quality == b.quality &&
         a.pitchAndFamily == b.pitchAndFamily && a.faceName == b.faceName;
}

// The 60 bytes as documents and settings files keep them; the face name byte for byte, its last byte read as
// the terminator.
template <typename Fields, RecordOf<LogFontRecord> Font>
constexpr void DescribeFields(Fields& io, Font& font) {
  io.Field(font.height);
  io.Field(font.width);
  io.Field(font.escapement);
  io.Field(font.orientation);
  io.Field(font.weight);
  io.Field(font.italic);
  io.Field(font.underline);
  io.Field(font.strikeOut);
  io.Field(font.charSet);
  io.Field(font.outPrecision);
  io.Field(font.clipPrecision);
  io.Field(font.quality);
  io.Field(font.pitchAndFamily);
  io.RawText(font.faceName);
}

inline constexpr size_t kLogFontSize = 60;
static_assert(FileSizeOf<LogFontRecord>() == kLogFontSize);

// The largest font sizes the workbench takes in: a height or width of 16384 device pixels either way (the largest
// point size below at nine times 72 pixels per inch still fits), and 1638 points, where the font dialogs end.
// Documents, settings files, dialogs and pasted pictures are held to these before anything draws with them.
inline constexpr int32_t kMaxFontPixels = 16384;
inline constexpr int32_t kMaxFontPoints = 1638;

inline bool FontPixelsInRange(int32_t pixels) { return pixels >= -kMaxFontPixels && pixels <= kMaxFontPixels; }
inline bool FontPointsInRange(int32_t points) { return points >= -kMaxFontPoints && points <= kMaxFontPoints; }
// Height and width within kMaxFontPixels.
inline bool FontSizesInRange(const LogFontRecord& font) {
  return FontPixelsInRange(font.height) && FontPixelsInRange(font.width);
}
// The size of a height or width without its sign, as an int32 (INT32_MIN counts as INT32_MAX), for the drawing
// code, which takes any font it is handed.
inline int32_t FontPixelsMagnitude(int32_t pixels) {
  return pixels == INT32_MIN ? INT32_MAX : (pixels < 0 ? -pixels : pixels);
}
// Height and width brought within kMaxFontPixels, keeping their signs.
inline void ClampFontSizes(LogFontRecord& font) {
  font.height = std::clamp(font.height, -kMaxFontPixels, kMaxFontPixels);
  font.width = std::clamp(font.width, -kMaxFontPixels, kMaxFontPixels);
}
