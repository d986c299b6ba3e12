#include "space/TPipedDlg.h"

#include <string>

#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "space/TKestQWin.h"

namespace {

constexpr int kVertexEdit = 211;
// Rows of a factor (212, 214, 216) and a vector (213, 215, 217).
constexpr int kFirstFactor = 212;
constexpr int kVertexLength = 59;
constexpr int kVectorLength = 59;
constexpr int kFactorLength = 39;
constexpr const char* kVectors[3] = {"AB", "AC", "AD"};

}  // namespace

TPipedDlg::TPipedDlg(TKestQWin& window) : TSpaceToolDlg(window, DialogName{"PIPED"}) {}

void TPipedDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetTextLimit(kVertexEdit, kVertexLength);
  SetControlText(kVertexEdit, "A");
  for (int k = 0; k < 3; ++k) {
    SetTextLimit(kFirstFactor + 2 * k, kFactorLength);
    SetTextLimit(kFirstFactor + 2 * k + 1, kVectorLength);
    SetControlText(kFirstFactor + 2 * k, "1.0");
    SetControlText(kFirstFactor + 2 * k + 1, kVectors[k]);
  }
}

bool TPipedDlg::HandleButton(int id) {
  switch (id) {
    case CM_APPLY: Apply(); return true;
    case CM_UNDO: Undo(); return true;
    default: return false;
  }
}

short TPipedDlg::Apply() {
  const std::string vertex = ControlText(kVertexEdit).substr(0, kVertexLength);
  std::string factors[3], vectors[3];
  for (int k = 0; k < 3; ++k) {
    factors[k] = ControlText(kFirstFactor + 2 * k).substr(0, kFactorLength);
    vectors[k] = ControlText(kFirstFactor + 2 * k + 1).substr(0, kVectorLength);
  }
  return window_.MakeParallelepiped(vertex, factors, vectors);
}

bool TPipedDlg::Undo() { return window_.UndoRedoStep(STEP_PARALLELEPIPED); }
