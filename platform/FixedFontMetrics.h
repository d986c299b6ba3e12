#pragma once
// The font metrics of the surfaces that consult no font engine (the metafile writer and the tests' recording
// surface), from the font record alone: the em is the height without its sign (16 for a height of 0), the descent
// a fifth of the em (integer division) and the ascent the rest, no leading; every character is as wide as the
// font's width without its sign when it gives one, else half the em (at least 1).
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/DeviceContext.h"
#include "platform/LogicalFont.h"

inline int FixedFontEm(const LogFontRecord& font) {
  const int32_t h = FontPixelsMagnitude(font.height);
  return h == 0 ? 16 : h;
}

inline int FixedCharWidth(const LogFontRecord& font) {
  const int32_t w = FontPixelsMagnitude(font.width);
  return w > 0 ? w : std::max(1, FixedFontEm(font) / 2);
}

inline DeviceSize FixedTextExtent(const LogFontRecord& font, std::size_t chars) {
  return {SaturatedInt(int64_t{FixedCharWidth(font)} * static_cast<int64_t>(chars)), FixedFontEm(font)};
}

inline TextMetrics FixedTextMetrics(const LogFontRecord& font) {
  TextMetrics m;
  m.height = FixedFontEm(font);
  m.descent = m.height / 5;
  m.ascent = m.height - m.descent;
  m.averageCharWidth = FixedCharWidth(font);
  m.maxCharWidth = m.averageCharWidth;
  return m;
}
