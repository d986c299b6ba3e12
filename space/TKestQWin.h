#pragma once
// The 3-D view layer of the space windows: the commands that change only how the figure is seen, never its
// history. The eye moves closer, farther or very far along its line of sight, takes the isometric place or turns
// (the turns themselves are TKestPWin's); the turning step is typed in degrees; the axes get hand-set lengths,
// arrows and names; the display mode, the edges and the labels of the dotted display are chosen. Every eye move clears the animation trail, projects anew and repaints from the background
// up; the settings repaint the figure layer.
#include <memory>
#include <string>

#include "platform/CommandRouting.h"
#include "space/TKestPSWin.h"
#include "space/SpaceInputs.h"

class TObsDlg;
class TDoUndoDlg;

class TKestQWin : public CommandLayer<TKestQWin, TKestPSWin> {
 public:
  TKestQWin(Window* parent, const std::string& title);
  ~TKestQWin() override;

  static CommandTable<TKestQWin> Commands();

  void RefreshMenuChecks(bool redrawMenuBar) override;
  // The space window's own typed inputs (SpaceInputs) show their refusals here; the others go to the figure.
  bool DispatchInput(InputKind kind, const InputTexts& input) override;
  SpaceInputs& Inputs() { return inputs_; }

  // The eye-point dialog (OBSQL), made on first use and kept while the window lives.
  void CmEyeCoordinates();
  TObsDlg* EyeDialog() const { return eyeDialog_.get(); }
  // A typed eye point: refused as SetEyePoint refuses; otherwise the trail goes, the document counts as changed
  // and the view is fitted and repainted. The status.
  short MoveEyeTo(const Point3& eye);
  // A new point from typed x, y, z (the construction-input dialog XYZINPUT, "0.0" in each edit).
  void CmPointCoordinates();
  // After every view change the eye dialog, when open, shows the eye.
  void ReprojectAndRedraw(bool refit) override;
  // Pasted or typed points: the view is fitted so that they show.
  void ShowPointsFromCoordinates(int first) override;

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
  void CmDisplayColored() { ChooseDisplayMode(DISPLAY_COLOURED); }
  void CmDisplayHiddenDotted() { ChooseDisplayMode(DISPLAY_HIDDEN_DOTTED); }
  void CmDisplayHiddenShown() { ChooseDisplayMode(DISPLAY_HIDDEN_SHOWN); }
  void CmDisplayShaded() { ChooseDisplayMode(DISPLAY_SHADED); }
  void CmDisplayColoredDotted() { ChooseDisplayMode(DISPLAY_COLOURED_DOTTED); }
  // The edges of filled or shaded faces; the only modes that draw them are the ones it is offered in.
  void CmDisplayEdges();
  void CeDisplayEdges(CommandState& state) const;
  void CmLabelsInDottedView();

 protected:
  void CleanupWindow() override;

 private:
  void RefreshEyeDialog();

  SpaceInputs inputs_{*this};
  std::unique_ptr<TObsDlg> eyeDialog_;

  // The figure layer painted anew after a change of what it shows.
  void FigureLayerChanged();
  void ChooseDisplayMode(int16_t mode);
  bool EdgesMatter() const;
};
