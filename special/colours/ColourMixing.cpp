/*
 * Converts both ways between a point in a triangle and a colour. MixColourAt scales the point's
 * weights so that the strongest channel carries the brightness, ReadRgbValues goes back from typed
 * channels to a brightness and a point, and the two inside tests decide which moves are refused.
 * Nothing is kept between calls.
 */
#include "special/colours/ColourMixing.h"

#include <algorithm>

#include "base/NumberText.h"
#include "base/StatusCodes.h"
#include "figwin/painters/FillGeometry.h"
#include "kernel/PolygonTests2.h"

namespace {

constexpr std::size_t kTypedDigits = 30;
constexpr Real kFullChannel = 255;
constexpr Real kFirstOverflow = 256;

}  // namespace

bool MixColourAt(const ColourTriangle& corners, Point2 point, Real brightness, MixedColour& out) {
  Real w[3];
  Real total = 0;
  Real largest = 0;
  if (!BarycentricWeights(corners[0], corners[1], corners[2], point, w, total, largest)) return false;
  // The weights sum to 1, so the largest is at least a third.
  const Real k = brightness / largest * kFullChannel;
  // With weights 0.5, 0.3 and 0.2 at brightness 1, k is 510 and the channels come out as 255, 153
  // and 102.
  out = {RoundToInt(w[0] * k), RoundToInt(w[1] * k), RoundToInt(w[2] * k)};
  return true;
}

bool InsideColourTriangle(const ColourTriangle& corners, Point2 point) {
  const Point2 closed[4] = {corners[0], corners[1], corners[2], corners[0]};
  return PointInConvexPolygon2(closed, 3, point);
}

bool RefusesColourPlace(const ColourTriangle& corners, Point2 mixing, int index, Point2 place) {
  if (index < 0 || index > 3) return false;
  if (index == 3) return !InsideColourTriangle(corners, place);
  // The move is tried on a copy, since shifting a corner can leave the mixing point outside
  // although that point itself stays put.
  ColourTriangle moved = corners;
  moved[static_cast<std::size_t>(index)] = place;
  return !InsideColourTriangle(moved, mixing);
}

RgbRequest ReadRgbValues(const std::array<std::string, 3>& texts, const ColourTriangle& corners) {
  RgbRequest request;
  for (std::size_t i = 0; i < 3; ++i) {
    request.values[i] = ParseReal(std::string_view(texts[i]).substr(0, kTypedDigits));
    if (request.values[i] < 0) {
      request.status = ERR_OUT_OF_RANGE;
      return request;
    }
  }
  std::array<Real, 3> rounded{};
  for (std::size_t i = 0; i < 3; ++i) rounded[i] = RoundToInt(request.values[i]);
  // Rounding comes first, so 255.4 still counts as 255. A single value of 256 or more leaves the
  // brightness alone and only the ratios count: 512, 256, 256 gives the shares 0.5, 0.25, 0.25.
  if (std::all_of(rounded.begin(), rounded.end(), [](Real v) { return v < kFirstOverflow; })) {
    request.setsBrightness = true;
    request.brightness = *std::max_element(rounded.begin(), rounded.end()) / kFullChannel;
    request.values = rounded;
  }
  const Real sum = request.values[0] + request.values[1] + request.values[2];
  // Three zeros ask for black: the brightness says it, and the point has no share to go by.
  if (sum > 0) {
    request.movesPoint = true;
    request.point = corners[0] * (request.values[0] / sum) + corners[1] * (request.values[1] / sum) +
                    corners[2] * (request.values[2] / sum);
  }
  return request;
}
