/*
 * Lays out a pair of triangles related by a randomly drawn plane transformation, and tests whether
 * a user's images land on the second one. Each triangle is three angles on a circle; the kind
 * decides how the blue angles follow from the red ones, while the two centres stay fixed by the
 * view.
 */
#include "special/guessing/GuessExample.h"

#include <cmath>

#include "base/Angles.h"
#include "kernel/Vector2.h"

const std::array<Real, GUESS_SCALE_COUNT> kGuessScales{
    0.5L, 1.0L / 3, 0.75L, 0.4L, 0.6L, 0.8L, 2.0L / 3, std::sqrt(0.5L), std::sqrt(0.75L)};

namespace {

Point2 Turned(Point2 v, Real degrees) {
  Rotate2(v, degrees * RADIANS_PER_DEGREE);
  return v;
}

}  // namespace

GuessExample MakeGuessExample(Point2 centre, Real halfWidth, Real halfHeight, const GuessKinds& allowed,
                              const GuessDraw& draw) {
  const Real w = halfWidth;
  const Real h = halfHeight;
  // The two triangles' centres lie on a diagonal, as far apart as the view allows for circles of radius d / 2.
  const Real d = w + h - std::sqrt(2 * w * h);
  // This d makes the length of c equal d: with w = h = 1, d is 0.586 and c is (0.414, -0.414). The
  // centres are thus 2d apart, and circles of radius d / 2 neither touch nor leave the view.
  const Point2 c{w - d, d - h};
  const Point2 redCentre = centre - c;
  const Point2 blueCentre = centre + c;
  Point2 u = c;
  SetLength2(u, d / 2);

  Real a[3];
  a[0] = 70 + draw() % 50;
  // One draw in three gives arcs of 90, 120 and 150 degrees, hence angles of 45, 60 and 75.
  // Otherwise vertices 1 and 2 are diametrically opposite, which puts a right angle at vertex 0.
  if (draw() % 3 == 0) {
    a[1] = a[0] + 90;
    a[2] = a[0] + 210;
  } else {
    a[1] = a[0] + 2 * (30 + draw() % 10);
    a[2] = a[1] + 180;
  }
  const int32_t r = draw();
  GuessExample example;
  bool any = false;
  // Without this test the loop below would never end when no kind is allowed; the first draw then
  // stands.
  for (bool k : allowed) any = any || k;
  do {
    example.kind = draw() % GUESS_KIND_COUNT;
  } while (any && !allowed[static_cast<std::size_t>(example.kind)]);

  const int turn = static_cast<int>(r % 120) + 30;
  Real b[3];
  for (int i = 0; i < 3; ++i) {
    switch (example.kind) {
      // Angles count from the line of centres, so 180 - a mirrors in its perpendicular bisector
      // and leaves no glide. The glide's sum of 210 to 329 tilts the axis away from that bisector,
      // so its glide is never zero.
      case GUESS_REFLECTION: b[i] = 180 - a[i]; break;
      case GUESS_ROTATION: b[i] = a[i] + turn; break;
      case GUESS_GLIDE_REFLECTION: b[i] = (r % 120 + 210) - a[i]; break;
      case GUESS_SPIRAL_SIMILARITY: b[i] = a[i] + turn; break;
      default: b[i] = a[i]; break;
    }
  }
  if (example.kind == GUESS_DILATION || example.kind == GUESS_SPIRAL_SIMILARITY) {
    example.scale = kGuessScales[static_cast<std::size_t>(draw() % GUESS_SCALE_COUNT)];
  }
  if (example.kind == GUESS_ROTATION || example.kind == GUESS_SPIRAL_SIMILARITY) example.turnDegrees = turn;
  for (std::size_t i = 0; i < 3; ++i) {
    example.red[i] = redCentre + Turned(u, a[i]);
    example.blue[i] = blueCentre + Turned(u, b[i]) * example.scale;
  }
  return example;
}

bool GuessSucceeded(const std::array<int, 3>& images, const std::function<Point2(int)>& place, Real tolerance) {
  for (int i = 0; i < 3; ++i) {
    const int image = images[static_cast<std::size_t>(i)];
    const int blue = 3 + i;
    // The blue vertex itself counts without a distance test; a missing image (-1) fails before its
    // place is asked for.
    if (image == blue) continue;
    if (image < 0 || TaxicabDistance2(place(image), place(blue)) >= tolerance) return false;
  }
  return true;
}
