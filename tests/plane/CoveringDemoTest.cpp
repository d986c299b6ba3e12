// The covering demonstration: the shapes it places (inside the view, colours by the outline rule, the sides of the
// polygons), and its run in a plane window started by F12 on the headless back end: a shape at once and one per
// tick, a key ends it, and the figure, history and modified flag are as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/KeyCodes.h"
#include "base/Random.h"
#include "base/TextEncoding.h"
#include "figure/StepCodes.h"
#include "kernel/Vector2.h"
#include "plane/CoveringDemo.h"
#include "resources/CommandIds.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"

namespace {

TEST(CoveringDemo, TheOutlineKeepsTheStrongestComponent) {
  const struct {
    ColorRef fill;
    ColorRef outline;
  } cases[] = {
      {MakeRgb(200, 150, 100), MakeRgb(200, 0, 0)},  {MakeRgb(150, 200, 100), MakeRgb(0, 200, 0)},
      {MakeRgb(100, 150, 200), MakeRgb(0, 0, 200)},  {MakeRgb(200, 200, 100), MakeRgb(200, 0, 0)},
      {MakeRgb(200, 100, 200), MakeRgb(200, 0, 0)},  {MakeRgb(100, 200, 200), MakeRgb(0, 0, 200)},
  };
  for (const auto& c : cases) EXPECT_EQ(StrongestComponent(c.fill), c.outline) << c.fill;
}

// With a scripted run of draws: where the shape goes and what it is.
TEST(CoveringDemo, AShapeFromItsDraws) {
  // u, v = 0 (the middle of the range), factor 0.8; red 100 + 49, green 100 + 120, blue 100 + 3; 5 % 10 = 5: no
  // disk; 7 % 16 + 3 = 10 sides; first vertex at 0.25 radians.
  std::vector<int32_t> draws = {500000, 500000, 500000, 49, 120, 3, 5, 7, 250};
  std::size_t next = 0;
  const CoveringShape shape = RandomCoveringShape({1, 2}, {4, 3}, false, [&] { return draws[next++]; });
  EXPECT_EQ(next, draws.size());
  EXPECT_NEAR(static_cast<double>(shape.centre.x), 1, 1e-12);
  EXPECT_NEAR(static_cast<double>(shape.centre.y), 2, 1e-12);
  EXPECT_NEAR(static_cast<double>(shape.radius), 3 * 0.8, 1e-12);  // the nearer edges are 3 away
  EXPECT_EQ(shape.fill, MakeRgb(149, 220, 103));
  EXPECT_EQ(shape.outline, MakeRgb(0, 220, 0));
  EXPECT_FALSE(shape.disk);
  ASSERT_EQ(shape.vertices.size(), 10u);
  EXPECT_NEAR(static_cast<double>(shape.vertices[0].x), 1 + 2.4 * std::cos(0.25), 1e-12);
  EXPECT_NEAR(static_cast<double>(shape.vertices[0].y), 2 + 2.4 * std::sin(0.25), 1e-12);
  // One in five is a disk.
  draws = {0, 999999, 0, 1, 1, 1, 11};
  next = 0;
  EXPECT_TRUE(RandomCoveringShape({0, 0}, {1, 1}, false, [&] { return draws[next++]; }).disk);
}

TEST(CoveringDemo, ShapesStayInsideEvenAVerySmallView) {
  SeedRandom(17);
  for (const Point2 half : {Point2{4, 3}, Point2{1e-6L, 2e-6L}}) {
    for (bool hyperbolic : {false, true}) {
      for (int k = 0; k < 200; ++k) {
        const CoveringShape s = RandomCoveringShape({10, -5}, half, hyperbolic, [] { return NextRandom(); });
        EXPECT_LE(static_cast<double>(s.centre.x + s.radius), static_cast<double>(10 + half.x));
        EXPECT_GE(static_cast<double>(s.centre.x - s.radius), static_cast<double>(10 - half.x));
        EXPECT_LE(static_cast<double>(s.centre.y + s.radius), static_cast<double>(-5 + half.y));
        EXPECT_GE(static_cast<double>(s.centre.y - s.radius), static_cast<double>(-5 - half.y));
        if (hyperbolic) {
          const Point2 v = s.arcCentres[0] - s.centre;
          EXPECT_NEAR(static_cast<double>(std::hypot(v.x, v.y) / s.radius), 1.414, 1e-9);
        } else if (!s.disk) {
          EXPECT_GE(s.vertices.size(), 3u);
          EXPECT_LE(s.vertices.size(), 18u);
        }
      }
    }
  }
}

class CoveringWindow : public PlaneWindowsTest {
 protected:
  void Press(TKestEWin& w, int key, int character = 0) {
    backend_.PressKey(w, key, 0, character);
    backend_.ProcessEvents();
  }
  void Tick(int ms) {
    backend_.AdvanceClock(ms);
    backend_.ProcessEvents();
  }
};

TEST_F(CoveringWindow, F12CoversThePictureUntilAKeyAndLeavesTheFigureAlone) {
  for (int hyperbolic : {0, 1}) {
    SCOPED_TRACE(hyperbolic);
    TKest2Win& w = ShownWindow(hyperbolic);
    for (const Point2 p : std::vector<Point2>{{0, 0}, {0.5L, 0}, {0, 0.5L}}) Free(w, p);
    w.ClearModified();
    const std::size_t steps = w.History().DoneList().size();
    const std::string title = w.Title();
    Press(w, kKeyF12);
    ASSERT_TRUE(w.CoveringDemoRunning());
    EXPECT_TRUE(w.HasTimer(TKestEWin::kCoveringTimerId));
    EXPECT_EQ(Cp1250ToUtf8(w.Title()).find("pritisni bilo koju tipku") != std::string::npos, true);
    Tick(1000);
    EXPECT_TRUE(w.CoveringDemoRunning());
    Press(w, 'A', 'a');
    Tick(200);
    EXPECT_FALSE(w.CoveringDemoRunning());
    EXPECT_FALSE(w.HasTimer(TKestEWin::kCoveringTimerId));
    EXPECT_EQ(w.Title(), title);
    EXPECT_EQ(w.History().DoneList().size(), steps);
    EXPECT_EQ(w.Points().LastPoint(), 2);
    EXPECT_FALSE(w.IsModified());
  }
}

}  // namespace
