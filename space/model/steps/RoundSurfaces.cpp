// Cylinders, frusta, cones and disks; spheres, hemispheres and spherical segments, the sphere inscribed in a cone,
// the Dandelin spheres of a cone and a plane, and the spheres circumscribed about and inscribed in a tetrahedron.
#include <cmath>

#include "figure/HistoryNotation.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "kernel/Space3.h"
#include "resources/StringIds.h"
#include "space/model/RoundSteps.h"
#include "space/model/RoundStepKit.h"

using namespace round_steps;

namespace {

namespace op = operands;

constexpr Real kRadiusFloor = 1e-13L;  // radii and heights of cylinders, frusta and cones
constexpr int kSlantHeight = 1;  // the variant byte of a free-standing frustum or cone: t2 is the slant height

// The sphere of a cone step, named by its centre and its point.
constexpr auto kSphereInCone = CompileHistoryTemplate<
    "{744 sfera} {point}{point} {768 upisan(a) u stožac} {op0}{op1}">();

// Asks the point table for the group shared by two to four points; -1 fills a place that is not
// used. The points must already be in the table, so a free-standing solid adds its axis points
// first and asks afterwards.
short Group(const SpaceFigure& figure, int a, int b, int c = -1, int d = -1) {
  return figure.Points().CommonDefinitionGroup(a, b, c, d);
}

// The anchor of a free-standing solid: placed beside the scene on the first run, kept in its slot on a replay.
Point3 Anchor(StepRun& run, int slot, const Point3& boxMin, const Point3& boxMax) {
  return run.FirstRun() ? Fig(run).DefaultSolidPlace(boxMin, boxMax) : Fig(run).Position(slot);
}

// Shared by the sphere in a cone and the Dandelin sphere: the second label is the point where the
// sphere touches the base or the cutting plane. A null line means no text is wanted, and the
// step's points and surfaces do not depend on it.
void RenderSphereInCone(StepRun& run, int centre, int point) {
  if (run.line == nullptr) return;
  PatchedTemplate tpl(kSphereInCone.View());
  tpl.SetArgument(HT_CODE_POINT_LABEL, 0, static_cast<short>(centre));
  tpl.SetArgument(HT_CODE_POINT_LABEL, 1, static_cast<short>(point));
  Fig(run).RenderHistory(run.line, tpl.View(), run.step);
}

}  // namespace

// Operand 0 is the kind, operands 1 and 2 the axis points A and B. With A negative the solid
// stands free: two axis points are made and the height is typed. Otherwise the height is the
// distance AB. Numbers are read and checked first, then the mantle, the disk at A and, except for
// a cone, the disk at B are appended in that order with the ids id, id + 1 and id + 2.
short RunConeCylinderFrustum(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const ConstructionStep& step = run.step;
  const short kind = step.operands[0];
  int A = step.operands[1];
  int B = step.operands[2];
  const bool free = A < 0;
  const bool cone = kind == ROUND_CONE;
  const int surfaces = cone ? 2 : 3;
  short status = 0;
  Real R = 0, h = 0, r = 0;
  if (TypedNumber(run, 0, R) != 0) status = ERR_UNINTELLIGIBLE;
  if (free) {
    if (TypedNumber(run, 1, h) != 0) status = ERR_UNINTELLIGIBLE;
  } else {
    h = Distance3(figure.Position(A), figure.Position(B));
  }
  if (kind == ROUND_CYLINDER) {
    r = R;
  } else if (kind == ROUND_FRUSTUM && TypedNumber(run, 2, r) != 0) {
    status = ERR_UNINTELLIGIBLE;
  }
  // The slant height counts only for a free solid; between two given points the axis length is
  // already fixed by their distance.
  const bool slant = kind >= ROUND_FRUSTUM && step.variant == kSlantHeight && free;
  if (status == 0) {
    // The comparisons are negated so that a NaN is refused too. The height may be negative, which
    // puts B below A, and r may be 0, as it stays for a cone.
    if (!(R >= kRadiusFloor) || !(r >= 0) || !(std::fabs(h) >= kRadiusFloor)) status = ERR_NOT_POSITIVE;
    // A slant height must exceed the difference of the radii, or the root taken for the height
    // further down would have nothing positive under it.
    if (slant && std::fabs(h) < std::fabs(R - r) + kRadiusFloor) status = ERR_CONTRADICTORY_DATA;
  }
  if (status != 0) return status;

  const int id = SurfaceIds(run, surfaces);
  Point3 u{1, 0, 0};
  if (free) {
    // Pythagoras turns the slant height into the axis height and keeps its sign: R = 4, r = 1 and
    // a slant of 5 give sqrt(25 - 9) = 4, and a slant of -5 gives -4.
    if (slant) h = std::copysign(std::sqrt(h * h - (R - r) * (R - r)), h);
    const int last = figure.Points().LastPoint();
    A = last + 1;
    B = last + 2;
    const Real m = std::max(R, r);
    // Only A's place comes from the slot on a replay. B is computed again from A and h, so it
    // follows a changed height.
    const Point3 a = Anchor(run, A, {-m, -m, 0}, {m, m, h});
    figure.SetPosition(A, a);
    figure.SetPosition(B, a + Point3{0, 0, h});
    figure.Points().AddLabelledPoints(2, figure.NextSolidGroup(), run.FirstRun(), 1, 2);
  } else {
    u = Across(figure.Position(B) - figure.Position(A));
  }
  // The sign has done its work in the position of B; from here on h is a plain length measured
  // from A towards B.
  h = std::fabs(h);
  // Distance from A along the axis to the point where the mantle would close, by similar
  // triangles: R = 3, r = 1, h = 4 gives 6, and a cone gives h itself. With r larger than R it is
  // negative, the point lying on the other side of A: R = 1, r = 3, h = 4 gives -2. Radii that
  // differ by no more than the floor would divide by nearly zero, so they take the fixed cylinder
  // distance.
  const Real apex = std::fabs(R - r) <= kRadiusFloor ? CylinderApexDistance() : R * h / (R - r);
  const int mantle = AppendSurface(figure, kind, A, B, R, r, h, apex, -1, -1, id);
  // For a free solid this has to follow AddLabelledPoints, which enters A and B in the table.
  const short group = Group(figure, A, B);
  const int rim1 = AddPoint(figure, figure.Position(A) + Scaled(u, R), group);
  AppendSurface(figure, ROUND_DISK, A, B, R, 1, 0, 0, rim1, -1, id + 1);
  // A cone narrows to the point B, so it has neither a second rim point nor a second disk.
  if (!cone) {
    const int rim2 = AddPoint(figure, figure.Position(B) + Scaled(u, r), group);
    AppendSurface(figure, ROUND_DISK, B, A, r, 1, 0, 0, rim2, -1, id + 2);
  }
  (void)mantle;
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_CONE_CYLINDER_FRUSTUM));
    tpl.SetArgument(HT_CODE_POINT_LABEL, 0, static_cast<short>(A));
    tpl.SetArgument(HT_CODE_POINT_LABEL, 1, static_cast<short>(B));
    tpl.SetWord(0, kind == ROUND_CYLINDER ? STR_CYLINDER : cone ? STR_CONE : STR_FRUSTUM);
    if (kind != ROUND_FRUSTUM) tpl.EndBefore(';', 1);
    figure.RenderHistory(run.line, tpl.View(), step);
  }
  return 0;
}

// A disk about A, perpendicular to the axis AB, with one rim point. When A is negative both points
// are made here, and B, one unit above A, serves only to give the normal.
short RunDisk(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  int A = run.step.operands[0];
  int B = run.step.operands[1];
  const bool free = A < 0;
  Real R = 0;
  if (const short status = TypedNumber(run, 0, R); status != 0) return status;

  const int id = SurfaceIds(run, 1);
  Point3 u{R, 0, 0};
  if (free) {
    const int last = figure.Points().LastPoint();
    A = last + 1;
    B = last + 2;
    const Real m = std::fabs(R);
    const Point3 a = Anchor(run, A, {-m, -m, 0}, {m, m, 0.1L});
    figure.SetPosition(A, a);
    figure.SetPosition(B, a + Point3{0, 0, 1});
    figure.Points().AddLabelledPoints(2, figure.NextSolidGroup(), run.FirstRun(), 1, 2);
  } else {
    u = Across(figure.Position(B) - figure.Position(A));
    // The direction across the axis is brought to length R, so that u is the full step from the
    // centre to the rim, as it is from the start for a free disk.
    SetLength3(u, R);
  }
  const int rim = AddPoint(figure, figure.Position(A) + u, Group(figure, A, B));
  const int disk = AppendSurface(figure, ROUND_DISK, A, B, R, 1, -1, -1, rim, -1, id);
  DescriptionLine(run, disk);
  return 0;
}

// A is the centre of the cone's base, V its apex and the typed R the base radius. The sphere
// touches the base at A, which therefore serves as its surface point; the second surface is the
// disk bounded by the circle where sphere and mantle touch.
short RunSphereInCone(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const int A = run.step.operands[0], V = run.step.operands[1];
  Real R = 0;
  short status = TypedLength(run, 0, R);
  const Point3 a = figure.Position(A), axis = figure.Position(V) - a;
  const Real h = std::sqrt(Dot3(axis, axis));
  // The axis is divided by h below, so a cone without height is refused before any point is added.
  if (status == 0 && !(h >= EPS_ZERO)) status = ERR_COINCIDENT_POINTS;
  if (status != 0) return status;

  const int id = SurfaceIds(run, 2);
  const Real slant = std::sqrt(R * R + h * h);
  // Inradius of the axial triangle, its area h * R over its half perimeter slant + R. For R = 3
  // and h = 4 the slant is 5 and rho is 12 / 8 = 1.5.
  const Real rho = h * R / (slant + R);
  const short group = Group(figure, A, V);
  const int S = AddPoint(figure, a + axis * (rho / h), group);
  AppendSurface(figure, ROUND_SPHERE, S, A, rho, -1, 0, 0, -1, -1, id);
  // The touching circle lies at the share R / slant of the axis. With R = 3 and h = 4 that is 0.6
  // of 4, a height of 2.4, and rc is 3 * 2 / 5 = 1.2, just the radius of the cone at that height.
  const int K = AddPoint(figure, a + axis * (R / slant), group);
  const Real rc = R * (slant - R) / slant;
  const int Q = AddPoint(figure, figure.Position(K) + Scaled(Across(axis), rc), group);
  AppendSurface(figure, ROUND_DISK, K, V, rc, 1, -1, -1, Q, -1, id + 1);
  RenderSphereInCone(run, S, A);
  return 0;
}

// Works in place. On entry the points are the base centre, the apex and three points of the plane,
// and value.x is the base radius. On success points 0 to 3 become the sphere's centre, its
// touching point on the plane, the centre of its touching circle with the cone and a point of that
// circle, while value.x and value.y become the two radii. A failure returns before anything is
// written, leaving both arguments as they were.
short DandelinSphere(Point3 points[5], ExprValue& value, bool farSide) {
  const Point3 A = points[0], V = points[1];
  Point3 n;
  if (!PlaneNormal3(points[2], points[3], points[4], n, true)) return ERR_COLLINEAR_POINTS;
  const Point3 a = A - V;
  const Real h = std::sqrt(Dot3(a, a));
  if (!(h >= EPS_ZERO)) return ERR_NOTHING_TO_SHOW;
  const Real d = Dot3(n, points[2] - V);
  // Turns n so that it points from the plane to the apex's side. The signs of c, of both formulas
  // for t and of the touching point rest on this.
  if (d > 0) n = n * -1;
  const Real dist = std::fabs(d);
  if (!(dist >= EPS_ZERO)) return ERR_NOTHING_TO_SHOW;
  const Real R = value.x;
  // The sine of the half angle at the apex: a sphere centred on the axis at distance t from V
  // touches the mantle when its radius is s * t.
  const Real s = R / std::sqrt(R * R + h * h);
  const Point3 e = a * (1 / h);
  const Real c = Dot3(n, e);
  // Here every generator runs away from the plane, so this half of the cone never meets it.
  if (c > s) return ERR_NOTHING_TO_SHOW;
  // A plane parallel to a generator leaves no sphere on that side (the centre would lie infinitely far).
  if (!farSide && s - c < EPS_ZERO) return ERR_NOTHING_TO_SHOW;
  // A sphere beyond the plane exists only when the plane cuts all generators of this half, that is
  // when c < -s; otherwise t would be infinite or negative.
  if (farSide && c + s + EPS_ZERO > 0) return ERR_NOTHING_TO_SHOW;
  // The centre's distance to the plane, dist + c * t, must equal the radius s * t, with the
  // opposite sign beyond the plane. For s = 0.6 and a plane square to the axis 2 below the apex, c
  // is -1: the near sphere has t = 2 / 1.6 = 1.25 and radius 0.75, the far one t = 2 / 0.4 = 5 and
  // radius 3. Both touch the plane at depth 2.
  const Real t = farSide ? -dist / (s + c) : dist / (s - c);
  const Point3 S = V + e * t;
  const Real rho = s * t;
  // 1 - s * s is the squared cosine of the half angle, so K is the foot on the axis of the point
  // where a generator touches the sphere.
  const Point3 K = V + e * (t * (1 - s * s));
  const Real rc = 1 - s * s < EPS_ZERO ? 0 : std::sqrt(1 - s * s) * rho;
  const Point3 T = farSide ? S + n * rho : S - n * rho;
  points[0] = S;
  points[1] = T;
  points[2] = K;
  points[3] = K + Scaled(Across(a), rc);
  value.x = rho;
  value.y = rc;
  return 0;
}

// Variant 1 asks for the sphere beyond the plane, any other value for the one on the apex's side.
// The five positions are copied into p because DandelinSphere overwrites its array; the figure
// changes only after it has succeeded.
short RunDandelinSphere(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short* args = run.step.operands;
  Real R = 0;
  short status = TypedLength(run, 0, R);
  Point3 p[5];
  ExprValue value;
  value.x = R;
  if (status == 0) {
    for (int k = 0; k < 5; ++k) p[k] = figure.Position(args[k]);
    status = DandelinSphere(p, value, run.step.variant == 1);
  }
  if (status != 0) return status;

  const int id = SurfaceIds(run, 2);
  const short group = Group(figure, args[0], args[1]);
  const int S = AddPoint(figure, p[0], group);
  const int T = AddPoint(figure, p[1], group);
  const int K = AddPoint(figure, p[2], group);
  const int Q = AddPoint(figure, p[3], group);
  AppendSurface(figure, ROUND_SPHERE, S, T, value.x, -1, 0, 0, -1, -1, id);
  AppendSurface(figure, ROUND_DISK, K, args[1], value.y, 1, -1, -1, Q, -1, id + 1);
  RenderSphereInCone(run, S, T);
  return 0;
}

// The mode equals the number of points the step adds: 0 measures the radius from O to P and reads
// no text, 1 puts P above a given O, 2 makes both points.
short RunSphereCentreRadius(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  int O = run.step.operands[0];
  int P = run.step.operands[1];
  const int mode = run.step.operands[2];
  short status = 0;
  Real R = 0;
  if (mode >= 1) {
    if (TypedNumber(run, 0, R, true) != 0) {
      status = ERR_UNINTELLIGIBLE;
    } else if (!(R >= EPS_ZERO)) {
      status = ERR_NOT_POSITIVE;
    }
  }
  if (status != 0) return status;

  const int id = SurfaceIds(run, 1);
  // Used by modes 1 and 2 only, where R already holds the typed radius; mode 0 measures R
  // afterwards.
  const Point3 up{0, 0, R};
  if (mode == 0) {
    R = Distance3(figure.Position(O), figure.Position(P));
  } else if (mode == 2) {
    const int last = figure.Points().LastPoint();
    O = last + 1;
    P = last + 2;
    const Point3 o = Anchor(run, O, {-R, -R, -R}, {R, R, R});
    figure.SetPosition(O, o);
    figure.SetPosition(P, o + up);
    figure.Points().AddLabelledPoints(2, figure.NextSolidGroup(), run.FirstRun(), 1, 2);
  } else {
    P = AddPoint(figure, figure.Position(O) + up, Group(figure, O, O));
  }
  // The number after the radius tells where the sphere is cut, as a fraction of the radius from
  // the centre towards P: -1 keeps the whole sphere, 0 a hemisphere, and a segment passes 1 - 2k.
  // The next one is the height, here the full diameter.
  AppendSurface(figure, ROUND_SPHERE, O, P, R, -1, 2 * R, 0, -1, -1, id);
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_SPHERE_CENTRE_RADIUS));
    tpl.SetArgument(HT_CODE_POINT_LABEL, 0, static_cast<short>(O));
    tpl.SetArgument(HT_CODE_POINT_LABEL, 1, static_cast<short>(P));
    if (mode == 0) tpl.EndBefore(';', 0);
    figure.RenderHistory(run.line, tpl.View(), run.step);
  }
  return 0;
}

// The first of the four points doubles as the sphere's surface point, and the radius is measured
// to it. Points without a common sphere return the kernel's status before anything is added.
short RunCircumscribedSphere(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short* args = run.step.operands;
  Point3 S;
  const short status = SphereThroughFourPoints3(figure.Position(args[0]), figure.Position(args[1]),
                                                figure.Position(args[2]), figure.Position(args[3]), S);
  if (status != 0) return status;

  const int id = SurfaceIds(run, 1);
  const int centre = AddPoint(figure, S, Group(figure, args[0], args[1], args[2], args[3]));
  const Real R = Distance3(S, figure.Position(args[0]));
  AppendSurface(figure, ROUND_SPHERE, centre, args[0], R, -1, 2 * R, 0, -1, -1, id);
  figure.RenderHistory(run.line, GetHistoryTemplate(HT_CIRCUMSCRIBED_SPHERE), run.step);
  return 0;
}

// Makes three consecutive points: the centre, the pole above it and a rim point of the closing
// disk. A replay reads only the centre's place and sets the other two again from the typed radius.
short RunHemisphere(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  Real R = 0;
  short status = TypedNumber(run, 0, R);
  if (status == 0 && !(R >= EPS_ZERO)) status = ERR_NOT_POSITIVE;
  if (status != 0) return status;

  const int id = SurfaceIds(run, 2);
  const int O = figure.Points().LastPoint() + 1;
  const Point3 o = Anchor(run, O, {-R, -R, 0}, {R, R, R});
  figure.SetPosition(O, o);
  figure.SetPosition(O + 1, o + Point3{0, 0, R});
  figure.SetPosition(O + 2, o + Point3{R, 0, 0});
  figure.Points().AddLabelledPoints(3, figure.NextSolidGroup(), run.FirstRun(), 1, 2);
  AppendSurface(figure, ROUND_SPHERE, O, O + 1, R, 0, R, 0, -1, -1, id);
  AppendSurface(figure, ROUND_DISK, O, O + 1, R, 1, 0, 0, O + 2, -1, id + 1);
  figure.RenderHistory(run.line, GetHistoryTemplate(HT_HEMISPHERE), run.step);
  return 0;
}

// The ratio k is the segment's height as a share of the diameter, measured from N towards O. With
// R = 5 and k = 0.2 the height is 2, B lies 2 from N and the cut is at 1 - 0.4 = 0.6 of the radius
// from O.
short RunSphericalSegment(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const int O = run.step.operands[0], N = run.step.operands[1];
  Real k = 0;
  run.Number(0, k);
  // Both ends are shut out: at 0 nothing is left of the segment, and at 1 the cutting disk shrinks
  // to a point.
  if (k < EPS_ZERO || k + EPS_ZERO > 1) return ERR_NOT_POSITIVE;

  const int id = SurfaceIds(run, 2);
  const Point3 o = figure.Position(O), n = figure.Position(N);
  const Real R = Distance3(o, n);
  const short group = Group(figure, O, N);
  const int B = AddPoint(figure, n + (o - n) * (2 * k), group);
  const int segment = AppendSurface(figure, ROUND_SPHERE, O, N, R, 1 - 2 * k, 2 * k * R, 0, -1, -1, id);
  // Radius of the cutting circle: R = 5 and k = 0.2 give 10 * sqrt(0.16) = 4, which with the
  // distance 3 from O makes up the radius 5.
  const Real r = 2 * R * std::sqrt(k * (1 - k));
  const int Q = AddPoint(figure, figure.Position(B) + Scaled(Across(o - n), r), group);
  AppendSurface(figure, ROUND_DISK, B, N, r, 1, -1, -1, Q, -1, id + 1);
  DescriptionLine(run, segment);
  return 0;
}

short RunInscribedSphere(StepRun& run) {
  SpaceFigure& figure = Fig(run);
  const short* args = run.step.operands;
  const int id = SurfaceIds(run, 1);
  Point3 S, T[4];
  InsphereOfTetrahedron3(figure.Position(args[0]), figure.Position(args[1]), figure.Position(args[2]),
                         figure.Position(args[3]), S, T[0], T[1], T[2], T[3]);
  const short group = Group(figure, args[0], args[1], args[2], args[3]);
  const int centre = AddPoint(figure, S, group);
  // The four touching points go in straight after the centre, since the sphere below names centre
  // + 1, the first of them, as its surface point.
  for (const Point3& t : T) AddPoint(figure, t, group);
  AppendSurface(figure, ROUND_SPHERE, centre, centre + 1, Distance3(S, T[0]), -1, 2 * Distance3(S, T[0]), 0, -1, -1,
                id);
  if (run.line != nullptr) {
    PatchedTemplate tpl(GetHistoryTemplate(HT_INSCRIBED_SPHERE));
    tpl.SetArgument(HT_CODE_POINT_LABEL, 0, static_cast<short>(centre));
    figure.RenderHistory(run.line, tpl.View(), run.step);
  }
  return 0;
}

namespace {

// A cone one more point (its apex) and surface than a disk, a cylinder or frustum two points and three surfaces;
// a free one (operand 1 negative) its two axis points as well.
StepShare ConeCylinderFrustumShare(const ConstructionStep& step) {
  StepShare share;
  const bool cone = step.operands[0] == ROUND_CONE;
  // Has to agree with what RunConeCylinderFrustum adds: a free frustum makes 2 + 2 = 4 points and
  // 3 surfaces, a cone on given points 1 point and 2 surfaces.
  share.counts[RESERVED_POINTS] = (step.operands[1] < 0 ? 2 : 0) + (cone ? 1 : 2);
  share.roomOnly[ROOM_ROUND_SURFACES] = cone ? 2 : 3;
  return share;
}
// A free disk (operand 0 negative) its centre, normal end and rim point; one on an axis its rim point.
StepShare DiskShare(const ConstructionStep& step) {
  StepShare share;
  share.counts[RESERVED_POINTS] = step.operands[0] < 0 ? 3 : 1;
  share.roomOnly[ROOM_ROUND_SURFACES] = 1;
  return share;
}
// As many points as the mode (operand 2) says, when the points given agree with it.
StepShare SphereCentreRadiusShare(const ConstructionStep& step) {
  StepShare share;
  const int o = step.operands[0], p = step.operands[1], mode = step.operands[2];
  if ((mode == 0 && (o < 0 || p < 0)) || (mode == 1 && (o < 0 || p >= 0)) || (mode == 2 && (o >= 0 || p >= 0)) ||
      mode < 0 || mode > 2) {
    return share;
  }
  // The mode is itself the number of new points; operands that contradict it have already left
  // with an empty share.
  share.counts[RESERVED_POINTS] = mode;
  share.roomOnly[ROOM_ROUND_SURFACES] = 1;
  return share;
}

// A point of the axis, given unless operand 1 (0 for a disk) is negative: a free-standing solid.
constexpr OperandSlot AxisPoint(int i, int given) { return op::Point(i).If(given, 0, 32767).Refusing(ERR_NOT_FOUND); }
// The points of a sphere about a centre by its mode (operand 2): 0 through O and P, 1 about O, 2 free-standing.
// The points the mode reads must be given (17), those it does not read must not be (17), and a given one must
// exist (2).
constexpr OperandSpec kSphereCentreRadiusOperands =
    Operands(op::Count(2, 0, 2), op::NotNegative(0).If(2, 0, 1), op::NotNegative(1).If(2, 0, 0),
             op::Negative(0).If(2, 2, 2), op::Negative(1).If(2, 1, 2), op::Point(0).If(2, 0, 1).Refusing(ERR_NOT_FOUND),
             op::Point(1).If(2, 0, 0).Refusing(ERR_NOT_FOUND), op::Text(0));

// Each row ties a step code to its operand checks, its share and its function. A function that
// adds a point or a surface needs the same change in its share: the sphere in a cone reserves 3
// points for S, K and Q and 2 surfaces for the sphere and the disk.
constexpr StepRow kRoundSurfaceRows[] = {
    {.code = STEP_CONE_CYLINDER_FRUSTUM,
     .operands = Operands(op::Count(0, 0, 2), AxisPoint(1, 1), AxisPoint(2, 1), op::Text(0), op::Text(1), op::Text(2)),
     .reserves = ReservesBy(ConeCylinderFrustumShare), .refused = ERR_OUT_OF_RANGE, .execute = RunConeCylinderFrustum},
    {.code = STEP_DISK, .operands = Operands(AxisPoint(0, 0), AxisPoint(1, 0), op::Text(0)),
     .reserves = ReservesBy(DiskShare), .execute = RunDisk},
    // A missing point is refused (2) before a radius that is no number (1).
    {.code = STEP_SPHERE_IN_CONE, .operands = Operands(op::Point(0), op::Point(1), op::Text(0)),
     .reserves = Reserves(3).WithFaces(0, 2), .execute = RunSphereInCone},
    {.code = STEP_DANDELIN_SPHERE,
     .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3), op::Point(4), op::Text(0)),
     .reserves = Reserves(4).WithFaces(0, 2), .execute = RunDandelinSphere},
    {.code = STEP_SPHERE_CENTRE_RADIUS, .operands = kSphereCentreRadiusOperands,
     .reserves = ReservesBy(SphereCentreRadiusShare), .refused = ERR_OUT_OF_RANGE, .execute = RunSphereCentreRadius},
    {.code = STEP_CIRCUMSCRIBED_SPHERE, .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3)),
     .reserves = Reserves(1).WithFaces(0, 1), .execute = RunCircumscribedSphere},
    {.code = STEP_HEMISPHERE, .operands = Operands(op::Text(0)), .reserves = Reserves(3).WithFaces(0, 2),
     .execute = RunHemisphere},
    // The ratio must be a plain number (1), read before the points (2).
    {.code = STEP_SPHERICAL_SEGMENT,
     .operands = Operands(op::Number(0, NumberForm::Plain), op::Point(0), op::Point(1)),
     .reserves = Reserves(2).WithFaces(0, 2), .execute = RunSphericalSegment},
    {.code = STEP_INSCRIBED_SPHERE, .operands = Operands(op::Point(0), op::Point(1), op::Point(2), op::Point(3)),
     .reserves = Reserves(5).WithFaces(0, 1), .execute = RunInscribedSphere},
};

}  // namespace

StepFamily RoundSurfaceSteps() { return MakeStepFamily("round surfaces", kRoundSurfaceRows); }
