#pragma once
// The measurements dialog MEAS ("mjerni brojevi") of the figure windows: a formula typed into its edit (a
// distance, an angle, any expression over labels, user functions and animation parameters) becomes a measure
// text of the figure, shown with its current value wherever the figure moves; the list shows every measure text
// with its value. A click on a line chooses it or lets it go (chosen lines are marked with "* "); "briši",
// "pokaži", "formula" and "kopiraj" act on the chosen lines. Modal, and made anew from the figure at every
// opening.
#include <string>
#include <vector>

#include "shell/TDlg.h"

class TKest11Win;
struct TextItem;

class TMeasDlg : public TDlg {
 public:
  // The symbol buttons: pi, the square root (with its opening parenthesis), the square and phi.
  // A formula is read up to this many characters.
  static constexpr std::size_t kFormulaLength = 59;
  // The thousands digit of a measure text's display code: the value alone, without the formula.
  static constexpr int kValueOnly = 1000;

  explicit TMeasDlg(TKest11Win& window);

  // The formula of the edit as it is evaluated and stored: at most 59 characters, the letters a to z in upper
  // case (every other character, the symbols among them, as it is).
  static std::string ReadFormula(const std::string& typed);
  // The line of measure text k: its formula and its value (" = ...").
  std::string LineOf(int k) const;
  // The chosen lines, in the order they were chosen.
  const std::vector<int>& Chosen() const { return chosen_; }

  // The buttons. Each returns the status shown (0 when done or when there was nothing to do).
  short ApplyFormula();
  short DeleteChosen();
  short ToggleShown();
  short ToggleFormula();
  short CopyChosen();

 protected:
  void SetupDialog() override;
  void Ok() override {}
  bool HandleButton(ControlId id) override;
  void OnControlChanged(ControlId id) override;

 private:
  void ShowLines();
  // Repaints the figure and marks the document changed; 0, the status of a button that did its work.
  short FigureChanged();
  // Changes each chosen line that still exists; ERR_CHOOSE when none is chosen.
  short ChangeEachChosen(void (*change)(TextItem& text));
  TKest11Win& window_;
  std::vector<int> chosen_;
};
