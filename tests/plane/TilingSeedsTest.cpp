// The seeds of the Euclidean tilings in the plane window, run as the window runs a new step: every edge of a
// seed has the tiling's one edge length and no two vertices coincide (which catches a mistyped vertex or edge),
// the counts of points and segment slots, the turn by the typed angle, the mirrored snub seed with its skipped
// slot left dead, the quadrilateral seed's half turn kept on replay, and the refusal on a figure that is not empty.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "tests/plane/ModelWindows.h"

namespace {

double D(Real x) { return static_cast<double>(x); }

class TilingSeeds : public ModelWindowsTest {};

TEST_F(TilingSeeds, EdgesOfOneLength) {
  struct Case {
    StepCode code;
    int points, lastSegment, deadSlots;
    Real edge;
    const char* line;
  };
  const Case cases[] = {
      {STEP_TILING_SEED_33344, 10, 14, 0, 2, "00: A-J po\xE8" "etno opl33344"},
      {STEP_TILING_SEED_3636, 13, 17, 0, 2, "00: A-M po\xE8" "etno opl3636"},
      {STEP_TILING_SEED_333333, 6, 8, 0, 2, "00: A-F po\xE8" "etno opl333333"},
      {STEP_TILING_SEED_HEXAGONAL, 22, 26, 0, 2, "00: A-V po\xE8" "etno \x9A" "estopl"},
      {STEP_TILING_SEED_488, 10, 10, 0, 2, "00: A-J po\xE8" "etno opl488"},
      {STEP_TILING_SEED_4444, 9, 11, 0, 1, "00: A-I po\xE8" "etno opl4444"},
      {STEP_TILING_SEED_4612, 40, 50, 0, 2, "00: A-N_0 po\xE8" "etno opl4612"},
      {STEP_TILING_SEED_3464, 21, 31, 0, 2, "00: A-U po\xE8" "etno opl3464"},
      {STEP_TILING_SEED_31212, 24, 28, 0, 2, "00: A-X po\xE8" "etno opl31212"},
      {STEP_TILING_SEED_33434, 15, 25, 0, 2, "00: A-O po\xE8" "etno opl33434"},
      {STEP_TILING_SEED_33336, 20, 36, 1, 2, "00: A-T po\xE8" "etno opl33336r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TKestEWin& w = Open(kEuclidean);
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(c.code, {}, {"0"})), 0);
    const BaseFigure& f = w.Figure();
    ASSERT_EQ(f.Points().LastPoint(), c.points - 1);
    ASSERT_EQ(f.Objects().segments.Last(), c.lastSegment);
    int dead = 0;
    for (int s = 0; s <= c.lastSegment; ++s) {
      const SegmentRecord& seg = f.Objects().segments[s];
      if (!seg.alive) {
        ++dead;
        continue;
      }
      EXPECT_NEAR(D(Distance2(P(w, seg.points[1]), P(w, seg.points[2]))), D(c.edge), 1e-15) << "segment " << s;
    }
    EXPECT_EQ(dead, c.deadSlots);
    for (int a = 0; a < c.points; ++a) {
      for (int b = a + 1; b < c.points; ++b) EXPECT_GT(D(Distance2(P(w, a), P(w, b))), 0.5) << a << " " << b;
    }
    EXPECT_EQ(LastLine(w), c.line);
  }
}

// The typed angle turns the seed about the origin; a replay keeps the vertices where the first run put them.
TEST_F(TilingSeeds, TurnedByTheTypedAngle) {
  TKestEWin& w = Open(kEuclidean);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_TILING_SEED_333333, {}, {"0.5"})), 0);
  ExpectNear(P(w, 1), {2 * std::cos(0.5L), 2 * std::sin(0.5L)}, 1e-15L);
  ExpectNear(P(w, 4), {-2 * std::sqrt(Real{3}) * std::sin(0.5L), 2 * std::sqrt(Real{3}) * std::cos(0.5L)}, 1e-15L);
  w.Figure().RebuildFigure(nullptr);
  ExpectNear(P(w, 1), {2 * std::cos(0.5L), 2 * std::sin(0.5L)}, 1e-15L);
}

// The snub seed and its mirror image: the same vertices with x negated; slot 22, which the seed's table skips,
// is a dead record in both.
TEST_F(TilingSeeds, SnubSeedAndItsMirrorImage) {
  TKestEWin& right = Open(kEuclidean);
  ASSERT_EQ(right.ExecuteStep(MakeFigureStep(STEP_TILING_SEED_33336, {}, {"0.2"})), 0);
  TKestEWin& left = Open(kEuclidean);
  ConstructionStep mirrored = MakeFigureStep(STEP_TILING_SEED_33336, {}, {"0.2"});
  mirrored.variant = 1;
  ASSERT_EQ(left.ExecuteStep(mirrored), 0);
  for (int i = 0; i < 20; ++i) ExpectNear(P(left, i), {-P(right, i).x, P(right, i).y}, 0);
  // Vertex 1 is (2, 0) turned by the typed angle and atan(sqrt(3) / 2).
  const Real turn = 0.2L + std::atan(std::sqrt(Real{3}) / 2);
  ExpectNear(P(right, 1), {2 * std::cos(turn), 2 * std::sin(turn)}, 1e-15L);
  EXPECT_FALSE(right.Figure().Objects().segments[22].alive);
  EXPECT_FALSE(left.Figure().Objects().segments[22].alive);
  EXPECT_EQ(LastLine(left), "00: A-T po\xE8" "etno opl33336l");
}

// Points 4 and 5 are vertices 0 and 1 turned a half turn about the midpoint of vertices 2 and 3, on every run.
TEST_F(TilingSeeds, QuadrilateralSeedKeepsItsHalfTurn) {
  TKestEWin& w = Open(kEuclidean);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_TILING_SEED_RECTANGULAR, {})), 0);
  ASSERT_EQ(w.Figure().Points().LastPoint(), 5);
  ASSERT_EQ(w.Figure().Objects().segments.Last(), 6);
  EXPECT_GT(D(P(w, 0).x), 2.79);
  EXPECT_LT(D(P(w, 0).x), 3.2);
  const auto expectHalfTurn = [&] {
    ExpectNear(P(w, 4), P(w, 2) + P(w, 3) - P(w, 0), 1e-14L);
    ExpectNear(P(w, 5), P(w, 2) + P(w, 3) - P(w, 1), 1e-14L);
  };
  expectHalfTurn();
  Drag(w, 0, {1, -2});
  expectHalfTurn();
  EXPECT_EQ(LastLine(w), "00: A-F po\xE8" "etno kvadopl");
}

// A seed builds a figure from nothing; on a figure with points it would write over them, and is refused.
TEST_F(TilingSeeds, RefusedOnAFigureThatIsNotEmpty) {
  for (const StepCode code : {STEP_TILING_SEED_4444, STEP_TILING_SEED_RECTANGULAR}) {
    TKestEWin& w = Open(kEuclidean);
    Free(w, {7, 7});
    EXPECT_EQ(w.Figure().ExecuteNewStep(MakeFigureStep(code, {}, {"0"})), ERR_CONTRADICTORY_DATA);
    ExpectNear(P(w, 0), {7, 7}, 0);
    EXPECT_EQ(w.Figure().Points().LastPoint(), 0);
  }
}

}  // namespace
