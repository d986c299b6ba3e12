// Lines and circles from typed equations: the plane window's two dialogs and the steps they make.
#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "plane/TEquationDlgs.h"
#include "plane/TKestEWin.h"
#include "platform/DialogOnFirstUse.h"

// Turns typed equation text into construction steps, offered only for a Cartesian figure whose
// axes are shown. The two Make methods put the text, form and random reals into a step, then
// RunEquationStep adds colour and pen, executes it and refreshes the window.
void TKestEWin::CeFromEquation(CommandState& state) const { state.enabled = KindOfFigure().cartesian && axes.shown; }

TEquationDlg* TKestEWin::OpenEquationDialog(bool line) {
  // A reference, so the dialog made on first use stays in its own slot: 0 for lines, 1 for
  // circles.
  std::unique_ptr<TEquationDlg>& dialog = equationDialogs_[line ? 0 : 1];
  return ShowDialogOnFirstUse(dialog, *this, line);
}

short TKestEWin::RunEquationStep(ConstructionStep& step, short colour) {
  step.operands[1] = colour;
  // Width and style are stored one lower than the pen holds them: width 1 becomes 0.
  step.operands[2] = static_cast<short>(Figure().CurrentPen().width - 1);
  step.operands[3] = static_cast<short>(Figure().CurrentPen().style - 1);
  const short status = Figure().ExecuteCreatingStep(step);
  // A positive status leaves view, menus and picture untouched; zero or below goes on to refresh
  // them.
  if (status > 0) return status;
  FitViewToFigure(1);
  RefreshMenuChecks(true);
  InvalidateLayer(kFigureLayer);
  Invalidate();
  return status;
}

short TKestEWin::MakeLineFromEquation(const std::string& coefficients, int form, short colour) {
  ConstructionStep step;
  NewConstructionStep(step, STEP_LINE_FROM_EQUATION, static_cast<short>(form));
  SetStepText(step, coefficients);
  // Drawn before the step runs and kept in it; the ranges do not overlap, so the second real is
  // the larger.
  step.reals[0] = Figure().Random().RandomReal(0.5L, 1);
  step.reals[1] = Figure().Random().RandomReal(1.5L, 2.5L);
  return RunEquationStep(step, colour);
}

short TKestEWin::MakeCircleFromEquation(const std::string& t1, const std::string& t2, const std::string& t3, int form,
                                        short colour) {
  ConstructionStep step;
  NewConstructionStep(step, STEP_CIRCLE_FROM_EQUATION, static_cast<short>(form));
  SetStepTextPiece(step, 0, t1);
  SetStepTextPiece(step, 1, t2);
  SetStepTextPiece(step, 2, t3);
  step.reals[0] = Figure().Random().RandomReal(0, 1);
  return RunEquationStep(step, colour);
}
