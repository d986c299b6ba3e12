/*
 * Fills the polyhedra list for the chosen category, turns the selected row and its options into
 * one draw call on the window, and remembers what it drew so that it can be taken back. A change
 * of category refills the list, and a change of row only decides which optional controls show.
 * DrawSelected and UndoLast share undoStack_: the first pushes a step code after a successful
 * draw, the second pops it after a successful undo. Both then refresh the undo button, which also
 * depends on the window's history.
 */
#include "space/TPolyLibDlg.h"

#include <cmath>

#include "base/StatusCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/StringIds.h"
#include "space/model/SpaceSteps.h"
#include "space/TKestRMWin.h"
#include "space/solids/LibraryCodeTable.h"

namespace {

// A label is at most a letter, two primes and a subscript of two digits.
constexpr int kLabelLength = 8;
constexpr int kSidesLength = 4;

}  // namespace

TPolyLibDlg::TPolyLibDlg(TKestRMWin& window) : KeptColourDialog(window, DialogName{"POLYLIB"}) {}

DialogButtons<TPolyLibDlg> TPolyLibDlg::Buttons() {
  static constexpr DialogButton<TPolyLibDlg> kButtons[] = {{POLYLIB::APPLY, &TPolyLibDlg::DrawSelected},
                                                           {POLYLIB::UNDO, &TPolyLibDlg::UndoLast},
                                                           {POLYLIB::COLOUR, &TPolyLibDlg::ChooseColour}};
  return kButtons;
}

void TPolyLibDlg::SetupDialog() {
  TDlg::SetupDialog();
  // The checked button is taken from category_, so the buttons agree with the list that FillList
  // builds below from the same field.
  for (int c = 0; c < kLibraryCategoryCount; ++c) SetChecked(POLYLIB::CATEGORIES.At(c), c == category_);
  SetTextLimit(POLYLIB::EDGE, STEP_TEXT_PIECE_LENGTH);
  SetControlText(POLYLIB::EDGE, "1.00");
  SetTextLimit(POLYLIB::CENTRE, kLabelLength);
  const int last = window_.Points().LastPoint();
  SetControlText(POLYLIB::CENTRE, last >= 0 ? window_.Points().PointLabelText(last) : "");
  SetChecked(POLYLIB::AT_CENTRE, false);
  SetChecked(POLYLIB::MIRROR, false);
  SetChecked(POLYLIB::ONE_COLOUR, false);
  SetTextLimit(POLYLIB::SIDES, kSidesLength);
  SetControlText(POLYLIB::SIDES, "7");
  FillList();
  RefreshControls();
}

void TPolyLibDlg::OnControlChanged(ControlId id) {
  // The upper bound keeps a button beyond the library's categories from being used as a category
  // number.
  if (const int category = POLYLIB::CATEGORIES.IndexOf(id); category >= 0 && category < kLibraryCategoryCount) {
    // Only a button that is now checked selects its category; a change that leaves it unchecked
    // must not refill the list.
    if (IsChecked(id)) SelectCategory(category);
  } else if (id == POLYLIB::SOLIDS) {
    RefreshControls();
  }
}

void TPolyLibDlg::SelectCategory(int category) {
  // The category is stored first because FillList and RefreshControls both read it, and the
  // controls come last because they depend on the row FillList selects.
  category_ = category;
  FillList();
  RefreshControls();
}

void TPolyLibDlg::FillList() {
  ClearList(POLYLIB::SOLIDS);
  const int rows = LibraryCategoryRows(category_);
  for (int row = 0; row < rows; ++row) AddListItem(POLYLIB::SOLIDS, LibraryRowText(category_, row));
  SelectListItem(POLYLIB::SOLIDS, 0);
}

// An empty list gives -1, which DrawSelected treats as nothing to draw. A list of one row gives 0
// without asking for the selection, so a single solid can be drawn even when it is not
// highlighted.
int TPolyLibDlg::SelectedRow() const {
  const int count = ListCount(POLYLIB::SOLIDS);
  if (count <= 0) return -1;
  if (count == 1) return 0;
  return SelectedListItem(POLYLIB::SOLIDS);
}

void TPolyLibDlg::RefreshControls() {
  const int row = SelectedRow();
  ShowControl(POLYLIB::MIRROR, PolyLibMirrorAllowed(category_, row));
  const bool sides = PolyLibNeedsN(category_, row);
  ShowControl(POLYLIB::SIDES, sides);
  ShowControl(POLYLIB::SIDES_LABEL, sides);
  RefreshUndoButton();
}

void TPolyLibDlg::DrawSelected() {
  const int row = SelectedRow();
  if (row < 0) return;
  const std::string edge = ControlText(POLYLIB::EDGE);
  // A centre of -1 is what the window gets when the user asked for no particular centre.
  int centre = -1;
  if (IsChecked(POLYLIB::AT_CENTRE)) {
    centre = window_.Points().FindPointByLabel(ControlText(POLYLIB::CENTRE));
    // A centre asked for and not found draws nothing: the solid would land somewhere the user did not choose.
    if (centre < 0 || !window_.Points().PointExists(centre)) {
      window_.ErrorBox(ERR_NOT_FOUND);
      return;
    }
  }
  // With the one-colour box unchecked, -1 is passed instead of colour_, which keeps its value for
  // the next time.
  const int colour = IsChecked(POLYLIB::ONE_COLOUR) ? colour_ : -1;
  const int code = LibraryStepCode(category_, row);
  short status = 0;
  if (PolyLibNeedsN(category_, row)) {
    status = window_.DrawLibraryPrism(code, edge, ControlText(POLYLIB::SIDES), colour, centre);
  } else {
    const int variant = LibraryRowVariant(category_, row, IsChecked(POLYLIB::MIRROR));
    status = window_.DrawLibraryPolyhedron(code, edge, colour, variant, centre);
  }
  // Only a status of 0 records the solid, so a refused draw leaves nothing for UndoLast to take
  // back.
  if (status == 0) undoStack_.push_back(static_cast<StepCode>(code));
  RefreshUndoButton();
}

bool TPolyLibDlg::CanUndo() const {
  // With a single step in the done list the button stays disabled even though undoStack_ holds
  // that solid; a second step enables it.
  return !undoStack_.empty() && window_.History().DoneList().size() >= 2;
}

void TPolyLibDlg::UndoLast() {
  // This test also keeps back() below from being called on an empty stack.
  if (!CanUndo()) return;
  // The stack loses its solid only when the window took it back: another step drawn since stays, and so does
  // the record of the solid under it.
  if (window_.UndoRedoStep(undoStack_.back()) == 1) {
    undoStack_.pop_back();
  } else {
    window_.ErrorBox(ERR_CANNOT_UNDO);
  }
  RefreshUndoButton();
}

void TPolyLibDlg::ChooseColour() {
  window_.OpenColorPicker(STR_SOLID_FACE_COLOUR, &colour_, -1, nullptr);
}

void TPolyLibDlg::RefreshUndoButton() { EnableControl(POLYLIB::UNDO, CanUndo()); }
