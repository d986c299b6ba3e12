// The Voronoi cells cut out of a world rectangle: named cases with exact polygons, and a sweep of random site
// sets checked against two oracles written here (the cells tile the rectangle; a probe lies in the cell of its
// nearest site).
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "special/voronoi/VoronoiCells.h"

namespace {

Real Area(const std::vector<Point2>& polygon) {
  Real twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point2& a = polygon[i];
    const Point2& b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return twice / 2;
}

// Inside or on the border of a counter-clockwise convex polygon, within `slack`.
bool Contains(const std::vector<Point2>& polygon, Point2 p, Real slack) {
  if (polygon.size() < 3) return false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point2& a = polygon[i];
    const Point2& b = polygon[(i + 1) % polygon.size()];
    const Real cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const Real length = std::hypot(b.x - a.x, b.y - a.y);
    if (cross < -slack * length) return false;
  }
  return true;
}

bool SameCorners(const std::vector<Point2>& actual, const std::vector<Point2>& expected) {
  if (actual.size() != expected.size()) return false;
  if (actual.empty()) return true;
  // The same cycle, from any start.
  for (std::size_t start = 0; start < actual.size(); ++start) {
    bool all = true;
    for (std::size_t k = 0; k < actual.size() && all; ++k) {
      const Point2& a = actual[(start + k) % actual.size()];
      const Point2& e = expected[k];
      all = std::fabs(a.x - e.x) < 1e-15L && std::fabs(a.y - e.y) < 1e-15L;
    }
    if (all) return true;
  }
  return false;
}

struct CellCase {
  const char* name;
  std::vector<Point2> sites;
  std::size_t index;
  WorldRect box;
  std::vector<Point2> expected;  // counter-clockwise; empty for no cell
};

}  // namespace

TEST(VoronoiCells, NamedCases) {
  const WorldRect square{-5, 5, -5, 5};
  const WorldRect four{0, 4, 0, 4};
  const CellCase cases[] = {
      {"one site owns the whole box", {{1, 2}}, 0, square, {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}},
      {"two sites split at their bisector, left", {{-1, 0}, {3, 0}}, 0, square, {{-5, -5}, {1, -5}, {1, 5}, {-5, 5}}},
      {"two sites split at their bisector, right", {{-1, 0}, {3, 0}}, 1, square, {{1, -5}, {5, -5}, {5, 5}, {1, 5}}},
      // The bisector x + y = 4 runs through two corners: they are corners of the triangle once each.
      {"bisector through two corners", {{0, 0}, {4, 4}}, 0, four, {{0, 0}, {4, 0}, {0, 4}}},
      {"a site outside the box may own a cell", {{-9, 0}, {9, 0}}, 0, square, {{-5, -5}, {0, -5}, {0, 5}, {-5, 5}}},
      {"a far site owns nothing", {{0, 0}, {100, 0}}, 1, square, {}},
      {"coincident sites: the first owns the cell", {{1, 1}, {1, 1}}, 0, square,
       {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}},
      {"coincident sites: the later one owns none", {{1, 1}, {1, 1}}, 1, square, {}},
      {"an empty box has no cells", {{0, 0}}, 0, WorldRect{1, 1, 0, 2}, {}},
      {"an index beyond the sites", {{0, 0}}, 1, square, {}},
  };
  for (const CellCase& c : cases) {
    const std::vector<Point2> cell = VoronoiCell(c.sites, c.index, c.box);
    EXPECT_TRUE(SameCorners(cell, c.expected)) << c.name << ": got " << cell.size() << " corners";
  }
}

TEST(VoronoiCells, RandomSitesTileTheBoxAndEachProbeLiesInItsNearestSitesCell) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> coordinate(-7, 7);
  const WorldRect box{-5, 4, -3, 6};
  const Real boxArea = (box.xmax - box.xmin) * (box.ymax - box.ymin);
  for (int round = 0; round < 60; ++round) {
    const int count = 1 + round % 24;
    std::vector<Point2> sites;
    for (int i = 0; i < count; ++i) sites.push_back({coordinate(random), coordinate(random)});
    // Now and then a site twice, as a user may click twice at one place.
    if (round % 7 == 3) sites.push_back(sites.front());
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<std::vector<Point2>> cells;
    Real area = 0;
    for (std::size_t i = 0; i < sites.size(); ++i) {
      cells.push_back(VoronoiCell(sites, i, box));
      area += Area(cells.back());
      EXPECT_GE(Area(cells.back()), 0) << "cell " << i << " runs clockwise";
    }
    EXPECT_NEAR(static_cast<double>(area), static_cast<double>(boxArea), 1e-9);
    for (int probe = 0; probe < 200; ++probe) {
      const Point2 p{box.xmin + (box.xmax - box.xmin) * (coordinate(random) + 7) / 14,
                     box.ymin + (box.ymax - box.ymin) * (coordinate(random) + 7) / 14};
      std::size_t nearest = 0;
      for (std::size_t i = 1; i < sites.size(); ++i) {
        if (std::hypot(p.x - sites[i].x, p.y - sites[i].y) <
            std::hypot(p.x - sites[nearest].x, p.y - sites[nearest].y)) {
          nearest = i;
        }
      }
      EXPECT_TRUE(Contains(cells[nearest], p, 1e-12L)) << "probe " << ::testing::PrintToString(p) << " site " << nearest;
    }
  }
}
