#pragma once
// The variables dialog of the graph window (GRVBLS): the window's texts in a list; "vodor" makes the chosen one
// the horizontal variable, "uspr" the vertical one.
#include "shell/TDlg.h"

class TGraphWin;

inline constexpr int IDC_GRAPH_TEXTS = 293;
inline constexpr int IDC_GRAPH_HORIZONTAL = 881;
inline constexpr int IDC_GRAPH_VERTICAL = 882;
inline constexpr int IDC_GRAPH_HORIZONTAL_NAME = 231;
inline constexpr int IDC_GRAPH_VERTICAL_NAME = 232;

class TVblDlg : public TDlg {
 public:
  explicit TVblDlg(TGraphWin& window);

 protected:
  void SetupDialog() override;
  bool HandleButton(int id) override;
  // OK: changed variables go to the window.
  bool CanClose() override;

 private:
  void ShowNames();

  TGraphWin& window_;
  int horizontal_;
  int vertical_;
};
