/*
 * Keeps the vertex lists of fills terminated and their ordinals in list order, and moves fills to
 * and from their binary records. Both readers pass the same soundness check to the record helpers,
 * so a single record and a list are held to identical limits.
 */
#include "figure/FillPolygon.h"

#include <algorithm>

#include "base/PaletteSize.h"
#include "figure/FigureObjectTables.h"
#include "figure/LabelCode.h"

namespace {


bool SoundFill(const FillPolygon& fill) {
  const int count = FillVertexCount(fill);
  if (count >= FILL_VERTEX_SLOTS) return false;  // no terminator
  for (int i = 0; i < count; ++i) {
    if (fill.points[i] >= LABEL_CODE_COUNT) return false;  // one point slot per label code
  }
  // Only the upper bound is tested, because a negative circle number is valid and marks a polygon.
  if (fill.circle >= CIRCLE_CAPACITY) return false;
  if (fill.color < 0 || fill.color >= kPaletteColorCount) return false;
  return fill.hatch >= FILL_HATCH_SOLID && fill.hatch <= FILL_HATCH_LAST;
}

}  // namespace

int FillVertexCount(const FillPolygon& fill) {
  for (int i = 0; i < FILL_VERTEX_SLOTS; ++i) {
    if (fill.points[i] < 0) return i;
  }
  // No terminator was found; SoundFill rejects this count.
  return FILL_VERTEX_SLOTS;
}

void SetFillVertices(FillPolygon& fill, const std::vector<int16_t>& points) {
  const std::size_t count = std::min<std::size_t>(points.size(), FILL_MAX_VERTICES);
  std::copy_n(points.begin(), count, fill.points);
  // At most 100 points are copied into 101 slots, so at least one -1 always follows them; with 3
  // points, slots 3 to 100 are overwritten and no old vertices remain.
  std::fill(fill.points + count, fill.points + FILL_VERTEX_SLOTS, int16_t{-1});
}

void RenumberFills(std::vector<FillPolygon>& fills) {
  for (std::size_t i = 0; i < fills.size(); ++i) fills[i].ordinal = static_cast<int16_t>(i);
}

// 2 bytes of ordinal, 202 of points, 6 for circle, colour and hatch, and 4 of link make 214; a
// changed field list stops the build here.
static_assert(FileSizeOf<FillPolygon>() == FILL_POLYGON_FILE_SIZE);

void WriteFillPolygon(BinWriter& out, const FillPolygon& fill) { WriteRecord(out, fill); }

bool ReadFillPolygon(BinReader& in, FillPolygon& fill) { return ReadRecord(in, fill, SoundFill); }

void WriteFillList(BinWriter& out, const std::vector<FillPolygon>& fills) { WriteRecordList(out, fills, FILL_LIST_MAX); }

bool ReadFillList(BinReader& in, std::vector<FillPolygon>& fills) { return ReadRecordList(in, fills, SoundFill); }
