#pragma once
// The pick-a-curve dialogs of the figure windows: the user picks one or two curves from lists of the figure's
// circles (or conics) instead of typing labels, and the dialog hands the picked table indices to a builder of the
// window. Each stays open (modeless): "crtaj" builds, "poništi" takes back the last step when it is of the
// dialog's own kind, "zatvori" and Escape hide it, Enter does nothing. A list's line k is curve k of the table.
#include <string>
#include <vector>

#include "figure/StepCodes.h"
#include "shell/WindowDialog.h"

class TKest11Win;

class TNonLinDlg : public KeptWindowDialog<TNonLinDlg, TKest11Win> {
 public:
  TNonLinDlg(TKest11Win& window, DialogName resource, int lists, int curveKind, StepCode undoCode);
  static DialogButtons<TNonLinDlg> Buttons();

  // -1 when the list is empty, 0 when it holds one line (no choice needed), else the chosen line (-1 for none).
  int PickedCurveIndex(ControlId listId) const;
  // The lists filled anew from the figure; a chosen line stays chosen while the list still has it.
  virtual void RefreshLists();
  // The two buttons; a refused apply shows its message and leaves the dialog as it is.
  void Apply();
  virtual void UndoLast();
  int CurveKind() const { return curveKind_; }

 protected:
  void SetupDialog() override;
  // Builds from the picked curves; returns the status to show (0 when built).
  virtual short Draw() = 0;

 private:
  void CmUndo() { UndoLast(); }

  int lists_;
  int curveKind_;
  StepCode undoCode_;
};

// "briši kružnicu": deletes the picked circle; "poništi brisanje" brings it back.
class TDelCircDlg : public TNonLinDlg {
 public:
  explicit TDelCircDlg(TKest11Win& window);

 protected:
  bool HandleButton(ControlId id) override;
  short Draw() override;
};

// "Soddyjeve kružnice": three circles that touch in pairs, chosen in the list (a line is chosen or let go by
// clicking it; chosen lines are marked with "* ").
class TSoddyDlg : public TNonLinDlg {
 public:
  explicit TSoddyDlg(TKest11Win& window);
  const std::vector<int>& Chosen() const { return chosen_; }
  void RefreshLists() override;

 protected:
  void OnControlChanged(ControlId id) override;
  short Draw() override;

 private:
  void ShowChosen();
  std::vector<int> chosen_;
  std::vector<std::string> lines_;
};

// "presjek pravac-kružnica": the line typed by two labels with the picked circle (kind 0) or conic (kind 1).
class TLCIntDlg : public TNonLinDlg {
 public:
  TLCIntDlg(TKest11Win& window, int curveKind);
  static constexpr int kLineLength = 18;

 protected:
  void SetupDialog() override;
  short Draw() override;
};

// Two picked circles: their meetings ("presjek kružnica-kružnica", 105) or their common tangents ("zajedničke
// tangente", 137; the inner ones while "unutrašnja" is checked); in the space window two picked spheres and their
// common tangent cone (311).
class TCurvCurvDlg : public TNonLinDlg {
 public:
  TCurvCurvDlg(TKest11Win& window, StepCode code);
  StepCode Code() const { return code_; }

 protected:
  short Draw() override;

 private:
  StepCode code_;
};

// "tangente": the tangents from a typed point to the picked circle (kind 0) or conic (kind 1). It remembers the
// codes of the steps it made, newest first; "poništi" takes back the newest while it is the figure's last step.
class TCurvPtDlg : public TNonLinDlg {
 public:
  TCurvPtDlg(TKest11Win& window, int curveKind);
  static constexpr int kPointLength = 48;
  const std::vector<StepCode>& MadeCodes() const { return made_; }
  // "poništi" is offered only while the newest code made here is that of the figure's last step.
  bool CanUndo() const;
  void UndoLast() override;
  void RefreshLists() override;

 protected:
  void SetupDialog() override;
  short Draw() override;
  // What "crtaj" builds from the picked curve and the typed text: the tangents from the typed point.
  virtual short MakeFromPick(int curve, const std::string& text);

 private:
  void ShowUndoState();
  std::vector<StepCode> made_;
};
