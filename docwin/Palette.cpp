/*
 * Keeps one changeable colour table for the whole program and answers colour, grey and dither
 * queries from it and from fixed threshold tables.
 */
#include "docwin/Palette.h"

#include <array>

namespace {

constexpr std::array<PaletteEntry, kPaletteColorCount> kBuiltIn = {{
    {0, 0, 0, 0},        {255, 255, 255, 255}, {255, 0, 255, 252},   {255, 255, 0, 246},  {255, 0, 0, 243},
    {0, 191, 63, 225},   {0, 0, 255, 216},     {0, 127, 127, 213},   {255, 127, 0, 234},  {255, 0, 127, 219},
    {160, 47, 0, 198},   {0, 255, 255, 249},   {191, 191, 127, 231}, {127, 0, 127, 195},  {32, 255, 0, 237},
    {255, 127, 127, 228}, {127, 127, 0, 210},  {0, 47, 160, 189},    {224, 224, 224, 240}, {192, 192, 192, 222},
    {160, 160, 160, 204}, {128, 128, 128, 201}, {96, 96, 96, 192},   {64, 64, 64, 186},   {191, 0, 63, 207},
}};

std::array<PaletteEntry, kPaletteColorCount>& Table() {
  static std::array<PaletteEntry, kPaletteColorCount> table = kBuiltIn;
  return table;
}

// The remainder in C++ takes the sign of the value, so -1 modulo 8 comes out as -1 and is lifted
// to 7.
int Wrap(int value, int modulus) {
  const int r = value % modulus;
  return r < 0 ? r + modulus : r;
}

// Row and column values use separate bits, so their sums give each threshold from 0 to 63 once per
// 8 x 8 cell. Level 0 is therefore all white and level 64 all black.
constexpr int kRowBase[8] = {0, 16, 4, 20, 1, 17, 5, 21};
constexpr int kColumnBase[8] = {0, 32, 8, 40, 2, 34, 10, 42};

}  // namespace

const PaletteEntry& PaletteEntryAt(int index) { return Table()[static_cast<size_t>(Wrap(index, kPaletteColorCount))]; }

// The grey level stays as it was, so a changed colour still prints with the old grey.
void SetPaletteRgb(int index, uint8_t red, uint8_t green, uint8_t blue) {
  if (!IsPaletteIndex(index)) return;
  PaletteEntry& e = Table()[static_cast<size_t>(index)];
  e.red = red;
  e.green = green;
  e.blue = blue;
}

void ResetPalette() { Table() = kBuiltIn; }

bool IsPaletteIndex(int index) { return index >= 0 && index < kPaletteColorCount; }

ColorRef PaletteColor(int index) {
  if (index < 1 || index >= kPaletteColorCount) return MakeRgb(0, 0, 0);
  const PaletteEntry& e = Table()[static_cast<size_t>(index)];
  return MakeRgb(e.red, e.green, e.blue);
}

ColorRef GreyLevel(int index) {
  const int g = PaletteEntryAt(index).grey & 0xFF;
  return MakeRgb(g, g, g);
}

int DitherThreshold(int x, int y) { return kRowBase[Wrap(y, 8)] + kColumnBase[Wrap(x, 8)]; }

ColorRef DitherPixel(int level, int x, int y) {
  return DitherThreshold(x, y) < level ? MakeRgb(0, 0, 0) : MakeRgb(255, 255, 255);
}

int PickColorCell(int column, int row) {
  if (column < 1 || column > 6 || row < 0 || row > 4) return -1;
  if (row == 0) return column == 1 ? 0 : -1;
  // Rows 1 to 4 hold six colours each: column 3 of row 2 gives 6 + 3 = 9, and the last cell gives
  // 24.
  return 6 * (row - 1) + column;
}
