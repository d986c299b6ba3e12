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
  if (fill.circle >= CIRCLE_CAPACITY) return false;
  if (fill.color < 0 || fill.color >= kPaletteColorCount) return false;
  return fill.hatch >= FILL_HATCH_SOLID && fill.hatch <= FILL_HATCH_LAST;
}

}  // namespace

int FillVertexCount(const FillPolygon& fill) {
  for (int i = 0; i < FILL_VERTEX_SLOTS; ++i) {
    if (fill.points[i] < 0) return i;
  }
  return FILL_VERTEX_SLOTS;
}

void SetFillVertices(FillPolygon& fill, const std::vector<int16_t>& points) {
  const std::size_t count = std::min<std::size_t>(points.size(), FILL_MAX_VERTICES);
  std::copy_n(points.begin(), count, fill.points);
  std::fill(fill.points + count, fill.points + FILL_VERTEX_SLOTS, int16_t{-1});
}

void RenumberFills(std::vector<FillPolygon>& fills) {
  for (std::size_t i = 0; i < fills.size(); ++i) fills[i].ordinal = static_cast<int16_t>(i);
}

void WriteFillPolygon(BinWriter& out, const FillPolygon& fill) {
  out.I16(fill.ordinal);
  for (int16_t point : fill.points) out.I16(point);
  out.I16(fill.circle);
  out.I16(fill.color);
  out.I16(fill.hatch);
  out.I32(0);  // link
}

bool ReadFillPolygon(BinReader& in, FillPolygon& fill) {
  if (in.Remaining() < FILL_POLYGON_FILE_SIZE) {
    in.Fail();
    return false;
  }
  FillPolygon read;
  read.ordinal = in.I16();
  for (int16_t& point : read.points) point = in.I16();
  read.circle = in.I16();
  read.color = in.I16();
  read.hatch = in.I16();
  in.I32();  // link: the list is rebuilt in file order
  if (!in.Ok() || !SoundFill(read)) {
    in.Fail();
    return false;
  }
  fill = read;
  return true;
}

void WriteFillList(BinWriter& out, const std::vector<FillPolygon>& fills) {
  // The count is an int16: a list can never be written longer than what a reader can count.
  const std::size_t count = std::min<std::size_t>(fills.size(), FILL_LIST_MAX);
  out.I16(static_cast<int16_t>(count));
  for (std::size_t i = 0; i < count; ++i) WriteFillPolygon(out, fills[i]);
}

bool ReadFillList(BinReader& in, std::vector<FillPolygon>& fills) {
  const int16_t count = in.I16();
  if (!in.Ok() || count < 0 || static_cast<std::size_t>(count) > in.Remaining() / FILL_POLYGON_FILE_SIZE) {
    in.Fail();
    return false;
  }
  std::vector<FillPolygon> read(static_cast<std::size_t>(count));
  for (FillPolygon& fill : read) {
    if (!ReadFillPolygon(in, fill)) return false;
  }
  fills = std::move(read);
  return true;
}
