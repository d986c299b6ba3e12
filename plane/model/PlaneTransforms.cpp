/*
 * Moves copies of the figure's points in an image table, leaving the points themselves where they
 * are. SnapshotImagePoints has to fill the table first; the moves over selected points then build
 * on each other in call order. The private overrides give the shared engine the moved positions,
 * look for an existing point there and add new ones. The typed inputs at the end turn texts into
 * construction steps.
 */
#include "plane/model/PlaneTransforms.h"

#include <algorithm>
#include <cmath>

#include "base/StatusCodes.h"
#include "figure/ImageSteps.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"

namespace {

// With kept labels an image within this share of a pixel of an existing point is that point.
constexpr Real kPointMatchPixels = 1e-6L;

}  // namespace

PlaneImages::PlaneImages(PlaneFigure& figure) : FigureImages(figure), figure_(figure), images_(POINT_CAPACITY) {}

int PlaneImages::SnapshotImagePoints() {
  const int last = figure_.Points().LastPoint();
  for (int i = 0; i <= last; ++i) images_[static_cast<std::size_t>(i)] = figure_.Plane(i);
  return last + 1;
}

// An index outside the table is clamped to its nearest end, so -1 gives entry 0. Writing through
// the reference moves the image.
Point2& PlaneImages::ImagePoint(int i) {
  return images_[static_cast<std::size_t>(std::clamp(i, 0, POINT_CAPACITY - 1))];
}

void PlaneImages::RotateDilateImagePoints(Point2 centre, Real ratio, Real angle) {
  PointTables& points = figure_.Points();
  const Geometry& geometry = figure_.Geo();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (!points.Selected(i)) continue;
    Point2& p = ImagePoint(i);
    Position moved;
    // If the geometry refuses the move, this image keeps its present position and the loop goes
    // on.
    if (geometry.RotateScale(AsPosition(centre), AsPosition(p), angle, ratio, moved)) p = PlaneOf(moved);
  }
}

void PlaneImages::ReflectImagePointsInLine(Point2 a, Point2 b) {
  PointTables& points = figure_.Points();
  const Geometry& geometry = figure_.Geo();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (!points.Selected(i)) continue;
    Position image;
    if (geometry.Reflect(AsPosition(a), AsPosition(b), AsPosition(ImagePoint(i)), image)) ImagePoint(i) = PlaneOf(image);
  }
}

bool PlaneImages::Translate(Point2 a, Point2 b, Real multiple, Point2& x) const {
  Position moved;
  if (!figure_.Geo().Translate(AsPosition(a), AsPosition(b), multiple, AsPosition(x), moved)) return false;
  x = PlaneOf(moved);
  return true;
}

void PlaneImages::TranslateImagePoints(Point2 a, Point2 b, Real multiple) {
  PointTables& points = figure_.Points();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (points.Selected(i)) Translate(a, b, multiple, ImagePoint(i));
  }
}

Position PlaneImages::ImagePosition(int i, StepCode code) const {
  // On a replay a scaled copy is not placed anew: the position comes from the slot just after the
  // last point, whatever i is.
  if (code == STEP_SCALED_COPY && !figure_.FirstRun()) return figure_.PositionOf(figure_.Points().LastPoint() + 1);
  return AsPosition(images_[static_cast<std::size_t>(std::clamp(i, 0, POINT_CAPACITY - 1))]);
}

int PlaneImages::ExistingPointAt(const Position& place) const {
  // The tolerance follows the zoom: with a pixel of 0.01 units it is 1e-8 units.
  return figure_.Points().FindPointNear(place.x, place.y, kPointMatchPixels * figure_.CurrentViewBox().pixel);
}

int PlaneImages::AddPointWithLabel(const Position& place, short group, int label) {
  return figure_.Points().AddPlanePoint(PlaneOf(place), group, label);
}

short PlaneFigure::InputGluePolygon(const InputArgs& args) {
  const std::string polygon = image_steps::UpperCaseLabels(args.text[0]);
  if (polygon.size() > static_cast<std::size_t>(STEP_TEXT_PIECE_LENGTH)) return ERR_OUT_OF_RANGE;
  std::string polygonList = polygon;
  std::vector<short> side(POINT_CAPACITY + 1, -1);
  std::string edgeList = args.text[1];
  std::vector<short> edges(POINT_CAPACITY + 1, -1);
  const int sidePoints = Points().ParseExistingPoints(polygonList, side.data(), POINT_CAPACITY);
  const int edgePoints = Points().ParseExistingPoints(edgeList, edges.data(), POINT_CAPACITY);
  if (sidePoints < 2 || edgePoints < 2) return ERR_UNINTELLIGIBLE;
  const int sourceSide = FindSegment(*this, side[0], side[1]);
  short status = ERR_NOT_FOUND;
  bool made = false;
  // One step for each pair of neighbouring edge points: A, B, C gives a copy on AB, then one on
  // BC.
  for (int k = 0; k + 1 < edgePoints; ++k) {
    const short e1 = edges[static_cast<std::size_t>(k)], e2 = edges[static_cast<std::size_t>(k) + 1];
    // An edge already joined by a segment passes the source side as the segment without an image,
    // so the edge is not drawn twice; -1 lets the side be copied too.
    const bool joined = FindSegment(*this, e1, e2) >= 0;
    ConstructionStep step;
    NewConstructionStep(step, STEP_ATTACH_COPY, side[0], side[1], e1, e2,
                        static_cast<short>(joined ? sourceSide : -1));
    SetStepTextPiece(step, 0, polygon);
    step.operands[STEP_LABEL_MODE_OPERAND] = History().KeepLabels() ? -1 : 1;
    step.operands[STEP_COPY_PENS_OPERAND] = CopyImageProperties() ? 1 : 0;
    status = ExecuteCreatingStep(step);
    made = made || status <= 0;
  }
  // One successful pair is enough to return the last pair's status; if all were refused, the
  // answer is ERR_NOT_FOUND whatever the reasons.
  return made ? status : ERR_NOT_FOUND;
}

short PlaneFigure::InputReflection(const InputArgs& args) { return image_steps::RunTypedReflection(*this, args); }
