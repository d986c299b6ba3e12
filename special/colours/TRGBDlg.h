#pragma once
// The values dialog of the colour demonstration (RGB): the red, green and blue channels of the mixed colour, and
// typed ones applied with "primijeni" or Enter; "zatvori" hides it.
#include "shell/TDlg.h"

class TRGBWin;

class TRGBDlg : public TDlg {
 public:
  explicit TRGBDlg(TRGBWin& window);
  // The channels of the colour shown now (unchanged while the triangle is degenerate).
  void ShowRgbValues();

 protected:
  void SetupDialog() override;
  void Ok() override { ApplyTyped(); }
  void Cancel() override { HideDialog(); }
  bool HandleButton(ControlId id) override;

 private:
  void ApplyTyped();
  TRGBWin& window_;
};
