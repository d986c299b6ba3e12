#pragma once
// Colours as the drawing code keeps them: 0x00BBGGRR (red in the low byte).
#include <cstdint>
#include <string>

using ColorRef = uint32_t;

// Returned for a pixel outside a surface.
inline constexpr ColorRef kNoColor = 0xFFFFFFFFu;

constexpr ColorRef MakeRgb(int red, int green, int blue) {
  return static_cast<ColorRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

// The 0xFFRRGGBB words of image memory.
constexpr uint32_t ArgbFromColor(ColorRef c) {
  return 0xFF000000u | (static_cast<uint32_t>(RedOf(c)) << 16) | (static_cast<uint32_t>(GreenOf(c)) << 8) |
         static_cast<uint32_t>(BlueOf(c));
}
constexpr ColorRef ColorFromArgb(uint32_t argb) {
  return MakeRgb(static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                 static_cast<int>(argb & 0xFF));
}

// "#" and red, green and blue as two lower-case hexadecimal digits each (the colour text of SVG).
std::string ColorHex(ColorRef color);
