#include "plane/KeptRecordLists.h"

#include <cstring>

#include "docwin/Palette.h"
#include "figure/ConicNode.h"
#include "figure/FigureObjectTables.h"
#include "figure/PointTables.h"
#include "figure/RecordIo.h"

namespace {

int16_t ShortAt(const uint8_t* record, std::size_t offset) {
  return static_cast<int16_t>(record[offset] | (record[offset + 1] << 8));
}

bool IsPointNumber(int v) { return v >= 0 && v < POINT_CAPACITY; }
bool IsColour(int v) { return v >= 0 && v < kPaletteColorCount; }

// Mark kinds: 1 tick, 2 arrow, 3 angle arc, 4 right-angle mark, 5 ray or vector, 6 oriented arc.
bool KindNamesThirdPoint(int kind) { return kind == 3 || kind == 4 || kind == 6; }

bool MarkIsSound(const uint8_t* r) {
  if (!IsPointNumber(ShortAt(r, 0)) || !IsPointNumber(ShortAt(r, 2))) return false;
  const int kindAndSize = ShortAt(r, 6);
  const int kind = kindAndSize % 10;
  if (kindAndSize < 0 || kind < 1 || kind > 6 || kindAndSize / 10 > 20) return false;
  const int third = ShortAt(r, 4);
  // The third point of an angle, or the segment joining A and B (-1 when there was none).
  if (KindNamesThirdPoint(kind) ? !IsPointNumber(third) : (third < -1 || third >= SEGMENT_CAPACITY)) return false;
  const int countAndColour = ShortAt(r, 8);
  const int count = countAndColour % 100;
  return countAndColour >= 0 && count >= 1 && count <= 6 && IsColour(countAndColour / 100);
}

// A ConicNode: int16 a, b, c, colour, kind; the 41-byte expression text; the value; the link.
bool ConicNodeIsSound(const uint8_t* r, int lowestKind, int highestKind) {
  for (std::size_t offset : {0u, 2u, 4u}) {
    if (!IsPointNumber(ShortAt(r, offset))) return false;
  }
  const int kind = ShortAt(r, 8);
  if (!IsColour(ShortAt(r, 6)) || kind < lowestKind || kind > highestKind) return false;
  constexpr std::size_t kTextOffset = 10;
  return std::memchr(r + kTextOffset, 0, CONIC_NODE_TEXT_SIZE) != nullptr;
}

// List A: two foci and an eccentricity, always kind 4. List B: 0 ellipse, 1 focus and directrix, 2 hyperbola.
bool ConicAIsSound(const uint8_t* r) { return ConicNodeIsSound(r, 4, 4); }
bool ConicBIsSound(const uint8_t* r) { return ConicNodeIsSound(r, 0, 2); }

// A Conic5Node: five int16 points, the colour, then the classification and the coefficients, which the window
// computes again from the points before it draws.
bool Conic5IsSound(const uint8_t* r) {
  for (std::size_t i = 0; i < 5; ++i) {
    if (!IsPointNumber(ShortAt(r, 2 * i))) return false;
  }
  return IsColour(ShortAt(r, 10));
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
