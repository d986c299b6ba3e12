// The translation (145) and the glide reflection (150) of chosen points and their objects, in both plane
// geometries, through the image engine (PlaneTransforms.h): the geometry's translation along the line AB by a
// multiple of the way from A to B. The hyperbolic rows take A to B (their multiple is read but not used, and
// their line names the axis). The glide
// reflection is that translation followed by the reflection in the line AB. With the variant byte the image of the
// most recent transformation is moved again (the repetition of the last transformation). A step that fails on a
// replay keeps the object counts of its first run, so that later steps keep their numbers.
#include "figure/StepCodes.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"
#include "plane/model/PlaneTransformSteps.h"

namespace {

namespace op = operands;

using transform_steps::RenderLine;
using transform_steps::ReusesPoints;
using transform_steps::Select;

// Operands 0 and 1 the points A and B, t1 the multiple, t2 the vertices. 1 for a glide whose A and B lie at one
// place (no axis).
short Move(StepRun& run, bool glide, bool byMultiple) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  PlaneImages& images = figure.Images();
  const PlaneImages::Counts start = images.CurrentCounts();
  const short a = run.Operand(0), b = run.Operand(1);
  Real factor = 0;
  run.Number(0, factor);
  const Point2 pa = figure.Plane(a), pb = figure.Plane(b);
  Point2 normal{pa.y - pb.y, pb.x - pa.x};
  if (glide && !Normalize2(normal)) return ERR_UNINTELLIGIBLE;
  Select(run, 1);
  images.SnapshotImagePoints();
  images.TranslateImagePoints(pa, pb, byMultiple ? factor : Real{1});
  if (glide) images.ReflectImagePointsInLine(pa, pb);
  images.TransformFigure(glide ? STEP_GLIDE_REFLECTION : STEP_TRANSLATION, ReusesPoints(run), -1);
  images.SyncStepObjectCounts(run.step, start);
  RenderLine(run, start, 1);
  return 0;
}

short Translation(StepRun& run) { return Move(run, false, true); }
short GlideReflection(StepRun& run) { return Move(run, true, true); }
short TranslationAToB(StepRun& run) { return Move(run, false, false); }
short GlideReflectionAToB(StepRun& run) { return Move(run, true, false); }

// A missing point is refused (2) before a multiple that is no number (1).
constexpr OperandSpec kMoveOperands = Operands(op::Point(0), op::Point(1), op::Number(0), op::Text(1));
constexpr Reservation kStoredCounts = KeepsStoredCounts();

constexpr StepRow kRows[] = {
    {.code = STEP_TRANSLATION, .operands = kMoveOperands, .history = HT_TRANSLATION, .reserves = kStoredCounts,
     .execute = Translation},
    {.code = STEP_GLIDE_REFLECTION, .operands = kMoveOperands, .history = HT_GLIDE_REFLECTION,
     .reserves = kStoredCounts, .execute = GlideReflection},
};

// The hyperbolic lines name the axis instead of a multiple of the vector.
constexpr StepRow kHyperbolicRows[] = {
    {.code = STEP_TRANSLATION, .operands = kMoveOperands, .history = HT_TRANSLATION_HYPERBOLIC,
     .reserves = kStoredCounts, .execute = TranslationAToB},
    {.code = STEP_GLIDE_REFLECTION, .operands = kMoveOperands, .history = HT_GLIDE_REFLECTION_HYPERBOLIC,
     .reserves = kStoredCounts, .execute = GlideReflectionAToB},
};

}  // namespace

StepFamily TranslationSteps() { return MakeStepFamily("translations", kRows); }
StepFamily HyperbolicTranslationSteps() { return MakeStepFamily("translations (hyperbolic)", kHyperbolicRows); }
