/*
 * Gives a step's executor its working tools: number reading, room checks, placeholder entries and
 * history line rendering. Numbers come from the dispatcher's checked operands when it has read
 * them already, else from the figure's evaluator. Room requests are packed into a StepShare that
 * the figure judges with the row's reservation, while ShareOf derives such a share from the
 * reservation and the step.
 */
#include "figure/StepExecutor.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "figure/BaseFigure.h"
#include "figure/ExprTypes.h"
#include "figure/ExpressionEvaluator.h"
#include "figure/FigureModel.h"

namespace {

constexpr std::size_t kHistoryLineLimit = 255;

}  // namespace

bool StepRun::FirstRun() const { return figure_.FirstRun(); }

bool StepRun::Number(int piece, Real& out) const {
  if (piece >= 0 && piece < STEP_TEXT_PIECES && checked_.read[piece]) {
    out = checked_.numbers[piece];
    return true;
  }
  // A local takes the result so that out keeps its old value when the text is no number;
  // ReadStepNumber instead zeroes out first.
  Real value = 0;
  if (figure_.Evaluator().EvaluateNumber(std::string_view(StepTextPiece(step, piece)), value) != 0) return false;
  out = value;
  return true;
}

BaseFigure& StepRun::Figure() const { return As<BaseFigure>(); }

const Geometry& StepRun::Geo() const { return Figure().Geo(); }

void StepRun::Render() const { Render(GetHistoryTemplate(row.history)); }

void StepRun::Render(HistoryTemplate tpl) const {
  // Set even when no line is wanted, so that Rendered() still tells that the executor did its own
  // rendering.
  rendered_ = true;
  if (line) RenderHistoryTemplate(line, tpl, kHistoryLineLimit, nullptr, 0, {&step, &figure_.Points(), nullptr});
}

void StepRun::KeepSlots(int points, int segments, int circles) const {
  figure_.AdjustObjectCounts(points, segments, circles, 0, 0);
}

short StepRun::Makes(int points, int segments, int circles, int hypercycles, int horocycles) const {
  StepShare share;
  const int counts[OBJECT_TABLES] = {points, segments, circles, hypercycles, horocycles};
  for (int k = 0; k < OBJECT_TABLES; ++k) share.counts[k] = counts[k];
  return figure_.RoomFor(share, row.reserves);
}

short StepRun::MakesFaces(int points, int faces, int surfaces) const {
  StepShare share;
  share.counts[RESERVED_POINTS] = points;
  share.roomOnly[ROOM_FACES] = faces;
  share.roomOnly[ROOM_ROUND_SURFACES] = surfaces;
  return figure_.RoomFor(share, row.reserves);
}

bool ReadStepNumber(FigureModel& figure, const ConstructionStep& step, int piece, NumberForm form, Real& out) {
  out = 0;
  const std::string text = StepTextPiece(step, piece);
  ExpressionEvaluator& evaluator = figure.Evaluator();
  if (form == NumberForm::Number) return evaluator.EvaluateNumber(text, out) == 0;
  ExprValue value;
  const short status = evaluator.EvaluateExpression(std::string_view(text), value);
  // A positive status is a failure and a negative one tells the kind of a value that is no plain
  // number, which is why Plain accepts 0 alone.
  if (status > 0 || (status == -EXPR_POINT && form != NumberForm::ValueOrPointX)) return false;
  if (form == NumberForm::Plain && status != 0) return false;
  if (!std::isfinite(value.x)) return false;
  out = value.x;
  return true;
}

StepShare ShareOf(const Reservation& reservation, const ConstructionStep& step) {
  if (reservation.share) return reservation.share(step);
  StepShare share;
  for (int k = 0; k < OBJECT_TABLES; ++k) {
    int wanted = reservation.counts[k];
    const int operand = reservation.operands[k];
    // With a count of 5, an operand of 7 gives 5, 3 gives 3 and -1 gives 0, so the step never
    // claims more than the row states.
    if (operand >= 0 && operand < STEP_OPERAND_COUNT) wanted = std::clamp<int>(step.operands[operand], 0, wanted);
    share.counts[k] = wanted;
  }
  for (int k = 0; k < ROOM_ONLY_TABLES; ++k) share.roomOnly[k] = reservation.roomOnly[k];
  return share;
}

void StepRun::RenderWithWord(StringId word) const {
  if (!line) return;
  PatchedTemplate tpl(GetHistoryTemplate(row.history));
  tpl.SetWord(0, word);
  Render(tpl.View());
}
