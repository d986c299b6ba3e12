/*
 * Fills construction steps and moves typed text and pens in and out of their fixed-size fields.
 * SetStepText cuts a text into pieces that GetStepText joins again in the same order, and both
 * work through the single-piece functions. StoreStepPen and ReadStepPen are inverse to each other
 * and share the same range check on k.
 */
#include "figure/ConstructionStep.h"

#include <algorithm>
#include <cstring>

void NewConstructionStep(ConstructionStep& step, StepCode code, short a0, short a1, short a2, short a3, short a4,
                         short a5, Real r0, Real r1, Real r2, Real r3, Real r4, Real r5) {
  step = ConstructionStep{};
  step.code = code;
  const short first[6] = {a0, a1, a2, a3, a4, a5};
  for (int i = 0; i < 6; ++i) step.operands[i] = first[i];
  const Real reals[STEP_REAL_COUNT] = {r0, r1, r2, r3, r4, r5};
  for (int i = 0; i < STEP_REAL_COUNT; ++i) step.reals[i] = reals[i];
}

void SetStepTextPiece(ConstructionStep& step, int piece, const std::string& text) {
  if (piece < 0 || piece >= STEP_TEXT_PIECES) return;
  // Measured as a C string, so a text with an embedded zero character ends there.
  const size_t length = std::min(std::strlen(text.c_str()), size_t{STEP_TEXT_PIECE_LENGTH});
  // Clearing the full 41 bytes keeps the terminator in place after 40 characters and removes the
  // rest of a longer earlier text.
  std::memset(step.text[piece], 0, STEP_TEXT_PIECE_SIZE);
  std::memcpy(step.text[piece], text.data(), length);
}

void SetStepText(ConstructionStep& step, const std::string& text) {
  const size_t length = std::strlen(text.c_str());
  for (int piece = 0; piece < STEP_TEXT_PIECES; ++piece) {
    const size_t start = static_cast<size_t>(piece) * STEP_TEXT_PIECE_LENGTH;
    // Piece 1 is always written; the later ones only when the text reaches into them.
    if (piece > 0 && length <= start) break;
    // A text of 95 characters is stored as 40, 40 and 15; an empty text still clears piece 0.
    SetStepTextPiece(step, piece, start < length ? text.substr(start, STEP_TEXT_PIECE_LENGTH) : std::string());
  }
}

std::string StepTextPiece(const ConstructionStep& step, int piece) {
  if (piece < 0 || piece >= STEP_TEXT_PIECES) return {};
  const char* p = step.text[piece];
  return std::string(p, strnlen(p, STEP_TEXT_PIECE_LENGTH));
}

std::string GetStepText(const ConstructionStep& step) {
  std::string out;
  for (int piece = 0; piece < STEP_TEXT_PIECES; ++piece) out += StepTextPiece(step, piece);
  return out;
}

void StoreStepPen(ConstructionStep& step, int k, const PenSpec& pen) {
  if (k < 0 || k + 2 >= STEP_OPERAND_COUNT) return;
  // Colour 3 is stored as 2 and read back as 3. The highest usable k is 37, which fills operands
  // 37 to 39.
  step.operands[k] = static_cast<short>(pen.color - 1);
  step.operands[k + 1] = static_cast<short>(pen.width - 1);
  step.operands[k + 2] = static_cast<short>(pen.style - 1);
}

PenSpec ReadStepPen(const ConstructionStep& step, int k) {
  PenSpec pen;
  if (k < 0 || k + 2 >= STEP_OPERAND_COUNT) return pen;
  SetPenSpec(pen, static_cast<short>(step.operands[k] + 1), static_cast<short>(step.operands[k + 1] + 1),
             static_cast<short>(step.operands[k + 2] + 1));
  return pen;
}

ConstructionStep* LastStep(StepList& list) { return list.empty() ? nullptr : &list.back(); }

const ConstructionStep* LastStep(const StepList& list) { return list.empty() ? nullptr : &list.back(); }

void CopyStep(ConstructionStep& destination, const ConstructionStep& source) { destination = source; }
