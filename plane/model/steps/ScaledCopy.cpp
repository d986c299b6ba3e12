// The enlarged copy (90) of listed points and their segments and circles, in both plane geometries. The copy is
// placed once: its first run draws a point O of the view (and, with the variant byte, an angle) and puts every
// image at O + k (P - O), turned about O by that angle (in a hyperbolic figure the hyperbolic turn and stretch
// about O). The image points keep their positions in the slots they take, so a replay makes the same copy at the
// same place and a copy dragged since stays where it was dragged; "Poslučajni" places it anew.
#include <cmath>

#include "base/RandomSource.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"
#include "plane/model/PlaneTransformSteps.h"

namespace {

namespace op = operands;

// A factor of no size would put every image on O.
constexpr Real kLeastFactor = 1e-16L;
// A hyperbolic copy is turned about a point near the middle of the model (disk coordinates up to this far).
constexpr Real kDiskCentreSpread = 0.3L;

// O: a point of the view the window shows.
Point2 ViewCentre(PlaneFigure& figure) {
  RandomRealSource& random = figure.Random();
  const PlaneFigure::ViewBox box = figure.CurrentViewBox();
  const Real u = random.RandomReal(0, 1);
  const Real v = random.RandomReal(0, 1);
  return {box.centre.x - box.half.x + 2 * u * box.half.x, box.centre.y - box.half.y + 2 * v * box.half.y};
}

// O in a model of the hyperbolic plane: a point near the middle of the model.
Point2 ModelCentre(PlaneFigure& figure) {
  RandomRealSource& random = figure.Random();
  Point2 o{random.RandomReal(-kDiskCentreSpread, kDiskCentreSpread),
           random.RandomReal(-kDiskCentreSpread, kDiskCentreSpread)};
  if (ModelOf(figure.Geometry()) == HyperbolicModel::HalfPlane) DiskToHalfPlane(o);
  return o;
}

// real 0 the factor, t1 its text, t2 the points to copy, the variant byte: turn the copy too. 14 for a factor of
// no size (or none at all). centreOf draws O.
short ScaledCopy(StepRun& run, Point2 (*centreOf)(PlaneFigure& figure)) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  PlaneImages& images = figure.Images();
  const PlaneImages::Counts start = images.CurrentCounts();
  const Real factor = run.step.reals[0];
  if (!std::isfinite(factor) || std::fabs(factor) < kLeastFactor) return ERR_NOT_POSITIVE;
  figure.NoteRandomStep();
  transform_steps::Select(run, 1, false);
  if (run.FirstRun()) {
    images.SnapshotImagePoints();
    const Real turn = figure.Random().RandomReal(0, 1) * 2 * PI;
    const Point2 centre = centreOf(figure);
    images.RotateDilateImagePoints(centre, factor, run.step.variant != 0 ? turn : Real{0});
  }
  images.TransformFigure(STEP_SCALED_COPY, transform_steps::ReusesPoints(run), -1, figure.NextGroup());
  images.SyncStepObjectCounts(run.step, start);
  transform_steps::RenderLine(run, start, -1);
  return 0;
}

short EuclideanScaledCopy(StepRun& run) { return ScaledCopy(run, ViewCentre); }
short HyperbolicScaledCopy(StepRun& run) { return ScaledCopy(run, ModelCentre); }

constexpr OperandSpec kCopyOperands = Operands(op::Text(0), op::Text(1), op::Value(STEP_LABEL_MODE_OPERAND));

constexpr StepRow kRows[] = {
    {.code = STEP_SCALED_COPY, .operands = kCopyOperands, .history = HT_SCALED_COPY,
     .reserves = KeepsStoredCounts(), .execute = EuclideanScaledCopy},
};

// A hyperbolic copy is placed near the middle of the model.
constexpr StepRow kHyperbolicRows[] = {
    {.code = STEP_SCALED_COPY, .operands = kCopyOperands, .history = HT_SCALED_COPY,
     .reserves = KeepsStoredCounts(), .execute = HyperbolicScaledCopy},
};

}  // namespace

StepFamily ScaledCopySteps() { return MakeStepFamily("scaled copy", kRows); }
StepFamily HyperbolicScaledCopySteps() { return MakeStepFamily("scaled copy (hyperbolic)", kHyperbolicRows); }
