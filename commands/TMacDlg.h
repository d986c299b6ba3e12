#pragma once
// The definition dialog of a macro (MACDEF): the figure's history, one line per step, in which "počni" and
// "stani" choose the first and last step of the macro; the labels of the variables and of the points they map
// onto when the macro is applied again. "u redu" refuses a range holding a step that a macro cannot replay.
#include <string>
#include <vector>

#include "figure/ConstructionStep.h"
#include "shell/TDlg.h"

class TMacWin;

class TMacDlg : public TDlg {
 public:
  static constexpr int kTextLimit = 255;

  // `range` holds the first and last step on entry and gets the chosen ones on OK, as do the two texts.
  TMacDlg(TMacWin& window, const std::string& history, short range[2], std::string* variables,
          std::string* mapOnto);

  // The status that keeps a range from being a macro (110 relabelling, 111 a point of the mouse, 112 deleting
  // every line, 113 random elements; the last such step of the range decides), or 0.
  static short RangeRefusal(const StepList& steps, int first, int last);

 protected:
  void SetupDialog() override;
  bool HandleButton(ControlId id) override;
  void Ok() override;

 private:
  // The step number of a history line: the number it starts with, else its position in the list.
  int StepOfLine(int line) const;
  void ShowRange();

  TMacWin& window_;
  std::vector<std::string> lines_;
  short* range_;
  short first_;
  short last_;
  std::string* variables_;
  std::string* mapOnto_;
};
