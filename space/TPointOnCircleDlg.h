#pragma once
// "točka na kružnici" (TANBOX): a point on a circle picked from the space window's round surfaces (a disk, a
// circle of latitude or a great circle), at the angle typed in degrees from the circle's start, step 404. Each
// press of "crtaj" makes one point; "poništi" takes back the newest point made here while it is the figure's last
// step. Made once by the window, its list refilled when the figure changes.
#include <string>

#include "commands/TNonLinDlg.h"

class TKestQWin;

class TPointOnCircleDlg : public TCurvPtDlg {
 public:
  explicit TPointOnCircleDlg(TKestQWin& window);
  // The angle first proposed.
  static constexpr const char* kFirstAngle = "120";

 protected:
  void SetupDialog() override;
  short MakeFromPick(int curve, const std::string& text) override;

 private:
  TKestQWin& space_;
};
