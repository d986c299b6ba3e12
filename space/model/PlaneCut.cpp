#include "space/model/PlaneCut.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/StatusCodes.h"
#include "kernel/Constants.h"
#include "kernel/Face.h"
#include "kernel/Space3.h"
#include "kernel/SpaceLines3.h"
#include "figure/FaceRecord.h"
#include "kernel/Vector3.h"
#include "space/model/RoundSurfaces.h"
#include "space/model/SectionCurves.h"
#include "space/model/SpaceFigure.h"

namespace {

constexpr Real kTangent = 1e-13L;
constexpr int kLongestSection = 24;  // a chain of more points is no section polygon
constexpr int kSectionSamples = 101;
constexpr int kFewestSamples = 10;

// The points a cut reserves for a round surface of the kind.
int CutPointsOf(short kind) {
  switch (kind) {
    case ROUND_CYLINDER:
    case ROUND_FRUSTUM:
    case ROUND_CONE: return 4;
    case ROUND_SPHERE: return 3;
    case ROUND_DISK:
    case ROUND_ELLIPSE:
    case ROUND_HYPERBOLA:
    case ROUND_PARABOLA: return 2;
    default: return 0;
  }
}

// The points the slicing command counts for a round surface of the kind: those a cut reserves, and three for the
// curve where a sphere meets a disk, which a cut leaves as it is. Those three are never placed: the cut step ends at
// the point count it was made with, so they stay hidden placeholders after the points the cut made.
int SlicePointsOf(short kind) { return kind == ROUND_SPHERE_DISK_CURVE ? 3 : CutPointsOf(kind); }

Point3 Normal(const Plane3& p) { return {p.a, p.b, p.c}; }

Point3 Scaled(Point3 v, Real length) {
  SetLength3(v, length);
  return v;
}

Point3 Cross(const Point3& a, const Point3& b) {
  Point3 out;
  return Cross3(out, a, b);
}

Point3 Middle(const Point3& a, const Point3& b) { return (a + b) * 0.5L; }

bool IsSectionCurve(short kind) { return kind >= ROUND_ELLIPSE && kind <= ROUND_PARABOLA; }

}  // namespace

PlaneCut::PlaneCut(SpaceFigure& figure, const Plane3& plane)
    : figure_(figure), plane_(plane), normal_(Normal(plane)), side_(POINT_CAPACITY, 0), placed_(POINT_CAPACITY, 0) {}

int PlaneCut::Side(int i) const { return i >= 0 && i < POINT_CAPACITY ? side_[static_cast<std::size_t>(i)] : 0; }

void PlaneCut::Classify(int last) {
  for (int i = 0; i <= last && i < POINT_CAPACITY; ++i) {
    const Real value = PlaneValue(plane_, figure_.Position(i));
    side_[static_cast<std::size_t>(i)] = value > CUT_SIDE_TOLERANCE ? 1 : (value < -CUT_SIDE_TOLERANCE ? -1 : 0);
  }
}

int PlaneCut::FindEdge(int a, int b) const {
  for (int e = 0; e <= figure_.LastEdge(); ++e) {
    const Edge3& edge = figure_.EdgeAt(e);
    if ((edge.first == a && edge.second == b) || (edge.first == b && edge.second == a)) return e;
  }
  return -1;
}

bool PlaneCut::AllDefiningPointsChosen(int index) const {
  const RoundSurface& s = figure_.RoundSurfaceAt(index);
  PointTables& points = const_cast<SpaceFigure&>(figure_).Points();
  if (s.pointCount < 1 || s.pointCount > 4) return false;
  for (int k = 0; k < s.pointCount; ++k) {
    if (!points.InTable(s.points[k]) || !points.Selected(s.points[k])) return false;
  }
  return true;
}

int PlaneCut::CountReservedPoints() {
  PointTables& points = figure_.Points();
  int count = 0;
  const int lastEdge = figure_.BuildEdgeList();
  for (int e = 0; e <= lastEdge; ++e) {
    const Edge3& edge = figure_.EdgeAt(e);
    if (points.Selected(edge.first) && points.Selected(edge.second)) ++count;
  }
  for (int s = 0; s <= figure_.LastRoundSurface(); ++s) {
    const RoundSurface& surface = figure_.RoundSurfaceAt(s);
    if (surface.exists != 0 && AllDefiningPointsChosen(s)) count += SlicePointsOf(surface.kind);
  }
  return count;
}

void PlaneCut::ReservePoints(int lastAllowed) {
  PointTables& points = figure_.Points();
  const auto reserve = [&]() -> short {
    if (points.AddSpacePoint({0, 0, 0}, -1, -1) < 0) return -1;
    const int made = points.LastPoint();
    points.SetAlive(made, false);
    return static_cast<short>(made);
  };
  edgeCut_.assign(static_cast<std::size_t>(std::max(figure_.LastEdge() + 1, 0)), -1);
  for (int e = 0; e <= figure_.LastEdge(); ++e) {
    const Edge3& edge = figure_.EdgeAt(e);
    if (points.Selected(edge.first) && points.Selected(edge.second)) edgeCut_[static_cast<std::size_t>(e)] = reserve();
  }
  const auto chosen = [&](int s) {
    const RoundSurface& surface = figure_.RoundSurfaceAt(s);
    return surface.exists != 0 && CutPointsOf(surface.kind) > 0 && AllDefiningPointsChosen(s);
  };
  // A cut stored before section curves were cut again counted no points for them: such a step's point count
  // leaves them no room, and they are then left as they are, so the points of every later step keep their numbers.
  int curveRoom = POINT_CAPACITY;
  if (lastAllowed >= 0) {
    curveRoom = lastAllowed - points.LastPoint();
    for (int s = 0; s <= figure_.LastRoundSurface(); ++s) {
      const short kind = figure_.RoundSurfaceAt(s).kind;
      if (chosen(s) && !IsSectionCurve(kind)) curveRoom -= CutPointsOf(kind);
    }
  }
  for (int s = 0; s <= figure_.LastRoundSurface(); ++s) {
    RoundSurface& surface = figure_.RoundSurfaceAt(s);
    const int count = CutPointsOf(surface.kind);
    if (!chosen(s)) continue;
    if (IsSectionCurve(surface.kind)) {
      if (curveRoom < count) continue;
      curveRoom -= count;
    }
    for (int k = 0; k < count; ++k) surface.cutPoints[k] = reserve();
    reserved_[static_cast<std::size_t>(s)] = 1;
  }
}

bool PlaneCut::ExistingPointAt(const Point3& p) const {
  const PointTables& points = figure_.Points();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    if (points.Alive(i) && TaxicabDistance3(figure_.Position(i), p) < figure_.CoincidenceTolerance()) return true;
  }
  return false;
}

void PlaneCut::PlacePoint(int point, const Point3& p, short group, bool shown) {
  if (point < 0) return;
  PointTables& points = figure_.Points();
  figure_.SetPosition(point, p);
  points.Definition(point).group = group;
  points.SetAlive(point, true);
  points.LabelRecord(point).shown = shown ? 1 : 0;
  if (point < POINT_CAPACITY) {
    side_[static_cast<std::size_t>(point)] = 0;
    placed_[static_cast<std::size_t>(point)] = 1;
  }
}

bool PlaneCut::CutFaces(bool reuseCheck, bool showLabels, bool dryRun) {
  PointTables& points = figure_.Points();
  bool cut = false;
  const int lastFace = figure_.LastFace();
  for (int i = 0; i <= lastFace; ++i) {
    const Face face = figure_.FaceAt(i);
    const int n = face.vertexCount;
    if (face.exists == 0 || n < FACE_MIN_VERTICES || n > FACE_MAX_VERTICES) continue;
    bool chosen = true;
    for (int k = 0; k < n && chosen; ++k) chosen = points.InTable(face.vertices[k]) && points.Selected(face.vertices[k]);
    if (!chosen) continue;
    short P[FACE_MAX_VERTICES * 2], N[FACE_MAX_VERTICES * 2];
    int np = 0, nn = 0, onPlane = 0;
    bool unreserved = false;  // a crossed side without a reserved point (past the edge list's bound)
    // A segment is visited once, a polygon edge by edge.
    const int edges = n == 2 ? 1 : n;
    for (int k = 0; k < n; ++k) {
      const short v = face.vertices[k];
      const short w = face.vertices[(k + 1) % n];
      const int s = Side(v);
      if (s >= 0) P[np++] = v;
      if (s <= 0) N[nn++] = v;
      if (s == 0) ++onPlane;
      if (k >= edges || s == 0 || std::abs(s - Side(w)) <= 1) continue;
      Point3 at;
      Real t = 0;
      const Point3 a = figure_.Position(v), b = figure_.Position(w);
      if (IntersectSegmentWithPlane(plane_, a, b, CUT_SIDE_TOLERANCE, at, t) != kMeetsBetween) continue;
      if (dryRun) return true;
      const int e = FindEdge(v, w);
      const short c = e >= 0 && e < static_cast<int>(edgeCut_.size()) ? edgeCut_[static_cast<std::size_t>(e)] : -1;
      if (c < 0) {
        unreserved = true;
        continue;
      }
      cut = true;
      if (!points.Alive(c)) {
        const short group = points.Definition(v).group == points.Definition(w).group ? points.Definition(v).group
                                                                                      : short{-1};
        // With the check, a point on an existing point stays hidden (the existing one is seen).
        const bool reused = reuseCheck && ExistingPointAt(at);
        PlacePoint(c, at, group, showLabels);
        if (reused) points.SetAlive(c, false);
      }
      P[np++] = c;
      N[nn++] = c;
    }
    const bool split = (np >= 3 && nn >= 3 && onPlane < 3) || (n == 2 && np == 2 && nn == 2);
    if (split && dryRun) return true;
    // Without its crossing point the two parts would not meet: such a face stays whole.
    if (!split || unreserved || np > FACE_MAX_VERTICES || nn > FACE_MAX_VERTICES) continue;
    if (!figure_.HasRoomForFaces(1)) continue;
    cut = true;
    Face& kept = figure_.FaceAt(i);
    InitFaceFromList(kept, np, P);
    kept.fillColor = face.fillColor;
    kept.pen = face.pen;
    kept.flag = face.flag;
    kept.exists = face.exists;
    const int made = figure_.AddFace(nn, N, face.fillColor);
    if (made >= 0) {
      figure_.FaceAt(made).pen = face.pen;
      figure_.FaceAt(made).flag = face.flag;
    }
  }
  return cut;
}

void PlaneCut::ForEachSectionChain(std::vector<char>& open, const std::function<bool(const short*, int)>& take) const {
  const int last = static_cast<int>(open.size()) - 1;
  for (int p = 0; p <= last; ++p) {
    if (!open[static_cast<std::size_t>(p)]) continue;
    open[static_cast<std::size_t>(p)] = 0;
    short chain[kLongestSection + 1];
    int count = 0;
    chain[count++] = static_cast<short>(p);
    bool tooLong = false;
    for (int at = p;;) {
      int next = -1;
      for (int q = 0; q <= last && next < 0; ++q) {
        if (open[static_cast<std::size_t>(q)] && FindEdge(at, q) >= 0) next = q;
      }
      if (next < 0) break;
      open[static_cast<std::size_t>(next)] = 0;
      if (count >= kLongestSection) {
        tooLong = true;
        break;
      }
      chain[count++] = static_cast<short>(next);
      at = next;
    }
    if (tooLong || count < 3) continue;
    if (!take(chain, count)) return;
  }
}

void PlaneCut::BuildSectionPolygons(int firstNewPoint) {
  PointTables& points = figure_.Points();
  // The edges after the split: the new points lie on the sides of the split faces.
  figure_.BuildEdgeList();
  const int last = points.LastPoint();
  // The section joins the on-plane points of the chosen solids and the points this cut placed (also those kept
  // hidden because they lie on an existing point).
  std::vector<char> open(static_cast<std::size_t>(last + 1), 0);
  for (int i = 0; i <= last; ++i) {
    const bool before = i < firstNewPoint && points.Alive(i) && points.Selected(i) && Side(i) == 0;
    open[static_cast<std::size_t>(i)] = before || placed_[static_cast<std::size_t>(i)] ? 1 : 0;
  }
  ForEachSectionChain(open, [&](const short* chain, int count) { return figure_.AddFace(count, chain, 1) >= 0; });
}

short PlaneCut::SectionPerimeter(Real& sum) {
  sum = 0;
  PointTables& points = figure_.Points();
  const int last = points.LastPoint();
  Classify(last);
  // A face of the listed points that the plane still crosses: the section has not been drawn by a cut yet.
  if (CutFaces(false, false, true)) return ERR_NOT_FOUND;
  figure_.BuildEdgeList();
  // The section an earlier cut drew: the points on the plane joined along the edges of the faces (a cut point
  // kept hidden on an existing point is still a corner of its faces).
  std::vector<char> open(static_cast<std::size_t>(last + 1), 0);
  for (int i = 0; i <= last; ++i) open[static_cast<std::size_t>(i)] = Side(i) == 0 ? 1 : 0;
  bool found = false;
  ForEachSectionChain(open, [&](const short* chain, int count) {
    for (int k = 0; k < count; ++k) {
      const Point3 d = figure_.Position(chain[(k + 1) % count]) - figure_.Position(chain[k]);
      sum += std::sqrt(Dot3(d, d));
    }
    found = true;
    return true;
  });
  return found ? short{0} : ERR_NOT_FOUND;
}

short ComputePlaneSectionPerimeter(SpaceFigure& figure, int a, int b, int c, const short* list, int count,
                                   Real& perimeter) {
  perimeter = 0;
  for (const int p : {a, b, c}) {
    if (!figure.PointExists(p)) return ERR_NOT_FOUND;
  }
  Plane3 plane;
  if (!SetPlaneThroughPoints(figure.Position(a), figure.Position(b), figure.Position(c), plane)) {
    return ERR_COLLINEAR_POINTS;
  }
  PointTables& points = figure.Points();
  // The measure chooses only the listed points; the figure's own choice is given back afterwards.
  std::vector<unsigned char> kept(POINT_CAPACITY, 0);
  for (int i = 0; i < POINT_CAPACITY; ++i) {
    kept[static_cast<std::size_t>(i)] = points.Selected(i);
    points.Selected(i) = 0;
  }
  for (int k = 0; k < count; ++k) {
    if (points.InTable(list[k])) points.Selected(list[k]) = points.Alive(list[k]) ? 1 : 0;
  }
  PlaneCut cut(figure, plane);
  const short status = cut.SectionPerimeter(perimeter);
  for (int i = 0; i < POINT_CAPACITY; ++i) points.Selected(i) = kept[static_cast<std::size_t>(i)];
  return status;
}

int PlaneCut::PlaneCircleChord(const Point3& N, const Point3& M, Real r, Point3& p, Point3& q) const {
  Point3 L = Cross(normal_, N);
  Point3 X;
  if (SolveLinear3(normal_, N, L, {plane_.d, Dot3(N, M), Dot3(L, M)}, X) != 0) return 30;
  p = q = X;
  const Real e = r * r - Dot3(X - M, X - M);
  if (std::fabs(e) < kTangent) return 20;
  if (e < 0) return 35;
  if (!SetLength3(L, std::sqrt(e))) return 30;
  p = X - L;
  q = X + L;
  return 0;
}

bool PlaneCut::SectionSphere(int index) {
  const RoundSurface s = figure_.RoundSurfaceAt(index);
  const Point3 M = figure_.Position(s.points[0]);
  const Real R = s.r[0];
  const Real delta = PlaneValue(plane_, M);
  if (std::fabs(delta) + kTangent > R) return false;
  const Real rho = std::sqrt(R * R - delta * delta);
  const Point3 F = M - normal_ * delta;
  // The circle starts at its rim point and runs the share `turn` of a whole turn about the normal.
  Point3 rim, unused;
  PerpBasis3(normal_, rim, unused, false);
  Real turn = 1;
  // A hemisphere or spherical segment keeps the part above its cut level only: a section wholly in the part cut
  // away is no section, and one partly in it is drawn where the solid is.
  if (s.r[1] > -1 + kTangent) {
    Point3 pole = figure_.Position(s.points[1]) - M;
    if (Normalize3(pole)) {
      const Real along = Dot3(pole, normal_);
      const Real across = std::sqrt(std::max<Real>(0, 1 - along * along));
      const Real height = Dot3(F - M, pole);  // of the circle's centre above the solid's centre
      const Real level = s.r[1] * R;
      const Real swing = rho * across;         // how far the circle rises and falls about that height
      if (height + swing < level - kTangent) return false;
      if (swing > kTangent && height - swing < level - kTangent) {
        // Over the circle the height is height + swing cos t, t measured from the highest point: the kept arc
        // is |t| <= acos((level - height) / swing).
        const Point3 up = (pole - normal_ * along) * (1 / across);
        const Point3 ahead = Cross(normal_, up);
        const Real half = std::acos(std::clamp<Real>((level - height) / swing, -1, 1));
        rim = up * std::cos(half) - ahead * std::sin(half);
        turn = half / PI;
      }
    }
  }
  const short group = figure_.Points().Definition(s.points[0]).group;
  PlacePoint(s.cutPoints[0], F, group, true);
  PlacePoint(s.cutPoints[1], F + normal_, group, false);
  PlacePoint(s.cutPoints[2], F + Scaled(rim, rho), group, true);
  if (!figure_.HasRoomForRoundSurfaces(1)) return false;
  RoundSurface disk;
  InitRoundSurface(disk, ROUND_DISK, s.cutPoints[0], s.cutPoints[1], rho, turn, 0, 0, s.cutPoints[2], -1);
  AppendSectionSurface(disk);
  return true;
}

bool PlaneCut::SectionDisk(int index) {
  const RoundSurface s = figure_.RoundSurfaceAt(index);
  Point3 p, q;
  if (PlaneCircleChord(s.u[2], figure_.Position(s.points[0]), s.r[0], p, q) >= 30) return false;
  if (!figure_.HasRoomForFaces(1)) return false;
  const short group = figure_.Points().Definition(s.points[0]).group;
  PlacePoint(s.cutPoints[0], p, group, true);
  PlacePoint(s.cutPoints[1], q, group, true);
  return AddSegmentFace(s.cutPoints[0], s.cutPoints[1], s.exists);
}

bool PlaneCut::AddSegmentFace(short a, short b, unsigned char exists) {
  if (a < 0 || b < 0 || !figure_.HasRoomForFaces(1)) return false;
  const short ends[2] = {a, b};
  const int made = figure_.AddFace(2, ends, 1);
  if (made < 0) return false;
  figure_.FaceAt(made).exists = exists;
  return true;
}

namespace {

// The parameter of P on the conic of centre O and axis U: on an ellipse (kind 11) arccos of its share of U, on a
// hyperbola (12) arccos of the inverse; 0 where that is no angle.
Real ConicParameterOfPoint(const Point3& O, const Point3& U, const Point3& P, short kind) {
  const Real uu = Dot3(U, U);
  if (uu < EPS_ZERO) return 0;
  const Real c = Dot3(U, P - O) / uu;
  if (kind == ROUND_ELLIPSE) return std::fabs(c) <= 1 ? std::acos(c) : 0;
  return std::fabs(c) >= 1 ? std::acos(1 / c) : 0;
}

}  // namespace

bool PlaneCut::SectionQuadric(int index) {
  const RoundSurface s = figure_.RoundSurfaceAt(index);
  const Point3 P0 = figure_.Position(s.points[0]);
  const Point3 P1 = figure_.Position(s.points[1]);
  const Point3 u1 = s.u[0], u2 = s.u[1], u3 = s.u[2];
  const Real rb = s.r[0];
  const Real rt = s.kind == ROUND_CONE ? 0 : s.r[1];
  Point3 B0, B1, T0, T1;
  const int codeB = PlaneCircleChord(u3, P0, rb, B0, B1);
  const int codeT = PlaneCircleChord(u3, P1, rt, T0, T1);
  const int mb = codeB == 0 ? 2 : (codeB == 20 ? 1 : 0);
  const int mt = codeT == 0 ? 2 : (codeT == 20 ? 1 : 0);
  const Point3 a = P1 - P0;
  Point3 unitAxis = a;
  if (!Normalize3(unitAxis)) return false;
  Point3 n = normal_;
  if (Dot3(n, a) < 0) n = n * -1;
  const Real cu = Dot3(n, u1), cv = Dot3(n, u2);
  const Point3 w = std::fabs(cu) >= kTangent ? u1 * cu + u2 * cv : u2;
  const Point3 Bp = P0 + Scaled(w, rb), Bm = P0 - Scaled(w, rb);
  const Point3 Tp = P1 + Scaled(w, rt), Tm = P1 - Scaled(w, rt);
  const Point3 X = P0 + unitAxis * s.r[3];
  Point3 Xp, Xm;
  Real tp = 0, tm = 0;
  const int cp = IntersectSegmentWithPlane(plane_, Tp, Bp, CUT_SIDE_TOLERANCE, Xp, tp);
  const int cm = IntersectSegmentWithPlane(plane_, Tm, Bm, CUT_SIDE_TOLERANCE, Xm, tm);
  const Real alpha = VertexAngle3(a, {0, 0, 0}, Tp - Bp);
  const Real beta = VertexAngle3(a, {0, 0, 0}, n);
  const Real sum = alpha + beta;
  short kind = ROUND_HYPERBOLA;
  if (std::fabs(sum - PI / 2) < kTangent && (cp == kSegmentParallel || cm == kSegmentParallel)) {
    kind = ROUND_PARABOLA;
  } else if (sum < PI / 2) {
    kind = ROUND_ELLIPSE;
  }
  const auto before = [](int c) { return c == kMeetsBeforeP || c == kMeetsAtP; };
  const auto beyond = [](int c) { return c == kMeetsAtQ || c == kMeetsBeyondQ; };
  if (mb < 2 && mt < 2 && ((before(cp) && before(cm)) || (beyond(cp) && beyond(cm)))) return false;
  if (kind == ROUND_PARABOLA && mb + mt < 2) return false;
  if (kind == ROUND_HYPERBOLA && mb < 2 && mt < 2) return false;
  Real r[4] = {0, 2 * PI, 0, 0};
  int samples = kSectionSamples;
  short branches = 1, variant = 0;
  Point3 Q[4];
  if (s.kind == ROUND_CYLINDER && kind == ROUND_PARABOLA && mb * mt > 0) {
    // Parallel to the axis: the two generators the plane meets.
    variant = 1;
    branches = static_cast<short>(mt);
    const Point3 O = Middle(T0, B1);
    Q[0] = O;
    Q[1] = O + n;
    Q[2] = O + unitAxis;
    Q[3] = O + Cross(n, unitAxis);
    r[0] = std::sqrt(Dot3(a, a)) / 2;
    r[1] = std::sqrt(Dot3(T0 - T1, T0 - T1)) / 2;
    r[2] = r[3] = 0;
  } else if (s.kind != ROUND_CYLINDER && std::fabs(PlaneValue(plane_, X)) < kTangent && mb * mt > 0) {
    // Through the apex: two segments along generators.
    variant = 2;
    if (kind == ROUND_HYPERBOLA) branches = 2;
    Point3 D = Middle(T0, T1) - Middle(B0, B1);
    if (!Normalize3(D)) return false;
    const Point3 E = Cross(n, D);
    Q[0] = X;
    Q[1] = X + n;
    Q[2] = X + D;
    Q[3] = X + E;
    r[0] = Dot3(X - T0, D);
    r[1] = Dot3(X - T0, E);
    r[2] = Dot3(X - B0, D);
    r[3] = Dot3(X - B0, E);
  } else if (kind == ROUND_PARABOLA) {
    Point3 G = cm == kSegmentParallel ? Bm - X : Bp - X;
    const Point3 V0 = cm == kSegmentParallel ? Xp : Xm;
    if (!Normalize3(G)) return false;
    const Real dist = std::sqrt(Dot3(X - V0, X - V0));
    const Point3 Qp = X + G * dist;
    const Point3 M = Middle(Qp, V0);
    Point3 F;
    Real t = 0;
    FootOnLine3(M, V0, V0 + G, F, t);
    const Real f = std::sqrt(Dot3(V0 - F, V0 - F));
    Q[0] = F;
    Q[1] = F + n;
    Q[2] = V0;
    Q[3] = F + Scaled(Cross(n, V0 - F), f);
    if (mb == 2) r[1] = VertexAngle3(V0, F, B0);
    if (mt == 2) r[0] = VertexAngle3(V0, F, T0);
    if (mb + mt == 4) {
      branches = 2;
    } else if (mt == 2) {
      r[1] = -r[0];
    } else if (mb == 2) {
      r[0] = -r[1];
    }
    // The range runs upwards.
    if (r[0] > r[1]) std::swap(r[0], r[1]);
  } else {
    const Point3 O = Middle(Xp, Xm);
    const Point3 U = tp <= tm ? Xp - O : Xm - O;
    const Real semi = std::sqrt(Dot3(U, U));
    Real c = 0;
    if (s.kind == ROUND_CYLINDER) {
      c = 0;
    } else {
      Real sp = tp, sm = tm;
      if (s.kind == ROUND_FRUSTUM) {
        Point3 unused;
        IntersectSegmentWithPlane(plane_, X, Bp, CUT_SIDE_TOLERANCE, unused, sp);
        IntersectSegmentWithPlane(plane_, X, Bm, CUT_SIDE_TOLERANCE, unused, sm);
      }
      c = std::fabs(sp - sm) / 2 * std::sqrt(rb * rb + s.r[3] * s.r[3]);
    }
    Real b2 = s.kind == ROUND_CYLINDER ? rb * rb : (kind == ROUND_ELLIPSE ? semi * semi - c * c : c * c - semi * semi);
    if (b2 < kTangent) return false;
    const Point3 V = Scaled(Cross(n, U), std::sqrt(b2));
    Q[0] = O;
    Q[1] = O + n;
    Q[2] = O + U;
    Q[3] = O + V;
    if (mt == 2) r[kind == ROUND_ELLIPSE ? 0 : 1] = ConicParameterOfPoint(O, U, T0, kind);
    if (mb == 2) r[kind == ROUND_ELLIPSE ? 1 : 0] = ConicParameterOfPoint(O, U, B0, kind);
    if (mb + mt == 4) {
      branches = 2;
    } else if (kind == ROUND_ELLIPSE) {
      if (mt == 2) {
        r[1] = 2 * PI - r[0];
      } else if (mb == 2) {
        const Real base = r[1];
        r[0] = 2 * PI - base;
        r[1] = 2 * PI + base;
      }
    } else {
      // One branch, the one that meets the end circle: p above a right angle runs p .. 2 pi - p, otherwise -p .. p.
      const Real p = mb == 2 ? r[0] : r[1];
      if (p > PI / 2) {
        r[0] = p;
        r[1] = 2 * PI - p;
      } else {
        r[0] = -std::fabs(p);
        r[1] = std::fabs(p);
      }
    }
    const Real span = r[1] - r[0];
    samples = static_cast<int>(std::lround(kind == ROUND_ELLIPSE ? kSectionSamples * span / (2 * PI)
                                                                : kSectionSamples * span));
  }
  if (!figure_.HasRoomForRoundSurfaces(1)) return false;
  const short group = figure_.Points().Definition(s.points[0]).group;
  for (int k = 0; k < 4; ++k) PlacePoint(s.cutPoints[k], Q[k], group, k != 1);
  figure_.Points().LabelRecord(s.cutPoints[1]).marker = 0;
  RoundSurface curve;
  InitRoundSurface(curve, kind, s.cutPoints[0], s.cutPoints[1], r[0], r[1], r[2], r[3], s.cutPoints[2],
                   s.cutPoints[3]);
  curve.variant = variant;
  curve.branchCount = branches;
  curve.sampleCount = static_cast<short>(std::clamp(samples, kFewestSamples, 10000));
  AppendSectionSurface(curve);
  return true;
}

void PlaneCut::AppendSectionSurface(const RoundSurface& surface) {
  UpdateRoundSurface(figure_, figure_.AddRoundSurface(surface));
  ++appendedSurfaces_;
}

bool PlaneCut::CutSectionCurve(int index) {
  const RoundSurface s = figure_.RoundSurfaceAt(index);
  if (s.variant >= 1) return CutSectionLines(index);
  const Point3 O = figure_.Position(s.points[0]);
  Real at[2];
  if (!SectionCurvePlaneParameters(s.kind, O, s.u[0], s.u[1], plane_, at)) return false;
  const short group = figure_.Points().Definition(s.points[0]).group;
  bool both = true;
  for (int k = 0; k < 2; ++k) {
    const Point3 p = SectionCurvePoint(s.kind, O, s.u[0], s.u[1], at[k]);
    // A crossing at the curve's point at infinity (a plane along a hyperbola's asymptote or a parabola's axis)
    // is none.
    const Real denominator = s.kind == ROUND_HYPERBOLA ? std::cos(at[k]) : 1 + std::cos(at[k]);
    const bool finite = s.kind == ROUND_ELLIPSE || std::fabs(denominator) > kTangent;
    const bool drawn = finite && AngleInRange(s, at[k]);
    PlacePoint(s.cutPoints[k], finite ? p : O, group, true);
    if (!drawn) figure_.Points().SetAlive(s.cutPoints[k], false);
    both = both && drawn;
  }
  return both && AddSegmentFace(s.cutPoints[0], s.cutPoints[1], 1);
}

bool PlaneCut::CutSectionLines(int index) {
  const RoundSurface s = figure_.RoundSurfaceAt(index);
  Point3 K[4];
  SectionCurveFramePoints(s, figure_.Position(s.points[0]), K);
  const short group = figure_.Points().Definition(s.points[0]).group;
  bool both = true;
  for (int k = 0; k < 2; ++k) {
    Point3 p = K[2 * k];
    Real t = 0;
    const int code = IntersectSegmentWithPlane(plane_, K[2 * k], K[2 * k + 1], CUT_SIDE_TOLERANCE, p, t);
    const bool onSegment = code == kMeetsAtP || code == kMeetsBetween || code == kMeetsAtQ;
    PlacePoint(s.cutPoints[k], p, group, true);
    if (!onSegment) figure_.Points().SetAlive(s.cutPoints[k], false);
    both = both && onSegment;
  }
  return both && AddSegmentFace(s.cutPoints[0], s.cutPoints[1], 1);
}

bool PlaneCut::CutRoundSurfaces() {
  bool cut = false;
  const int last = figure_.LastRoundSurface();
  for (int i = 0; i <= last; ++i) {
    const RoundSurface& s = figure_.RoundSurfaceAt(i);
    if (s.exists == 0 || i >= static_cast<int>(reserved_.size()) || !reserved_[static_cast<std::size_t>(i)]) continue;
    switch (s.kind) {
      case ROUND_CYLINDER:
      case ROUND_FRUSTUM:
      case ROUND_CONE: cut = SectionQuadric(i) || cut; break;
      case ROUND_SPHERE: cut = SectionSphere(i) || cut; break;
      case ROUND_DISK: cut = SectionDisk(i) || cut; break;
      case ROUND_ELLIPSE:
      case ROUND_HYPERBOLA:
      case ROUND_PARABOLA: cut = CutSectionCurve(i) || cut; break;
      default: break;
    }
  }
  return cut;
}

bool PlaneCut::Cut(bool reuseCheck, bool showLabels, int lastAllowed) {
  appendedSurfaces_ = 0;
  if (figure_.LastFace() < 0 && figure_.LastRoundSurface() < 0) return false;
  figure_.BuildEdgeList();
  const int before = figure_.Points().LastPoint();
  reserved_.assign(static_cast<std::size_t>(figure_.LastRoundSurface() + 1), 0);
  Classify(before);
  ReservePoints(lastAllowed);
  const bool faces = CutFaces(reuseCheck, showLabels, false);
  const bool surfaces = CutRoundSurfaces();
  if (faces) BuildSectionPolygons(before + 1);
  return faces || surfaces;
}
