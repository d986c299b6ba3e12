// The colour demonstration's arithmetic: the colour table of points and brightnesses, the typed channel values
// (brightness and the point they ask for), and which places the mixing point and the corners may take.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/StatusCodes.h"
#include "special/colours/ColourMixing.h"

namespace {

// The demonstration's own triangle: red, green and blue corners.
const ColourTriangle kCorners{{{-2, -3.5L}, {4.3L, -3.5L}, {3, 4}}};

// With weights that add up to 1, the result is the point holding those shares of the three
// corners. Nothing is normalised here, so the caller keeps the sum at 1. For example, (0.5, 0.5,
// 0) gives (1.15, -3.5), the middle of the red-green edge.
Point2 Weighted(Real red, Real green, Real blue) {
  return kCorners[0] * red + kCorners[1] * green + kCorners[2] * blue;
}

}  // namespace

TEST(ColourMixing, ColourTable) {
  struct Case {
    const char* name;
    Point2 point;
    Real brightness;
    MixedColour expected;
  };
  // The largest of a point's three shares is scaled to brightness * 255 and the others keep their
  // ratio to it. Shares 0.2, 0.3 and 0.5 at brightness 1 become 0.4, 0.6 and 1 of 255, which is
  // 102, 153 and 255.
  const Case cases[] = {
      {"the red corner at full brightness", kCorners[0], 1, {255, 0, 0}},
      // 127.5 exactly: a half rounds toward zero.
      {"the blue corner at half brightness", kCorners[2], 0.5L, {0, 0, 127}},
      {"the centroid is white", Weighted(1.0L / 3, 1.0L / 3, 1.0L / 3), 1, {255, 255, 255}},
      {"the centroid at 100/255 is grey", Weighted(1.0L / 3, 1.0L / 3, 1.0L / 3), 100.0L / 255, {100, 100, 100}},
      {"midway between red and green is yellow", Weighted(0.5L, 0.5L, 0), 1, {255, 255, 0}},
      {"brightness 0 is black anywhere", Weighted(0.2L, 0.3L, 0.5L), 0, {0, 0, 0}},
      {"the strongest share sets the scale", Weighted(0.2L, 0.3L, 0.5L), 1, {102, 153, 255}},
  };
  for (const Case& c : cases) {
    MixedColour colour;
    // A false result leaves the colour without a meaning to compare, so the assertion ends the
    // whole test at that row.
    ASSERT_TRUE(MixColourAt(kCorners, c.point, c.brightness, colour)) << c.name;
    EXPECT_EQ(colour.red, c.expected.red) << c.name;
    EXPECT_EQ(colour.green, c.expected.green) << c.name;
    EXPECT_EQ(colour.blue, c.expected.blue) << c.name;
  }
  // A degenerate triangle gives no colour and leaves the old one.
  MixedColour kept{1, 2, 3};
  // The three corners lie on the line y = x, so the area is zero and no shares can be worked out.
  // The point (1, 1) lies on that line too.
  EXPECT_FALSE(MixColourAt({{{0, 0}, {1, 1}, {2, 2}}}, {1, 1}, 1, kept));
  // The starting values are neither black nor equal, so a write made before the refusal would
  // show.
  EXPECT_EQ(kept, (MixedColour{1, 2, 3}));
}

TEST(ColourMixing, TypedValues) {
  struct Case {
    const char* name;
    std::array<std::string, 3> texts;
    short status;
    bool setsBrightness;
    Real brightness;
    bool movesPoint;
    Point2 point;
  };
  // The largest rounded value over 255 is the expected brightness and the ratios give the point.
  // For example, "abc", "0", "5" reads as 0, 0, 5, so the point is the blue corner and the
  // brightness 5/255. Where a flag is false, the brightness or point beside it is a filler and is
  // not compared.
  const Case cases[] = {
      {"pure red: the red corner, full brightness", {"255", "0", "0"}, 0, true, 1, true, kCorners[0]},
      {"equal values: the centroid, brightness 100/255", {"100", "100", "100"}, 0, true, 100.0L / 255, true,
       Weighted(1.0L / 3, 1.0L / 3, 1.0L / 3)},
      {"a value of 256 or more leaves the brightness", {"300", "0", "0"}, 0, false, 0, true, kCorners[0]},
      {"values are rounded", {"12.6", "0", "0"}, 0, true, 13.0L / 255, true, kCorners[0]},
      {"text that is no number reads as 0", {"abc", "0", "5"}, 0, true, 5.0L / 255, true, kCorners[2]},
      {"a negative value is refused", {"10", "-1", "0"}, ERR_OUT_OF_RANGE, false, 0, false, {}},
      {"three zeros: black, and the point stays", {"0", "0", "0"}, 0, true, 0, false, {}},
  };
  for (const Case& c : cases) {
    const RgbRequest request = ReadRgbValues(c.texts, kCorners);
    EXPECT_EQ(request.status, c.status) << c.name;
    EXPECT_EQ(request.setsBrightness, c.setsBrightness) << c.name;
    if (c.setsBrightness) {
      // EXPECT_NEAR works on doubles, hence the casts. The tolerance leaves room for rounding in
      // quotients such as 13/255.
      EXPECT_NEAR(static_cast<double>(request.brightness), static_cast<double>(c.brightness), 1e-15) << c.name;
    }
    EXPECT_EQ(request.movesPoint, c.movesPoint) << c.name;
    if (c.movesPoint) {
      EXPECT_NEAR(static_cast<double>(request.point.x), static_cast<double>(c.point.x), 1e-15) << c.name;
      EXPECT_NEAR(static_cast<double>(request.point.y), static_cast<double>(c.point.y), 1e-15) << c.name;
    }
  }
}

TEST(ColourMixing, PlacesTheMixingPointMayTake) {
  const Point2 centroid = Weighted(1.0L / 3, 1.0L / 3, 1.0L / 3);
  struct Case {
    const char* name;
    int index;
    Point2 place;
    bool refused;
  };
  // Indices 0 to 2 are the triangle's corners and 3 is the mixing point. The centroid is near
  // (1.77, -1), so moving the blue corner to (1.5, -3) puts the whole triangle below it, while (3,
  // 6) still encloses it. A place on an edge counts as outside.
  const Case cases[] = {
      {"the point inside", 3, Weighted(0.6L, 0.2L, 0.2L), false},
      {"the point outside", 3, {-5, 0}, true},
      {"the point on an edge", 3, Weighted(0.5L, 0.5L, 0), true},
      {"a corner moved keeping the point inside", 2, {3, 6}, false},
      {"a corner dragged across the point", 2, {1.5L, -3}, true},
      {"a corner of the square goes anywhere", 5, {100, 100}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(RefusesColourPlace(kCorners, centroid, c.index, c.place), c.refused) << c.name;
}
