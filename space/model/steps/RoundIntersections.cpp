// Where lines, planes and round surfaces meet, and the deletion of a round surface. A step names its surfaces by
// their ids; a surface that is not found, is deleted or is of another kind than the step needs fails the step with
// status 2, and a failed step keeps only the placeholders of the points it would have made.
#include <algorithm>
#include <cmath>

#include "kernel/WorkingPlane.h"
#include "figure/HistoryNotation.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "kernel/MeetingCases.h"
#include "kernel/Space3.h"
#include "kernel/SpaceLines3.h"
#include "resources/StringIds.h"
#include "space/model/RoundLines.h"
#include "space/model/RoundSteps.h"
#include "space/model/RoundStepKit.h"

using namespace round_steps;

namespace {

namespace op = operands;

// The template holds the word alone; RenderWithSurface adds the description of the deleted surface
// after it.
constexpr auto kDeleteWord = CompileHistoryTemplate<"{754 briši}">();

// The existing surface of an id whose kind passes the test; -1 otherwise.
template <typename KindTest>
int SurfaceOf(const SpaceFigure& figure, int id, KindTest kindFits) {
  // A negative id means that the step names no surface, so the figure is not searched for it.
  if (id < 0) return -1;
  const int index = figure.FindRoundSurfaceById(id);
  if (index < 0) return -1;
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  // RunDeleteRoundSurface leaves the record in place with exists at 0, so finding the id is not
  // enough.
  return s.exists != 0 && kindFits(s.kind) ? index : -1;
}


// The line of a step's template followed by a blank and a surface's description.
void RenderWithSurface(StepRun& run, HistoryTemplate tpl, int surface) {
  if (run.line == nullptr) return;
  Fig(run).RenderHistory(run.line, tpl, run.step);
  // A negative index leaves the template's line without a description. RunLineSphereIntersection
  // relies on this when its sphere has no usable record.
  if (surface >= 0) {
    run.line->Append(' ');
    AppendDescription(run, surface);
  }
}

}  // namespace

// Meets the line through operands 0 and 1 with the plane through operands 2, 3 and 4. Collinear
// plane points are refused first, because they fix no plane.
short RunLinePlaneIntersection(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short* args = run.step.operands;
  Plane3 plane;
  if (!SetPlaneThroughPoints(figure.Position(args[2]), figure.Position(args[3]), figure.Position(args[4]), plane)) {
    return ERR_COLLINEAR_POINTS;
  }
  Point3 X;
  Real t = 0;
  const int code = IntersectSegmentWithPlane(plane, figure.Position(args[0]), figure.Position(args[1]), EPS_ZERO, X, t);
  // These two codes are the refusals; with another code a finite X is accepted, whatever its place
  // relative to the two points of the line.
  if (code == kSegmentInPlane || code == kSegmentParallel || !Finite(X)) return ERR_NO_INTERSECTION;
  AddPoint(figure, X, -1);
  figure.RenderHistory(run.line, GetHistoryTemplate(HT_LINE_PLANE_INTERSECTION), run.step);
  return 0;
}

// The sphere is computed from its centre and a point on it, not from its surface record. The
// record serves for the description alone, so a deleted sphere does not fail this step.
short RunLineSphereIntersection(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short* args = run.step.operands;
  const Point3 O = figure.Position(args[2]);
  const Real r = Distance3(O, figure.Position(args[3]));
  Point3 X1, X2;
  const short code = IntersectLineSphere3(figure.Position(args[0]), figure.Position(args[1]), O, r, X1, X2);
  if (code == MEET_NONE) return ERR_MISMATCH;
  const short group = figure.Points().CommonDefinitionGroup(args[0], args[1], args[2], args[3]);
  const int sphere = SurfaceOf(figure, args[9], IsSphereKind);
  if (code == MEET_TOUCH_BEFORE_A || code == MEET_TOUCH_ON_AB || code == MEET_TOUCH_BEYOND_B) {
    // The point of contact wherever it lies on the line; its line is written before the second slot is reserved.
    AddPoint(figure, X1, group);
    RenderWithSurface(run, GetHistoryTemplate(HT_LINE_SPHERE_INTERSECTION), sphere);
    // The step's row reserves two points but a contact gives one, so the second slot must still be
    // used up.
    run.KeepPointSlot();
    return 0;
  }
  // A crossing that is not made still takes its slot, so X2 stays in the second slot even when X1
  // is left out.
  const auto put = [&](bool made, const Point3& X) {
    if (made) {
      AddPoint(figure, X, group);
    } else {
      run.KeepPointSlot();
    }
  };
  // MEET_BOTH_ON_AB makes both points, and each of the two mixed codes makes one. Any other code
  // that gets here leaves two placeholders, and the step still succeeds.
  put(code == MEET_BEFORE_A_AND_ON_AB || code == MEET_BOTH_ON_AB, X1);
  put(code == MEET_ON_AB_AND_BEYOND_B || code == MEET_BOTH_ON_AB, X2);
  RenderWithSurface(run, GetHistoryTemplate(HT_LINE_SPHERE_INTERSECTION_TWO), sphere);
  return 0;
}

// Two spheres meet in a circle, which is stored as a disk with centre M and radius rho, together
// with a rim point. The centres and radii come from the four operand points, so no surface record
// is consulted.
short RunSphereSphereIntersection(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short* args = run.step.operands;
  const Point3 O1 = figure.Position(args[0]), O2 = figure.Position(args[2]);
  const Real d = Distance3(O1, O2);
  const Real r1 = Distance3(O1, figure.Position(args[1]));
  const Real r2 = Distance3(O2, figure.Position(args[3]));
  // The centres must be apart and d, r1 and r2 must satisfy the triangle inequality. Equality
  // passes, so touching spheres are accepted and give a disk of radius 0. The negated comparison
  // also refuses a distance that is NaN.
  if (!(d >= EPS_ZERO) || d > r1 + r2 || r1 > r2 + d || r2 > r1 + d) return ERR_CONTRADICTORY_DATA;
  const int id = SurfaceIds(run, 1);
  const short group = figure.Points().CommonDefinitionGroup(args[0], args[2]);
  // Lambda is the position of the circle's plane along O1O2, as a fraction of d. With r1 = 13, r2
  // = 15 and d = 14 it is -56 / 392 + 0.5 = 5 / 14, so M lies 5 from O1 and rho is the root of 169
  // - 25, which is 12.
  const Real lambda = (r1 * r1 - r2 * r2) / (2 * d * d) + 0.5L;
  const Point3 Mp = O1 + lambda * (O2 - O1);
  const int M = AddPoint(figure, Mp, group);
  const Real m2 = r1 * r1 - Dot3(Mp - O1, Mp - O1);
  // For touching spheres rounding can bring m2 slightly below zero, where the square root would be
  // NaN.
  const Real rho = m2 > 0 ? std::sqrt(m2) : 0;
  const int rim = AddPoint(figure, Mp + Scaled(Across(O2 - O1), rho), group);
  // The axis needs a second point away from M. When rho equals r1, M falls on O1, as with r1 = 3,
  // r2 = 5 and d = 4, and the other centre is taken.
  const int axis = rho < r1 ? args[0] : args[2];
  AppendSurface(figure, ROUND_DISK, M, axis, rho, 1, 0, 0, rim, -1, id);
  figure.RenderHistory(run.line, GetHistoryTemplate(HT_SPHERE_SPHERE_INTERSECTION), run.step);
  return 0;
}

// The curve is kept as one surface record built from the data of both bodies: the sphere's centre
// and radius, the three radius values of the mantle and its two axis points. The one new point is
// the foot of the perpendicular from the sphere's centre to the axis.
short RunSphereCylinderIntersection(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short* args = run.step.operands;
  const int mantle = SurfaceOf(figure, args[8], IsMantleKind);
  if (SurfaceOf(figure, args[7], IsSphereKind) < 0 || mantle < 0) return ERR_NOT_FOUND;
  const Point3 S = figure.Position(args[0]);
  Point3 F;
  Real t = 0;
  // The foot cannot be found when the two axis points coincide, as they then give no direction.
  if (!FootOnLine3(S, figure.Position(args[2]), figure.Position(args[3]), F, t)) {
    return ERR_COINCIDENT_POINTS;
  }
  const int id = SurfaceIds(run, 1);
  const int foot = AddPoint(figure, F, figure.Points().CommonDefinitionGroup(args[2], args[0], args[3]));
  const RoundSurface& lateral = figure.RoundSurfaceAt(mantle);
  AppendSurface(figure, ROUND_CYLINDER_SPHERE_CURVE, args[0], foot, Distance3(S, figure.Position(args[1])),
                lateral.r[0], lateral.r[1], lateral.r[2], args[2], args[3], id);
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_SPHERE_CYLINDER_INTERSECTION));
    // The template's own word stands for the remaining mantle kind or kinds; a frustum or a cone
    // replaces it.
    if (lateral.kind == ROUND_FRUSTUM) tpl.SetWord(2, STR_FRUSTUM);
    if (lateral.kind == ROUND_CONE) tpl.SetWord(2, STR_CONE);
    figure.RenderHistory(run.line, tpl.View(), run.step);
  }
  return 0;
}

short RunLineDiskIntersection(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short* args = run.step.operands;
  const int disk = SurfaceOf(figure, args[9], IsDiskKind);
  if (disk < 0) return ERR_NOT_FOUND;
  const RoundSurface& s = figure.RoundSurfaceAt(disk);
  // The surface record can outlast its points, so all three are checked before the disk is used.
  if (!figure.Points().AllPointsExist(3, s.points)) return ERR_NOT_FOUND;
  Point3 X;
  if (!IntersectSegmentDisk(figure, disk, figure.Position(args[0]), figure.Position(args[1]), &X)) {
    return ERR_NOT_FOUND;
  }
  AddPoint(figure, X, figure.Points().CommonDefinitionGroup(args[0], args[1], s.points[0]));
  RenderWithSurface(run, GetHistoryTemplate(HT_LINE_DISK_INTERSECTION), disk);
  return 0;
}

// Works for the surfaces that IsMantleKind accepts and makes up to two points. Unlike the line and
// sphere step, it takes the surface from its record, so a missing record is a failure.
short RunLineSurfaceIntersection(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short* args = run.step.operands;
  const int surface = SurfaceOf(figure, args[9], IsMantleKind);
  if (surface < 0) return ERR_NOT_FOUND;
  const RoundSurface& s = figure.RoundSurfaceAt(surface);
  if (!figure.Points().AllPointsExist(2, s.points)) return ERR_NOT_FOUND;
  short mask = 0;
  Point3 X[2];
  if (!IntersectSegmentConeCylinder(figure, surface, figure.Position(args[0]), figure.Position(args[1]), &mask, X,
                                    nullptr)) {
    return ERR_NOT_FOUND;
  }
  const short group = figure.Points().CommonDefinitionGroup(args[0], args[1], s.points[0]);
  short made[2] = {-1, -1};
  for (int k = 0; k < 2; ++k) {
    // Bit k of the mask tells whether X[k] was found. A mask of 2 leaves a placeholder in the
    // first slot and puts X[1] in the second, with made = {-1, new point}.
    if ((mask & (1 << k)) != 0) {
      made[k] = static_cast<short>(AddPoint(figure, X[k], group));
    } else {
      run.KeepPointSlot();
    }
  }
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_LINE_SURFACE_INTERSECTION));
    // Either crossing may be absent, so both labels are set from what was really made; -1 marks
    // the absent one.
    tpl.SetArgument(HT_CODE_POINT_LABEL, 0, made[0]);
    tpl.SetArgument(HT_CODE_POINT_LABEL, 1, made[1]);
    RenderWithSurface(run, tpl.View(), surface);
  }
  return 0;
}

short RunDeleteRoundSurface(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const int id = run.step.operands[0];
  const int index = id < 0 ? -1 : figure.FindRoundSurfaceById(id);
  if (index < 0) return ERR_NOT_FOUND;
  // The record is marked and not removed, so its index still serves for the description written
  // next.
  figure.RoundSurfaceAt(index).exists = 0;
  RenderWithSurface(run, kDeleteWord.View(), index);
  return 0;
}

// A sphere meets a disk in an arc of a circle: its centre, the end of its axis and its first point.
constexpr int kSphereDiskSphereDiskPoints = 3;

// The sphere cuts the disk's plane in a circle with centre F and radius rho. What is stored is the
// part of it within the disk, given by a first point and a share of the full turn. Both bodies are
// read from their records.
short RunSphereDiskIntersection(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short* args = run.step.operands;
  const int sphere = SurfaceOf(figure, args[6], IsSphereKind);
  const int disk = SurfaceOf(figure, args[7], IsDiskKind);
  if (sphere < 0 || disk < 0) return ERR_NOT_FOUND;
  const RoundSurface& ball = figure.RoundSurfaceAt(sphere);
  const RoundSurface& plate = figure.RoundSurfaceAt(disk);
  const int S = ball.points[0], O = plate.points[0], N = plate.points[1];
  if (!figure.PointExists(S) || !figure.PointExists(O) || !figure.PointExists(N)) {
    return ERR_NOT_FOUND;
  }
  Point3 n = plate.u[2];
  if (!Normalize3(n)) return ERR_CONTRADICTORY_DATA;
  const Point3 s = figure.Position(S), o = figure.Position(O);
  // The signed distance of the sphere's centre from the disk's plane; stepping back by it along
  // the unit normal gives F.
  const Real t = Dot3(n, s - o);
  const Point3 F = s - t * n;
  const Real r = ball.r[0], R = plate.r[0];
  if (std::fabs(t) > r) return ERR_NOTHING_TO_SHOW;
  const Real rho2 = r * r - t * t;
  const Real rho = rho2 < EPS_ZERO ? 0 : std::sqrt(rho2);
  const Real D = Distance3(F, o);
  if (D > R + rho) return ERR_NOTHING_TO_SHOW;
  // The circle about the disk's own centre: wholly inside the disk, or wholly outside it.
  const bool concentric = D < EPS_ZERO;
  if (concentric && R < rho) return ERR_NOTHING_TO_SHOW;

  const int id = SurfaceIds(run, 1);
  // Towards the disk's centre the circle runs deepest into the disk, so v points to the middle of
  // the arc. With equal centres that direction does not exist, and one across the normal is used.
  const Point3 v = concentric ? Scaled(Across(n), rho) : Scaled(o - F, rho);
  Real turn = 1;
  Point3 start = F + v;
  // The circle leaves the disk, so an arc is cut from it. Without this branch the turn stays 1 and
  // the whole circle is kept. The test on rho also keeps a mere contact away from the division by
  // 2 * D * rho.
  if (!concentric && R < rho + D && rho > 0) {
    Point3 w;
    Cross3(w, plate.u[2], v);
    SetLength3(w, rho);
    // The law of cosines in the triangle of F, the disk's centre and a crossing of the two circles
    // gives half the arc's angle. For D = rho = R = 1, c is 0.5, a is 60 degrees and turn is 1/3,
    // that is 120 of 360 degrees. The clamp keeps rounding from taking acos outside its domain.
    const Real c = std::clamp((D * D + rho * rho - R * R) / (2 * D * rho), Real{-1}, Real{1});
    const Real a = std::acos(c);
    // The start lies a before the middle direction v, in the sense of rotation about the disk's
    // normal.
    start = F + std::cos(a) * v - std::sin(a) * w;
    turn = a / PI;
  }
  const short group = figure.Points().CommonDefinitionGroup(O, S, N);
  const int centre = AddPoint(figure, F, group);
  // The end of the axis must directly follow the centre, because the surface record names it as
  // centre + 1.
  AddPoint(figure, F + n, group);
  const int first = AddPoint(figure, start, group);
  AppendSurface(figure, ROUND_SPHERE_DISK_CURVE, centre, centre + 1, rho, turn, 0, 0, first, N, id);
  figure.RenderHistory(run.line, GetHistoryTemplate(HT_SPHERE_DISK_INTERSECTION), run.step);
  return 0;
}

namespace {

// The points of the objects that meet (operands 0..3: a line's two points, a sphere's centre and a point of it, a
// cylinder's axis) and the surface records of the step's objects (operands from 4 on, found by the executor).
constexpr OperandSpec kTwoPairsAndSurface =
    Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3), op::Value(4), op::Value(5), op::Value(9));
// A line (operands 0, 1) that meets a surface: the surface's points are read from its record.
constexpr OperandSpec kLineAndSurface =
    Operands(op::Point(0), op::Point(1), op::PointName(2), op::PointName(3), op::Value(4), op::Value(5), op::Value(9));
// A sphere and a disk, both read from their records.
constexpr OperandSpec kTwoSurfaces =
    Operands(op::PointName(0), op::PointName(1), op::PointName(2), op::PointName(3), op::Value(4), op::Value(5),
             op::Value(9));

// Each row's reservation must match what its function does: the points counted are those it adds
// plus the slots it keeps, and the rows with WithFaces(0, 1) are those whose functions append a
// surface record.
constexpr StepRow kIntersectionRows[] = {
    {.code = STEP_LINE_PLANE_INTERSECTION,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3), op::Point(4)),
     .reserves = Reserves(1), .execute = RunLinePlaneIntersection},
    {.code = STEP_LINE_SPHERE_INTERSECTION, .operands = kTwoPairsAndSurface, .reserves = Reserves(2),
     .execute = RunLineSphereIntersection},
    {.code = STEP_SPHERE_SPHERE_INTERSECTION, .operands = kTwoPairsAndSurface, .reserves = Reserves(2).WithFaces(0, 1),
     .execute = RunSphereSphereIntersection},
    {.code = STEP_SPHERE_CYLINDER_INTERSECTION, .operands = kTwoPairsAndSurface,
     .reserves = Reserves(1).WithFaces(0, 1), .execute = RunSphereCylinderIntersection},
    {.code = STEP_LINE_DISK_INTERSECTION, .operands = kLineAndSurface, .reserves = Reserves(1),
     .execute = RunLineDiskIntersection},
    {.code = STEP_LINE_SURFACE_INTERSECTION, .operands = kLineAndSurface, .reserves = Reserves(2),
     .execute = RunLineSurfaceIntersection},
    {.code = STEP_DELETE_ROUND_SURFACE, .operands = Operands(op::Value(0)), .reserves = MakesNothing(),
     .execute = RunDeleteRoundSurface},
    {.code = STEP_SPHERE_DISK_INTERSECTION, .operands = kTwoSurfaces,
     .reserves = Reserves(kSphereDiskSphereDiskPoints).WithFaces(0, 1), .execute = RunSphereDiskIntersection},
};

}  // namespace

StepFamily RoundIntersectionSteps() { return MakeStepFamily("round-surface intersections", kIntersectionRows); }
