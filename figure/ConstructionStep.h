#pragma once
// One step of a figure's construction history: what to compute (the StepCode), on which objects (the operands)
// and with which values (reals and the typed text). Replaying the committed steps in order rebuilds the figure.
// The document form (278 bytes) is written by RecordIo.h.
#include <string>
#include <vector>

#include "kernel/PenSpec.h"
#include "base/Real.h"

using StepCode = short;

inline constexpr int STEP_OPERAND_COUNT = 40;
inline constexpr int STEP_REAL_COUNT = 6;
inline constexpr int STEP_TEXT_PIECES = 3;
inline constexpr int STEP_TEXT_PIECE_SIZE = 41;  // 40 characters and the terminator
inline constexpr int STEP_TEXT_PIECE_LENGTH = STEP_TEXT_PIECE_SIZE - 1;
inline constexpr int STEP_TEXT_MAX_LENGTH = STEP_TEXT_PIECES * STEP_TEXT_PIECE_LENGTH;  // 120

// Operand 39 of the transformation steps: whether the images take new labels (1) or keep them (-1).
inline constexpr int STEP_LABEL_MODE_OPERAND = 39;
// Operand 38 of the plane transformation steps: whether the images keep the pens of their originals (1) or take the
// default pen (0), as the option stood when the step was made; -1 (a step made without it) follows the option.
inline constexpr int STEP_COPY_PENS_OPERAND = 38;

struct ConstructionStep {
  short sequence = -1;  // -1 until committed; then 0, 1, 2, ... in history order
  StepCode code = 0;
  short operands[STEP_OPERAND_COUNT] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  Real reals[STEP_REAL_COUNT] = {0, 0, 0, 0, 0, 0};
  short pointMark = -1;    // last point number when the step first ran
  short segmentMark = -1;  // last segment number when the step first ran
  short circleMark = -1;   // last circle number when the step first ran
  unsigned char variant = 0;  // meaning depends on the StepCode
  char text[STEP_TEXT_PIECES][STEP_TEXT_PIECE_SIZE] = {};  // the typed text in three pieces of 40

  bool operator==(const ConstructionStep&) const = default;
};

// The history lists hold their steps in order: the done list from step 0 up, the redo list with the most
// recently undone step last.
using StepList = std::vector<ConstructionStep>;

// Fills a step: sequence -1, the code, operands 0..5 from a, the rest -1, the six reals, the marks -1, the
// variant 0 and empty texts.
void NewConstructionStep(ConstructionStep& step, StepCode code, short a0 = -1, short a1 = -1, short a2 = -1,
                         short a3 = -1, short a4 = -1, short a5 = -1, Real r0 = 0, Real r1 = 0, Real r2 = 0,
                         Real r3 = 0, Real r4 = 0, Real r5 = 0);

// Stores up to 120 characters: 1..40 in piece 1, 41..80 in piece 2, 81..120 in piece 3; the rest is dropped.
void SetStepText(ConstructionStep& step, const std::string& text);
// The three pieces joined.
std::string GetStepText(const ConstructionStep& step);
// One piece (0..2) as a text; empty for another index.
std::string StepTextPiece(const ConstructionStep& step, int piece);
// Replaces one piece, cut to 40 characters.
void SetStepTextPiece(ConstructionStep& step, int piece, const std::string& text);

// Operands k, k+1, k+2 become the pen's colour, width and style, each minus one, so that a step without a pen
// (all -1) reads back as (0, 0, 0). Nothing happens when k + 2 is not an operand.
void StoreStepPen(ConstructionStep& step, int k, const PenSpec& pen);
// The pen stored at operand k (each value plus one); (0, 0, 0) when k + 2 is not an operand.
PenSpec ReadStepPen(const ConstructionStep& step, int k);

// The last step of a list, or null for an empty list.
ConstructionStep* LastStep(StepList& list);
const ConstructionStep* LastStep(const StepList& list);

// Copies every field, the three text pieces included.
void CopyStep(ConstructionStep& destination, const ConstructionStep& source);
