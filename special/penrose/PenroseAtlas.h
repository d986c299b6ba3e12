#pragma once
// The atlas of ready-made patches: the seven vertex neighbourhoods of the kites-and-darts tiling, the bowties,
// the Batman, single tiles, and the rhombs' star. Each patch is a list of attachments replayed from the fresh
// grid at its start angle; every one of them goes through with the matching check on.
#include <cstdint>
#include <span>
#include <vector>

#include "special/penrose/PenroseTiling.h"

enum class AtlasPatchId : uint8_t {
  Sun,
  Star,
  Ace,
  Deuce,
  Jack,
  Queen,
  King,
  ShortBowtie,
  LongBowtie,
  Batman,
  WideTile,
  NarrowTile,
};

inline constexpr int kAtlasPatchCount = 12;

// One attachment of a patch: edge, side, kind and palette colour.
struct AtlasStep {
  int16_t edge;
  int16_t side;
  int16_t kind;
  int16_t colour;
};

struct AtlasPatch {
  int16_t startAngle;
  std::span<const AtlasStep> steps;
};

// The patch of the given mode (0 kites and darts, 1 rhombs). The rhombs have their own star and single tiles;
// the other entries exist only for the kites and darts (an empty patch in the rhomb mode).
AtlasPatch AtlasPatchFor(int mode, AtlasPatchId id);

// The patch's records, all closing their own action (group 0).
std::vector<TileRecord> AtlasRecords(const AtlasPatch& patch);
