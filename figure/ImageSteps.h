#pragma once
// What the executors of the transformation steps share in every geometry: the label mode of the images, the
// points to transform and the history line with the number of new points patched in. Each takes the geometry's
// image engine.
#include <string>

#include "figure/FigureImages.h"
#include "figure/InputDispatcher.h"
#include "figure/StepExecutor.h"

class BaseFigure;

namespace image_steps {

// Whether the images may be existing points: operand 39 is negative when the labels were kept.
bool ReusesPoints(const StepRun& run);
// The points to transform: those text piece `piece` names, or the previous image for the variant when
// `variantRepeats` (the variant byte of a scaled copy means something else).
void Select(StepRun& run, FigureImages& images, int piece, bool variantRepeats = true);
// The row's line with the number of new points patched in; for a repetition (variant byte set) text piece
// `piece` reads "prethodna slika" (-1: no piece is replaced). `history`: the template when not the row's.
void RenderLine(StepRun& run, const FigureImages::Counts& start, int piece, HistoryTemplateId history = HT_COUNT);

// The text with its letters a..z in upper case (point labels as the vertex lists store them).
std::string UpperCaseLabels(std::string text);
// The reflection typed into its input dialog: text 0 the two mirror points, text 1 the vertices. ERR_NOT_FOUND
// unless text 0 names two different existing points, ERR_OUT_OF_RANGE for a vertex list the step cannot hold
// whole; otherwise the step's status.
short RunTypedReflection(BaseFigure& figure, const InputArgs& args);

}  // namespace image_steps
