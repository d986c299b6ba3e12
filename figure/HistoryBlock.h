#pragma once
// The history block of a figure document: an int16 count, then that many 278-byte construction steps in history
// order. The steps are not executed here; the document reader replays them once every block was read.
#include "base/BinaryIo.h"
#include "figure/ConstructionStep.h"

// Writes the done list (count, then the steps as they stand).
void WriteHistoryBlock(BinWriter& out, const StepList& done);

// Reads a history block into steps, numbered 0, 1, 2, ... in file order. A count of 0 or less is an empty
// history. False (steps untouched, the reader failed) when the count promises more steps than the bytes left
// hold, or a step cannot be read or has a text piece without its terminating zero. Operands are taken as stored:
// a step naming objects the figure lacks fails when it is replayed.
bool ReadHistoryBlock(BinReader& in, StepList& steps);
