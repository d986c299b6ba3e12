// The rotation with stretch (146) and the reflection (147) of selected points and their arcs and circles on the
// sphere, through the spherical image engine (SphereImages.h): a turn about the axis through a point with the
// arcs from it stretched, a mirror in the great circle through two points. With the variant byte the image of the
// most recent transformation is transformed again.
#include "base/Angles.h"
#include "figure/ImageSteps.h"
#include "figure/SharedStepRows.h"
#include "figure/StepCodes.h"
#include "sphere/model/SphereFigure.h"
#include "sphere/model/SphereSteps.h"

namespace {

namespace op = operands;

// 146: operand 0 the centre, t1 the angle in degrees, t2 the ratio, t3 the vertices. 1 when the angle or the ratio
// is no number, 2 for a missing centre.
short TurnAndStretch(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  SphereImages& images = figure.Images();
  const FigureImages::Counts start = images.CurrentCounts();
  Real degrees = 0;
  Real ratio = 0;
  run.Number(0, degrees);
  run.Number(1, ratio);
  const short centre = run.Operand(0);
  image_steps::Select(run, images, 2);
  images.SnapshotImagePoints();
  images.RotateDilateImagePoints(figure.Position(centre), ratio, degrees * RADIANS_PER_DEGREE);
  images.TransformFigure(STEP_ROTATE_DILATE, image_steps::ReusesPoints(run), -1);
  images.SyncStepObjectCounts(run.step, start);
  image_steps::RenderLine(run, start, 2);
  return 0;
}

// 147: operands 0 and 1 fix the mirror, t2 the vertices. 2 for a missing mirror point; 127 when the two points
// are one or opposite, which fix no great circle (the images would be copies on top of their points).
short MirrorInGreatCircle(StepRun& run) {
  SphereFigure& figure = run.As<SphereFigure>();
  SphereImages& images = figure.Images();
  const FigureImages::Counts start = images.CurrentCounts();
  const short a = run.Operand(0);
  const short b = run.Operand(1);
  image_steps::Select(run, images, 1);
  images.SnapshotImagePoints();
  if (!images.ReflectImagePoints(figure.Position(a), figure.Position(b))) return ERR_COINCIDENT_POINTS;
  images.TransformFigure(STEP_REFLECTION, image_steps::ReusesPoints(run), -1);
  images.SyncStepObjectCounts(run.step, start);
  image_steps::RenderLine(run, start, 1);
  return 0;
}

constexpr StepRow kRows[] = {
    Bound(shared_rows::kRotateDilate, TurnAndStretch),
    Bound(shared_rows::kReflection, MirrorInGreatCircle),
};

}  // namespace

StepFamily SphericalTransformationSteps() { return MakeStepFamily("sphere transformations", kRows); }
