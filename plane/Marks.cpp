/*
 * Converts a mark to and from its 14-byte record, describes it in one line of text, and turns the
 * size settings into world lengths. DecodeMark and EncodeMark share the same offsets and decimal
 * packing, so a change to one needs the same change in the other.
 */
#include "plane/Marks.h"

#include "figure/PointTables.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

// The low byte comes first, and the cast restores the sign: bytes FF FF give -1.
int16_t ShortAt(const uint8_t* r, int offset) { return static_cast<int16_t>(r[offset] | (r[offset + 1] << 8)); }

void PutShort(uint8_t* r, int offset, int value) {
  r[offset] = static_cast<uint8_t>(value & 0xFF);
  r[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

Mark DecodeMark(const uint8_t* record) {
  Mark m;
  m.a = ShortAt(record, 0);
  m.b = ShortAt(record, 2);
  m.third = ShortAt(record, 4);
  // Two values share one short: 23 means kind 3 with size step 2. Likewise 503 in the next short
  // means count 3 and colour 5.
  const int kindAndSize = ShortAt(record, 6);
  m.kind = static_cast<short>(kindAndSize % 10);
  m.sizeStep = static_cast<short>(kindAndSize / 10);
  const int countAndColour = ShortAt(record, 8);
  m.count = static_cast<short>(countAndColour % 100);
  m.colour = static_cast<short>(countAndColour / 100);
  m.link = static_cast<uint32_t>(record[10]) | (static_cast<uint32_t>(record[11]) << 8) |
           (static_cast<uint32_t>(record[12]) << 16) | (static_cast<uint32_t>(record[13]) << 24);
  return m;
}

void EncodeMark(const Mark& m, uint8_t* record) {
  PutShort(record, 0, m.a);
  PutShort(record, 2, m.b);
  PutShort(record, 4, m.third);
  // The packing reads back only while kind stays within 0..9, count within 0..99 and each sum
  // within 16 bits.
  PutShort(record, 6, m.kind + 10 * m.sizeStep);
  PutShort(record, 8, m.count + 100 * m.colour);
  for (int k = 0; k < 4; ++k) record[10 + k] = static_cast<uint8_t>((m.link >> (8 * k)) & 0xFF);
}

std::string DescribeMark(const Mark& mark, const PointTables& points) {
  std::string line = ResourceStringOrEmpty(STR_MARK_KIND_NAMES.At(mark.kind - 1));
  if (mark.count > 1) line += " (" + std::to_string(mark.count) + ")";
  line += std::string(" ") + ResourceStringOrEmpty(STR_IN_WORD) + " ";
  line += points.PointLabelText(mark.a) + points.PointLabelText(mark.b);
  if (mark.NamesThirdPoint()) line += points.PointLabelText(mark.third);
  if (mark.sizeStep > 0) {
    // A size step counts tenths above 1, so step 5 gives 15 and prints as 1.5.
    const int tenths = 10 + mark.sizeStep;
    line += " (mult " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + ")";
  }
  return line;
}

void MarkSizes::Update(int screenWidthPixels, Real unitsPerPixel) {
  // One unit is a thousandth of the screen width: at 2000 pixels a setting of 30 spans 60 pixels.
  // The result depends on unitsPerPixel, so a new scale needs a new call.
  const Real unit = static_cast<Real>(screenWidthPixels) * 0.001L * unitsPerPixel;
  tick = unit * settings[0] / 2;
  arcRadius = unit * settings[1];
  rightAngle = unit * settings[2];
  arrow = unit * settings[3];
}
