#pragma once
// The executors of the construction steps: one virtual operation per StepCode, with the do-nothing defaults of
// the figure-model layer. The concrete windows override the ones of their geometry (plane and hyperbolic,
// spherical, space); a code replayed in a window that does not override its executor succeeds without effect.
// Every executor reads its operands from the window's current step, returns 0 or a status above 0, and renders
// its history line into historyLine when one is given (null: no text wanted).
#include "figure/ConstructionStep.h"
#include "base/Real.h"

class TextBuffer;

class StepExecutor {
 public:
  virtual ~StepExecutor() = default;

  // Steps computed by the plane, spherical and space windows, in code order.
  virtual short ExecuteTilingSeed33344(TextBuffer* /*historyLine*/) { return 0; }  // 11
  virtual short ExecuteTilingSeed3636(TextBuffer* /*historyLine*/) { return 0; }  // 12
  virtual short ExecuteTilingSeed333333(TextBuffer* /*historyLine*/) { return 0; }  // 13
  virtual short ExecuteTilingSeedHexagonal(TextBuffer* /*historyLine*/) { return 0; }  // 14
  virtual short ExecuteTilingSeed488(TextBuffer* /*historyLine*/) { return 0; }  // 15
  virtual short ExecuteTilingSeed4444(TextBuffer* /*historyLine*/) { return 0; }  // 16
  virtual short ExecuteTilingSeed4612(TextBuffer* /*historyLine*/) { return 0; }  // 17
  virtual short ExecuteTilingSeed3464(TextBuffer* /*historyLine*/) { return 0; }  // 18
  virtual short ExecuteTilingSeed31212(TextBuffer* /*historyLine*/) { return 0; }  // 19
  virtual short ExecuteTilingSeed33434(TextBuffer* /*historyLine*/) { return 0; }  // 20
  virtual short ExecuteTilingSeed33336(TextBuffer* /*historyLine*/) { return 0; }  // 21
  virtual short ExecuteTilingSeedRectangular(TextBuffer* /*historyLine*/) { return 0; }  // 22
  virtual short ExecuteHyperbolicTilingSeed(TextBuffer* /*historyLine*/) { return 0; }  // 30
  virtual short ExecuteSphericalTiling(TextBuffer* /*historyLine*/) { return 0; }  // 31
  virtual short ExecuteRandomCircle(TextBuffer* /*historyLine*/) { return 0; }  // 54
  virtual short ExecuteRegularPolygon(TextBuffer* /*historyLine*/) { return 0; }  // 55
  virtual short ExecuteRandomTrapezoid(TextBuffer* /*historyLine*/) { return 0; }  // 57
  virtual short ExecuteRandomParallelogram(TextBuffer* /*historyLine*/) { return 0; }  // 59
  virtual short ExecuteRandomTriangle(TextBuffer* /*historyLine*/) { return 0; }  // 60
  virtual short ExecuteRandomRightTriangle(TextBuffer* /*historyLine*/) { return 0; }  // 61
  virtual short ExecuteRandomPolygon(TextBuffer* /*historyLine*/) { return 0; }  // 62
  virtual short ExecuteSegmentLengthDirection(TextBuffer* /*historyLine*/) { return 0; }  // 64
  virtual short ExecuteRandomKite(TextBuffer* /*historyLine*/) { return 0; }  // 65
  virtual short ExecuteGrid(TextBuffer* /*historyLine*/) { return 0; }  // 66
  virtual short ExecuteRandomIsoscelesTrapezoid(TextBuffer* /*historyLine*/) { return 0; }  // 71
  virtual short ExecuteRandomRectangle(TextBuffer* /*historyLine*/) { return 0; }  // 72
  virtual short ExecuteRandomIsoscelesTriangle(TextBuffer* /*historyLine*/) { return 0; }  // 73
  virtual short ExecuteRandomRhombus(TextBuffer* /*historyLine*/) { return 0; }  // 75
  virtual short ExecuteRandomPointOnSegment(TextBuffer* /*historyLine*/) { return 0; }  // 81
  virtual short ExecuteRandomPointOnCircle(TextBuffer* /*historyLine*/) { return 0; }  // 82
  virtual short ExecuteScaledCopy(TextBuffer* /*historyLine*/) { return 0; }  // 90
  virtual short ExecuteCircleCentreRadius(TextBuffer* /*historyLine*/) { return 0; }  // 92
  virtual short ExecuteArcCentreEnds(TextBuffer* /*historyLine*/) { return 0; }  // 93
  virtual short ExecuteArcCentreAngle(TextBuffer* /*historyLine*/) { return 0; }  // 94
  virtual short ExecuteNinePointCircle(TextBuffer* /*historyLine*/) { return 0; }  // 99
  virtual short ExecuteLineConicIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 100
  virtual short ExecuteLineLineIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 103
  virtual short ExecuteLineCircleIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 104
  virtual short ExecuteCircleCircleIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 105
  virtual short ExecutePointInTriangle(TextBuffer* /*historyLine*/) { return 0; }  // 106
  virtual short ExecuteIncentre(TextBuffer* /*historyLine*/) { return 0; }  // 107
  virtual short ExecutePolygonCentroid(TextBuffer* /*historyLine*/) { return 0; }  // 108
  virtual short ExecuteAngleBisector(TextBuffer* /*historyLine*/) { return 0; }  // 113
  virtual short ExecuteRayAtAngle(TextBuffer* /*historyLine*/) { return 0; }  // 114
  virtual short ExecutePerpendicular(TextBuffer* /*historyLine*/) { return 0; }  // 115
  virtual short ExecutePoincareLink(TextBuffer* /*historyLine*/) { return 0; }  // 118
  virtual short ExecuteHyperbolicParallels(TextBuffer* /*historyLine*/) { return 0; }  // 119
  virtual short ExecuteFreePoint(TextBuffer* /*historyLine*/) { return 0; }  // 121
  virtual short ExecutePointFromCoordinates(TextBuffer* /*historyLine*/) { return 0; }  // 122
  virtual short ExecuteCircumcentre(TextBuffer* /*historyLine*/) { return 0; }  // 124
  virtual short ExecuteFermatPoint(TextBuffer* /*historyLine*/) { return 0; }  // 125
  virtual short ExecuteBrocardPoint(TextBuffer* /*historyLine*/) { return 0; }  // 126
  virtual short ExecuteSoddyCircles(TextBuffer* /*historyLine*/) { return 0; }  // 127
  virtual short ExecuteOrthocentre(TextBuffer* /*historyLine*/) { return 0; }  // 128
  virtual short ExecuteEquidistantCurve(TextBuffer* /*historyLine*/) { return 0; }  // 130
  virtual short ExecuteCircumcircle(TextBuffer* /*historyLine*/) { return 0; }  // 131
  virtual short ExecuteIncircle(TextBuffer* /*historyLine*/) { return 0; }  // 132
  virtual short ExecuteTangentCircles(TextBuffer* /*historyLine*/) { return 0; }  // 133
  virtual short ExecuteExcircle(TextBuffer* /*historyLine*/) { return 0; }  // 134
  virtual short ExecuteTangentsFromPoint(TextBuffer* /*historyLine*/) { return 0; }  // 135
  virtual short ExecuteTangentAtPoint(TextBuffer* /*historyLine*/) { return 0; }  // 136
  virtual short ExecuteCommonTangents(TextBuffer* /*historyLine*/) { return 0; }  // 137
  virtual short ExecuteHorocycle(TextBuffer* /*historyLine*/) { return 0; }  // 138
  virtual short ExecuteCommonPerpendicular(TextBuffer* /*historyLine*/) { return 0; }  // 139
  virtual short ExecuteDeletePoint(TextBuffer* /*historyLine*/) { return 0; }  // 141
  virtual short ExecuteDeleteAllSegments(TextBuffer* /*historyLine*/) { return 0; }  // 144
  virtual short ExecuteTranslation(TextBuffer* /*historyLine*/) { return 0; }  // 145
  virtual short ExecuteRotateDilate(TextBuffer* /*historyLine*/) { return 0; }  // 146
  virtual short ExecuteReflection(TextBuffer* /*historyLine*/) { return 0; }  // 147
  virtual short ExecuteInversion(TextBuffer* /*historyLine*/) { return 0; }  // 148
  virtual short ExecuteRegularPolygonOnSegment(TextBuffer* /*historyLine*/) { return 0; }  // 149
  virtual short ExecuteGlideReflection(TextBuffer* /*historyLine*/) { return 0; }  // 150
  virtual short ExecuteAttachCopy(TextBuffer* /*historyLine*/) { return 0; }  // 155
  virtual short ExecuteCirclesInSquare(TextBuffer* /*historyLine*/) { return 0; }  // 167
  virtual short ExecuteCirclesInTriangle(TextBuffer* /*historyLine*/) { return 0; }  // 168
  virtual short ExecuteCircleRing(TextBuffer* /*historyLine*/) { return 0; }  // 169
  virtual short ExecutePolarTriangle(TextBuffer* /*historyLine*/) { return 0; }  // 170
  virtual short ExecuteLineEquidistantIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 171
  virtual short ExecuteCircleEquidistantIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 172
  virtual short ExecuteEquidistantEquidistantIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 173
  virtual short ExecuteHorocycleHorocycleIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 174
  virtual short ExecuteLineHorocycleIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 175
  virtual short ExecuteCircleHorocycleIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 176
  virtual short ExecuteHorocycleEquidistantIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 177
  virtual short ExecutePointOnConic(TextBuffer* /*historyLine*/) { return 0; }  // 203
  virtual short ExecuteLineFromEquation(TextBuffer* /*historyLine*/) { return 0; }  // 205
  virtual short ExecuteCircleFromEquation(TextBuffer* /*historyLine*/) { return 0; }  // 206
  virtual short ExecuteMovablePointOnEquidistant(TextBuffer* /*historyLine*/) { return 0; }  // 207
  virtual short ExecuteVectorSum(TextBuffer* /*historyLine*/) { return 0; }  // 208
  virtual short ExecuteMovablePointOnHorocycle(TextBuffer* /*historyLine*/) { return 0; }  // 209
  virtual short ExecuteConicTangentsFromPoint(TextBuffer* /*historyLine*/) { return 0; }  // 210
  virtual short ExecutePyramidOver2DBase(TextBuffer* /*historyLine*/) { return 0; }  // 300
  virtual short ExecuteCuboid(TextBuffer* /*historyLine*/) { return 0; }  // 301
  virtual short ExecuteTetrahedron(TextBuffer* /*historyLine*/) { return 0; }  // 302
  virtual short ExecutePrism(TextBuffer* /*historyLine*/) { return 0; }  // 303
  virtual short ExecutePyramid(TextBuffer* /*historyLine*/) { return 0; }  // 304
  virtual short ExecuteVertexConfigurationSolid(TextBuffer* /*historyLine*/) { return 0; }  // 305
  virtual short ExecuteAntiprism(TextBuffer* /*historyLine*/) { return 0; }  // 306
  virtual short ExecuteRandomPrism(TextBuffer* /*historyLine*/) { return 0; }  // 307
  virtual short ExecuteRegularPolygon3D(TextBuffer* /*historyLine*/) { return 0; }  // 308
  virtual short ExecuteSphereApproximation(TextBuffer* /*historyLine*/) { return 0; }  // 309
  virtual short ExecuteSphereTangentsFromPoint(TextBuffer* /*historyLine*/) { return 0; }  // 310
  virtual short ExecuteSphereCommonTangents(TextBuffer* /*historyLine*/) { return 0; }  // 311
  virtual short ExecuteParallelepiped(TextBuffer* /*historyLine*/) { return 0; }  // 312
  virtual short ExecuteConeCylinderFrustum(TextBuffer* /*historyLine*/) { return 0; }  // 351
  virtual short ExecuteSphereInCone(TextBuffer* /*historyLine*/) { return 0; }  // 352
  virtual short ExecuteDandelinSphere(TextBuffer* /*historyLine*/) { return 0; }  // 353
  virtual short ExecuteLatitudeCircle(TextBuffer* /*historyLine*/) { return 0; }  // 357
  virtual short ExecuteMeridian(TextBuffer* /*historyLine*/) { return 0; }  // 358
  virtual short ExecuteGreatCircle(TextBuffer* /*historyLine*/) { return 0; }  // 359
  virtual short ExecuteDisk(TextBuffer* /*historyLine*/) { return 0; }  // 360
  virtual short ExecuteSphereCentreRadius(TextBuffer* /*historyLine*/) { return 0; }  // 361
  virtual short ExecuteCircumscribedSphere(TextBuffer* /*historyLine*/) { return 0; }  // 363
  virtual short ExecuteHemisphere(TextBuffer* /*historyLine*/) { return 0; }  // 364
  virtual short ExecuteSphericalSegment(TextBuffer* /*historyLine*/) { return 0; }  // 365
  virtual short ExecuteInscribedSphere(TextBuffer* /*historyLine*/) { return 0; }  // 366
  virtual short ExecuteSpheresSquarePyramid(TextBuffer* /*historyLine*/) { return 0; }  // 367
  virtual short ExecuteSpheresTriangularPyramid(TextBuffer* /*historyLine*/) { return 0; }  // 368
  virtual short ExecuteSpheresCube(TextBuffer* /*historyLine*/) { return 0; }  // 369
  virtual short ExecutePointLatitudeLongitude(TextBuffer* /*historyLine*/) { return 0; }  // 370
  virtual short ExecuteCubePyramid(TextBuffer* /*historyLine*/) { return 0; }  // 371
  virtual short ExecuteLinePlaneIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 373
  virtual short ExecuteLineSphereIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 374
  virtual short ExecuteSphereSphereIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 375
  virtual short ExecuteSphereCylinderIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 376
  virtual short ExecuteLineDiskIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 377
  virtual short ExecuteLineSurfaceIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 378
  virtual short ExecuteDeleteRoundSurface(TextBuffer* /*historyLine*/) { return 0; }  // 379
  virtual short ExecuteAddOrDeleteFace(TextBuffer* /*historyLine*/) { return 0; }  // 380
  virtual short ExecuteFaceColour(TextBuffer* /*historyLine*/) { return 0; }  // 381
  virtual short ExecuteFillColour(TextBuffer* /*historyLine*/) { return 0; }  // 382
  virtual short ExecuteWhiteFaces(TextBuffer* /*historyLine*/) { return 0; }  // 383
  virtual short ExecuteOpaqueFaces(TextBuffer* /*historyLine*/) { return 0; }  // 384
  virtual short ExecuteTraceColour(TextBuffer* /*historyLine*/) { return 0; }  // 385
  virtual short ExecuteAllFacesVisible(TextBuffer* /*historyLine*/) { return 0; }  // 386
  virtual short ExecuteDividedFace(TextBuffer* /*historyLine*/) { return 0; }  // 387
  virtual short ExecuteSphereDiskIntersection(TextBuffer* /*historyLine*/) { return 0; }  // 388
  virtual short ExecuteScaledCopy3D(TextBuffer* /*historyLine*/) { return 0; }  // 390
  virtual short ExecutePointRelative3D(TextBuffer* /*historyLine*/) { return 0; }  // 401
  virtual short ExecuteFootOnLine3D(TextBuffer* /*historyLine*/) { return 0; }  // 402
  virtual short ExecuteFootOnPlane(TextBuffer* /*historyLine*/) { return 0; }  // 403
  virtual short ExecutePointOnCircle3D(TextBuffer* /*historyLine*/) { return 0; }  // 404
  virtual short ExecutePointXYZ(TextBuffer* /*historyLine*/) { return 0; }  // 422
  virtual short ExecuteListedVertices(TextBuffer* /*historyLine*/) { return 0; }  // 423
  virtual short ExecutePlaneNormal(TextBuffer* /*historyLine*/) { return 0; }  // 442
  virtual short ExecuteTranslateAlongNormal(TextBuffer* /*historyLine*/) { return 0; }  // 443
  virtual short ExecuteDilate3D(TextBuffer* /*historyLine*/) { return 0; }  // 444
  virtual short ExecuteTranslation3D(TextBuffer* /*historyLine*/) { return 0; }  // 445
  virtual short ExecuteRotation3D(TextBuffer* /*historyLine*/) { return 0; }  // 446
  virtual short ExecuteReflection3D(TextBuffer* /*historyLine*/) { return 0; }  // 447
  virtual short ExecuteCutByPlane(TextBuffer* /*historyLine*/) { return 0; }  // 448
  virtual short ExecuteCutRemoveSide(TextBuffer* /*historyLine*/) { return 0; }  // 449
  virtual short ExecuteCutByEquation(TextBuffer* /*historyLine*/) { return 0; }  // 450
  virtual short ExecuteCutRemoveSideEquation(TextBuffer* /*historyLine*/) { return 0; }  // 451
  virtual short ExecuteAttachPolygon3D(TextBuffer* /*historyLine*/) { return 0; }  // 455
  virtual short ExecuteRegularPolygonOnEdge3D(TextBuffer* /*historyLine*/) { return 0; }  // 456

  // Steps computed by the routines of the figure model itself.
  virtual short ExecuteTriangleFromData(TextBuffer* /*historyLine*/) { return 0; }  // 50, 51, 52, 53, 67
  virtual short ExecuteQuadrilateralFromSas(TextBuffer* /*historyLine*/) { return 0; }  // 56, 58, 63
  virtual short ExecuteCircleCentrePoint(TextBuffer* /*historyLine*/) { return 0; }  // 91
  virtual short ExecutePointOnSegment(TextBuffer* /*historyLine*/) { return 0; }  // 101
  virtual short ExecutePointOnCircleAtAngle(TextBuffer* /*historyLine*/) { return 0; }  // 102
  virtual short ExecuteSegments(TextBuffer* /*historyLine*/) { return 0; }  // 111, 116, 117
  virtual short ExecuteExtendSegment(TextBuffer* /*historyLine*/) { return 0; }  // 112
  virtual short ExecuteRelabel(TextBuffer* /*historyLine*/) { return 0; }  // 120
  virtual short ExecuteSwapLabels(TextBuffer* /*historyLine*/) { return 0; }  // 123
  virtual short ExecuteApolloniusCircle(TextBuffer* /*historyLine*/) { return 0; }  // 129
  virtual short ExecuteDeleteLine(TextBuffer* /*historyLine*/) { return 0; }  // 142
  virtual short ExecuteDeleteCircle(TextBuffer* /*historyLine*/) { return 0; }  // 143
  virtual short ExecuteSetAttributes(TextBuffer* /*historyLine*/) { return 0; }  // 160
  virtual short ExecuteMovablePointOnSegment(TextBuffer* /*historyLine*/) { return 0; }  // 201
  virtual short ExecuteMovablePointOnCircle(TextBuffer* /*historyLine*/) { return 0; }  // 202
  virtual short ExecutePointOnPolygon(TextBuffer* /*historyLine*/) { return 0; }  // 204

  // The 128 solids of the polyhedra library: one builder per StepCode (316-350, 501-599), each calling
  // BuildPolyhedronFromTable with its solid's tables.
  virtual short BuildLibrarySolid(StepCode /*code*/, TextBuffer* /*historyLine*/) { return 0; }
  // Builds a library solid from its vertex, face and colour tables (colourTable may be null), mirrored when asked.
  virtual short BuildPolyhedronFromTable(const short* /*vertexTable*/, const short* /*faceTable*/,
                                         short /*nameStringId*/, TextBuffer* /*historyLine*/,
                                         const short* /*colourTable*/, bool /*mirror*/) {
    return 0;
  }

  // Builders of the triangle and quadrilateral steps in the hyperbolic plane: the vertices from the current
  // step's reals into the next free point slots. shape: 0 triangle, 1 quadrilateral.
  virtual short BuildHyperbolicTriangleFromAaa() { return 0; }
  virtual short BuildHyperbolicFigureFromSas(short /*shape*/) { return 0; }
  virtual short BuildHyperbolicTriangleFromSss() { return 0; }
  // Point placement on objects with the lowest free label: 0, or 9 when the point could not be inserted.
  virtual short PlacePointOnSegment(short /*a*/, short /*b*/, short /*segment*/, Real /*t*/) { return 0; }
  virtual short PlacePointOnCircle(short /*a*/, short /*b*/, short /*circle*/, Real /*t*/) { return 0; }
  virtual short PlaceHyperbolicPointOnSegment(short /*a*/, short /*b*/, short /*segment*/, Real /*t*/) { return 0; }
  virtual short PlaceHyperbolicPointOnCircle(short /*a*/, short /*b*/, short /*circle*/, Real /*t*/) { return 0; }
  virtual short PlacePointOnEquidistant(short /*curve*/, Real /*t*/) { return 0; }
  virtual short PlacePointOnHorocycle(short /*curve*/, Real /*t*/) { return 0; }
  // 144 when the polygon of the current point-on-polygon step is too concave; the default accepts.
  virtual short CheckPolygonShape() { return 0; }

 protected:
  StepExecutor() = default;
  StepExecutor(const StepExecutor&) = default;
  StepExecutor& operator=(const StepExecutor&) = default;
};
