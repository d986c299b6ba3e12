/*
 * Turns a patch id into a start angle and a short list of attachments, and that list into tile
 * records a tiling can replay. Each step names its edge by index, and edges are numbered in the
 * order the replay creates them. The order of the steps is therefore part of the data: dropping or
 * moving one can renumber the edges that later steps refer to.
 */
#include "special/penrose/PenroseAtlas.h"

#include "special/penrose/PenroseAtlasLarge.h"

namespace {

// On a fresh grid only edge 0 exists. The dart on its left adds edges 1 to 3, the kite on its
// right adds 4 to 6, and the last step sets a kite on the left of edge 1, the dart's edge from c2
// to c1.
constexpr AtlasStep kAce[] = {{0, 0, 1, 3}, {0, 1, 0, 3}, {1, 0, 0, 3}};

constexpr AtlasStep kDeuce[] = {{0, 0, 1, 3}, {0, 1, 0, 8}, {1, 0, 0, 3}, {2, 1, 1, 3}, {9, 1, 0, 3}, {10, 0, 0, 8}};

constexpr AtlasStep kJack[] = {{0, 0, 0, 3},  {1, 0, 1, 3},  {4, 1, 0, 8},  {5, 0, 0, 3},  {8, 0, 0, 8},
                               {10, 1, 0, 8}, {13, 0, 0, 8}, {2, 1, 0, 3},  {21, 1, 1, 3}, {20, 1, 1, 7},
                               {25, 0, 1, 7}, {26, 1, 0, 8}, {27, 0, 0, 8}, {24, 1, 1, 7}, {33, 1, 0, 8},
                               {34, 0, 0, 8}};

constexpr AtlasStep kQueen[] = {{0, 0, 0, 3},  {2, 1, 1, 3},  {6, 1, 0, 3},  {7, 1, 0, 3},  {3, 0, 0, 3},
                                {4, 1, 0, 8},  {17, 1, 0, 8}, {16, 0, 0, 8}, {21, 0, 0, 8}, {18, 1, 0, 8},
                                {15, 1, 1, 7}, {19, 0, 1, 7}, {8, 1, 0, 8},  {1, 0, 0, 8},  {9, 0, 1, 7},
                                {0, 1, 1, 7},  {14, 0, 1, 7}, {10, 1, 1, 7}, {11, 0, 0, 8}, {13, 1, 0, 8},
                                {46, 1, 0, 8}, {36, 1, 1, 7}, {50, 1, 0, 8}, {51, 0, 0, 8}, {39, 0, 1, 7},
                                {57, 1, 0, 8}, {58, 0, 0, 8}};

constexpr AtlasStep kShortBowtie[] = {{0, 0, 0, 8}, {2, 1, 0, 8}, {1, 0, 0, 8}, {0, 1, 1, 7}, {4, 1, 1, 7}};

constexpr AtlasStep kLongBowtie[] = {{0, 0, 1, 7}, {3, 0, 0, 8}, {5, 0, 0, 8},  {2, 1, 0, 8},
                                     {11, 1, 0, 8}, {9, 0, 1, 7}, {13, 1, 1, 7}};

// Both modes share the single tiles, because kind 0 or 1 takes its shape from the mode of the
// tiling that replays it.
constexpr AtlasStep kWideTile[] = {{0, 0, 0, 8}};
constexpr AtlasStep kNarrowTile[] = {{0, 0, 1, 7}};

}  // namespace

AtlasPatch AtlasPatchFor(int mode, AtlasPatchId id) {
  if (mode == 1) {
    switch (id) {
      case AtlasPatchId::Star:
        return {18, kRhombStar};
      case AtlasPatchId::WideTile:
        return {0, kWideTile};
      case AtlasPatchId::NarrowTile:
        return {0, kNarrowTile};
      default:
        return {0, {}};
    }
  }
  switch (id) {
    case AtlasPatchId::Sun:
      return {18, kSun};
    case AtlasPatchId::Star:
      return {18, kKiteStar};
    case AtlasPatchId::Ace:
      return {18, kAce};
    case AtlasPatchId::Deuce:
      return {342, kDeuce};
    case AtlasPatchId::Jack:
      return {234, kJack};
    case AtlasPatchId::Queen:
      return {18, kQueen};
    case AtlasPatchId::King:
      return {198, kKing};
    case AtlasPatchId::ShortBowtie:
      return {18, kShortBowtie};
    case AtlasPatchId::LongBowtie:
      return {18, kLongBowtie};
    case AtlasPatchId::Batman:
      return {342, kBatman};
    case AtlasPatchId::WideTile:
      return {0, kWideTile};
    case AtlasPatchId::NarrowTile:
      return {0, kNarrowTile};
  }
  return {0, {}};
}

std::vector<TileRecord> AtlasRecords(const AtlasPatch& patch) {
  std::vector<TileRecord> records;
  records.reserve(patch.steps.size());
  // Group 0 makes Undo take the patch apart one tile at a time, since it carries on only across
  // records of group 1.
  for (const AtlasStep& step : patch.steps) records.push_back({step.edge, step.side, step.kind, step.colour, 0});
  return records;
}
