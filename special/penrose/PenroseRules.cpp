#include "special/penrose/PenroseRules.h"

namespace {

constexpr AttachRule kAttachRules[16] = {
    // kites and darts: kite on a short edge, on a long edge; dart on a short edge, on a long edge
    {3, 4, 0, 0}, {7, 6, 6, 4}, {3, 2, 4, 2}, {7, 8, 2, 6},
    {9, 1, 0, 0}, {1, 9, 6, 6}, {3, 1, 7, 2}, {7, 9, 9, 4},
    // rhombs: thick on either arrow class, thin on either
    {2, 2, 0, 0}, {8, 8, 8, 4}, {2, 2, 5, 2}, {8, 8, 3, 6},
    {4, 4, 0, 0}, {6, 6, 6, 4}, {1, 1, 6, 3}, {9, 9, 0, 3},
};

// Indexed by mode * 2 + kind.
constexpr std::array<TileEdgeRule, 4> kEdgeRules[4] = {
    // kite: c0c1 short, c2c1 long, c2c3 long, c0c3 short
    {{{0, 1, 0, 0, 0}, {2, 1, 1, 8, 1}, {2, 3, 0, 6, 1}, {0, 3, 1, 4, 0}}},
    // dart: c0c1 short, c2c1 short, c2c3 long, c0c3 long
    {{{0, 1, 0, 0, 0}, {2, 1, 1, 4, 0}, {2, 3, 0, 3, 1}, {0, 3, 1, 1, 1}}},
    // thick rhomb
    {{{0, 1, 0, 0, 0}, {2, 1, 1, 7, 1}, {2, 3, 0, 5, 1}, {0, 3, 1, 2, 0}}},
    // thin rhomb
    {{{0, 1, 0, 0, 0}, {1, 2, 0, 4, 1}, {3, 2, 1, 0, 1}, {0, 3, 1, 4, 0}}},
};

constexpr TileShape kShapes[4] = {
    {{144, 72, 72, 72}, {false, true, true, false}},    // kite: tail, side corner, tip, side corner
    {{36, 216, 36, 72}, {false, false, true, true}},    // dart: wing, notch, wing, nose
    {{72, 108, 72, 108}, {false, false, false, false}},  // thick rhomb
    {{144, 36, 144, 36}, {false, false, false, false}},  // thin rhomb
};

int Clamp01(int v) { return v == 0 ? 0 : 1; }

}  // namespace

const AttachRule& AttachRuleFor(int mode, int kind, int edgeType, int side) {
  return kAttachRules[Clamp01(mode) * 8 + Clamp01(kind) * 4 + Clamp01(edgeType) * 2 + Clamp01(side)];
}

bool FarVertexIsLong(int mode, int kind, int edgeType) { return mode == 0 && kind == edgeType; }

bool NearVertexIsLong(int mode, int kind, int edgeType) { return mode == 0 && kind != edgeType; }

const std::array<TileEdgeRule, 4>& TileEdgeRules(int mode, int kind) {
  return kEdgeRules[Clamp01(mode) * 2 + Clamp01(kind)];
}

const TileShape& ShapeOf(int mode, int kind) { return kShapes[Clamp01(mode) * 2 + Clamp01(kind)]; }
