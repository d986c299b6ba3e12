/*
 * Reads, writes and edits whole lists of texts, keeping each ordinal equal to the list position
 * after a deletion.
 */
#include "draw/TextList.h"

#include <utility>

void WriteTextList(BinWriter& out, const TextList& list) { WriteRecordList(out, list); }

bool ReadTextList(BinReader& in, bool markVisible, TextList& list) {
  // Read into a local list first, so a block refused halfway leaves the caller's texts alone.
  TextList read;
  if (!ReadRecordList(in, read, SoundTextItem)) return false;
  if (markVisible) {
    for (TextItem& item : read) item.visible = 1;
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
  // The first text decides for all: if it is hidden, a mixed list becomes wholly visible,
  // otherwise wholly hidden.
  const uint8_t visible = list.front().visible == 0 ? 1 : 0;
  for (TextItem& item : list) item.visible = visible;
}
