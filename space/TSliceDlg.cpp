#include "space/TSliceDlg.h"

#include <algorithm>
#include <iterator>

#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "resources/CommandIds.h"
#include "space/TKestRMWin.h"

namespace {

constexpr int kVertices = 211;
constexpr int kPlanePoints = 212;
constexpr int kFirstCoefficient = 213;  // a, b, c, d in 213..216
constexpr int kSideVertex = 217;
constexpr int kPoint = 218;
constexpr int kLine = 219;
constexpr int kFirstLine = 220;
constexpr int kSecondLine = 221;
constexpr int kThroughPoints = 251;
constexpr int kByEquation = 252;
constexpr int kPerpendicular = 253;
constexpr int kParallel = 254;
constexpr int kDiscard = 271;
constexpr int kHideLabels = 272;
constexpr std::size_t kVertexText = 39;
constexpr std::size_t kFieldText = 29;

}  // namespace

TSliceDlg::TSliceDlg(TKestRMWin& window) : TDlg(&window, DialogName{"NEWSLICE"}), window_(window) {}

void TSliceDlg::SetupDialog() {
  TDlg::SetupDialog();
  char range[64] = {};
  TextBuffer out(range);
  window_.Points().LabelRangeText(out);
  SetControlText(kVertices, out.Str());
  SetControlText(kPlanePoints, "ABC");
  SetControlText(kPoint, "A");
  SetControlText(kLine, "BC");
  SetControlText(kFirstLine, "AC");
  SetControlText(kSecondLine, "AB");
  const char* coefficients[4] = {"1.0", "2.0", "3.0", "4.0"};
  for (int k = 0; k < 4; ++k) SetControlText(kFirstCoefficient + k, coefficients[k]);
  const int last = window_.Points().LastPoint();
  SetControlText(kSideVertex, last >= 0 ? window_.Points().PointLabelText(last) : "");
  SetChecked(kThroughPoints, true);
  for (const int other : {kByEquation, kPerpendicular, kParallel}) SetChecked(other, false);
  SetChecked(kDiscard, false);
  SetChecked(kHideLabels, false);
}

std::string TSliceDlg::Text(int id, std::size_t most) const {
  std::string text = ControlText(id);
  if (text.size() > most) text.resize(most);
  return text;
}

bool TSliceDlg::HandleButton(int id) {
  switch (id) {
    case CM_APPLY: CmApplySliceDialog(); return true;
    case CM_UNDO: CmUndoSliceDialog(); return true;
    default: return false;
  }
}

void TSliceDlg::OnControlChanged(int id) {
  // The four ways of giving the plane stand in different rows: one chosen unchooses the others.
  const int radios[4] = {kThroughPoints, kByEquation, kPerpendicular, kParallel};
  if (std::find(std::begin(radios), std::end(radios), id) != std::end(radios) && IsChecked(id)) {
    for (const int other : radios) {
      if (other != id) SetChecked(other, false);
    }
  }
  // A plane's button puts the caret into the first text of its plane.
  int edit = -1;
  if (id == kThroughPoints) edit = kPlanePoints;
  if (id == kByEquation) edit = kFirstCoefficient;
  if (id == kPerpendicular) edit = kLine;
  if (id == kParallel) edit = kFirstLine;
  if (edit > 0 && IsChecked(id)) FocusControl(edit);
}

void TSliceDlg::CmApplySliceDialog() {
  const bool discard = IsChecked(kDiscard);
  const bool hide = IsChecked(kHideLabels);
  const std::string side = Text(kSideVertex, kFieldText);
  const std::string vertices = Text(kVertices, kVertexText);
  if (IsChecked(kByEquation)) {
    window_.SliceByEquation(vertices, Text(kFirstCoefficient, kFieldText), Text(kFirstCoefficient + 1, kFieldText),
                            Text(kFirstCoefficient + 2, kFieldText), Text(kFirstCoefficient + 3, kFieldText), side,
                            discard, hide);
  } else if (IsChecked(kThroughPoints)) {
    window_.SliceThroughThreePoints(vertices, Text(kPlanePoints, kFieldText), side, discard, hide);
  } else if (IsChecked(kPerpendicular)) {
    window_.SliceThroughPointByDirections(vertices, Text(kPoint, kFieldText), Text(kLine, kFieldText), "", side,
                                          discard, hide, false);
  } else {
    window_.SliceThroughPointByDirections(vertices, Text(kPoint, kFieldText), Text(kFirstLine, kFieldText),
                                          Text(kSecondLine, kFieldText), side, discard, hide, true);
  }
}

void TSliceDlg::CmUndoSliceDialog() { window_.UndoLastCut(); }
