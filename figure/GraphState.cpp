/*
 * Writes and reads GraphState's fixed block through one field list.
 */
#include "figure/GraphState.h"

// A field added to DescribeFields alone stops the build.
static_assert(FileSizeOf<GraphState>() == GRAPH_STATE_FIXED_SIZE);

void WriteGraphStateFields(BinWriter& out, const GraphState& state) { WriteRecord(out, state); }

bool ReadGraphStateFields(BinReader& in, GraphState& state) { return ReadRecord(in, state); }
