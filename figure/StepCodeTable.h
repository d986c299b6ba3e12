#pragma once
// The StepCode table: every code a figure may meet in its history, with its name and the kind of family that
// computes it. Codes 11..599 are looked up through a direct jump table; 308 of them are handled, every other
// code (and every code outside the range) is not. Which of the handled codes a figure computes, and how, is in
// the rows its families bind (StepExecutor.h, StepDispatcher.h).
#include "figure/ConstructionStep.h"

inline constexpr int STEP_CODE_FIRST = 11;
inline constexpr int STEP_CODE_LAST = 599;
inline constexpr int STEP_CODE_TABLE_SIZE = STEP_CODE_LAST - STEP_CODE_FIRST + 1;  // 589

enum class StepFamilyKind : unsigned char {
  Window,        // a step of one geometry's windows (plane, sphere, space)
  Shared,        // a step that the figure model computes for every geometry
  LibrarySolid,  // a solid of the polyhedra library
};

struct StepCodeEntry {
  StepCode code;
  const char* name;  // the STEP_ name
  StepFamilyKind kind;
};

// The entry of a handled code, null for an unhandled one.
const StepCodeEntry* FindStepCode(int code);
// All handled entries in code order.
const StepCodeEntry* AllStepCodes(int& count);
