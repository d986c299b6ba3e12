// The curves of the space picture that are no plain disks, through the real window on the headless back end:
// circles on a sphere drawn where their step put them, section curves (ellipse, hyperbola, parabola, the pairs
// of segments), the curve where a cylinder's generators meet a sphere, a cut sphere in the coloured mode, and a
// surface shown as chosen. Every expected point is computed here from the curve's own equation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "figwin/InputDialogs.h"
#include "figure/RoundSurface.h"
#include "space/model/RoundSurfaces.h"
#include "space/TKestRMWin.h"
#include "tests/space/DrawLog.h"
#include "tests/space/SpaceScenes.h"
#include "tests/space/SpaceWindowFixture.h"

namespace {

constexpr Real kPi = 3.14159265358979323846264338327950288L;
constexpr int16_t kCurvePen = 5;

bool Near(Point2 a, Point2 b, Real tolerance = 1e-9L) {
  return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}

// Whether q lies inside the polygon (crossings of a ray to the right).
bool Inside(const std::vector<Point2>& polygon, Point2 q) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point2& a = polygon[i];
    const Point2& b = polygon[j];
    if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

class SpaceCurvesRender : public SpaceWindowFixture {
 protected:
  int AddPoint(const Point3& P) { return AddScenePoint(*window_, P); }
  // A record of the kind on four new points, with its reals; its frame computed as its step would.
  int AddCurve(short kind, const Point3 (&points)[4], Real r0, Real r1, Real r2, Real r3) {
    short p[4];
    for (int k = 0; k < 4; ++k) p[k] = static_cast<short>(AddPoint(points[k]));
    RoundSurface s;
    InitRoundSurface(s, kind, p[0], p[1], r0, r1, r2, r3, p[2], p[3]);
    s.pen.color = kCurvePen;
    const int index = window_->Space().AddRoundSurface(s);
    UpdateRoundSurface(window_->Space(), index);
    // Room about the curve, so that nothing of it is cut at the view's border.
    AddPoint({-12, -12, -12});
    AddPoint({12, 12, 12});
    window_->FitViewToFigure(0);
    return index;
  }
  RoundSurface& Surface(int index) { return window_->Space().RoundSurfaceAt(index); }

  std::vector<DrawCall> Paint(int16_t mode) {
    window_->SetDisplayMode(mode);
    DrawLog log(window_->GetView());
    window_->PaintFigureLayer(log);
    return log.calls;
  }
  std::vector<DrawCall> CurveLines(int16_t mode) {
    std::vector<DrawCall> lines;
    for (const DrawCall& c : Paint(mode)) {
      if (c.kind == DrawCall::Line && c.pen.color == kCurvePen) lines.push_back(c);
    }
    return lines;
  }
  Point2 At(const Point3& P) const { return window_->ProjectSpacePoint(P); }

  // Whether every end of every line is the picture of some point of the curve, sampled finely.
  template <typename Curve>
  void ExpectOnCurve(const std::vector<DrawCall>& lines, Real from, Real to, Curve curve) {
    std::vector<Point2> fine;
    constexpr int kFine = 20000;
    for (int k = 0; k <= kFine; ++k) fine.push_back(At(curve(from + (to - from) * k / kFine)));
    for (const DrawCall& c : lines) {
      for (const Point2& q : c.points) {
        bool found = false;
        for (const Point2& f : fine) found = found || Near(q, f, 2e-3L);
        EXPECT_TRUE(found) << q.x << " " << q.y;
      }
    }
  }

};

// A great circle and a circle of latitude made by their typed inputs are drawn on the sphere they belong to (about
// its centre (1, 2, 3), radius 2), not about the origin or with a unit radius.
TEST_F(SpaceCurvesRender, CirclesOnASphereAreDrawnWhereTheirStepsPutThem) {
  const Point3 C{1, 2, 3};
  AddPoint(C);
  AddPoint(C + Point3{0, 0, 2});
  AddPoint(C + Point3{2, 0, 0});
  InputTexts great;
  great.text[0] = "A";
  great.text[1] = "B";
  great.text[2] = "C";
  great.choice = 1;
  ASSERT_TRUE(window_->DispatchInput(INPUT_GREAT_CIRCLE, great));
  Surface(0).pen.color = kCurvePen;
  std::vector<DrawCall> lines = CurveLines(DISPLAY_HIDDEN_DOTTED);
  EXPECT_EQ(lines.size(), 101u);
  // The circle through B and C about A: in the plane y = 2.
  ExpectOnCurve(lines, 0, 2 * kPi, [&](Real t) { return C + Point3{2 * std::sin(t), 0, 2 * std::cos(t)}; });

  Surface(0).exists = 0;
  InputTexts latitude;
  latitude.text[0] = "A";
  latitude.text[1] = "B";
  latitude.text[2] = "30";
  ASSERT_TRUE(window_->DispatchInput(INPUT_LATITUDE, latitude));
  Surface(1).pen.color = kCurvePen;
  lines = CurveLines(DISPLAY_HIDDEN_DOTTED);
  EXPECT_EQ(lines.size(), 101u);
  // Latitude 30 degrees: 1 above the centre, radius sqrt(3).
  const Real r = std::sqrt(3.0L);
  ExpectOnCurve(lines, 0, 2 * kPi, [&](Real t) { return C + Point3{r * std::cos(t), r * std::sin(t), 1}; });
}

// Section curves over their stored parameter ranges, in sampleCount steps; a second branch mirrors the first.
TEST_F(SpaceCurvesRender, SectionCurvesFollowTheirParameterRanges) {
  const Point3 O{0, 0, 1};
  const Point3 U{2, 0, 0};
  const Point3 V{0, 1, 0};
  const Point3 frame[4] = {O, O + Point3{0, 0, 1}, O + U, O + V};
  struct Case {
    const char* name;
    short kind;
    Real r0, r1;
    short samples, branches;
    Point3 (*point)(const Point3&, const Point3&, const Point3&, Real);
  };
  const Case cases[] = {
      {"ellipse", ROUND_ELLIPSE, 0, 2 * kPi, 101, 1,
       [](const Point3& o, const Point3& u, const Point3& v, Real t) { return o + u * std::cos(t) + v * std::sin(t); }},
      {"half an ellipse", ROUND_ELLIPSE, 0, kPi, 40, 1,
       [](const Point3& o, const Point3& u, const Point3& v, Real t) { return o + u * std::cos(t) + v * std::sin(t); }},
      {"hyperbola, two branches", ROUND_HYPERBOLA, -1, 1.2L, 30, 2,
       [](const Point3& o, const Point3& u, const Point3& v, Real t) {
         return o + u * (1 / std::cos(t)) + v * std::tan(t);
       }},
      {"parabola", ROUND_PARABOLA, -2, 2, 60, 1,
       [](const Point3& o, const Point3& u, const Point3& v, Real t) {
         return o + u * (2 * std::cos(t) / (1 + std::cos(t))) + v * (2 * std::sin(t) / (1 + std::cos(t)));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window_->ClearDocument();
    const int index = AddCurve(c.kind, frame, c.r0, c.r1, 0, 0);
    Surface(index).sampleCount = c.samples;
    Surface(index).branchCount = c.branches;
    const std::vector<DrawCall> lines = CurveLines(DISPLAY_HIDDEN_DOTTED);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.samples * c.branches));
    for (int branch = 0; branch < c.branches; ++branch) {
      const Real from = branch == 0 ? c.r0 : -c.r1;
      const Real to = branch == 0 ? c.r1 : -c.r0;
      for (int k = 1; k <= c.samples; ++k) {
        const DrawCall& line = lines[static_cast<std::size_t>(branch * c.samples + k - 1)];
        EXPECT_TRUE(Near(line.points[0], At(c.point(O, U, V, from + (to - from) * (k - 1) / c.samples)), 1e-7L)) << k;
        EXPECT_TRUE(Near(line.points[1], At(c.point(O, U, V, from + (to - from) * k / c.samples)), 1e-7L)) << k;
      }
    }
  }
}

// A plane along a cylinder's generators, or through a cone's apex, gives a pair of segments: one when it only
// touches (one branch), both otherwise; a hidden stretch of one is dashed in the dotted mode.
TEST_F(SpaceCurvesRender, PairsOfSegments) {
  const Point3 O{0, 0, 1};
  const Point3 frame[4] = {O, O + Point3{1, 0, 0}, O + Point3{0, 0, 1}, O + Point3{0, 1, 0}};
  const int index = AddCurve(ROUND_ELLIPSE, frame, 2, 0.5L, 0, 0);
  Surface(index).variant = 1;
  Surface(index).branchCount = 2;
  std::vector<DrawCall> lines = CurveLines(DISPLAY_HIDDEN_DOTTED);
  ASSERT_EQ(lines.size(), 2u);
  // Half-height 2 along U = (0, 0, 1), half-width 0.5 along V = (0, 1, 0).
  EXPECT_TRUE(Near(lines[0].points[0], At({0, 0.5L, -1})));
  EXPECT_TRUE(Near(lines[0].points[1], At({0, 0.5L, 3})));
  EXPECT_TRUE(Near(lines[1].points[0], At({0, -0.5L, -1})));
  EXPECT_TRUE(Near(lines[1].points[1], At({0, -0.5L, 3})));
  Surface(index).branchCount = 1;
  EXPECT_EQ(CurveLines(DISPLAY_HIDDEN_DOTTED).size(), 1u);
  // Through an apex: K1 and K3 from the second pair of reals.
  Surface(index).variant = 2;
  Surface(index).branchCount = 2;
  Surface(index).r[2] = -1;
  Surface(index).r[3] = 0;
  lines = CurveLines(DISPLAY_HIDDEN_DOTTED);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(Near(lines[0].points[1], At({0, 0, 2})));
  EXPECT_TRUE(Near(lines[1].points[1], At({0, 0, 2})));
}

// The curve where the generators of a cylinder meet a sphere: two whole circles when every generator meets it,
// one closed loop over the generators that do otherwise; every drawn point lies on both surfaces.
TEST_F(SpaceCurvesRender, TheCurveWhereACylindersGeneratorsMeetASphere) {
  // Cylinder of radius 1 on the z axis from 0 to 4; sphere of radius 2 about (0, 0, 2): circles at 2 +- sqrt 3.
  const Point3 whole[4] = {{0, 0, 2}, {0, 0, 2.5L}, {0, 0, 0}, {0, 0, 4}};
  AddCurve(ROUND_CYLINDER_SPHERE_CURVE, whole, 2, 1, 1, 4);
  std::vector<DrawCall> lines = CurveLines(DISPLAY_HIDDEN_DOTTED);
  EXPECT_GE(lines.size(), 2u * 101u);
  const Real h = std::sqrt(3.0L);
  ExpectOnCurve(lines, 0, 4 * kPi, [&](Real t) {
    return Point3{std::cos(t), std::sin(t), t < 2 * kPi ? 2 + h : 2 - h};
  });

  // A sphere of radius 1 about (1.5, 0, 2): generators with cos t >= 0.75 meet it, at z = 2 +- sqrt(3 cos t - 2.25).
  window_->ClearDocument();
  const Point3 loop[4] = {{1.5L, 0, 2}, {0, 0, 2}, {0, 0, 0}, {0, 0, 4}};
  AddCurve(ROUND_CYLINDER_SPHERE_CURVE, loop, 1, 1, 1, 4);
  lines = CurveLines(DISPLAY_HIDDEN_DOTTED);
  ASSERT_FALSE(lines.empty());
  const Real edge = std::acos(0.75L);
  ExpectOnCurve(lines, -2 * edge, 2 * edge, [&](Real u) {
    const Real t = u < 0 ? u + edge : u - edge;
    const Real dz = std::sqrt(std::fmax(0.0L, 3 * std::cos(t) - 2.25L));
    return Point3{std::cos(t), std::sin(t), u < 0 ? 2 + dz : 2 - dz};
  });
  // The loop closes where the edge generators touch the sphere, at z = 2.
  bool reachesEdge = false;
  for (const DrawCall& c : lines) {
    for (const Point2& q : c.points) reachesEdge = reachesEdge || Near(q, At({0.75L, std::sin(edge), 2}), 1e-6L);
  }
  EXPECT_TRUE(reachesEdge);
}

// A hemisphere of radius 1 about the origin, kept above z = 0, seen from far along (1, 0, 1) and (1, 0, -1): the
// coloured mode fills what the kept half covers, the upper half of the sphere's disk and the ellipse of the cut,
// nothing of the lower half; seen into the cut, the near half of the cut's circle is outlined as well.
TEST_F(SpaceCurvesRender, ACutSphereIsFilledWhereItsKeptPartIs) {
  const int centre = AddPoint({0, 0, 0});
  const int pole = AddPoint({0, 0, 1});
  RoundSurface s;
  InitRoundSurface(s, ROUND_SPHERE, static_cast<short>(centre), static_cast<short>(pole), 1, 0, 1, 0, -1, -1);
  s.fillColour = 7;
  s.pen.color = kCurvePen;
  UpdateRoundSurface(window_->Space(), window_->Space().AddRoundSurface(s));
  window_->FitViewToFigure(0);
  const Real k = 1 / std::sqrt(2.0L);
  for (const Real side : {1.0L, -1.0L}) {
    SCOPED_TRACE(side);
    ASSERT_EQ(window_->SetEyePoint({300, 0, 300 * side}), 0);
    std::vector<DrawCall> fills, outlines;
    for (const DrawCall& c : Paint(DISPLAY_COLOURED)) {
      if (c.kind == DrawCall::Fill && c.brushColour == 7) fills.push_back(c);
      if (c.kind == DrawCall::Polyline && c.pen.color == kCurvePen) outlines.push_back(c);
    }
    ASSERT_EQ(fills.size(), 1u);
    // Points of the plane across the line of sight, (a, b) = a (0, 1, 0) + b (-side, 0, 1) / sqrt 2: b > 0 is the
    // kept side, and the cut's circle is the ellipse a^2 + 2 b^2 = 1.
    const auto across = [&](Real a, Real b) { return Point3{-side * b * k, a, b * k}; };
    const std::vector<Point2>& region = fills[0].points;
    EXPECT_TRUE(Inside(region, At(across(0, 0.9L))));
    EXPECT_TRUE(Inside(region, At(across(0.6L, 0.5L))));
    EXPECT_TRUE(Inside(region, At(across(0, -0.5L))));
    EXPECT_FALSE(Inside(region, At(across(0, -0.9L))));
    EXPECT_FALSE(Inside(region, At(across(0.6L, -0.6L))));
    EXPECT_EQ(outlines.size(), side > 0 ? 1u : 2u);
  }
}

// A surface shown as chosen: drawn once more in red, two pixels wide, its silhouette lines whole even where the
// mantle hides them; its own pen is kept.
TEST_F(SpaceCurvesRender, ASurfaceShownAsChosen) {
  AddSceneCylinder(*window_, {0, 0, 0}, {0, 0, 2}, 1, 6, 3);
  ASSERT_EQ(window_->SetEyePoint({10, 0, 5}), 0);
  window_->SetDisplayMode(DISPLAY_HIDDEN_DOTTED);
  DrawLog log(window_->GetView());
  window_->PaintSurfaceHighlight(log, 0);
  int generators = 0;
  int lines = 0;
  const Real y = std::sqrt(0.99L);
  for (const DrawCall& c : log.calls) {
    if (c.kind != DrawCall::Line) continue;
    EXPECT_NE(c.pen.color, 3);
    if (c.pen.color != 4) continue;
    ++lines;
    EXPECT_EQ(c.pen.width, 2);
    for (const Real side : {y, -y}) {
      if (Near(c.points[0], At({0.1L, side, 0})) && Near(c.points[1], At({0.1L, side, 2}))) ++generators;
    }
  }
  EXPECT_EQ(generators, 2);
  EXPECT_GT(lines, 2);
  EXPECT_EQ(Surface(0).pen.color, 3);
  // Through the window, and taken back with -1.
  window_->RedrawWithSurfaceHighlighted(0);
  window_->RedrawWithSurfaceHighlighted(-1);
  EXPECT_EQ(Surface(0).pen.color, 3);
}

}  // namespace
