/*
 * Derives the direction vectors of round-surface records from their defining points, describes
 * records as text, and finds them by a step's operands or by a point they use. UpdateRoundSurface
 * picks a frame rule by kind and stores the result in the record, where the intersection code
 * reads it, so it must run again after a defining point moves. For a description,
 * DescriptionTemplate picks a text and fills its point slots, and DescribeRoundSurface renders it
 * with the record's numbers. Of these functions only the frame updates change a record.
 */
#include "space/model/RoundSurfaces.h"

#include <cmath>
#include <initializer_list>

#include "figure/ConstructionStep.h"
#include "figure/HistoryNotation.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/TextBuffer.h"
#include "kernel/Constants.h"
#include "kernel/Vector3.h"
#include "resources/StringIds.h"
#include "space/model/SpaceFigure.h"

namespace {

// The descriptions the shared table has no template for.
constexpr auto kCylinder = CompileHistoryTemplate<"{word} ({763 os} {point}{point}, {169 polumjer} {point}{point})">();
constexpr auto kHemisphere = CompileHistoryTemplate<"{745 hemisfera} {point}{point}">();
constexpr auto kParabola = CompileHistoryTemplate<"{166 parabola} ({821 žarište} {point}; {733 vrhovi} {point})">();
constexpr auto kSphereDiskCurve = CompileHistoryTemplate<
    "{201 kružnica} ({169 polumjer} {point}{point}, {210 okomito na} {point}{point}) {203 presjek} {748 disk}">();

Point3 Unit(Point3 v) {
  Normalize3(v);
  return v;
}

// Gives cylinders, frusta, cones and spheres a perpendicular frame of unit vectors with u[2] along
// the axis from points[0] to points[1]. The lengths are removed because the lateral intersection
// reads coordinates as plain dot products with these vectors.
void UpdateAxisFrame(const SpaceFigure& figure, RoundSurface& s) {
  const Point3 axis = figure.Position(s.points[1]) - figure.Position(s.points[0]);
  PerpBasis3(axis, s.u[0], s.u[1], false);
  s.u[0] = Unit(s.u[0]);
  s.u[1] = Unit(s.u[1]);
  s.u[2] = Unit(axis);
}

// The frame follows the rim point: u[0] runs from the centre to points[2] and keeps that length,
// while u[1] is turned a right angle from it and scaled to r[0]. The two match in length only
// while the rim point lies at distance r[0]. u[2] keeps the length of the axis segment, so users
// of it must not expect a unit normal.
void UpdateDiskFrame(const SpaceFigure& figure, RoundSurface& s) {
  const Point3 O = figure.Position(s.points[0]);
  s.u[2] = figure.Position(s.points[1]) - O;
  s.u[0] = figure.Position(s.points[2]) - O;
  Cross3(s.u[1], s.u[2], s.u[0]);
  SetLength3(s.u[1], s.r[0]);
}

// The axis runs from points[3] to points[1]; points[0] plays no part. Both spanning vectors get
// the length r[0], the circle's radius.
void UpdateLatitudeFrame(const SpaceFigure& figure, RoundSurface& s) {
  s.u[2] = figure.Position(s.points[1]) - figure.Position(s.points[3]);
  PerpBasis3(s.u[2], s.u[0], s.u[1], false);
  SetLength3(s.u[0], s.r[0]);
  SetLength3(s.u[1], s.r[0]);
}

// The two spanning vectors are taken as the points give them, neither scaled nor made
// perpendicular. u[2] is a constant here and not the normal of the circle's plane.
void UpdateMeridianFrame(const SpaceFigure& figure, RoundSurface& s) {
  const Point3 O = figure.Position(s.points[0]);
  s.u[0] = figure.Position(s.points[1]) - O;
  s.u[1] = figure.Position(s.points[2]) - O;
  s.u[2] = {0, 0, 1};
}

void UpdateGreatCircleFrame(const SpaceFigure& figure, RoundSurface& s) {
  const Point3 O = figure.Position(s.points[0]);
  const Point3 A = figure.Position(s.points[2]);
  const Point3 B = figure.Position(s.points[3]);
  s.u[0] = A - O;
  const Point3 w = B - O;
  // The radius is measured anew from A on each update, so it follows the point when it moves; B
  // gives only the plane and the angle.
  s.r[0] = std::sqrt(Dot3(s.u[0], s.u[0]));
  Point3 n;
  Cross3(n, s.u[0], w);
  s.u[2] = {0, 0, 1};
  if (Normalize3(n)) {
    // n is a unit vector perpendicular to u[0], so u[1] gets the length of u[0] and points to B's
    // side. With O at the origin, A = (2, 0, 0) and B = (0, 5, 0), n is (0, 0, 1) and u[1] is (0,
    // 2, 0).
    Cross3(s.u[1], n, s.u[0]);
  } else {
    // A, O and B in one line fix no plane, so some plane through OA is taken; this also overwrites
    // u[2].
    PerpBasis3(s.u[0], s.u[1], s.u[2], true);
  }
  // The arc is a signed share of the full turn: a right angle gives 0.25 for the minor arc and
  // 0.25 - 1 = -0.75 for the major one, which runs the other way round.
  const Real turn = VertexAngle3(A, O, B) / (2 * PI);
  if (s.kind == ROUND_MINOR_ARC) s.r[1] = turn;
  if (s.kind == ROUND_MAJOR_ARC) s.r[1] = turn - 1;
}

void UpdateCylinderSphereFrame(const SpaceFigure& figure, RoundSurface& s) {
  s.u[2] = figure.Position(s.points[3]) - figure.Position(s.points[2]);
  s.u[0] = figure.Position(s.points[0]) - figure.Position(s.points[1]);
  // The squared length is compared, so points[0] and points[1] closer than about 3e-7 count as
  // one. They then give no usable direction, and one perpendicular to the axis replaces it.
  if (Dot3(s.u[0], s.u[0]) >= 1e-13L) {
    Cross3(s.u[1], s.u[2], s.u[0]);
  } else {
    PerpBasis3(s.u[2], s.u[0], s.u[1], false);
  }
  for (Point3& v : s.u) Normalize3(v);
}

// All three vectors stay unscaled differences from points[0], so their lengths carry the size of
// the curve as well as its directions.
void UpdateSectionFrame(const SpaceFigure& figure, RoundSurface& s) {
  const Point3 O = figure.Position(s.points[0]);
  s.u[2] = figure.Position(s.points[1]) - O;
  s.u[0] = figure.Position(s.points[2]) - O;
  s.u[1] = figure.Position(s.points[3]) - O;
}

// The template of a record with its words and point slots filled in; false for a kind without one.
bool DescriptionTemplate(const SpaceFigure& figure, int index, PatchedTemplate& out) {
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  const short P0 = s.points[0], P1 = s.points[1], P2 = s.points[2], P3 = s.points[3];
  // The rim points of the disks that follow a lateral surface.
  const auto rimOf = [&](int k) -> short {
    // This relies on table order: the base disk directly after its lateral surface, a frustum's
    // top disk after that. Past the end of the table the slot gets -1.
    const int next = index + k;
    return next <= figure.LastRoundSurface() ? figure.RoundSurfaceAt(next).points[2] : short{-1};
  };
  const auto fill = [&out](std::initializer_list<short> points) {
    int k = 0;
    // The k-th point goes to the k-th label slot, so each list below must keep the order of its
    // template, and a point named twice is listed twice.
    for (const short p : points) out.SetArgument(HT_CODE_POINT_LABEL, k++, p);
  };
  switch (s.kind) {
    case ROUND_CYLINDER:
    case ROUND_CONE:
      out = PatchedTemplate(kCylinder.View());
      out.SetWord(0, s.kind == ROUND_CONE ? STR_CONE : STR_CYLINDER);
      fill({P0, P1, P0, rimOf(1)});
      return true;
    case ROUND_FRUSTUM:
      out = PatchedTemplate(GetHistoryTemplate(HT_DESCRIBE_FRUSTUM));
      fill({P0, P1, P0, rimOf(1), P1, rimOf(2)});
      return true;
    case ROUND_SPHERE:
    case ROUND_HEMISPHERE:
    case ROUND_SPHERE_SEGMENT:
      // The kept part decides the wording, not the kind: r[1] = 0 is a hemisphere, 0.5 a segment,
      // -1 a whole sphere. Zero must be tested first because it also passes the test for a
      // segment.
      if (std::fabs(s.r[1]) < EPS_ZERO) {
        out = PatchedTemplate(kHemisphere.View());
      } else if (s.r[1] > -1) {
        out = PatchedTemplate(GetHistoryTemplate(HT_DESCRIBE_SPHERICAL_SEGMENT));
      } else {
        out = PatchedTemplate(GetHistoryTemplate(HT_DESCRIBE_SPHERE));
      }
      fill({P0, P1});
      return true;
    case ROUND_DISK:
      out = PatchedTemplate(GetHistoryTemplate(HT_DESCRIBE_DISK));
      if (s.variant == ROUND_DISK_CIRCLE_ONLY) out.SetWord(0, STR_CIRCLE_WORD);
      fill({P0, P2, P0, P1});
      return true;
    case ROUND_LATITUDE:
      out = PatchedTemplate(GetHistoryTemplate(HT_DESCRIBE_LATITUDE_CIRCLE));
      fill({P0, P3, P1});
      return true;
    case ROUND_MERIDIAN:
      out = PatchedTemplate(GetHistoryTemplate(HT_DESCRIBE_MERIDIAN));
      fill({P0, P2, P0, P1, P3});
      return true;
    case ROUND_GREAT_CIRCLE:
    case ROUND_MINOR_ARC:
    case ROUND_MAJOR_ARC:
      out = PatchedTemplate(GetHistoryTemplate(HT_DESCRIBE_GREAT_CIRCLE));
      fill({P2, P3, P0});
      return true;
    case ROUND_CYLINDER_SPHERE_CURVE:
      out = PatchedTemplate(GetHistoryTemplate(HT_DESCRIBE_CYLINDER_SPHERE_CURVE));
      fill({P2, P3, P0});
      return true;
    case ROUND_ELLIPSE:
    case ROUND_HYPERBOLA:
      out = PatchedTemplate(GetHistoryTemplate(HT_DESCRIBE_ELLIPSE));
      if (s.kind == ROUND_HYPERBOLA) out.SetWord(0, STR_HYPERBOLA);
      fill({P0, P2, P3});
      // A pair of segments has no vertices: the text ends after the centre (the caller closes the parenthesis).
      if (s.variant != 0) out.EndBefore(';', 0);
      return true;
    case ROUND_PARABOLA:
      out = PatchedTemplate(kParabola.View());
      fill({P0, P2});
      return true;
    case ROUND_SPHERE_DISK_CURVE:
      out = PatchedTemplate(kSphereDiskCurve.View());
      fill({P0, P2, P0, P1});
      return true;
    default: return false;
  }
}

}  // namespace

// Twice the limit, so that a cylinder passes the strict `H > INFINITE_DISTANCE` test of the
// lateral intersection, which then leaves H out of its equation.
Real CylinderApexDistance() { return 2 * INFINITE_DISTANCE; }

// The `<=` tests lean on the numeric order of the kinds, so a new kind must be placed with care:
// one that falls inside a range silently gets that range's frame. An index outside the table or a
// negative kind changes nothing. Whether the record exists is left to the caller.
void UpdateRoundSurface(SpaceFigure& figure, int index) {
  if (index < 0 || index > figure.LastRoundSurface()) return;
  RoundSurface& s = figure.RoundSurfaceAt(index);
  if (s.kind < 0) return;
  if (s.kind <= ROUND_CONE) {
    UpdateAxisFrame(figure, s);
  } else if (s.kind <= ROUND_SPHERE_SEGMENT) {
    UpdateAxisFrame(figure, s);
  } else if (s.kind == ROUND_DISK || s.kind == ROUND_SPHERE_DISK_CURVE) {
    UpdateDiskFrame(figure, s);
  } else if (s.kind == ROUND_LATITUDE) {
    UpdateLatitudeFrame(figure, s);
  } else if (s.kind == ROUND_MERIDIAN) {
    UpdateMeridianFrame(figure, s);
  } else if (s.kind == ROUND_GREAT_CIRCLE || s.kind == ROUND_MINOR_ARC || s.kind == ROUND_MAJOR_ARC) {
    UpdateGreatCircleFrame(figure, s);
  } else if (s.kind == ROUND_CYLINDER_SPHERE_CURVE) {
    UpdateCylinderSphereFrame(figure, s);
  } else if (s.kind <= ROUND_PARABOLA) {
    UpdateSectionFrame(figure, s);
  }
}

// Each frame depends only on point positions and the record's own numbers, so the order of the
// records does not matter.
void UpdateRoundSurfaces(SpaceFigure& figure) {
  for (int i = 0; i <= figure.LastRoundSurface(); ++i) {
    if (figure.RoundSurfaceAt(i).exists != 0) UpdateRoundSurface(figure, i);
  }
}

void AppendRoundSurfaceDescription(TextBuffer& line, const SpaceFigure& figure, int index) {
  line.Append(DescribeRoundSurface(figure, index));
}

// Empty for an index outside the table or a kind without a template.
std::string DescribeRoundSurface(const SpaceFigure& figure, int index, std::size_t limit) {
  if (index < 0 || index > figure.LastRoundSurface()) return {};
  PatchedTemplate tpl(HistoryTemplate{});
  if (!DescriptionTemplate(figure, index, tpl)) return {};
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  char work[1001] = {};
  TextBuffer text(work);
  RenderHistoryTemplate(&text, tpl.View(), 1000, s.r, 4, {nullptr, &figure.Points(), nullptr});
  std::string out = text.Str();
  // Cutting the template before its `;` also removed the closing parenthesis. It is put back
  // before the length check, so the limit covers it too.
  if ((s.kind == ROUND_ELLIPSE || s.kind == ROUND_HYPERBOLA) && s.variant != 0) out += ')';
  if (out.size() > limit) out.resize(limit);
  return out;
}

// Operand k holds the kind and the operands after it the defining points: a disk at k = 3 is
// looked up by operands 4 to 6. -1 when no operand is left for a point.
int FindRoundSurfaceOfStep(const SpaceFigure& figure, const ConstructionStep& step, int k) {
  if (k < 0 || k + 1 >= STEP_OPERAND_COUNT) return -1;
  const short kind = step.operands[k];
  int n = 4;
  if (kind == ROUND_SPHERE) n = 2;
  if (kind == ROUND_DISK || kind == ROUND_LATITUDE || kind == ROUND_MERIDIAN || kind == ROUND_GREAT_CIRCLE ||
      kind == ROUND_SPHERE_DISK_CURVE) {
    n = 3;
  }
  // A curve of a cylinder and a sphere is named by six points; the record keeps four of them.
  if (k + 1 + n > STEP_OPERAND_COUNT) n = STEP_OPERAND_COUNT - k - 1;
  // For these two kinds the radius in reals[1] joins the search, besides the points.
  const bool byRadius = kind == ROUND_SPHERE || kind == ROUND_SPHERE_DISK_CURVE;
  const Real radius = step.reals[1];
  return figure.FindRoundSurface(kind, &step.operands[k + 1], n, byRadius ? &radius : nullptr);
}

bool PointUsedByRoundSurface(const SpaceFigure& figure, int point) {
  // Slots without a point can hold -1, which must not count as a match.
  if (point < 0) return false;
  for (int i = 0; i <= figure.LastRoundSurface(); ++i) {
    const RoundSurface& s = figure.RoundSurfaceAt(i);
    // A record that no longer exists does not keep its points in use.
    if (s.exists == 0) continue;
    const int used = RoundSurfaceUsedPoints(s);
    for (int k = 0; k < used && k < 4; ++k) {
      if (s.points[k] == point) return true;
    }
  }
  return false;
}
