#pragma once
// The modeless dialogs of the plane windows' conic lists. TConicDlg edits list A (conics by two foci and an
// eccentricity) or list B (by two foci and a point on the conic, or by a directrix, a focus and an eccentricity) on
// CONIC3PT, and places a point on the chosen conic at a typed parameter (a construction step); TConic5Dlg edits
// list C (conics through five points) on CONIC5PT. A conic is added or removed at once: the window repaints and the
// document is modified. The lists show the conics newest first.
#include <string>

#include "shell/WindowDialog.h"

class TKestEWin;
class KeptRecordList;
struct ConicNode;

// What the conic dialogs share: the list box, deleting one conic or all, the colour of new conics (colour slot 4),
// the buttons and closing (the close button and the close box hide the dialog and the colour picker).
class TConicListDlg : public KeptColourDialog<TConicListDlg, TKestEWin> {
 public:
  TConicListDlg(TKestEWin& window, DialogName resource);
  static DialogButtons<TConicListDlg> Buttons();
  // Refills the list box from the window's list.
  virtual void ShowConicList() = 0;
  // "crtaj": a new conic at the head of the list; the status (shown when positive).
  virtual short DrawConic() = 0;
  // The line the next action works on: -1 for an empty list, 0 for a list of one line, else the selected line;
  // with several lines and none selected "odaberi" is shown and the result is negative.
  int SelectedConicIndex();
  void DeleteConic();
  void DeleteAllConics();

 protected:
  virtual KeptRecordList& Nodes() = 0;
  // The button under the list: a point on the chosen conic, or the conic typed; the status (shown when positive).
  virtual short ApplyBelowList() = 0;
  // After a conic was added or deleted: the window's lists follow, this list is refilled, the window repainted
  // and the document marked modified.
  void ConicsChanged();
  void SetupDialog() override;

 private:
  void EditColour();
  void UndoPointOnConic();
};

// List A (twoFoci) or list B, on CONIC3PT.
class TConicDlg : public TConicListDlg {
 public:
  TConicDlg(TKestEWin& window, bool twoFoci);
  void ShowConicList() override;
  // List B refuses malformed points silently (-1).
  short DrawConic() override;
  // "crtaj točku s rel. koordinatom": a point on the chosen conic. The status (shown when positive).
  short PlacePoint();

 protected:
  KeptRecordList& Nodes() override;
  short ApplyBelowList() override { return PlacePoint(); }
  void SetupDialog() override;
  void OnControlChanged(ControlId id) override;

 private:
  short DrawConicByFoci();
  short DrawConicByThreePoints();
  // The eccentricity edit into the node's text and value: 0, the evaluator's status, or 14 below 0.
  short ReadEccentricity(ConicNode& node);
  // The node, in colour slot 4, at the head of the list.
  void AddNode(ConicNode& node);
  void ShowPrompts();
  bool twoFoci_;
};

// List C, on CONIC5PT.
class TConic5Dlg : public TConicListDlg {
 public:
  explicit TConic5Dlg(TKestEWin& window);
  void ShowConicList() override;
  // The conic through the five typed points.
  short DrawConic() override;

 protected:
  KeptRecordList& Nodes() override;
  short ApplyBelowList() override { return DrawConic(); }
  void SetupDialog() override;
};
