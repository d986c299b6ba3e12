#pragma once
// What the executors of the plane transformation steps share (plane/model/steps/Transformations.cpp, Translations.cpp,
// ScaledCopy.cpp, AttachedCopy.cpp, Inversion.cpp): the label mode of the images, the points to transform, the
// refusal that keeps a replay's numbering, and the history line with the number of new points patched in.
#include "figure/StepExecutor.h"
#include "plane/model/PlaneTransforms.h"

namespace transform_steps {

// What a transformation keeps when it fails: the counts its first run stored in the step, which every run brings
// the tables to (SyncStepObjectCounts); beyond those it makes nothing the dispatcher must reserve.
inline constexpr Reservation kStoredCounts = MakesNothing();

// Whether the images may be existing points: operand 39 is negative when the labels were kept.
bool ReusesPoints(const StepRun& run);
// A failure before anything was made: on a replay the tables still grow to the counts of the first run.
short Refuse(StepRun& run, const PlaneImages::Counts& start, short status);
// The points to transform: those text piece `piece` names, or the previous image for the variant when
// `variantRepeats` (the variant byte of a scaled copy means something else).
void Select(StepRun& run, int piece, bool variantRepeats = true);
// The row's line with the number of new points patched in; for a repetition (variant byte set) text piece
// `piece` reads "prethodna slika" (-1: no piece is replaced). `history`: the template when not the row's.
void RenderLine(StepRun& run, const PlaneImages::Counts& start, int piece, HistoryTemplateId history = HT_COUNT);

}  // namespace transform_steps
