/*
 * Converts marks between their stored bytes and the unpacked Mark, words a mark for display and
 * scales mark sizes to the view. Decoding and encoding both pass through MarkRecord, which mirrors
 * the file's fields, and do the packing arithmetic on either side of it. The two are inverse only
 * while the packed values keep to their ranges.
 */
#include "plane/model/Marks.h"

#include <cstring>

#include "base/BinaryIo.h"
#include "base/RecordFields.h"
#include "figure/PointTables.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

// A mark as the file holds it: the kind shares its field with the size step (kind + 10 x step), the count with
// the colour (count + 100 x colour).
struct MarkRecord {
  int16_t a = -1;
  int16_t b = -1;
  int16_t third = -1;
  int16_t kindAndSize = MARK_TICK;
  int16_t countAndColour = 1;
  uint32_t link = 0;
};

// One field list serves reading, writing and the size check, so the order here is the file's byte
// order.
template <typename Fields, RecordOf<MarkRecord> Record>
constexpr void DescribeFields(Fields& io, Record& r) {
  io.Field(r.a);
  io.Field(r.b);
  io.Field(r.third);
  io.Field(r.kindAndSize);
  io.Field(r.countAndColour);
  io.Field(r.link);  // kept as read, so that a save writes the record back unchanged
}

static_assert(FileSizeOf<MarkRecord>() == MARK_RECORD_SIZE);

}  // namespace

Mark DecodeMark(const uint8_t* record) {
  BinReader in(record, MARK_RECORD_SIZE);
  MarkRecord r;
  ReadRecord(in, r);
  Mark m;
  m.a = r.a;
  m.b = r.b;
  m.third = r.third;
  // A field of 53 gives kind 3 and size step 5; a count field of 402 gives count 2 and colour 4.
  m.kind = static_cast<short>(r.kindAndSize % 10);
  m.sizeStep = static_cast<short>(r.kindAndSize / 10);
  m.count = static_cast<short>(r.countAndColour % 100);
  m.colour = static_cast<short>(r.countAndColour / 100);
  m.link = r.link;
  return m;
}

void EncodeMark(const Mark& m, uint8_t* record) {
  MarkRecord r;
  r.a = m.a;
  r.b = m.b;
  r.third = m.third;
  // Unpacks correctly only for a kind below 10 and a count below 100; a colour above 327 would not
  // fit the int16.
  r.kindAndSize = static_cast<int16_t>(m.kind + 10 * m.sizeStep);
  r.countAndColour = static_cast<int16_t>(m.count + 100 * m.colour);
  r.link = m.link;
  BinWriter out;
  WriteRecord(out, r);
  std::memcpy(record, out.Data().data(), MARK_RECORD_SIZE);
}

std::string DescribeMark(const Mark& mark, const PointTables& points) {
  // Kinds start at 1, the name table at 0.
  std::string line = ResourceStringOrEmpty(STR_MARK_KIND_NAMES.At(mark.kind - 1));
  if (mark.count > 1) line += " (" + std::to_string(mark.count) + ")";
  line += std::string(" ") + ResourceStringOrEmpty(STR_IN_WORD) + " ";
  line += points.PointLabelText(mark.a) + points.PointLabelText(mark.b);
  if (mark.NamesThirdPoint()) line += points.PointLabelText(mark.third);
  if (mark.sizeStep > 0) {
    // Whole tenths avoid rounding: step 5 gives 15, shown as 1.5, and step 20 gives 3.0.
    const int tenths = 10 + mark.sizeStep;
    line += " (mult " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + ")";
  }
  return line;
}

void MarkSizes::Update(int screenWidthPixels, Real unitsPerPixel) {
  // With 1000 pixels at 0.01 units each, unit is 0.01, so the default arc radius setting of 30
  // becomes 0.3.
  const Real unit = static_cast<Real>(screenWidthPixels) * 0.001L * unitsPerPixel;
  tick = unit * settings[0] / 2;
  arcRadius = unit * settings[1];
  rightAngle = unit * settings[2];
  arrow = unit * settings[3];
}
