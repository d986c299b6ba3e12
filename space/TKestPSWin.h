#pragma once
// The step layer of the space windows: the space steps themselves live in the space figure (SpaceSteps.h); this
// layer runs a new one as its creating command does and reads typed faces.
#include <string>

#include "space/TKestPWin.h"
#include "space/model/CreatingStep.h"

// What the window does after a builder's step was committed.
enum class AfterStep {
  FitView,    // the face dialog follows, the scene box and the view are fitted, all repainted
  Reproject,  // the points are projected anew, the dialogs follow, the figure layer is repainted (no refit)
  Repaint,    // the figure layer is repainted
};

// The layer adds no command of its own, so it routes none: commands pass straight to TSpaceViewWin's table.
class TKestPSWin : public TKestPWin {
 public:
  using TKestPWin::TKestPWin;

  // The creating-step pattern of every builder of the space window (see CreatingStep.h): refused or
  // failed, nothing of the step stays and, with showFailure, the message is shown (otherwise the caller, a
  // dialog that keeps its texts, shows it); committed, the window follows as `after` says. The status.
  short RunCreatingStep(const ConstructionStep& step, const StepNeeds& needs, AfterStep after, bool showFailure);
  // A new step of a creating command: committed, the view fitted; failed, its message shown. The status.
  short RunNewStep(const ConstructionStep& step) {
    return RunCreatingStep(step, StepNeeds{}, AfterStep::FitView, true);
  }
  // The labels of the text as a face (see SpaceFigure::ParseFaceText).
  int ParseFaceText(const std::string& text, Face& face) const { return Space().ParseFaceText(text, face); }
};
