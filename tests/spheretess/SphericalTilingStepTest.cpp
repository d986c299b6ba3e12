// The tessellation step of the spherical figure: what it makes of each kind (hidden labels, whole great circles
// listing their points in order, the counts kept in its operands), its history line, replays to the bit, a turned
// figure kept by a replay, and the steps refused for a kind or an order outside the tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphericalTessellations.h"

namespace {

ConstructionStep TilingStep(int kind, int p, int q, int r, const std::string& title) {
  ConstructionStep step;
  NewConstructionStep(step, STEP_SPHERICAL_TILING, static_cast<short>(kind), static_cast<short>(p),
                      static_cast<short>(q), static_cast<short>(r), -1, -1);
  SetStepTextPiece(step, 0, title);
  return step;
}

std::vector<int> SegmentPoints(const SegmentRecord& seg) {
  return std::vector<int>(seg.points + 1, seg.points + 1 + seg.count);
}

TEST(SphericalTilingStep, MakesThePointsAndMirrorsOfEveryKind) {
  const struct {
    int kind, p, q, r;
  } rows[] = {{0, 2, 2, 3}, {0, 2, 2, 25}, {1, 2, 3, 3}, {2, 2, 3, 4}, {3, 2, 3, 5}};
  for (const auto& row : rows) {
    SphereFigure figure;
    const SphericalTessellation table = TessellationOf(static_cast<TessellationGroup>(row.kind), row.r);
    ASSERT_EQ(figure.ExecuteNewStep(TilingStep(row.kind, row.p, row.q, row.r, "t")), 0) << row.kind << " " << row.r;
    const int points = static_cast<int>(table.points.size());
    ASSERT_EQ(figure.Points().LastPoint(), points - 1);
    for (int i = 0; i < points; ++i) {
      EXPECT_EQ(TaxicabDistance3(figure.Position(i), table.points[static_cast<std::size_t>(i)]), 0);
      EXPECT_EQ(figure.Points().LabelRecord(i).shown, 0);
      EXPECT_EQ(figure.Points().LabelRecord(i).marker, 0);
      EXPECT_EQ(figure.Points().PointOfLabel(figure.Points().LabelRecord(i).code), i);
    }
    ASSERT_EQ(figure.Objects().segments.Last() + 1, static_cast<int>(table.circles.size()));
    for (int s = 0; s <= figure.Objects().segments.Last(); ++s) {
      EXPECT_TRUE(figure.SegmentWhole(s));
      EXPECT_EQ(SegmentPoints(figure.Objects().segments[s]), table.circles[static_cast<std::size_t>(s)]);
      EXPECT_TRUE(figure.SegmentFrame(s).valid);
      for (int p : table.circles[static_cast<std::size_t>(s)]) EXPECT_TRUE(figure.OnSegment(s, figure.Position(p)));
    }
    const ConstructionStep& done = figure.History().DoneList().back();
    EXPECT_EQ(done.operands[4], points - 1);
    EXPECT_EQ(done.operands[5], static_cast<int>(table.circles.size()));
  }
}

TEST(SphericalTilingStep, ItsLineReplaysAndTurnsAreKept) {
  SphereFigure figure;
  ASSERT_EQ(figure.ExecuteNewStep(TilingStep(3, 2, 3, 5, "sferno oplo\xe8\x65nje(2,3,5)")), 0);
  std::string line;
  figure.RebuildFigure(&line);
  // The labels of the last three of the 62 points.
  EXPECT_EQ(Cp1250ToUtf8(line), "00: ABC...H_1I_1J_1 = sferno opločenje(2,3,5)\r\n");
  std::vector<Point3> first;
  for (int i = 0; i <= figure.Points().LastPoint(); ++i) first.push_back(figure.Position(i));
  figure.RebuildFigure(nullptr);
  ASSERT_EQ(figure.Points().LastPoint(), 61);
  for (int i = 0; i <= 61; ++i) {
    const Point3& was = first[static_cast<std::size_t>(i)];
    EXPECT_TRUE(figure.Position(i).x == was.x && figure.Position(i).y == was.y && figure.Position(i).z == was.z) << i;
  }
  // A turn of the whole figure (the tessellation window's drag) survives a replay.
  const Point3 axis{0, 0, 1};
  for (int i = 0; i <= 61; ++i) {
    Point3 turned;
    RotateAboutAxis3(turned, axis, 0.6L, 0.8L, figure.Position(i));
    figure.SetPosition(i, turned);
  }
  const Point3 moved = figure.Position(1);
  figure.RebuildFigure(nullptr);
  EXPECT_EQ(TaxicabDistance3(figure.Position(1), moved), 0);
  EXPECT_TRUE(figure.OnSegment(0, figure.Position(figure.Objects().segments[0].points[2])));
}

TEST(SphericalTilingStep, KindsAndOrdersOutsideTheTablesAreRefused) {
  const struct {
    int kind, r;
  } rows[] = {{-1, 3}, {4, 3}, {0, 2}, {0, 26}, {1, 0}};
  for (const auto& row : rows) {
    SphereFigure figure;
    EXPECT_NE(figure.ExecuteNewStep(TilingStep(row.kind, 2, 2, row.r, "t")), 0) << row.kind << " " << row.r;
    EXPECT_TRUE(figure.History().DoneList().empty());
    // What the step would make stays as dead placeholders.
    for (int i = 0; i <= figure.Points().LastPoint(); ++i) EXPECT_FALSE(figure.Points().PointExists(i));
  }
}

}  // namespace
