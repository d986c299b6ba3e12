// The polar triangle (170) of a triangle on the unit sphere: its vertices are the poles of the great circles of the
// given sides, each on the side of its circle where the opposite vertex lies: B x C for A, C x A for B, A x B for C
// when the triangle turns counter-clockwise, their antipodes when it turns clockwise. Operands 0..2 the vertices, 4..6 the pen; the new vertices and
// their sides take the group the given vertices share. Text piece 0 receives the given labels, piece 1 the new
// ones for the history line (emptied again afterwards).
#include <cmath>
#include <string>

#include "figure/BaseFigure.h"
#include "figure/StepCodes.h"
#include "figure/StepFamilies.h"
#include "kernel/Vector3.h"

namespace {

namespace op = operands;

constexpr Real kTiny = 1e-16L;

short PolarTriangle(StepRun& run) {
  BaseFigure& figure = run.Figure();
  ConstructionStep& step = run.step;
  const PointTables& points = figure.Points();
  const int given[3] = {run.Operand(0), run.Operand(1), run.Operand(2)};
  Point3 poles[3];
  std::string labels;
  for (int k = 0; k < 3; ++k) {
    Cross3(poles[k], figure.Space(given[(k + 1) % 3]), figure.Space(given[(k + 2) % 3]));
    // A vertex given twice, or two antipodal vertices, leave a side without its great circle.
    const Real length = std::sqrt(Dot3(poles[k], poles[k]));
    if (length < kTiny) return ERR_NO_FIGURE;
    poles[k] = {poles[k].x / length, poles[k].y / length, poles[k].z / length};
    labels += points.PointLabelText(given[k]);
  }
  if (Triple3(figure.Space(given[0]), figure.Space(given[1]), figure.Space(given[2])) < 0) {
    for (Point3& pole : poles) pole = {-pole.x, -pole.y, -pole.z};
  }
  const int first = points.LastPoint() + 1;
  for (int k = 0; k < 3; ++k) figure.SetPosition(first + k, poles[k]);
  figure.SetCurrentPen(run.Operand(4), run.Operand(5), run.Operand(6));
  if (!figure.AddPolygonWithSides(3, points.CommonDefinitionGroup(given[0], given[1], given[2]), 1)) {
    return ERR_TABLE_FULL;
  }
  SetStepTextPiece(step, 0, labels);
  std::string made;
  for (int k = 0; k < 3; ++k) made += points.PointLabelText(first + k);
  SetStepTextPiece(step, 1, made);
  run.Render();
  SetStepTextPiece(step, 1, "");
  return 0;
}

constexpr StepRow kRows[] = {
    {.code = STEP_POLAR_TRIANGLE,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Pen(4), op::LineText(0), op::LineText(1)),
     .history = HT_POLAR_TRIANGLE, .reserves = Reserves(3, 3), .execute = PolarTriangle},
};

}  // namespace

StepFamily SphericalPolarTriangleSteps() { return MakeStepFamily("spherical polar triangle", kRows); }
