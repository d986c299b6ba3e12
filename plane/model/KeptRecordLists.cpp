#include "plane/model/KeptRecordLists.h"

#include <cstring>

#include "base/PaletteSize.h"
#include "figure/ConicNode.h"
#include "figure/FigureObjectTables.h"
#include "figure/PointTables.h"
#include "figure/RecordIo.h"
#include "plane/model/Conics.h"
#include "plane/model/Marks.h"

namespace {

bool IsPointNumber(int v) { return v >= 0 && v < POINT_CAPACITY; }
bool IsColour(int v) { return v >= 0 && v < kPaletteColorCount; }

// The fields are read through the records' own decoders, so each layout is described once. A negative shared
// field gives a kind or count of 0 or below, which is refused with it.
bool MarkIsSound(const uint8_t* r) {
  const Mark m = DecodeMark(r);
  if (!IsPointNumber(m.a) || !IsPointNumber(m.b)) return false;
  if (m.kind < 1 || m.kind > MARK_KIND_COUNT || m.sizeStep > MARK_MOST_SIZE_STEP) return false;
  // The third point of an angle, or the segment joining A and B (-1 when there was none).
  if (m.NamesThirdPoint() ? !IsPointNumber(m.third) : (m.third < -1 || m.third >= SEGMENT_CAPACITY)) return false;
  return m.count >= 1 && m.count <= MARK_MOST_COUNT && IsColour(m.colour);
}

// A ConicNode: its points, colour and kind; and the expression text must end inside its field, which the decoder
// would otherwise end for it.
bool ConicNodeIsSound(const uint8_t* r, int lowestKind, int highestKind) {
  const ConicNode node = DecodeConicNode(r);
  for (int point : {node.a, node.b, node.c}) {
    if (!IsPointNumber(point)) return false;
  }
  if (!IsColour(node.colour) || node.kind < lowestKind || node.kind > highestKind) return false;
  constexpr std::size_t kTextOffset = 10;  // after the five int16 of the node's head
  return std::memchr(r + kTextOffset, 0, CONIC_NODE_TEXT_SIZE) != nullptr;
}

// List A: two foci and an eccentricity, always kind 4. List B: 0 ellipse, 1 focus and directrix, 2 hyperbola.
bool ConicAIsSound(const uint8_t* r) { return ConicNodeIsSound(r, 4, 4); }
bool ConicBIsSound(const uint8_t* r) { return ConicNodeIsSound(r, 0, 2); }

// A Conic5Node: five int16 points, the colour, then the classification and the coefficients, which the window
// computes again from the points before it draws.
bool Conic5IsSound(const uint8_t* r) {
  const Conic5Node node = DecodeConic5Node(r);
  for (short point : node.points) {
    if (!IsPointNumber(point)) return false;
  }
  return IsColour(node.colour);
}

}  // namespace

const KeptRecordFormat kMarkListFormat{kMarkRecordSize, &MarkIsSound};
const KeptRecordFormat kConicListAFormat{kConicNodeSize, &ConicAIsSound};
const KeptRecordFormat kConicListBFormat{kConicNodeSize, &ConicBIsSound};
const KeptRecordFormat kConicListCFormat{CONIC5_NODE_FILE_SIZE, &Conic5IsSound};

void KeptRecordList::Prepend(const uint8_t* record) {
  bytes_.insert(bytes_.begin(), record, record + format_->recordSize);
}

void KeptRecordList::Remove(int i) {
  if (i < 0 || i >= Count()) return;
  const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(i) * format_->recordSize);
  bytes_.erase(first, first + static_cast<std::ptrdiff_t>(format_->recordSize));
}

void KeptRecordList::Write(BinWriter& out) const {
  out.I16(static_cast<int16_t>(Count()));
  if (!bytes_.empty()) out.Bytes(bytes_.data(), bytes_.size());
}

bool KeptRecordList::Read(BinReader& in) {
  const int16_t count = in.I16();
  const std::size_t size = static_cast<std::size_t>(count) * format_->recordSize;
  if (!in.Ok() || count < 0 || size > in.Remaining()) {
    in.Fail();
    return false;
  }
  std::vector<uint8_t> read(size);
  if (size > 0) in.Bytes(read.data(), size);
  for (std::size_t at = 0; at < size; at += format_->recordSize) {
    if (!format_->recordIsSound(read.data() + at)) {
      in.Fail();
      return false;
    }
  }
  if (!in.Ok()) return false;
  bytes_ = std::move(read);
  return true;
}
