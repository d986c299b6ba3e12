#pragma once
// The polyhedra library dialog ("imenik poliedara", modeless): the solids of one category in a list, the edge
// length, an optional centre point, the mirror image of the chiral solids, the side number of the n-prism and
// n-antiprism rows and one colour for every face. "nacrtaj" asks the window to draw the chosen solid; "poništi"
// takes back, one by one, the solids the dialog drew, as long as each is still the window's last step.
#include <string>
#include <vector>

#include "figure/ConstructionStep.h"
#include "shell/WindowDialog.h"

class TKestRMWin;

class TPolyLibDlg : public KeptColourDialog<TPolyLibDlg, TKestRMWin> {
 public:
  explicit TPolyLibDlg(TKestRMWin& window);
  static DialogButtons<TPolyLibDlg> Buttons();

  int Category() const { return category_; }
  int16_t Colour() const { return colour_; }
  // The StepCodes of the solids drawn from the dialog and not taken back yet, the newest last.
  const std::vector<StepCode>& UndoStack() const { return undoStack_; }

  // The buttons: draw the selected row, undo the last solid drawn from the dialog, choose the common colour.
  void DrawSelected();
  void UndoLast();
  void ChooseColour();
  // Whether "poništi" can take a solid back: one was drawn from the dialog and it is not the figure's first step.
  bool CanUndo() const;

  // Refreshes the undo button (after any change of the window's history).
  void RefreshUndoButton();

 protected:
  void SetupDialog() override;
  void Ok() override { DrawSelected(); }
  void OnControlChanged(ControlId id) override;

 private:
  void SelectCategory(int category);
  void FillList();
  void RefreshControls();
  int SelectedRow() const;

  int category_ = 0;
  int16_t colour_ = 1;
  std::vector<StepCode> undoStack_;
};
