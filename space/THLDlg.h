#pragma once
// The highlighted-segments dialog ("izgled", modeless): the window's list of thick coloured segments and
// vectors drawn over the space figure, newest first. "dodaj" puts the typed segment (two labels), thickness
// (0..100) and "vektor" choice at the head of the list in the dialog's colour; "briši" removes every selected
// line, "briši sve" the whole list after asking. The list is no construction step: every change marks the
// document modified and repaints the figure.
#include <string>

#include "shell/WindowDialog.h"
#include "space/SpaceRender.h"

class TKestQWin;

class THLDlg : public KeptColourDialog<THLDlg, TKestQWin> {
 public:
  explicit THLDlg(TKestQWin& window);
  static DialogButtons<THLDlg> Buttons();

  // The line of one entry: the two labels, ": ", the colour's name, " vektor" for a vector, ", debljina " and the
  // thickness.
  std::string LineOf(const HighlightSegment& segment) const;
  // The list box anew from the window's list.
  void FillList();
  int16_t Colour() const { return colour_; }

  // The buttons. Apply returns whether an entry was added; a thickness outside 0..100 or a text that does not
  // name two different points adds nothing, without a message.
  bool ApplySegment();
  void DeleteSelected();
  void DeleteAll();
  void ChooseColour();

 protected:
  void SetupDialog() override;
  void Ok() override { ApplySegment(); }

 private:
  void PressApply() { ApplySegment(); }
  void ListChanged();

  // The colour of new entries (a palette index), edited by the colour picker while the dialog lives.
  int16_t colour_ = 4;
};
