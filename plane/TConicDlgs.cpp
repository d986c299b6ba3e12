/*
 * Dialogs that show the conics kept in a plane window's three lists, add conics from typed point
 * labels, delete them and place points on them. The base class handles the list, and each derived
 * class supplies its record list through Nodes and its rows through ShowConicList. Drawing checks
 * the labels, encodes a record and prepends it; ConicsChanged then notifies the window and refills
 * the list. Row i always shows record i, so a selected row serves directly as a record index.
 */
#include "plane/TConicDlgs.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/StatusCodes.h"
#include "docwin/FontSlot.h"
#include "figure/RecordIo.h"
#include "figure/StepCodes.h"
#include "figure/TypedLabels.h"
#include "plane/model/Conics.h"
#include "plane/model/KeptRecordLists.h"
#include "plane/TKestEWin.h"
#include "platform/MessageBox.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

constexpr int kTextLimit = 40;
constexpr int kColourSlot = 4;

// The labels of points from..to that exist in the table, one after another.
std::string LabelsOfPoints(const PointTables& points, int from, int to) {
  std::string labels;
  // Callers count back from the last point, so the start can be negative in a small figure and is
  // raised to 0. With no points the range is empty and so is the text.
  for (int i = std::max(from, 0); i <= to; ++i) labels += points.PointLabelText(i);
  return labels;
}

bool AllDifferent(const std::vector<int>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t k = i + 1; k < points.size(); ++k) {
      if (points[i] == points[k]) return false;
    }
  }
  return true;
}

}  // namespace

// The shared part.

TConicListDlg::TConicListDlg(TKestEWin& window, DialogName resource) : KeptColourDialog(window, resource) {}

DialogButtons<TConicListDlg> TConicListDlg::Buttons() {
  // CONIC5PT has neither DRAW_CONIC nor UNDO: its conic is drawn by the button under its list.
  static constexpr DialogButton<TConicListDlg> kButtons[] = {
      {CONIC_LIST::DELETE, &TConicListDlg::DeleteConic},    {CONIC_LIST::DELETE_ALL, &TConicListDlg::DeleteAllConics},
      {CONIC_LIST::COLOUR, &TConicListDlg::EditColour},     {CONIC_LIST::DRAW_CONIC, &TConicListDlg::DrawConic},
      {CONIC_LIST::APPLY, &TConicListDlg::ApplyBelowList}, {CONIC_LIST::UNDO, &TConicListDlg::UndoPointOnConic}};
  return kButtons;
}

// Derived setups call this last, once their fields are filled; the ShowConicList reached here is
// the derived class's.
void TConicListDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetControlFont(CONIC_LIST::CONICS, window_.Fonts()[kListFontSlot].font);
  ShowConicList();
}

void TConicListDlg::EditColour() { window_.EditColorSlot(kColourSlot); }

void TConicListDlg::UndoPointOnConic() { window_.UndoRedoStep(STEP_POINT_ON_CONIC); }

// Gives -1 for an empty list and -2 when several conics are listed but none is selected, after
// showing the error itself. Callers therefore only test for a negative index and report nothing
// more. A single conic needs no selection.
int TConicListDlg::SelectedConicIndex() {
  const int count = ListCount(CONIC_LIST::CONICS);
  if (count == 0) return -1;
  if (count == 1) return 0;
  const int selected = SelectedListItem(CONIC_LIST::CONICS);
  if (selected < 0) {
    window_.ErrorBox(ERR_CHOOSE);
    return -2;
  }
  return selected;
}

void TConicListDlg::ConicsChanged() {
  window_.ConicListsChanged();
  ShowConicList();
}

void TConicListDlg::DeleteConic() {
  const int index = SelectedConicIndex();
  if (index < 0 || index >= Nodes().Count()) return;
  Nodes().Remove(index);
  ConicsChanged();
  // The selection stays on the same row, which now shows the next conic: deleting row 1 of 3
  // selects the former row 2. After deleting the last row it goes to row 0.
  SelectListItem(CONIC_LIST::CONICS, index < ListCount(CONIC_LIST::CONICS) ? index : 0);
}

void TConicListDlg::DeleteAllConics() {
  if (MessageBox(&window_, ResourceStringOrEmpty(STR_DELETE_ALL_ITEMS), ResourceStringOrEmpty(STR_CAREFUL),
                 MessageBoxButtons::YesNo) != kIdYes) {
    return;
  }
  Nodes().Clear();
  ConicsChanged();
}

// Lists A and B.

TConicDlg::TConicDlg(TKestEWin& window, bool twoFoci)
    : TConicListDlg(window, DialogName{"CONIC3PT"}), twoFoci_(twoFoci) {}

KeptRecordList& TConicDlg::Nodes() { return twoFoci_ ? window_.PlaneLists().conicsA : window_.PlaneLists().conicsB; }

void TConicDlg::SetupDialog() {
  const PointTables& points = window_.Points();
  const int n = points.LastPoint();
  for (const ControlId id : {CONIC_LIST::FIRST_POINTS, CONIC_LIST::SECOND_POINTS, CONIC_LIST::PARAMETER, CONIC_LIST::ECCENTRICITY}) {
    SetTextLimit(id, kTextLimit);
  }
  // Must be set before ShowPrompts runs below, which chooses the prompts by this mode.
  SetChecked(CONIC_LIST::ECCENTRICITY_MODE, true);
  if (twoFoci_) {
    SetTitle(ResourceStringOrEmpty(STR_CONICS_BY_TWO_POINTS));
    // The foci only: the first points and the kind are not asked for.
    for (const ControlId id : {CONIC_LIST::FIRST_POINTS, CONIC_LIST::FIRST_PROMPT, CONIC_LIST::ELLIPSE, CONIC_LIST::HYPERBOLA}) ShowControl(id, false);
    SetControlText(CONIC_LIST::SECOND_POINTS, LabelsOfPoints(points, n - 1, n));
    SetControlText(CONIC_LIST::ECCENTRICITY, "0.6");
  } else {
    // The last point goes into the second field and the two before it into the first: with last
    // point 4, points 2 and 3 form the pair and 4 stands alone.
    SetControlText(CONIC_LIST::SECOND_POINTS, LabelsOfPoints(points, n, n));
    SetControlText(CONIC_LIST::FIRST_POINTS, LabelsOfPoints(points, n - 2, n - 1));
    SetControlText(CONIC_LIST::ECCENTRICITY, "1.0");
  }
  SetControlText(CONIC_LIST::PARAMETER, "1.0");
  ShowPrompts();
  TConicListDlg::SetupDialog();
}

void TConicDlg::ShowPrompts() {
  if (twoFoci_) {
    SetControlText(CONIC_LIST::SECOND_PROMPT, ResourceStringOrEmpty(STR_FOCI));
    return;
  }
  // In eccentricity mode the pair spans the directrix and the single point is the focus; in the
  // other modes the pair are the foci and the single point lies on the conic.
  const bool directrix = IsChecked(CONIC_LIST::ECCENTRICITY_MODE);
  SetControlText(CONIC_LIST::FIRST_PROMPT, ResourceStringOrEmpty(directrix ? STR_DIRECTRIX : STR_FOCI));
  SetControlText(CONIC_LIST::SECOND_PROMPT, ResourceStringOrEmpty(directrix ? STR_FOCUS : STR_POINT_ON_CONIC));
}

void TConicDlg::OnControlChanged(ControlId id) {
  if (id != CONIC_LIST::ELLIPSE && id != CONIC_LIST::ECCENTRICITY_MODE && id != CONIC_LIST::HYPERBOLA) return;
  ShowPrompts();
  FocusControl(id == CONIC_LIST::ECCENTRICITY_MODE ? CONIC_LIST::ECCENTRICITY : CONIC_LIST::FIRST_POINTS);
}

void TConicDlg::ShowConicList() {
  ClearList(CONIC_LIST::CONICS);
  const KeptRecordList& nodes = Nodes();
  for (int i = 0; i < nodes.Count(); ++i) {
    AddListItem(CONIC_LIST::CONICS, window_.Figure().DescribeConicNode(DecodeConicNode(nodes.Record(i))));
  }
}

short TConicDlg::DrawConic() {
  const short status = twoFoci_ ? DrawConicByFoci() : DrawConicByThreePoints();
  // Only positive codes bring up a message. DrawConicByThreePoints returns -1 for labels it cannot
  // use, which ends the command silently.
  if (status > 0) window_.ErrorBox(status);
  return status;
}

// Fills the node only when the expression evaluates and the value is accepted. The node keeps both
// the typed text and its value.
short TConicDlg::ReadEccentricity(ConicNode& node) {
  const std::string text = ControlText(CONIC_LIST::ECCENTRICITY).substr(0, kTextLimit);
  Real e = 0;
  const short status = window_.Figure().Evaluator().EvaluateNumber(text, e);
  if (status != 0) return status;
  // Written as a negation so that a value that is not a number is refused along with negative
  // ones; 0 is accepted.
  if (!(e >= 0)) return ERR_NOT_POSITIVE;
  // Clearing first leaves a terminating zero after the copy, which takes at most one character
  // less than the field holds.
  std::memset(node.text, 0, sizeof node.text);
  text.copy(node.text, CONIC_NODE_TEXT_SIZE - 1);
  node.value = e;
  return 0;
}

// Sets the colour for both kinds of conic, so callers fill in everything else first. The new
// record goes to the front and appears as row 0.
void TConicDlg::AddNode(ConicNode& node) {
  node.colour = window_.ColorSlotAt(kColourSlot).index;
  uint8_t record[kConicNodeSize] = {};
  EncodeConicNode(node, record);
  Nodes().Prepend(record);
  ConicsChanged();
}

short TConicDlg::DrawConicByFoci() {
  const std::vector<int> foci = Flatten(TypedLabelGroups(window_.Points(), ControlText(CONIC_LIST::SECOND_POINTS)));
  if (foci.size() != 2) return ERR_CONTRADICTORY_DATA;
  // A negative entry stands for a label that names no point; it is tested before the comparison so
  // that two unknown labels are not reported as equal.
  if (foci[0] < 0 || foci[1] < 0) return ERR_NOT_FOUND;
  if (foci[0] == foci[1]) return ERR_LABEL_EXISTS;
  ConicNode node;
  const short status = ReadEccentricity(node);
  if (status != 0) return status;
  node.a = static_cast<short>(foci[0]);
  node.b = static_cast<short>(foci[1]);
  // A conic given by its foci has only two points, so the third reference repeats the second and
  // still names a real point.
  node.c = node.b;
  node.kind = CONIC_A_KIND;
  AddNode(node);
  return 0;
}

short TConicDlg::DrawConicByThreePoints() {
  const PointTables& points = window_.Points();
  const std::vector<int> pair = Flatten(TypedLabelGroups(points, ControlText(CONIC_LIST::FIRST_POINTS)));
  const std::vector<int> third = Flatten(TypedLabelGroups(points, ControlText(CONIC_LIST::SECOND_POINTS)));
  if (pair.size() != 2 || third.size() != 1) return -1;
  const std::vector<int> all = {pair[0], pair[1], third[0]};
  for (const int p : all) {
    if (p < 0) return -1;
  }
  if (!AllDifferent(all)) return -1;
  ConicNode node;
  // With neither ellipse nor hyperbola checked, the conic is taken by focus and directrix.
  node.kind = IsChecked(CONIC_LIST::ELLIPSE)     ? CONIC_B_ELLIPSE
              : IsChecked(CONIC_LIST::HYPERBOLA) ? CONIC_B_HYPERBOLA
                                           : CONIC_B_FOCUS_DIRECTRIX;
  // Ellipse and hyperbola ask for no eccentricity and keep this text and value; for focus and
  // directrix ReadEccentricity overwrites both.
  std::strcpy(node.text, "1.0");
  node.value = 1;
  if (node.kind == CONIC_B_FOCUS_DIRECTRIX) {
    const short status = ReadEccentricity(node);
    if (status != 0) return status;
  }
  node.a = static_cast<short>(all[0]);
  node.b = static_cast<short>(all[1]);
  node.c = static_cast<short>(all[2]);
  AddNode(node);
  return 0;
}

short TConicDlg::PlacePoint() {
  const int index = SelectedConicIndex();
  // Nothing is placed without a conic, and 0 is returned because SelectedConicIndex has already
  // shown any message.
  if (index < 0) return 0;
  // The last argument tells the window which list the index belongs to: 2 for conics by two foci,
  // 3 for the others.
  return window_.MakePointOnConic(index, ControlText(CONIC_LIST::PARAMETER).substr(0, kTextLimit), twoFoci_ ? 2 : 3);
}

// List C.

TConic5Dlg::TConic5Dlg(TKestEWin& window) : TConicListDlg(window, DialogName{"CONIC5PT"}) {}

KeptRecordList& TConic5Dlg::Nodes() { return window_.PlaneLists().conicsC; }

void TConic5Dlg::SetupDialog() {
  const PointTables& points = window_.Points();
  SetTextLimit(CONIC_LIST::POINTS, kTextLimit);
  // Proposes the last five points. A figure with fewer gives a shorter text, which DrawConic
  // refuses until more labels are typed.
  SetControlText(CONIC_LIST::POINTS, LabelsOfPoints(points, points.LastPoint() - 4, points.LastPoint()));
  TConicListDlg::SetupDialog();
}

void TConic5Dlg::ShowConicList() {
  ClearList(CONIC_LIST::CONICS);
  const KeptRecordList& nodes = Nodes();
  const PointTables& points = window_.Points();
  for (int i = 0; i < nodes.Count(); ++i) {
    const Conic5Node node = DecodeConic5Node(nodes.Record(i));
    std::string line;
    for (const short p : node.points) line += points.PointLabelText(p);
    AddListItem(CONIC_LIST::CONICS, line);
  }
}

short TConic5Dlg::DrawConic() {
  const std::vector<int> named = Flatten(TypedLabelGroups(window_.Points(), ControlText(CONIC_LIST::POINTS)));
  short status = 0;
  // Labels after the fifth are ignored, not refused.
  if (named.size() < 5) status = ERR_TOO_FEW_VERTICES;
  // The status test in the loop condition keeps named[k] from being read when fewer than five
  // labels were found; the comparison below is guarded in the same way.
  for (std::size_t k = 0; k < 5 && status == 0; ++k) {
    if (named[k] < 0) status = ERR_TOO_FEW_VERTICES;
  }
  if (status == 0 && !AllDifferent({named.begin(), named.begin() + 5})) status = ERR_LABEL_EXISTS;
  if (status != 0) {
    window_.ErrorBox(status);
    return status;
  }
  Conic5Node node;
  InitConic5Node(node);
  // The order typed is kept, and ShowConicList prints the labels in that order.
  for (int k = 0; k < 5; ++k) node.points[k] = static_cast<short>(named[static_cast<std::size_t>(k)]);
  node.colour = window_.ColorSlotAt(kColourSlot).index;
  uint8_t record[CONIC5_NODE_FILE_SIZE] = {};
  EncodeConic5Node(node, record);
  Nodes().Prepend(record);
  ConicsChanged();
  return 0;
}
