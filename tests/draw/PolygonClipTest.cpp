// Polygons cut to the view [-5, 5] x [-5, 5], checked against two oracles written here: a Sutherland-Hodgman
// clipper (the signed area must agree) and the winding rule itself (every sample point of the view is inside the
// cut polygon exactly when it is inside the original).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "draw/PolygonClip.h"

namespace {

using Polygon = std::vector<Point2>;

// Shoelace formula over the closed outline: the modulo joins the last vertex to the first, and an
// empty polygon skips the loop and gives 0. Counter-clockwise outlines come out positive. The
// triangle (-1, -1), (2, -1), (0, 3) adds 3 + 6 + 3 = 12, so its area is 6.
Real SignedArea(const Polygon& p) {
  Real twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point2 a = p[i];
    const Point2 b = p[(i + 1) % p.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return twice / 2;
}

// Sutherland-Hodgman against the four half-planes of the box.
Polygon ReferenceClip(const WorldRect& box, Polygon polygon) {
  struct HalfPlane {
    int axis;  // 0 x, 1 y
    Real bound;
    bool keepAbove;
  };
  const HalfPlane planes[4] = {{0, box.xmin, true}, {0, box.xmax, false}, {1, box.ymin, true}, {1, box.ymax, false}};
  for (const HalfPlane& h : planes) {
    auto value = [&](Point2 p) { return h.axis == 0 ? p.x : p.y; };
    auto inside = [&](Point2 p) { return h.keepAbove ? value(p) >= h.bound : value(p) <= h.bound; };
    Polygon out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Point2 a = polygon[i];
      const Point2 b = polygon[(i + 1) % polygon.size()];
      // An edge is cut only when its ends lie on different sides, so value(a) and value(b) differ
      // and the division below cannot be by zero. From x = 3 to x = 13 against a bound of 5, t is
      // 0.2.
      if (inside(a) != inside(b)) {
        const Real t = (h.bound - value(a)) / (value(b) - value(a));
        out.push_back(a + (b - a) * t);
      }
      // The crossing goes in before the end point, which keeps the outline in order. Each vertex
      // is the end of one edge, so none is added twice.
      if (inside(b)) out.push_back(b);
    }
    // The next half-plane cuts what this one left. A concave polygon may keep edges that run back
    // over each other along the box; they enclose no area, so the area comparison still holds.
    polygon = out;
  }
  return polygon;
}

// How often the closed polygon winds round p (p on no edge), by signed crossings of the ray to the right.
int Winding(const Polygon& polygon, Point2 p) {
  int winding = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point2 a = polygon[i];
    const Point2 b = polygon[(i + 1) % polygon.size()];
    const Real side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    // The half-open test on y counts a vertex at the height of p once and leaves out horizontal
    // edges. An upward edge with p on its left crosses the ray to the right of p.
    if (a.y <= p.y && b.y > p.y && side > 0) ++winding;
    if (a.y > p.y && b.y <= p.y && side < 0) --winding;
  }
  return winding;
}

// Order and starting vertex matter here, not just the shape. The size check returns from this
// helper before expected could be indexed past its end.
void ExpectSamePolygon(const Polygon& actual, const Polygon& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(double(actual[i].x), double(expected[i].x), 1e-12) << i;
    EXPECT_NEAR(double(actual[i].y), double(expected[i].y), 1e-12) << i;
  }
}

View StandardView() {
  View view;
  view.SetPicture(500, 500);
  view.Recompute();
  return view;
}

struct ClipCase {
  std::string name;
  Polygon polygon;
  std::size_t expectedCorners;  // points of the result on two edges of the clip box at once
};

// The comparison is exact, so a corner counts only if it carries the box's own bounds unrounded. A
// corner listed twice counts twice and makes the table fail.
std::size_t CornersIn(const Polygon& p, const WorldRect& box) {
  std::size_t count = 0;
  for (Point2 q : p) {
    const bool onX = q.x == box.xmin || q.x == box.xmax;
    const bool onY = q.y == box.ymin || q.y == box.ymax;
    if (onX && onY) ++count;
  }
  return count;
}

TEST(ClipPolygonToView, TableAgainstTheReferenceClipperAndTheWindingRule) {
  const View view = StandardView();
  const WorldRect box = PolygonClipBox(view);
  const std::vector<ClipCase> cases = {
      {"triangle inside", {{-1, -1}, {2, -1}, {0, 3}}, 0},
      {"band through the top edge", {{-100, 1}, {100, 1}, {100, 100}, {-100, 100}}, 2},
      {"band through the bottom edge", {{-100, 1}, {-100, -100}, {100, -100}, {100, 1}}, 2},
      {"band crossing with both long edges", {{-100, -1}, {100, -1}, {100, 1}, {-100, 1}}, 0},
      {"triangle over the top-left corner", {{-9, 1}, {1, 9}, {-9, 9}}, 1},
      {"square enclosing the view", {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}, 4},
      {"clockwise square enclosing the view", {{-100, -100}, {-100, 100}, {100, 100}, {100, -100}}, 4},
      {"out by the top, back by the right, round three corners",
       {{-100, -100}, {100, -100}, {100, 3}, {3, 3}, {3, 100}, {-100, 100}}, 3},
      {"out by the top, back by the right, round one corner", {{0, 0}, {3, 100}, {100, 100}, {100, 3}}, 1},
      {"out and back through the same edge", {{-2, 0}, {-1, 20}, {1, 20}, {2, 0}, {0, -2}}, 0},
      {"triangle with no vertex inside", {{-20, -2}, {20, -2}, {0, 30}}, 2},
      {"self-crossing bow tie", {{-8, -8}, {8, 8}, {8, -8}, {-8, 8}}, 4},
      {"spike through the view", {{-3, -3}, {3, -3}, {100, 0}, {3, 3}, {-3, 3}}, 0},
      {"around the view from the left edge to the right", {{-3, 0}, {-30, 0}, {-30, 30}, {30, 30}, {30, 0},
                                                           {3, 0}, {3, 1}, {-3, 1}}, 2},
  };
  for (const ClipCase& c : cases) {
    const Polygon cut = ClipPolygonToView(view, c.polygon);
    ASSERT_GE(cut.size(), 3u) << c.name;
    const Polygon reference = ReferenceClip(box, c.polygon);
    // The absolute value lets clockwise and counter-clockwise rows share one check. The two halves
    // of the bow tie cancel to area 0, so for that row the winding samples below carry the proof.
    EXPECT_NEAR(double(std::fabs(SignedArea(cut))), double(std::fabs(SignedArea(reference))), 1e-9) << c.name;
    EXPECT_EQ(CornersIn(cut, box), c.expectedCorners) << c.name;
    for (Point2 q : cut) EXPECT_TRUE(view.InView(q)) << c.name;
    for (int i = 0; i < 40; ++i) {
      for (int j = 0; j < 40; ++j) {
        // The samples run from about -4.9 to 4.75. The unequal offsets 0.0013 and 0.0017 keep them
        // off the edges, as Winding requires: on the bow tie's diagonal x = y, the difference x -
        // y is a multiple of 0.2475 less 0.0004, which is not 0.
        const Point2 p{-4.9L + 0.2475L * i + 0.0013L, -4.9L + 0.2475L * j + 0.0017L};
        // Only zero against non-zero is compared, because the cut may wind fewer times than the
        // original and still fill the same points.
        EXPECT_EQ(Winding(cut, p) != 0, Winding(c.polygon, p) != 0) << c.name << " at " << ::testing::PrintToString(p);
      }
    }
  }
}

TEST(ClipPolygonToView, InsidePolygonComesBackFromItsSecondVertex) {
  const Polygon triangle = {{-1, -1}, {2, -1}, {0, 3}};
  const Polygon cut = ClipPolygonToView(StandardView(), triangle);
  EXPECT_EQ(cut, (Polygon{{2, -1}, {0, 3}, {-1, -1}}));
}

// Both results begin where the long edge at y = 1 leaves the box, pass the two corners in the
// polygon's own direction and end where that edge comes in.
TEST(ClipPolygonToView, BandThroughTheTopEdgeGoesRoundTheTopCorners) {
  const View view = StandardView();
  const WorldRect b = PolygonClipBox(view);
  EXPECT_NEAR(double(b.xmax), 5 - 5e-5, 1e-12);
  const Polygon cut = ClipPolygonToView(view, Polygon{{-100, 1}, {100, 1}, {100, 100}, {-100, 100}});
  ExpectSamePolygon(cut, {{b.xmax, 1}, {b.xmax, b.ymax}, {b.xmin, b.ymax}, {b.xmin, 1}});
  const Polygon below = ClipPolygonToView(view, Polygon{{-100, 1}, {-100, -100}, {100, -100}, {100, 1}});
  ExpectSamePolygon(below, {{b.xmin, 1}, {b.xmin, b.ymin}, {b.xmax, b.ymin}, {b.xmax, 1}});
}

TEST(ClipPolygonToView, EnclosingPolygonGivesTheViewAndAFarOneNothing) {
  const View view = StandardView();
  const WorldRect b = PolygonClipBox(view);
  const Polygon cut = ClipPolygonToView(view, Polygon{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}});
  EXPECT_EQ(cut, (Polygon{{b.xmin, b.ymin}, {b.xmax, b.ymin}, {b.xmax, b.ymax}, {b.xmin, b.ymax}}));
  // A pentagram round the view winds twice round it: the view once is enough for the fill.
  Polygon star;
  // Each step turns by 144 degrees, so five steps make two full turns. The edges pass about 31
  // units from the centre, which leaves the whole view in the doubly wound middle; four points,
  // not eight, are expected.
  for (int i = 0; i < 5; ++i) {
    const Real a = 3.14159265358979L / 2 + i * 4 * 3.14159265358979L / 5;
    star.push_back({100 * std::cos(a), 100 * std::sin(a)});
  }
  EXPECT_EQ(ClipPolygonToView(view, star).size(), 4u);
  EXPECT_TRUE(ClipPolygonToView(view, Polygon{{10, 10}, {20, 10}, {15, 20}}).empty());
  EXPECT_TRUE(ClipPolygonToView(view, Polygon{}).empty());
}

}  // namespace
