/*
 * Builds a Penrose tiling tile by tile and keeps the records from which it can be rebuilt. An
 * attachment finds or creates two vertices, adds the tile and its missing edges, and checks the
 * tile's Ammann bars for spacing. Vertices, edges and tiles are numbered in order of creation, so
 * replaying the same records from a fresh grid gives the same indices; undo, redo and loading rely
 * on this, calling ResetGrid and then Replay. A failed attachment can leave partial changes, which
 * AttachAtClick reverts from a saved copy.
 */
#include "special/penrose/PenroseTiling.h"

#include <algorithm>
#include <cmath>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "special/penrose/PenroseForcing.h"
#include "special/penrose/PenroseRules.h"

namespace {

const Real kPhi = (1 + std::sqrt(5.0L)) / 2;
constexpr Real kBarSameOffset = 0.0001L;
constexpr Real kBarGapTolerance = 0.00001L;
constexpr Real kCellSize = 0.25L;

int Mod10(int k) { return ((k % 10) + 10) % 10; }

// Each coordinate is cut to 32 bits first; otherwise the sign bits of a negative cy would
// overwrite the half that holds cx.
uint64_t CellKey(int64_t cx, int64_t cy) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
}

// floor rather than a plain cast, so that -0.1 falls in cell -1 and not together with 0.1 in cell
// 0.
int64_t CellOf(Real v) { return static_cast<int64_t>(std::floor(v / kCellSize)); }

Real Dot(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

const Real PenroseTiling::kAmmannShortGap = (5 + std::sqrt(5.0L)) / 4;
const Real PenroseTiling::kAmmannLongGap = (5 + std::sqrt(45.0L)) / 4;

PenroseTiling::PenroseTiling(int mode) : mode_(mode == 1 ? 1 : 0) { ResetGrid(0); }

void PenroseTiling::ResetGrid(int angle) {
  startAngle_ = angle;
  const Real radians = static_cast<Real>(angle) * RADIANS_PER_DEGREE;
  unit_[0] = {std::cos(radians), std::sin(radians)};
  const Real c = std::cos(PI / 5);
  const Real s = std::sin(PI / 5);
  for (int k = 1; k < 10; ++k) {
    const Point2 p = unit_[k - 1];
    unit_[k] = {p.x * c - p.y * s, p.y * c + p.x * s};
  }
  for (int k = 0; k < 10; ++k) long_[k] = unit_[k] * kPhi;

  Geometry fresh;
  fresh.bars = std::move(geometry_.bars);  // the bars are the replay's to clear
  geometry_ = std::move(fresh);
  AddVertex({0, 0});
  AddVertex(unit_[0]);
  AddEdge({0, 1, -1, -1, 0, 0});
}

void PenroseTiling::Replay() {
  for (auto& family : geometry_.bars) family.clear();
  // While this is set, AttachTileToEdge adds no records and links each tile to replayRecord_.
  // Forcing is not run here, as forced tiles have records of their own.
  replaying_ = true;
  for (size_t i = 0; i < records_.size(); ++i) {
    replayRecord_ = static_cast<int16_t>(i);
    const TileRecord& record = records_[i];
    AttachTileToEdge(record.edge, record.side, record.kind, record.colour);
  }
  replaying_ = false;
}

void PenroseTiling::LoadRecords(int angle, std::vector<TileRecord> records) {
  records_ = std::move(records);
  // Redo records name edges of the old tiling and would mean something else in the new one.
  redo_.clear();
  ResetGrid(angle);
  Replay();
}

int16_t PenroseTiling::AddVertex(Point2 at) {
  const auto index = static_cast<int16_t>(geometry_.vertices.size());
  geometry_.vertices.push_back(at);
  geometry_.vertexEdges.emplace_back();
  geometry_.vertexCells[CellKey(CellOf(at.x), CellOf(at.y))].push_back(index);
  return index;
}

int16_t PenroseTiling::AddEdge(const TileEdge& edge) {
  const auto index = static_cast<int16_t>(geometry_.edges.size());
  geometry_.edges.push_back(edge);
  geometry_.vertexEdges[edge.start].push_back(index);
  if (edge.end != edge.start) geometry_.vertexEdges[edge.end].push_back(index);
  return index;
}

int16_t PenroseTiling::FindVertex(Point2 at) const {
  const int64_t cx = CellOf(at.x);
  const int64_t cy = CellOf(at.y);
  int16_t best = -1;
  // Points that should coincide differ by rounding and may fall on either side of a cell border,
  // such as 0.2499999 and 0.2500001, so the neighbouring cells are searched too. The lowest index
  // wins, which keeps the result independent of the search order.
  for (int64_t dx = -1; dx <= 1; ++dx) {
    for (int64_t dy = -1; dy <= 1; ++dy) {
      const auto cell = geometry_.vertexCells.find(CellKey(cx + dx, cy + dy));
      if (cell == geometry_.vertexCells.end()) continue;
      for (int16_t v : cell->second) {
        const Point2 p = geometry_.vertices[v];
        if (std::fabs(p.x - at.x) + std::fabs(p.y - at.y) < kVertexTolerance && (best < 0 || v < best)) best = v;
      }
    }
  }
  return best;
}

int16_t PenroseTiling::FindEdge(int a, int b, bool& sameDirection) const {
  sameDirection = false;
  if (a < 0 || a >= static_cast<int>(geometry_.vertexEdges.size())) return -1;
  for (int16_t e : geometry_.vertexEdges[a]) {
    const TileEdge& edge = geometry_.edges[e];
    if (edge.start == a && edge.end == b) {
      sameDirection = true;
      return e;
    }
    if (edge.start == b && edge.end == a) return e;
  }
  return -1;
}

int16_t PenroseTiling::OtherTile(int edge, int tile) const {
  if (edge < 0 || edge >= static_cast<int>(geometry_.edges.size())) return -1;
  const TileEdge& e = geometry_.edges[edge];
  return e.leftTile == tile ? e.rightTile : e.leftTile;
}

int16_t PenroseTiling::AttachTileToEdge(int edgeIndex, int side, int kind, int16_t colour) {
  if (edgeIndex < 0 || edgeIndex >= static_cast<int>(geometry_.edges.size()) || side < 0 || side > 1 || kind < 0 ||
      kind > 1) {
    return ERR_CONTRADICTORY_DATA;
  }
  const TileEdge edge = geometry_.edges[edgeIndex];
  if (edge.Tile(side) >= 0) return kSideOccupied;
  // Tested for the worst case, two new vertices and three new edges, before anything is changed.
  // The fourth edge is the one attached to.
  if (geometry_.tiles.size() + 1 > kPenroseCapacity || geometry_.vertices.size() + 2 > kPenroseCapacity ||
      geometry_.edges.size() + 3 > kPenroseCapacity || (!replaying_ && records_.size() + 1 > kPenroseCapacity)) {
    return ERR_DOMAIN_EXHAUSTED;
  }

  const AttachRule& rule = AttachRuleFor(mode_, kind, edge.type, side);
  const auto& farVectors = FarVertexIsLong(mode_, kind, edge.type) ? long_ : unit_;
  const auto& nearVectors = NearVertexIsLong(mode_, kind, edge.type) ? long_ : unit_;
  // For a kite on side 0 of an edge from (0, 0) to (1, 0) with start angle 0, direction 0 and type
  // 0, the offsets are 3 and 4. The far vertex is (1, 0) plus phi at 108 degrees, about (0.5,
  // 1.539), and the near one is one unit at 144 degrees, about (-0.809, 0.588).
  const Point2 farAt = geometry_.vertices[edge.end] + farVectors[Mod10(edge.direction + rule.farOffset)];
  const Point2 nearAt = geometry_.vertices[edge.start] + nearVectors[Mod10(edge.direction + rule.nearOffset)];
  int16_t farVertex = FindVertex(farAt);
  if (farVertex < 0) farVertex = AddVertex(farAt);
  int16_t nearVertex = FindVertex(nearAt);
  if (nearVertex < 0) nearVertex = AddVertex(nearAt);

  const std::array<int16_t, 4> cycle = {edge.start, edge.end, farVertex, nearVertex};
  PlacedTile tile;
  for (int i = 0; i < 4; ++i) {
    // Start 4 on side 1 visits positions 4, 3, 2, 1, so the corners become start, near, far, end.
    const int position = side == 0 ? rule.start + i : rule.start - i;
    tile.c[i] = cycle[((position % 4) + 4) % 4];
  }
  tile.direction = static_cast<int16_t>(Mod10(edge.direction + rule.tileOffset));
  tile.kind = static_cast<int16_t>(kind);
  tile.colour = colour;
  const auto tileIndex = static_cast<int16_t>(geometry_.tiles.size());
  geometry_.tiles.push_back(tile);
  geometry_.tileRecord.push_back(static_cast<int16_t>(replaying_ ? replayRecord_ : records_.size()));
  (side == 0 ? geometry_.edges[edgeIndex].leftTile : geometry_.edges[edgeIndex].rightTile) = tileIndex;

  for (const TileEdgeRule& rule4 : TileEdgeRules(mode_, kind)) {
    const int16_t from = tile.c[rule4.from];
    const int16_t to = tile.c[rule4.to];
    bool same = false;
    const int16_t found = FindEdge(from, to, same);
    // Each kind's table fixes which way its edges run, so an edge stored the other way round
    // cannot be shared. The tile and perhaps some edges are already entered by now.
    if (found >= 0 && !same) return ERR_SEGMENTS_NOT_CONGRUENT;
    if (found >= 0) {
      (rule4.side == 0 ? geometry_.edges[found].leftTile : geometry_.edges[found].rightTile) = tileIndex;
    } else {
      TileEdge added{from, to, -1, -1, static_cast<int16_t>(Mod10(tile.direction + rule4.directionOffset)),
                     rule4.type};
      (rule4.side == 0 ? added.leftTile : added.rightTile) = tileIndex;
      AddEdge(added);
    }
  }

  if (!replaying_) {
    records_.push_back({static_cast<int16_t>(edgeIndex), static_cast<int16_t>(side), static_cast<int16_t>(kind),
                        colour, 1});
  }
  return CheckTileBars(tile) ? ERR_OK : ERR_TILE_MISMATCH;
}

bool PenroseTiling::CheckTileBars(const PlacedTile& tile) {
  const auto& v = geometry_.vertices;
  const Point2 p0 = v[tile.c[0]];
  const Point2 p1 = v[tile.c[1]];
  const Point2 p2 = v[tile.c[2]];
  const Point2 p3 = v[tile.c[3]];
  const int d = tile.direction;
  if (!RegisterBar(d, p0 * 0.75L + p1 * 0.25L)) return false;

  const bool dart = mode_ == 0 && tile.kind == 1;
  const Point2 first = dart ? p2 : p0;
  const Point2 second = dart ? p1 : p3;
  const int secondDirection = (mode_ == 1 && tile.kind == 0) ? d + 2 : d + 4;
  if (!RegisterBar(secondDirection, first * 0.75L + second * 0.25L)) return false;

  if (mode_ == 0) {
    // s is about 0.191, the share of the long edge, measured from c2, at which the third bar's
    // point lies. Only kites and darts have this bar.
    const Real s = (2 - kPhi) / 2;
    const Point2 other = tile.kind == 0 ? p1 : p3;
    if (!RegisterBar(d + 7, p2 * (1 - s) + other * s)) return false;
  }
  return true;
}

bool PenroseTiling::RegisterBar(int direction, Point2 at) {
  int c = Mod10(direction);
  // Opposite directions describe the same set of parallel bars, so even ones are turned by 180
  // degrees: 4 becomes 9 and goes to family 4. That leaves 1, 3, 5, 7 and 9 for the five families.
  if (c % 2 == 0) c = (c + 5) % 10;
  std::vector<Real>& offsets = geometry_.bars[c / 2];
  const Real offset = Dot(at, unit_[c]);
  const auto place = std::lower_bound(offsets.begin(), offsets.end(), offset - kBarSameOffset);
  // Tiles along one line share its bar, so an offset within the tolerance is the same bar.
  // Inserting it again would make a near-zero gap that fails the spacing check.
  if (place != offsets.end() && std::fabs(*place - offset) < kBarSameOffset) return true;
  offsets.insert(std::lower_bound(offsets.begin(), offsets.end(), offset), offset);
  // The bar stays in the list even when the check fails; taking it out again is left to the
  // caller's rollback.
  return !matchingCheck || BarsWellSpaced(offsets);
}

bool PenroseTiling::BarsWellSpaced(const std::vector<Real>& offsets) const {
  bool previousShort = false;
  // The whole family is checked, since a new bar can split an old gap. Fewer than two bars pass;
  // two short gaps in a row do not, and neither does a gap of any third width.
  for (size_t i = 1; i < offsets.size(); ++i) {
    const Real gap = offsets[i] - offsets[i - 1];
    const bool isShort = std::fabs(gap - kAmmannShortGap) < kBarGapTolerance;
    const bool isLong = std::fabs(gap - kAmmannLongGap) < kBarGapTolerance;
    if (!isShort && !isLong) return false;
    if (isShort && previousShort) return false;
    previousShort = isShort;
  }
  return true;
}

int16_t PenroseTiling::AttachWithForcing(int edge, int side, int kind, TileColours colours) {
  return PenroseForcing(*this, colours).Attach(edge, side, kind);
}

int PenroseTiling::EdgeNearPoint(Point2 at, Point2 pixel) const {
  const auto& v = geometry_.vertices;
  for (size_t i = 0; i < geometry_.edges.size(); ++i) {
    const Point2 p = v[geometry_.edges[i].start];
    const Point2 q = v[geometry_.edges[i].end];
    const Point2 along = q - p;
    const Real length2 = Dot(along, along);
    if (length2 == 0) continue;
    const Real t = Dot(at - p, along) / length2;
    if (!(t > 0 && t < 1)) continue;
    const Point2 foot = p + along * t;
    // The margin is five times pixel in each axis, and the first edge within it is returned, not
    // the nearest.
    if (std::fabs(foot.x - at.x) < 5 * pixel.x && std::fabs(foot.y - at.y) < 5 * pixel.y) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

PenroseTiling::ClickResult PenroseTiling::AttachAtClick(Point2 at, Point2 pixel, int kind, TileColours colours) {
  ClickResult result;
  const int edge = EdgeNearPoint(at, pixel);
  if (edge < 0 || !geometry_.edges[edge].IsBoundary()) return result;
  const int side = geometry_.edges[edge].rightTile < 0 ? 1 : 0;
  result.attempted = true;

  // Forcing may place many tiles before one is refused, so the tables are copied whole. The
  // records only grow meanwhile, so their old length is enough.
  Geometry saved = geometry_;
  const size_t savedRecords = records_.size();
  result.code = AttachWithForcing(edge, side, kind, colours);
  if (result.code != ERR_OK && result.code != kSideOccupied) {
    geometry_ = std::move(saved);
    records_.resize(savedRecords);
    return result;
  }
  if (records_.size() > savedRecords) {
    // Closes the action: a click that placed three tiles leaves the groups 1, 1, 0, and Undo takes
    // off all three.
    records_.back().group = 0;
    redo_.clear();
  }
  return result;
}

bool PenroseTiling::Undo() {
  if (LastRecord() <= 0) return false;
  // The newest record goes in any case; group 1 records before it belong to the same action, and
  // the next group 0 is the end of an earlier one.
  do {
    redo_.push_back(records_.back());
    records_.pop_back();
  } while (LastRecord() > 0 && records_.back().group == 1);
  ResetGrid(startAngle_);
  Replay();
  return true;
}

bool PenroseTiling::Redo() {
  if (redo_.empty()) return false;
  records_.push_back(redo_.back());
  redo_.pop_back();
  ResetGrid(startAngle_);
  Replay();
  return true;
}

int PenroseTiling::TileAt(Point2 at) const {
  const auto& v = geometry_.vertices;
  for (size_t t = 0; t < geometry_.tiles.size(); ++t) {
    const auto& c = geometry_.tiles[t].c;
    bool inside = false;
    for (int i = 0, j = 3; i < 4; j = i++) {
      const Point2 a = v[c[i]];
      const Point2 b = v[c[j]];
      // Even-odd test: each side crossed by a ray to the right flips the result, which also works
      // for the dart's notch. The first condition rules out horizontal sides, so the divisor is
      // not zero.
      if ((a.y > at.y) != (b.y > at.y) && at.x < (b.x - a.x) * (at.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    if (inside) return static_cast<int>(t);
  }
  return -1;
}

void PenroseTiling::RecolourTile(int tile, int16_t colour) {
  if (tile < 0 || tile >= static_cast<int>(geometry_.tiles.size())) return;
  geometry_.tiles[tile].colour = colour;
  // The record takes the colour too, or the next replay would bring back the old one.
  const int record = geometry_.tileRecord[tile];
  if (record >= 0 && record < static_cast<int>(records_.size())) records_[record].colour = colour;
}
