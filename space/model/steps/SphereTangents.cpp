// The circles where a tangent cone touches a sphere: the cone from an outer point to a sphere (one circle), and
// the common tangent cone of two spheres, outer or inner (one circle on each sphere). Each circle is a disk drawn
// as its rim, with its centre and a rim point as new points.
#include <cmath>

#include "figure/StepCodes.h"
#include "space/model/RoundStepKit.h"
#include "space/model/SpaceSteps.h"

using namespace round_steps;

namespace {

// Points a step adds on success (and reserves as placeholders on a failure).
constexpr int kPointTangentPoints = 2;
constexpr int kCommonTangentPoints = 4;

// The circle of centre M and radius rho about the axis towards `toward`, in a plane perpendicular to `axis`: its
// rim point is added after M; the disk is appended, transparent and drawn as its rim. The disk's index.
int AddContactCircle(SpaceFigure& figure, const Point3& M, const Point3& axis, Real rho, int toward, short group,
                     int id) {
  const int centre = AddPoint(figure, M, group);
  const int rim = AddPoint(figure, M + Scaled(Across(axis), rho), group);
  const int disk = AppendSurface(figure, ROUND_DISK, centre, toward, rho, 1, -1, -1, rim, -1, id);
  RoundSurface& s = figure.RoundSurfaceAt(disk);
  s.transparent = 1;
  s.variant = ROUND_DISK_CIRCLE_ONLY;
  return disk;
}

}  // namespace

short RunSphereTangentsFromPoint(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short* args = run.step.operands;
  const Point3 O = figure.Position(args[0]), E = figure.Position(args[2]);
  const Point3 toR = figure.Position(args[1]) - O, toE = E - O;
  const Real r2 = Dot3(toR, toR), d2 = Dot3(toE, toE);
  // The outer point must lie outside a sphere that has a size.
  if (!(r2 >= EPS_ZERO) || !(d2 >= r2 + EPS_ZERO) || !Finite(d2)) {
    return ERR_CONTRADICTORY_DATA;
  }
  const int id = SurfaceIds(run, 1);
  const Real t = r2 / d2;
  const short group = figure.Points().CommonDefinitionGroup(args[0], args[2]);
  const int disk = AddContactCircle(figure, O + t * toE, toE, std::sqrt((1 - t) * r2), args[2], group, id);
  DescriptionLine(run, disk);
  return 0;
}

short RunSphereCommonTangents(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short* args = run.step.operands;
  const Point3 A = figure.Position(args[0]), C = figure.Position(args[2]);
  const Real r1 = Distance3(A, figure.Position(args[1]));
  const Real r2 = Distance3(C, figure.Position(args[3]));
  const Real d = Distance3(A, C);
  const bool inner = run.step.variant != 0;
  // The inner cone needs spheres apart; the outer one spheres that do not lie one in the other.
  const Real least = inner ? r1 + r2 : std::fabs(r1 - r2);
  if (!(d >= least + EPS_ZERO) || !Finite(d)) return ERR_NOTHING_TO_SHOW;
  const int id = SurfaceIds(run, 2);
  const short group = figure.Points().CommonDefinitionGroup(args[0], args[1], args[2], args[3]);
  const Real k = (inner ? r1 + r2 : r1 - r2) / d;
  const Point3 u = (C - A) * (1 / d);
  const Real across = std::sqrt(std::fmax(0, 1 - k * k));
  const int first = AddContactCircle(figure, A + (k * r1) * u, u, r1 * across, args[2], group, id);
  const Point3 M2 = inner ? C - (k * r2) * u : C + (k * r2) * u;
  const int second = AddContactCircle(figure, M2, u, r2 * across, args[0], group, id + 1);
  DescriptionLine(run, first);
  if (run.line != nullptr) {
    run.line->Append(' ');
    AppendDescription(run, second);
  }
  return 0;
}

namespace {

namespace op = operands;

constexpr StepRow kTangentRows[] = {
    {.code = STEP_SPHERE_TANGENTS_FROM_POINT,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2)),
     .reserves = Reserves(kPointTangentPoints).WithFaces(0, 1), .execute = RunSphereTangentsFromPoint},
    {.code = STEP_SPHERE_COMMON_TANGENTS,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3)),
     .reserves = Reserves(kCommonTangentPoints).WithFaces(0, 2), .execute = RunSphereCommonTangents},
};

}  // namespace

StepFamily SphereTangentSteps() { return MakeStepFamily("tangent cones of spheres", kTangentRows); }
