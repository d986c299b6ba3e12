#pragma once
// The graph-state block of a figure document: the 390 fixed bytes of the figure's graph state, then the graph's
// own text list.
#include "base/BinaryIo.h"
#include "draw/TextList.h"
#include "figure/GraphState.h"

// The graph state as a figure keeps it: its fields and the graph window's texts.
struct FigureGraphState {
  GraphState fields;
  TextList texts;
};

void WriteGraphStateBlock(BinWriter& out, const FigureGraphState& state);
// Reads the block into `state` only when the whole block is sound; otherwise false, the reader failed and
// `state` as it was. The texts keep their shown flags.
bool ReadGraphStateBlock(BinReader& in, FigureGraphState& state);
