#pragma once
// The dialog NEWTEXT: edits one free text (its words, anchor, background, angle, font and colour). The text is
// changed only when the user confirms; the window's anchor table turns a row of the anchor list into an object.
#include "draw/TextItem.h"
#include "shell/TDlg.h"

class TOAKWint;

class TTextDlg : public TDlg {
 public:
  TTextDlg(TOAKWint& window, TextItem& item);

 protected:
  void SetupDialog() override;
  bool CanClose() override;
  bool HandleButton(ControlId id) override;

 private:
  // The anchor the radio buttons and the list choose; false when "drugo" has no object selected.
  bool ChosenAnchor(int16_t& anchor);
  void ChooseFont();

  TOAKWint& window_;
  TextItem& item_;
  // The font dialog's choice, taken over with the rest on OK.
  TextItem chosen_;
};
