/*
 * Collects the texts and options of a cut and passes them to one of the window's three slice
 * operations, chosen by the checked plane button. Nothing is parsed here: vertices, points, lines
 * and coefficients all travel as text, cut to a fixed length. The plane buttons are kept exclusive
 * by OnControlChanged, and CmApplySliceDialog relies on that when it tests them one after another.
 * Undo is left entirely to the window.
 */
#include "space/TSliceDlg.h"

#include <algorithm>
#include <iterator>

#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/TKestRMWin.h"

namespace {

// Most characters taken from the vertices field; the other fields are held to the shorter limit
// below.
constexpr std::size_t kVertexText = 39;
constexpr std::size_t kFieldText = 29;

}  // namespace

TSliceDlg::TSliceDlg(TKestRMWin& window) : TDlg(&window, DialogName{"NEWSLICE"}), window_(window) {}

void TSliceDlg::SetupDialog() {
  TDlg::SetupDialog();
  char range[64] = {};
  TextBuffer out(range);
  // The proposed vertices are the label range of the figure's points, written into the local
  // buffer through out.
  window_.Points().LabelRangeText(out);
  SetControlText(NEWSLICE::VERTICES, out.Str());
  SetControlText(NEWSLICE::PLANE_POINTS, "ABC");
  SetControlText(NEWSLICE::POINT, "A");
  SetControlText(NEWSLICE::LINE, "BC");
  SetControlText(NEWSLICE::FIRST_LINE, "AC");
  SetControlText(NEWSLICE::SECOND_LINE, "AB");
  const char* coefficients[4] = {"1.0", "2.0", "3.0", "4.0"};
  // The proposed coefficients give the plane x + 2y + 3z = 4.
  for (int k = 0; k < 4; ++k) SetControlText(NEWSLICE::COEFFICIENTS.At(k), coefficients[k]);
  const int last = window_.Points().LastPoint();
  // A figure without points has no last label to propose, so the side field starts empty.
  SetControlText(NEWSLICE::SIDE_VERTEX, last >= 0 ? window_.Points().PointLabelText(last) : "");
  SetChecked(NEWSLICE::THROUGH_POINTS, true);
  for (const ControlId other : {NEWSLICE::BY_EQUATION, NEWSLICE::PERPENDICULAR, NEWSLICE::PARALLEL}) SetChecked(other, false);
  SetChecked(NEWSLICE::DISCARD, false);
  SetChecked(NEWSLICE::HIDE_LABELS, false);
}

// Cuts an overlong text silently instead of refusing it: 45 characters typed as vertices with a
// limit of 39 arrive as the first 39.
std::string TSliceDlg::Text(ControlId id, std::size_t most) const {
  std::string text = ControlText(id);
  if (text.size() > most) text.resize(most);
  return text;
}

bool TSliceDlg::HandleButton(ControlId id) {
  switch (id) {
    case NEWSLICE::APPLY: CmApplySliceDialog(); return true;
    case NEWSLICE::UNDO: CmUndoSliceDialog(); return true;
    default: return false;
  }
}

void TSliceDlg::OnControlChanged(ControlId id) {
  // The four ways of giving the plane stand in different rows: one chosen unchooses the others.
  const ControlId radios[4] = {NEWSLICE::THROUGH_POINTS, NEWSLICE::BY_EQUATION, NEWSLICE::PERPENDICULAR, NEWSLICE::PARALLEL};
  // Only a button that has become checked clears the others, so a change that unchecks one cannot
  // leave the group without a choice.
  if (std::find(std::begin(radios), std::end(radios), id) != std::end(radios) && IsChecked(id)) {
    for (const ControlId other : radios) {
      if (other != id) SetChecked(other, false);
    }
  }
  // A plane's button puts the caret into the first text of its plane.
  ControlId edit = kNoControl;
  if (id == NEWSLICE::THROUGH_POINTS) edit = NEWSLICE::PLANE_POINTS;
  if (id == NEWSLICE::BY_EQUATION) edit = NEWSLICE::COEFFICIENTS.At(0);
  if (id == NEWSLICE::PERPENDICULAR) edit = NEWSLICE::LINE;
  if (id == NEWSLICE::PARALLEL) edit = NEWSLICE::FIRST_LINE;
  // The caret moves only for a checked button; kNoControl remains for controls that are not plane
  // buttons.
  if (edit != kNoControl && IsChecked(id)) FocusControl(edit);
}

void TSliceDlg::CmApplySliceDialog() {
  const bool discard = IsChecked(NEWSLICE::DISCARD);
  const bool hide = IsChecked(NEWSLICE::HIDE_LABELS);
  const std::string side = Text(NEWSLICE::SIDE_VERTEX, kFieldText);
  const std::string vertices = Text(NEWSLICE::VERTICES, kVertexText);
  // The equation is tested first and the parallel case has no test of its own, so a new way of
  // giving the plane needs its branch before the final else.
  if (IsChecked(NEWSLICE::BY_EQUATION)) {
    window_.SliceByEquation(vertices, Text(NEWSLICE::COEFFICIENTS.At(0), kFieldText), Text(NEWSLICE::COEFFICIENTS.At(1), kFieldText),
                            Text(NEWSLICE::COEFFICIENTS.At(2), kFieldText), Text(NEWSLICE::COEFFICIENTS.At(3), kFieldText), side,
                            discard, hide);
  } else if (IsChecked(NEWSLICE::THROUGH_POINTS)) {
    window_.SliceThroughThreePoints(vertices, Text(NEWSLICE::PLANE_POINTS, kFieldText), side, discard, hide);
  } else if (IsChecked(NEWSLICE::PERPENDICULAR)) {
    // Perpendicular and parallel share one operation: here there is one line, an empty second one
    // and false as the last argument, while the parallel case gives two lines and true.
    window_.SliceThroughPointByDirections(vertices, Text(NEWSLICE::POINT, kFieldText), Text(NEWSLICE::LINE, kFieldText), "", side,
                                          discard, hide, false);
  } else {
    window_.SliceThroughPointByDirections(vertices, Text(NEWSLICE::POINT, kFieldText), Text(NEWSLICE::FIRST_LINE, kFieldText),
                                          Text(NEWSLICE::SECOND_LINE, kFieldText), side, discard, hide, true);
  }
}

void TSliceDlg::CmUndoSliceDialog() { window_.UndoLastCut(); }
