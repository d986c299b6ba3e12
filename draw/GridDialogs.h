#pragma once
// The grid window's two modeless dialogs. Both are made on first use, hidden (not destroyed) by "zatvori" and
// destroyed with their window. The grid dialog (SETGRID) applies its settings with "primijeni"; Enter does
// nothing there. The view dialog (VIEWALL, or VIEWCEN in the figure windows) sets the view with "postavi".
#include "shell/TDlg.h"

class TGridWin;

// Control ids of SETGRID.
namespace grid_dialog {
inline constexpr int kTickLength = 211;
inline constexpr int kXInterval = 212;
inline constexpr int kXDecimals = 213;
inline constexpr int kXFrequency = 214;
inline constexpr int kYInterval = 215;
inline constexpr int kYDecimals = 216;
inline constexpr int kYFrequency = 217;
inline constexpr int kSectorCount = 218;
inline constexpr int kBothAxes = 251;
inline constexpr int kXAxis = 252;
inline constexpr int kYAxis = 253;
inline constexpr int kPolarAxes = 254;
inline constexpr int kLabelsAtAxes = 255;
inline constexpr int kLabelsOnBorder = 256;
inline constexpr int kAxesShown = 271;
inline constexpr int kTicks = 272;
inline constexpr int kArrows = 273;
inline constexpr int kGridDots = 274;
inline constexpr int kAxisNames = 275;
inline constexpr int kXLabels = 276;
inline constexpr int kXPi = 277;
inline constexpr int kYLabels = 278;
inline constexpr int kYPi = 279;
inline constexpr int kPolarGrid = 280;
inline constexpr int kRectangularGrid = 281;
inline constexpr int kQuadrant1 = 282;  // to 285 for quadrant IV
inline constexpr int kDottedGrid = 286;
inline constexpr int kApply = 91;
}  // namespace grid_dialog

// Control ids of VIEWALL and VIEWCEN.
namespace view_dialog {
inline constexpr int kXMin = 211;
inline constexpr int kXMax = 212;
inline constexpr int kYMin = 213;
inline constexpr int kYMax = 214;
inline constexpr int kCentreX = 215;
inline constexpr int kCentreY = 216;
inline constexpr int kWidth = 217;
inline constexpr int kSetCentre = 251;
inline constexpr int kSetEnds = 252;
}  // namespace view_dialog

class TGridDlg : public TDlg {
 public:
  TGridDlg(TGridWin& window, DialogName resource);
  // The screen's width in pixels when the dialog was set up; tick lengths are typed as a percentage of it.
  int ScreenWidth() const { return screenWidth_; }

 protected:
  void SetupDialog() override;
  void Ok() override {}
  void Cancel() override { HideDialog(); }
  bool HandleButton(int id) override;

 private:
  TGridWin& window_;
  int screenWidth_ = 1024;
};

class TViewDlg : public TDlg {
 public:
  TViewDlg(TGridWin& window, DialogName resource);

 protected:
  void Ok() override;
  void Cancel() override { HideDialog(); }

 private:
  TGridWin& window_;
};
