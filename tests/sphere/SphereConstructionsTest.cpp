// The spherical constructions: meetings, lines through points, tangents, circles and arcs and the points of a
// triangle, each checked against what defines it, computed here from the vectors; what each reserves when it
// fails; and a replay that puts every point back to the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/Angles.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"

namespace {

constexpr Real kClose = 1e-15L;

Point3 Unit(Point3 p) {
  Normalize3(p);
  return p;
}

Point3 OnEquator(Real degrees) {
  const Real t = degrees * RADIANS_PER_DEGREE;
  return {std::cos(t), std::sin(t), 0};
}

Point3 Cross(const Point3& a, const Point3& b) {
  Point3 out;
  Cross3(out, a, b);
  return out;
}

Real Arc(const Point3& a, const Point3& b) { return std::atan2(std::sqrt(Dot3(Cross(a, b), Cross(a, b))), Dot3(a, b)); }

// The unit pole of the great circle through a and b.
Point3 Pole(const Point3& a, const Point3& b) { return Unit(Cross(a, b)); }

struct Texts {
  std::string t1;
  std::string t2;
  std::string t3;
};

class SphereConstructionsTest : public ::testing::Test {
 protected:
  int AddPoint(const Point3& p) {
    figure_.SetPosition(figure_.Points().LastPoint() + 1, p);
    ConstructionStep step;
    step.code = STEP_FREE_POINT;
    step.operands[0] = -1;
    EXPECT_EQ(figure_.ExecuteNewStep(step), 0);
    return figure_.Points().LastPoint();
  }
  static ConstructionStep Step(StepCode code, std::initializer_list<short> operands, const Texts& texts = {}) {
    ConstructionStep step;
    step.code = code;
    int k = 0;
    for (const short value : operands) step.operands[k++] = value;
    SetStepTextPiece(step, 0, texts.t1);
    SetStepTextPiece(step, 1, texts.t2);
    SetStepTextPiece(step, 2, texts.t3);
    return step;
  }
  short Run(StepCode code, std::initializer_list<short> operands, const Texts& texts = {}) {
    return figure_.ExecuteNewStep(Step(code, operands, texts));
  }
  short Segment(int a, int b, bool whole) {
    EXPECT_EQ(Run(whole ? STEP_LINES : STEP_SEGMENTS, {static_cast<short>(a), static_cast<short>(b), -1}), 0);
    return static_cast<short>(figure_.Objects().segments.Last());
  }
  short Circle(int pole, int point) {
    EXPECT_EQ(Run(STEP_CIRCLE_CENTRE_POINT, {static_cast<short>(pole), static_cast<short>(point), -1}), 0);
    return static_cast<short>(figure_.Objects().circles.Last());
  }
  Point3 At(int i) const { return figure_.Position(i); }
  int Last() const { return figure_.Points().LastPoint(); }
  bool Alive(int i) const { return figure_.Points().Alive(i); }

  SphereFigure figure_;
};

TEST_F(SphereConstructionsTest, TwoWholeGreatCirclesMeetInTwoOppositePoints) {
  const int a = AddPoint(OnEquator(0));
  const int b = AddPoint(OnEquator(90));
  const int n = AddPoint({0, 0, 1});
  const short equator = Segment(a, b, true);
  const short meridian = Segment(b, n, true);
  const int before = Last();
  ASSERT_EQ(Run(STEP_LINE_LINE_INTERSECTION, {static_cast<short>(a), static_cast<short>(b), static_cast<short>(b),
                                              static_cast<short>(n), equator, meridian, -1}),
            0);
  // The pole of the equator crossed with the pole of the meridian through b: the points b and -b.
  ASSERT_EQ(Last(), before + 2);
  EXPECT_LT(TaxicabDistance3(At(before + 1), At(b)) * TaxicabDistance3(At(before + 1), At(b) * Real{-1}), kClose);
  EXPECT_LT(TaxicabDistance3(At(before + 1), At(before + 2) * Real{-1}), kClose);
}

TEST_F(SphereConstructionsTest, AMeetingKeepsTwoNumbersWhateverItFinds) {
  // Two short arcs that cross once, the same with their shared point named, and two that do not reach each other.
  const int a = AddPoint(OnEquator(-30));
  const int b = AddPoint(OnEquator(30));
  const int c = AddPoint(Unit({1, 0, -0.5L}));
  const int d = AddPoint(Unit({1, 0, 0.5L}));
  const short s1 = Segment(a, b, false);
  const short s2 = Segment(c, d, false);
  const auto meet = [&](short shared) {
    return Run(STEP_LINE_LINE_INTERSECTION, {static_cast<short>(a), static_cast<short>(b), static_cast<short>(c),
                                             static_cast<short>(d), s1, s2, shared});
  };
  int before = Last();
  ASSERT_EQ(meet(-1), 0);
  EXPECT_EQ(Last(), before + 2);
  EXPECT_LT(TaxicabDistance3(At(before + 1), {1, 0, 0}), kClose);
  EXPECT_FALSE(Alive(before + 2));
  const int crossing = before + 1;

  before = Last();
  ASSERT_EQ(meet(static_cast<short>(crossing)), 0);
  EXPECT_EQ(Last(), before + 2);
  EXPECT_FALSE(Alive(before + 1));
  EXPECT_FALSE(Alive(before + 2));
}

TEST_F(SphereConstructionsTest, ALineMeetsACircleWhereBothAreDrawn) {
  // The circle of radius 60 degrees about the north pole meets the meridian great circle through x at latitude 30.
  const int n = AddPoint({0, 0, 1});
  const int on = AddPoint(Unit({0, 1, std::tan(30 * RADIANS_PER_DEGREE)}));
  const int x = AddPoint(OnEquator(0));
  const short circle = Circle(n, on);
  const short meridian = Segment(x, n, true);
  const int before = Last();
  ASSERT_EQ(Run(STEP_LINE_CIRCLE_INTERSECTION, {static_cast<short>(x), static_cast<short>(n), static_cast<short>(n),
                                                static_cast<short>(on), meridian, circle, -1}),
            0);
  ASSERT_EQ(Last(), before + 2);
  for (const int p : {before + 1, before + 2}) {
    ASSERT_TRUE(Alive(p));
    EXPECT_NEAR(Arc(At(p), At(n)), 60 * RADIANS_PER_DEGREE, kClose);
    EXPECT_NEAR(At(p).y, 0, kClose);
  }
}

TEST_F(SphereConstructionsTest, TwoCirclesMeetAtPointsOfBoth) {
  const int p1 = AddPoint(OnEquator(0));
  const int q1 = AddPoint(OnEquator(50));
  const int p2 = AddPoint(OnEquator(60));
  const int q2 = AddPoint(OnEquator(10));
  const short c1 = Circle(p1, q1);
  const short c2 = Circle(p2, q2);
  const int before = Last();
  ASSERT_EQ(Run(STEP_CIRCLE_CIRCLE_INTERSECTION, {static_cast<short>(p1), static_cast<short>(q1),
                                                  static_cast<short>(p2), static_cast<short>(q2), c1, c2, -1}),
            0);
  ASSERT_EQ(Last(), before + 2);
  for (const int p : {before + 1, before + 2}) {
    EXPECT_NEAR(Arc(At(p), At(p1)), 50 * RADIANS_PER_DEGREE, 1e-14L);
    EXPECT_NEAR(Arc(At(p), At(p2)), 50 * RADIANS_PER_DEGREE, 1e-14L);
  }
  EXPECT_NEAR(At(before + 1).z, -At(before + 2).z, 1e-14L);
}

// A triangle with no symmetry, so that the centres differ.
class SphereTriangleTest : public SphereConstructionsTest {
 protected:
  void SetUp() override {
    a_ = AddPoint(OnEquator(0));
    b_ = AddPoint(Unit({0.2L, 1, 0.1L}));
    c_ = AddPoint(Unit({0.3L, 0.2L, 1}));
  }
  short Centre(StepCode code) {
    const short status = Run(code, {static_cast<short>(a_), static_cast<short>(b_), static_cast<short>(c_)});
    EXPECT_EQ(status, 0);
    return static_cast<short>(Last());
  }
  int a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(SphereTriangleTest, CentresMeetTheirDefinitions) {
  const Point3 A = At(a_), B = At(b_), C = At(c_);
  const Point3 sides[3] = {Pole(B, C), Pole(C, A), Pole(A, B)};
  // The circumcentre is as far from every vertex, on the triangle's side of the sphere.
  const Point3 O = At(Centre(STEP_CIRCUMCENTRE));
  EXPECT_NEAR(Arc(O, A), Arc(O, B), kClose);
  EXPECT_NEAR(Arc(O, A), Arc(O, C), kClose);
  EXPECT_LT(Arc(O, A), HALF_PI);
  // The incentre is as far from every side's great circle, inside the triangle.
  const Point3 I = At(Centre(STEP_INCENTRE));
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(std::fabs(Dot3(I, sides[k])), std::fabs(Dot3(I, sides[0])), kClose);
  const Real turn = Triple3(A, B, C);
  for (int k = 0; k < 3; ++k) EXPECT_GT(Dot3(I, sides[k]) * turn, 0);
  // The orthocentre lies on the altitude from C (the great circle through C and the pole of AB) and on that
  // from A.
  const Point3 H = At(Centre(STEP_ORTHOCENTRE));
  EXPECT_NEAR(Triple3(H, C, sides[2]), 0, kClose);
  EXPECT_NEAR(Triple3(H, A, sides[0]), 0, kClose);
  // The centroid of the vertices lies on the median from A (through A and the midpoint of BC).
  const std::string labels = figure_.Points().PointLabelText(a_) + figure_.Points().PointLabelText(b_) +
                             figure_.Points().PointLabelText(c_);
  ASSERT_EQ(Run(STEP_POLYGON_CENTROID, {0}, {"", labels, ""}), 0);
  const Point3 G = At(Last());
  EXPECT_NEAR(Triple3(G, A, Unit(B + C)), 0, kClose);
  EXPECT_NEAR(Triple3(G, B, Unit(A + C)), 0, kClose);
}

TEST_F(SphereTriangleTest, BisectorAndPerpendicularAndTangents) {
  // The bisector at A makes equal angles with AB and AC.
  ASSERT_EQ(Run(STEP_ANGLE_BISECTOR, {static_cast<short>(b_), static_cast<short>(a_), static_cast<short>(c_), 0, 0,
                                      0}),
            0);
  const Point3 A = At(a_);
  const Point3 E = At(Last());
  EXPECT_NEAR(Dot3(Pole(A, E), Pole(A, At(b_))), Dot3(Pole(A, At(c_)), Pole(A, E)), kClose);
  EXPECT_TRUE(figure_.SegmentWhole(figure_.Objects().segments.Last()));

  // The foot of the perpendicular from C on the line AB lies on it, on the great circle through C and AB's pole.
  const short ab = Segment(a_, b_, false);
  ASSERT_EQ(Run(STEP_PERPENDICULAR, {static_cast<short>(c_), static_cast<short>(a_), static_cast<short>(b_), ab, 4, 0,
                                     0, 0}),
            0);
  const Point3 F = At(Last());
  const Point3 N = Pole(A, At(b_));
  EXPECT_NEAR(Dot3(F, N), 0, kClose);
  EXPECT_NEAR(Triple3(F, At(c_), N), 0, kClose);
  EXPECT_GE(FindSegmentPoint(figure_.Objects().segments[ab], static_cast<short>(Last())), 0);

  // The tangents from B to the circle about A through C touch it where the radius is at a right angle to them.
  const short circle = Circle(a_, c_);
  ASSERT_EQ(Run(STEP_TANGENTS_FROM_POINT, {static_cast<short>(a_), static_cast<short>(c_), static_cast<short>(b_),
                                           circle, 0, 0, 0}),
            0);
  for (const int t : {Last() - 1, Last()}) {
    EXPECT_NEAR(Arc(At(t), A), Arc(At(c_), A), 1e-14L);
    EXPECT_NEAR(Dot3(Pole(A, At(t)), Pole(At(b_), At(t))), 0, 1e-14L);
  }
}

TEST_F(SphereConstructionsTest, CirclesAndArcsOfTypedSizes) {
  const int n = AddPoint({0, 0, 1});
  const int x = AddPoint(OnEquator(0));
  // A radius of a quarter turn is the equator; a typed arc of 90 degrees about the pole takes x to y.
  ASSERT_EQ(Run(STEP_CIRCLE_CENTRE_RADIUS, {static_cast<short>(n), 1234, 0, 0, 0}, {"1.5707963267948966192", "", ""}), 0);
  EXPECT_NEAR(At(Last()).z, 0, kClose);
  ASSERT_EQ(Run(STEP_ARC_CENTRE_ANGLE, {static_cast<short>(n), static_cast<short>(x), 0, 0, 0}, {"90", "", ""}), 0);
  EXPECT_LT(TaxicabDistance3(At(Last()), {0, 1, 0}), kClose);
  EXPECT_NEAR(figure_.CircleArcDegrees(figure_.Objects().circles.Last()), 90, kClose);
  // Seen from outside, a clockwise arc between two ends is stored a full turn on with the variant set.
  const int y = AddPoint(OnEquator(-90));
  ConstructionStep arc = Step(STEP_ARC_CENTRE_ENDS, {static_cast<short>(n), static_cast<short>(x),
                                                     static_cast<short>(y), 0, 0, 0});
  arc.variant = 1;
  ASSERT_EQ(figure_.ExecuteNewStep(arc), 0);
  EXPECT_NEAR(figure_.CircleArcDegrees(figure_.Objects().circles.Last()), 270, 1e-12L);
}

// A failing step keeps dead entries for what it makes when it works.
struct FailureCase {
  const char* what;
  StepCode code;
  std::vector<short> operands;  // -10 - k: the fixture's point k; -20 - k: its segment k; -30 - k: its circle k
  Texts texts;
  short status;
  int points, segments, circles;
};

TEST_F(SphereConstructionsTest, EveryExecutorReservesWhatItMakesWhenItFails) {
  // Points 0 north pole, 1 and 2 on the equator, 3 the south pole, 4 at latitude 45; segment 0 the whole equator,
  // 1 the whole meridian through point 1 and the poles, 2 a copy of the equator; circle 0 about the north pole
  // through point 4, 1 about the south pole through point 1 (the equator).
  const int pts[] = {AddPoint({0, 0, 1}), AddPoint(OnEquator(0)), AddPoint(OnEquator(90)), AddPoint({0, 0, -1}),
                     AddPoint(Unit({1, 1, std::sqrt(Real{2})}))};
  const short segs[] = {Segment(pts[1], pts[2], true), Segment(pts[1], pts[0], true), Segment(pts[2], pts[1], true)};
  const short circles[] = {Circle(pts[0], pts[4]), Circle(pts[3], pts[1])};
  const auto resolve = [&](short v) -> short {
    if (v <= -30) return circles[-30 - v];
    if (v <= -20) return segs[-20 - v];
    if (v <= -10) return static_cast<short>(pts[-10 - v]);
    return v;
  };
  const FailureCase cases[] = {
      {"one great circle twice", STEP_LINE_LINE_INTERSECTION, {-11, -12, -12, -11, -20, -22, -1}, {}, 143, 2, 0, 0},
      {"circle above the line", STEP_LINE_CIRCLE_INTERSECTION, {-11, -12, -10, -14, -20, -30, -1}, {}, 2, 2, 0, 0},
      {"circles apart", STEP_CIRCLE_CIRCLE_INTERSECTION, {-10, -14, -13, -11, -30, -31, -1}, {}, 2, 2, 0, 0},
      {"bisector of a vertex given twice", STEP_ANGLE_BISECTOR, {-11, -12, -11, 0, 0, 0}, {}, 122, 1, 1, 0},
      {"ray from a point to its antipode", STEP_RAY_AT_ANGLE, {-10, -13, 0, 0, 0, 0}, {"30", "", ""}, 6, 1, 1, 0},
      {"ray at no angle", STEP_RAY_AT_ANGLE, {-10, -11, 0, 0, 0, 0}, {"x+", "", ""}, 1, 1, 1, 0},
      {"perpendicular from the line's pole", STEP_PERPENDICULAR, {-10, -11, -12, -20, 4, 0, 0, 0}, {}, 6, 1, 1, 0},
      {"tangents from inside", STEP_TANGENTS_FROM_POINT, {-10, -14, -10, -30, 0, 0, 0}, {}, 6, 2, 2, 0},
      {"tangent at a point not listed", STEP_TANGENT_AT_POINT, {-10, -11, -30, 0, 0, 0}, {}, 6, 1, 1, 0},
      {"circle of no radius", STEP_CIRCLE_CENTRE_RADIUS, {-10, 5, 0, 0, 0}, {"0.00000000000000001", "", ""}, 14, 1, 0, 1},
      {"circle to the antipode", STEP_CIRCLE_CENTRE_RADIUS, {-10, 5, 0, 0, 0}, {"3.1415926535897932285", "", ""}, 20, 1, 0, 1},
      {"arc ends at two radii", STEP_ARC_CENTRE_ENDS, {-10, -14, -11, 0, 0, 0}, {}, 6, 0, 0, 1},
      {"arc from the antipode", STEP_ARC_CENTRE_ANGLE, {-10, -13, 0, 0, 0, 0}, {"45", "", ""}, 127, 1, 0, 1},
      {"arc from the centre", STEP_ARC_CENTRE_ANGLE, {-10, -10, 0, 0, 0, 0}, {"45", "", ""}, 127, 1, 0, 1},
      {"circumcentre on one great circle", STEP_CIRCUMCENTRE, {-10, -11, -13}, {}, 129, 1, 0, 0},
      {"incentre of a vertex given twice", STEP_INCENTRE, {-11, -12, -11}, {}, 122, 1, 0, 0},
      {"centroid of four", STEP_POLYGON_CENTROID, {0}, {"", "ABCD", ""}, 9, 1, 0, 0},
      {"polar triangle of antipodes", STEP_POLAR_TRIANGLE, {-10, -13, -11, 0, 0, 0, 0}, {}, 6, 3, 3, 0},
  };
  for (const FailureCase& c : cases) {
    ConstructionStep step;
    step.code = c.code;
    for (std::size_t k = 0; k < c.operands.size(); ++k) step.operands[k] = resolve(c.operands[k]);
    SetStepTextPiece(step, 0, c.texts.t1);
    SetStepTextPiece(step, 1, c.texts.t2);
    SetStepTextPiece(step, 2, c.texts.t3);
    const ObjectCounts before = figure_.CountObjects();
    EXPECT_EQ(figure_.ExecuteNewStep(step), c.status) << c.what;
    const ObjectCounts after = figure_.CountObjects();
    EXPECT_EQ(after.last[RESERVED_POINTS] - before.last[RESERVED_POINTS], c.points) << c.what;
    EXPECT_EQ(after.last[RESERVED_SEGMENTS] - before.last[RESERVED_SEGMENTS], c.segments) << c.what;
    EXPECT_EQ(after.last[RESERVED_CIRCLES] - before.last[RESERVED_CIRCLES], c.circles) << c.what;
    for (int p = before.last[RESERVED_POINTS] + 1; p <= after.last[RESERVED_POINTS]; ++p) {
      EXPECT_FALSE(Alive(p)) << c.what;
    }
    figure_.AdjustObjectCounts(before.last[RESERVED_POINTS] - after.last[RESERVED_POINTS],
                               before.last[RESERVED_SEGMENTS] - after.last[RESERVED_SEGMENTS],
                               before.last[RESERVED_CIRCLES] - after.last[RESERVED_CIRCLES], 0, 0);
  }
}

TEST_F(SphereTriangleTest, AReplayPutsEveryPointBackToTheBit) {
  const short ab = Segment(a_, b_, true);
  const short circle = Circle(c_, a_);
  Centre(STEP_CIRCUMCENTRE);
  Centre(STEP_ORTHOCENTRE);
  ASSERT_EQ(Run(STEP_LINE_CIRCLE_INTERSECTION, {static_cast<short>(a_), static_cast<short>(b_), static_cast<short>(c_),
                                                static_cast<short>(a_), ab, circle, static_cast<short>(a_)}),
            0);
  ASSERT_EQ(Run(STEP_PERPENDICULAR, {static_cast<short>(c_), static_cast<short>(a_), static_cast<short>(b_), ab, 3, 0,
                                     0, 0}),
            0);
  const int last = Last();
  std::vector<Point3> first;
  for (int p = 0; p <= last; ++p) first.push_back(At(p));
  std::string history;
  figure_.RebuildFigure(&history);
  ASSERT_EQ(Last(), last);
  for (int p = 0; p <= last; ++p) {
    const Point3 again = At(p);
    const Point3& was = first[static_cast<std::size_t>(p)];
    EXPECT_TRUE(again.x == was.x && again.y == was.y && again.z == was.z) << p;
  }
  EXPECT_NE(history.find("presjek"), std::string::npos) << history;
}

}  // namespace

namespace {

TEST(SphereStepFamilies, EveryRowOfTheSphericalFamiliesIsTheOneBound) {
  const SphereFigure figure;
  std::vector<StepFamily> families = SphericalConstructionFamilies();
  for (const StepFamily& family : SphericalReplacingFamilies()) families.push_back(family);
  for (const StepFamily& family : families) {
    for (std::size_t k = 0; k < family.count; ++k) {
      EXPECT_EQ(figure.Steps().Find(family.rows[k].code), &family.rows[k]) << family.name << " " << family.rows[k].Name();
    }
  }
}

}  // namespace
