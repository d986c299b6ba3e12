#pragma once
// The fixed tables of the attaching engine: where a new tile's two new vertices lie relative to the edge it is
// attached to, in which order its corners are read, and which edges it has.
#include <array>
#include <cstdint>

// One row per mode, tile kind, edge type and side. For an edge a -> b of direction d the new tile has
// far = b + vector(d + farOffset) and near = a + vector(d + nearOffset). Its corners c0..c3 are read from the
// cycle (a, b, far, near) from position `start`, forwards on side 0 and backwards on side 1; its direction is
// d + tileOffset.
struct AttachRule {
  int8_t farOffset;
  int8_t nearOffset;
  int8_t tileOffset;
  int8_t start;
};

// Row index: mode * 8 + kind * 4 + edge type * 2 + side.
const AttachRule& AttachRuleFor(int mode, int kind, int edgeType, int side);

// Whether the far vertex uses the long (phi) vectors; the near vertex uses the other length. In the rhomb mode
// every edge has length 1.
bool FarVertexIsLong(int mode, int kind, int edgeType);
bool NearVertexIsLong(int mode, int kind, int edgeType);

// The four edges of a tile: from corner `from` to corner `to`, the tile on side `side` of that orientation,
// direction tile direction + `directionOffset`, and the edge type.
struct TileEdgeRule {
  int8_t from;
  int8_t to;
  int8_t side;
  int8_t directionOffset;
  int8_t type;
};

const std::array<TileEdgeRule, 4>& TileEdgeRules(int mode, int kind);

// The interior angles (degrees) at c0..c3 and the lengths of c0c1, c1c2, c2c3, c3c0 in units of 1 and phi
// (false 1, true phi).
struct TileShape {
  std::array<int, 4> angles;
  std::array<bool, 4> longSides;
};

const TileShape& ShapeOf(int mode, int kind);
