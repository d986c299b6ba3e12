#pragma once
// Additive mixing of red, green and blue in a triangle: a point inside the triangle weighs the three primaries by
// its barycentric coordinates (red at the first corner, green at the second, blue at the third), and a brightness
// from 0 to 1 gives the strength of the strongest primary. Pure computation, free of windows.
#include <array>
#include <string>

#include "kernel/Point.h"

struct MixedColour {
  int red = 0;
  int green = 0;
  int blue = 0;
};
inline bool operator==(const MixedColour& a, const MixedColour& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

using ColourTriangle = std::array<Point2, 3>;

// The colour of the point: channel i = round(255 b w_i / w_max) with w the barycentric weights, so the strongest
// channel is 255 b. False (out unchanged) when the triangle is degenerate (its area below the zero tolerance).
bool MixColourAt(const ColourTriangle& corners, Point2 point, Real brightness, MixedColour& out);

// Strictly inside the triangle (a point on an edge is outside).
bool InsideColourTriangle(const ColourTriangle& corners, Point2 point);

// Whether moving figure point `index` to `place` would take the mixing point out of the triangle: the corners are
// points 0..2, the mixing point is point 3; other points move freely.
bool RefusesColourPlace(const ColourTriangle& corners, Point2 mixing, int index, Point2 place);

// What three typed channel values ask for.
struct RgbRequest {
  short status = 0;             // 17 when a value is negative (nothing changes then)
  bool setsBrightness = false;  // all values below 256 after rounding: the brightness becomes max / 255
  Real brightness = 0;
  bool movesPoint = false;      // the mixing point goes to the corners weighted by the values' shares
  Point2 point;
  std::array<Real, 3> values{};  // the values as taken (rounded when they set the brightness)
};

// Reads the three texts as decimal numbers (the first 30 characters of each; a text that is no number reads as
// 0). Values that are all 0 set the brightness to 0 and keep the mixing point where it is.
RgbRequest ReadRgbValues(const std::array<std::string, 3>& texts, const ColourTriangle& corners);
