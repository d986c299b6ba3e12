#pragma once
// Record layouts of enhanced metafiles: the record type numbers, the header record, and the fixed values the
// writer, the reader and the player share. Every record starts with a uint32 type and a uint32 byte size (a
// multiple of 4, the 8 bytes of type and size included); all fields are little-endian.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace emf {

enum RecordType : uint32_t {
  kHeader = 1,
  kPolyBezier = 2,
  kPolygon = 3,
  kPolyline = 4,
  kPolyBezierTo = 5,
  kPolyLineTo = 6,
  kPolyPolyline = 7,
  kPolyPolygon = 8,
  kSetWindowExtEx = 9,
  kSetWindowOrgEx = 10,
  kSetViewportExtEx = 11,
  kSetViewportOrgEx = 12,
  kEof = 14,
  kSetPixelV = 15,
  kSetMapMode = 17,
  kSetBkMode = 18,
  kSetPolyFillMode = 19,
  kSetRop2 = 20,
  kSetTextAlign = 22,
  kSetTextColor = 24,
  kSetBkColor = 25,
  kMoveToEx = 27,
  kIntersectClipRect = 30,
  kSaveDc = 33,
  kRestoreDc = 34,
  kSetWorldTransform = 35,
  kModifyWorldTransform = 36,
  kSelectObject = 37,
  kCreatePen = 38,
  kCreateBrushIndirect = 39,
  kDeleteObject = 40,
  kEllipse = 42,
  kRectangle = 43,
  kRoundRect = 44,
  kArc = 45,
  kChord = 46,
  kPie = 47,
  kSelectPalette = 48,
  kCreatePalette = 49,
  kLineTo = 54,
  kArcTo = 55,
  kBeginPath = 59,
  kEndPath = 60,
  kCloseFigure = 61,
  kFillPath = 62,
  kStrokeAndFillPath = 63,
  kStrokePath = 64,
  kSelectClipPath = 67,
  kComment = 70,
  kExtSelectClipRgn = 75,
  kBitBlt = 76,
  kStretchBlt = 77,
  kStretchDiBits = 81,
  kExtCreateFontIndirectW = 82,
  kExtTextOutA = 83,
  kExtTextOutW = 84,
  kPolyBezier16 = 85,
  kPolygon16 = 86,
  kPolyline16 = 87,
  kPolyBezierTo16 = 88,
  kPolylineTo16 = 89,
  kPolyPolyline16 = 90,
  kPolyPolygon16 = 91,
  kCreateMonoBrush = 93,
  kCreateDibPatternBrushPt = 94,
  kExtCreatePen = 95,
};

inline constexpr uint32_t kSignature = 0x464D4520;  // " EMF"
inline constexpr uint32_t kVersion = 0x00010000;
inline constexpr size_t kMinHeaderSize = 88;         // the header without its later extensions
inline constexpr size_t kWrittenHeaderSize = 108;    // with the pixel-format fields and the micrometre size
inline constexpr size_t kEofSize = 20;
inline constexpr size_t kFontRecordSize = 332;       // the full logical-font record with its panose block
inline constexpr uint32_t kStockObject = 0x80000000u;
inline constexpr uint32_t kStockNullBrush = kStockObject | 5;
inline constexpr uint32_t kStockNullPen = kStockObject | 8;

// Pen, brush and hatch numbers.
inline constexpr uint32_t kPenSolid = 0, kPenDash = 1, kPenDot = 2, kPenDashDot = 3, kPenDashDotDot = 4,
                          kPenNull = 5, kPenStyleMask = 0x0F;
inline constexpr uint32_t kBrushSolid = 0, kBrushNull = 1, kBrushHatched = 2;
inline constexpr uint32_t kHatchHorizontal = 0, kHatchVertical = 1, kHatchForwardDiagonal = 2,
                          kHatchBackwardDiagonal = 3, kHatchCross = 4, kHatchDiagonalCross = 5;
// Modes.
inline constexpr uint32_t kBkTransparent = 1, kBkOpaque = 2;
inline constexpr uint32_t kFillAlternate = 1, kFillWinding = 2;
inline constexpr uint32_t kRop2Copy = 13, kRop2Xor = 7, kRop2NotXor = 10;
inline constexpr uint32_t kAlignUpdateCp = 1, kAlignRight = 2, kAlignCenter = 6, kAlignBottom = 8,
                          kAlignBaseline = 24;
inline constexpr uint32_t kRegionCopy = 5;
inline constexpr uint32_t kRopSrcCopy = 0x00CC0020, kRopSrcInvert = 0x00660046;
inline constexpr uint32_t kGraphicsCompatible = 1;

struct Rect32 {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};
inline bool operator==(const Rect32& a, const Rect32& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The header record's fields that matter here.
struct Header {
  Rect32 bounds;  // inclusive, in reference-device pixels; an empty picture has right < left
  Rect32 frame;   // inclusive, in hundredths of a millimetre
  uint32_t bytes = 0;
  uint32_t records = 0;
  uint16_t handles = 0;
  std::u16string description;
  int32_t deviceWidth = 0;  // the reference device, pixels and millimetres
  int32_t deviceHeight = 0;
  int32_t millimetresWidth = 0;
  int32_t millimetresHeight = 0;
};

// Little-endian appending of the record fields.
void PutU16(std::vector<uint8_t>& out, uint16_t value);
void PutU32(std::vector<uint8_t>& out, uint32_t value);
inline void PutI32(std::vector<uint8_t>& out, int32_t value) { PutU32(out, static_cast<uint32_t>(value)); }
void PutRect(std::vector<uint8_t>& out, const Rect32& rect);
// Little-endian reading at an offset the caller has checked.
uint16_t GetU16(const uint8_t* data);
uint32_t GetU32(const uint8_t* data);
inline int32_t GetI32(const uint8_t* data) { return static_cast<int32_t>(GetU32(data)); }

// Code page 1250 to UTF-16 and back (characters outside code page 1250 become '?').
std::u16string Utf16FromCp1250(std::string_view text);
std::string Cp1250FromUtf16(std::u16string_view text);

}  // namespace emf
