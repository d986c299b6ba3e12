#pragma once
// One free text of a drawing window (and one measure text of a figure window): a one-line label with its own
// font, colour, angle and anchor, and its 179-byte file record.
//
// The top-left corner (leftX, topY) is the reference position, stored relative to the anchor point; rightX and
// bottomY are absolute world coordinates refreshed at every screen drawing and only serve hit tests and the box
// centre.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Real.h"
#include "base/RecordFields.h"
#include "platform/LogicalFont.h"

inline constexpr int16_t kAnchorWorld = -1;
inline constexpr int16_t kAnchorFrame = -2;
// Rows of the anchor table: an object anchor is an index below this.
inline constexpr int16_t kAnchorTableSize = 8000;

inline constexpr size_t kTextItemSize = 179;
inline constexpr size_t kTextFieldSize = 61;  // at most 60 characters and the terminating zero
inline constexpr size_t kMaxTextLength = kTextFieldSize - 1;

struct TextItem {
  int16_t ordinal = 0;       // position in the list, 0 for the first
  uint8_t transparent = 0;   // 0 opaque background, 1 transparent
  std::string text;          // at most kMaxTextLength bytes (code page 1250)
  uint32_t colour = 0;       // 0x00BBGGRR
  Real leftX = 0;            // relative to the anchor point
  Real rightX = 0;           // absolute
  Real bottomY = 0;          // absolute
  Real topY = 0;             // relative to the anchor point
  LogFontRecord font;        // the escapement is the angle in tenths of a degree
  int16_t pointSize = 0;
  int32_t nextLink = 0;      // kept only so that a record is written back as it was read
  int16_t anchor = kAnchorWorld;
  uint8_t visible = 1;       // in a measure text: the expression flag
  int16_t displayMode = 0;   // measure texts only
};

bool IsValidAnchor(int16_t anchor);
// What a reader takes: a text whose anchor is valid and whose font sizes are in range.
bool SoundTextItem(const TextItem& item);

template <typename Fields, RecordOf<TextItem> Item>
constexpr void DescribeFields(Fields& io, Item& item) {
  io.Field(item.ordinal);
  io.Field(item.transparent);
  io.TerminatedText(item.text, kTextFieldSize);
  io.Field(item.colour);
  io.Field(item.leftX);
  io.Field(item.rightX);
  io.Field(item.bottomY);
  io.Field(item.topY);
  io.Field(item.font);
  io.Field(item.pointSize);
  io.Field(item.nextLink);
  io.Field(item.anchor);
  io.Field(item.visible);
  io.Field(item.displayMode);
}

void WriteTextItem(BinWriter& out, const TextItem& item);
// Reads one record; a text field without its terminating zero, an anchor outside the anchor table or a font
// beyond kMaxFontPixels or kMaxFontPoints fails the reader.
TextItem ReadTextItem(BinReader& in);
