#pragma once
// What the regular polygons glued on a segment (149) share in every geometry: what the step takes of the tables
// and its history line.
#include "figure/BaseFigure.h"
#include "figure/ConstructionStep.h"
#include "figure/PointTables.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"

// The largest vertex count of a glued polygon.
inline constexpr int GLUED_POLYGON_MAX_VERTICES = LAST_POINT_SLOT + 1;

// Operand 0 the vertices n, operands 1 and 2 the ends A and B of the first side, operand 3 that side's segment
// (-1: the step makes it), operands 4..6 the pen, operand 39 negative: a vertex that falls on an existing point
// is that point. The step always takes n - 2 point slots (a vertex that is an existing point leaves its slot
// reserved) and its n sides, or n - 1 with a given side, so the numbers of later objects stay whatever the
// vertices fall on; when it fails it reserves them.
inline constexpr OperandSpec GLUED_POLYGON_OPERANDS =
    Operands(operands::Count(0, 3, GLUED_POLYGON_MAX_VERTICES), operands::Point(1), operands::Point(2),
             operands::Value(3), operands::Pen(4), operands::Value(STEP_LABEL_MODE_OPERAND));

// n - 2 points and the sides (n - 1 with a given side, operand 3); nothing for a vertex count out of range, which
// the dispatcher refuses.
StepShare GluedPolygonShare(const ConstructionStep& step);
// The row's line with the n - 2 new labels and n patched in.
void RenderGluedPolygonLine(const StepRun& run, int n);

// Places the vertices after the first side AB, in order: vertex i (2..n-1) is the point `find(i)` gives (-1:
// none) when the step takes existing points, its slot then kept, else the new point `add(i, group)` makes in the
// group of A and B; `side` joins each vertex to the one before, and the last back to A.
template <typename Find, typename Add, typename Side>
void PlaceGluedVertices(const StepRun& run, int n, short a, short b, Find find, Add add, Side side) {
  const bool reuse = run.Operand(STEP_LABEL_MODE_OPERAND) < 0;
  const short group = run.Figure().Points().CommonDefinitionGroup(a, b);
  int previous = b;
  for (int i = 2; i < n; ++i) {
    int vertex = reuse ? find(i) : -1;
    if (vertex >= 0) {
      run.KeepPointSlot();
    } else {
      vertex = add(i, group);
    }
    side(previous, vertex);
    previous = vertex;
  }
  side(previous, a);
}

// The step's row in a geometry whose executor is `execute`.
constexpr StepRow GluedPolygonRow(StepFunction execute) {
  return {.code = STEP_REGULAR_POLYGON_ON_SEGMENT, .operands = GLUED_POLYGON_OPERANDS,
          .history = HT_REGULAR_POLYGON_ON_SEGMENT, .reserves = ReservesBy(GluedPolygonShare), .execute = execute};
}
