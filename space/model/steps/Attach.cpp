// New faces built on faces that exist: a copy of chosen points attached so that one of their triangles lands on a
// target triangle, a regular polygon standing on an edge at an angle to a plane; and the vector sum.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "kernel/Space3.h"
#include "kernel/Vector3.h"
#include "space/model/ImageCopy.h"
#include "space/model/RoundStepKit.h"
#include "space/model/SpaceSteps.h"

namespace {

namespace op = operands;
using round_steps::Fig;
using round_steps::TypedNumber;

constexpr Real kShortestEdge = 1e-13L;
constexpr Real kSameScale = 1e-13L;
constexpr Real kNoTurn = 1e-16L;
constexpr Real kHalfTurn = 1e-13L;
constexpr Real kSamePlace = 1e-13L;
constexpr int kHiddenFaceOperand = 6;
constexpr int kMostNewLabels = 12;
constexpr int kMostVectors = 19;

// Whether the triangle A (operands 0-2) scaled by k = |B1B2| / |A1A2| matches the triangle B (operands 3-5) in
// this vertex order, within the snapping tolerance. k is written.
bool SimilarTriangles(const SpaceFigure& figure, const Point3 (&a)[3], const Point3 (&b)[3], Real& k) {
  const Real d = Distance3(a[0], a[1]);
  if (d < kShortestEdge) return false;
  k = Distance3(b[0], b[1]) / d;
  const Real tolerance = figure.CoincidenceTolerance();
  return std::fabs(k * Distance3(a[1], a[2]) - Distance3(b[1], b[2])) <= tolerance &&
         std::fabs(k * Distance3(a[2], a[0]) - Distance3(b[2], b[0])) <= tolerance;
}

// Turns the images about B1 so that the image of A2, already at B1's distance |B1B2|, lies on the ray B1B2.
void TurnOntoFirstEdge(SpaceFigure& figure, const Point3& b1, const Point3& b2, short a2) {
  const Point3 image = figure.ImagePoint(a2);
  Point3 axis;
  Real angle = 0;
  if (PlaneNormal3(b2, b1, image, axis, true)) {
    angle = VertexAngle3(image, b1, b2);
  } else if (TaxicabDistance3(image, b2) >= kSamePlace) {
    angle = PI;  // opposite B2: half a turn about a perpendicular of the edge
  }
  if (std::fabs(angle) > kNoTurn) RotateImagePoints3(figure, b1, axis, angle);
}

// Turns the images about the line B1B2 so that the image of A3 comes to B3's side.
void TurnOntoTarget(SpaceFigure& figure, const Point3& b1, const Point3& b2, const Point3& b3, short a3) {
  const Point3 image = figure.ImagePoint(a3);
  Point3 foot;
  Real t = 0;
  FootOnLine3(b3, b1, b2, foot, t);
  Real angle = VertexAngle3(image, foot, b3);
  Point3 axis = b1 - b2;
  bool turn = true;
  if (std::fabs(std::fabs(angle) - PI) < kHalfTurn) {
    turn = Normalize3(axis);
  } else if (TaxicabDistance3(image, b3) < kSamePlace) {
    angle = 0;
  } else {
    Cross3(axis, image - foot, b3 - foot);
    turn = Normalize3(axis);
  }
  if (turn && std::fabs(angle) > kNoTurn) RotateImagePoints3(figure, foot, axis, angle);
}

// Operands 0-2 the triangle of the copied points, 3-5 the target triangle, t1 the points to copy. 123 when the
// triangles are not similar in that order.
short AttachPolygon3D(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  Point3 a[3], b[3];
  for (int k = 0; k < 3; ++k) {
    a[k] = figure.Position(run.Operand(k));
    b[k] = figure.Position(run.Operand(3 + k));
  }
  Real scale = 1;
  if (!SimilarTriangles(figure, a, b, scale)) return ERR_WRONG_MATCH;
  SelectImageSource(figure, std::string(StepTextPiece(run.step, 0)));
  SnapshotImages(figure);
  if (std::fabs(1 - scale) > kSameScale) DilateImagePoints3(figure, a[0], scale);
  const Point3 shift = b[0] - a[0];
  figure.TranslateImagePoints3(shift.x, shift.y, shift.z);
  TurnOntoFirstEdge(figure, b[0], b[1], run.Operand(1));
  TurnOntoTarget(figure, b[0], b[1], b[2], run.Operand(2));

  const int before = figure.Points().LastPoint();
  const short group = figure.Points().Definition(run.Operand(3)).group;
  const bool snap = run.step.operands[TRANSFORM_SNAP_OPERAND] < 0;
  const ImageCopyCount made = MakeImageCopy3(figure, snap, group, run.Operand(kHiddenFaceOperand));
  NumberCopiedSurfaces(figure, run.step, TRANSFORM_SURFACE_ID_OPERAND, made.surfaces);
  figure.SyncStepPointCount(run.step);
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_ATTACH_POLYGON_3D));
    tpl.SetArgument(HT_CODE_RECENT_LABELS_MAX, 0, static_cast<short>(figure.Points().LastPoint() - before));
    tpl.SetArgument(HT_CODE_RECENT_LABELS_MAX, 0, kMostNewLabels, 1);
    figure.RenderHistory(run.line, tpl.View(), run.step);
  }
  return 0;
}

// The sides of a regular polygon step, within what a face holds.
int PolygonSides(const ConstructionStep& step) {
  return std::clamp<int>(step.operands[3], SOLID_MIN_SIDES, SOLID_MAX_SIDES);
}

// Operands 0 and 1 the edge AB, 2 the point C of the plane ABC, 3 the sides n, 4 the face colour (negative: 1), t1
// the angle to the plane ABC. 24 when A, B and C span no plane, 1 for an angle that is no number.
short RegularPolygonOnEdge3D(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const int n = PolygonSides(run.step);
  const short A = run.Operand(0), B = run.Operand(1), C = run.Operand(2);
  Point3 e = figure.Position(B) - figure.Position(A);
  Point3 N, M;
  Cross3(N, e, figure.Position(C) - figure.Position(B));
  if (!Normalize3(N)) return ERR_COLLINEAR_POINTS;
  Cross3(M, e, N);
  Normalize3(M);
  Real degrees = 0;
  if (TypedNumber(run, 0, degrees) != 0) return ERR_UNINTELLIGIBLE;
  const Real a = degrees * PI / 180;
  // The polygon's normal; q is always the edge e turned a right angle about it, towards the polygon's inside.
  const Point3 d = N * std::cos(a) + M * std::sin(a);
  Point3 q;
  Cross3(q, d, e);
  const PointTables& points = figure.Points();
  const short group = points.Definition(A).group;
  const bool shared = points.Definition(B).group == group && points.Definition(C).group == group;
  short vertices[SOLID_MAX_SIDES] = {A, B};
  const Real c = std::cos(TWO_PI / n), s = std::sin(TWO_PI / n);
  Point3 p = figure.Position(B);
  for (int k = 2; k < n; ++k) {
    e = e * c + q * s;
    Cross3(q, d, e);
    p = p + e;
    vertices[k] = static_cast<short>(round_steps::AddPoint(figure, p, shared ? group : short{-1}));
  }
  figure.AddFace(n, vertices, run.Operand(4) < 0 ? short{1} : run.Operand(4));
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_REGULAR_POLYGON_ON_EDGE_3D));
    tpl.SetArgument(HT_CODE_RECENT_LABELS_MAX, 0, static_cast<short>(n - 2));
    tpl.SetArgument(HT_CODE_RECENT_LABELS_MAX, 0, kMostNewLabels, 1);
    figure.RenderHistory(run.line, tpl.View(), run.step);
  }
  return 0;
}

// Operand 0 the number n of vectors, operands 1..2n their tails and heads in turn, operand 2n + 1 the start O: the
// point O plus the vectors, with the segment (a face of two vertices) from O to it.
short VectorSum3D(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const int n = run.Operand(0);
  const short start = run.Operand(2 * n + 1);
  Point3 sum = figure.Position(start);
  for (int k = 0; k < n; ++k) {
    sum = sum + (figure.Position(run.Operand(2 + 2 * k)) - figure.Position(run.Operand(1 + 2 * k)));
  }
  const short ends[2] = {start, static_cast<short>(round_steps::AddPoint(figure, sum, -1))};
  figure.AddFace(2, ends, 1);
  PatchedTemplate tpl(GetHistoryTemplate(HT_VECTOR_SUM));
  tpl.SetArgument(HT_CODE_POINT_LABEL, 0, start);
  run.Render(tpl.View());
  return 0;
}

// The polygon's n - 2 new vertices and its face, n within what a face holds.
StepShare RegularPolygonOnEdgeShare(const ConstructionStep& step) {
  StepShare share;
  share.counts[RESERVED_POINTS] = PolygonSides(step) - 2;
  share.roomOnly[ROOM_FACES] = 1;
  return share;
}

constexpr StepRow kAttachRows[] = {
    {.code = STEP_ATTACH_POLYGON_3D,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3), op::Point(4), op::Point(5),
                          op::Text(0)),
     .reserves = KeepsStoredCounts(), .execute = AttachPolygon3D},
    // The side count is refused (17) before a missing vertex (2).
    {.code = STEP_REGULAR_POLYGON_ON_EDGE_3D,
     .operands = Operands(op::Count(3, SOLID_MIN_SIDES, SOLID_MAX_SIDES).Refusing(ERR_OUT_OF_RANGE), op::Point(0),
                          op::Point(1), op::Point(2), op::Value(4), op::Text(0)),
     .reserves = ReservesBy(RegularPolygonOnEdgeShare), .execute = RegularPolygonOnEdge3D},
    // The n tails and heads and the start: 2n + 1 points after n.
    {.code = STEP_VECTOR_SUM,
     .operands = Operands(op::Counted(OperandKind::Point, 1, 0, kMostVectors, 2, 1), op::LineText(0)),
     .reserves = Reserves(1).WithFaces(1), .execute = VectorSum3D},
};

}  // namespace

StepFamily SpaceAttachSteps() { return MakeStepFamily("space attaching", kAttachRows); }
