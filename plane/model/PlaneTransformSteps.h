#pragma once
// What the executors of the plane transformation steps share (plane/model/steps/Transformations.cpp, Translations.cpp,
// ScaledCopy.cpp, AttachedCopy.cpp, Inversion.cpp): the label mode of the images, the points to transform and the
// history line with the number of new points patched in. Their rows keep the counts their first run stored
// (KeepsStoredCounts): a replay that fails is brought to them by the dispatcher.
#include "figure/ImageSteps.h"
#include "figure/StepExecutor.h"
#include "plane/model/PlaneTransforms.h"

namespace transform_steps {

// Whether the images may be existing points: operand 39 is negative when the labels were kept.
bool ReusesPoints(const StepRun& run);
// The points to transform: those text piece `piece` names, or the previous image for the variant when
// `variantRepeats` (the variant byte of a scaled copy means something else).
void Select(StepRun& run, int piece, bool variantRepeats = true);
// The row's line with the number of new points patched in; for a repetition (variant byte set) text piece
// `piece` reads "prethodna slika" (-1: no piece is replaced). `history`: the template when not the row's.
void RenderLine(StepRun& run, const PlaneImages::Counts& start, int piece, HistoryTemplateId history = HT_COUNT);

}  // namespace transform_steps
