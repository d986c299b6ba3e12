#pragma once
// The round-surface steps of a space figure: cylinders, frusta, cones, disks and spheres
// (space/model/steps/RoundSurfaces.cpp), circles and points on spheres and packings of spheres
// (space/model/steps/RoundSpherePoints.cpp), and the intersections of lines, planes and round surfaces with the deletion
// of a surface (space/model/steps/RoundIntersections.cpp). Each checks its points and typed numbers, checks that the
// point and round-surface tables have room (status 4), and only then adds its points and records; a failure
// reserves the points of a success as placeholders. A step takes its surface ids from the figure's counter the
// first time it succeeds and keeps them in operand 38, so the ids stay the same on every replay and reload.
#include "base/Real.h"

class StepRun;
struct ExprValue;
struct Point3;
struct StepFamily;

StepFamily RoundSurfaceSteps();
StepFamily RoundSpherePointSteps();
StepFamily RoundIntersectionSteps();

// 351: cylinder (operand 0 = 0), frustum (1) or cone (2) on the axis from operand 1 to operand 2, or free-standing
// (operand 1 = -1) of height t2 (with the variant byte the slant height); t1 the base radius, t3 the top radius of
// a frustum. The lateral surface, the base disk and (not for a cone) the top disk, each with a rim point.
short RunConeCylinderFrustum(StepRun& run);
// 360: the disk of radius t1 about operand 0 perpendicular to the axis towards operand 1 (free-standing: -1).
short RunDisk(StepRun& run);
// 352: the sphere inscribed in the cone of base centre operand 0, apex operand 1 and base radius t1, with its
// circle of contact.
short RunSphereInCone(StepRun& run);
// 353: the Dandelin sphere of that cone and the plane through operands 2..4, on the apex's side of the plane or
// (variant byte 1) beyond it.
short RunDandelinSphere(StepRun& run);
// The Dandelin computation on (base centre, apex, three plane points): they become (centre, point of contact with
// the plane, centre of the circle of contact, a point of that circle); value.x holds the base radius and becomes
// the sphere's radius, value.y the circle's. 0, 129 for collinear plane points, 10 when no such sphere exists.
short DandelinSphere(Point3 points[5], ExprValue& value, bool farSide);
// 361: the sphere of centre operand 0 through operand 1 (mode operand 2 = 0), of radius t1 about operand 0 (1) or
// free-standing (2).
short RunSphereCentreRadius(StepRun& run);
// 363, 366: the spheres through and inscribed in the tetrahedron of operands 0..3.
short RunCircumscribedSphere(StepRun& run);
short RunInscribedSphere(StepRun& run);
// 364: the free-standing hemisphere of radius t1 with its base disk.
short RunHemisphere(StepRun& run);
// 365: the segment of height t1 x diameter of the sphere of centre operand 0 and pole operand 1, with its base.
short RunSphericalSegment(StepRun& run);

// 357, 358, 370: the circle of latitude t1, the meridian of longitude t1, and the point of latitude t1 and
// longitude t2 on the sphere of centre operand 0 and north pole operand 1 (358, 370: operand 2; operand 1 then
// fixes longitude 0), in degrees.
short RunLatitudeCircle(StepRun& run);
short RunMeridian(StepRun& run);
short RunPointLatitudeLongitude(StepRun& run);
// 359: the great circle of centre operand 0 through operands 1 and 2, or its minor (operand 3 = 0) or major (1)
// arc.
short RunGreatCircle(StepRun& run);
// 367-369: the packings of equal spheres of radius t1, n = operand 0 layers or spheres per edge.
short RunSpherePacking(StepRun& run);

// 373: the point where the line of operands 0, 1 meets the plane through operands 2..4 (anywhere on the line).
short RunLinePlaneIntersection(StepRun& run);
// 374: the points where the segment of operands 0, 1 meets the sphere of centre operand 2 through operand 3 (the
// point of contact of a touching line wherever it lies); operand 9 the sphere's id, for the line.
short RunLineSphereIntersection(StepRun& run);
// 375: the circle in which the spheres (operands 0, 1) and (2, 3) meet, a disk drawn as its rim.
short RunSphereSphereIntersection(StepRun& run);
// 376: the curve of the sphere (operands 0, 1; id operand 7) on the lateral surface of axis operands 2, 3 (id
// operand 8).
short RunSphereCylinderIntersection(StepRun& run);
// 377, 378: the points where the path of operands 0, 1 meets the disk or the lateral surface of id operand 9.
short RunLineDiskIntersection(StepRun& run);
short RunLineSurfaceIntersection(StepRun& run);
// 379: the surface of id operand 0 stops existing.
short RunDeleteRoundSurface(StepRun& run);
// 388: the arc in which the sphere of id operand 6 meets the disk of id operand 7.
short RunSphereDiskIntersection(StepRun& run);
