// The billiard ball's path: bounces in a rectangle checked against the unfolded straight line, the start object
// left alone, rays and lines, the reflection laws of the ellipse and the parabola, and the path set up through
// "Razno > Odskok ..." in a plane window, following a drag of its start point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "figure/StepCodes.h"
#include "kernel/Vector2.h"
#include "plane/model/BilliardPath.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/PlaneMenus.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"

namespace {

constexpr Real kFar = 100;
constexpr Real kTolerance = 1e-9L;

BilliardObstacle Wall(int index, Point2 a, Point2 b, bool openAtStart = false, bool openAtEnd = false) {
  BilliardObstacle o;
  o.cls = kBilliardSegment;
  o.index = index;
  o.a = a;
  o.b = b;
  o.openAtStart = openAtStart;
  o.openAtEnd = openAtEnd;
  return o;
}

BilliardObstacle Curve(int cls, int index, const ConicCurve& curve) {
  BilliardObstacle o;
  o.cls = cls;
  o.index = index;
  EXPECT_TRUE(QuadricOfConic(curve, o.curve));
  return o;
}

std::vector<BilliardObstacle> Rectangle(Real w, Real h) {
  return {Wall(0, {0, 0}, {w, 0}), Wall(1, {w, 0}, {w, h}), Wall(2, {w, h}, {0, h}), Wall(3, {0, h}, {0, 0})};
}

// A coordinate of the unfolded line folded back into [0, size].
Real Fold(Real x, Real size) {
  Real r = std::fmod(x, 2 * size);
  if (r < 0) r += 2 * size;
  return r > size ? 2 * size - r : r;
}

// The bounce points of a ball in the rectangle [0, w] x [0, h]: where the unfolded line S + t d crosses a line
// x = k w or y = m h, folded back.
std::vector<Point2> UnfoldedBounces(Point2 S, Point2 d, Real w, Real h, int count) {
  std::vector<Real> ts;
  for (int k = -20; k <= 20; ++k) {
    if (d.x != 0) ts.push_back((k * w - S.x) / d.x);
    if (d.y != 0) ts.push_back((k * h - S.y) / d.y);
  }
  std::sort(ts.begin(), ts.end());
  std::vector<Point2> points;
  for (Real t : ts) {
    if (t <= 1e-12L || static_cast<int>(points.size()) == count) continue;
    const Point2 X = S + d * t;
    points.push_back({Fold(X.x, w), Fold(X.y, h)});
  }
  return points;
}

void ExpectNear(Point2 got, Point2 want, const char* what) {
  EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), 1e-9) << what;
  EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), 1e-9) << what;
}

TEST(BilliardPath, BouncesInARectangleFollowTheUnfoldedLine) {
  const struct {
    const char* name;
    Point2 start, towards;
    int bounces;
  } cases[] = {
      {"shallow", {1, 1}, {2, 1.5L}, 3},
      {"steep", {0.5L, 2}, {0.8L, 0.2L}, 6},
      {"one bounce", {3, 1}, {1, 2}, 1},
      {"backwards", {3.5L, 2.5L}, {1, 1.7L}, 5},
  };
  const Real w = 4;
  const Real h = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Point2> path;
    const int legs = TraceBilliardPath(Rectangle(w, h), c.start, c.towards, {}, c.bounces, kFar, kTolerance, path);
    ASSERT_EQ(legs, c.bounces + 1);
    ASSERT_EQ(path.size(), static_cast<std::size_t>(legs) + 1);
    const std::vector<Point2> want = UnfoldedBounces(c.start, c.towards - c.start, w, h, c.bounces + 1);
    ExpectNear(path[0], c.start, "start");
    for (int i = 0; i < c.bounces; ++i) ExpectNear(path[static_cast<std::size_t>(i) + 1], want[static_cast<std::size_t>(i)], "bounce");
    // The last leg stops halfway to the next hit.
    const Point2 last = path[static_cast<std::size_t>(c.bounces)];
    ExpectNear(path.back(), (last + want.back()) * 0.5L, "halfway");
  }
}

TEST(BilliardPath, ABallThatMissesEverythingRunsOneLongLeg) {
  std::vector<Point2> path;
  EXPECT_EQ(TraceBilliardPath({}, {1, 1}, {4, 5}, {}, 3, 10, kTolerance, path), 1);
  ASSERT_EQ(path.size(), 2u);
  ExpectNear(path[1], {7, 9}, "ten along (3, 4)");
  // A ray that points away from the ball is not hit behind its start; the whole line is.
  const std::vector<BilliardObstacle> ray = {Wall(0, {2, 0}, {2, 1}, false, true)};
  EXPECT_EQ(TraceBilliardPath(ray, {0, -1}, {1, -1}, {}, 1, 10, kTolerance, path), 1);
  ExpectNear(path[1], {10, -1}, "past the ray");
  const std::vector<BilliardObstacle> line = {Wall(0, {2, 0}, {2, 1}, true, true)};
  EXPECT_EQ(TraceBilliardPath(line, {0, -1}, {1, -1}, {}, 1, 10, kTolerance, path), 2);
  ExpectNear(path[1], {2, -1}, "off the line");
}

TEST(BilliardPath, CirclesAndConicsReflectAsTheirTangents) {
  std::vector<Point2> path;
  // A ball on the circle of radius 5 does not bounce off it where it starts: its first hit is across the chord.
  ConicCurve circle;
  circle.form = ConicForm::Circle;
  circle.p[0] = {0, 0};
  circle.p[1] = {5, 0};
  const std::vector<BilliardObstacle> round = {Curve(kBilliardCircle, 0, circle)};
  ASSERT_EQ(TraceBilliardPath(round, {5, 0}, {1, 2}, {kBilliardCircle, 0}, 2, kFar, kTolerance, path), 3);
  ExpectNear(path[1], {-3, 4}, "across the chord");
  // The angle with the radius is kept: the next chord is as long as the first.
  EXPECT_NEAR(static_cast<double>(Distance2(path[1], path[2])), static_cast<double>(Distance2(path[0], path[1])), 1e-9);

  // x^2 / 25 + y^2 / 9 = 1: a ball from one focus comes back through the other.
  ConicCurve ellipse;
  ellipse.form = ConicForm::Ellipse;
  ellipse.p[0] = {0, 0};
  ellipse.p[1] = {5, 0};
  ellipse.p[2] = {0, 3};
  const std::vector<BilliardObstacle> oval = {Curve(kBilliardListB, 0, ellipse)};
  for (const Point2 towards : {Point2{0, 3}, Point2{1, -1}, Point2{-5, 1}}) {
    ASSERT_EQ(TraceBilliardPath(oval, {-4, 0}, towards, {}, 2, kFar, kTolerance, path), 3);
    const Point2 hit = path[1];
    EXPECT_NEAR(static_cast<double>(hit.x * hit.x / 25 + hit.y * hit.y / 9), 1, 1e-12);
    const Point2 out = path[2] - hit;
    const Point2 toFocus = Point2{4, 0} - hit;
    EXPECT_NEAR(static_cast<double>(out.x * toFocus.y - out.y * toFocus.x), 0, 1e-9);
    EXPECT_GT(static_cast<double>(out.x * toFocus.x + out.y * toFocus.y), 0);
  }

  // x^2 = 4 y: a ball coming down parallel to the axis leaves through the focus (0, 1).
  ConicCurve parabola;
  parabola.form = ConicForm::Parabola;
  parabola.p[0] = {-1, -1};
  parabola.p[1] = {1, -1};
  parabola.p[2] = {0, 1};
  const std::vector<BilliardObstacle> dish = {Curve(kBilliardListB + 1, 0, parabola)};
  ASSERT_EQ(TraceBilliardPath(dish, {2, 10}, {2, 9}, {}, 1, kFar, kTolerance, path), 2);
  ExpectNear(path[1], {2, 1}, "on the parabola");
  EXPECT_NEAR(static_cast<double>(path[2].y), 1, 1e-9);
  EXPECT_LT(static_cast<double>(path[2].x), 2);
}

// A corner hit exactly takes the segment that comes first in the table; its neighbour is not hit again at the same
// place (no leg of no length).
TEST(BilliardPath, ACornerIsHitOnce) {
  std::vector<Point2> path;
  const int legs = TraceBilliardPath(Rectangle(4, 4), {1, 1}, {2, 2}, {}, 3, kFar, kTolerance, path);
  ExpectNear(path[1], {4, 4}, "the corner");
  ASSERT_GE(legs, 2);
  EXPECT_GT(static_cast<double>(Distance2(path[1], path[2])), 1e-6);
  BilliardHit last;
  Point2 P{1, 1};
  Point2 d{1, 1};
  ASSERT_EQ(NextBounce(Rectangle(4, 4), P, d, last, kTolerance), 0);
  EXPECT_EQ(last.index, 1);  // BC before CD
}

class BilliardWindow : public PlaneWindowsTest {
 protected:
  // The rectangle ABCD of [0, 4] x [0, 3] and the points E (1, 1) and F (2, 1.5).
  TKest2Win& Table() {
    TKest2Win& w = ShownWindow();
    for (const Point2 p : std::vector<Point2>{{0, 0}, {4, 0}, {4, 3}, {0, 3}, {1, 1}, {2, 1.5L}}) Free(w, p);
    for (short k = 0; k < 4; ++k) {
      EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {k, static_cast<short>((k + 1) % 4), -1, 0, 0, 0})), 0);
    }
    return w;
  }
  bool Bounces(TKest2Win& w, const char* vector, const char* count, bool on = true) {
    DialogScript script("BNCE");
    if (on) script.Check(BNCE::ON).Check(BNCE::OFF, false);
    backend_.QueueDialog(script.Type(BNCE::START_AND_DIRECTION, vector).Type(BNCE::BOUNCES, count).Press(kOkButton));
    return w.HandleCommand(MenuCommand("KES2MENU", {"Razno", "Odskok ..."}));
  }
};

TEST_F(BilliardWindow, SetUpThroughItsMenuTheBallBouncesAndFollowsTheDrag) {
  TKest2Win& w = Table();
  CommandState state;
  w.QueryCommand(CM_BOUNCES, state);
  EXPECT_TRUE(state.enabled);
  ASSERT_TRUE(Bounces(w, "EF", "3"));
  EXPECT_EQ(backend_.PendingDialogScripts(), 0u);
  EXPECT_TRUE(w.Billiard().on);
  EXPECT_TRUE(w.IsModified());
  std::vector<Point2> path;
  ASSERT_EQ(w.TraceBilliard(path), 4);
  const std::vector<Point2> want = UnfoldedBounces({1, 1}, {1, 0.5L}, 4, 3, 4);
  for (int i = 0; i < 3; ++i) ExpectNear(path[static_cast<std::size_t>(i) + 1], want[static_cast<std::size_t>(i)], "bounce");
  // The path is drawn with the overlay.
  w.PaintPicture();

  // E dragged to (1, 2): the ball now leaves towards F = (2, 1.5) and first meets BC at (4, 0.5).
  ASSERT_TRUE(w.MoveFreePoint(4, {1, 2}));
  ASSERT_EQ(w.TraceBilliard(path), 4);
  ExpectNear(path[0], {1, 2}, "the dragged start");
  ExpectNear(path[1], {4, 0.5L}, "the first bounce");

  // "isklj" switches it off.
  ASSERT_TRUE(Bounces(w, "EF", "3", false));
  EXPECT_FALSE(w.Billiard().on);
  EXPECT_EQ(w.TraceBilliard(path), 0);
}

TEST_F(BilliardWindow, BadInputIsRefusedWithItsMessage) {
  const struct {
    const char* name;
    const char* vector;
    const char* count;
    const char* message;
  } cases[] = {
      {"one point", "E", "3", "ne može naći"},
      {"a missing point", "EZ", "3", "ne može naći"},
      {"the same point twice", "EE", "3", "oznaka već postoji "},
      {"no bounce", "EF", "0", "pozitivna vrijednost?"},
  };
  TKest2Win& w = Table();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t boxes = backend_.MessageBoxes().size();
    ASSERT_TRUE(Bounces(w, c.vector, c.count));
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
    EXPECT_EQ(Cp1250ToUtf8(backend_.MessageBoxes().back().text), c.message);
    EXPECT_FALSE(w.Billiard().on);
  }
}

}  // namespace
