#pragma once
// Sends a step to the executor that computes it. Runs on the first execution of a step (by its creating
// command) and on every replay of the history.
#include "figure/ConstructionStep.h"

class StepExecutor;
class TextBuffer;

// Status of a code that no executor handles: nothing is computed and the history line says "nemoguć korak".
inline constexpr short STATUS_UNHANDLED_STEP = 9;
// String-table text of a step that could not be computed.
inline constexpr int STRING_IMPOSSIBLE_STEP = 235;

// Runs the executor of code with the history line (null: no text wanted) and returns its status. An unhandled
// code executes nothing, writes "nemoguć korak" into the line and returns STATUS_UNHANDLED_STEP.
short DispatchStep(StepExecutor& executor, StepCode code, TextBuffer* historyLine);
