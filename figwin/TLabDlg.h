#pragma once
// The point-marker dialog: for the listed points, whether their labels are shown and which marker is drawn
// (none, dot, small circle, diagonal cross, upright cross). "primijeni" applies it; the dialog stays until it is
// closed.
#include "shell/TDlg.h"

class TKest10Win;

class TLabDlg : public TDlg {
 public:
  explicit TLabDlg(TKest10Win& window);
  // The listed points take the shown flag and the checked marker. False when the text names no point.
  bool Apply();

 protected:
  void SetupDialog() override;
  void Ok() override {}
  bool HandleButton(ControlId id) override;

 private:
  TKest10Win& window_;
};
