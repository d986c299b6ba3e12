#pragma once
// The 3-D view layer of the space windows: the commands that change only how the figure is seen, never its
// history. The eye moves closer, farther or very far along its line of sight, takes the isometric place or turns
// (the turns themselves are TKestPWin's); the turning step is typed in degrees; the axes get hand-set lengths,
// arrows and names. Every eye move clears the animation trail, projects anew and repaints from the background
// up; the settings repaint the figure layer.
#include <string>

#include "platform/CommandRouting.h"
#include "space/TKestPSWin.h"

class TKestQWin : public CommandLayer<TKestQWin, TKestPSWin> {
 public:
  TKestQWin(Window* parent, const std::string& title);
  ~TKestQWin() override;

  static CommandTable<TKestQWin> Commands();

  void RefreshMenuChecks(bool redrawMenuBar) override;

  void CmEyeCloser();
  void CmEyeFarther();
  void CmEyeMuchFarther();
  void CmIsometric();
  // The turning step in degrees (an expression); a text that does not evaluate to a finite number is refused with
  // ERR_UNINTELLIGIBLE and the step stays.
  void CmTurnAngle();
  // The axis lengths (dialog AXLEN): "zamrzni" takes three positive lengths and keeps them, "odustani" gives the
  // axes back to the scene (the lengths stay stored).
  void CmAxisLengths();
  void CmAxisArrows();
  void CmAxisLabels();

 private:
  // The figure layer painted anew after a change of the axes.
  void AxesChanged();
};
