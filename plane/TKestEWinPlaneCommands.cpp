// Commands of the plane windows' own menus: points typed by their coordinates, parallels, the Fermat and Brocard
// points, lines that grow to their intersections, packed circles, grids of points and the sizes of the marks.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "base/StatusCodes.h"
#include "figwin/TypedTextDialog.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "plane/TKestEWin.h"
#include "plane/TPoincareDlg.h"
#include "platform/DialogOnFirstUse.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/TGenDlg.h"

namespace {

constexpr std::size_t kMarkSizeLength = 10;
// A mark's size is typed in percent of the screen's width, kept in thousandths of it.
constexpr Real kSmallestMarkPercent = 0.2L;
constexpr Real kLargestMarkPercent = 99.8L;
constexpr std::size_t kPackingTextLength = 40;
constexpr std::size_t kGridTextLength = 40;
constexpr int kGridPen = 3;
constexpr int kPackingPen = 4;
constexpr int kLeastGridPoints = 2;
constexpr int kMostGridPoints = 50;
// Row and column counts beyond any table's room.
constexpr Real kMostPackingCount = 1000;
// A sliding point outside the drawn part of its line is put back in its middle when lines stop growing.
constexpr Real kEndTolerance = 1e-16L;

// Two typed counts, each evaluated and its fraction dropped; false when either is not understood.
bool EvaluateTwoCounts(ExpressionEvaluator& evaluator, const std::string& first, const std::string& second, Real& a,
                       Real& b) {
  if (evaluator.EvaluateToNumber(first, a) != 0 || evaluator.EvaluateToNumber(second, b) != 0) return false;
  a = std::trunc(a);
  b = std::trunc(b);
  return true;
}

}  // namespace

// Marks.

short TKestEWin::EditMarkSize(int index) {
  if (index < 0 || index > 3) return 0;
  short& size = markSizes_.settings[index];
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.3f", size * 0.1);
  std::string text = shown;
  if (!AskTypedText(this, STR_MARK_SIZE_CAPTIONS.At(index), STR_MARK_SIZE_PROMPT, text, kMarkSizeLength)) return 0;
  Real percent = 0;
  // A size outside the range (or no number) is ignored without a word.
  if (Evaluator().EvaluateToNumber(text, percent) != 0) return 0;
  if (!(percent >= kSmallestMarkPercent && percent <= kLargestMarkPercent)) return 0;
  size = static_cast<short>(std::lround(static_cast<double>(percent * 10)));
  MarksChanged();
  return 0;
}

// Points and lines through the construction-input dialogs.

void TKestEWin::CmPointCoordinates() {
  // The first time, the axes come on: typed coordinates want them.
  if (InputDialog(InputDialogId::PointXY) == nullptr && !axes.shown) ToggleAxes();
  ShowInputDialog(InputDialogId::PointXY, {"0.0", "0.0", "", "", ""});
}

void TKestEWin::CeParallels(CommandState& state) const {
  if (KindOfFigure().cartesian) {
    state.enabled = Points().LastPoint() >= 0;
    return;
  }
  state.enabled = SuggestsLines(1);
}

void TKestEWin::CmParallels() {
  // Through a point off a line the hyperbolic plane has two parallels.
  const int k = KindOfFigure().model != nullptr ? 2 : 1;
  if (Points().LastPoint() + k > LAST_POINT_SLOT || Objects().segments.Last() + k > SEGMENT_CAPACITY - 1) return;
  std::string line;
  std::string point;
  if (!SuggestLineLabels(Figure(), 1, line, &point)) {
    if (Points().LastPoint() < 0) return;
    line = "XX";
    point = Points().PointLabelText(0);
  }
  ShowInputDialog(InputDialogId::Parallel, {line, point, "", "", ""});
}

void TKestEWin::CeTrianglePoint(CommandState& state) const {
  state.enabled = Points().LastPoint() > 1 && MakesStep(STEP_FERMAT_POINT);
}

void TKestEWin::CmFermatPoint() { ConstructForTriangles(STR_FERMAT_POINT, STEP_FERMAT_POINT, -1); }

void TKestEWin::CmBrocardPoint() { ConstructForTriangles(STR_BROCARD_POINT, STEP_BROCARD_POINT, -1); }

// Lines that grow to their intersections.

void TKestEWin::CeAutoExtend(CommandState& state) const {
  state.checked = static_cast<const PlaneFigure&>(Figure()).AutoExtendLines();
}

void TKestEWin::CmAutoExtend() {
  PlaneFigure& figure = static_cast<PlaneFigure&>(Figure());
  const bool on = !figure.AutoExtendLines();
  figure.SetAutoExtendLines(on);
  if (!on) {
    // Points that slid beyond the drawn part of their line go back to its middle.
    PointTables& points = figure.Points();
    for (int i = 0; i <= points.LastPoint(); ++i) {
      PointDefinition& definition = points.Definition(i);
      const short line = definition.references[0];
      if (!points.PointExists(i) || definition.group != GROUP_ON_OBJECT || line < 0 ||
          line >= REFERENCE_EQUIDISTANT_BASE) {
        continue;
      }
      if (definition.parameter < kEndTolerance || definition.parameter > 1 - kEndTolerance) {
        definition.parameter = 0.5L;
      }
    }
  }
  figure.RebuildFigure(nullptr);
  ProjectAllPoints(-1);
  SetModified();  // the setting is kept in the document
  RefreshMenuChecks(true);
  InvalidateLayer(Traces().empty() ? kFigureLayer : kBackgroundLayer);
  Invalidate();
}

// Packed circles and grids (the Euclidean plane).

short TKestEWin::PackCircles(bool triangular) {
  std::string rows = "3";
  std::string second = "4";
  std::string radius = "1.00";
  TGenDlg dialog(this, triangular ? DialogName{"CIRCTRI"} : DialogName{"CIRCRECT"}, kPackingTextLength,
                 {&rows, &second, &radius});
  if (dialog.Execute() != kIdOk) return 0;
  Real r = 0;
  Real k = 0;
  if (!EvaluateTwoCounts(Evaluator(), rows, second, r, k)) return ShowStatus(ERR_UNINTELLIGIBLE);
  if (!(r > 0) || !(k > 0)) return ShowStatus(ERR_NOTHING_TO_DO);
  if (r > kMostPackingCount || k > kMostPackingCount) return ShowStatus(ERR_TOO_BIG);
  const int n = static_cast<int>(r);
  const int e = triangular ? n * (n + 1) / 2 : n * static_cast<int>(k);
  if (Points().LastPoint() + 2 * e >= LAST_POINT_SLOT + 1 || e + Objects().circles.Last() > CIRCLE_CAPACITY - 1) {
    return ShowStatus(ERR_TOO_BIG);
  }
  ConstructionStep step;
  NewConstructionStep(step, triangular ? STEP_CIRCLES_IN_TRIANGLE : STEP_CIRCLES_IN_SQUARE, static_cast<short>(n),
                      static_cast<short>(k), static_cast<short>(2 * e), static_cast<short>(e));
  StoreStepPen(step, kPackingPen, Figure().CurrentPen());
  SetStepTextPiece(step, 0, radius);
  const short status = RunCreatingStep(step);
  RefreshDialogs();
  return status;
}

short TKestEWin::ConstructGrid() {
  std::string width = "7.0";
  std::string height = "5.0";
  std::string angle = "0.0";
  std::string across = "8";
  std::string up = "6";
  TGenDlg dialog(this, DialogName{"GRIDSPX"}, kGridTextLength, {&width, &height, &angle, &across, &up});
  if (dialog.Execute() != kIdOk) return 0;
  Real c = 0;
  Real r = 0;
  if (!EvaluateTwoCounts(Evaluator(), across, up, c, r)) return ShowStatus(ERR_UNINTELLIGIBLE);
  if (!(c >= kLeastGridPoints && c <= kMostGridPoints && r >= kLeastGridPoints && r <= kMostGridPoints)) {
    return ShowStatus(ERR_OUT_OF_RANGE);
  }
  if (Points().LastPoint() + c * r >= LAST_POINT_SLOT + 1) return ShowStatus(ERR_NOT_FOUND);
  ConstructionStep step;
  NewConstructionStep(step, STEP_GRID, static_cast<short>(c), static_cast<short>(r));
  StoreStepPen(step, kGridPen, Figure().CurrentPen());
  SetStepTextPiece(step, 0, width);
  SetStepTextPiece(step, 1, height);
  SetStepTextPiece(step, 2, angle);
  step.variant = 1;
  return RunCreatingStep(step);
}

void TKestEWin::CeEuclideanStep(CommandState& state, StepCode code) const {
  state.enabled = KindOfFigure().cartesian && MakesStep(code);
}

// The arc at right angles to a circle.

void TKestEWin::CePoincareLink(CommandState& state) const {
  const int c = Objects().circles.Last();
  state.enabled = c >= 0 && c <= CIRCLE_CAPACITY - 2 && MakesStep(STEP_POINCARE_LINK);
}

TPoincareDlg* TKestEWin::OpenPoincareDialog() {
  const bool kept = poincareDialog_ != nullptr;
  if (DialogOnFirstUse(poincareDialog_, *this) == nullptr) return nullptr;
  if (kept) poincareDialog_->RefreshLists();
  poincareDialog_->ShowDialog();
  return poincareDialog_.get();
}
