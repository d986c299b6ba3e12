// The rotation with stretch (146) and the reflection (147) of selected points and their objects, in both plane
// geometries, through the image engine (PlaneTransforms.h). With the variant byte the image of the most recent
// transformation is transformed again (the repetition of the last transformation). A step that fails on a replay
// keeps the object counts of its first run (the rows' reservation), so that later steps keep their numbers.
#include <cmath>

#include "figure/SharedStepRows.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"
#include "plane/model/PlaneTransformSteps.h"
#include "plane/model/PlaneTransforms.h"

namespace {

namespace op = operands;

using transform_steps::RenderLine;
using transform_steps::ReusesPoints;
using transform_steps::Select;

// 146: operand 0 the centre, t1 the angle in degrees, t2 the ratio, t3 the vertices.
short RotateDilate(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  PlaneImages& images = figure.Images();
  const PlaneImages::Counts start = images.CurrentCounts();
  Real degrees = 0, ratio = 0;
  run.Number(0, degrees);
  run.Number(1, ratio);
  const short centre = run.Operand(0);
  Select(run, 2);
  images.SnapshotImagePoints();
  images.RotateDilateImagePoints(figure.Plane(centre), ratio, degrees * PI / 180);
  images.TransformFigure(STEP_ROTATE_DILATE, ReusesPoints(run), -1);
  images.SyncStepObjectCounts(run.step, start);
  RenderLine(run, start, 2);
  return 0;
}

// Whether a and b fix a mirror line: the geometry reflects a point in it.
bool MirrorDefined(const PlaneFigure& figure, Point2 a, Point2 b) {
  Position image;
  return figure.Geo().Reflect(AsPosition(a), AsPosition(b), AsPosition(a), image);
}

// 147: operands 0 and 1 the mirror, t2 the vertices. 127 when the two mirror points lie at one place (no line: the
// images would be copies on top of their points).
short Reflection(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  PlaneImages& images = figure.Images();
  const PlaneImages::Counts start = images.CurrentCounts();
  const short a = run.Operand(0), b = run.Operand(1);
  if (!MirrorDefined(figure, figure.Plane(a), figure.Plane(b))) return ERR_COINCIDENT_POINTS;
  Select(run, 1);
  images.SnapshotImagePoints();
  images.ReflectImagePointsInLine(figure.Plane(a), figure.Plane(b));
  images.TransformFigure(STEP_REFLECTION, ReusesPoints(run), -1);
  images.SyncStepObjectCounts(run.step, start);
  RenderLine(run, start, 1);
  return 0;
}

constexpr StepRow kRows[] = {
    Bound(shared_rows::kRotateDilate, RotateDilate),
    Bound(shared_rows::kReflection, Reflection),
};

}  // namespace

StepFamily PlaneTransformationSteps() { return MakeStepFamily("plane transformations", kRows); }
