// Quadrilaterals from two sides and an angle, the Apollonius circle, the sphere's circle frames and the
// descriptions of conics.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "figure/HistoryBlock.h"
#include "resources/StringIds.h"
#include "figure/RecordIo.h"
#include "base/TextEncoding.h"
#include "resources/Resources.h"
#include "tests/figure/HeadlessFigure.h"
#include "tests/support/Bytes.h"

namespace {

// Bound for lengths, coordinates and angles in this file, which are compared as double.
constexpr double kTol = 1e-9;

// One construction from two sides and an angle, given as the texts a user would type. The sides
// are compared for status 0 alone, so the failing rows leave them empty.
struct QuadrilateralCase {
  FigureGeometry geometry;
  StepCode code;
  const char* a;
  const char* angle;
  const char* c;
  short status;
  double sides[4];  // AB, BC, CD, DA on success
};

class QuadrilateralTable : public ::testing::TestWithParam<QuadrilateralCase> {};

// The triangle built first occupies points and segments 0 to 2, so the quadrilateral has to begin
// at 3. This shows that a refused step still moves the numbering on by four points and four
// segments. The triangle is small enough to exist in the hyperbolic plane too.
TEST_P(QuadrilateralTable, SidesOrStatusWithItsReservation) {
  const QuadrilateralCase& tc = GetParam();
  HeadlessFigure f(tc.geometry);
  ASSERT_EQ(f.Run(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"0.3", "0.4", "0.5"}), 0);
  EXPECT_EQ(f.Run(tc.code, {-1, -1, -1, 0, 0, 0}, {tc.a, tc.angle, tc.c}), tc.status);
  // Made or reserved, four points and four sides follow the triangle.
  EXPECT_EQ(f.Points().LastPoint(), 6);
  EXPECT_EQ(f.Objects().segments.Last(), 6);
  if (tc.status != 0) {
    for (int i = 3; i <= 6; ++i) EXPECT_FALSE(f.Points().PointExists(i)) << i;
    // A refused step has neither corners to measure nor a history line to read, so the remaining
    // checks would fail.
    return;
  }
  for (int k = 0; k < 4; ++k) {
    // The modulo closes the outline: for k = 3 it measures from point 6 back to point 3.
    EXPECT_NEAR(static_cast<double>(f.PointDistance(3 + k, 3 + (k + 1) % 4)), tc.sides[k], kTol) << k;
  }
  const std::string line = f.LineOf(1);
  const char* word = tc.code == STEP_PARALLELOGRAM_SAS ? "paralelogram" : tc.code == STEP_KITE_SAS ? "deltoid" : "trapez";
  EXPECT_NE(line.find(word), std::string::npos) << line;
  // The replay gives the same corners.
  const Point2 before = f.Plane(5);
  f.RebuildFigure(nullptr);
  // Compared exactly, because a replay repeats the same calculation on the same texts.
  EXPECT_EQ(f.Plane(5).x, before.x);
  EXPECT_EQ(f.Plane(5).y, before.y);
}

constexpr FigureGeometry kPlane = FigureGeometry::Euclidean;
// The trapezoid's second base is 5 - 2 * 3 * cos(60) = 2, and with 120 degrees 5 + 3 = 8. A leg of
// 5 at 60 degrees shrinks that base to 0, which is status 6. The other refusals are a straight
// angle (17), a zero side or negative angle (14), a text that does not parse (1) and the
// hyperbolic plane (6).
INSTANTIATE_TEST_SUITE_P(
    Cases, QuadrilateralTable,
    ::testing::Values(QuadrilateralCase{kPlane, STEP_PARALLELOGRAM_SAS, "5", "60", "8", 0, {5, 8, 5, 8}},
                      QuadrilateralCase{kPlane, STEP_KITE_SAS, "5", "60", "8", 0, {5, 5, 8, 8}},
                      QuadrilateralCase{kPlane, STEP_KITE_SAS, "5", "170", "5", 0, {5, 5, 5, 5}},
                      QuadrilateralCase{kPlane, STEP_ISOSCELES_TRAPEZOID_SAS, "5", "60", "3", 0, {5, 3, 2, 3}},
                      QuadrilateralCase{kPlane, STEP_ISOSCELES_TRAPEZOID_SAS, "5", "120", "3", 0, {5, 3, 8, 3}},
                      QuadrilateralCase{kPlane, STEP_ISOSCELES_TRAPEZOID_SAS, "5", "60", "5", 6, {}},
                      QuadrilateralCase{kPlane, STEP_PARALLELOGRAM_SAS, "5", "180", "8", 17, {}},
                      QuadrilateralCase{kPlane, STEP_PARALLELOGRAM_SAS, "0", "60", "8", 14, {}},
                      QuadrilateralCase{kPlane, STEP_KITE_SAS, "5", "0-30", "8", 14, {}},
                      QuadrilateralCase{kPlane, STEP_KITE_SAS, "5", "X+", "8", 1, {}},
                      QuadrilateralCase{FigureGeometry::HyperbolicDisk, STEP_PARALLELOGRAM_SAS, "0.5", "60", "0.8",
                                        6, {}}));

// The circle holds the points twice as far from A (0, 0) as from B (3, 0). It crosses the line AB
// at 2 and at 6, so its centre is their midpoint 4 and its radius 2. The points are numbered
// outer, inner, centre, yet the circle lists the inner one first.
TEST(ApolloniusCircle, CentreThroughTheInnerPointAndListingTheOuter) {
  HeadlessFigure f;
  ASSERT_EQ(f.Point(0, 0), 0);
  ASSERT_EQ(f.Point(3, 0), 0);
  ASSERT_EQ(f.Run(STEP_APOLLONIUS_CIRCLE, {0, 1, -1, 2, 0, 0}, {"2"}), 0);
  ASSERT_EQ(f.Points().LastPoint(), 4);
  EXPECT_NEAR(static_cast<double>(f.Plane(2).x), 6, kTol);  // outer: 6 from A, 3 from B
  EXPECT_NEAR(static_cast<double>(f.Plane(3).x), 2, kTol);  // inner: 2 from A, 1 from B
  EXPECT_NEAR(static_cast<double>(f.Plane(4).x), 4, kTol);  // centre
  ASSERT_EQ(f.Objects().circles.Last(), 0);
  const CircleRecord& c = f.Objects().circles[0];
  EXPECT_EQ(c.centre, 4);
  EXPECT_EQ(c.count, 2);
  EXPECT_EQ(c.points[0], 3);
  EXPECT_EQ(c.points[1], 2);
  EXPECT_NEAR(static_cast<double>(f.Objects().circleRadii[0]), 2, kTol);
  EXPECT_NE(f.LineOf(2).find("Apolonijeva"), std::string::npos) << f.LineOf(2);
}

// A refusal must use up as many numbers as a success: the two given points and three reserved ones
// end at 4, and circle 0 exists but is dead. The ratio 2-3 is evaluated to -1 and refused as not
// positive.
TEST(ApolloniusCircle, RefusalsReserveThreePointsAndOneCircle) {
  struct Row {
    short a;
    const char* k;
    FigureGeometry geometry;
    short status;
  };
  const Row rows[] = {{7, "2", kPlane, 2},
                      {0, "X+", kPlane, 1},
                      {0, "2-3", kPlane, 14},
                      {0, "2", FigureGeometry::HyperbolicDisk, 6}};
  for (const Row& row : rows) {
    HeadlessFigure f(row.geometry);
    ASSERT_EQ(f.Point(0, 0), 0);
    // 0.3 keeps the second point inside the unit disk, so the hyperbolic row can use the same
    // points.
    ASSERT_EQ(f.Point(0.3L, 0), 0);
    EXPECT_EQ(f.Run(STEP_APOLLONIUS_CIRCLE, {row.a, 1, -1, 0, 0, 0}, {row.k}), row.status) << row.k;
    EXPECT_EQ(f.Points().LastPoint(), 4);
    EXPECT_EQ(f.Objects().circles.Last(), 0);
    EXPECT_FALSE(f.Objects().circles[0].alive);
  }
}

// The centre is the pole, and the given point at height 1/2 lies 60 degrees away from it, hence
// the radius pi / 3 and the elevation pi / 6. The axes are scaled and not unit vectors: the first
// reaches the centre of the circle's plane, length sin(30) = 0.5, and the other two span the
// circle with its flat radius cos(30).
TEST(SphereCircle, CentrePointCircleKeepsItsFrame) {
  HeadlessFigure f(FigureGeometry::Spherical);
  ASSERT_EQ(f.Point(0, 0, 1), 0);
  ASSERT_EQ(f.Point(std::sqrt(3.0L) / 2, 0, 0.5L), 0);
  ASSERT_EQ(f.Run(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0}), 0);
  const SphereCircleFrame& frame = f.Objects().circleFrames[0];
  EXPECT_NEAR(static_cast<double>(frame.elevation), M_PI / 6, kTol);
  EXPECT_NEAR(static_cast<double>(frame.axes[0].z), 0.5, kTol);
  EXPECT_NEAR(static_cast<double>(frame.axes[1].x), std::sqrt(3.0) / 2, kTol);
  EXPECT_NEAR(static_cast<double>(frame.axes[2].y), std::sqrt(3.0) / 2, kTol);
  EXPECT_NEAR(static_cast<double>(f.Objects().circleRadii[0]), M_PI / 3, kTol);
}

// The kind selects the wording and the value refines it: kind 1 with value 1 is a parabola and
// drops the eccentricity, while 0.5 prints it. Kinds 0 and 2 put C on the curve, with A and B as
// foci.
TEST(ConicDescription, EachKindNamesItsPointsAndColour) {
  HeadlessFigure f;
  for (int k = 0; k < 3; ++k) ASSERT_EQ(f.Point(k, k * k), 0);  // A, B, C
  ConicNode node;
  node.a = 0;
  node.b = 1;
  node.c = 2;
  node.colour = 3;
  std::strcpy(node.text, "0.5");
  struct Row {
    short kind;
    Real value;
    const char* expected;
  };
  const Row rows[] = {
      {4, 0.5L, "žarišne točke AB ekscentricitet 0.5 [%]"},
      {1, 0.5L, "konika direktrisa (ravnalica) AB žarište C ekscentricitet 0.5 [%]"},
      {1, 1, "parabola direktrisa (ravnalica) AB žarište C [%]"},
      {0, 1, "C na elipsa žarišne točke AB [%]"},
      {2, 1, "C na hiperbola žarišne točke AB [%]"},
  };
  const std::string colour = ResourceStringOrEmpty(STR_COLOUR_NAMES.At(3));
  for (const Row& row : rows) {
    node.kind = row.kind;
    node.value = row.value;
    // Only the literal is converted. The colour name goes in afterwards, exactly as the resources
    // return it, so it is not converted a second time.
    std::string expected = Utf8ToCp1250(row.expected);
    expected.replace(expected.find('%'), 1, colour);
    EXPECT_EQ(f.DescribeConicNode(node), expected);
  }
}

// The block is a 16-bit count followed by records of fixed size. An empty list is therefore just
// two zero bytes.
TEST(HistoryBlock, CountThenStepsRenumberedInFileOrder) {
  BinWriter empty;
  WriteHistoryBlock(empty, {});
  EXPECT_EQ(empty.Data(), (std::vector<uint8_t>{0, 0}));

  StepList steps(3);
  for (size_t i = 0; i < steps.size(); ++i) {
    NewConstructionStep(steps[i], STEP_SEGMENTS, static_cast<short>(i), 1);
    // Numbers 10 to 12 differ from the positions, so the check after reading can tell renumbering
    // from a plain copy. The operand carries the position and proves the order.
    steps[i].sequence = static_cast<short>(10 + i);
  }
  BinWriter out;
  WriteHistoryBlock(out, steps);
  ASSERT_EQ(out.Data().size(), 2 + 3 * CONSTRUCTION_STEP_FILE_SIZE);
  BinReader in(out.Data());
  StepList read;
  ASSERT_TRUE(ReadHistoryBlock(in, read));
  ASSERT_EQ(read.size(), 3u);
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].sequence, static_cast<short>(i));
    EXPECT_EQ(read[i].operands[0], static_cast<short>(i));
  }
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(HistoryBlock, CountsThatTheBytesCannotHoldFailTheReader) {
  StepList steps(2);
  BinWriter out;
  WriteHistoryBlock(out, steps);
  // The bytes hold two steps. One count is too large by one, the other is the largest a 16-bit
  // field can state.
  for (int16_t count : {int16_t{3}, int16_t{32767}}) {
    std::vector<uint8_t> bytes = out.Data();
    PutI16(bytes, 0, count);
    BinReader in(bytes);
    // Starts with one element so that a failed read which clears or resizes the list would show.
    StepList read(1);
    EXPECT_FALSE(ReadHistoryBlock(in, read)) << count;
    EXPECT_FALSE(in.Ok());
    EXPECT_EQ(read.size(), 1u);  // untouched
  }
  // Both bytes 0xff make the count -1. That reads as an empty list and counts as success,
  // replacing the element already there.
  const std::vector<uint8_t> negative = {0xff, 0xff};
  BinReader in(negative);
  StepList read(1);
  EXPECT_TRUE(ReadHistoryBlock(in, read));
  EXPECT_TRUE(read.empty());
}

}  // namespace
