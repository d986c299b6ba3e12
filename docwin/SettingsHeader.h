#pragma once
// The common prefix of every drawing window's document file and every settings file: the window kind, the
// format version, the window's placement, the print format, the ten font slots and the fifteen colour slots.
// Written field by field, little-endian, 858 bytes with the counts 10 and 15 and no palette entries.
#include "docwin/FontSlot.h"
#include "base/PaletteSize.h"
#include "docwin/PrintFormat.h"
#include "base/BinaryIo.h"
#include "base/WindowPlacement.h"

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kColorSlotCount = 15;
inline constexpr size_t kSettingsHeaderSize = 858;

struct PaletteRgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

struct SettingsHeader {
  int32_t kind = 0;     // FileKindCode
  int32_t version = 0;  // format version
  WindowPlacement placement;
  bool colorChangeModifies = true;
  PrintFormat print;  // the reals and the two flags
  FontSlots fonts{};
  std::array<int16_t, kColorSlotCount> colorSlots{};
  // Palette entries 0 .. n-1 that a file may carry (never written: the count written is 0).
  std::vector<PaletteRgb> palette;
};

// Writes the header (858 bytes).
void WriteSettingsHeader(BinWriter& out, const SettingsHeader& header);

// Reads a header into `header`, whose font and colour slots keep their values where the file holds fewer.
// Returns the format version, or 0 when the header is refused: a short read, another kind than `expectedKind`,
// a version of 0 or less, a font, colour-slot or palette count beyond its table (or negative; these fail the
// reader too), a font whose size is beyond kMaxFontPixels or kMaxFontPoints, a colour slot that is no palette
// index, or a print value of INT32_MIN hundredths (which no write can give back). A refused header leaves
// `header` as it was.
int32_t ReadSettingsHeader(BinReader& in, int32_t expectedKind, SettingsHeader& header);
