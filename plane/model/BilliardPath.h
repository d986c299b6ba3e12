#pragma once
// The path of a billiard ball over a plane figure: it leaves its start point in a direction and bounces off the
// figure's segments, rays and lines, circles and conics, mirror-like, up to a number of bounces. Pure geometry:
// the window gathers the obstacles from its figure and draws the path.
#include <vector>

#include "kernel/Point.h"
#include "plane/model/Conics.h"

// The classes of obstacles, in the order in which equal distances are decided: segments (rays, lines), circles,
// list-B conics drawn as ellipse, parabola and hyperbola, list-A conics drawn as ellipse, parabola and hyperbola.
enum BilliardClass : int {
  kBilliardSegment = 0,
  kBilliardCircle = 1,
  kBilliardListB = 2,  // + 0 ellipse (or circle), 1 parabola, 2 hyperbola
  kBilliardListA = 5,
};

// A curved obstacle as the zero set of a quadratic in w = X - origin:
// a wx^2 + b wx wy + c wy^2 + d wx + e wy + f.
struct Quadric {
  Point2 origin;
  Real a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  Real At(Point2 X) const;
  Point2 Gradient(Point2 X) const;
};
// The quadric of a conic curve: ellipse, hyperbola, parabola or circle; false for the other forms.
bool QuadricOfConic(const ConicCurve& curve, Quadric& out);
// The class of a conic curve of list B (base kBilliardListB) or A (kBilliardListA); -1 for forms that bounce nothing.
int BilliardConicClass(int base, ConicForm form);

struct BilliardObstacle {
  int cls = kBilliardSegment;
  int index = -1;  // its number in its table or list
  // Segments: from a to b, open beyond an end when the flag says so.
  Point2 a, b;
  bool openAtStart = false;
  bool openAtEnd = false;
  Quadric curve;  // circles and conics
};

// The object hit last: its class and index (index -1 for none).
struct BilliardHit {
  int cls = kBilliardSegment;
  int index = -1;
};

// Moves P along P + t d (t > 0) to the nearest obstacle, reflects d in the obstacle's tangent there and records
// the obstacle in `last`. The object hit last is not hit again where the ball leaves it (within `tolerance` of
// P); a tangential meeting with it does not count either. Returns 0, 138 when nothing is hit (P, d and last
// untouched), or 6 when the mirror direction there is of no length.
short NextBounce(const std::vector<BilliardObstacle>& obstacles, Point2& P, Point2& d, BilliardHit& last,
                 Real tolerance);

// The path from `start` towards `towards`, bouncing `bounces` times: points 0..n of `path`, n the number of legs.
// When nothing more is hit, the last leg runs `farLength` on; after the last bounce the path ends halfway to the
// next hit. `startObject` is the obstacle the start point lies on, so that the ball does not hit it at once.
int TraceBilliardPath(const std::vector<BilliardObstacle>& obstacles, Point2 start, Point2 towards,
                      BilliardHit startObject, int bounces, Real farLength, Real tolerance, std::vector<Point2>& path);
