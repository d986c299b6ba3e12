/*
 * Replays the atlas's patches on the tiling engine and compares the results with fixed numbers. A
 * patch gives a start angle and a list of steps; loading an empty record list at that angle gives
 * a fresh grid, and the steps are then attached strictly in order, because a step names its edge
 * by an index that earlier steps may have created. Other checks read the steps alone, counting
 * kinds and colours, or load a whole patch at once as records.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/StatusCodes.h"
#include "special/penrose/PenroseAtlas.h"

namespace {

struct PatchCounts {
  const char* name;
  // 0 is kites and darts, 1 is rhombs. The id alone does not settle the patch: Star has 155 steps
  // in mode 0 and 174 in mode 1.
  int mode;
  AtlasPatchId id;
  int records;
  int tiles;
  int vertices;  // -1: not fixed
  // -1 skips this check too.
  int edges;
};

// Attaches the patch's records one by one, as a user's clicks would, and collects every code that was not 0.
std::vector<std::pair<int, int>> Refusals(PenroseTiling& tiling, const AtlasPatch& patch) {
  std::vector<std::pair<int, int>> refused;
  tiling.LoadRecords(patch.startAngle, {});
  for (size_t i = 0; i < patch.steps.size(); ++i) {
    const AtlasStep& s = patch.steps[i];
    const int16_t code = tiling.AttachTileToEdge(s.edge, s.side, s.kind, s.colour);
    // The loop goes on after a refusal, so later steps still run, and the stored index is the
    // step's, which may differ from the tile's.
    if (code != ERR_OK) refused.emplace_back(static_cast<int>(i), code);
  }
  return refused;
}

TEST(PenroseAtlas, EveryPatchGoesThroughTheMatchingCheck) {
  const PatchCounts cases[] = {
      {"ace", 0, AtlasPatchId::Ace, 3, 3, -1, -1},
      {"deuce", 0, AtlasPatchId::Deuce, 6, 6, -1, -1},
      {"jack", 0, AtlasPatchId::Jack, 16, 16, -1, -1},
      {"queen", 0, AtlasPatchId::Queen, 27, 27, -1, -1},
      {"short bowtie", 0, AtlasPatchId::ShortBowtie, 5, 5, -1, -1},
      {"long bowtie", 0, AtlasPatchId::LongBowtie, 7, 7, -1, -1},
      {"kite", 0, AtlasPatchId::WideTile, 1, 1, 4, 4},
      {"dart", 0, AtlasPatchId::NarrowTile, 1, 1, 4, 4},
      {"thick rhomb", 1, AtlasPatchId::WideTile, 1, 1, 4, 4},
      {"thin rhomb", 1, AtlasPatchId::NarrowTile, 1, 1, 4, 4},
      {"sun", 0, AtlasPatchId::Sun, 100, 100, 116, 215},
      {"star", 0, AtlasPatchId::Star, 155, 155, -1, -1},
      {"king", 0, AtlasPatchId::King, 102, 102, -1, -1},
      {"batman", 0, AtlasPatchId::Batman, 330, 330, -1, -1},
      {"rhomb star", 1, AtlasPatchId::Star, 174, 170, 196, 365},
  };
  for (const PatchCounts& c : cases) {
    SCOPED_TRACE(c.name);
    PenroseTiling tiling(c.mode);
    // Has to be on before the first attachment, so that a mismatched tile is refused with its own
    // code and fails the loop below.
    tiling.matchingCheck = true;
    const AtlasPatch patch = AtlasPatchFor(c.mode, c.id);
    const auto refused = Refusals(tiling, patch);
    for (auto [index, code] : refused) {
      // Only a record that meets a side already holding a tile may attach nothing.
      EXPECT_EQ(code, kSideOccupied) << "record " << index;
    }
    EXPECT_EQ(static_cast<int>(patch.steps.size()), c.records);
    // Steps that meet an occupied side add no tile, so the rhomb star's 174 steps leave 170.
    EXPECT_EQ(static_cast<int>(tiling.Tiles().size()), c.tiles);
    if (c.vertices >= 0) {
      EXPECT_EQ(static_cast<int>(tiling.Vertices().size()), c.vertices);
    }
    // The fixed counts agree with Euler's formula for a patch without holes, vertices - edges +
    // tiles = 1: the sun has 116 - 215 + 100.
    if (c.edges >= 0) {
      EXPECT_EQ(static_cast<int>(tiling.Edges().size()), c.edges);
    }
  }
}

}  // namespace

namespace {

// How many records of each kind and colour a patch holds.
std::map<std::pair<int, int>, int> KindColourCounts(const AtlasPatch& patch) {
  std::map<std::pair<int, int>, int> counts;
  // A pair first met starts at 0. Pairs that do not occur have no entry, so comparing whole maps
  // also catches an unexpected colour.
  for (const AtlasStep& s : patch.steps) counts[{s.kind, s.colour}]++;
  return counts;
}

TEST(PenroseAtlas, LargePatchesCarryTheirColours) {
  using Counts = std::map<std::pair<int, int>, int>;
  struct Case {
    const char* name;
    int mode;
    AtlasPatchId id;
    // Keyed by kind, then colour. These are steps, not tiles: the rhomb star's 5 + 95 + 74 make
    // 174, including four that attach nothing.
    Counts counts;
    int centreRecords;  // the first records, in colour 3
  };
  const Case cases[] = {
      {"sun", 0, AtlasPatchId::Sun, {{{0, 3}, 5}, {{0, 8}, 55}, {{1, 7}, 40}}, 5},
      {"star", 0, AtlasPatchId::Star, {{{1, 3}, 5}, {{0, 8}, 90}, {{1, 7}, 60}}, 5},
      {"king", 0, AtlasPatchId::King, {{{0, 3}, 2}, {{1, 3}, 3}, {{0, 8}, 62}, {{1, 7}, 35}}, 5},
      {"batman",
       0,
       AtlasPatchId::Batman,
       {{{0, 3}, 5}, {{1, 3}, 5}, {{0, 8}, 110}, {{0, 12}, 20}, {{0, 20}, 70}, {{1, 7}, 60}, {{1, 12}, 10}, {{1, 20}, 50}},
       10},
      {"rhomb star", 1, AtlasPatchId::Star, {{{0, 3}, 5}, {{0, 8}, 95}, {{1, 7}, 74}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AtlasPatch patch = AtlasPatchFor(c.mode, c.id);
    EXPECT_EQ(KindColourCounts(patch), c.counts);
    for (int i = 0; i < c.centreRecords; ++i) EXPECT_EQ(patch.steps[i].colour, 3) << i;
  }
  // The rhombs' star: its five colour-3 rhombs are records 2, 3, 7, 11 and 15, and records 72, 91, 110 and 128
  // meet sides that already hold a tile.
  const AtlasPatch star = AtlasPatchFor(1, AtlasPatchId::Star);
  std::vector<int> centre;
  for (size_t i = 0; i < star.steps.size(); ++i) {
    if (star.steps[i].colour == 3) centre.push_back(static_cast<int>(i));
  }
  EXPECT_EQ(centre, (std::vector<int>{2, 3, 7, 11, 15}));
  PenroseTiling tiling(1);
  tiling.LoadRecords(star.startAngle, {});
  std::vector<int> empty;
  for (size_t i = 0; i < star.steps.size(); ++i) {
    const AtlasStep& s = star.steps[i];
    // Other codes are not gathered here; the first test already fails on them.
    if (tiling.AttachTileToEdge(s.edge, s.side, s.kind, s.colour) == kSideOccupied) empty.push_back(static_cast<int>(i));
  }
  EXPECT_EQ(empty, (std::vector<int>{72, 91, 110, 128}));
}

TEST(PenroseAtlas, SunVertexHasFiveKiteTips) {
  PenroseTiling tiling(0);
  const AtlasPatch sun = AtlasPatchFor(0, AtlasPatchId::Sun);
  tiling.LoadRecords(sun.startAngle, AtlasRecords(sun));
  const int16_t centre = tiling.Tiles()[0].c[2];
  int tips = 0;
  // Corners that coincide share one vertex, so comparing indices is enough; the kind test keeps
  // darts out of the count.
  for (const PlacedTile& t : tiling.Tiles()) tips += t.kind == 0 && t.c[2] == centre;
  EXPECT_EQ(tips, 5);
  for (const TileRecord& r : tiling.Records()) EXPECT_EQ(r.group, 0);
  // Only the rhombs' star and single tiles exist in the rhomb mode.
  EXPECT_TRUE(AtlasPatchFor(1, AtlasPatchId::Sun).steps.empty());
}

}  // namespace
