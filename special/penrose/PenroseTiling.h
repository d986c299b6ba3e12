#pragma once
// A patch of a Penrose tiling, kites and darts (mode 0) or thick and thin rhombs (mode 1), built tile by tile on
// the boundary of the patch. Every edge points in one of ten grid directions, so new vertices are old vertices
// plus stored direction vectors. The document is the list of TileRecords: the vertices, edges and tiles are
// always what replaying those records from a fresh start gives, indices being assigned in creation order.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/Real.h"
#include "kernel/Point.h"

inline constexpr int kPenroseCapacity = 6000;  // vertices, edges, tiles and records alike

// The attaching engine's results besides the shared status codes.
inline constexpr int16_t kSideOccupied = -1;  // the chosen side already holds a tile; nothing changed

struct TileEdge {
  int16_t start = 0;
  int16_t end = 0;
  int16_t leftTile = -1;   // side 0 of start -> end
  int16_t rightTile = -1;  // side 1
  int16_t direction = 0;   // 0..9: end - start points in grid direction `direction`
  int16_t type = 0;        // kites and darts: 0 short, 1 long; rhombs: the arrow class
  int16_t Tile(int side) const { return side == 0 ? leftTile : rightTile; }
  bool IsBoundary() const { return (leftTile < 0) != (rightTile < 0); }
  friend bool operator==(const TileEdge&, const TileEdge&) = default;
};

struct PlacedTile {
  std::array<int16_t, 4> c{};  // counter-clockwise, roles as in the shape table
  int16_t marker = -1;
  int16_t direction = 0;  // of c0 -> c1
  int16_t kind = 0;       // 0 kite / thick rhomb, 1 dart / thin rhomb
  int16_t colour = 0;     // palette index
  friend bool operator==(const PlacedTile&, const PlacedTile&) = default;
};

struct TileRecord {
  int16_t edge = 0;
  int16_t side = 0;
  int16_t kind = 0;
  int16_t colour = 0;
  uint8_t group = 0;  // 1 while more records of the same user action follow
  friend bool operator==(const TileRecord&, const TileRecord&) = default;
};

// The palette colours the engine gives the tiles it attaches on its own (forced tiles).
struct TileColours {
  int16_t wide = 8;
  int16_t narrow = 7;
};

class PenroseTiling {
 public:
  explicit PenroseTiling(int mode);

  int Mode() const { return mode_; }

  // Switches. The matching check refuses tiles whose Ammann bars break the spacing rule; forced tiling attaches
  // the tiles a new tile's neighbourhood forces.
  bool matchingCheck = true;
  bool forcedTiling = false;

  // The two grid tables: unit[k] points at start angle + 36 k degrees, long[k] is phi times as long.
  const std::array<Point2, 10>& Unit() const { return unit_; }
  const std::array<Point2, 10>& Long() const { return long_; }
  int StartAngle() const { return startAngle_; }

  const std::vector<Point2>& Vertices() const { return geometry_.vertices; }
  const std::vector<TileEdge>& Edges() const { return geometry_.edges; }
  const std::vector<PlacedTile>& Tiles() const { return geometry_.tiles; }
  // The record that attached each tile.
  const std::vector<int16_t>& TileRecords() const { return geometry_.tileRecord; }
  // The sorted offsets of the Ammann bars of each family f (bars perpendicular to unit[2f + 1]).
  const std::array<std::vector<Real>, 5>& Bars() const { return geometry_.bars; }

  // The document: records 0..LastRecord(); those up to RedoTop() were undone and can be redone.
  const std::vector<TileRecord>& Records() const { return records_; }
  int LastRecord() const { return static_cast<int>(records_.size()) - 1; }
  int RedoTop() const { return LastRecord() + static_cast<int>(redo_.size()); }

  // A fresh grid at `angle` degrees: vertex 0 at the origin, vertex 1 at unit[0], edge 0 between them, no tiles.
  // The records are kept.
  void ResetGrid(int angle);
  // Rebuilds vertices, edges, tiles and bars from the records on a fresh grid at the current start angle.
  void Replay();
  // Replaces the document by `records` (none undone) and replays them at `angle`.
  void LoadRecords(int angle, std::vector<TileRecord> records);

  // One tile on side `side` of edge `edge`; appends its record unless replaying. 0 done, kSideOccupied, or
  // ERR_DOMAIN_EXHAUSTED, ERR_SEGMENTS_NOT_CONGRUENT, ERR_TILE_MISMATCH, ERR_CONTRADICTORY_DATA (no such edge,
  // side or kind). After the last three the tile and what it made stay: the caller rolls back.
  int16_t AttachTileToEdge(int edge, int side, int kind, int16_t colour);
  // The same, followed by the forcing rules when forced tiling is on: the user's way of attaching.
  int16_t AttachWithForcing(int edge, int side, int kind, TileColours colours);

  // The click of the attach tool at world point `at`: the first edge whose perpendicular foot lies strictly inside
  // it and within five pixels (`pixel` = world size of one pixel in x and y); a boundary edge gets a tile of
  // `kind` on its free side, with the forced tiles. A refusal leaves everything as it was. Success closes the user
  // action (one undo removes it) and drops what could be redone.
  struct ClickResult {
    bool attempted = false;  // a boundary edge was hit
    int16_t code = 0;        // the engine's result when attempted
  };
  ClickResult AttachAtClick(Point2 at, Point2 pixel, int kind, TileColours colours);
  // The edge the click would use: the first edge with its foot inside and within five pixels, else -1.
  int EdgeNearPoint(Point2 at, Point2 pixel) const;

  // Undo of one user action (record 0 stays); redo of one record. False when there is nothing to do.
  bool Undo();
  bool Redo();
  bool CanUndo() const { return LastRecord() > 0; }
  bool CanRedo() const { return !redo_.empty(); }

  // The first tile (in index order) whose polygon contains `at`, else -1.
  int TileAt(Point2 at) const;
  // Recolours tile `tile` and the record that attached it.
  void RecolourTile(int tile, int16_t colour);

  int16_t FindVertex(Point2 at) const;
  // The first edge joining a and b in either order, else -1; `sameDirection` says whether it starts at a.
  int16_t FindEdge(int a, int b, bool& sameDirection) const;
  // The tile on the other side of `edge` from `tile`, else -1.
  int16_t OtherTile(int edge, int tile) const;

  // Vertices closer than this in |dx| + |dy| are one vertex. Distinct vertices of a patch are at least about 0.38
  // apart, and the rounding of the sums stays far below this, so it does not depend on the view.
  static constexpr Real kVertexTolerance = 1e-6L;
  static const Real kAmmannShortGap;
  static const Real kAmmannLongGap;

 private:
  friend class PenroseForcing;

  struct Geometry {
    std::vector<Point2> vertices;
    std::vector<TileEdge> edges;
    std::vector<PlacedTile> tiles;
    std::vector<int16_t> tileRecord;
    std::array<std::vector<Real>, 5> bars;
    std::vector<std::vector<int16_t>> vertexEdges;  // edges at each vertex, in index order
    std::unordered_map<uint64_t, std::vector<int16_t>> vertexCells;  // vertices by a coarse grid cell
  };

  int16_t AddVertex(Point2 at);
  int16_t AddEdge(const TileEdge& edge);
  bool RegisterBar(int direction, Point2 at);
  bool CheckTileBars(const PlacedTile& tile);
  bool BarsWellSpaced(const std::vector<Real>& offsets) const;

  int mode_;
  int startAngle_ = 0;
  bool replaying_ = false;
  int16_t replayRecord_ = 0;  // the record being replayed
  std::array<Point2, 10> unit_{};
  std::array<Point2, 10> long_{};
  Geometry geometry_;
  std::vector<TileRecord> records_;
  std::vector<TileRecord> redo_;  // undone records, the next to redo last
};
