#pragma once
// The history line of the random polygon of n vertices in every geometry: the n new labels, the word of its kind
// (a convex polygon, or one inscribed in a circle) and n.
#include "figure/StepExecutor.h"
#include "resources/StringIds.h"

inline void RenderRandomPolygonLine(const StepRun& run, int n, bool convex) {
  if (run.line == nullptr) return;
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  tpl.SetArgument(HT_CODE_RECENT_LABELS, 0, static_cast<short>(n));
  tpl.SetWord(0, convex ? STR_RANDOM_CONVEX_POLYGON : STR_RANDOM_INSCRIBED_POLYGON);
  tpl.SetArgument(HT_CODE_NUMBER, 0, static_cast<short>(n));
  run.Render(tpl.View());
}
