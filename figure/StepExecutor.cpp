#include "figure/StepExecutor.h"

#include <string_view>

#include "figure/BaseFigure.h"
#include "figure/FigureModel.h"

namespace {

constexpr std::size_t kHistoryLineLimit = 255;

}  // namespace

bool StepRun::FirstRun() const { return figure_.FirstRun(); }

bool StepRun::Number(int piece, Real& out) const {
  Real value = 0;
  if (figure_.Evaluator().EvaluateNumber(std::string_view(StepTextPiece(step, piece)), value) != 0) return false;
  out = value;
  return true;
}

BaseFigure& StepRun::Figure() const { return As<BaseFigure>(); }

const Geometry& StepRun::Geo() const { return Figure().Geo(); }

void StepRun::Render() const { Render(GetHistoryTemplate(row.history)); }

void StepRun::Render(HistoryTemplate tpl) const {
  if (line) RenderHistoryTemplate(line, tpl, kHistoryLineLimit, nullptr, 0, {&step, &figure_.Points(), nullptr});
}

void StepRun::RenderWithWord(StringId word) const {
  if (!line) return;
  PatchedTemplate tpl(GetHistoryTemplate(row.history));
  tpl.SetWord(0, word);
  Render(tpl.View());
}
