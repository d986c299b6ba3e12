/*
 * Decides whether a block of bytes is a well-formed enhanced metafile and wraps one that passes in
 * an EmfPicture. FromBytes hands the bytes to CheckMetafile, which reads the header and then walks
 * the records from first to last. A record's size is checked first, then its fixed fields, its
 * variable parts and its object index, and this order matters because the later checks read fields
 * the earlier ones have shown to be present. The first failure ends the walk with its reason, and
 * an empty string means success. The frame sizes in pixels come from the header kept with the
 * picture.
 */
#include "platform/EmfReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace emf;

// CheckRecordBody and ObjectIndex read fixed offsets without a bounds check of their own and rely
// on these sizes. A type added to either needs a size here that covers the fields read.
size_t MinimumRecordSize(uint32_t type) {
  switch (type) {
    case kHeader: return kMinHeaderSize;
    case kEof: return kEofSize;
    case kPolyBezier: case kPolygon: case kPolyline: case kPolyBezierTo: case kPolyLineTo:
    // 8 bytes of type and size, 16 of bounding box and 4 of point count; the points follow.
    case kPolyBezier16: case kPolygon16: case kPolyline16: case kPolyBezierTo16: case kPolylineTo16:
      return 28;
    case kPolyPolyline: case kPolyPolygon: case kPolyPolyline16: case kPolyPolygon16: return 32;
    case kSetWindowExtEx: case kSetWindowOrgEx: case kSetViewportExtEx: case kSetViewportOrgEx:
    case kMoveToEx: case kLineTo: case kExtSelectClipRgn:
      return 16;
    case kSetPixelV: return 20;
    case kSetMapMode: case kSetBkMode: case kSetPolyFillMode: case kSetRop2: case kSetTextAlign:
    case kSetTextColor: case kSetBkColor: case kRestoreDc: case kSelectObject: case kDeleteObject:
    case kSelectClipPath: case kSelectPalette:
      return 12;
    case kIntersectClipRect: case kEllipse: case kRectangle: return 24;
    case kSetWorldTransform: return 32;
    case kModifyWorldTransform: return 36;
    case kCreatePen: return 28;
    case kCreateBrushIndirect: return 24;
    case kRoundRect: return 32;
    case kArc: case kChord: case kPie: case kArcTo: return 40;
    // The object index ends at byte 12; the 92 bytes are five 32-bit numbers, eight single bytes
    // and a face name of 32 UTF-16 units.
    case kExtCreateFontIndirectW: return 12 + 92;
    case kExtTextOutA: case kExtTextOutW: return 76;
    case kExtCreatePen: return 52;
    case kStretchDiBits: return 80;
    case kBitBlt: return 100;
    case kCreatePalette: case kCreateMonoBrush: case kCreateDibPatternBrushPt: return 12;
    default: return 8;
  }
}

namespace {

// Compares by subtraction because offset + length could wrap. In 100 bytes, offset 90 with length
// 10 passes and length 11 fails; length 0 at offset 100 passes too.
bool Inside(size_t offset, size_t length, size_t size) { return offset <= size && length <= size - offset; }

// The variable parts of the records the player reads: point counts, texts and pictures within the record.
std::string CheckRecordBody(uint32_t type, const uint8_t* r, size_t size) {
  switch (type) {
    case kPolyBezier: case kPolygon: case kPolyline: case kPolyBezierTo: case kPolyLineTo:
    case kPolyBezier16: case kPolygon16: case kPolyline16: case kPolyBezierTo16: case kPolylineTo16: {
      const bool small = type >= kPolyBezier16;
      const uint64_t count = GetU32(r + 24);
      // The count is held in 64 bits so that the product cannot wrap. Three 16-bit points need 28
      // + 12 = 40 bytes.
      if (28 + count * (small ? 4 : 8) > size) return "point count beyond its record";
      return {};
    }
    case kPolyPolyline: case kPolyPolygon: case kPolyPolyline16: case kPolyPolygon16: {
      const bool small = type >= kPolyPolyline16;
      const uint64_t polys = GetU32(r + 24), points = GetU32(r + 28);
      // Must come before the loop: it keeps the reads of the count table inside the record and
      // bounds the number of rounds.
      if (32 + polys * 4 > size) return "polygon count beyond its record";
      uint64_t sum = 0;
      for (uint64_t i = 0; i < polys; ++i) sum += GetU32(r + 32 + i * 4);
      // With equal sums, going through the polygons one after another uses up exactly the points
      // whose room is checked next.
      if (sum != points) return "polygon point counts do not add up";
      if (32 + polys * 4 + points * (small ? 4 : 8) > size) return "point count beyond its record";
      return {};
    }
    case kExtTextOutA: case kExtTextOutW: {
      const uint64_t chars = GetU32(r + 44), offset = GetU32(r + 48);
      const uint64_t unit = type == kExtTextOutW ? 2 : 1;
      if (offset + chars * unit > size) return "text beyond its record";
      return {};
    }
    case kStretchDiBits: {
      const uint32_t offBmi = GetU32(r + 48), cbBmi = GetU32(r + 52), offBits = GetU32(r + 56),
                     cbBits = GetU32(r + 60);
      // Offsets count from the start of the record. A record without a picture, its offsets and
      // sizes all zero, passes.
      if (!Inside(offBmi, cbBmi, size) || !Inside(offBits, cbBits, size)) return "picture beyond its record";
      return {};
    }
    case kBitBlt: {
      const uint32_t offBmi = GetU32(r + 84), cbBmi = GetU32(r + 88), offBits = GetU32(r + 92),
                     cbBits = GetU32(r + 96);
      if (!Inside(offBmi, cbBmi, size) || !Inside(offBits, cbBits, size)) return "picture beyond its record";
      return {};
    }
    case kExtSelectClipRgn: {
      if (16 + static_cast<uint64_t>(GetU32(r + 8)) > size) return "region beyond its record";
      return {};
    }
    default: return {};
  }
}

// The object index of records that make, select or delete objects; -1 for the others.
int64_t ObjectIndex(uint32_t type, const uint8_t* r) {
  switch (type) {
    case kCreatePen: case kCreateBrushIndirect: case kExtCreateFontIndirectW: case kCreatePalette:
    case kCreateMonoBrush: case kCreateDibPatternBrushPt: case kExtCreatePen: case kSelectObject:
    case kDeleteObject: case kSelectPalette:
      // Widened to 64 bits, so an index with the stock bit set stays positive and cannot be taken
      // for the -1 below.
      return GetU32(r + 8);
    default: return -1;
  }
}

// These types fill an entry of the handle table, so a stock number, which has no entry, is not
// accepted for them.
bool MakesObject(uint32_t type) {
  return type == kCreatePen || type == kCreateBrushIndirect || type == kExtCreateFontIndirectW ||
         type == kCreatePalette || type == kCreateMonoBrush || type == kCreateDibPatternBrushPt ||
         type == kExtCreatePen;
}

}  // namespace

std::string CheckMetafile(const std::vector<uint8_t>& bytes, Header* out) {
  const size_t size = bytes.size();
  if (size > kMaxMetafileBytes) return "larger than a metafile may be";
  if (size < kMinHeaderSize) return "shorter than a metafile header";
  const uint8_t* d = bytes.data();
  if (GetU32(d) != kHeader) return "first record is not a header";
  const uint32_t headerSize = GetU32(d + 4);
  if (headerSize < kMinHeaderSize || headerSize % 4 != 0 || headerSize > size) return "header size out of range";
  if (GetU32(d + 40) != kSignature) return "no metafile signature";
  Header h;
  h.bounds = {GetI32(d + 8), GetI32(d + 12), GetI32(d + 16), GetI32(d + 20)};
  h.frame = {GetI32(d + 24), GetI32(d + 28), GetI32(d + 32), GetI32(d + 36)};
  h.bytes = GetU32(d + 48);
  h.records = GetU32(d + 52);
  h.handles = GetU16(d + 56);
  const uint32_t descriptionChars = GetU32(d + 60), descriptionOffset = GetU32(d + 64);
  h.deviceWidth = GetI32(d + 72);
  h.deviceHeight = GetI32(d + 76);
  h.millimetresWidth = GetI32(d + 80);
  h.millimetresHeight = GetI32(d + 84);
  if (h.bytes != size) return "byte count differs from the data";
  if (h.handles == 0) return "no handle table";
  if (descriptionChars != 0) {
    // The lower limit keeps the description from overlapping the fixed header fields.
    if (!Inside(descriptionOffset, static_cast<size_t>(descriptionChars) * 2, headerSize) || descriptionOffset < kMinHeaderSize)
      return "description outside the header";
    for (uint32_t i = 0; i < descriptionChars; ++i) h.description += static_cast<char16_t>(GetU16(d + descriptionOffset + 2 * i));
  }

  // The header counts as the first record.
  uint64_t records = 1;
  size_t pos = headerSize;
  bool ended = false;
  while (pos < size) {
    if (ended) return "records after the EOF record";
    if (size - pos < 8) return "record header cut short";
    const uint8_t* r = d + pos;
    const uint32_t type = GetU32(r), recordSize = GetU32(r + 4);
    // A size of at least 8 also makes the walk move forward each round, so it ends.
    if (recordSize < 8 || recordSize % 4 != 0) return "record size not a multiple of 4 of at least 8";
    if (recordSize > size - pos) return "record runs past the data";
    if (type == kHeader) return "second header";
    if (recordSize < MinimumRecordSize(type)) return "record too short for its type";
    const std::string body = CheckRecordBody(type, r, recordSize);
    if (!body.empty()) return body;
    const int64_t index = ObjectIndex(type, r);
    if (index >= 0) {
      const bool stock = (static_cast<uint32_t>(index) & kStockObject) != 0 && !MakesObject(type);
      // Entry 0 is never a valid index: a handle count of 7 allows 1 to 6. Selecting 0x80000005
      // passes as a stock object, creating an object under that number does not.
      if (!stock && (index == 0 || index >= h.handles)) return "object index outside the handle table";
    }
    if (type == kEof) ended = true;
    ++records;
    pos += recordSize;
  }
  if (!ended) return "no EOF record";
  if (records != h.records) return "record count differs from the header";
  // Written only on success; after a failure the caller's header is as it was.
  if (out) *out = std::move(h);
  return {};
}

// The constructor is private, so outside code gets a picture from bytes only through this check.
// `why` is left alone on success.
std::optional<EmfPicture> EmfPicture::FromBytes(std::vector<uint8_t> bytes, std::string* why) {
  emf::Header header;
  const std::string problem = CheckMetafile(bytes, &header);
  if (!problem.empty()) {
    if (why) *why = problem;
    return std::nullopt;
  }
  return EmfPicture(std::move(bytes), std::move(header));
}

namespace {

// The frame's edges may lie the whole int32 range apart: the difference is taken in doubles, and a size beyond
// an int saturates.
int FramePixels(int32_t from, int32_t to, int res, int sizeMm) {
  if (res <= 0 || sizeMm <= 0) return 0;
  // The frame is in hundredths of a millimetre, hence the factor 100: a width of 5000 on a screen
  // of 1920 pixels and 480 mm gives 5000 * 1920 / 48000 = 200 pixels.
  const double pixels = (static_cast<double>(to) - from) * res / (sizeMm * 100.0);
  constexpr double kLimit = std::numeric_limits<int>::max();
  return static_cast<int>(std::lround(std::clamp(pixels, -kLimit, kLimit)));
}

}  // namespace

int EmfPicture::FrameWidthPixels(int horzRes, int horzSizeMm) const {
  return FramePixels(header_.frame.left, header_.frame.right, horzRes, horzSizeMm);
}

int EmfPicture::FrameHeightPixels(int vertRes, int vertSizeMm) const {
  return FramePixels(header_.frame.top, header_.frame.bottom, vertRes, vertSizeMm);
}
