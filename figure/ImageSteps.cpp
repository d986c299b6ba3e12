/*
 * Holds the work that the image steps share around an image engine: choosing the points, reading
 * the label mode and writing the history line. A typed reflection takes the opposite way in: it
 * checks the two texts, builds a step from them and has the figure execute it. The two sides meet
 * in the label mode operand, which RunTypedReflection stores as -1 or 1 and ReusesPoints tests for
 * a negative value.
 */
#include "figure/ImageSteps.h"

#include "figure/BaseFigure.h"
#include "figure/HistoryTemplate.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace image_steps {

namespace {

constexpr std::size_t kHistoryLineLimit = 255;

}  // namespace

bool ReusesPoints(const StepRun& run) { return run.Operand(STEP_LABEL_MODE_OPERAND) < 0; }

void Select(StepRun& run, FigureImages& images, int piece, bool variantRepeats) {
  // With variantRepeats false, a nonzero variant byte still selects the points named by the step's
  // own text piece.
  const bool previous = variantRepeats && run.step.variant != 0;
  images.SelectPoints(previous ? std::string{} : StepTextPiece(run.step, piece));
}

void RenderLine(StepRun& run, const FigureImages::Counts& start, int piece, HistoryTemplateId history) {
  if (!run.line) return;
  const BaseFigure& figure = run.Figure();
  PatchedTemplate tpl(GetHistoryTemplate(history == HT_COUNT ? run.row.history : history));
  // The new points are the growth since the counts in start: 4 before and 7 now give 3. A negative
  // difference is patched in as 0.
  const int made = figure.Points().LastPoint() - start.points;
  tpl.SetArgument(HT_CODE_RECENT_LABELS_MAX, 0, static_cast<short>(made < 0 ? 0 : made));
  // The replacement text goes into a copy, because the step itself must keep its point list for
  // later replays.
  ConstructionStep shown = run.step;
  if (piece >= 0 && shown.variant != 0) SetStepTextPiece(shown, piece, ResourceStringOrEmpty(STR_PREVIOUS_IMAGE));
  RenderHistoryTemplate(run.line, tpl.View(), kHistoryLineLimit, nullptr, 0, {&shown, &figure.Points(), nullptr});
}

std::string UpperCaseLabels(std::string text) {
  for (char& c : text) {
    // Other characters, such as primes, digits and underscores, pass through unchanged.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

short RunTypedReflection(BaseFigure& figure, const InputArgs& args) {
  std::string mirror = args.text[0];
  short ends[4] = {-1, -1, -1, -1};
  if (figure.Points().ParseExistingPoints(mirror, ends, 3) != 2 || ends[0] == ends[1]) return ERR_NOT_FOUND;
  const std::string vertices = UpperCaseLabels(args.text[1]);
  // The vertex list is parsed again at every replay: one that the step cannot hold whole is refused.
  if (vertices.size() > static_cast<std::size_t>(STEP_TEXT_PIECE_LENGTH)) return ERR_OUT_OF_RANGE;
  ConstructionStep step;
  NewConstructionStep(step, STEP_REFLECTION, ends[0], ends[1]);
  SetStepTextPiece(step, 1, vertices);
  // Kept labels are stored as the negative value that ReusesPoints looks for; the choice made now
  // therefore travels with the step.
  step.operands[STEP_LABEL_MODE_OPERAND] = figure.History().KeepLabels() ? -1 : 1;
  step.operands[STEP_COPY_PENS_OPERAND] = figure.CopyImageProperties() ? 1 : 0;
  return figure.ExecuteCreatingStep(step);
}

}  // namespace image_steps
