#pragma once
// The list of free texts (or measure texts) of a window and its document block: an int16 count, then that many
// 179-byte text records in list order.
#include <cstddef>
#include <vector>

#include "draw/TextItem.h"

using TextList = std::vector<TextItem>;

void WriteTextList(BinWriter& out, const TextList& list);
// Reads a block into `list`. A negative count, a count larger than the data can hold or any bad record refuses
// the whole block: false, and `list` is left as it was. With markVisible every text read becomes visible.
bool ReadTextList(BinReader& in, bool markVisible, TextList& list);

// Removes the item at `index` and renumbers the ordinals 0, 1, 2 ...
void DeleteTextItem(TextList& list, size_t index);
void RenumberTexts(TextList& list);
// Every text takes the negation of the first text's visible flag.
void ToggleTextVisibility(TextList& list);
