/*
 * Collects a vertex, three factors and three vectors as text and has the window build a
 * parallelepiped from them. Nothing is parsed here: Apply hands over the raw texts and returns the
 * window's status, and Undo passes on only the step code.
 */
#include "space/TPipedDlg.h"

#include <string>

#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/TKestQWin.h"

namespace {

// Rows of a factor (212, 214, 216) and a vector (213, 215, 217).
constexpr int kVertexLength = 59;
constexpr int kVectorLength = 59;
constexpr int kFactorLength = 39;
constexpr const char* kVectors[3] = {"AB", "AC", "AD"};

}  // namespace

TPipedDlg::TPipedDlg(TKestQWin& window) : TSpaceToolDlg(window, DialogName{"PIPED"}) {}

void TPipedDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetTextLimit(PIPED::VERTEX, kVertexLength);
  SetControlText(PIPED::VERTEX, "A");
  // Factors sit at the even entries and vectors at the odd ones: k = 1 sets entry 2 to "1.0" and
  // entry 3 to "AC". Apply reads them back by the same indexing, so both loops must change
  // together.
  for (int k = 0; k < 3; ++k) {
    SetTextLimit(PIPED::FACTORS_AND_VECTORS.At(2 * k), kFactorLength);
    SetTextLimit(PIPED::FACTORS_AND_VECTORS.At(2 * k + 1), kVectorLength);
    SetControlText(PIPED::FACTORS_AND_VECTORS.At(2 * k), "1.0");
    SetControlText(PIPED::FACTORS_AND_VECTORS.At(2 * k + 1), kVectors[k]);
  }
}

bool TPipedDlg::HandleButton(ControlId id) {
  switch (id) {
    case PIPED::APPLY: Apply(); return true;
    case PIPED::UNDO: Undo(); return true;
    default: return false;
  }
}

short TPipedDlg::Apply() {
  // The cut repeats the edit's own limit, and an empty field simply gives an empty string.
  const std::string vertex = ControlText(PIPED::VERTEX).substr(0, kVertexLength);
  std::string factors[3], vectors[3];
  for (int k = 0; k < 3; ++k) {
    factors[k] = ControlText(PIPED::FACTORS_AND_VECTORS.At(2 * k)).substr(0, kFactorLength);
    vectors[k] = ControlText(PIPED::FACTORS_AND_VECTORS.At(2 * k + 1)).substr(0, kVectorLength);
  }
  return window_.MakeParallelepiped(vertex, factors, vectors);
}

bool TPipedDlg::Undo() { return window_.UndoRedoStep(STEP_PARALLELEPIPED); }
