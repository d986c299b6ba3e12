#pragma once
// The rows of the steps that the plane geometries and the sphere all run, without their executors: a step's
// operands, its history line and what it makes belong to its code, whichever geometry computes it. A family binds
// its own executor to a row with Bound.
#include "figure/PointTables.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"

namespace shared_rows {

namespace op = operands;

// The three vertices, the line's text.
inline constexpr OperandSpec kTriangle = Operands(op::Point(0), op::Point(1), op::Point(2), op::LineText(0));
// Only the pen at operands 3..5.
inline constexpr OperandSpec kPenOnly = Operands(op::Pen(3));
inline constexpr Reservation kTriangleSides = Reserves(3, 3);
inline constexpr Reservation kQuadrilateralSides = Reserves(4, 4);
// A polygon has at most a vertex for every point slot.
inline constexpr int kMostPolygonVertices = LAST_POINT_SLOT + 1;
// A polygon of operand 0 vertices: as many points and sides.
inline constexpr Reservation kPolygonSides =
    FromOperand(FromOperand(Reserves(0), RESERVED_POINTS, 0, kMostPolygonVertices), RESERVED_SEGMENTS, 0,
                kMostPolygonVertices);

// Points of a triangle: the incentre, the circumcentre and the orthocentre of the vertices; the centroid of the
// polygon or of the vertices listed in text 1 (operand 0 the kind).
inline constexpr StepRow kIncentre{
    .code = STEP_INCENTRE, .operands = kTriangle, .history = HT_INCENTRE, .reserves = Reserves(1)};
inline constexpr StepRow kCircumcentre{
    .code = STEP_CIRCUMCENTRE, .operands = kTriangle, .history = HT_CIRCUMCENTRE, .reserves = Reserves(1)};
inline constexpr StepRow kOrthocentre{
    .code = STEP_ORTHOCENTRE, .operands = kTriangle, .history = HT_ORTHOCENTRE, .reserves = Reserves(1)};
inline constexpr StepRow kPolygonCentroid{.code = STEP_POLYGON_CENTROID,
                                          .operands = Operands(op::Value(0), op::Text(1)),
                                          .history = HT_POLYGON_CENTROID,
                                          .reserves = Reserves(1)};

// Circles and arcs about a centre (operand 0): through a new point at the radius of text 0 in the direction of
// operand 1; from the point of operand 1 to that of operand 2; from the point of operand 1 through the angle of
// text 0 to a new end. Pen at operands 3..5.
inline constexpr StepRow kCircleCentreRadius{.code = STEP_CIRCLE_CENTRE_RADIUS,
                                             .operands = Operands(op::Point(0), op::Value(1), op::Text(0), op::Pen(3)),
                                             .history = HT_CIRCLE_CENTRE_RADIUS,
                                             .reserves = Reserves(1, 0, 1)};
inline constexpr StepRow kArcCentreEnds{.code = STEP_ARC_CENTRE_ENDS,
                                        .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Pen(3)),
                                        .history = HT_ARC_CENTRE_ENDS,
                                        .reserves = Reserves(0, 0, 1)};
inline constexpr StepRow kArcCentreAngle{.code = STEP_ARC_CENTRE_ANGLE,
                                         .operands = Operands(op::Point(0), op::Point(1), op::Text(0), op::Pen(3)),
                                         .history = HT_ARC_CENTRE_ANGLE,
                                         .reserves = Reserves(1, 0, 1)};

// Lines through a vertex: the bisector of the angle at operand 1 between operands 0 and 2, the ray from operand 0
// at the angle of text 0 from the ray to operand 1. Pen at operands 3..5.
inline constexpr StepRow kAngleBisector{
    .code = STEP_ANGLE_BISECTOR,
    .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::LineText(2), op::Pen(3)),
    .history = HT_ANGLE_BISECTOR,
    .reserves = Reserves(1, 1)};
inline constexpr StepRow kRayAtAngle{.code = STEP_RAY_AT_ANGLE,
                                     .operands = Operands(op::Point(0), op::Point(1), op::Text(0), op::Pen(3)),
                                     .history = HT_RAY_AT_ANGLE,
                                     .reserves = Reserves(1, 1)};

// Tangents to a circle given by its centre and a point: from the point of operand 2 (the circle at operand 3),
// at the circle's point of operand 1 (the circle at operand 2), and the common tangents of two circles (operands
// 0..2 and 3..5), each touch point with its line. Without room for the common tangents' points 116, for their
// lines 117.
inline constexpr StepRow kTangentsFromPoint{
    .code = STEP_TANGENTS_FROM_POINT,
    .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Circle(3), op::Pen(4)),
    .history = HT_TANGENTS_FROM_POINT,
    .reserves = Reserves(2, 2)};
inline constexpr StepRow kTangentAtPoint{.code = STEP_TANGENT_AT_POINT,
                                         .operands = Operands(op::Point(0), op::Point(1), op::Circle(2), op::Pen(3)),
                                         .history = HT_TANGENT_AT_POINT,
                                         .reserves = Reserves(1, 1)};
inline constexpr StepRow kCommonTangents{
    .code = STEP_COMMON_TANGENTS,
    .operands = Operands(op::Point(0), op::Point(1), op::Circle(2), op::Point(3), op::Point(4), op::Circle(5),
                         op::Pen(6)),
    .history = HT_COMMON_TANGENTS,
    .reserves = Reserves(4, 2).FullStatus(ERR_OUT_OF_LABELS, ERR_TOO_MANY_LINES)};

// The transformations of the chosen points: the angle (text 0) and ratio (text 1) about the centre, read before
// the centre so that a text that is no number is refused (1) before a missing centre (2); the mirror in the line
// of operands 0 and 1. Every run brings the tables to the counts the first run stored in the step, a failed
// replay too, so that later steps keep their numbers.
inline constexpr StepRow kRotateDilate{.code = STEP_ROTATE_DILATE,
                                       .operands = Operands(op::Number(0), op::Number(1), op::Point(0), op::Text(2)),
                                       .history = HT_ROTATE_DILATE,
                                       .reserves = KeepsStoredCounts()};
inline constexpr StepRow kReflection{.code = STEP_REFLECTION,
                                     .operands = Operands(op::Point(0), op::Point(1), op::Text(1)),
                                     .history = HT_REFLECTION,
                                     .reserves = KeepsStoredCounts()};

// Random figures, placed where the geometry puts them: a circle about a random centre through a random point,
// triangles and quadrilaterals with their sides, and a polygon of operand 0 vertices (at least 3) with its sides.
inline constexpr StepRow kRandomCircle{
    .code = STEP_RANDOM_CIRCLE, .operands = kPenOnly, .history = HT_RANDOM_CIRCLE, .reserves = Reserves(2, 0, 1)};
inline constexpr StepRow kRandomTriangle{
    .code = STEP_RANDOM_TRIANGLE, .operands = kPenOnly, .history = HT_RANDOM_TRIANGLE, .reserves = kTriangleSides};
inline constexpr StepRow kRandomIsoscelesTriangle{.code = STEP_RANDOM_ISOSCELES_TRIANGLE,
                                                  .operands = kPenOnly,
                                                  .history = HT_RANDOM_ISOSCELES_TRIANGLE,
                                                  .reserves = kTriangleSides};
inline constexpr StepRow kRandomRightTriangle{.code = STEP_RANDOM_RIGHT_TRIANGLE,
                                              .operands = kPenOnly,
                                              .history = HT_RANDOM_RIGHT_TRIANGLE,
                                              .reserves = kTriangleSides};
inline constexpr StepRow kRandomKite{
    .code = STEP_RANDOM_KITE, .operands = kPenOnly, .history = HT_RANDOM_KITE, .reserves = kQuadrilateralSides};
inline constexpr StepRow kRandomRhombus{
    .code = STEP_RANDOM_RHOMBUS, .operands = kPenOnly, .history = HT_RANDOM_RHOMBUS, .reserves = kQuadrilateralSides};
inline constexpr StepRow kRandomPolygon{
    .code = STEP_RANDOM_POLYGON,
    .operands = Operands(op::Count(0, 3, kMostPolygonVertices), op::Pen(3)),
    .history = HT_RANDOM_POLYGON,
    .reserves = kPolygonSides};

}  // namespace shared_rows
