// The builders that the construction dialogs of the figure window call: circles and arcs, the attributes of lines
// and circles, and the scaled copy.
#include "figwin/TKest10Win.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "base/StatusCodes.h"
#include "figure/StepCodes.h"

namespace {

constexpr int kPenOperand = 3;
constexpr int kAttributeFirstObject = 4;
constexpr int kAttributesPerStep = STEP_OPERAND_COUNT - kAttributeFirstObject;
constexpr int kRadiusDirections = 10000;
constexpr Real kZeroScale = 1e-16L;

std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

short TKest10Win::RunCreatingStep(const ConstructionStep& step) {
  const BaseFigure& figure = Figure();
  const FigureObjectTables& objects = figure.Objects();
  const int points = figure.Points().LastPoint();
  const int segments = objects.segments.Last();
  const int circles = objects.circles.Last();
  const int hypercycles = objects.hypercycles.Last();
  const int horocycles = objects.horocycles.Last();
  const short status = Figure().ExecuteNewStep(step);
  if (status <= 0) {
    FitViewToFigure(1);
    RefreshMenuChecks(true);
    return status;
  }
  // What the failed step reserved goes again, so that the tables are as before the command.
  AdjustObjectCounts(points - figure.Points().LastPoint(), segments - objects.segments.Last(),
                     circles - objects.circles.Last(), hypercycles - objects.hypercycles.Last(),
                     horocycles - objects.horocycles.Last());
  ErrorBox(status);
  return status;
}

short TKest10Win::MakeCircleOrArc(int mode, const std::string& centre, const std::string& second,
                                  const std::string& third, unsigned char variant) {
  const PointTables& points = Points();
  const int c = points.FindPointByLabel(UpperCase(centre));
  if (c < 0) {
    ErrorBox(ERR_NOT_FOUND);
    return ERR_NOT_FOUND;
  }
  ConstructionStep step;
  switch (mode) {
    case 1:
    case 4: {
      const int p = points.FindPointByLabel(UpperCase(second));
      if (p < 0) break;
      NewConstructionStep(step, mode == 1 ? STEP_CIRCLE_CENTRE_POINT : STEP_ARC_CENTRE_ANGLE, static_cast<short>(c),
                          static_cast<short>(p));
      if (mode == 4) SetStepTextPiece(step, 0, third);
      break;
    }
    case 2:
      // The point on the circle lies in a direction drawn once, when the circle is made.
      NewConstructionStep(step, STEP_CIRCLE_CENTRE_RADIUS, static_cast<short>(c),
                          static_cast<short>(NextRandom() % kRadiusDirections));
      SetStepTextPiece(step, 0, second);
      break;
    case 3: {
      const int p = points.FindPointByLabel(UpperCase(second));
      const int q = points.FindPointByLabel(UpperCase(third));
      if (p < 0 || q < 0) break;
      NewConstructionStep(step, STEP_ARC_CENTRE_ENDS, static_cast<short>(c), static_cast<short>(p),
                          static_cast<short>(q));
      step.variant = variant;
      break;
    }
    default:
      return ERR_NOTHING_TO_DO;
  }
  if (step.code == 0) {
    ErrorBox(ERR_NOT_FOUND);
    return ERR_NOT_FOUND;
  }
  StoreStepPen(step, kPenOperand, Figure().CurrentPen());
  return RunCreatingStep(step);
}

short TKest10Win::SetObjectAttributes(bool segments, const std::string& text, const std::vector<short>& indices,
                                      short colour, short style, short width) {
  if (indices.empty()) return ERR_NOTHING_TO_DO;
  // A dashed line is drawn solid when it is thicker than one pixel.
  if (style >= 1 && style <= 4 && width > 1) style = 0;
  // A step names at most 36 objects; a longer list takes as many steps as it needs.
  short status = 0;
  for (std::size_t first = 0; first < indices.size() && status <= 0; first += kAttributesPerStep) {
    const int count = static_cast<int>(std::min<std::size_t>(kAttributesPerStep, indices.size() - first));
    ConstructionStep step;
    NewConstructionStep(step, STEP_SET_ATTRIBUTES, static_cast<short>(count), static_cast<short>(colour - 1),
                        static_cast<short>(style - 1), static_cast<short>(width - 1));
    for (int k = 0; k < count; ++k) step.operands[kAttributeFirstObject + k] = indices[first + static_cast<std::size_t>(k)];
    step.variant = segments ? 1 : 0;
    SetStepTextPiece(step, 0, text);
    status = RunCreatingStep(step);
  }
  if (status <= 0) {
    InvalidateLayer(kFigureLayer);
    Invalidate();
  }
  return status;
}

short TKest10Win::MakeScaledCopy(const std::string& labels, const std::string& scale, unsigned char variant) {
  std::string list = UpperCase(labels);
  Real factor = 0;
  if (ParseNumber(scale, factor) > 0) {
    ErrorBox(ERR_UNINTELLIGIBLE);
    return ERR_UNINTELLIGIBLE;
  }
  if (std::fabs(factor) < kZeroScale) {
    ErrorBox(ERR_NOT_POSITIVE);
    return ERR_NOT_POSITIVE;
  }
  // The list travels in the step's second text: a longer one could not be replayed as it was typed.
  if (list.size() > static_cast<std::size_t>(STEP_TEXT_PIECE_LENGTH)) {
    ErrorBox(ERR_OUT_OF_RANGE);
    return ERR_OUT_OF_RANGE;
  }
  std::string parsed = list;
  std::vector<short> points(POINT_CAPACITY + 1);
  const int copies = Points().ParseExistingPoints(parsed, points.data(), POINT_CAPACITY);
  if (copies <= 0 || Points().LastPoint() + copies > LAST_POINT_SLOT) {
    ErrorBox(ERR_NOT_FOUND);
    return ERR_NOT_FOUND;
  }
  ConstructionStep step;
  NewConstructionStep(step, Figure().Dimension() == 3 ? STEP_SCALED_COPY_3D : STEP_SCALED_COPY);
  step.variant = variant;
  SetStepTextPiece(step, 0, scale);
  SetStepTextPiece(step, 1, list);
  step.reals[0] = factor;
  step.operands[STEP_LABEL_MODE_OPERAND] = 1;
  const short status = RunCreatingStep(step);
  if (status <= 0) TransformFills();
  return status;
}
