#pragma once
// Sends a step to the executor that computes it. Runs on the first execution of a step (by its creating
// command) and on every replay of the history.
#include "base/StatusCodes.h"
#include "figure/ConstructionStep.h"

class StepExecutor;
class TextBuffer;

// Runs the executor of code with the history line (null: no text wanted) and returns its status. An unhandled
// code executes nothing, writes "nemoguć korak" into the line and returns ERR_UNKNOWN_KIND (9).
short DispatchStep(StepExecutor& executor, StepCode code, TextBuffer* historyLine);
