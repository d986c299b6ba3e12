#pragma once
// The dialog of the regular polygon given by its side or by its angle (HREGPOLY, "pravilan mnogokut") of the
// hyperbolic and spherical windows: the number of sides, the side length and the interior angle, and the choice
// of which of the two gives the polygon.
#include <string>

#include "shell/TDlg.h"

// The interior angle offered for a regular n-gon, in degrees with one decimal in a field of four: 180 - 360/(n - 1)
// in the hyperbolic plane (a little less than the Euclidean angle), 180 - 360/(n + 1) on the sphere (a little
// more).
std::string RegularPolygonAngleText(int n, bool spherical);

class TKest10Win;

// The dialog over the texts of the count, the side, the angle and the choice ("1": by the side, "2": by the angle),
// as the typed-construction row of the polygon asks them; false when cancelled.
bool AskRegularPolygonBySideOrAngle(TKest10Win& window, std::string* texts);

class THRegPolyDlg : public TDlg {
 public:
  static constexpr int kTextLength = 39;

  // The three texts are shown and, on OK, written back.
  THRegPolyDlg(Window* parent, std::string& count, std::string& side, std::string& angle);
  // After OK: 1 when the side gives the polygon, 2 when the angle does.
  int Choice() const { return choice_; }

 protected:
  void SetupDialog() override;
  void Ok() override;
  void OnControlChanged(ControlId id) override;

 private:
  std::string& count_;
  std::string& side_;
  std::string& angle_;
  int choice_ = 0;
};
