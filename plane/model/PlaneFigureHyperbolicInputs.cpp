// The hyperbolic constructions typed into their input dialogs: limiting parallels, equidistant curves and
// horocycles, each from a line named by two of its points and a point.
#include <vector>

#include "base/StatusCodes.h"
#include "figure/ConstructionStep.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "figure/TypedLabels.h"
#include "plane/model/PlaneFigure.h"

namespace {

constexpr int kParallelsPen = 4;

// The line and the point of a hyperbolic construction's texts.
struct LineAndPoint {
  short a = -1;
  short b = -1;
  short segment = -1;
  short point = -1;
};

// Reads the texts: 0, or why the line and the point do not make a construction.
short ReadLineAndPoint(const PlaneFigure& figure, const InputArgs& args, LineAndPoint& out) {
  if (figure.Geometry() == FigureGeometry::Euclidean) return ERR_NOTHING_TO_DO;
  const int point = figure.Points().FindPointByLabel(args.text[1]);
  const std::vector<int> line = Flatten(TypedLabelGroups(figure.Points(), args.text[0]));
  if (point < 0 || line.size() < 2 || line[0] < 0 || line[1] < 0) return ERR_NOT_FOUND;
  if (line[0] == line[1]) return ERR_LABEL_EXISTS;
  const int segment = FindSegment(figure, line[0], line[1]);
  if (segment < 0) return ERR_NO_SUCH_SEGMENT;
  out = {static_cast<short>(line[0]), static_cast<short>(line[1]), static_cast<short>(segment),
         static_cast<short>(point)};
  return 0;
}

// Reads the line and the point, has `begin` start the step from them, keeps the typed line as the step's text
// piece 0 and runs the step: 0, or the status that refuses it.
template <typename Begin>
short LineAndPointStep(PlaneFigure& figure, const InputArgs& args, Begin begin) {
  LineAndPoint in;
  if (const short status = ReadLineAndPoint(figure, args, in); status != 0) return status;
  ConstructionStep step;
  begin(step, in);
  SetStepTextPiece(step, 0, args.text[0]);
  return figure.ExecuteCreatingStep(step);
}

}  // namespace

short PlaneFigure::InputHyperbolicParallel(const InputArgs& args) {
  return LineAndPointStep(*this, args, [this](ConstructionStep& step, const LineAndPoint& in) {
    NewConstructionStep(step, STEP_HYPERBOLIC_PARALLELS, in.point, in.a, in.b, in.segment);
    StoreStepPen(step, kParallelsPen, CurrentPen());
  });
}

short PlaneFigure::InputEquidistantCurve(const InputArgs& args) {
  return LineAndPointStep(*this, args, [](ConstructionStep& step, const LineAndPoint& in) {
    NewConstructionStep(step, STEP_EQUIDISTANT_CURVE, in.segment, in.point);
  });
}

short PlaneFigure::InputHorocycle(const InputArgs& args) {
  return LineAndPointStep(*this, args, [](ConstructionStep& step, const LineAndPoint& in) {
    NewConstructionStep(step, STEP_HOROCYCLE, in.a, in.b, in.segment, in.point);
  });
}
