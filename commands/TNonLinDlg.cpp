/*
 * Turns lines picked in a dialog's lists into calls to the window's builders. A button leads to
 * Apply, which runs the derived class's Draw and shows a positive status as an error. The
 * constructors tell the base how many lists to fill, with which kind of curve, and which step code
 * undoing asks for. The Soddy dialog keeps its own set of chosen lines, and the tangent dialog its
 * own record of steps made, in place of the base's simpler handling.
 */
#include "commands/TNonLinDlg.h"

#include <algorithm>

#include "base/StatusCodes.h"
#include "commands/ChosenLines.h"
#include "commands/TKest11Win.h"
#include "figure/ObjectLookup.h"
#include "resources/StringIds.h"
#include "resources/ControlIds.h"

namespace {

// A text read from an edit, cut to the field's length.
std::string Cut(std::string text, int length) {
  // The size is compared first because resize would pad a shorter text with null characters.
  if (text.size() > static_cast<std::size_t>(length)) text.resize(static_cast<std::size_t>(length));
  return text;
}

// The common tangents of two circles, or the common tangent cones of two spheres in the space window.
bool IsCommonTangentCode(StepCode code) { return code == STEP_COMMON_TANGENTS || code == STEP_SPHERE_COMMON_TANGENTS; }

// An index within the table is not enough, since an entry can stay there with its alive mark
// cleared. The range test comes first because it guards the indexing; Last() is itself a valid
// index.
bool CircleAlive(const TKest11Win& window, int circle) {
  const FigureObjectTables& objects = window.Figure().Objects();
  return circle >= 0 && circle <= objects.circles.Last() && objects.circles[circle].alive != 0;
}

}  // namespace

TNonLinDlg::TNonLinDlg(TKest11Win& window, DialogName resource, int lists, int curveKind, StepCode undoCode)
    : KeptWindowDialog(window, resource), lists_(lists), curveKind_(curveKind), undoCode_(undoCode) {}

DialogButtons<TNonLinDlg> TNonLinDlg::Buttons() {
  static constexpr DialogButton<TNonLinDlg> kButtons[] = {{CURVE_LISTS::DRAW, &TNonLinDlg::Apply},
                                                          {CURVE_LISTS::UNDO, &TNonLinDlg::CmUndo}};
  return kButtons;
}

void TNonLinDlg::SetupDialog() {
  TDlg::SetupDialog();
  // A virtual call, so a derived dialog fills its lists in its own way already during setup.
  RefreshLists();
}

void TNonLinDlg::RefreshLists() {
  for (int k = 0; k < lists_; ++k) {
    const ControlId id = CURVE_LISTS::LISTS.At(k);
    const int chosen = SelectedListItem(id);
    window_.FillCurveList(*this, id, curveKind_);
    if (chosen >= 0 && chosen < ListCount(id)) SelectListItem(id, chosen);
  }
}

int TNonLinDlg::PickedCurveIndex(ControlId listId) const {
  const int count = ListCount(listId);
  if (count == 0) return -1;
  if (count == 1) return 0;
  return SelectedListItem(listId);
}

void TNonLinDlg::Apply() {
  const short status = Draw();
  // Zero and negative statuses pass without a message.
  if (status > 0) window_.ErrorBox(status);
}

// The window is asked to take back a step of this dialog's code; a result of 0 is reported as
// nothing to do.
void TNonLinDlg::UndoLast() {
  if (window_.UndoRedoStep(undoCode_) == 0) window_.ErrorBox(ERR_NOTHING_TO_DO);
}

// Deleting a circle.

TDelCircDlg::TDelCircDlg(TKest11Win& window)
    : TNonLinDlg(window, DialogName{"DELCIRC"}, 1, 0, STEP_DELETE_CIRCLE) {}

// The delete button is not in the table of Buttons(), so it is caught here; other buttons go on to
// the base.
bool TDelCircDlg::HandleButton(ControlId id) {
  if (id == CURVE_LISTS::DELETE) {
    Apply();
    return true;
  }
  return TNonLinDlg::HandleButton(id);
}

short TDelCircDlg::Draw() {
  const int circle = PickedCurveIndex(CURVE_LISTS::FIRST_LIST);
  if (circle < 0) return ERR_CHOOSE;
  // The list index may name a circle that is no longer alive, so this is tested before a deletion
  // is recorded.
  if (!CircleAlive(window_, circle)) return ERR_NOT_FOUND;
  return window_.RecordCircleDeletion(circle);
}

// Soddy circles.

TSoddyDlg::TSoddyDlg(TKest11Win& window)
    : TNonLinDlg(window, DialogName{"SODDY"}, 1, 0, STEP_SODDY_CIRCLES) {}

// The window fills the list with plain lines, which are copied to lines_ before ShowChosen
// rewrites them with marks. Choices beyond the new end are dropped: with four lines, a choice of
// 0, 2 and 5 becomes 0 and 2.
void TSoddyDlg::RefreshLists() {
  window_.FillCurveList(*this, CURVE_LISTS::FIRST_LIST, CurveKind());
  lines_.clear();
  for (int k = 0; k < ListCount(CURVE_LISTS::FIRST_LIST); ++k) lines_.push_back(ListItem(CURVE_LISTS::FIRST_LIST, k));
  const int count = static_cast<int>(lines_.size());
  chosen_.erase(std::remove_if(chosen_.begin(), chosen_.end(), [count](int k) { return k >= count; }),
                chosen_.end());
  ShowChosen();
}

// The mark is part of a line's text, so the whole list is rebuilt. Starting from the unmarked
// texts in lines_ keeps marks from piling up.
void TSoddyDlg::ShowChosen() {
  ClearList(CURVE_LISTS::FIRST_LIST);
  for (std::size_t k = 0; k < lines_.size(); ++k) {
    AddListItem(CURVE_LISTS::FIRST_LIST, ChosenLineText(chosen_, static_cast<int>(k), lines_[k]));
  }
}

void TSoddyDlg::OnControlChanged(ControlId id) {
  if (id != CURVE_LISTS::FIRST_LIST) return;
  ToggleChosenLine(chosen_, SelectedListItem(CURVE_LISTS::FIRST_LIST));
  ShowChosen();
}

short TSoddyDlg::Draw() {
  // Three circles make the Soddy circles; any other choice is asked for again.
  if (chosen_.size() != 3) return ERR_CHOOSE;
  // A sorted copy makes the call independent of the clicking order: 4, 1, 3 is passed as 1, 3, 4,
  // while chosen_ keeps its own order.
  std::vector<int> sorted = chosen_;
  std::sort(sorted.begin(), sorted.end());
  return window_.MakeSoddyCircles(sorted[0], sorted[1], sorted[2]);
}

// A line with a circle or a conic.

TLCIntDlg::TLCIntDlg(TKest11Win& window, int curveKind)
    : TNonLinDlg(window, DialogName{"INTLC"}, 1, curveKind,
                 curveKind == 0 ? STEP_LINE_CIRCLE_INTERSECTION : STEP_LINE_CONIC_INTERSECTION) {}

void TLCIntDlg::SetupDialog() {
  TNonLinDlg::SetupDialog();
  std::string line;
  // When no line can be suggested, the edit shows the "not found" message text instead of labels.
  if (!SuggestLineLabels(window_.Figure(), 0, line, nullptr)) {
    line = ResourceStringOrEmpty(StatusMessageId(ERR_NOT_FOUND));
  }
  SetTextLimit(CURVE_LISTS::EDIT, kLineLength);
  SetControlText(CURVE_LISTS::EDIT, line);
}

short TLCIntDlg::Draw() {
  const int curve = PickedCurveIndex(CURVE_LISTS::FIRST_LIST);
  if (curve < 0) return ERR_CHOOSE;
  // Only a circle is checked here; a conic's index goes to the window as it is.
  if (CurveKind() == 0 && !CircleAlive(window_, curve)) return ERR_NOT_FOUND;
  const std::string line = Cut(ControlText(CURVE_LISTS::EDIT), kLineLength);
  return CurveKind() == 0 ? window_.IntersectLineCircle(line, curve) : window_.IntersectLineAndConic(line, curve);
}

// Two circles.

TCurvCurvDlg::TCurvCurvDlg(TKest11Win& window, StepCode code)
    : TNonLinDlg(window, IsCommonTangentCode(code) ? DialogName{"TANCC"} : DialogName{"INTCC"}, 2, 0, code),
      code_(code) {}

// A list without a choice gives -1, which is passed on, so the window's builder decides the
// status. The check box is read only for common tangents.
short TCurvCurvDlg::Draw() {
  const int a = PickedCurveIndex(CURVE_LISTS::FIRST_LIST);
  const int b = PickedCurveIndex(CURVE_LISTS::SECOND_LIST);
  if (IsCommonTangentCode(code_)) return window_.MakeCommonTangents(a, b, IsChecked(CURVE_LISTS::CHECK));
  return window_.IntersectCircles(a, b);
}

// Tangents from a point.

TCurvPtDlg::TCurvPtDlg(TKest11Win& window, int curveKind)
    : TNonLinDlg(window, DialogName{"TANBOX"}, 1, curveKind,
                 curveKind == 0 ? STEP_TANGENTS_FROM_POINT : STEP_CONIC_TANGENTS_FROM_POINT) {}

void TCurvPtDlg::SetupDialog() {
  TNonLinDlg::SetupDialog();
  const PointTables& points = window_.Points();
  SetTextLimit(CURVE_LISTS::EDIT, kPointLength);
  // The figure's last point is offered as a start, or an empty edit when there is none.
  SetControlText(CURVE_LISTS::EDIT, points.LastPoint() >= 0 ? points.PointLabelText(points.LastPoint()) : std::string());
  ShowUndoState();
}

// The step count is taken before building, so a code is remembered only when the build succeeded
// and really added a step. The code comes from the step list itself, so it is right for whatever
// step an override of MakeFromPick records.
short TCurvPtDlg::Draw() {
  const int curve = PickedCurveIndex(CURVE_LISTS::FIRST_LIST);
  const std::string point = Cut(ControlText(CURVE_LISTS::EDIT), kPointLength);
  const std::size_t steps = window_.History().DoneList().size();
  const short status = MakeFromPick(curve, point);
  if (status <= 0 && window_.History().DoneList().size() > steps) {
    made_.insert(made_.begin(), window_.History().DoneList().back().code);
  }
  ShowUndoState();
  return status;
}

short TCurvPtDlg::MakeFromPick(int curve, const std::string& text) {
  return window_.MakeTangentsFromPoint(curve, text, CurveKind());
}

// Comparing codes keeps the button from taking back a step of another kind that was added later.
bool TCurvPtDlg::CanUndo() const {
  const StepList& done = window_.History().DoneList();
  return !made_.empty() && !done.empty() && done.back().code == made_.front();
}

// The state is tested again because the history may have changed since the button was last
// updated. The code leaves made_ before the undo runs, whatever that returns, so the next older
// one is then compared with the new last step.
void TCurvPtDlg::UndoLast() {
  if (!CanUndo()) {
    window_.ErrorBox(ERR_NOTHING_TO_DO);
    ShowUndoState();
    return;
  }
  const StepCode code = made_.front();
  made_.erase(made_.begin());
  if (window_.UndoRedoStep(code) == 0) window_.ErrorBox(ERR_NOTHING_TO_DO);
  ShowUndoState();
}

void TCurvPtDlg::RefreshLists() {
  TNonLinDlg::RefreshLists();
  // Whether undoing is possible depends on the window's history, so the button is updated along
  // with the lists.
  ShowUndoState();
}

void TCurvPtDlg::ShowUndoState() { EnableControl(CURVE_LISTS::UNDO, CanUndo()); }
