/*
 * Checks texts and moves them to and from their file records, whose layout comes from
 * DescribeFields.
 */
#include "draw/TextItem.h"

bool IsValidAnchor(int16_t anchor) {
  return anchor == kAnchorWorld || anchor == kAnchorFrame || (anchor >= 0 && anchor < kAnchorTableSize);
}

bool SoundTextItem(const TextItem& item) {
  return IsValidAnchor(item.anchor) && FontSizesInRange(item.font) && FontPointsInRange(item.pointSize);
}

// Adding or resizing a field in DescribeFields stops the build here, before it can change the file
// format.
static_assert(FileSizeOf<TextItem>() == kTextItemSize);

void WriteTextItem(BinWriter& out, const TextItem& item) { WriteRecord(out, item); }

TextItem ReadTextItem(BinReader& in) {
  TextItem item;
  ReadRecord(in, item, SoundTextItem);
  return item;
}
