/*
 * Checks the searches that find a figure's lines, circles, hyperbolic curves, faces and round
 * surfaces from points, and the functions that add a point to an object's list. The tests fill the
 * tables by hand through LookupFigure, so dead records, wrong radii and full lists can be set up
 * directly. Points are named by their index, 0 being A, 1 being B and so on, which makes the order
 * of the Add calls part of each test. Searches answer with an index or -1, and insertions answer
 * with true or false.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <ostream>
#include <string>
#include <vector>

#include "figure/BaseFigure.h"
#include "figure/ObjectLookup.h"

namespace {

using Complex = std::complex<long double>;

// A figure whose tables the tests fill by hand, so that each lookup meets exactly the records it should.
class LookupFigure : public BaseFigure {
 public:
  explicit LookupFigure(FigureGeometry g = FigureGeometry::Euclidean) : BaseFigure(g) {}

  // Returns the point's index, not the value AddPlanePoint gives, which is only checked for
  // failure. In a new figure the indexes run 0, 1, 2 in the order of the calls.
  int Add(Point2 p) {
    const int label = Points().AddPlanePoint(p, 1, -1);
    EXPECT_GE(label, 0);
    return Points().LastPoint();
  }

  // A segment listing the points in the order given; its hyperbolic line through the first two.
  int Line(std::vector<short> points) {
    // Needs at least two points. The others are inserted at position `count`, behind the last one,
    // so the list keeps the caller's order even where that is not the order along the line. The
    // curve is set last because it is stored under the index of the appended record.
    SegmentRecord* seg = Objects().segments.Append();
    InitSegmentRecord(*seg, points[0], points[1], 0, 1, 0);
    for (std::size_t k = 2; k < points.size(); ++k) InsertSegmentPoint(*seg, points[k], seg->count);
    const int index = Objects().segments.Last();
    SetSegmentCurve(index, points[0], points[1]);
    return index;
  }

  // The radius is stored as given and not measured from the points, so a test can store one that
  // does not fit. The list starts with `point` alone; the centre is not on it.
  int Circle(short centre, short point, Real radius) {
    CircleRecord* c = Objects().circles.Append();
    InitCircleRecord(*c, centre, point, 360, -1, -1);
    const int index = Objects().circles.Last();
    Objects().circleRadii[static_cast<std::size_t>(index)] = radius;
    return index;
  }

  // List entries are counted from 1, so the copy starts at points + 1 and slot 0 is left out.
  std::vector<short> Listed(int segment) const {
    const SegmentRecord& seg = Objects().segments[segment];
    return std::vector<short>(seg.points + 1, seg.points + 1 + seg.count);
  }
};

// Points along one hyperbolic line, in order of t: the disk's diameter through the origin at angle `turn`, carried
// by the isometry z -> (z + a) / (1 + conj(a) z) that takes the origin to a.
Point2 DiskLinePoint(Complex a, long double turn, long double t) {
  // Needs |t| < 1 to stay inside the disk. At t = 0 the result is `a` itself, and since the
  // isometry keeps the order along the line, comparing t values tells where a point belongs in the
  // list.
  const Complex z = t * Complex(std::cos(turn), std::sin(turn));
  const Complex w = (z + a) / (1.0L + std::conj(a) * z);
  return {w.real(), w.imag()};
}

// Points of the half-plane geodesic about (c, 0) of radius r, in order of the angle (decreasing angle = left to
// right).
Point2 HalfPlaneArcPoint(long double c, long double r, long double angle) {
  // Angles must lie between 0 and pi to keep y positive. About (1, 0) with radius 2, angle 2.5
  // gives x near -0.60 and angle 0.5 gives x near 2.76, so the arc is read from left to right as
  // the angle falls.
  return {c + r * std::cos(angle), r * std::sin(angle)};
}

// One row of the insertion table: three points already on a line, a fourth to insert and the order
// wanted afterwards.
struct LineCase {
  const char* name;
  FigureGeometry geometry;
  // The line's points A, B, C in their order along the line, then the new point.
  Point2 a, b, c, p;
  std::vector<int> expected;  // the list afterwards: 0 A, 1 B, 2 C, 3 the new point
};

// GoogleTest finds this overload by the argument's type and prints the row's name in messages
// instead of the bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class InsertPointOnLineTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(InsertPointOnLineTable, KeepsTheOrderAlongTheLine) {
  const LineCase& tc = GetParam();
  LookupFigure f(tc.geometry);
  const int a = f.Add(tc.a);
  const int b = f.Add(tc.b);
  const int c = f.Add(tc.c);
  const int line = f.Line({static_cast<short>(a), static_cast<short>(b), static_cast<short>(c)});
  // Added after the line is built, so the new point gets index 3 and is not yet on the list; the
  // expected lists count on that number.
  const int p = f.Add(tc.p);
  ASSERT_TRUE(InsertPointOnLine(f, p, line));
  std::vector<short> expected;
  for (int k : tc.expected) expected.push_back(static_cast<short>(k));
  EXPECT_EQ(f.Listed(line), expected);
}

// The shift must not point along the directions 0.7 or 2.0 used in the rows, or the carried
// diameter would still pass through the origin and the line would be straight instead of an arc.
const Complex kShift{0.3L, -0.2L};

INSTANTIATE_TEST_SUITE_P(
    BothModels, InsertPointOnLineTable,
    ::testing::Values(
        LineCase{"PlaneBetweenBAndC", FigureGeometry::Euclidean, {0, 0}, {1, 1}, {3, 3}, {2, 2}, {0, 1, 3, 2}},
        LineCase{"PlaneBeyondC", FigureGeometry::Euclidean, {0, 0}, {1, 1}, {3, 3}, {5, 5}, {0, 1, 2, 3}},
        LineCase{"PlaneBeforeA", FigureGeometry::Euclidean, {0, 0}, {1, 1}, {3, 3}, {-1, -1}, {3, 0, 1, 2}},
        LineCase{"PlaneLevelWithBGoesAfterIt", FigureGeometry::Euclidean, {0, 0}, {1, 1}, {3, 3}, {1, 1},
                 {0, 1, 3, 2}},
        LineCase{"PlaneListedRightToLeft", FigureGeometry::Euclidean, {3, 0}, {1, 0}, {0, 0}, {2, 0}, {0, 3, 1, 2}},
        LineCase{"PlaneVertical", FigureGeometry::Euclidean, {0, 4}, {0, 2}, {0, -4}, {0, -1}, {0, 1, 3, 2}},
        LineCase{"DiskArcBetweenBAndC", FigureGeometry::HyperbolicDisk, DiskLinePoint(kShift, 0.7L, -0.6L),
                 DiskLinePoint(kShift, 0.7L, -0.1L), DiskLinePoint(kShift, 0.7L, 0.5L),
                 DiskLinePoint(kShift, 0.7L, 0.2L), {0, 1, 3, 2}},
        LineCase{"DiskArcBeforeA", FigureGeometry::HyperbolicDisk, DiskLinePoint(kShift, 0.7L, -0.6L),
                 DiskLinePoint(kShift, 0.7L, -0.1L), DiskLinePoint(kShift, 0.7L, 0.5L),
                 DiskLinePoint(kShift, 0.7L, -0.8L), {3, 0, 1, 2}},
        LineCase{"DiskArcBeyondC", FigureGeometry::HyperbolicDisk, DiskLinePoint(kShift, 0.7L, -0.6L),
                 DiskLinePoint(kShift, 0.7L, -0.1L), DiskLinePoint(kShift, 0.7L, 0.5L),
                 DiskLinePoint(kShift, 0.7L, 0.9L), {0, 1, 2, 3}},
        LineCase{"DiskArcListedTheOtherWay", FigureGeometry::HyperbolicDisk, DiskLinePoint(kShift, 2.0L, 0.6L),
                 DiskLinePoint(kShift, 2.0L, 0.1L), DiskLinePoint(kShift, 2.0L, -0.5L),
                 DiskLinePoint(kShift, 2.0L, -0.2L), {0, 1, 3, 2}},
        LineCase{"DiskDiameterIsStraight", FigureGeometry::HyperbolicDisk, {-0.5L, 0}, {0, 0}, {0.6L, 0},
                 {0.3L, 0}, {0, 1, 3, 2}},
        LineCase{"HalfPlaneArcBetweenAAndB", FigureGeometry::HyperbolicHalfPlane,
                 HalfPlaneArcPoint(1, 2, 2.5L), HalfPlaneArcPoint(1, 2, 1.5L), HalfPlaneArcPoint(1, 2, 0.5L),
                 HalfPlaneArcPoint(1, 2, 2.0L), {0, 3, 1, 2}},
        LineCase{"HalfPlaneArcBeyondC", FigureGeometry::HyperbolicHalfPlane, HalfPlaneArcPoint(1, 2, 2.5L),
                 HalfPlaneArcPoint(1, 2, 1.5L), HalfPlaneArcPoint(1, 2, 0.5L), HalfPlaneArcPoint(1, 2, 0.2L),
                 {0, 1, 2, 3}},
        LineCase{"HalfPlaneVerticalIsStraight", FigureGeometry::HyperbolicHalfPlane, {2, 0.5L}, {2, 1}, {2, 4},
                 {2, 3}, {0, 1, 3, 2}}),
    [](const ::testing::TestParamInfo<LineCase>& row) { return std::string(row.param.name); });

TEST(ObjectLookup, ArcsAreDrawnAsArcsInTheHyperbolicCases) {
  // The table's arc cases rely on the carrier circle: make sure those lines are not straight in the model.
  LookupFigure disk(FigureGeometry::HyperbolicDisk);
  disk.Add(DiskLinePoint(kShift, 0.7L, -0.6L));
  disk.Add(DiskLinePoint(kShift, 0.7L, -0.1L));
  // Flag 0 marks a line carried by a circle. Were it straight, the arc rows above would only
  // repeat the straight ones.
  EXPECT_EQ(disk.Objects().segmentCurves[static_cast<std::size_t>(disk.Line({0, 1}))].flag, 0);
  LookupFigure half(FigureGeometry::HyperbolicHalfPlane);
  half.Add(HalfPlaneArcPoint(1, 2, 2.5L));
  half.Add(HalfPlaneArcPoint(1, 2, 1.5L));
  EXPECT_EQ(half.Objects().segmentCurves[static_cast<std::size_t>(half.Line({0, 1}))].flag, 0);
}

TEST(ObjectLookup, InsertionRefusals) {
  LookupFigure f;
  // Indexes 0 to 59 exist. The full line uses the first 50, which leaves 50 and up for the short
  // lines and the refused points, and makes 70 a point that does not exist.
  for (int i = 0; i < 60; ++i) f.Add({static_cast<Real>(i), 0});
  std::vector<short> fifty;
  for (short i = 0; i < 50; ++i) fifty.push_back(i);
  const int full = f.Line(fifty);
  EXPECT_FALSE(InsertPointOnLine(f, 55, full));  // a list of 50 takes no more
  EXPECT_EQ(f.Objects().segments[full].count, 50);
  // The full list does not matter here: a point already listed counts as success, and the count
  // stays at 50.
  EXPECT_TRUE(InsertPointOnLine(f, 7, full));  // a listed point stays where it is
  EXPECT_EQ(f.Objects().segments[full].count, 50);

  const int dead = f.Line({50, 51});
  f.Objects().segments[dead].alive = 0;
  EXPECT_FALSE(InsertPointOnLine(f, 52, dead));
  const int line = f.Line({50, 51});
  EXPECT_FALSE(InsertPointOnLine(f, 70, line));  // no such point
  EXPECT_FALSE(InsertPointOnLine(f, 52, 99));    // no such segment
  // Point 53 keeps its index but is dead, which is a different case from 70, which was never
  // added.
  f.Points().SetAlive(53, false);
  EXPECT_FALSE(InsertPointOnLine(f, 53, line));
  // None of the refused calls may have touched the list.
  EXPECT_EQ(f.Listed(line), (std::vector<short>{50, 51}));
}

TEST(ObjectLookup, CircleListsStopAtFiftyPoints) {
  LookupFigure f;
  for (int i = 0; i < 55; ++i) f.Add({static_cast<Real>(i), 1});
  const int circle = f.Circle(0, 1, 1);
  // The circle starts with point 1 on its list, so the 49 points 2 to 50 fill it to exactly 50.
  for (int p = 2; p <= 50; ++p) ASSERT_TRUE(AddPointToCircle(f, p, circle)) << p;
  EXPECT_EQ(f.Objects().circles[circle].count, 50);
  EXPECT_FALSE(AddPointToCircle(f, 51, circle));
  EXPECT_EQ(f.Objects().circles[circle].count, 50);
  // The refused point must not be found, while the last one accepted must be.
  EXPECT_EQ(FindCircle(f, 0, 51), -1);
  EXPECT_EQ(FindCircle(f, 0, 50), circle);

  const int other = f.Circle(0, 2, 2);
  EXPECT_FALSE(AddPointToCircle(f, -1, other));
  // Success here means the point is on the circle, not that the list grew: the count stays at 1.
  EXPECT_TRUE(AddPointToCircle(f, 2, other));  // listed already
  EXPECT_EQ(f.Objects().circles[other].count, 1);
  f.Objects().circles[other].alive = 0;
  EXPECT_FALSE(AddPointToCircle(f, 3, other));
}

TEST(ObjectLookup, FindSegmentAndFindCircle) {
  LookupFigure f;
  for (int i = 0; i < 5; ++i) f.Add({static_cast<Real>(i), static_cast<Real>(i * i)});
  // A dead line through the same points comes first in the table, so a search that ignored `alive`
  // would return it instead of `first`.
  const int dead = f.Line({0, 1});
  f.Objects().segments[dead].alive = 0;
  const int first = f.Line({0, 1, 2});
  f.Line({1, 2});
  struct Case {
    int a, b, expected;
  };
  // The order of the two points does not matter, and where two lines hold both B and C the earlier
  // one wins. A point paired with itself names no line even when it lies on one; -1 and 5 are no
  // points of this figure.
  for (const Case& c : {Case{0, 1, first}, Case{2, 0, first}, Case{1, 2, first}, Case{1, 1, -1}, Case{0, 0, -1},
                        Case{3, 4, -1}, Case{-1, 0, -1}, Case{0, 5, -1}, Case{0, 3, -1}}) {
    EXPECT_EQ(FindSegment(f, c.a, c.b), c.expected) << c.a << "," << c.b;
  }
  const int circle = f.Circle(3, 4, 5);
  EXPECT_EQ(FindCircle(f, 3, 4), circle);
  EXPECT_EQ(FindCircle(f, 4, 3), -1);  // the centre is not on its list
  EXPECT_EQ(FindCircle(f, 3, 3), -1);
}

// One row of the radius table: a stored circle, and the two points the search is asked with, which
// need not be the circle's own.
struct RadiusCase {
  const char* name;
  FigureGeometry geometry;
  Point2 centre;
  Point2 point;      // on the circle
  Real radius;       // its radius in the figure's geometry, worked out by hand
  Point2 askCentre;  // the lookup's arguments
  Point2 askPoint;
  bool found;
};

void PrintTo(const RadiusCase& c, std::ostream* os) { *os << c.name; }

class CircleByCentreAndRadius : public ::testing::TestWithParam<RadiusCase> {};

TEST_P(CircleByCentreAndRadius, FindsWithinTheTolerance) {
  const RadiusCase& tc = GetParam();
  LookupFigure f(tc.geometry);
  const short centre = static_cast<short>(f.Add(tc.centre));
  const short point = static_cast<short>(f.Add(tc.point));
  const short other = static_cast<short>(f.Add({0.5L, 0.5L}));
  // The wanted circle comes third, behind a dead copy with equal data and a living circle with
  // another centre and radius, so neither may be taken for it.
  const int dead = f.Circle(centre, point, tc.radius);
  f.Objects().circles[dead].alive = 0;
  f.Circle(other, centre, 0.25L);
  const int circle = f.Circle(centre, point, tc.radius);
  EXPECT_EQ(FindCircleByCentreAndRadius(f, tc.askCentre, tc.askPoint), tc.found ? circle : -1);
}

// log((1 + r) / (1 - r)) is the disk distance from the origin to r.
const Real kDiskRadius = std::log(1.5L / 0.5L);

INSTANTIATE_TEST_SUITE_P(
    BothModels, CircleByCentreAndRadius,
    ::testing::Values(
        RadiusCase{"PlaneExact", FigureGeometry::Euclidean, {1, 1}, {4, 5}, 5, {1, 1}, {4, 5}, true},
        RadiusCase{"PlaneRadiusOffByOneMillionth", FigureGeometry::Euclidean, {1, 1}, {4, 5}, 5, {1, 1},
                   {4, 5.000001L}, true},
        RadiusCase{"PlaneRadiusOffByOneTenThousandth", FigureGeometry::Euclidean, {1, 1}, {4, 5}, 5, {1, 1},
                   {4, 5.0001L}, false},
        RadiusCase{"PlaneCentreOffByOneMillionth", FigureGeometry::Euclidean, {1, 1}, {4, 5}, 5,
                   {1.000001L, 1}, {4.000001L, 5}, true},
        RadiusCase{"PlaneCentreOffByOneTenThousandth", FigureGeometry::Euclidean, {1, 1}, {4, 5}, 5,
                   {1.0001L, 1}, {4.0001L, 5}, false},
        RadiusCase{"PlaneOtherPointAtTheSameDistance", FigureGeometry::Euclidean, {1, 1}, {4, 5}, 5, {1, 1},
                   {6, 1}, true},
        RadiusCase{"DiskCentreAtTheOrigin", FigureGeometry::HyperbolicDisk, {0, 0}, {0.5L, 0}, kDiskRadius,
                   {0, 0}, {0, -0.5L}, true},
        RadiusCase{"DiskEuclideanRadiusIsNotEnough", FigureGeometry::HyperbolicDisk, {0, 0}, {0.5L, 0}, 0.5L,
                   {0, 0}, {0.5L, 0}, false},
        RadiusCase{"HalfPlaneVerticalRadius", FigureGeometry::HyperbolicHalfPlane, {0, 1}, {0, 2.718281828459045L},
                   1, {0, 1}, {0, 2.718281828459045L}, true},
        RadiusCase{"HalfPlaneBelowIsTheSameDistance", FigureGeometry::HyperbolicHalfPlane, {0, 1},
                   {0, 2.718281828459045L}, 1, {0, 1}, {0, 0.36787944117144233L}, true}),
    [](const ::testing::TestParamInfo<RadiusCase>& row) { return std::string(row.param.name); });

TEST(ObjectLookup, HyperbolicCurvesByBaseLineAndPoint) {
  LookupFigure f(FigureGeometry::HyperbolicDisk);
  for (int i = 0; i < 5; ++i) f.Add({0.1L * i, 0.05L * i});
  const int base = f.Line({0, 1});
  const int other = f.Line({2, 3});
  SegmentRecord* curve = f.Objects().hypercycles.Append();
  InitSegmentRecord(*curve, 4, 4, 0, 1, 0);
  // The record was set up with point 4 given twice; a count of 1 keeps a single entry.
  curve->count = 1;
  // An equidistant curve refers to its base line first and then to the point it was drawn through.
  // The search needs both the line and a point on the curve's list.
  f.Objects().hypercycleCurves[0].references[0] = static_cast<short>(base);
  f.Objects().hypercycleCurves[0].references[1] = 4;
  EXPECT_EQ(FindEquidistant(f, base, 4), 0);
  EXPECT_EQ(FindEquidistant(f, other, 4), -1);
  EXPECT_EQ(FindEquidistant(f, base, 3), -1);
  EXPECT_EQ(FindEquidistant(f, base, 9), -1);
  EXPECT_TRUE(AddPointToEquidistant(f, 3, 0));
  // Point 3 was not found before; once added to the list it identifies the curve as well as the
  // defining point does.
  EXPECT_EQ(FindEquidistant(f, base, 3), 0);

  SegmentRecord* horocycle = f.Objects().horocycles.Append();
  InitSegmentRecord(*horocycle, 2, 2, 0, 1, 0);
  horocycle->count = 1;
  f.Objects().horocycleCurves[0].references[0] = 0;  // its tangent through A and B: the base line
  f.Objects().horocycleCurves[0].references[1] = 1;
  f.Objects().horocycleCurves[0].references[2] = 2;
  // The horocycle stores two tangent points rather than a line index, so the search has to
  // recognise `base` as the line that holds both A and B. The line through C and D fails that.
  EXPECT_EQ(FindHorocycle(f, base, 2), 0);
  EXPECT_EQ(FindHorocycle(f, other, 2), -1);
  EXPECT_TRUE(AddPointToHorocycle(f, 4, 0));
  EXPECT_EQ(FindHorocycle(f, base, 4), 0);
  // A dead horocycle is no longer found and takes no new points.
  f.Objects().horocycles[0].alive = 0;
  EXPECT_EQ(FindHorocycle(f, base, 4), -1);
  EXPECT_FALSE(AddPointToHorocycle(f, 3, 0));
}

TEST(ObjectLookup, LineSuggestions) {
  LookupFigure f;
  for (int i = 0; i < 6; ++i) f.Add({static_cast<Real>(i), static_cast<Real>(i % 2)});
  // The old content shows that `second` is emptied even when there is nothing to suggest.
  std::string first, second = "old";
  EXPECT_FALSE(SuggestLineLabels(f, 0, first, &second));
  EXPECT_EQ(second, "");

  // The dead line comes first in the table, so the suggestions have to pass over it and start from
  // A B C.
  const int gone = f.Line({0, 5});
  f.Objects().segments[gone].alive = 0;
  f.Line({0, 1, 2});  // A B C: A first, C last
  f.Line({3, 4});
  // The second argument selects what goes with the first line: 0 nothing, 1 a point off the line,
  // 2 another line, 3 a point of the line itself. Lines are named by the first and last point
  // listed, hence AC and not AB.
  EXPECT_TRUE(SuggestLineLabels(f, 0, first, &second));
  EXPECT_EQ(first, "AC");
  EXPECT_EQ(second, "");
  EXPECT_TRUE(SuggestLineLabels(f, 1, first, &second));
  EXPECT_EQ(second, "D");  // the first point off the line
  EXPECT_TRUE(SuggestLineLabels(f, 2, first, &second));
  EXPECT_EQ(first, "AC");
  EXPECT_EQ(second, "DE");
  EXPECT_TRUE(SuggestLineLabels(f, 3, first, &second));
  // B is on the line but is neither of its ends.
  EXPECT_EQ(second, "B");

  LookupFigure lonely;
  for (int i = 0; i < 2; ++i) lonely.Add({static_cast<Real>(i), 0});
  lonely.Line({0, 1});
  EXPECT_FALSE(SuggestLineLabels(lonely, 1, first, &second));  // no point off the line
  EXPECT_FALSE(SuggestLineLabels(lonely, 2, first, &second));  // one line only
  lonely.Points().SetAlive(1, false);
  // With no second label wanted the pointer may be null. The line itself is still alive here, but
  // an end point that is gone makes it unusable as a suggestion.
  EXPECT_FALSE(SuggestLineLabels(lonely, 0, first, nullptr));  // its second point is gone
}

TEST(ObjectLookup, CircleSuggestions) {
  LookupFigure f;
  f.Add({0, 0});    // A: centre
  f.Add({1, 0});    // B: on the circle
  f.Add({0, 0.5L});  // C: inside
  f.Add({0, 1});    // D: as far as B, not farther
  f.Add({3, 0});    // E: outside
  std::string first, second;
  EXPECT_FALSE(SuggestCircleLabels(f, 0, first, &second));
  f.Circle(0, 1, 1);
  EXPECT_TRUE(SuggestCircleLabels(f, 0, first, &second));
  EXPECT_EQ(first, "AB");
  // Looks for the first point farther from the centre than the circle reaches: C at 0.5 is inside,
  // D at exactly 1 does not count, and E at 3 is taken.
  EXPECT_TRUE(SuggestCircleLabels(f, 1, first, &second));
  EXPECT_EQ(second, "E");
  // Two circles are asked for and only one exists so far.
  EXPECT_FALSE(SuggestCircleLabels(f, 2, first, &second));
  f.Circle(4, 2, 3.0L);
  EXPECT_TRUE(SuggestCircleLabels(f, 2, first, &second));
  EXPECT_EQ(first, "AB");
  EXPECT_EQ(second, "EC");
  // E was the only point outside the first circle, so with it gone nothing is left to suggest.
  f.Points().SetAlive(4, false);
  EXPECT_FALSE(SuggestCircleLabels(f, 1, first, &second));
}

TEST(ObjectLookup, StepTriangle) {
  LookupFigure f;
  for (int i = 0; i < 4; ++i) f.Add({static_cast<Real>(i), static_cast<Real>(i * i)});
  ConstructionStep step;
  struct Case {
    short a, b, c, status;
  };
  // Status 2 stands for an operand that is no point of the figure, such as 9 or -1, and 122 for a
  // point named twice, wherever the repeat stands.
  for (const Case& tc : {Case{0, 1, 2, 0}, Case{0, 1, 9, 2}, Case{-1, 1, 2, 2}, Case{0, 1, 0, 122},
                         Case{2, 2, 3, 122}}) {
    NewConstructionStep(step, 0, tc.a, tc.b, tc.c);
    short out[3] = {-1, -1, -1};
    // The labels are appended to the caller's text, so the prefix must survive; after a failure
    // nothing may have been added.
    std::string text = "t=";
    short group = 99;
    EXPECT_EQ(ReadStepTriangle(f, step, out, text, group), tc.status) << tc.a << tc.b << tc.c;
    if (tc.status == 0) {
      EXPECT_EQ(text, "t=ABC");
      EXPECT_EQ(group, 1);  // every point of the fixture is in group 1
      EXPECT_EQ(out[2], 2);
    } else {
      EXPECT_EQ(text, "t=");
    }
  }
}

TEST(ObjectLookup, AxisNames) {
  EXPECT_EQ(CoordinateAxisName(0, 1), "os x");
  EXPECT_EQ(CoordinateAxisName(2, 1), "os z");
  // A second argument of 0 names a plane by the two axes other than the one given: index 2 is z,
  // so its plane is xy. An index past 2 gives an empty name.
  EXPECT_EQ(CoordinateAxisName(2, 0), "ravnina xy");
  EXPECT_EQ(CoordinateAxisName(0, 0), "ravnina yz");
  EXPECT_EQ(CoordinateAxisName(3, 1), "");
}

// Needs at least one vertex. The first one is repeated behind the last to close the outline, so
// the array must have room for one more entry than the count says.
Face MakeFace(std::vector<short> vertices, unsigned char exists = 1) {
  Face face;
  face.vertexCount = static_cast<short>(vertices.size());
  face.exists = exists;
  for (std::size_t k = 0; k < vertices.size(); ++k) face.vertices[k] = vertices[k];
  face.vertices[vertices.size()] = vertices[0];
  return face;
}

TEST(ObjectLookup, SpaceFaces) {
  // Face 0 is marked deleted but has the same vertices as face 2, so an answer of 0 would show
  // that the mark was ignored.
  const Face faces[] = {MakeFace({0, 1, 2, 3}, 0), MakeFace({4, 5}), MakeFace({2, 1, 0, 3}),
                        MakeFace({0, 1, 2}), MakeFace({5, 6, 7, 8})};
  const short abc[] = {0, 1, 2};
  const short abcd[] = {3, 2, 1, 0};
  const short ef[] = {4, 5};
  EXPECT_EQ(FindFaceByVertices(faces, 4, abc, 0), 2);  // the first face of more than two vertices holding A B C
  // A last argument of 3 asks for an exact vertex count, which skips face 2 although it holds A, B
  // and C too.
  EXPECT_EQ(FindFaceByVertices(faces, 4, abc, 3), 3);  // exactly three vertices
  // The vertices are asked in another order than the face lists them; only membership counts.
  EXPECT_EQ(FindFaceByVertices(faces, 4, abcd, 4), 2);
  EXPECT_EQ(FindFaceByVertices(faces, 4, ef, 2), 1);
  EXPECT_EQ(FindFaceByVertices(faces, 1, abc, 0), -1);  // the deleted face does not count
  EXPECT_EQ(FindFaceByVertices(faces, 4, abc, 1), -1);

  // This order is not even a rotation or reversal of face 2's outline, so faces are equal when
  // their sets of vertices are. The next check shows that the counts must agree as well: three
  // vertices match face 3, not the larger face 2.
  EXPECT_EQ(FindEqualFace(faces, 4, MakeFace({3, 0, 2, 1})), 2);
  EXPECT_EQ(FindEqualFace(faces, 4, MakeFace({2, 0, 1})), 3);
  // Sharing three of four vertices is not enough.
  EXPECT_EQ(FindEqualFace(faces, 4, MakeFace({0, 1, 2, 4})), -1);
  EXPECT_EQ(FindEqualFace(faces, 1, MakeFace({0, 1, 2, 3})), -1);
}

TEST(ObjectLookup, SpheresAndDisks) {
  RoundSurface surfaces[4];
  InitRoundSurface(surfaces[0], ROUND_SURFACE_SPHERE, 0, 1, 1, 0, 0, 0, -1, -1);
  // Surface 0 is a deleted copy of surface 2, so the search for this sphere has to answer 2.
  surfaces[0].exists = 0;
  InitRoundSurface(surfaces[1], ROUND_SURFACE_DISK, 2, 3, 0, 0, 0, 0, 4, -1);
  InitRoundSurface(surfaces[2], ROUND_SURFACE_SPHERE, 0, 1, 1, 0, 0, 0, -1, -1);
  InitRoundSurface(surfaces[3], ROUND_SURFACE_DISK, 2, 4, 0, 0, 0, 0, 3, -1);
  EXPECT_EQ(FindSphere(surfaces, 3, 0, 1), 2);
  // The centre and the point on the sphere are not interchangeable.
  EXPECT_EQ(FindSphere(surfaces, 3, 1, 0), -1);
  EXPECT_EQ(FindSphere(surfaces, 1, 0, 1), -1);
  EXPECT_EQ(FindDiskByPoints(surfaces, 3, 2, 3, 4), 1);
  // The second argument is the index of the last surface and is included in the search, since 3 is
  // found here. Both disks have centre 2 and use points 3 and 4 in opposite roles, so the order of
  // the points decides between them.
  EXPECT_EQ(FindDiskByPoints(surfaces, 3, 2, 4, 3), 3);
  EXPECT_EQ(FindDiskByPoints(surfaces, 3, 3, 2, 4), -1);
}

}  // namespace
