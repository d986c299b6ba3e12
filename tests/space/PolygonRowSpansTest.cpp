// The stretches of a row inside a polygon of integer vertices are exactly the pixels the pixel-by-pixel test
// counts inside: convex and concave polygons, crossing ones, edges along the row and the column, polygons far off
// the picture whose products need more than 64 bits, and polygons of pseudo-random vertices.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kernel/PolygonTests2.h"
#include "space/PolygonRowSpans.h"

namespace {

// Every pixel of rows y0..y1 and columns x0..x1: inside by the stretches and by the pixel test alike.
void ExpectSameAsPixelTest(std::vector<IntPoint2> polygon, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
  const int n = static_cast<int>(polygon.size());
  std::vector<IntPoint2> closed(polygon);
  closed.resize(polygon.size() + 1);
  std::vector<RowSpan> spans(polygon.size() + 1);
  int mismatches = 0;
  for (int32_t y = y0; y <= y1 && mismatches < 5; ++y) {
    const int count = PolygonRowSpans(polygon.data(), n, y, spans.data());
    ASSERT_LE(count, n);
    for (int s = 0; s < count; ++s) {
      ASSERT_LE(spans[s].from, spans[s].to);
      if (s > 0) ASSERT_GT(spans[s].from, spans[s - 1].to + 1) << "stretches apart and in order";
    }
    for (int32_t x = x0; x <= x1; ++x) {
      bool bySpans = false;
      for (int s = 0; s < count; ++s) bySpans = bySpans || (x >= spans[s].from && x <= spans[s].to);
      const bool byPixel = PointInIntPolygon(x, y, closed.data(), n);
      if (bySpans != byPixel) {
        ++mismatches;
        ADD_FAILURE() << "pixel " << x << ", " << y << ": stretches say " << bySpans;
      }
    }
  }
}

struct Case {
  const char* what;
  std::vector<IntPoint2> polygon;
};

TEST(PolygonRowSpans, MatchThePixelTestOnEveryPixel) {
  const std::vector<Case> cases = {
      {"triangle", {{2, 3}, {37, 11}, {15, 40}}},
      {"square along the axes", {{5, 5}, {30, 5}, {30, 30}, {5, 30}}},
      {"square the other way round", {{5, 5}, {5, 30}, {30, 30}, {30, 5}}},
      {"thin sliver", {{0, 0}, {45, 1}, {44, 2}}},
      {"concave arrow", {{2, 2}, {40, 20}, {2, 38}, {15, 20}}},
      {"star crossing itself", {{20, 0}, {32, 38}, {0, 14}, {40, 14}, {8, 38}}},
      {"bow tie", {{0, 0}, {40, 30}, {40, 0}, {0, 30}}},
      {"collinear", {{0, 0}, {10, 10}, {20, 20}}},
      {"repeated vertices", {{3, 3}, {3, 3}, {30, 8}, {30, 8}, {12, 35}}},
      {"steep edges", {{10, 0}, {11, 40}, {12, 0}}},
      {"vertices off the rows looked at", {{-50, -60}, {90, 20}, {-10, 99}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSameAsPixelTest(c.polygon, -5, 50, -5, 50);
  }
}

TEST(PolygonRowSpans, VerticesFarOffThePictureNeedWideProducts) {
  const int32_t far = 2'000'000'000;
  ExpectSameAsPixelTest({{-far, -far}, {far, -far / 3}, {far / 2, far}, {-far, far - 7}}, -40, 40, -40, 40);
  ExpectSameAsPixelTest({{-far, 17}, {far, -23}, {3, far}}, -30, 30, -30, 30);
  // Either side of the largest coordinates whose products 64 bits hold.
  for (const int32_t big : {(1 << 30) - 1, 1 << 30}) {
    SCOPED_TRACE(big);
    ExpectSameAsPixelTest({{-big, -big}, {big, -big / 5}, {big / 3, big}, {-big, big - 3}}, -40, 40, -40, 40);
    ExpectSameAsPixelTest({{-big, 11}, {big, -13}, {-big, -big}}, -30, 30, -30, 30);
  }
}

TEST(PolygonRowSpans, FewerThanThreeVerticesHaveNone) {
  const IntPoint2 two[] = {{0, 0}, {10, 10}};
  RowSpan spans[2];
  EXPECT_EQ(PolygonRowSpans(two, 2, 5, spans), 0);
  EXPECT_EQ(PolygonRowSpans(two, 0, 5, spans), 0);
}

TEST(PolygonRowSpans, PseudoRandomPolygons) {
  uint32_t state = 12345;
  const auto next = [&state](int32_t range) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int32_t>((state >> 8) % static_cast<uint32_t>(range)) - range / 4;
  };
  for (int k = 0; k < 60; ++k) {
    std::vector<IntPoint2> polygon(static_cast<std::size_t>(3 + k % 8));
    for (IntPoint2& p : polygon) p = IntPoint2{next(60), next(60)};
    SCOPED_TRACE(k);
    ExpectSameAsPixelTest(polygon, -16, 46, -16, 46);
  }
}

}  // namespace
