/*
 * Draws a hyperbolic tessellation as a single construction step and remembers its three orders for
 * the next dialog. The dialog's texts go through ChooseHyperbolicTessellation, which also supplies
 * the depth, before BuildTessellation clears anything, so a cancelled or refused choice leaves the
 * drawing as it was. Changes of the fill colour take a path of their own through ColorSlotChanged.
 */
#include "special/tessellations/TKestUWin.h"

#include <array>

#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "resources/CommandIds.h"
#include "base/TextEncoding.h"
#include "docwin/StringResource.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/TGenDlg.h"
#include "special/tessellations/HyperbolicTessellation.h"

namespace {

constexpr std::size_t kOrderTextSize = 20;

}  // namespace

TKestUWin::TKestUWin(Window* parent, const std::string& title)
    : CommandLayer(parent, title, 1, "HTESSMENU", "HTESSHELP") {
  fillDisplay.hideLines = true;
  // Images of transformations take the lowest free labels: the seed's labels are hidden anyway.
  static_cast<PlaneFigure&>(Figure()).Images().lowestFreeLabels = true;
  DrawTessellationFillColour();
  SetDocumentPath(Cp1250ToPath(StringResource(STR_HYPERBOLIC_TESSELLATION)), false);
}

CommandTable<TKestUWin> TKestUWin::Commands() {
  static constexpr CommandEntry<TKestUWin> kTable[] = {
      {CM_HYPERBOLIC_TESSELLATION, &TKestUWin::CmTessellation, nullptr},
  };
  return kTable;
}

void TKestUWin::SetupWindow() {
  TKestEWin::SetupWindow();
  // The constructor has already set the document path; the caption is brought into line with it
  // here.
  UpdateCaption(false);
}

short TKestUWin::CmHyperbolicTessellation() {
  // The fields start with the orders of the last tessellation built, or 5, 4, 3 before the first
  // one.
  std::array<std::string, 3> texts{std::to_string(p_), std::to_string(q_), std::to_string(r_)};
  TGenDlg dialog(this, DialogName{"HTESS"}, kOrderTextSize, {&texts[0], &texts[1], &texts[2]});
  if (dialog.Execute() != kIdOk) return 0;
  const HyperbolicTessellationChoice choice = ChooseHyperbolicTessellation(texts);
  if (choice.status != 0) {
    ErrorBox(choice.status);
    return choice.status;
  }
  BuildTessellation(choice.p, choice.q, choice.r, choice.depth);
  return 0;
}

void TKestUWin::BuildTessellation(int p, int q, int r, int depth) {
  ClearDocument();
  p_ = p;
  q_ = q;
  r_ = r;
  const std::string name = StringResource(STR_HYPERBOLIC_TESSELLATION) + "(" + std::to_string(p) + "," +
                           std::to_string(q) + "," + std::to_string(r) + ")";
  ConstructionStep step;
  // The orders and the depth are narrowed to short without a test here, so the caller must pass
  // values that have been checked.
  NewConstructionStep(step, STEP_HYPERBOLIC_TILING_SEED, static_cast<short>(p), static_cast<short>(q),
                      static_cast<short>(r), static_cast<short>(depth));
  SetStepTextPiece(step, 0, name);
  SetDocumentPath(Cp1250ToPath(name), false);
  UpdateCaption(false);
  Figure().ExecuteNewStep(step);
  SetDefaultHyperbolicView();
  // Clearing the flag after the step has run leaves the new tessellation unmodified.
  ClearModified();
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
}

void TKestUWin::ColorSlotChanged(int32_t refreshKind) {
  // Other kinds of refresh belong to the base window. The fill refresh is handled here alone and
  // does not reach the base handler.
  if (refreshKind != kFillRefresh) {
    TKestEWin::ColorSlotChanged(refreshKind);
    return;
  }
  TakeTessellationFillColour();
}
