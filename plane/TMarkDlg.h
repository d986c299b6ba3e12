#pragma once
// The marks dialog of the plane windows (resource ACCENTS, command 971): the labels of a mark's points, its kind,
// count and relative size; "crtaj" adds the mark at the head of the figure's list, "briši jednu" deletes the
// selected one (the only one without a selection), "briši sve" all of them after asking. The list shows the marks
// newest first.
#include <string>

#include "shell/WindowDialog.h"

class TKestEWin;

class TMarkDlg : public WindowDialog<TMarkDlg, TKestEWin> {
 public:
  explicit TMarkDlg(TKestEWin& window);
  static DialogButtons<TMarkDlg> Buttons();

  // The buttons' actions. ApplyMark: false (nothing added) when the labels do not all name existing points.
  bool ApplyMark();
  void DeleteMark();
  void DeleteAllMarks();
  // Refills the list, one line per mark, clears the labels and puts the focus there.
  void ShowMarkList();

 protected:
  void SetupDialog() override;
  // Closing the dialog also hides the colour picker.
  void CleanupDialog() override;

 private:
  void PressApply() { ApplyMark(); }
  // The line chosen in a combo box: the one whose text the box shows, else the selected one, else the first.
  int ComboChoice(ControlId id) const;
};
