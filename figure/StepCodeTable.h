#pragma once
// The StepCode table: for every handled code its name and the executor that computes it. Codes 11..599 are
// looked up through a direct jump table; 308 of them are handled, every other code (and every code outside the
// range) is not.
#include "figure/StepExecutor.h"

inline constexpr int STEP_CODE_FIRST = 11;
inline constexpr int STEP_CODE_LAST = 599;
inline constexpr int STEP_CODE_TABLE_SIZE = STEP_CODE_LAST - STEP_CODE_FIRST + 1;  // 589

enum class StepExecutorKind : unsigned char {
  Virtual,       // the step's own executor, overridden by the window of its geometry
  FigureModel,   // a routine of the figure model, shared by several codes
  LibrarySolid,  // a builder of the polyhedra library
};

using StepExecutorFunction = short (StepExecutor::*)(TextBuffer*);

struct StepCodeEntry {
  StepCode code;
  const char* name;  // the STEP_ name
  StepExecutorKind kind;
  StepExecutorFunction executor;  // null for the library solids
};

// The entry of a handled code, null for an unhandled one.
const StepCodeEntry* FindStepCode(int code);
// All handled entries in code order.
const StepCodeEntry* AllStepCodes(int& count);
