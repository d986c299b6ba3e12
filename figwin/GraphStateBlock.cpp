/*
 * Stores a figure's graph state as the fields followed by the texts, and reads them back in that
 * same order.
 */
#include "figwin/GraphStateBlock.h"

#include <utility>

void WriteGraphStateBlock(BinWriter& out, const FigureGraphState& state) {
  WriteGraphStateFields(out, state.fields);
  WriteTextList(out, state.texts);
}

bool ReadGraphStateBlock(BinReader& in, FigureGraphState& state) {
  // Filled aside, so a half-read block does not reach the caller.
  FigureGraphState read;
  constexpr bool kKeepShownFlags = false;
  if (!ReadGraphStateFields(in, read.fields) || !ReadTextList(in, kKeepShownFlags, read.texts)) {
    in.Fail();
    return false;
  }
  state = std::move(read);
  return true;
}
