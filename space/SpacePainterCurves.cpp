// The curves of the space picture that are no circles: the sections of cylinders, frusta and cones by a plane
// (ellipses, hyperbolas, parabolas, or pairs of segments), the curve where the generators of a lateral surface
// meet a sphere, and the outline of a cut sphere.
#include <algorithm>
#include <cmath>

#include "kernel/Constants.h"
#include "kernel/MeetingCases.h"
#include "kernel/SpaceLines3.h"
#include "kernel/Vector3.h"
#include "space/model/RoundSurfaces.h"
#include "space/model/SectionCurves.h"
#include "space/SpacePainter.h"
#include "space/SpaceRender.h"
#include "space/TKestPWin.h"

namespace {

using space_sampling::kArcSteps;
using space_sampling::kSame;
using space_sampling::kTurn;
constexpr int16_t kSolid = 0;
constexpr int16_t kDashed = 2;
// The halvings that find where a generator stops meeting the sphere.
constexpr int kEdgeHalvings = 40;

Point3 Cross(const Point3& a, const Point3& b) {
  Point3 out;
  return Cross3(out, a, b);
}
Point3 Unit(Point3 v) {
  Normalize3(v);
  return v;
}
// Two unit vectors across w, perpendicular to each other.
void Across(const Point3& w, Point3& u, Point3& v) {
  PerpBasis3(w, u, v, false);
  u = Unit(u);
  v = Unit(v);
}

// Twice the signed area of a picture-plane polygon.
Real DoubleArea(const std::vector<Point2>& polygon) {
  Real sum = 0;
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    const Point2& a = polygon[k];
    const Point2& b = polygon[(k + 1) % polygon.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

// The number of parameter steps of a sampled curve: the record's count, kept to what a paint can afford.
// The steps a section curve is sampled in at most.
constexpr int kMostSamples = 4000;

int SampleSteps(short count) { return std::clamp<int>(count, 1, kMostSamples); }

}  // namespace

void SpacePainter::DrawCurveSamples(const std::vector<Point3>& samples) {
  const bool dotted = mode_ == DISPLAY_HIDDEN_DOTTED || mode_ == DISPLAY_COLOURED_DOTTED;
  int hidden = 0;
  bool previousSeen = false;
  Point2 previous;
  for (std::size_t k = 0; k < samples.size(); ++k) {
    const Point2 q = Project(samples[k]);
    const bool seen = Visible(samples[k]);
    hidden = seen ? 0 : hidden + 1;
    if (k > 0 && ((seen && previousSeen) || (dotted && hidden % 2 == 1))) {
      window_.DrawClippedSegment(canvas_, previous, q, true);
    }
    previous = q;
    previousSeen = seen;
  }
}

void SpacePainter::DrawSectionCurve(int index) {
  const SpaceFigure& figure = window_.Space();
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  if (s.variant >= 1) {
    DrawSectionCurveSegments(index);
    return;
  }
  const Point3 O = figure.Position(s.points[0]);
  const Point3& U = s.u[0];
  const Point3& V = s.u[1];
  PenSpec spec;
  CanvasStateScope scope(canvas_);
  canvas_.SetPen(window_.FigurePen(SetPenSpec(spec, s.pen.color, 0, kSolid)));
  const int n = SampleSteps(s.sampleCount);
  std::vector<Point3> samples(static_cast<std::size_t>(n) + 1);
  const int branches = s.branchCount >= 2 ? 2 : 1;
  for (int branch = 0; branch < branches; ++branch) {
    // The second branch mirrors the first about U.
    const Real from = branch == 0 ? s.r[0] : -s.r[1];
    const Real to = branch == 0 ? s.r[1] : -s.r[0];
    for (int k = 0; k <= n; ++k) {
      samples[static_cast<std::size_t>(k)] = SectionCurvePoint(s.kind, O, U, V, from + (to - from) * k / n);
    }
    DrawCurveSamples(samples);
  }
}

void SpacePainter::DrawSectionCurveSegments(int index) {
  const SpaceFigure& figure = window_.Space();
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  // Generators of a cylinder: the long sides of a rectangle; through an apex: two segments from it.
  Point3 K[4];
  SectionCurveFramePoints(s, figure.Position(s.points[0]), K);
  PenSpec spec = s.pen;
  const CanvasPen visible = window_.FigurePen(spec);
  spec.style = kDashed;
  const CanvasPen hidden = window_.FigurePen(spec);
  DrawSegment3(K[0], K[1], visible, hidden);
  if (s.branchCount > 1) DrawSegment3(K[2], K[3], visible, hidden);
}

void SpacePainter::DrawCylinderSphereCurve(int index) {
  const SpaceFigure& figure = window_.Space();
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  const Point3 S = figure.Position(s.points[0]);
  const Real R = s.r[0];
  const Point3 A = figure.Position(s.points[2]);
  const Point3 B = figure.Position(s.points[3]);
  const Point3 axis = Unit(B - A);
  if (Dot3(axis, axis) < kSame || !(R > 0)) return;
  // The rims' frame: from the axis toward the sphere's centre, and across.
  Point3 U = (S - A) - axis * Dot3(S - A, axis);
  if (Dot3(U, U) < kSame) {
    Point3 V;
    Across(axis, U, V);
  }
  U = Unit(U);
  const Point3 V = Cross(axis, U);
  const Real r1 = s.r[1];
  const Real r2 = s.r[2];
  // The generator at t, and where it meets the sphere: the nearer and the farther point along it.
  const auto meets = [&](Real t, Point3& near, Point3& far) {
    const Point3 radial = U * std::cos(t) + V * std::sin(t);
    const Point3 P = A + radial * r1;
    const Point3 Q = B + radial * r2;
    return IntersectLineSphere3(P, Q, S, R, far, near) != MEET_NONE;
  };
  const int n = std::max(SampleSteps(s.sampleCount), kArcSteps);
  const auto angle = [n](int k) { return kTurn * k / n; };
  std::vector<char> hit(static_cast<std::size_t>(n));
  Point3 near, far;
  for (int k = 0; k < n; ++k) hit[static_cast<std::size_t>(k)] = meets(angle(k), near, far) ? 1 : 0;
  const auto hits = [&](int k) { return hit[static_cast<std::size_t>(k % n)] != 0; };
  // Where a run of meeting generators starts or ends between two samples, found by halving.
  const auto edge = [&](Real inside, Real outside) {
    for (int h = 0; h < kEdgeHalvings; ++h) {
      const Real middle = (inside + outside) / 2;
      (meets(middle, near, far) ? inside : outside) = middle;
    }
    return inside;
  };
  // Both points of the generators from t0 to t1.
  std::vector<Point3> nearBranch, farBranch;
  const auto sample = [&](Real t0, Real t1, int steps) {
    nearBranch.clear();
    farBranch.clear();
    for (int j = 0; j <= steps; ++j) {
      if (!meets(t0 + (t1 - t0) * j / steps, near, far)) continue;
      nearBranch.push_back(near);
      farBranch.push_back(far);
    }
  };
  PenSpec spec;
  CanvasStateScope scope(canvas_);
  canvas_.SetPen(window_.FigurePen(SetPenSpec(spec, s.pen.color, s.pen.width, s.pen.style)));
  const auto missing = std::find(hit.begin(), hit.end(), 0);
  if (missing == hit.end()) {
    // Every generator meets the sphere: two closed branches.
    sample(0, kTurn, n);
    DrawCurveSamples(nearBranch);
    DrawCurveSamples(farBranch);
    return;
  }
  // Runs of meeting generators, walked once round from a generator that misses; each run is one closed loop,
  // out along the near points and back along the far ones, which meet at the run's ends.
  const int z = static_cast<int>(missing - hit.begin());
  for (int k = z + 1; k < z + n; ++k) {
    if (!hits(k)) continue;
    int end = k;
    while (end + 1 < z + n && hits(end + 1)) ++end;
    sample(edge(angle(k), angle(k - 1)), edge(angle(end), angle(end + 1)), std::max(end - k, 1) + 1);
    nearBranch.insert(nearBranch.end(), farBranch.rbegin(), farBranch.rend());
    DrawCurveSamples(nearBranch);
    k = end;
  }
}

void SpacePainter::DrawCutSphere(int index, const Point3& centre, const Point3& U, const Point3& V, Real radius) {
  const SpaceFigure& figure = window_.Space();
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  const Point3 K = figure.Position(s.points[0]);
  const Real R = s.r[0];
  const Point3 pole = Unit(figure.Position(s.points[1]) - K);
  // The kept part lies on the pole's side of the cut: (X - K) . pole >= level.
  const Real level = s.r[1] * R;
  const Point3 M = K + pole * level;
  const Real capRadius = R * std::sqrt(std::fmax(0.0L, 1 - s.r[1] * s.r[1]));
  Point3 cu, cv;
  Across(pole, cu, cv);
  cu = cu * capRadius;
  cv = cv * capRadius;
  // Where the cut's plane crosses the contour: a cos t + b sin t = c.
  const Real a = Dot3(U, pole) * radius;
  const Real b = Dot3(V, pole) * radius;
  const Real c = level - Dot3(centre - K, pole);
  const Real reach = std::sqrt(a * a + b * b);
  const bool everyContourKept = c <= -reach;
  const bool noContourKept = c >= reach;
  const bool filled = (mode_ == DISPLAY_COLOURED || mode_ == DISPLAY_COLOURED_DOTTED) && s.transparent == 0;
  const bool eyeOnOpenSide = Dot3(window_.Projection().eye - M, pole) < 0;
  const Point3 Uc = U * radius;
  const Point3 Vc = V * radius;
  std::vector<Point2> contour, rim, other;
  std::vector<char> contourSeen, rimSeen, otherSeen;
  CanvasStateScope scope(canvas_);
  canvas_.SetPen(SurfacePen(s.pen));
  if (everyContourKept || noContourKept) {
    if (everyContourKept) SampleSpaceArc(centre, Uc, Vc, 0, kTurn, kArcSteps, contour, contourSeen);
    SampleSpaceArc(M, cu, cv, 0, kTurn, kArcSteps, rim, rimSeen);
    if (filled) {
      // The whole contour when all of it is kept; else the kept cap alone, bounded by the cut's circle.
      const std::vector<Point2>& outline = everyContourKept ? contour : rim;
      FillSpacePolygon(outline, s.fillColour, true);
      if (!settings_.edgesShown) return;
      canvas_.BeginPolyline(outline[0]);
      for (std::size_t k = 1; k < outline.size(); ++k) canvas_.PolylineTo(outline[k]);
      canvas_.EndPolyline();
      return;
    }
    if (mode_ == DISPLAY_SHADED && !settings_.edgesShown) return;
    if (everyContourKept) DrawVisibilityPolyline(contour, contourSeen);
    DrawVisibilityPolyline(rim, rimSeen);
    return;
  }
  const Real middle = std::atan2(b, a);
  const Real half = std::acos(std::clamp(c / reach, -1.0L, 1.0L));
  SampleSpaceArc(centre, Uc, Vc, middle - half, middle + half, kArcSteps, contour, contourSeen);
  if (!filled) {
    if (mode_ == DISPLAY_SHADED && !settings_.edgesShown) return;
    DrawVisibilityPolyline(contour, contourSeen);
    SampleSpaceArc(M, cu, cv, 0, kTurn, kArcSteps, rim, rimSeen);
    DrawVisibilityPolyline(rim, rimSeen);
    return;
  }
  // The contour arc runs from X1 to X2, both on the cut's circle; the circle's two arcs from X2 back to X1 close
  // it. The kept part covers the larger of the two regions (it covers the whole cut's circle).
  const auto angleOnRim = [&](Real t) {
    const Point3 X = centre + Uc * std::cos(t) + Vc * std::sin(t) - M;
    return std::atan2(Dot3(X, cv), Dot3(X, cu));
  };
  const Real from = angleOnRim(middle + half);
  Real to = angleOnRim(middle - half);
  while (to <= from) to += kTurn;
  SampleSpaceArc(M, cu, cv, from, to, kArcSteps, rim, rimSeen);
  SampleSpaceArc(M, cu, cv, from, to - kTurn, kArcSteps, other, otherSeen);
  std::vector<Point2> first = contour;
  first.insert(first.end(), rim.begin(), rim.end());
  std::vector<Point2> second = contour;
  second.insert(second.end(), other.begin(), other.end());
  if (std::fabs(DoubleArea(second)) > std::fabs(DoubleArea(first))) {
    std::swap(first, second);
    std::swap(rim, other);
  }
  FillSpacePolygon(first, s.fillColour, true);
  if (!settings_.edgesShown) return;
  canvas_.BeginPolyline(first[0]);
  for (std::size_t k = 1; k < first.size(); ++k) canvas_.PolylineTo(first[k]);
  canvas_.PolylineTo(first[0]);
  canvas_.EndPolyline();
  // Seen into the cut, the near side of its circle shows too.
  if (eyeOnOpenSide) {
    canvas_.BeginPolyline(other[0]);
    for (std::size_t k = 1; k < other.size(); ++k) canvas_.PolylineTo(other[k]);
    canvas_.EndPolyline();
  }
}
