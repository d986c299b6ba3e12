#pragma once
// The workbench's fixed palette of 25 named colours, the grey levels that stand for them on monochrome printers,
// the ordered-dither test and the cell of the colour picker's grid.
#include "platform/Color.h"
#include "base/PaletteSize.h"

#include <cstdint>
#include <string>

struct PaletteEntry {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  int16_t grey;  // only the low byte is used
};

// The program-wide table; a settings header may overwrite its first entries (SetPaletteRgb).
const PaletteEntry& PaletteEntryAt(int index);  // index taken modulo 25 (negative ones too)
void SetPaletteRgb(int index, uint8_t red, uint8_t green, uint8_t blue);  // ignores indices outside 0..24
void ResetPalette();  // back to the built-in colours

bool IsPaletteIndex(int index);  // 0 to 24

// The colour of an index 1 to 24; any other index (0 included) gives black.
ColorRef PaletteColor(int index);
// RGB(g, g, g) with g the grey level of the index modulo 25 (a negative index counts from the end).
ColorRef GreyLevel(int index);
// Black when the 8 x 8 ordered-dither threshold at (x mod 8, y mod 8) is below `level`, else white. Negative
// coordinates wrap the same way (-1 is column 7).
ColorRef DitherPixel(int level, int x, int y);
int DitherThreshold(int x, int y);

// The palette index a click on the picker's grid picks: column and row count cells, rows from the top of the grid
// (row 0 is the black cell's row). -1 when the cell holds no colour.
int PickColorCell(int column, int row);
