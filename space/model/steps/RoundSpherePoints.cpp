// Circles of latitude, meridians and great circles of a sphere given by its centre and north pole, points by
// latitude and longitude, and equal spheres stacked as a square pyramid, a triangular pyramid or a cube.
#include <cmath>
#include <vector>

#include "figure/HistoryNotation.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "kernel/SpaceLines3.h"
#include "space/model/RoundSteps.h"
#include "space/model/RoundStepKit.h"

using namespace round_steps;

namespace {

namespace op = operands;

constexpr Real kDegree = PI / 180;
// The typed angle is quoted as typed, followed by a blank.
constexpr auto kLatitudeLine = CompileHistoryTemplate<
    "{last} = {201 kružnica} ({746 latituda} {t1} , {744 sfera} {op0}{op1})">();
constexpr auto kMeridianLine = CompileHistoryTemplate<
    "{op0}{last} = {766 meridijan} ({747 longituda} {t1} , {744 sfera} {op0}{op2}({op1}))">();

// The group of a new point on the sphere: that of the centre when the pole shares it.
short SphereGroup(const SpaceFigure& figure, int O, int N) { return figure.Points().CommonDefinitionGroup(O, N); }

}  // namespace

short RunLatitudeCircle(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const int O = run.step.operands[0], N = run.step.operands[1];
  Real phi = 0;
  if (TypedNumber(run, 0, phi) != 0) return ERR_UNINTELLIGIBLE;

  const int id = SurfaceIds(run, 1);
  const Point3 o = figure.Position(O), v = figure.Position(N) - o;
  const Real R = std::sqrt(Dot3(v, v));
  const Real angle = phi * kDegree;
  const int K = AddPoint(figure, o + v * std::sin(angle), SphereGroup(figure, O, N));
  const int circle = AppendSurface(figure, ROUND_LATITUDE, K, N, R * std::cos(angle), 1, phi, -1, -1, O, id);
  figure.RoundSurfaceAt(circle).transparent = 1;
  figure.RenderHistory(run.line, kLatitudeLine.View(), run.step);
  return 0;
}

short RunMeridian(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const int O = run.step.operands[0], P = run.step.operands[1], N = run.step.operands[2];
  Real lambda = 0;
  if (TypedNumber(run, 0, lambda) != 0) return ERR_UNINTELLIGIBLE;
  if (std::fabs(lambda) > 180) return ERR_OUT_OF_RANGE;

  const int id = SurfaceIds(run, 1);
  const Point3 o = figure.Position(O);
  const Point3 u = figure.Position(N) - o, w = figure.Position(P) - o;
  const Real R = std::sqrt(Dot3(u, u));
  Point3 e2, e1;
  Cross3(e2, u, w);
  Cross3(e1, e2, u);
  SetLength3(e1, R);
  SetLength3(e2, R);
  Point3 E;
  FramePoint3(o, e1, e2, std::cos(lambda * kDegree), std::sin(lambda * kDegree), E);
  const int e = AddPoint(figure, E, SphereGroup(figure, O, N));
  const int meridian = AppendSurface(figure, ROUND_MERIDIAN, O, N, R, 0.5L, lambda, -1, e, P, id);
  figure.RoundSurfaceAt(meridian).transparent = 1;
  figure.RenderHistory(run.line, kMeridianLine.View(), run.step);
  return 0;
}

short RunGreatCircle(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short* args = run.step.operands;
  const int arc = args[3];
  const int id = SurfaceIds(run, 1);
  const short kind = arc >= 0 ? static_cast<short>(ROUND_MINOR_ARC + arc) : short{ROUND_GREAT_CIRCLE};
  // The frame needs the kind (it sets the turn of an arc): the record takes it before its frame is computed.
  const int circle = AppendSurface(figure, ROUND_GREAT_CIRCLE, args[0], -1, 0, 1, -1, -1, args[1], args[2], id);
  RoundSurface& s = figure.RoundSurfaceAt(circle);
  s.kind = kind;
  s.transparent = 1;
  UpdateRoundSurface(figure, circle);
  DescriptionLine(run, circle);
  return 0;
}

short RunPointLatitudeLongitude(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const int O = run.step.operands[0], P = run.step.operands[1], N = run.step.operands[2];
  Real phi = 0, lambda = 0;
  if (TypedNumber(run, 0, phi) != 0 || TypedNumber(run, 1, lambda) != 0) return ERR_UNINTELLIGIBLE;

  const Point3 o = figure.Position(O);
  const Point3 u = figure.Position(N) - o;
  const Real R = std::sqrt(Dot3(u, u));
  Point3 e2, e1;
  Cross3(e2, u, figure.Position(P) - o);
  Cross3(e1, e2, u);
  Normalize3(e1);
  Normalize3(e2);
  Point3 d, X;
  FramePoint3({0, 0, 0}, e1, e2, R * std::cos(lambda * kDegree), R * std::sin(lambda * kDegree), d);
  FramePoint3(o, d, u, std::cos(phi * kDegree), std::sin(phi * kDegree), X);
  AddPoint(figure, X, SphereGroup(figure, O, N));
  figure.RenderHistory(run.line, GetHistoryTemplate(HT_POINT_LATITUDE_LONGITUDE), run.step);
  return 0;
}

namespace {

struct Packing {
  StepCode code;
  HistoryTemplateId full;
  HistoryTemplateId shortened;
};

// How many spheres a packing of n has.
int PackingSpheres(StepCode code, int n) {
  if (code == STEP_SPHERES_SQUARE_PYRAMID) return n * (n + 1) * (2 * n + 1) / 6;
  if (code == STEP_SPHERES_TRIANGULAR_PYRAMID) return n * (n + 1) * (n + 2) / 6;
  return n * n * n;
}

// The centres of the packing about the origin in their order, and the box that holds it.
int PackingCentres(StepCode code, int n, Real r, Point3* out, Point3& boxMin, Point3& boxMax) {
  const Real s2 = std::sqrt(Real{2}), s3 = std::sqrt(Real{3}), h6 = 2 * std::sqrt(Real{6}) / 3;
  int m = 0;
  if (code == STEP_SPHERES_SQUARE_PYRAMID) {
    for (int i = 0; i < n; ++i) {
      const int k = n - i;
      for (int a = 0; a < k; ++a) {
        for (int b = 0; b < k; ++b) out[m++] = {r * (2 * a + i), r * (2 * b + i), s2 * r * i};
      }
    }
    boxMin = {-r, -r, -r};
    boxMax = {r * (2 * n - 1), r * (2 * n - 1), r + s2 * r * (n - 1)};
  } else if (code == STEP_SPHERES_TRIANGULAR_PYRAMID) {
    for (int i = 0; i < n; ++i) {
      const int k = n - i;
      for (int a = 0; a < k; ++a) {
        for (int b = 0; b <= a; ++b) out[m++] = {s3 * r * a + (2 * s3 / 3) * r * i, r * (2 * b - a), h6 * r * i};
      }
    }
    boxMin = {-r, -n * r, -r};
    boxMax = {(s3 * (n - 1) + 1) * r, n * r, r + h6 * r * (n - 1)};
  } else {
    for (int i = 0; i < n; ++i) {
      for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) out[m++] = {2 * r * a, 2 * r * b, 2 * r * i};
      }
    }
    boxMin = {-r, -r, -r};
    boxMax = {2 * r * n, 2 * r * n, 2 * r * n};
  }
  return m;
}

}  // namespace

short RunSpherePacking(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const StepCode code = run.step.code;
  const int n = run.step.operands[0];
  // The counts stored by the command must be those of n layers, and the packing must fit the tables.
  if (n < 2 || n > 40) return ERR_OUT_OF_RANGE;
  const int m = PackingSpheres(code, n);
  if (run.step.operands[2] != m || run.step.operands[1] != 2 * m) return ERR_OUT_OF_RANGE;
  Real r = 0;
  short status = TypedNumber(run, 0, r);
  if (status == 0 && !(r >= EPS_ZERO)) status = ERR_NOT_POSITIVE;
  if (status != 0) return status;

  const int id = SurfaceIds(run, m);
  std::vector<Point3> centres(static_cast<std::size_t>(m));
  Point3 boxMin, boxMax;
  PackingCentres(code, n, r, centres.data(), boxMin, boxMax);
  const int first = figure.Points().LastPoint() + 1;
  const Point3 G = run.FirstRun() ? figure.DefaultSolidPlace(boxMin, boxMax) : figure.Position(first);
  for (int j = 0; j < m; ++j) {
    figure.SetPosition(first + j, G + centres[static_cast<std::size_t>(j)]);
    figure.SetPosition(first + m + j, G + centres[static_cast<std::size_t>(j)] + Point3{0, 0, r});
  }
  figure.Points().AddLabelledPoints(2 * m, figure.NextSolidGroup(), run.FirstRun(), 0, 0);
  for (int j = 0; j < m; ++j) AppendSurface(figure, ROUND_SPHERE, first + j, first + m + j, r, -1, 2 * r, 0, -1, -1, id + j);
  if (run.line != nullptr) {
    const bool full = 2 * m < 13;
    HistoryTemplateId tpl = HT_SPHERES_CUBE;
    if (code == STEP_SPHERES_SQUARE_PYRAMID) tpl = full ? HT_SPHERES_SQUARE_PYRAMID : HT_SPHERES_SQUARE_PYRAMID_SHORT;
    if (code == STEP_SPHERES_TRIANGULAR_PYRAMID) {
      tpl = full ? HT_SPHERES_TRIANGULAR_PYRAMID : HT_SPHERES_TRIANGULAR_PYRAMID_SHORT;
    }
    if (code == STEP_SPHERES_CUBE) tpl = full ? HT_SPHERES_CUBE : HT_SPHERES_CUBE_SHORT;
    PatchedTemplate patched(GetHistoryTemplate(tpl));
    if (full) {
      patched.SetArgument(HT_CODE_RECENT_LABELS, 0, static_cast<short>(2 * m));
    } else {
      patched.SetArgument(HT_CODE_POINT_LABEL, 0, static_cast<short>(first));
      patched.SetArgument(HT_CODE_POINT_LABEL, 1, static_cast<short>(first + 1));
    }
    figure.RenderHistory(run.line, patched.View(), run.step);
  }
  return 0;
}

namespace {

// The packing's m spheres (operand 2) with their centres and touch points (operand 1 = 2 m), when those are the
// counts of its n layers; a packing that does not fit is too big (46).
StepShare SpherePackingShare(const ConstructionStep& step) {
  StepShare share;
  const int n = step.operands[0];
  if (n < 2 || n > 40) return share;
  const int m = PackingSpheres(step.code, n);
  if (step.operands[2] != m || step.operands[1] != 2 * m) return share;
  share.counts[RESERVED_POINTS] = 2 * m;
  share.roomOnly[ROOM_ROUND_SURFACES] = m;
  return share;
}
constexpr Reservation kPacking = ReservesBy(SpherePackingShare).AllFull(ERR_TOO_BIG);
constexpr OperandSpec kPackingOperands = Operands(op::Value(0), op::Value(1), op::Value(2), op::Text(0));
// A missing point is refused (2) before a text that is no number (1).
constexpr OperandSpec kOnSphere = Operands(op::Point(0), op::Point(1), op::Point(2), op::Text(0));

constexpr StepRow kSpherePointRows[] = {
    {.code = STEP_LATITUDE_CIRCLE, .operands = Operands(op::Point(0), op::Point(1), op::Text(0)),
     .reserves = Reserves(1).WithFaces(0, 1), .execute = RunLatitudeCircle},
    {.code = STEP_MERIDIAN, .operands = kOnSphere, .reserves = Reserves(1).WithFaces(0, 1), .execute = RunMeridian},
    // The arc (operand 3: -1 the whole circle, 0 the minor arc, 1 the major one) is refused (17) before the points.
    {.code = STEP_GREAT_CIRCLE,
     .operands = Operands(op::Count(3, -1, 1).Refusing(ERR_OUT_OF_RANGE), op::Point(0), op::Point(1), op::Point(2)),
     .reserves = MakesNothing().WithFaces(0, 1), .execute = RunGreatCircle},
    {.code = STEP_POINT_LATITUDE_LONGITUDE,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Text(0), op::Text(1)),
     .reserves = Reserves(1), .execute = RunPointLatitudeLongitude},
    {.code = STEP_SPHERES_SQUARE_PYRAMID, .operands = kPackingOperands, .reserves = kPacking,
     .execute = RunSpherePacking},
    {.code = STEP_SPHERES_TRIANGULAR_PYRAMID, .operands = kPackingOperands, .reserves = kPacking,
     .execute = RunSpherePacking},
    {.code = STEP_SPHERES_CUBE, .operands = kPackingOperands, .reserves = kPacking, .execute = RunSpherePacking},
};

}  // namespace

StepFamily RoundSpherePointSteps() { return MakeStepFamily("circles and points on spheres", kSpherePointRows); }
