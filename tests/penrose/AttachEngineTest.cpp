#include <gtest/gtest.h>

#include <cmath>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "special/penrose/PenroseRules.h"
#include "special/penrose/PenroseTiling.h"

namespace {

constexpr Real kTight = 1e-12L;
const Real kPhi = (1 + std::sqrt(5.0L)) / 2;
const Real kPixel = 0.001L;

Real Length(Point2 a, Point2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The interior angle at b of the corner a, b, c of a counter-clockwise polygon, in degrees.
Real InteriorAngle(Point2 a, Point2 b, Point2 c) {
  const Real in = std::atan2(b.y - a.y, b.x - a.x);
  const Real out = std::atan2(c.y - b.y, c.x - b.x);
  Real turn = (out - in) * 180 / PI;
  while (turn <= -180) turn += 360;
  while (turn > 180) turn -= 360;
  return 180 - turn;
}

Point2 Middle(const PenroseTiling& t, int edge) {
  const TileEdge& e = t.Edges()[edge];
  return (t.Vertices()[e.start] + t.Vertices()[e.end]) * 0.5L;
}

// Everything an attachment can change, for comparing before and after a refusal.
struct Snapshot {
  std::vector<Point2> vertices;
  std::vector<TileEdge> edges;
  std::vector<PlacedTile> tiles;
  std::vector<TileRecord> records;
  std::array<std::vector<Real>, 5> bars;
  int redoTop;
  explicit Snapshot(const PenroseTiling& t)
      : vertices(t.Vertices()), edges(t.Edges()), tiles(t.Tiles()), records(t.Records()), bars(t.Bars()),
        redoTop(t.RedoTop()) {}
  bool operator==(const Snapshot& o) const {
    return vertices == o.vertices && edges == o.edges && tiles == o.tiles && records == o.records && bars == o.bars &&
           redoTop == o.redoTop;
  }
};

TEST(PenroseEngine, FirstKiteOnTheFreshGrid) {
  PenroseTiling tiling(0);
  ASSERT_EQ(tiling.AttachTileToEdge(0, 0, 0, 8), ERR_OK);
  ASSERT_EQ(tiling.Vertices().size(), 4u);
  EXPECT_NEAR(tiling.Vertices()[2].x, 0.5L, 1e-6L);
  EXPECT_NEAR(tiling.Vertices()[2].y, 1.538842L, 1e-6L);
  EXPECT_NEAR(tiling.Vertices()[3].x, -0.809017L, 1e-6L);
  EXPECT_NEAR(tiling.Vertices()[3].y, 0.587785L, 1e-6L);
  ASSERT_EQ(tiling.Edges().size(), 4u);
  EXPECT_EQ(tiling.Edges()[1].direction, 8);
  EXPECT_EQ(tiling.Edges()[2].direction, 6);
  EXPECT_EQ(tiling.Edges()[3].direction, 4);
  EXPECT_EQ(tiling.Edges()[0].leftTile, 0);
  EXPECT_EQ(tiling.Edges()[0].rightTile, -1);
  const PlacedTile& kite = tiling.Tiles()[0];
  EXPECT_EQ(kite.c, (std::array<int16_t, 4>{0, 1, 2, 3}));
  EXPECT_EQ(kite.colour, 8);
  EXPECT_EQ(tiling.Records(), (std::vector<TileRecord>{{0, 0, 0, 8, 1}}));
}

// Every row of the rule table, met by attaching each kind on each side of a short and of a long edge (or of both
// arrow classes), gives a counter-clockwise tile with its shape's angles and side lengths, on the chosen side.
TEST(PenroseEngine, EveryRuleRowGivesItsShape) {
  for (int mode : {0, 1}) {
    for (int baseKind : {0, 1}) {
      PenroseTiling base(mode);
      base.matchingCheck = false;
      ASSERT_EQ(base.AttachTileToEdge(0, 0, baseKind, 8), ERR_OK);
      for (int e = 0; e < static_cast<int>(base.Edges().size()); ++e) {
        for (int kind : {0, 1}) {
          PenroseTiling tiling = base;
          const TileEdge edge = tiling.Edges()[e];
          const int side = edge.leftTile < 0 ? 0 : 1;
          SCOPED_TRACE(testing::Message() << "mode " << mode << " edge type " << edge.type << " kind " << kind
                                          << " side " << side);
          const int16_t code = tiling.AttachTileToEdge(e, side, kind, 7);
          if (code == ERR_SEGMENTS_NOT_CONGRUENT) continue;  // that tile may not lie there
          ASSERT_EQ(code, ERR_OK);
          const PlacedTile& tile = tiling.Tiles().back();
          const TileShape& shape = ShapeOf(mode, kind);
          std::array<Point2, 4> p;
          for (int i = 0; i < 4; ++i) p[i] = tiling.Vertices()[tile.c[i]];
          for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(InteriorAngle(p[(i + 3) % 4], p[i], p[(i + 1) % 4]), shape.angles[i], 1e-9L) << "corner " << i;
            EXPECT_NEAR(Length(p[i], p[(i + 1) % 4]), shape.longSides[i] ? kPhi : 1, 1e-12L) << "side " << i;
          }
          // c0 -> c1 points in the tile's direction.
          const Point2 along = p[1] - p[0];
          const Point2 unit = tiling.Unit()[tile.direction];
          EXPECT_NEAR(along.x * unit.y - along.y * unit.x, 0, 1e-12L);
          EXPECT_GT(along.x * unit.x + along.y * unit.y, 0);
          // The edge holds the tile on the chosen side, and the tile lies on that side of it.
          EXPECT_EQ(tiling.Edges()[e].Tile(side), static_cast<int16_t>(tiling.Tiles().size() - 1));
          const Point2 a = tiling.Vertices()[edge.start];
          const Point2 b = tiling.Vertices()[edge.end];
          const Point2 centre = (p[0] + p[1] + p[2] + p[3]) * 0.25L;
          const Real cross = (b.x - a.x) * (centre.y - a.y) - (b.y - a.y) * (centre.x - a.x);
          EXPECT_EQ(cross > 0, side == 0);
        }
      }
    }
  }
}

TEST(PenroseEngine, VerticesMergeSoARingAddsNoDuplicate) {
  // The five kites of the sun close their ring: 5 tips meet at one vertex, and the last kite adds no vertex.
  PenroseTiling tiling(0);
  for (auto [e, s] : {std::pair{0, 0}, {1, 0}, {5, 0}, {8, 0}, {11, 0}}) ASSERT_EQ(tiling.AttachTileToEdge(e, s, 0, 3), ERR_OK);
  EXPECT_EQ(tiling.Vertices().size(), 11u);
  int tips = 0;
  for (const PlacedTile& t : tiling.Tiles()) tips += t.c[2] == tiling.Tiles()[0].c[2];
  EXPECT_EQ(tips, 5);
  EXPECT_EQ(tiling.Edges().size(), 15u);
}

TEST(PenroseEngine, OccupiedSideAttachesNothing) {
  PenroseTiling tiling(0);
  ASSERT_EQ(tiling.AttachTileToEdge(0, 0, 0, 8), ERR_OK);
  const Snapshot before(tiling);
  EXPECT_EQ(tiling.AttachTileToEdge(0, 0, 1, 7), kSideOccupied);
  EXPECT_TRUE(Snapshot(tiling) == before);
  // The other side of a short boundary edge takes a kite; neither side is free afterwards.
  ASSERT_EQ(tiling.AttachTileToEdge(0, 1, 0, 8), ERR_OK);
  EXPECT_EQ(tiling.Edges()[0].leftTile, 0);
  EXPECT_EQ(tiling.Edges()[0].rightTile, 1);
  EXPECT_FALSE(tiling.Edges()[0].IsBoundary());
}

TEST(PenroseEngine, RefusedClickRestoresEverythingAndShowsTheCode) {
  struct Case {
    const char* name;
    int mode;
    std::vector<TileRecord> patch;
    int edge;
    int kind;
    int16_t code;
  };
  const std::vector<TileRecord> four = {{0, 0, 0, 8, 0}, {0, 1, 0, 8, 0}, {1, 0, 0, 8, 0}, {2, 1, 0, 8, 0}};
  std::vector<TileRecord> five = four;
  five.push_back({3, 0, 0, 8, 0});
  const Case cases[] = {
      {"bar spacing, kites", 0, four, 3, 0, ERR_TILE_MISMATCH},
      {"bar spacing, rhombs", 1, four, 7, 1, ERR_TILE_MISMATCH},
      {"edge the other way, rhombs", 1, five, 9, 1, ERR_SEGMENTS_NOT_CONGRUENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PenroseTiling tiling(c.mode);
    tiling.LoadRecords(0, c.patch);
    tiling.Undo();
    tiling.Redo();  // something to redo must survive the refusal too
    tiling.Undo();
    const Snapshot before(tiling);
    tiling.Redo();
    const Snapshot beforeClick(tiling);
    const auto result = tiling.AttachAtClick(Middle(tiling, c.edge), {kPixel, kPixel}, c.kind, {});
    EXPECT_TRUE(result.attempted);
    EXPECT_EQ(result.code, c.code);
    EXPECT_TRUE(Snapshot(tiling) == beforeClick);
    (void)before;
    if (c.code == ERR_TILE_MISMATCH) {
      // Without the matching check the same tile is accepted.
      tiling.matchingCheck = false;
      EXPECT_EQ(tiling.AttachAtClick(Middle(tiling, c.edge), {kPixel, kPixel}, c.kind, {}).code, ERR_OK);
    }
  }
}

TEST(PenroseEngine, ClicksThatMissDoNothing) {
  PenroseTiling tiling(0);
  tiling.LoadRecords(0, {{0, 0, 0, 8, 0}});
  const Snapshot before(tiling);
  const Point2 end = tiling.Vertices()[1];
  // At an edge's end point, far from every edge, and on the middle of an interior edge.
  EXPECT_FALSE(tiling.AttachAtClick(end, {kPixel, kPixel}, 0, {}).attempted);
  EXPECT_FALSE(tiling.AttachAtClick({40, 40}, {kPixel, kPixel}, 0, {}).attempted);
  EXPECT_TRUE(Snapshot(tiling) == before);
  ASSERT_EQ(tiling.AttachAtClick(Middle(tiling, 0), {kPixel, kPixel}, 0, {}).code, ERR_OK);
  const Snapshot two(tiling);
  EXPECT_FALSE(tiling.AttachAtClick(Middle(tiling, 0), {kPixel, kPixel}, 1, {}).attempted);
  EXPECT_TRUE(Snapshot(tiling) == two);
}

TEST(PenroseEngine, UndoRemovesAWholeClickAndRedoBringsBackOneRecord) {
  PenroseTiling tiling(0);
  tiling.LoadRecords(0, {{0, 0, 0, 8, 0}});
  EXPECT_FALSE(tiling.CanUndo());
  EXPECT_FALSE(tiling.Undo());
  ASSERT_EQ(tiling.AttachAtClick(Middle(tiling, 1), {kPixel, kPixel}, 0, {}).code, ERR_OK);
  ASSERT_EQ(tiling.AttachAtClick(Middle(tiling, 2), {kPixel, kPixel}, 1, {}).code, ERR_OK);
  const Snapshot three(tiling);
  ASSERT_TRUE(tiling.Undo());
  ASSERT_TRUE(tiling.Undo());
  EXPECT_EQ(tiling.Tiles().size(), 1u);
  EXPECT_FALSE(tiling.CanUndo());  // record 0 is never removed
  EXPECT_EQ(tiling.RedoTop(), 2);
  // A click that attaches nothing keeps what can be redone.
  tiling.AttachAtClick({40, 40}, {kPixel, kPixel}, 0, {});
  EXPECT_EQ(tiling.RedoTop(), 2);
  ASSERT_TRUE(tiling.Redo());
  ASSERT_TRUE(tiling.Redo());
  EXPECT_FALSE(tiling.Redo());
  EXPECT_TRUE(Snapshot(tiling) == three);
  // A tile that was attached drops the redo tail.
  tiling.Undo();
  ASSERT_EQ(tiling.AttachAtClick(Middle(tiling, 2), {kPixel, kPixel}, 0, {}).code, ERR_OK);
  EXPECT_FALSE(tiling.CanRedo());
}

TEST(PenroseEngine, ForcingCompletesTheSunInOneClickAndOneUndoRemovesIt) {
  PenroseTiling tiling(0);
  tiling.LoadRecords(0, {{0, 0, 0, 8, 0}});
  const int16_t tip = tiling.Tiles()[0].c[2];
  // A second kite tip to tip, without forcing.
  bool same = false;
  const int e1 = tiling.FindEdge(tip, tiling.Tiles()[0].c[1], same);
  ASSERT_EQ(tiling.AttachAtClick(Middle(tiling, e1), {kPixel, kPixel}, 0, {}).code, ERR_OK);
  const Snapshot two(tiling);
  tiling.forcedTiling = true;
  const int e2 = tiling.FindEdge(tip, tiling.Tiles()[1].c[1], same);
  const auto click = tiling.AttachAtClick(Middle(tiling, e2), {kPixel, kPixel}, 0, {});
  ASSERT_EQ(click.code, ERR_OK);
  int tips = 0;
  for (const PlacedTile& t : tiling.Tiles()) tips += t.kind == 0 && t.c[2] == tip;
  EXPECT_EQ(tips, 5);
  const size_t forced = tiling.Records().size();
  EXPECT_GE(forced, 5u);
  for (size_t i = 2; i + 1 < forced; ++i) EXPECT_EQ(tiling.Records()[i].group, 1) << i;
  EXPECT_EQ(tiling.Records().back().group, 0);
  ASSERT_TRUE(tiling.Undo());
  EXPECT_EQ(tiling.Records(), two.records);
  EXPECT_EQ(tiling.Tiles(), two.tiles);
  // Redo brings the forced tiles back one record at a time.
  for (size_t i = 2; i < forced; ++i) {
    ASSERT_TRUE(tiling.Redo());
    EXPECT_EQ(tiling.Tiles().size(), i + 1);
  }
}

TEST(PenroseEngine, ForcedStarOfRhombsAndKitesNeverRunsAway) {
  // Forced clicks all round a growing patch: every click either goes through or is refused whole, and the
  // tables always equal the replay of the records.
  for (int mode : {0, 1}) {
    PenroseTiling tiling(mode);
    tiling.forcedTiling = true;
    tiling.LoadRecords(0, {{0, 0, 0, 8, 0}});
    for (int round = 0; round < 40; ++round) {
      const int e = (round * 7) % static_cast<int>(tiling.Edges().size());
      if (!tiling.Edges()[e].IsBoundary()) continue;
      tiling.AttachAtClick(Middle(tiling, e), {kPixel, kPixel}, round % 2, {});
      PenroseTiling replayed(mode);
      replayed.LoadRecords(0, tiling.Records());
      ASSERT_EQ(replayed.Tiles(), tiling.Tiles()) << "mode " << mode << " round " << round;
      ASSERT_EQ(replayed.Edges(), tiling.Edges());
      ASSERT_EQ(replayed.Bars(), tiling.Bars());
    }
  }
}

TEST(PenroseEngine, HitTestFindsTheFirstTileContainingThePoint) {
  PenroseTiling tiling(0);
  tiling.LoadRecords(0, {{0, 0, 0, 8, 0}, {0, 1, 1, 7, 0}});
  const auto centre = [&](int t) {
    Point2 sum{0, 0};
    for (int16_t v : tiling.Tiles()[t].c) sum = sum + tiling.Vertices()[v];
    return sum * 0.25L;
  };
  EXPECT_EQ(tiling.TileAt(centre(0)), 0);
  EXPECT_EQ(tiling.TileAt(centre(1)), 1);
  EXPECT_EQ(tiling.TileAt({30, 30}), -1);
  // The dart's notch is outside it, though inside its bounding box.
  const PlacedTile& dart = tiling.Tiles()[1];
  const Point2 notch = tiling.Vertices()[dart.c[1]];
  const Point2 nose = tiling.Vertices()[dart.c[3]];
  EXPECT_EQ(tiling.TileAt(notch + (notch - nose) * 0.05L), -1);
}

TEST(PenroseEngine, RecolouringFollowsTheRecordThatAttachedTheTile) {
  // Record 1 meets an occupied side and attaches nothing: tile 1 belongs to record 2.
  PenroseTiling tiling(0);
  tiling.LoadRecords(0, {{0, 0, 0, 8, 0}, {0, 0, 1, 7, 0}, {0, 1, 1, 7, 0}});
  ASSERT_EQ(tiling.Tiles().size(), 2u);
  tiling.RecolourTile(1, 14);
  EXPECT_EQ(tiling.Records()[2].colour, 14);
  EXPECT_EQ(tiling.Records()[1].colour, 7);
  tiling.Undo();
  tiling.Redo();
  EXPECT_EQ(tiling.Tiles()[1].colour, 14);
}

TEST(PenroseEngine, RotationTurnsThePatchAboutTheOrigin) {
  PenroseTiling tiling(0);
  tiling.LoadRecords(0, {{0, 0, 1, 3, 0}, {0, 1, 0, 3, 0}, {1, 0, 0, 3, 0}});
  const std::vector<Point2> before = tiling.Vertices();
  tiling.ResetGrid(36);
  tiling.Replay();
  const Real c = std::cos(PI / 5);
  const Real s = std::sin(PI / 5);
  ASSERT_EQ(tiling.Vertices().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(tiling.Vertices()[i].x, before[i].x * c - before[i].y * s, kTight);
    EXPECT_NEAR(tiling.Vertices()[i].y, before[i].x * s + before[i].y * c, kTight);
  }
}

}  // namespace
