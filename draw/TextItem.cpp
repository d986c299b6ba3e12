#include "draw/TextItem.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "docwin/FontSlot.h"

bool IsValidAnchor(int16_t anchor) {
  return anchor == kAnchorWorld || anchor == kAnchorFrame || (anchor >= 0 && anchor < kAnchorTableSize);
}

void WriteTextItem(BinWriter& out, const TextItem& item) {
  out.I16(item.ordinal);
  out.U8(item.transparent);
  out.FixedText(item.text, kTextFieldSize);
  out.I32(static_cast<int32_t>(item.colour));
  out.Real80(item.leftX);
  out.Real80(item.rightX);
  out.Real80(item.bottomY);
  out.Real80(item.topY);
  WriteLogFont(out, item.font);
  out.I16(item.pointSize);
  out.I32(item.nextLink);
  out.I16(item.anchor);
  out.U8(item.visible);
  out.I16(item.displayMode);
}

TextItem ReadTextItem(BinReader& in) {
  TextItem item;
  item.ordinal = in.I16();
  item.transparent = in.U8();
  std::array<char, kTextFieldSize> text{};
  in.Bytes(text.data(), text.size());
  const size_t length = strnlen(text.data(), text.size());
  if (length == text.size()) in.Fail();
  item.text.assign(text.data(), std::min(length, kMaxTextLength));
  item.colour = static_cast<uint32_t>(in.I32());
  item.leftX = in.Real80();
  item.rightX = in.Real80();
  item.bottomY = in.Real80();
  item.topY = in.Real80();
  item.font = ReadLogFont(in);
  item.pointSize = in.I16();
  item.nextLink = in.I32();
  item.anchor = in.I16();
  item.visible = in.U8();
  item.displayMode = in.I16();
  if (!IsValidAnchor(item.anchor)) in.Fail();
  if (!FontSizesInRange(item.font) || !FontPointsInRange(item.pointSize)) in.Fail();
  return item;
}
