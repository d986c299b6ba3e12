#pragma once
// One filled region of a figure: a polygon through figure points, or a disk or sector bound to a circle record,
// with its palette colour and hatch. The figure window keeps them in a list in drawing order; the document files
// store the list as the fill block, an int16 count followed by the 214-byte records.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/RecordFields.h"

inline constexpr std::size_t FILL_POLYGON_FILE_SIZE = 214;
inline constexpr int FILL_VERTEX_SLOTS = 101;  // at most 100 vertices and the terminator
inline constexpr int FILL_MAX_VERTICES = FILL_VERTEX_SLOTS - 1;
inline constexpr int16_t FILL_HATCH_SOLID = 0;
inline constexpr int16_t FILL_HATCH_LAST = 6;  // 1 backward diagonal .. 6 vertical, as the device hatch styles

struct FillPolygon {
  int16_t ordinal = 0;  // position in the list, renumbered 0, 1, 2, ... after every change
  // Point numbers of the vertices in order, ended by a negative entry (-1).
  int16_t points[FILL_VERTEX_SLOTS] = {-1};
  int16_t circle = -1;  // circle record of a disk or sector; negative for a polygon through the points
  int16_t color = 0;    // palette index 0 .. 24
  int16_t hatch = FILL_HATCH_SOLID;
  // Not stored: the history the fill was made on. boundSteps is the number of done steps up to the one that made
  // the last of its objects (-1: not yet bound), boundStep the fingerprint of that step's place in the history.
  int32_t boundSteps = -1;
  uint64_t boundStep = 0;
};

// The 214 bytes of one record, field by field; the link is written as zero and ignored when read (the list is
// rebuilt in file order).
template <typename Fields, RecordOf<FillPolygon> Fill>
constexpr void DescribeFields(Fields& io, Fill& fill) {
  io.Field(fill.ordinal);
  io.Field(fill.points);
  io.Field(fill.circle);
  io.Field(fill.color);
  io.Field(fill.hatch);
  io.Link(4);
}

// A polygon record (circle number negative) or one bound to a circle.
inline bool IsCircleFill(const FillPolygon& fill) { return fill.circle >= 0; }

// The number of vertices before the first negative entry (FILL_VERTEX_SLOTS when there is none).
int FillVertexCount(const FillPolygon& fill);

// Sets the vertex list to `points` (at most FILL_MAX_VERTICES are kept) and ends it with -1.
void SetFillVertices(FillPolygon& fill, const std::vector<int16_t>& points);

// The renumbering after an insertion, replacement or deletion: ordinals 0, 1, 2, ... in list order.
void RenumberFills(std::vector<FillPolygon>& fills);

void WriteFillPolygon(BinWriter& out, const FillPolygon& fill);
// Reads one record and checks it: the vertex list ends within its 101 slots and names point numbers 0 .. 7877, the
// circle number is negative or 0 .. 1000, the colour a palette index, the hatch 0 .. 6. False, `fill` unchanged,
// for a short or unsound record. The stored link is ignored.
bool ReadFillPolygon(BinReader& in, FillPolygon& fill);

// The fill block: int16 count, then the records in list order (at most FILL_LIST_MAX of them).
inline constexpr std::size_t FILL_LIST_MAX = kMostListRecords;
void WriteFillList(BinWriter& out, const std::vector<FillPolygon>& fills);
// Reads a fill block. A negative count, a count beyond the bytes there, or any unsound record fails the reader
// and leaves `fills` as it was; otherwise `fills` becomes the list read, in file order.
bool ReadFillList(BinReader& in, std::vector<FillPolygon>& fills);
