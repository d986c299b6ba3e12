#include "draw/TextList.h"

#include <utility>

void WriteTextList(BinWriter& out, const TextList& list) {
  out.I16(static_cast<int16_t>(list.size()));
  for (const TextItem& item : list) WriteTextItem(out, item);
}

bool ReadTextList(BinReader& in, bool markVisible, TextList& list) {
  const int16_t count = in.I16();
  if (!in.Ok() || count < 0 || static_cast<size_t>(count) > in.Remaining() / kTextItemSize) {
    in.Fail();
    return false;
  }
  TextList read;
  read.reserve(static_cast<size_t>(count));
  for (int16_t i = 0; i < count; ++i) {
    read.push_back(ReadTextItem(in));
    if (!in.Ok()) return false;
    if (markVisible) read.back().visible = 1;
  }
  list = std::move(read);
  return true;
}

void RenumberTexts(TextList& list) {
  for (size_t i = 0; i < list.size(); ++i) list[i].ordinal = static_cast<int16_t>(i);
}

void DeleteTextItem(TextList& list, size_t index) {
  if (index >= list.size()) return;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  RenumberTexts(list);
}

void ToggleTextVisibility(TextList& list) {
  if (list.empty()) return;
  const uint8_t visible = list.front().visible == 0 ? 1 : 0;
  for (TextItem& item : list) item.visible = visible;
}
