// The input of the regular polygons glued on segments, and what their steps share in every geometry.
#include <cmath>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/BaseFigure.h"
#include "figure/GluedPolygons.h"
#include "figure/HistoryNotation.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "figure/TypedLabels.h"

namespace {

constexpr int kGluedPen = 4;
constexpr int kMostGluedVertices = GLUED_POLYGON_MAX_VERTICES;

}  // namespace

// Executes one step for each pair of neighbouring labels in a group, so A B C glues a polygon on
// AB and one on BC. A pair with an unknown label is skipped, and a refused pair does not stop the
// later ones.
short BaseFigure::InputGlueRegularPolygon(const InputArgs& args) {
  Real count = 0;
  // The range is tested on the unrounded value: 5.0000000001 passes as 5, but 2.9999999999 is
  // refused.
  if (Evaluator().EvaluateNumber(std::string_view(args.text[0]), count) != 0 || !std::isfinite(count) ||
      std::fabs(count - std::round(count)) > 1e-9L || count < 3 || count > kMostGluedVertices) {
    return ERR_OUT_OF_RANGE;
  }
  const short n = static_cast<short>(std::lround(count));
  const LabelGroups groups = TypedLabelGroups(Points(), args.text[1]);
  if (LabelCount(groups) < 2) return ERR_UNINTELLIGIBLE;
  short status = 0;
  bool named = false;
  for (const std::vector<int>& group : groups) {
    for (std::size_t k = 0; k + 1 < group.size(); ++k) {
      const int a = group[k];
      const int b = group[k + 1];
      if (a < 0 || b < 0) continue;
      named = true;
      ConstructionStep step;
      NewConstructionStep(step, STEP_REGULAR_POLYGON_ON_SEGMENT, n, static_cast<short>(a), static_cast<short>(b),
                          static_cast<short>(FindSegment(*this, a, b)));
      StoreStepPen(step, kGluedPen, CurrentPen());
      if (!History().KeepLabels()) step.operands[STEP_LABEL_MODE_OPERAND] = 1;
      const short made = ExecuteCreatingStep(step);
      // The last positive status wins; a later success does not clear it.
      if (made > 0) status = made;
    }
  }
  if (!named) return ERR_NOT_FOUND;
  return status;
}

StepShare GluedPolygonShare(const ConstructionStep& step) {
  StepShare share;
  const int n = step.operands[0];
  if (n < 3 || n > kMostGluedVertices) return share;
  share.counts[RESERVED_POINTS] = n - 2;
  // The two given corners already exist, and so does the base when operand 3 names a segment. For
  // n = 6 that makes 4 new points and 5 segments, or 6 segments without one.
  share.counts[RESERVED_SEGMENTS] = step.operands[3] >= 0 ? n - 1 : n;
  return share;
}

void RenderGluedPolygonLine(const StepRun& run, int n) {
  if (run.line == nullptr) return;
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_RECENT_LABELS, 0, static_cast<short>(n - 2));
  tpl.SetArgument(HT_CODE_NUMBER, 0, static_cast<short>(n));
  run.Render(tpl.View());
}
