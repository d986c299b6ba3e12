#pragma once
// The number of colours in the palette. Colour indices in files, settings and history texts run from 0 to
// kPaletteColorCount - 1; the palette's colours themselves are docwin/Palette.h.
inline constexpr int kPaletteColorCount = 25;
