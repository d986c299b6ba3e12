// The space transformations: translation along the normal of a plane, dilation, translation, rotation about an
// axis and reflection in a plane, and the enlarged copy placed beside the scene. Each makes a moved copy of the
// chosen points (ImageCopy.h) and never moves a point of the figure.
#include <cmath>
#include <string>

#include "base/Angles.h"
#include "base/RandomSource.h"
#include "base/StatusCodes.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "kernel/Space3.h"
#include "kernel/Vector3.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "space/model/ImageCopy.h"
#include "space/model/RoundStepKit.h"
#include "space/model/SpaceSteps.h"

namespace {

namespace op = operands;
using round_steps::Fig;
using round_steps::TypedNumber;

constexpr int kMostNewLabels = 5;
constexpr int kMostScaledCopyLabels = 12;
// A factor of no size would put every copy on one point.
constexpr Real kLeastFactor = 1e-16L;

// Snapping is on unless the step was made with the labels of the images not kept.
bool SnapOn(const ConstructionStep& step) { return step.operands[TRANSFORM_SNAP_OPERAND] < 0; }

// The points the step copies: the listed ones, or with the variant byte the last copy.
void ChooseSource(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  SelectImageSource(figure, run.step.variant != 0 ? std::string() : std::string(StepTextPiece(run.step, 1)));
  SnapshotImages(figure);
}

// Copies the moved images, keeps the point count of the first run and renders the line: the new labels, and in
// place of the vertex list "prethodna slika" for a repeat.
short FinishCopy(StepRun& run, HistoryTemplateId id, short group = -1, int mostLabels = kMostNewLabels) {
  SpaceFigure& figure = Fig(run);
  const int before = figure.Points().LastPoint();
  const ImageCopyCount made = MakeImageCopy3(figure, SnapOn(run.step), group, -1);
  NumberCopiedSurfaces(figure, run.step, TRANSFORM_SURFACE_ID_OPERAND, made.surfaces);
  figure.SyncStepPointCount(run.step);
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(id));
    tpl.SetArgument(HT_CODE_RECENT_LABELS_MAX, 0, static_cast<short>(figure.Points().LastPoint() - before));
    tpl.SetArgument(HT_CODE_RECENT_LABELS_MAX, 0, static_cast<short>(mostLabels), 1);
    ConstructionStep shown = run.step;
    if (shown.variant != 0) SetStepTextPiece(shown, 1, ResourceStringOrEmpty(STR_PREVIOUS_IMAGE));
    figure.RenderHistory(run.line, tpl.View(), shown);
  }
  return 0;
}

// The unit normal of the plane through the step's points 0, 1, 2; false when they are collinear.
bool UnitNormal(StepRun& run, Point3& n) {
  const SpaceFigure& figure = Fig(run);
  return PlaneNormal3(figure.Position(run.Operand(0)), figure.Position(run.Operand(1)),
                      figure.Position(run.Operand(2)), n, true);
}

short TranslateAlongNormal(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  Point3 n;
  if (!UnitNormal(run, n)) return ERR_COLLINEAR_POINTS;
  Real distance = 0;
  if (TypedNumber(run, 0, distance) != 0) return ERR_UNINTELLIGIBLE;
  if (!SetLength3(n, distance)) return ERR_COLLINEAR_POINTS;
  ChooseSource(run);
  figure.TranslateImagePoints3(n.x, n.y, n.z);
  return FinishCopy(run, HT_TRANSLATE_ALONG_NORMAL);
}

short Dilate3D(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  Real factor = 0;
  run.Number(0, factor);
  ChooseSource(run);
  DilateImagePoints3(figure, figure.Position(run.Operand(0)), factor);
  return FinishCopy(run, HT_DILATE_3D);
}

short Translation3D(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  Real k = 0;
  if (TypedNumber(run, 0, k) != 0) return ERR_UNINTELLIGIBLE;
  const Point3 v = (figure.Position(run.Operand(1)) - figure.Position(run.Operand(0))) * k;
  ChooseSource(run);
  figure.TranslateImagePoints3(v.x, v.y, v.z);
  return FinishCopy(run, HT_TRANSLATION_3D);
}

// The centre and unit axis of a rotation by the way its points give it (mode 1..4): 0, or the status of an axis
// that the points do not give (coincident points, a flat circle or sphere, an axis of no length).
short RotationAxis(StepRun& run, Point3& centre, Point3& axis) {
  const SpaceFigure& figure = Fig(run);
  const int mode = run.Operand(0);
  const Point3 P1 = figure.Position(run.Operand(1));
  const Point3 P2 = figure.Position(run.Operand(2));
  const Point3 P3 = figure.Position(run.Operand(3));
  const Point3 P4 = figure.Position(run.Operand(4));
  if (mode == 1) {
    centre = P1;
    axis = P2 - P1;
  } else if (mode == 2) {
    if (const short s = Circumcentre3(P1, P2, P3, centre); s != 0) return s;
    PlaneNormal3(P1, P2, P3, axis, false);
  } else {
    if (const short s = SphereThroughFourPoints3(P1, P2, P3, P4, centre); s != 0) return s;
    Point3 middle;
    axis = (mode == 3 ? Midpoint3(middle, P1, P2) : P1) - centre;
  }
  return Normalize3(axis) ? short{0} : ERR_COINCIDENT_POINTS;
}

HistoryTemplateId RotationTemplate(int mode) {
  switch (mode) {
    case 1: return HT_ROTATION_3D_AXIS;
    case 2: return HT_ROTATION_3D_NORMAL;
    case 3: return HT_ROTATION_3D_SPHERE_MIDPOINT;
    default: return HT_ROTATION_3D_SPHERE_POINT;
  }
}

short Rotation3D(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const int mode = run.Operand(0);
  Real degrees = 0;
  if (TypedNumber(run, 0, degrees, false, true) != 0) return ERR_UNINTELLIGIBLE;
  Point3 centre, axis;
  if (const short s = RotationAxis(run, centre, axis); s != 0) return s;
  // The axis's points for the line (the text is emptied again after it).
  char text[STEP_TEXT_PIECE_SIZE] = {};
  TextBuffer names(text);
  const short list[4] = {run.Operand(1), run.Operand(2), mode >= 2 ? run.Operand(3) : short{-1},
                         mode >= 3 ? run.Operand(4) : short{-1}};
  figure.Points().ConcatPointLabels(list, 4, names);
  SetStepTextPiece(run.step, 2, names.Str());
  ChooseSource(run);
  RotateImagePoints3(figure, centre, axis, degrees * RADIANS_PER_DEGREE);
  const short status = FinishCopy(run, RotationTemplate(mode));
  SetStepTextPiece(run.step, 2, "");
  return status;
}

short Reflection3D(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  Point3 n;
  if (!UnitNormal(run, n)) return ERR_COLLINEAR_POINTS;
  ChooseSource(run);
  ReflectImagePoints3(figure, figure.Position(run.Operand(0)), n);
  return FinishCopy(run, HT_REFLECTION_3D);
}

// A direction drawn evenly over the unit sphere.
Point3 RandomDirection(RandomRealSource& random) {
  const Real z = random.RandomReal(-1, 1);
  const Real phi = random.RandomReal(0, 2 * PI);
  const Real across = std::sqrt(1 - z * z);
  return {across * std::cos(phi), across * std::sin(phi), z};
}

// real 0 the factor, t1 its text, t2 the points to copy, the variant byte: turn the copy at random too. The first
// run enlarges the points about the origin, turns them, and places them beside the scene at random; the copies
// keep the positions of the slots they take, so a replay makes the same copy in the same place. A factor of no
// size is refused (every copy would fall on one point).
short ScaledCopy3D(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const Real factor = run.step.reals[0];
  if (!std::isfinite(factor) || std::fabs(factor) < kLeastFactor) return ERR_NOT_POSITIVE;
  figure.SetHasRandomElements(true);
  SelectImageSource(figure, std::string(StepTextPiece(run.step, 1)));
  const int last = SnapshotImages(figure);
  PointTables& points = figure.Points();
  if (run.FirstRun()) {
    RandomRealSource& random = figure.Random();
    const Real angle = random.RandomReal(0, 1) * 2 * PI;
    const AxisRotation3 turn = MakeAxisRotation3(RandomDirection(random), angle);
    const SceneBox& box = figure.View().box;
    const Point3 offset = figure.DefaultSolidPlace(box.min, box.max) * (random.RandomReal(0, 1) + 1);
    for (int i = 0; i <= last; ++i) {
      if (!points.Selected(i)) continue;
      const Point3 scaled = figure.Position(i) * factor;
      figure.ImagePoint(i) = offset + (run.step.variant != 0 ? ApplyAxisRotation3(turn, scaled) : scaled);
    }
  } else {
    // The copies stand where the first run (or a drag since) left them: in the slots they take, in order.
    int slot = last + 1;
    for (int i = 0; i <= last && slot < POINT_CAPACITY; ++i) {
      if (points.Selected(i)) figure.ImagePoint(i) = figure.Position(slot++);
    }
  }
  return FinishCopy(run, HT_SCALED_COPY_3D, figure.NextSolidGroup(), kMostScaledCopyLabels);
}

constexpr StepRow kTransformRows[] = {
    {.code = STEP_TRANSLATE_ALONG_NORMAL,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Text(0), op::Text(1)),
     .reserves = KeepsStoredCounts(), .execute = TranslateAlongNormal},
    // The factor is read before the centre: one that is no number is refused (1) before a missing centre (2).
    {.code = STEP_DILATE_3D, .operands = Operands(op::Number(0, NumberForm::Value), op::Point(0), op::Text(1)),
     .reserves = KeepsStoredCounts(), .execute = Dilate3D},
    {.code = STEP_TRANSLATION_3D,
     .operands = Operands(op::Point(0), op::Point(1), op::Text(0), op::Text(1)),
     .reserves = KeepsStoredCounts(), .execute = Translation3D},
    // The points the mode (operand 0) reads: P1 and P2, P3 from mode 2, P4 from mode 3.
    {.code = STEP_ROTATION_3D,
     .operands = Operands(op::Count(0, 1, 4), op::Point(1), op::Point(2), op::Point(3).If(0, 2, 4),
                          op::Point(4).If(0, 3, 4), op::Text(0), op::Text(1), op::LineText(2)),
     .reserves = KeepsStoredCounts(), .execute = Rotation3D},
    {.code = STEP_REFLECTION_3D,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Text(1)),
     .reserves = KeepsStoredCounts(), .execute = Reflection3D},
    {.code = STEP_SCALED_COPY_3D,
     .operands = Operands(op::Text(0), op::Text(1), op::Value(STEP_LABEL_MODE_OPERAND)),
     .history = HT_SCALED_COPY_3D, .reserves = KeepsStoredCounts(), .execute = ScaledCopy3D},
};

}  // namespace

StepFamily SpaceTransformSteps() { return MakeStepFamily("space transformations", kTransformRows); }
