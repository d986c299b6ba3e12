#pragma once
// The coordinate editor of the plane window (resource GRIDEDIT): "gledaj" shows the vertex whose label is typed,
// "makni" moves it to the typed x and y (a point of a rigid group takes its group along), "poništi" moves it back
// where the last move found it, once. It opens on the figure's last point.
#include <string>

#include "shell/TDlg.h"

class TKestEWin;

class TEdGridDlg : public TDlg {
 public:
  // The longest label, x or y text read from the edits.
  static constexpr std::size_t kTextLength = 20;

  explicit TEdGridDlg(TKestEWin& window);

 protected:
  void SetupDialog() override;
  bool HandleButton(ControlId id) override;

 private:
  void CmLookUpVertex();
  void CmMoveVertex();
  void CmUndoCoordinateEdit();
  void ShowTexts();
  std::string Typed(ControlId id) const;

  TKestEWin& window_;
  std::string x_;
  std::string y_;
  std::string label_;
  std::string previousX_;
  std::string previousY_;
  std::string previousLabel_;
  bool undoAvailable_ = false;
};
