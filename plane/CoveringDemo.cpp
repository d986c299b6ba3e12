/*
 * Turns a stream of random integers into one shape: centre and radius first, then either the two
 * arc centres of a hyperbolic disk or a coloured disk or polygon. The sequence of draws determines
 * the shape, so adding, removing or reordering a draw changes the later values.
 */
#include "plane/CoveringDemo.h"

#include <algorithm>
#include <cmath>

#include "base/Angles.h"
#include "base/RandomSource.h"

namespace {

constexpr Real kNearestFactorLow = 0.7L;
constexpr Real kNearestFactorHigh = 0.9L;
constexpr Real kArcDistance = 1.414L;
constexpr Real kArcTurnLimit = 1.57L;
constexpr int kLeastComponent = 100;
constexpr int kComponentRange = 150;
constexpr int kLeastSides = 3;
constexpr int kSideChoices = 16;

}  // namespace

ColorRef StrongestComponent(ColorRef colour) {
  const int r = RedOf(colour);
  const int g = GreenOf(colour);
  const int b = BlueOf(colour);
  if (r >= g && r >= b) return MakeRgb(r, 0, 0);
  // A tie between green and blue goes to blue: (50, 80, 80) gives (0, 0, 80).
  if (g > b) return MakeRgb(0, g, 0);
  return MakeRgb(0, 0, b);
}

CoveringShape RandomCoveringShape(Point2 viewCentre, Point2 halfSize, bool hyperbolic,
                                  const std::function<int32_t()>& draw) {
  CoveringShape shape;
  // u and v are drawn in separate statements because the order of calls within one expression is
  // not fixed by the language.
  const Real u = RandomRealFromDraw(-1, 1, draw());
  const Real v = RandomRealFromDraw(-1, 1, draw());
  shape.centre = {viewCentre.x + halfSize.x * u, viewCentre.y + halfSize.y * v};
  const Real nearest = std::min({shape.centre.x - (viewCentre.x - halfSize.x), viewCentre.x + halfSize.x - shape.centre.x,
                                 shape.centre.y - (viewCentre.y - halfSize.y), viewCentre.y + halfSize.y - shape.centre.y});
  shape.radius = nearest * RandomRealFromDraw(kNearestFactorLow, kNearestFactorHigh, draw());
  if (hyperbolic) {
    shape.disk = true;
    // Half a turn of directions is enough, since the second centre lies opposite the first.
    const Real b = RandomRealFromDraw(-kArcTurnLimit, kArcTurnLimit, draw());
    const Point2 along{kArcDistance * shape.radius * std::cos(b), kArcDistance * shape.radius * std::sin(b)};
    shape.arcCentres[0] = shape.centre + along;
    shape.arcCentres[1] = shape.centre - along;
    return shape;
  }
  const int red = draw() % kComponentRange + kLeastComponent;
  const int green = draw() % kComponentRange + kLeastComponent;
  const int blue = draw() % kComponentRange + kLeastComponent;
  shape.fill = MakeRgb(red, green, blue);
  shape.outline = StrongestComponent(shape.fill);
  shape.disk = draw() % 10 < 2;
  // A disk stops after seven draws; a polygon takes two more, for its sides and its first angle.
  if (shape.disk) return shape;
  const int n = draw() % kSideChoices + kLeastSides;
  const Real first = (draw() % 1000) * 0.001L;
  for (int k = 0; k < n; ++k) {
    const Real a = first + TWO_PI * k / n;
    shape.vertices.push_back({shape.centre.x + shape.radius * std::cos(a), shape.centre.y + shape.radius * std::sin(a)});
  }
  return shape;
}
