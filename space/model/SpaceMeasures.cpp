/*
 * Measures points of the space figure inside a token list: runs of labels become positions, the
 * geometry is computed, and the tokens are replaced by a single number with its kind.
 * ResolveObjectFunctions clears the dihedral bars before it hands over to the base class, for
 * which Measures, CountFits and Measure supply the space functions. Slices have their own pass,
 * because their arguments contain a comma. The position and scratch buffers are members reused by
 * each call, so one resolver must not evaluate two expressions at the same time.
 */
#include "space/model/SpaceMeasures.h"

#include <algorithm>
#include <cmath>

#include "base/StatusCodes.h"
#include "base/Angles.h"
#include "kernel/Constants.h"
#include "kernel/SphereMeasures.h"
#include "kernel/Vector3.h"
#include "space/model/SpaceFigure.h"

namespace {

// Labels take the codes from LABEL_BASE upwards; subtracting the base gives the number that
// PointOfLabel expects.
bool IsLabel(short code) { return code >= tok::LABEL_BASE; }

// The points of the dihedral angle: three either side of the bar.
constexpr int kDihedralSide = 3;
// Points closer to the plane than this (relative to the solid's size) lie on it.
constexpr Real kOnPlane = 1e-12L;

// Twice the signed area of the triangle o, a, b: positive for a left turn, zero for points on one
// line. For (0,0), (1,0), (0,1) it is 1.
Real Cross2(const Point2& o, const Point2& a, const Point2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The area of the convex hull of the points (sorted and overwritten in place; `hull` has room for 2 n + 2).
Real ConvexHullArea(Point2* points, int n, Point2* hull) {
  // A plane that touches the solid at one vertex or along one edge yields one or two points, hence
  // no area.
  if (n < 3) return 0;
  std::sort(points, points + n,
            [](const Point2& a, const Point2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  int k = 0;
  // The lower chain, from left to right. A last point that does not make a strict left turn is
  // dropped, which also removes duplicates and points along a side.
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The upper chain, back from right to left. The bound `lower` protects the finished lower chain
  // from being popped. The walk ends by adding the first point again, so the area sum below needs
  // no wrap-around.
  for (int i = n - 2, lower = k + 1; i >= 0; --i) {
    while (k >= lower && Cross2(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  Real twice = 0;
  for (int i = 0; i + 1 < k; ++i) twice += hull[i].x * hull[i + 1].y - hull[i + 1].x * hull[i].y;
  return std::fabs(twice) / 2;
}

}  // namespace

// Compares the two normals, so the label order matters: reversing one triple turns an angle of 60
// into 120. The planes z = 0 and x = 0 give 90.
short DihedralAngle(const Point3 p[6], Real& degrees) {
  degrees = 0;
  Point3 N, M;
  Cross3(N, p[1] - p[0], p[2] - p[0]);
  Cross3(M, p[4] - p[3], p[5] - p[3]);
  if (!Normalize3(N) || !Normalize3(M)) return ERR_UNINTELLIGIBLE;
  degrees = VertexAngle3(N, Point3{0, 0, 0}, M) * DEGREES_PER_RADIAN;
  return 0;
}

// Collects the points where the solid meets the plane, writes them in two coordinates within that
// plane, and takes the area of their hull.
short PlaneSectionArea(const Point3& a, const Point3& b, const Point3& c, const Point3* solid, int n, Real& area,
                       Point2* scratch) {
  area = 0;
  Point3 normal;
  Cross3(normal, b - a, c - a);
  if (!Normalize3(normal)) return ERR_COLLINEAR_POINTS;
  // a and b differ here, since equal points would have given a zero normal above. With u and
  // normal perpendicular unit vectors, w has unit length too, so areas in these coordinates are
  // true areas.
  Point3 u = b - a;
  Normalize3(u);
  Point3 w;
  Cross3(w, normal, u);
  Real size = 0;
  for (int i = 0; i < n; ++i) size = std::max(size, Distance3(solid[i], solid[0]));
  // The tolerance grows with the solid but never falls below kOnPlane: a size of 50 gives 5e-11, a
  // size of 0.1 still 1e-12.
  const Real tolerance = kOnPlane * (size > 1 ? size : 1);
  // The solid is the convex hull of its points, so its section is the convex hull of the points where the
  // segments between them meet the plane.
  const int most = SectionCrossings(n);
  // The scratch space is split in two. For n = 4 it holds 32 points: 10 for crossings and 22 for
  // the hull, which needs twice the crossings plus two.
  Point2* crossings = scratch;
  Point2* hull = scratch + most;
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const Real di = Dot3(solid[i] - a, normal);
    // Starting at j = i handles each vertex once by itself: it counts if it lies on the plane.
    // Pairs count only with their ends strictly on opposite sides, so an edge lying in the plane
    // is represented by its two ends.
    for (int j = i; j < n && count < most; ++j) {
      const Real dj = Dot3(solid[j] - a, normal);
      Point3 P;
      if (j == i) {
        if (std::fabs(di) > tolerance) continue;
        P = solid[i];
      } else if ((di < -tolerance && dj > tolerance) || (di > tolerance && dj < -tolerance)) {
        // With di = 3 and dj = -1 the crossing lies 3/4 of the way from i to j. The opposite signs
        // keep the divisor from being zero.
        P = solid[i] + (solid[j] - solid[i]) * (di / (di - dj));
      } else {
        continue;
      }
      crossings[count++] = Point2{Dot3(P - a, u), Dot3(P - a, w)};
    }
  }
  area = ConvexHullArea(crossings, count, hull);
  return 0;
}

// The scratch space is allocated once for the largest slice: 60 points give 1830 crossings and
// 5492 places.
SpaceExpressionResolver::SpaceExpressionResolver(const SpaceFigure& figure)
    : ExprPointResolver(figure.Points()),
      figure_(figure),
      scratch_(static_cast<std::size_t>(SectionScratchSize(MAX_SLICE_POINTS))) {}

// ResolveDihedralAngles also asks this, to reject a bar among the points of a function.
bool SpaceExpressionResolver::Measures(short code) const {
  switch (code) {
    case tok::ANGLE:
    case tok::SVOL:
    case tok::CVOL:
    case tok::PIE:
    case tok::CIR:
    case tok::COORD_X:
    case tok::COORD_Y:
    case tok::COORD_Z:
    case tok::PER:
    case tok::ARC:
    case tok::DOUBLE_ANGLE: return true;
    default: return false;
  }
}

// Measure indexes its points without checking, so these counts must cover the highest index it
// reads for each code.
bool SpaceExpressionResolver::CountFits(short code, int n) const {
  switch (code) {
    case tok::CIR:
    case tok::SVOL: return n == 2;
    case tok::COORD_X:
    case tok::COORD_Y:
    case tok::COORD_Z: return n == 1;
    case tok::PER: return n >= 3;
    case tok::PIE: return n == 2 || n == 3;
    case tok::DOUBLE_ANGLE: return n >= 4;
    case tok::CVOL:
    case tok::ANGLE:
    case tok::ARC: return n == 3;
    default: return n >= 1;  // a bare run of labels
  }
}

// Copies the positions into polygon_ first, because the polygon measures need room to append to
// them. The caller must pass existing points, and no more than the buffer holds.
short SpaceExpressionResolver::Measure(short code, const short* p, int n, ExprValue& value, short& kind) {
  value = ExprValue{};
  kind = EXPR_NUMBER;
  for (int k = 0; k < n; ++k) polygon_[k] = figure_.Position(p[k]);
  const Point3* P = polygon_;
  switch (code) {
    case tok::COORD_X: value.x = P[0].x; return 0;
    case tok::COORD_Y: value.x = P[0].y; return 0;
    case tok::COORD_Z: value.x = P[0].z; return 0;
    case tok::ANGLE:
      value.x = VertexAngle3(P[0], P[1], P[2]) * DEGREES_PER_RADIAN;
      kind = EXPR_ANGLE;
      return 0;
    case tok::ARC:
      // The angle stays in radians here, so radius times angle is the length: radius 2 and a right
      // angle give about 3.14.
      value.x = Distance3(P[0], P[1]) * VertexAngle3(P[0], P[1], P[2]);
      kind = EXPR_LENGTH;
      return 0;
    case tok::PIE: {
      const Real r = Distance3(P[0], P[1]);
      value.x = PI * r * r;
      kind = EXPR_AREA;
      return 0;
    }
    case tok::CIR:
      value.x = 2 * PI * Distance3(P[0], P[1]);
      kind = EXPR_LENGTH;
      return 0;
    case tok::SVOL:
      value.x = SphereVolume3(P);
      kind = EXPR_VOLUME;
      return 0;
    case tok::CVOL: {
      // Base centre P0, base radius |P0 P1|, height |P0 P2|.
      const Real r = Distance3(P[0], P[1]);
      const Real h = Distance3(P[0], P[2]);
      value.x = PI * r * r * h / 3;
      kind = EXPR_VOLUME;
      return 0;
    }
    case tok::PER: {
      Point2 measures;
      // The polygon measures take the index of the last vertex, not the count. They return the
      // area in x and the perimeter in y.
      PolygonAreaPerimeter3(polygon_, n - 1, measures);
      value.x = measures.y;
      kind = EXPR_LENGTH;
      return 0;
    }
    case tok::DOUBLE_ANGLE:
      value.x = SphericalPolygonArea(polygon_, n - 1);
      kind = EXPR_SOLID_ANGLE;
      return 0;
    default: break;
  }
  // A bare run of labels.
  if (n == 1) {
    value = {P[0].x, P[0].y, P[0].z};
    kind = EXPR_POINT;
  } else if (n == 2) {
    value.x = value.y = Distance3(P[0], P[1]);
    kind = EXPR_LENGTH;
  } else {
    Point2 measures;
    PolygonAreaPerimeter3(polygon_, n - 1, measures);
    value.x = measures.x;
    kind = EXPR_AREA;
  }
  return 0;
}

// Returns `from` itself when no label stands there. The loop has no bound of its own, so the list
// must answer a non-label code past its end.
int SpaceExpressionResolver::LabelRunEnd(const ExprTokenList& tokens, int from) {
  int i = from;
  while (IsLabel(tokens.Code(i))) ++i;
  return i;
}

// A failed bar does not end the pass; later ones are still resolved.
short SpaceExpressionResolver::ResolveDihedralAngles(ExprTokenList& tokens) {
  short lastStatus = 0;
  for (int i = 0; i < tokens.Count(); ++i) {
    if (tokens.Code(i) != BAR) continue;
    int start = i;
    while (IsLabel(tokens.Code(start - 1))) --start;
    const int before = i - start;
    // A bar inside the points of a function, or after a run that is not one plane.
    if (before == 0 || Measures(tokens.Code(start - 1)) ||
        (tokens.Code(start - 1) == tok::OPEN && Measures(tokens.Code(start - 2)))) {
      lastStatus = ERR_UNINTELLIGIBLE;
      continue;
    }
    if (before != kDihedralSide) {
      lastStatus = ERR_CONTRADICTORY_DATA;
      continue;
    }
    const int end = LabelRunEnd(tokens, i + 1);
    if (end - (i + 1) != kDihedralSide) {
      lastStatus = ERR_UNINTELLIGIBLE;
      continue;
    }
    Point3 planes[2 * kDihedralSide];
    short status = 0;
    // k counts the stored points apart from `at`, because the bar between the two triples is
    // stepped over.
    for (int k = 0, at = start; at < end; ++at) {
      if (at == i) continue;
      const short point = Points().PointOfLabel(tokens.Code(at) - tok::LABEL_BASE);
      if (!figure_.PointExists(point)) {
        status = ERR_NOT_FOUND;
        break;
      }
      planes[k++] = figure_.Position(point);
    }
    ExprValue value;
    if (status == 0) status = DihedralAngle(planes, value.x);
    if (status != 0) {
      lastStatus = status;
      // The loop's increment then continues with the first token after the failed run.
      i = end - 1;
      continue;
    }
    // The end is exclusive: for ABC|DEF starting at 4, tokens 5 to 10 go and token 4 becomes the
    // number.
    tokens.DeleteTokens(start + 1, end);
    tokens.SetNumber(start, value, EXPR_DIHEDRAL_ANGLE);
    i = start;
  }
  return lastStatus;
}

// The bars must go first, or the base class would take ABC for a polygon area. It runs even after
// a failed bar, and its own status takes precedence.
short SpaceExpressionResolver::ResolveObjectFunctions(ExprTokenList& tokens) {
  const short dihedral = ResolveDihedralAngles(tokens);
  const short status = ExprPointResolver::ResolveObjectFunctions(tokens);
  return status != 0 ? status : dihedral;
}

short SpaceExpressionResolver::ResolveSlice(ExprTokenList& tokens, int at) {
  // SLICE ( L1 L2 L3 , M1 M2 M3 M4 ... )
  constexpr int kComma = 5;
  // SLICE, the bracket, three labels and the comma fill offsets 0 to 5, four solid labels 6 to 9,
  // and the closing bracket 10: 11 tokens. Checking the count first keeps these fixed offsets
  // inside the list.
  constexpr int kShortest = 11;
  if (tokens.Count() < at + kShortest || tokens.Code(at + 1) != tok::OPEN || tokens.Code(at + kComma) != tok::COMMA) {
    return ERR_UNINTELLIGIBLE;
  }
  Point3 plane[3];
  for (int k = 0; k < 3; ++k) {
    const short code = tokens.Code(at + 2 + k);
    if (!IsLabel(code)) return ERR_UNINTELLIGIBLE;
    const short point = Points().PointOfLabel(code - tok::LABEL_BASE);
    if (!figure_.PointExists(point)) return ERR_NOT_FOUND;
    plane[k] = figure_.Position(point);
  }
  int n = 0;
  int close = at + kComma + 1;
  for (; IsLabel(tokens.Code(close)); ++close) {
    const short point = Points().PointOfLabel(tokens.Code(close) - tok::LABEL_BASE);
    if (!figure_.PointExists(point)) return ERR_NOT_FOUND;
    slice_[n < MAX_SLICE_POINTS ? n : MAX_SLICE_POINTS - 1] = figure_.Position(point);
    if (n < MAX_SLICE_POINTS) ++n;
  }
  // Fewer than four points span no solid.
  if (tokens.Code(close) != tok::CLOSE || n < 4) return ERR_UNINTELLIGIBLE;
  ExprValue value;
  if (const short status = PlaneSectionArea(plane[0], plane[1], plane[2], slice_, n, value.x, scratch_.data());
      status != 0) {
    return status;
  }
  // The SLICE token itself stays and becomes the number. Each failure returns before this, leaving
  // the tokens untouched.
  tokens.DeleteTokens(at + 1, close + 1);
  tokens.SetNumber(at, value, EXPR_AREA);
  return 0;
}

// Stops at the first failure, while slices resolved before it stay replaced.
short SpaceExpressionResolver::ResolveSliceFunctions(ExprTokenList& tokens) {
  for (int i = 0; i < tokens.Count(); ++i) {
    if (tokens.Code(i) != tok::SLICE) continue;
    if (const short status = ResolveSlice(tokens, i); status != 0) return status;
  }
  return 0;
}
