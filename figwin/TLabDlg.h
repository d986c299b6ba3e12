#pragma once
// The point-marker dialog: for the listed points, whether their labels are shown and which marker is drawn
// (none, dot, small circle, diagonal cross, upright cross). "primijeni" applies it; the dialog stays until it is
// closed.
#include "shell/TDlg.h"

class TKest10Win;

class TLabDlg : public TDlg {
 public:
  static constexpr int kLabelsEdit = 211;
  static constexpr int kShowCheck = 271;
  static constexpr int kFirstMarkerRadio = 251;  // 251 no marker ... 255 upright cross: the marker kinds 0 to 4
  static constexpr int kApplyButton = 91;

  explicit TLabDlg(TKest10Win& window);
  // The listed points take the shown flag and the checked marker. False when the text names no point.
  bool Apply();

 protected:
  void SetupDialog() override;
  void Ok() override {}
  bool HandleButton(int id) override;

 private:
  TKest10Win& window_;
};
