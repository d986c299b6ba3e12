// The round surfaces of the space picture: cylinders, frusta and cones with their silhouettes, spheres by their
// contour, disks and circles; rims and contours are sampled, each sample tested for visibility.
#include <array>
#include <cmath>

#include "docwin/Palette.h"
#include "kernel/Constants.h"
#include "kernel/Vector3.h"
#include "space/model/RoundSurfaces.h"
#include "space/SpacePainter.h"
#include "space/SpaceRender.h"
#include "space/SpaceVisibility.h"
#include "space/TKestPWin.h"

namespace {

using space_sampling::kArcSteps;
using space_sampling::kSame;
using space_sampling::kTurn;
// The pen of a surface shown as chosen: red, two pixels wide.
constexpr int16_t kHighlightColour = 4;
constexpr int16_t kHighlightWidth = 2;

Point3 Cross(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Real Norm(const Point3& v) { return std::sqrt(Dot3(v, v)); }
Point3 Unit(const Point3& v) {
  const Real n = Norm(v);
  return n > 0 ? v * (1 / n) : v;
}
void Across(const Point3& w, Point3& u, Point3& v) {
  const Point3 helper = std::fabs(w.x) < 0.6L ? Point3{1, 0, 0} : Point3{0, 1, 0};
  u = Unit(Cross(helper, w));
  v = Cross(w, u);
}

bool Filling(int mode) { return mode == DISPLAY_COLOURED || mode == DISPLAY_COLOURED_DOTTED; }

}  // namespace

CanvasPen SpacePainter::SurfacePen(const PenSpec& pen) const {
  if ((mode_ == DISPLAY_COLOURED || mode_ == DISPLAY_SHADED) && !settings_.edgesShown) {
    return {DevicePen::Null(), PenSpec{pen.color, pen.width, -1}};
  }
  return window_.FigurePen(pen);
}

namespace {

// A generator of a cone or cylinder, from its first rim (or apex) to its second.
struct Generator {
  Point3 first;
  Point3 second;
};

// The two generators along the silhouette of the surface on the axis A B with the rim radii R0 and R1, seen from
// outside: u points from the axis toward the eye, w across, k is the silhouette value (the sine of the silhouette
// angle). A cone whose second rim is its apex has its generators start there.
std::array<Generator, 2> SilhouetteGenerators(const Point3& A, const Point3& B, Real R0, Real R1, bool apexB,
                                             const Point3& u, const Point3& w, Real k) {
  const Real across = std::sqrt(1 - k * k);
  std::array<Generator, 2> generators;
  int n = 0;
  for (const Real side : {across, -across}) {
    const Point3 direction = u * k + w * side;
    generators[static_cast<std::size_t>(n++)] = apexB ? Generator{B, A + direction * R0}
                                                      : Generator{A + direction * R0, B + direction * R1};
  }
  return generators;
}

}  // namespace

void SpacePainter::DrawConeOrCylinder(int index) {
  const SpaceFigure& figure = window_.Space();
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  const Point3 A = figure.Position(s.points[0]);
  const Point3 B = figure.Position(s.points[1]);
  const Real R0 = s.r[0];
  const Real R1 = s.r[1];
  const Real R3 = s.r[3];
  if (std::fabs(R3) < kSame) return;
  const bool cylinder = std::fabs(R0 - R1) < kSame;
  const bool apexA = R0 < kSame;
  const bool apexB = R1 < kSame;
  const Point3& eye = window_.Projection().eye;
  const Point3 D = B - A;
  const Real axisLength = Norm(D);
  if (axisLength < kSame) return;
  const Point3 axis = D * (1 / axisLength);
  const Point3 toEye = eye - A;
  const Real h = Dot3(toEye, axis);
  const Point3 P = toEye - axis * h;
  const Real d = Norm(P);
  Point3 u, w;
  bool inside = false;
  Real k = 0;
  if (d < kSame) {
    // The eye on the axis sees the surface all round.
    Across(axis, w, u);
    inside = true;
  } else {
    u = P * (1 / d);
    w = Unit(Cross(D, P));
    k = cylinder ? R0 / d : R0 * (R3 - h) / (d * R3);
    inside = std::fabs(k) > 1;
  }
  const Real t1 = inside ? -PI / 2 : std::asin(k);
  const Real t2 = inside ? 3 * PI / 2 : PI - t1;
  // Per rim: the full circle, the front arc (facing the eye) and the back arc.
  struct Rim {
    std::vector<Point2> full, front, back;
    std::vector<char> fullSeen, frontSeen, backSeen;
    bool outside = false;
  } rims[2];
  const Point3 centres[2] = {A, B};
  const Real radii[2] = {R0, R1};
  const bool apex[2] = {apexA, apexB};
  for (int r = 0; r < 2; ++r) {
    if (apex[r]) continue;
    const Point3 U = w * radii[r];
    const Point3 V = u * radii[r];
    Rim& rim = rims[r];
    rim.outside = SampleSpaceArc(centres[r], U, V, -PI / 2, 3 * PI / 2, kArcSteps, rim.full, rim.fullSeen);
    rim.outside = SampleSpaceArc(centres[r], U, V, t1, t2, kArcSteps, rim.front, rim.frontSeen) || rim.outside;
    rim.outside = SampleSpaceArc(centres[r], U, V, t2, t1 + 2 * PI, -kArcSteps, rim.back, rim.backSeen) ||
                  rim.outside;
  }
  const bool clip = rims[0].outside || rims[1].outside;
  const CanvasPen pen = SurfacePen(s.pen);
  CanvasStateScope scope(canvas_);
  canvas_.SetPen(pen);
  if (Filling(mode_)) {
    std::vector<Point2> polygon;
    if (!apexA && !apexB && !inside) {
      // The far half of the surface, seen through an open end: one rim's back arc and the other's backwards.
      polygon = rims[0].back;
      polygon.insert(polygon.end(), rims[1].back.rbegin(), rims[1].back.rend());
      FillSpacePolygon(polygon, s.fillColour, clip);
    }
    polygon.clear();
    if (inside) {
      if (!apexA) polygon.insert(polygon.end(), rims[0].full.begin(), rims[0].full.end());
      if (!apexB) polygon.insert(polygon.end(), rims[1].full.rbegin(), rims[1].full.rend());
    } else {
      if (!apexA) polygon.insert(polygon.end(), rims[0].front.begin(), rims[0].front.end());
      else polygon.push_back(Project(A));
      if (!apexB) polygon.insert(polygon.end(), rims[1].front.rbegin(), rims[1].front.rend());
      else polygon.push_back(Project(B));
    }
    FillSpacePolygon(polygon, s.fillColour, clip);
    if (settings_.edgesShown) {
      // The outline of the surface as it is seen, as faces have theirs: without it a mantle of the background's
      // colour (a new one is white) would not show at all. From inside, the rims; from outside, the near arc of
      // each rim and the two generators along the silhouette.
      if (inside) {
        if (!apexA) DrawVisibilityPolyline(rims[0].full, rims[0].fullSeen);
        if (!apexB) DrawVisibilityPolyline(rims[1].full, rims[1].fullSeen);
      } else {
        if (!apexB) DrawVisibilityPolyline(rims[1].front, rims[1].frontSeen);
        if (!apexA) DrawVisibilityPolyline(rims[0].front, rims[0].frontSeen);
        for (const Generator& g : SilhouetteGenerators(A, B, R0, R1, apexB, u, w, k)) {
          DrawPiece(Project(g.first), Project(g.second), pen, false);
        }
      }
    }
  }
  if (mode_ == DISPLAY_SHADED || mode_ == DISPLAY_COLOURED || !settings_.edgesShown) return;
  for (int r = 0; r < 2; ++r) {
    if (!apex[r]) DrawVisibilityPolyline(rims[r].full, rims[r].fullSeen);
  }
  if (inside) return;
  PenSpec hiddenSpec = s.pen;
  hiddenSpec.style = 3;
  const CanvasPen hidden = window_.FigurePen(hiddenSpec);
  for (const Generator& g : SilhouetteGenerators(A, B, R0, R1, apexB, u, w, k)) {
    if (highlight_) {
      DrawPiece(Project(g.first), Project(g.second), pen, false);
    } else {
      DrawSegment3(g.first, g.second, pen, hidden);
    }
  }
}

void SpacePainter::DrawSphereOutline(int index) {
  const SpaceFigure& figure = window_.Space();
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  const Point3 K = figure.Position(s.points[0]);
  const Real R = s.r[0];
  if (R * R < kSame) return;
  const Point3& eye = window_.Projection().eye;
  const Point3 toEye = eye - K;
  const Real d = Norm(toEye);
  if (d <= R) return;
  // The contour seen from the eye: the circle where the tangent cone from the eye touches the sphere.
  const Point3 n = toEye * (1 / d);
  const Real offset = R * R / d;
  const Real radius = std::sqrt(R * R - offset * offset);
  Point3 U, V;
  Across(n, U, V);
  const Point3 centre = K + n * offset;
  const bool cut = s.r[1] > -1 + kSame;
  if (!cut) {
    DrawSpaceCircle(centre, U * radius, V * radius, 0, kTurn, kArcSteps, s.pen, s.fillColour, false);
    return;
  }
  DrawCutSphere(index, centre, U, V, radius);
}

void SpacePainter::DrawRoundSurface(int index) {
  const SpaceFigure& figure = window_.Space();
  if (index < 0 || index > figure.LastRoundSurface()) return;
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  if (s.exists == 0) return;
  switch (s.kind) {
    case 0:
    case 1:
    case 2:
      DrawConeOrCylinder(index);
      break;
    case 3:
    case 4:
    case 5:
      DrawSphereOutline(index);
      break;
    case 6: {
      // A disk from its points: its rim point gives where the circle starts.
      const SurfaceShape shape = ShapeOf(figure, s);
      DrawSpaceCircle(shape.P0, shape.u1, shape.u2, 0, kTurn * s.r[1], kArcSteps, s.pen, s.fillColour,
                      s.variant == ROUND_DISK_CIRCLE_ONLY);
      break;
    }
    case 7:
    case 8:
    case 9:
    case 14:
    case 15:
    case 16:
      // Circles of latitude, meridians, great circles and arcs, the curve where a sphere meets a disk: the frame
      // their step keeps gives the radius and the plane.
      DrawSpaceCircle(figure.Position(s.points[0]), s.u[0], s.u[1], 0, kTurn * s.r[1], kArcSteps, s.pen,
                      s.fillColour, true);
      break;
    case 10:
      DrawCylinderSphereCurve(index);
      break;
    case 11:
    case 12:
    case 13:
      DrawSectionCurve(index);
      break;
    default:
      break;
  }
}

void SpacePainter::DrawRoundSurfaces(bool filled) {
  const int mode = mode_;
  if (mode_ == DISPLAY_COLOURED_DOTTED) SetMode(DISPLAY_HIDDEN_DOTTED);
  const SpaceFigure& figure = window_.Space();
  for (int i = 0; i <= figure.LastRoundSurface(); ++i) {
    const short kind = figure.RoundSurfaceAt(i).kind;
    const bool painted = kind <= 3 || kind == 6;
    if (filled && painted && mode_ == DISPLAY_COLOURED) continue;
    DrawRoundSurface(i);
  }
  SetMode(mode);
}

void SpacePainter::DrawRoundSurfaceByDepth(int index) {
  const SpaceFigure& figure = window_.Space();
  const RoundSurface& s = figure.RoundSurfaceAt(index);
  const Point3& eye = window_.Projection().eye;
  const Point3 P0 = figure.Position(s.points[0]);
  const Point3 P1 = figure.Position(s.points[1]);
  const Point3 D = P1 - P0;
  const bool firstAway = Dot3(D, eye) > Dot3(D, P0);
  const bool secondAway = Dot3(D, eye) < Dot3(D, P1);
  const bool twoCaps = s.kind == 0 || s.kind == 1;
  if (twoCaps && firstAway) DrawRoundSurface(index + 1);
  if (twoCaps && secondAway) DrawRoundSurface(index + 2);
  DrawRoundSurface(index);
  if (s.kind <= 2 && !firstAway) DrawRoundSurface(index + 1);
  if (s.kind == 3 && s.r[1] > -1 && !firstAway) DrawRoundSurface(index + 1);
  if (twoCaps && !secondAway) DrawRoundSurface(index + 2);
}

void SpacePainter::DrawRoundSurfaceHighlighted(int index) {
  SpaceFigure& figure = window_.Space();
  if (index < 0 || index > figure.LastRoundSurface()) return;
  RoundSurface& s = figure.RoundSurfaceAt(index);
  const PenSpec pen = s.pen;
  SetPenSpec(s.pen, kHighlightColour, kHighlightWidth, 0);
  highlight_ = true;
  DrawRoundSurface(index);
  highlight_ = false;
  s.pen = pen;
}
