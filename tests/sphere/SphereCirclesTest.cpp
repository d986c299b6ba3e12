// The circles of a spherical triangle and the chain and ring of circles, each checked against what defines it,
// computed here from the vectors: touching is the arc between poles equal to the sum of the radii, touching a great
// circle is the pole's distance from it equal to the radius.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/Angles.h"
#include "base/RandomSource.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphereFigure.h"

namespace {

// Tolerance for arcs in radians and for dot products of unit vectors; the L suffix keeps the
// constant in long double.
constexpr Real kClose = 1e-14L;

Point3 Unit(Point3 p) {
  Normalize3(p);
  return p;
}

// Takes the angle from both the sine part |a x b| and the cosine part a . b, so it stays accurate
// near 0 and PI, where an arc cosine loses digits. The lengths of a and b cancel out, and the
// result lies between 0 and PI.
Real Arc(const Point3& a, const Point3& b) {
  Point3 cross;
  Cross3(cross, a, b);
  return std::atan2(std::sqrt(Dot3(cross, cross)), Dot3(a, b));
}

// The unit normal of the great circle through a and b; swapping them flips its sign. Its dot
// product with a point of the sphere is the sine of the point's signed distance from that circle,
// which is why the tests compare it with 0 or with the sine of a radius. Equal or antipodal points
// give a zero cross product and so no direction.
Point3 Pole(const Point3& a, const Point3& b) {
  Point3 n;
  Cross3(n, a, b);
  return Unit(n);
}

// Draws 0.1, 0.2, ... in turn, each within its range.
class CountingRandom : public RandomRealSource {
 public:
  Real RandomReal(Real a, Real b) override {
    // Steps run 1 to 9 and then start again at 1, so for a < b neither end of the range is drawn.
    // The first RandomReal(2, 4) gives 2.2, the ninth 3.8, the tenth 2.2 again.
    step_ = step_ % 9 + 1;
    return a + (b - a) * static_cast<Real>(step_) / 10;
  }

 private:
  int step_ = 0;
};

class SphereCirclesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    figure_.SetRandomSource(&random_);
    // The three vertices lie near the x, y and z axes, so they are not on one great circle and no
    // two are equal or antipodal: each side and each circle of the triangle is well defined.
    a_ = AddPoint(Unit({1, 0, 0.1L}));
    b_ = AddPoint(Unit({0.2L, 1, 0.1L}));
    c_ = AddPoint(Unit({0.3L, 0.2L, 1}));
  }
  int AddPoint(const Point3& p) {
    // The position goes in under the number the new point will get, before the step that creates
    // the point runs.
    figure_.SetPosition(figure_.Points().LastPoint() + 1, p);
    ConstructionStep step;
    step.code = STEP_FREE_POINT;
    step.operands[0] = -1;
    EXPECT_EQ(figure_.ExecuteNewStep(step), 0);
    return figure_.Points().LastPoint();
  }
  short Run(StepCode code, std::initializer_list<short> operands, const std::string& t1 = "",
            const std::string& t2 = "") {
    ConstructionStep step;
    step.code = code;
    int k = 0;
    // Fills the operands from the front and leaves the others as ConstructionStep sets them; the
    // list must fit the operand array.
    for (const short value : operands) step.operands[k++] = value;
    SetStepTextPiece(step, 0, t1);
    SetStepTextPiece(step, 1, t2);
    return figure_.ExecuteNewStep(step);
  }
  short Side(int p, int q) {
    EXPECT_EQ(Run(STEP_SEGMENTS, {static_cast<short>(p), static_cast<short>(q), -1}), 0);
    return static_cast<short>(figure_.Objects().segments.Last());
  }
  Point3 At(int i) const { return figure_.Position(i); }
  int LastCircle() const { return figure_.Objects().circles.Last(); }
  Point3 PoleOf(int c) const { return At(figure_.Objects().circles[c].centre); }
  // Measured to the first listed point, so a circle needs at least one. ExpectPointsOnCircle
  // therefore really tests the points from the second on.
  Real RadiusOf(int c) const { return Arc(PoleOf(c), At(figure_.Objects().circles[c].points[0])); }
  // Every listed point of circle c lies on it.
  void ExpectPointsOnCircle(int c) const {
    const CircleRecord& circle = figure_.Objects().circles[c];
    for (int k = 0; k < circle.count; ++k) {
      EXPECT_NEAR(Arc(PoleOf(c), At(circle.points[k])), RadiusOf(c), kClose) << "circle " << c << " point " << k;
    }
  }

  // Declared before figure_, which holds its address from SetUp on, so that it is destroyed after
  // the figure.
  CountingRandom random_;
  SphereFigure figure_;
  int a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(SphereCirclesTest, TheCircumcircleRunsThroughTheVertices) {
  ASSERT_EQ(Run(STEP_CIRCUMCIRCLE, {static_cast<short>(a_), static_cast<short>(b_), static_cast<short>(c_), 0, 0, 0,
                                    0}),
            0);
  const int c = LastCircle();
  EXPECT_EQ(figure_.Objects().circles[c].count, 3);
  ExpectPointsOnCircle(c);
}

TEST_F(SphereCirclesTest, TheInAndEscribedCirclesTouchTheSidesWhereTheirPointsAre) {
  const short ab = Side(a_, b_);
  const short bc = Side(b_, c_);
  const short ca = Side(c_, a_);
  // Order AB, BC, CA, whereas the touch points are numbered BC, CA, AB. Hence point last - 2 is
  // checked against sides[1], last - 1 against sides[2] and last against sides[0].
  const Point3 sides[3] = {Pole(At(a_), At(b_)), Pole(At(b_), At(c_)), Pole(At(c_), At(a_))};
  // The escribed circle must come second: the checks after the loop take the last circle to be
  // that one.
  for (const StepCode code : {STEP_INCIRCLE, STEP_EXCIRCLE}) {
    ASSERT_EQ(Run(code, {static_cast<short>(a_), static_cast<short>(b_), static_cast<short>(c_), ab, bc, ca, 0, 0, 0}),
              0)
        << code;
    const int c = LastCircle();
    ExpectPointsOnCircle(c);
    // The pole is as far from every side's great circle as the radius, so the circle touches each.
    for (const Point3& side : sides) EXPECT_NEAR(std::fabs(Dot3(PoleOf(c), side)), std::sin(RadiusOf(c)), kClose);
    // Each touch point joined its side: BC, CA, AB in turn.
    const int last = figure_.Points().LastPoint();
    EXPECT_GE(FindSegmentPoint(figure_.Objects().segments[bc], static_cast<short>(last - 2)), 0);
    EXPECT_GE(FindSegmentPoint(figure_.Objects().segments[ca], static_cast<short>(last - 1)), 0);
    EXPECT_GE(FindSegmentPoint(figure_.Objects().segments[ab], static_cast<short>(last)), 0);
    EXPECT_NEAR(Dot3(At(last - 2), sides[1]), 0, kClose);
    EXPECT_NEAR(Dot3(At(last - 1), sides[2]), 0, kClose);
    EXPECT_NEAR(Dot3(At(last), sides[0]), 0, kClose);
  }
  // The escribed circle lies beyond BC, on the other side of it from A; the sides through A became whole.
  const Point3 E = PoleOf(LastCircle());
  EXPECT_LT(Dot3(E, sides[1]) * Dot3(At(a_), sides[1]), 0);
  // The escribed circle touches AB and CA beyond B and C, outside the drawn segments, so these two
  // must become whole circles to hold their touch points. Its touch point on BC lies between B and
  // C.
  EXPECT_TRUE(figure_.SegmentWhole(ab));
  EXPECT_TRUE(figure_.SegmentWhole(ca));
  EXPECT_FALSE(figure_.SegmentWhole(bc));
  // A dead side is refused.
  ASSERT_EQ(Run(STEP_DELETE_LINE, {static_cast<short>(b_), static_cast<short>(c_), bc, -1}), 0);
  // The same operands succeeded in the loop above, so the refusal comes from the deleted side.
  EXPECT_EQ(Run(STEP_INCIRCLE, {static_cast<short>(a_), static_cast<short>(b_), static_cast<short>(c_), ab, bc, ca,
                                0, 0, 0}),
            ERR_NO_SUCH_LINE);
}

TEST_F(SphereCirclesTest, TangentCirclesAndTheirSoddyCirclesTouch) {
  ASSERT_EQ(Run(STEP_TANGENT_CIRCLES, {static_cast<short>(a_), static_cast<short>(b_), static_cast<short>(c_), 1, 0, 0,
                                       0, -1, -1, -1, -1, -1, -1}),
            0);
  const int last = LastCircle();
  // Three circles about the vertices, then the two Soddy circles.
  ASSERT_EQ(last, 4);
  for (int i = 0; i < 3; ++i) {
    ExpectPointsOnCircle(i);
    const int j = (i + 1) % 3;
    EXPECT_NEAR(Arc(PoleOf(i), PoleOf(j)), RadiusOf(i) + RadiusOf(j), kClose);
  }
  for (int s = 3; s <= 4; ++s) {
    ExpectPointsOnCircle(s);
    for (int i = 0; i < 3; ++i) {
      const Real d = Arc(PoleOf(s), PoleOf(i));
      // Two circles touch from outside when their poles are the sum of the radii apart, and one
      // inside the other when they are the difference apart. With radii 0.3 and 0.2 that is 0.5 or
      // 0.1. Either will do here, as a Soddy circle may lie between the three or enclose them.
      const Real outside = std::fabs(d - RadiusOf(s) - RadiusOf(i));
      const Real inside = std::fabs(d - std::fabs(RadiusOf(s) - RadiusOf(i)));
      EXPECT_LT(std::min(outside, inside), 1e-12L) << s << " " << i;
    }
  }
  // The Soddy step on the same three circles finds both drawn.
  EXPECT_EQ(Run(STEP_SODDY_CIRCLES, {static_cast<short>(a_), static_cast<short>(b_), static_cast<short>(c_), 0, 0, 0,
                                     0, 0, 1, 2, -1, -1, -1}),
            ERR_NOTHING_TO_DO);
}

// One ring to build: n circles around a central one, kind 0 for an open chain and above 0 for a
// closed ring, with the radii as the texts a step carries.
struct RingCase {
  const char* what;
  int n;
  int kind;
  const char* r1;
  const char* r2;
};

TEST_F(SphereCirclesTest, RingsAndChainsOfTouchingCircles) {
  const RingCase cases[] = {
      {"chain of five", 5, 0, "0.4", "0.2"},
      {"closed ring of three", 3, 1, "0.5", ""},
      {"closed ring of six", 6, 1, "0.3", ""},
      {"ring of four congruent circles", 4, 2, "1", ""},
  };
  for (const RingCase& c : cases) {
    const bool closed = c.kind > 0;
    // The count fits n + 1 poles, n touch points with the central circle and n between neighbours,
    // one fewer in an open chain: 15 for the chain of five, 10 for the ring of three.
    const int points = closed ? 3 * c.n + 1 : 3 * c.n;
    // The cases pile up in one figure, so each reckons its point and circle numbers from what was
    // there before its step.
    const int first = figure_.Points().LastPoint() + 1;
    const int central = LastCircle() + 1;
    ConstructionStep step;
    step.code = STEP_CIRCLE_RING;
    const short operands[] = {static_cast<short>(c.n), static_cast<short>(c.kind), static_cast<short>(points),
                              static_cast<short>(c.n + 1), 0, 0, 0};
    for (int k = 0; k < 7; ++k) step.operands[k] = operands[k];
    SetStepTextPiece(step, 0, c.r1);
    SetStepTextPiece(step, 1, c.r2);
    ASSERT_EQ(figure_.ExecuteNewStep(step), 0) << c.what;
    EXPECT_EQ(figure_.Points().LastPoint(), first + points - 1) << c.what;
    ASSERT_EQ(LastCircle(), central + c.n) << c.what;
    EXPECT_LT(TaxicabDistance3(PoleOf(central), At(first)), kClose);
    for (int k = 0; k <= c.n; ++k) ExpectPointsOnCircle(central + k);
    for (int k = 0; k < c.n; ++k) {
      const int circle = central + 1 + k;
      EXPECT_NEAR(Arc(PoleOf(central), PoleOf(circle)), RadiusOf(central) + RadiusOf(circle), kClose) << c.what;
      // The last circle of an open chain has no next neighbour; in a closed ring the remainder
      // below leads back to the first.
      if (!closed && k == c.n - 1) continue;
      const int next = central + 1 + (k + 1) % c.n;
      EXPECT_NEAR(Arc(PoleOf(circle), PoleOf(next)), RadiusOf(circle) + RadiusOf(next), kClose) << c.what << k;
    }
  }
  // The congruent ring of four has the radius a quarter of a half turn, written back into its text.
  EXPECT_NEAR(RadiusOf(LastCircle()), PI / 4, kClose);
  // The congruent ring must stay the last case, since both checks look at the latest circle and
  // step. The text "1" has been replaced by PI / 4 to 14 decimals, about 1.7e-15 off and so within
  // kClose.
  EXPECT_EQ(StepTextPiece(figure_.History().DoneList().back(), 0), "0.78539816339745");
  // A replay lays every ring where the first run did.
  const int last = figure_.Points().LastPoint();
  std::vector<Point3> first;
  for (int p = 0; p <= last; ++p) first.push_back(At(p));
  figure_.RebuildFigure(nullptr);
  ASSERT_EQ(figure_.Points().LastPoint(), last);
  for (int p = 0; p <= last; ++p) {
    const Point3& was = first[static_cast<std::size_t>(p)];
    // Compared exactly, without a tolerance. The random source is not reset before the replay, so
    // a position drawn anew would show up here.
    EXPECT_TRUE(At(p).x == was.x && At(p).y == was.y && At(p).z == was.z) << p;
  }
}

TEST_F(SphereCirclesTest, RingsThatCannotBeAreRefusedAndKeepTheirNumbers) {
  struct Refused {
    const char* what;
    int n, kind;
    const char* r1;
    const char* r2;
    short status;
  };
  // For congruent circles cos r = 1 / (2 sin(PI / n)): n = 4 gives r = PI / 4, but n = 6 gives cos
  // r = 1 and r = 0, hence not positive. In the last case the radii add up to 3.2, more than the
  // half turn PI.
  const Refused cases[] = {
      {"closed ring of seven", 7, 1, "0.3", "", ERR_CONTRADICTORY_DATA},
      {"no radius", 4, 0, "0", "0.2", ERR_NOT_POSITIVE},
      {"unreadable radius", 4, 0, "x+", "0.2", ERR_UNINTELLIGIBLE},
      {"congruent ring of six has no size", 6, 2, "1", "", ERR_NOT_POSITIVE},
      {"past the antipode", 4, 0, "2", "1.2", ERR_TOO_BIG},
  };
  for (const Refused& c : cases) {
    const int points = c.kind > 0 ? 3 * c.n + 1 : 3 * c.n;
    ConstructionStep step;
    step.code = STEP_CIRCLE_RING;
    const short operands[] = {static_cast<short>(c.n), static_cast<short>(c.kind), static_cast<short>(points),
                              static_cast<short>(c.n + 1), 0, 0, 0};
    for (int k = 0; k < 7; ++k) step.operands[k] = operands[k];
    SetStepTextPiece(step, 0, c.r1);
    SetStepTextPiece(step, 1, c.r2);
    const int before = figure_.Points().LastPoint();
    const int circles = LastCircle();
    EXPECT_EQ(figure_.ExecuteNewStep(step), c.status) << c.what;
    // A refused step still takes its point and circle numbers, so the numbers of later objects do
    // not depend on whether it succeeded. A refused chain of four uses up 12 points and 5 circles.
    EXPECT_EQ(figure_.Points().LastPoint(), before + points) << c.what;
    EXPECT_EQ(LastCircle(), circles + c.n + 1) << c.what;
  }
}

}  // namespace
