#pragma once
// The palette's 25 entries by name, in index order (their colours are docwin/Palette.h; a settings header may
// change the first ones). Colour numbers in files, settings, fills and pens are these indices.
#include <cstdint>

enum PaletteColour : int16_t {
  PALETTE_BLACK,
  PALETTE_WHITE,
  PALETTE_MAGENTA,
  PALETTE_YELLOW,
  PALETTE_RED,
  PALETTE_KIWI,
  PALETTE_BLUE,
  PALETTE_TEAL,
  PALETTE_ORANGE,
  PALETTE_ROSE,
  PALETTE_BROWN,
  PALETTE_CYAN,
  PALETTE_SAGE,
  PALETTE_PURPLE,
  PALETTE_LIME,
  PALETTE_SALMON,
  PALETTE_OLIVE,
  PALETTE_NAVY,
  PALETTE_LIGHT_GREY,
  PALETTE_SILVER,
  PALETTE_GREY,
  PALETTE_MIDDLE_GREY,
  PALETTE_DARK_GREY,
  PALETTE_CHARCOAL,
  PALETTE_BURGUNDY,
  PALETTE_COLOURS
};
