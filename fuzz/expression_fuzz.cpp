// Expressions as they are typed: without a window's labels and objects, and in plane figures (Euclidean and
// hyperbolic) whose resolver measures labels and object functions. Every text evaluates to a finite value or a
// status, never past the evaluator's working storage, and the value's text is shown for every outcome.
#include "figure/ExpressionEvaluator.h"
#include "figure/StepCodes.h"
#include "fuzz/support/FuzzSupport.h"
#include "plane/model/PlaneExpressionResolver.h"
#include "plane/model/PlaneFigure.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// A figure of a few points, some of them coinciding, with the plane resolver plugged in.
struct MeasuredFigure {
  explicit MeasuredFigure(FigureGeometry geometry) : figure(geometry), resolver(figure) {
    const char* coordinates[][2] = {{"0", "0"}, {"0.5", "0"}, {"0", "0.25"}, {"0", "0"}, {"0.5", "0.5"}};
    for (const auto& xy : coordinates) {
      ConstructionStep step;
      NewConstructionStep(step, STEP_POINT_FROM_COORDINATES);
      SetStepTextPiece(step, 0, xy[0]);
      SetStepTextPiece(step, 1, xy[1]);
      figure.ExecuteNewStep(step);
    }
    figure.Evaluator().SetResolver(&resolver);
  }
  PlaneFigure figure;
  PlaneExpressionResolver resolver;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ExpressionEvaluator plane(2);
  static ExpressionEvaluator space(3);
  static MeasuredFigure euclidean(FigureGeometry::Euclidean);
  static MeasuredFigure disk(FigureGeometry::HyperbolicDisk);
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (ExpressionEvaluator* evaluator :
       {&plane, &space, &euclidean.figure.Evaluator(), &disk.figure.Evaluator()}) {
    ExprValue value{};
    const short status = evaluator->EvaluateExpression(std::string_view(text), value);
    if (status > 0) {
      Require(value.x == 0 && value.y == 0 && value.z == 0, "a failed evaluation leaves zero");
    } else {
      Require(std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z), "a value is finite");
    }
    (void)evaluator->FormatExpressionValue(text);
  }
  return 0;
}
