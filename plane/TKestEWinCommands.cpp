// The plane window's own commands: the random points on a segment or a circle, built as steps and run as creating
// commands, and the marks dialog.
#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "figure/ObjectLookup.h"
#include "figure/TypedLabels.h"
#include "figwin/PointDrawingValueTexts.h"
#include "plane/model/PlaneFigure.h"
#include "plane/TKestEWin.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "plane/TSelCircDlg.h"
#include "shell/TInpDlg.h"

namespace {

// Ties the window's command ids to their handlers and carries out the commands that put a random
// point on a segment or a circle. Commands() gives each id a function that runs it and, for many,
// one that sets the command's state. The random point handlers ask in a dialog, check the answer
// against the figure's tables, and only then fill in a ConstructionStep for RunCreatingStep, so a
// refused answer adds no step. Refusals go through ShowStatus, which reports the code and hands it
// back.
constexpr std::size_t kSegmentLabelsLength = 20;

}  // namespace

// One template handler serves a whole family here: CmRandom takes the step code and CmMarkSize a
// number from 0 to 3, so another random shape of that kind needs a step code and a row, not a new
// handler.
CommandTable<TKestEWin> TKestEWin::Commands() {
  // Being static, the entries outlive the call, so the returned table may refer to them.
  static constexpr CommandEntry<TKestEWin> kTable[] = {
      {CM_RANDOM_CIRCLE, &TKestEWin::CmRandom<STEP_RANDOM_CIRCLE>, nullptr},
      {CM_RANDOM_TRIANGLE, &TKestEWin::CmRandom<STEP_RANDOM_TRIANGLE>, nullptr},
      {CM_RANDOM_RIGHT_TRIANGLE, &TKestEWin::CmRandom<STEP_RANDOM_RIGHT_TRIANGLE>, nullptr},
      {CM_RANDOM_ISOSCELES_TRIANGLE, &TKestEWin::CmRandom<STEP_RANDOM_ISOSCELES_TRIANGLE>, nullptr},
      {CM_RANDOM_KITE, &TKestEWin::CmRandom<STEP_RANDOM_KITE>, nullptr},
      {CM_RANDOM_RHOMBUS, &TKestEWin::CmRandom<STEP_RANDOM_RHOMBUS>, nullptr},
      {CM_RANDOM_INSCRIBED_POLYGON, &TKestEWin::CmRandomInscribedPolygon, nullptr},
      {CM_RANDOM_CONVEX_POLYGON, &TKestEWin::CmRandomConvexPolygon, nullptr},
      {CM_RANDOM_TRAPEZOID, &TKestEWin::CmRandom<STEP_RANDOM_TRAPEZOID>, &TKestEWin::CeEuclideanOnly},
      {CM_RANDOM_PARALLELOGRAM, &TKestEWin::CmRandom<STEP_RANDOM_PARALLELOGRAM>, &TKestEWin::CeEuclideanOnly},
      {CM_RANDOM_ISOSCELES_TRAPEZOID, &TKestEWin::CmRandom<STEP_RANDOM_ISOSCELES_TRAPEZOID>,
       &TKestEWin::CeEuclideanOnly},
      {CM_RANDOM_RECTANGLE, &TKestEWin::CmRandom<STEP_RANDOM_RECTANGLE>, &TKestEWin::CeEuclideanOnly},
      {CM_UPPER_HALF_PLANE, &TKestEWin::CmUpperHalfPlane, &TKestEWin::CeUpperHalfPlane},
      {CM_EQUIDISTANT_CURVE, &TKestEWin::CmEquidistantCurve, &TKestEWin::CeEquidistantCurve},
      {CM_HOROCYCLE, &TKestEWin::CmHorocycle, &TKestEWin::CeHorocycle},
      {CM_MARKS, &TKestEWin::CmMarks, &TKestEWin::CeMarks},
      {CM_RANDOMIZE, &TKestEWin::CmRandomize, &TKestEWin::CeRandomize},
      {CM_RANDOM_POINT_ON_SEGMENT, &TKestEWin::CmRandomPointOnSegment, &TKestEWin::CeRandomPointOnSegment},
      {CM_RANDOM_POINT_ON_CIRCLE, &TKestEWin::CmRandomPointOnCircle, &TKestEWin::CeRandomPointOnCircle},
      {CM_CONIC_TWO_POINTS, &TKestEWin::CmConicsByFoci, &TKestEWin::CeConicsByFoci},
      {CM_CONIC_THREE_POINTS, &TKestEWin::CmConicsByThreePoints, &TKestEWin::CeConicsByThreePoints},
      {CM_CONIC_FIVE_POINTS, &TKestEWin::CmConicsByFivePoints, &TKestEWin::CeConicsByFivePoints},
      {CM_LINE_FROM_EQUATION, &TKestEWin::CmLineFromEquation, &TKestEWin::CeFromEquation},
      {CM_CIRCLE_FROM_EQUATION, &TKestEWin::CmCircleFromEquation, &TKestEWin::CeFromEquation},
      {CM_SNAP_TO_GRID, &TKestEWin::CmSnapToGrid, &TKestEWin::CeSnapToGrid},
      {CM_TICK_LENGTH, &TKestEWin::CmMarkSize<0>, nullptr},
      {CM_ARC_MARK_RADIUS, &TKestEWin::CmMarkSize<1>, nullptr},
      {CM_RIGHT_ANGLE_MARK_SIZE, &TKestEWin::CmMarkSize<2>, nullptr},
      {CM_ARROW_LENGTH, &TKestEWin::CmMarkSize<3>, nullptr},
      {CM_BOUNCES, &TKestEWin::CmBounces, &TKestEWin::CeBounces},
      {CM_POINT_COORDINATES, &TKestEWin::CmPointCoordinates, nullptr},
      {CM_PARALLELS, &TKestEWin::CmParallels, &TKestEWin::CeParallels},
      {CM_FERMAT_POINT, &TKestEWin::CmFermatPoint, &TKestEWin::CeTrianglePoint},
      {CM_BROCARD_POINT, &TKestEWin::CmBrocardPoint, &TKestEWin::CeTrianglePoint},
      {CM_AUTO_EXTEND, &TKestEWin::CmAutoExtend, &TKestEWin::CeAutoExtend},
      {CM_CIRCLE_PACKING_RECTANGULAR, &TKestEWin::CmPackRectangular, &TKestEWin::CePacking},
      {CM_CIRCLE_PACKING_TRIANGULAR, &TKestEWin::CmPackTriangular, &TKestEWin::CePacking},
      {CM_CONSTRUCT_GRID, &TKestEWin::CmConstructGrid, &TKestEWin::CeGrid},
      {CM_POINCARE_LINK, &TKestEWin::CmPoincareLink, &TKestEWin::CePoincareLink},
      // The coordinate editor and the solids sent to a space window.
      {CM_EDIT_COORDINATES, &TKestEWin::CmEditCoordinates, &TKestEWin::CeEditCoordinates},
      {CM_PRISM, &TKestEWin::CmExportPrism, &TKestEWin::CeExportSolid},
      {CM_PYRAMID, &TKestEWin::CmExportPyramid, &TKestEWin::CeExportSolid},
  };
  return kTable;
}

// The cast is unchecked: it relies on the figure of this window being a PlaneFigure.
void TKestEWin::CeRandomize(CommandState& state) const {
  state.enabled = static_cast<const PlaneFigure&>(Figure()).HasRandomSteps();
}

// Shared by the trapezoids, the parallelogram and the rectangle, which lean on Euclidean
// parallels; a hyperbolic plane has no rectangle at all.
void TKestEWin::CeEuclideanOnly(CommandState& state) const { state.enabled = KindOfFigure().cartesian; }

void TKestEWin::CeRandomPointOnSegment(CommandState& state) const { state.enabled = Objects().segments.Last() >= 0; }

// A deleted circle keeps its record and still counts here, so the command can be enabled with no
// living circle; AddRandomPointOnCircle turns such a choice away itself.
void TKestEWin::CeRandomPointOnCircle(CommandState& state) const { state.enabled = Objects().circles.Last() >= 0; }

void TKestEWin::CmRandomPointOnSegment() { AddRandomPointOnSegment(); }

void TKestEWin::CmRandomPointOnCircle() { AddRandomPointOnCircle(); }

// Only positive codes are errors to show; zero and negative ones pass silently. The code comes
// back unchanged, so a caller can report and leave in one statement.
short TKestEWin::ShowStatus(short status) {
  if (status > 0) ErrorBox(status);
  return status;
}

short TKestEWin::AddRandomPointOnSegment() {
  const PointTables& points = Points();
  std::string text;
  // Offers the labels of the first two existing points as the text to edit. If point 0 is gone and
  // points 1 and 2 exist, the labels of 1 and 2 are joined; with fewer points the text is shorter
  // or empty.
  for (int i = 0, named = 0; i <= points.LastPoint() && named < 2; ++i) {
    if (!points.PointExists(i)) continue;
    text += points.PointLabelText(i);
    ++named;
  }
  TInpDlg dialog(this, ResourceStringOrEmpty(STR_RANDOM_POINT),
                 std::string(ResourceStringOrEmpty(STR_ON)) + " " + ResourceStringOrEmpty(STR_SEGMENT_WORD), &text,
                 kSegmentLabelsLength);
  // Cancelling returns 0, the same as success, so no error is shown for it.
  if (dialog.Execute() != kIdOk) return 0;
  const std::vector<int> named = Flatten(TypedLabelGroups(points, text));
  // Too few labels and an unknown label are told apart: the first is unintelligible, the second
  // arrives as a negative index and is not found. Labels after the second are ignored.
  if (named.size() < 2) return ShowStatus(ERR_UNINTELLIGIBLE);
  const int a = named[0];
  const int b = named[1];
  if (a < 0 || b < 0) return ShowStatus(ERR_NOT_FOUND);
  // Two existing points are not enough: they must also lie on a common segment of the figure.
  const int segment = FindSegment(Figure(), a, b);
  if (segment < 0) return ShowStatus(ERR_NOT_FOUND);
  // A segment's list holds at most 50 points.
  if (Objects().segments[segment].count >= OBJECT_POINT_LIST_MAX) return ShowStatus(ERR_DOMAIN_EXHAUSTED);
  ConstructionStep step;
  // The step carries both typed points as well as the index of the segment found for them.
  NewConstructionStep(step, STEP_RANDOM_POINT_ON_SEGMENT, static_cast<short>(a), static_cast<short>(b),
                      static_cast<short>(segment));
  return RunCreatingStep(step);
}

short TKestEWin::AddRandomPointOnCircle() {
  // Stays -1 unless the dialog stores a choice, so closing it with OK but nothing chosen also ends
  // quietly.
  short chosen = -1;
  TSelCircDlg dialog(*this, &chosen);
  if (dialog.Execute() != kIdOk || chosen < 0) return 0;
  if (!Figure().CircleAlive(chosen)) return ShowStatus(ERR_NOT_FOUND);
  const CircleRecord& circle = Objects().circles[chosen];
  // The new point needs a free place in the circle's point list, so a full list is refused before
  // any step is built.
  if (circle.count >= OBJECT_POINT_LIST_MAX) return ShowStatus(ERR_DOMAIN_EXHAUSTED);
  ConstructionStep step;
  // The circle is given by its centre and the first point of its list, with its index besides.
  NewConstructionStep(step, STEP_RANDOM_POINT_ON_CIRCLE, circle.centre, circle.points[0], chosen);
  return RunCreatingStep(step);
}

std::vector<std::string> TKestEWin::CircleListLines() const {
  std::vector<std::string> lines;
  for (int i = 0; i <= Objects().circles.Last(); ++i) {
    std::string line;
    if (Figure().DescribeCircle(i, line, false, false, false) == 0) {
      line += std::string(" [") + ResourceStringOrEmpty(STR_DELETED_MARK) + "]";
    }
    lines.push_back(line);
  }
  return lines;
}
