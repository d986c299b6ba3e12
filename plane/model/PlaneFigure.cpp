/*
 * Assembles the step families a plane figure can run and answers questions that need its history
 * or tables. The constructor binds families by geometry, and replays then reach them through
 * DispatchStep by step code. StepThatMadePoint replays the history itself and so disturbs the
 * tables for a while, whereas CheckPointUnused only reads them.
 */
#include "plane/model/PlaneFigure.h"

#include "base/StatusCodes.h"
#include "figure/StepDispatcher.h"
#include "plane/model/PlaneIntersections.h"
#include "plane/model/PlaneSteps.h"

PlaneFigure::PlaneFigure(FigureGeometry geometry) : BaseFigure(geometry) {
  BindSteps(PlaneCircleSteps());
  BindSteps(PlanePointSteps());
  BindSteps(PlaneTransformationSteps());
  // A two-way choice binds one family of the pair; a lone test, as for inversions, leaves the
  // family out of the other geometry.
  BindSteps(IsHyperbolic(geometry) ? HyperbolicScaledCopySteps() : ScaledCopySteps());
  BindSteps(IsHyperbolic(geometry) ? HyperbolicTranslationSteps() : TranslationSteps());
  if (!IsHyperbolic(geometry)) BindSteps(EuclideanInversionSteps());
  BindSteps(AttachedCopySteps());
  BindSteps(IsHyperbolic(geometry) ? HyperbolicFreePointSteps() : EuclideanFreePointSteps());
  BindSteps(RandomFigureSteps());
  BindSteps(IsHyperbolic(geometry) ? HyperbolicRandomFigureSteps() : EuclideanRandomFigureSteps());
  BindSteps(IsHyperbolic(geometry) ? HyperbolicLineThroughPointSteps() : EuclideanLineThroughPointSteps());
  BindSteps(TrianglePointSteps());
  if (!IsHyperbolic(geometry)) BindSteps(EuclideanTrianglePointSteps());
  BindSteps(PlaneIntersectionSteps());
  BindSteps(ConicPointSteps());
  if (!IsHyperbolic(geometry)) BindSteps(EquationSteps());
  if (!IsHyperbolic(geometry)) BindSteps(EuclideanConicTangentSteps());
  if (IsHyperbolic(geometry)) BindSteps(HyperbolicCurveIntersectionSteps());
  BindSteps(TriangleCircleSteps());
  if (!IsHyperbolic(geometry)) BindSteps(EuclideanTriangleCircleSteps());
  BindSteps(CircleTangentSteps());
  BindSteps(ArcSteps());
  if (!IsHyperbolic(geometry)) BindSteps(EuclideanVectorSumSteps());
  BindSteps(IsHyperbolic(geometry) ? HyperbolicRegularPolygonSteps() : EuclideanRegularFigureSteps());
  if (!IsHyperbolic(geometry)) BindSteps(EuclideanCirclePackingSteps());
  if (!IsHyperbolic(geometry)) BindSteps(EuclideanTilingSeedSteps());
  BindSteps(GluedPolygonSteps());
  if (IsHyperbolic(geometry)) BindSteps(HyperbolicTilingSeedSteps());
  if (IsHyperbolic(geometry)) RebindSteps(HyperbolicPolygonFromDataSteps());
}

void PlaneFigure::ClearFigureTables() {
  BaseFigure::ClearFigureTables();
  // Steps replayed after the clearing set this again, so a random step no longer in the history
  // leaves no trace.
  hasRandomSteps_ = false;
}

int PlaneFigure::StepThatMadePoint(int point) {
  const StepList& done = History().DoneList();
  // The tables must start empty, or a point already standing would be credited to step 0.
  ClearFigureTables();
  int found = -1;
  for (std::size_t k = 0; k < done.size() && found < 0; ++k) {
    // DispatchStep receives only the code, so the step must be made current before it runs.
    History().SetCurrentToDone(static_cast<int>(k));
    DispatchStep(*this, done[k].code, nullptr);
    if (Points().PointExists(point)) found = static_cast<int>(k);
  }
  // The loop stops with the tables holding just the steps up to the find, so the rebuild is needed
  // whether or not a step was found.
  RebuildFigure(nullptr);
  return found;
}

short PlaneFigure::CheckPointUnused(int point) const {
  const FigureObjectTables& objects = Objects();
  for (int i = 0; i <= objects.circles.Last(); ++i) {
    const CircleRecord& c = objects.circles[i];
    if (!c.alive) continue;
    // A circle through three points passes the second test, since losing one still leaves others;
    // its centre is refused whatever the count.
    if (c.centre == point || (c.count == 1 && c.points[0] == point)) return ERR_CIRCLE_DATA_NEEDED;
  }
  for (int i = 0; i <= objects.segments.Last(); ++i) {
    const SegmentRecord& s = objects.segments[i];
    // With a count of 2 both points define the line; from 3 on, this check lets any of them go.
    if (s.alive && s.count == 2 && FindSegmentPoint(s, static_cast<short>(point)) >= 0) return ERR_SEGMENT_NEEDED;
  }
  return 0;
}
