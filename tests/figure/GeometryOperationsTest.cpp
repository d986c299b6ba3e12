// The constructions the geometry object offers the step families, one table per operation over the Euclidean
// plane, both models of the hyperbolic plane and the unit sphere. Each row's expected value is worked out here from
// the geometry itself (a symmetry, a circle about a known centre, a right angle), not from the kernel's routines;
// a generic triangle in every geometry is checked against the defining property of each centre.
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <iterator>
#include <vector>
#include <memory>
#include <string>

#include "base/StatusCodes.h"
#include "figure/Geometry.h"
#include "kernel/LinesCircles2.h"
#include "kernel/MeetingCases.h"

namespace {

constexpr double kTol = 1e-12;
constexpr FigureGeometry kPlane = FigureGeometry::Euclidean;
constexpr FigureGeometry kDisk = FigureGeometry::HyperbolicDisk;
constexpr FigureGeometry kHalf = FigureGeometry::HyperbolicHalfPlane;
constexpr FigureGeometry kSphere = FigureGeometry::Spherical;

std::unique_ptr<Geometry> Make(FigureGeometry kind) { return MakeGeometry(kind, kind == kSphere ? 3 : 2); }

void ExpectNear(const Position& got, const Position& want, const std::string& name, double tol = kTol) {
  EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), tol) << name;
  EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), tol) << name;
  EXPECT_NEAR(static_cast<double>(got.z), static_cast<double>(want.z), tol) << name;
}

// The point of the sphere at colatitude alpha and longitude theta.
Position OnSphere(double alpha, double theta) {
  return {std::sin(alpha) * std::cos(theta), std::sin(alpha) * std::sin(theta), std::cos(alpha)};
}

// The points at hyperbolic distance d from i in the half-plane form the Euclidean circle about (0, cosh d) of
// radius sinh d.
Position AboutI(double d, double t) { return {std::sinh(d) * std::cos(t), std::cosh(d) + std::sinh(d) * std::sin(t), 0}; }

// A triangle whose centres are known, or (want = nullptr) whose centres are only checked against their property.
struct TriangleCase {
  const char* name;
  FigureGeometry kind;
  Position v[3];
  short status;
  Position want;
};

using Centre = short (Geometry::*)(const Position[3], Position&) const;

void RunCentreTable(Centre centre, const TriangleCase* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const TriangleCase& c = cases[i];
    Position out{7, 7, 7};
    EXPECT_EQ((Make(c.kind).get()->*centre)(c.v, out), c.status) << c.name;
    if (c.status == 0) ExpectNear(out, c.want, c.name);
  }
}

// Three points of one circle about the origin of the disk, at unequal angles; the equilateral triangle about it.
const Position kDiskOnCircle[3] = {{0.5, 0, 0}, {0, 0.5, 0}, {-0.3, -0.4, 0}};
const Position kDiskEquilateral[3] = {{0, 0.5, 0}, {-0.5 * std::sqrt(0.75), -0.25, 0}, {0.5 * std::sqrt(0.75), -0.25, 0}};
// Three points of the sphere at colatitude 0.4, at unequal longitudes, and equally spaced.
const double kAlpha = 0.4;

TEST(GeometryOperations, Circumcentre) {
  const TriangleCase cases[] = {
      {"plane: points of the circle about (2, -1) of radius 3", kPlane,
       {{5, -1, 0}, {2, 2, 0}, {2 - 1.8, -1 - 2.4, 0}}, 0, {2, -1, 0}},
      {"plane: right triangle, centre at the hypotenuse's midpoint", kPlane, {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}, 0,
       {2, 1.5, 0}},
      {"plane: collinear", kPlane, {{0, 0, 0}, {1, 1, 0}, {3, 3, 0}}, ERR_COLLINEAR_POINTS, {}},
      {"disk: points of a circle about the centre", kDisk, {kDiskOnCircle[0], kDiskOnCircle[1], kDiskOnCircle[2]}, 0,
       {0, 0, 0}},
      {"half-plane: points at distance 0.7 from i", kHalf, {AboutI(0.7, 0.1), AboutI(0.7, 2), AboutI(0.7, 4)}, 0,
       {0, 1, 0}},
      // Three points of the y-axis: the perpendicular bisectors are concentric half-circles about the origin.
      {"half-plane: points of one line", kHalf, {{0, 1, 0}, {0, 2, 0}, {0, 4, 0}}, ERR_NOT_FOUND, {}},
      {"sphere: points at one colatitude", kSphere,
       {OnSphere(kAlpha, 0.2), OnSphere(kAlpha, 1.9), OnSphere(kAlpha, 4.4)}, 0, {0, 0, 1}},
      {"sphere: points of the equator", kSphere, {{1, 0, 0}, {0, 1, 0}, {-0.6, 0.8, 0}}, ERR_COLLINEAR_POINTS, {}},
  };
  RunCentreTable(&Geometry::Circumcentre, cases, std::size(cases));
  Position out;
  EXPECT_EQ(MakeGeometry(kPlane, 3)->Circumcentre(cases[0].v, out), ERR_NO_FIGURE);
}

TEST(GeometryOperations, Incentre) {
  const TriangleCase cases[] = {
      // The inradius of the 3-4-5 triangle is (3 + 4 - 5) / 2 = 1, and the right angle sits at the origin.
      {"plane: 3-4-5", kPlane, {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}, 0, {1, 1, 0}},
      // Collinear vertices bound no triangle: no incentre, as no circumcentre or orthocentre (the weights of the
      // sides would put it on the middle vertex).
      {"plane: flat", kPlane, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, ERR_COLLINEAR_POINTS, {}},
      {"disk: equilateral about the centre", kDisk,
       {kDiskEquilateral[0], kDiskEquilateral[1], kDiskEquilateral[2]}, 0, {0, 0, 0}},
      {"sphere: equilateral about the pole", kSphere,
       {OnSphere(kAlpha, 0.3), OnSphere(kAlpha, 0.3 + 2 * M_PI / 3), OnSphere(kAlpha, 0.3 + 4 * M_PI / 3)}, 0,
       {0, 0, 1}},
      {"sphere: points of the equator", kSphere, {{1, 0, 0}, {0, 1, 0}, {-0.6, 0.8, 0}}, ERR_COLLINEAR_POINTS, {}},
  };
  RunCentreTable(&Geometry::Incentre, cases, std::size(cases));
  // A triangle symmetric about the y-axis of the half-plane has its incentre on that axis.
  const Position symmetric[3] = {{0, 3, 0}, {-1, 1, 0}, {1, 1, 0}};
  Position out;
  ASSERT_EQ(Make(kHalf)->Incentre(symmetric, out), 0);
  EXPECT_NEAR(static_cast<double>(out.x), 0, kTol);
}

TEST(GeometryOperations, Orthocentre) {
  const TriangleCase cases[] = {
      {"plane: right angle at the origin", kPlane, {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}, 0, {0, 0, 0}},
      // Altitudes of (0, 0), (4, 0), (1, 3): x = 1 and the line through (0, 0) perpendicular to (-3, 3).
      {"plane: acute", kPlane, {{0, 0, 0}, {4, 0, 0}, {1, 3, 0}}, 0, {1, 1, 0}},
      {"plane: collinear", kPlane, {{0, 0, 0}, {1, 1, 0}, {3, 3, 0}}, ERR_COLLINEAR_POINTS, {}},
      // Diameters are lines of the disk: the legs on the axes meet at a right angle in the centre.
      {"disk: right angle at the centre", kDisk, {{0, 0, 0}, {0.5, 0, 0}, {0, 0.4, 0}}, 0, {0, 0, 0}},
      // The y-axis and the unit circle are lines of the half-plane that cross at right angles in i.
      {"half-plane: right angle at i", kHalf, {{0, 1, 0}, {0, 2.5, 0}, {0.6, 0.8, 0}}, 0, {0, 1, 0}},
      {"sphere: equilateral about the pole", kSphere,
       {OnSphere(kAlpha, 0.3), OnSphere(kAlpha, 0.3 + 2 * M_PI / 3), OnSphere(kAlpha, 0.3 + 4 * M_PI / 3)}, 0,
       {0, 0, 1}},
      // Each vertex of the octant is the pole of the opposite side: no altitude is fixed.
      {"sphere: octant", kSphere, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, ERR_NOT_FOUND, {}},
  };
  RunCentreTable(&Geometry::Orthocentre, cases, std::size(cases));
}

// A scalene triangle of each geometry, checked against what defines each centre.
struct GenericTriangle {
  const char* name;
  FigureGeometry kind;
  Position v[3];
};
const GenericTriangle kGeneric[] = {
    {"plane", kPlane, {{0.3, -0.2, 0}, {2.1, 0.4, 0}, {0.9, 1.7, 0}}},
    {"disk", kDisk, {{0.1, -0.2, 0}, {0.5, 0.1, 0}, {0.05, 0.45, 0}}},
    {"half-plane", kHalf, {{-0.4, 0.9, 0}, {0.8, 1.3, 0}, {0.1, 2.2, 0}}},
    {"sphere", kSphere, {OnSphere(0.3, 0.1), OnSphere(0.7, 1.4), OnSphere(0.5, 3.0)}},
};

TEST(GeometryOperations, CentresOfAScaleneTriangleHaveTheirProperties) {
  for (const GenericTriangle& t : kGeneric) {
    const std::unique_ptr<Geometry> g = Make(t.kind);
    const Position* v = t.v;
    Position o;
    ASSERT_EQ(g->Circumcentre(v, o), 0) << t.name;
    EXPECT_NEAR(static_cast<double>(g->Distance(o, v[0])), static_cast<double>(g->Distance(o, v[1])), kTol) << t.name;
    EXPECT_NEAR(static_cast<double>(g->Distance(o, v[0])), static_cast<double>(g->Distance(o, v[2])), kTol) << t.name;
    Position in;
    ASSERT_EQ(g->Incentre(v, in), 0) << t.name;
    for (int k = 0; k < 3; ++k) {
      // The incentre halves the angle at every vertex.
      const Position& a = v[(k + 1) % 3];
      const Position& b = v[(k + 2) % 3];
      EXPECT_NEAR(static_cast<double>(g->VertexAngle(a, v[k], in)), static_cast<double>(g->VertexAngle(in, v[k], b)),
                  1e-11)
          << t.name << " vertex " << k;
    }
    Position h;
    ASSERT_EQ(g->Orthocentre(v, h), 0) << t.name;
    for (int k = 0; k < 3; ++k) {
      // The foot of the altitude from a vertex, the vertex and the orthocentre lie on one line.
      Position foot;
      ASSERT_EQ(g->PerpendicularFoot(v[(k + 1) % 3], v[(k + 2) % 3], v[k], foot), 0) << t.name;
      EXPECT_NEAR(std::sin(static_cast<double>(g->VertexAngle(foot, v[k], h))), 0, 1e-11) << t.name << " vertex " << k;
    }
  }
}

TEST(GeometryOperations, VertexAngle) {
  struct Case {
    const char* name;
    FigureGeometry kind;
    Position a, v, b;
    double angle;
  };
  const Case cases[] = {
      {"plane: quarter turn counter-clockwise", kPlane, {3, 1, 0}, {1, 1, 0}, {1, 4, 0}, M_PI / 2},
      {"plane: quarter turn clockwise", kPlane, {1, 4, 0}, {1, 1, 0}, {3, 1, 0}, -M_PI / 2},
      {"plane: half turn", kPlane, {2, 0, 0}, {0, 0, 0}, {-5, 0, 0}, M_PI},
      {"plane: an arm of no length", kPlane, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0},
      // Diameters meet at the centre at their Euclidean angle.
      {"disk: at the centre", kDisk, {0.5, 0, 0}, {0, 0, 0}, {0.3, 0.3, 0}, M_PI / 4},
      // Upward along the y-axis, then rightward along the unit circle: a clockwise quarter turn.
      {"half-plane: at i", kHalf, {0, 2, 0}, {0, 1, 0}, {0.6, 0.8, 0}, -M_PI / 2},
      // Seen from above the north pole the x-axis turns to the y-axis counter-clockwise.
      {"sphere: at the pole", kSphere, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, M_PI / 2},
      {"sphere: on the equator", kSphere, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, -M_PI / 2},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(static_cast<double>(Make(c.kind)->VertexAngle(c.a, c.v, c.b)), c.angle, kTol) << c.name;
  }
  // Space has no orientation of its own: the angle between the arms.
  EXPECT_NEAR(static_cast<double>(MakeGeometry(kPlane, 3)->VertexAngle({0, 0, 2}, {0, 0, 0}, {1, 0, 0})), M_PI / 2,
              kTol);
}

TEST(GeometryOperations, PerpendicularFoot) {
  struct Case {
    const char* name;
    FigureGeometry kind;
    Position a, b, p;
    short status;
    Position foot;
  };
  const Case cases[] = {
      {"plane", kPlane, {0, 0, 0}, {4, 0, 0}, {1, 3, 0}, 0, {1, 0, 0}},
      {"plane: beyond the segment", kPlane, {0, 0, 0}, {1, 1, 0}, {4, 2, 0}, 0, {3, 3, 0}},
      {"plane: no line", kPlane, {1, 1, 0}, {1, 1, 0}, {4, 2, 0}, ERR_COINCIDENT_POINTS, {}},
      {"disk: onto a diameter", kDisk, {-0.5, 0, 0}, {0.5, 0, 0}, {0, 0.5, 0}, 0, {0, 0, 0}},
      {"half-plane: the unit circle meets the y-axis at right angles", kHalf, {0, 1, 0}, {0, 2, 0}, {0.6, 0.8, 0}, 0,
       {0, 1, 0}},
      {"sphere: onto the equator", kSphere, {1, 0, 0}, {0, 1, 0}, {0.6, 0, 0.8}, 0, {1, 0, 0}},
      {"sphere: from the pole of the line", kSphere, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, ERR_NOT_FOUND, {}},
      {"sphere: no line", kSphere, {1, 0, 0}, {1, 0, 0}, {0, 0, 1}, ERR_COINCIDENT_POINTS, {}},
  };
  for (const Case& c : cases) {
    Position foot{7, 7, 7};
    EXPECT_EQ(Make(c.kind)->PerpendicularFoot(c.a, c.b, c.p, foot), c.status) << c.name;
    if (c.status == 0) ExpectNear(foot, c.foot, c.name);
  }
  Position foot;
  ASSERT_EQ(MakeGeometry(kPlane, 3)->PerpendicularFoot({0, 0, 0}, {0, 0, 2}, {3, 4, 1}, foot), 0);
  ExpectNear(foot, {0, 0, 1}, "space");
}

TEST(GeometryOperations, Reflect) {
  struct Case {
    const char* name;
    FigureGeometry kind;
    Position a, b, p;
    bool made;
    Position image;
  };
  const Case cases[] = {
      {"plane: in y = x", kPlane, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, true, {0, 2, 0}},
      {"plane: no mirror", kPlane, {1, 1, 0}, {1, 1, 0}, {2, 0, 0}, false, {}},
      {"disk: in a diameter", kDisk, {-0.5, 0, 0}, {0.3, 0, 0}, {0.2, 0.4, 0}, true, {0.2, -0.4, 0}},
      {"half-plane: in the y-axis", kHalf, {0, 1, 0}, {0, 3, 0}, {0.7, 1.3, 0}, true, {-0.7, 1.3, 0}},
      // The reflection in the unit circle of the half-plane is the inversion in it.
      {"half-plane: in the unit circle", kHalf, {0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 2, 0}, true, {0, 0.5, 0}},
      {"sphere: in the equator", kSphere, {1, 0, 0}, {0, 1, 0}, {0.6, 0, 0.8}, true, {0.6, 0, -0.8}},
      {"sphere: no mirror", kSphere, {1, 0, 0}, {-1, 0, 0}, {0.6, 0, 0.8}, false, {}},
  };
  for (const Case& c : cases) {
    Position image{7, 7, 7};
    EXPECT_EQ(Make(c.kind)->Reflect(c.a, c.b, c.p, image), c.made) << c.name;
    ExpectNear(image, c.made ? c.image : Position{7, 7, 7}, c.name);
  }
}

TEST(GeometryOperations, RotateScale) {
  struct Case {
    const char* name;
    FigureGeometry kind;
    Position centre, p;
    double angle, ratio;
    Position image;
  };
  const double e = std::exp(1.0);
  const Case cases[] = {
      {"plane: quarter turn, doubled", kPlane, {1, 1, 0}, {3, 1, 0}, M_PI / 2, 2, {1, 5, 0}},
      {"disk: quarter turn about the centre", kDisk, {0, 0, 0}, {0.5, 0, 0}, M_PI / 2, 1, {0, 0.5, 0}},
      // Radius r lies 2 artanh r from the centre: twice that is radius tanh(2 artanh 0.5) = 0.8.
      {"disk: doubled", kDisk, {0, 0, 0}, {0.5, 0, 0}, M_PI / 2, 2, {0, 0.8, 0}},
      // (0, e) lies 1 above i; the half turn and twice the distance put it 2 below.
      {"half-plane: half turn about i, doubled", kHalf, {0, 1, 0}, {0, e, 0}, M_PI, 2, {0, 1 / (e * e), 0}},
      {"sphere: quarter turn about the pole, doubled", kSphere, {0, 0, 1}, OnSphere(0.3, 0), M_PI / 2, 2,
       OnSphere(0.6, M_PI / 2)},
  };
  for (const Case& c : cases) {
    Position image{7, 7, 7};
    EXPECT_TRUE(Make(c.kind)->RotateScale(c.centre, c.p, c.angle, c.ratio, image)) << c.name;
    ExpectNear(image, c.image, c.name);
  }
  Position image;
  EXPECT_FALSE(MakeGeometry(kPlane, 3)->RotateScale({0, 0, 0}, {1, 0, 0}, 1, 1, image));
}

TEST(GeometryOperations, Translate) {
  struct Case {
    const char* name;
    FigureGeometry kind;
    Position a, b;
    double multiple;
    Position p, image;
  };
  const double e = std::exp(1.0);
  const Case cases[] = {
      {"plane: one and a half times the vector", kPlane, {0, 0, 0}, {1, 2, 0}, 1.5, {3, 3, 0}, {4.5, 6, 0}},
      {"disk: along a diameter", kDisk, {0, 0, 0}, {0.5, 0, 0}, 1, {0, 0, 0}, {0.5, 0, 0}},
      {"disk: twice along a diameter", kDisk, {0, 0, 0}, {0.5, 0, 0}, 2, {0, 0, 0}, {0.8, 0, 0}},
      // Along the y-axis of the half-plane a translation is a dilation about the origin.
      {"half-plane: along the y-axis", kHalf, {0, 1, 0}, {0, e, 0}, 1, {3, 2, 0}, {3 * e, 2 * e, 0}},
      {"half-plane: twice along the y-axis", kHalf, {0, 1, 0}, {0, e, 0}, 2, {0, 1, 0}, {0, e * e, 0}},
      {"half-plane: a at b", kHalf, {0, 1, 0}, {0, 1, 0}, 2, {3, 2, 0}, {3, 2, 0}},
      {"sphere: the pole of the line stays", kSphere, {1, 0, 0}, {0, 1, 0}, 0.5, {0, 0, 1}, {0, 0, 1}},
      {"sphere: half the way along the equator", kSphere, {1, 0, 0}, {0, 1, 0}, 0.5, {1, 0, 0},
       {std::sqrt(0.5), std::sqrt(0.5), 0}},
  };
  for (const Case& c : cases) {
    Position image{7, 7, 7};
    EXPECT_TRUE(Make(c.kind)->Translate(c.a, c.b, c.multiple, c.p, image)) << c.name;
    ExpectNear(image, c.image, c.name);
  }
  Position image;
  EXPECT_FALSE(Make(kSphere)->Translate({1, 0, 0}, {-1, 0, 0}, 1, {0, 0, 1}, image));
  ASSERT_TRUE(MakeGeometry(kPlane, 3)->Translate({1, 1, 1}, {2, 3, 4}, 2, {0, 0, 0}, image));
  ExpectNear(image, {2, 4, 6}, "space");
}

TEST(GeometryOperations, CircleThroughThreePoints) {
  struct Case {
    const char* name;
    FigureGeometry kind;
    Position a, b, c;
    short status;
    Position centre;
    double sweep;
  };
  const double d = 0.7;
  const Case cases[] = {
      {"plane: upper half counter-clockwise", kPlane, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, 0, {0, 0, 0}, M_PI},
      {"plane: lower half clockwise", kPlane, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, 0, {0, 0, 0}, -M_PI},
      {"plane: three quarters clockwise", kPlane, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, 0, {0, 0, 0}, -1.5 * M_PI},
      {"plane: collinear", kPlane, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, ERR_COLLINEAR_POINTS, {}, 0},
      {"disk: about the centre", kDisk, {0.5, 0, 0}, {0, 0.5, 0}, {-0.5, 0, 0}, 0, {0, 0, 0}, M_PI},
      // From below i through the right to above it: a counter-clockwise half turn about i.
      {"half-plane: about i", kHalf, {0, std::exp(-d), 0}, AboutI(d, 0), {0, std::exp(d), 0}, 0, {0, 1, 0}, M_PI},
      {"sphere: about the pole", kSphere, OnSphere(kAlpha, 0), OnSphere(kAlpha, M_PI / 2), OnSphere(kAlpha, M_PI), 0,
       {0, 0, 1}, M_PI},
      {"sphere: on the equator", kSphere, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, ERR_COLLINEAR_POINTS, {}, 0},
  };
  for (const Case& c : cases) {
    Position centre{7, 7, 7};
    Real sweep = 7;
    EXPECT_EQ(Make(c.kind)->CircleThrough(c.a, c.b, c.c, centre, sweep), c.status) << c.name;
    if (c.status != 0) continue;
    ExpectNear(centre, c.centre, c.name);
    EXPECT_NEAR(static_cast<double>(sweep), c.sweep, kTol) << c.name;
  }
}

TEST(GeometryOperations, MidpointAndContains) {
  ExpectNear(Make(kPlane)->Midpoint({0, 0, 0}, {2, 4, 0}), {1, 2, 0}, "plane");
  // The hyperbolic midpoint of the centre and radius 0.6 lies at radius tanh(artanh(0.6) / 2) = 1/3.
  ExpectNear(Make(kDisk)->Midpoint({0, 0, 0}, {0.6, 0, 0}), {1.0 / 3, 0, 0}, "disk");
  // On the y-axis of the half-plane the midpoint is the geometric mean of the heights.
  ExpectNear(Make(kHalf)->Midpoint({0, 1, 0}, {0, 4, 0}), {0, 2, 0}, "half-plane");
  ExpectNear(Make(kSphere)->Midpoint({1, 0, 0}, {0, 1, 0}), {std::sqrt(0.5), std::sqrt(0.5), 0}, "sphere");

  struct Case {
    const char* name;
    FigureGeometry kind;
    Position p;
    bool inside;
  };
  const Case cases[] = {
      {"plane: anywhere", kPlane, {1e6, -1e6, 0}, true},
      {"disk: inside", kDisk, {0.6, 0.7, 0}, true},
      {"disk: on the edge", kDisk, {0.6, 0.8, 0}, false},
      {"half-plane: above the axis", kHalf, {-5, 0.01, 0}, true},
      {"half-plane: on the axis", kHalf, {3, 0, 0}, false},
      {"sphere: on it", kSphere, {0.6, 0, 0.8}, true},
      {"sphere: off it", kSphere, {0.6, 0.1, 0.8}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Make(c.kind)->Contains(c.p), c.inside) << c.name;
}

// Whether got holds the two wanted points, in either order.
void ExpectPair(const Position got[2], const Position& a, const Position& b, const std::string& name) {
  const auto near = [](const Position& p, const Position& q) {
    return std::fabs(static_cast<double>(p.x - q.x)) < 1e-12 && std::fabs(static_cast<double>(p.y - q.y)) < 1e-12 &&
           std::fabs(static_cast<double>(p.z - q.z)) < 1e-12;
  };
  EXPECT_TRUE((near(got[0], a) && near(got[1], b)) || (near(got[0], b) && near(got[1], a)))
      << name << ": got " << testing::PrintToString(got[0]) << " and " << testing::PrintToString(got[1]);
}

TEST(GeometryOperations, Incircle) {
  Position out[4];
  // The 3-4-5 triangle: inradius 1; the tangents from B and C are 6 - 3 = 3 and 6 - 4 = 2 long.
  ASSERT_EQ(Make(kPlane)->Incircle(std::array<Position, 3>{{{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}}.data(), out), 0);
  ExpectNear(out[0], {1, 1, 0}, "plane centre");
  ExpectNear(out[1], {1, 0, 0}, "plane on AB");
  ExpectNear(out[2], {1.6, 1.8, 0}, "plane on BC");
  ExpectNear(out[3], {0, 1, 0}, "plane on CA");
  EXPECT_EQ(Make(kPlane)->Incircle(std::array<Position, 3>{{{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}}.data(), out),
            ERR_COLLINEAR_POINTS);
  // An equilateral triangle about the centre of its geometry touches its circle where the bisectors from the
  // centre cross the sides: the touch point on v0 v1 lies in the direction halfway between them.
  const Position disk[3] = {{0.5, 0, 0}, {0.5 * std::cos(2 * M_PI / 3), 0.5 * std::sin(2 * M_PI / 3), 0},
                            {0.5 * std::cos(4 * M_PI / 3), 0.5 * std::sin(4 * M_PI / 3), 0}};
  ASSERT_EQ(Make(kDisk)->Incircle(disk, out), 0);
  ExpectNear(out[0], {0, 0, 0}, "disk centre");
  EXPECT_NEAR(std::atan2(static_cast<double>(out[1].y), static_cast<double>(out[1].x)), M_PI / 3, kTol);
  const Position sphere[3] = {OnSphere(kAlpha, 0), OnSphere(kAlpha, 2 * M_PI / 3), OnSphere(kAlpha, 4 * M_PI / 3)};
  ASSERT_EQ(Make(kSphere)->Incircle(sphere, out), 0);
  ExpectNear(out[0], {0, 0, 1}, "sphere centre");
  EXPECT_NEAR(std::atan2(static_cast<double>(out[1].y), static_cast<double>(out[1].x)), M_PI / 3, kTol);
  EXPECT_NEAR(std::atan2(static_cast<double>(out[2].y), static_cast<double>(out[2].x)), M_PI, kTol);
  for (const GenericTriangle& t : kGeneric) {
    const std::unique_ptr<Geometry> g = Make(t.kind);
    ASSERT_EQ(g->Incircle(t.v, out), 0) << t.name;
    for (int k = 1; k <= 3; ++k) {
      // Each touch point is the foot of the centre on its side.
      Position foot;
      ASSERT_EQ(g->PerpendicularFoot(t.v[k - 1], t.v[k % 3], out[0], foot), 0) << t.name;
      ExpectNear(out[k], foot, std::string(t.name) + " touch " + std::to_string(k), 1e-11);
    }
  }
}

TEST(GeometryOperations, Centroid) {
  struct Case {
    const char* name;
    FigureGeometry kind;
    std::vector<Position> v;
    bool region;
    short status;
    Position want;
  };
  const Case cases[] = {
      {"plane: vertices of a rectangle", kPlane, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, false, 0, {2, 1.5, 0}},
      {"plane: region of a right triangle", kPlane, {{0, 0, 0}, {6, 0, 0}, {0, 3, 0}}, true, 0, {2, 1, 0}},
      // The region of an L weighs its two rectangles of area 2: one about (1, 0.5), one about (0.5, 2).
      {"plane: region of an L", kPlane, {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}}, true, 0,
       {0.75, 1.25, 0}},
      {"disk: equilateral about the centre", kDisk, {kDiskEquilateral[0], kDiskEquilateral[1], kDiskEquilateral[2]},
       false, 0, {0, 0, 0}},
      {"disk: four vertices", kDisk, {{0, 0, 0}, {0.1, 0, 0}, {0.1, 0.1, 0}, {0, 0.1, 0}}, false, ERR_NOTHING_TO_DO,
       {}},
      {"half-plane: a region", kHalf, {{0, 1, 0}, {1, 1, 0}, {0, 2, 0}}, true, ERR_NOTHING_TO_DO, {}},
      {"sphere: equilateral about the pole", kSphere,
       {OnSphere(kAlpha, 0), OnSphere(kAlpha, 2 * M_PI / 3), OnSphere(kAlpha, 4 * M_PI / 3)}, false, 0, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    Position out{7, 7, 7};
    EXPECT_EQ(Make(c.kind)->Centroid(c.v.data(), static_cast<int>(c.v.size()), c.region, out), c.status) << c.name;
    if (c.status == 0) ExpectNear(out, c.want, c.name);
  }
}

TEST(GeometryOperations, RegularPolygonOnSide) {
  // On a side of the equilateral triangle about the centre of each geometry the polygon is that triangle: the
  // third vertex comes a third of a turn further on (the polygon lies to the left of v0 -> v1).
  struct Case {
    const char* name;
    FigureGeometry kind;
    Position v0, v1, v2;
  };
  const Case cases[] = {
      {"plane", kPlane, {2, 0, 0}, {2 * std::cos(2 * M_PI / 3), 2 * std::sin(2 * M_PI / 3), 0},
       {2 * std::cos(4 * M_PI / 3), 2 * std::sin(4 * M_PI / 3), 0}},
      {"disk", kDisk, kDiskEquilateral[0], kDiskEquilateral[1], kDiskEquilateral[2]},
      {"sphere", kSphere, OnSphere(kAlpha, 0.5), OnSphere(kAlpha, 0.5 + 2 * M_PI / 3),
       OnSphere(kAlpha, 0.5 + 4 * M_PI / 3)},
  };
  for (const Case& c : cases) {
    Position v[3] = {c.v0, c.v1, {}};
    ASSERT_EQ(Make(c.kind)->RegularPolygonOnSide(v, 3), 0) << c.name;
    ExpectNear(v[2], c.v2, c.name);
  }
  Position square[4] = {{0, 0, 0}, {1, 0, 0}, {}, {}};
  ASSERT_EQ(Make(kPlane)->RegularPolygonOnSide(square, 4), 0);
  ExpectNear(square[2], {1, 1, 0}, "plane square");
  ExpectNear(square[3], {0, 1, 0}, "plane square");
  // Every side of a hyperbolic pentagon is as long as the first.
  const std::unique_ptr<Geometry> half = Make(kHalf);
  Position pentagon[5] = {{0, 1, 0}, {0.3, 1.2, 0}, {}, {}, {}};
  ASSERT_EQ(half->RegularPolygonOnSide(pentagon, 5), 0);
  for (int k = 1; k < 5; ++k) {
    EXPECT_NEAR(static_cast<double>(half->Distance(pentagon[k], pentagon[(k + 1) % 5])),
                static_cast<double>(half->Distance(pentagon[0], pentagon[1])), 1e-12);
  }
  // A spherical square needs sides shorter than a quarter of a great circle.
  Position tooLong[4] = {{1, 0, 0}, {0, 1, 0}, {}, {}};
  EXPECT_EQ(Make(kSphere)->RegularPolygonOnSide(tooLong, 4), ERR_NO_FIGURE);
}

TEST(GeometryOperations, MeetLines) {
  struct Case {
    const char* name;
    FigureGeometry kind;
    Position a, b, c, d;
    short status;
    Position want;
  };
  const Case cases[] = {
      {"plane", kPlane, {0, 0, 0}, {1, 1, 0}, {0, 2, 0}, {2, 0, 0}, 0, {1, 1, 0}},
      {"plane: parallel", kPlane, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 0}, ERR_NO_INTERSECTION, {}},
      {"disk: two diameters", kDisk, {-0.5, 0, 0}, {0.5, 0, 0}, {0, -0.5, 0}, {0, 0.4, 0}, 0, {0, 0, 0}},
      {"half-plane: the y-axis and the unit circle", kHalf, {0, 1.5, 0}, {0, 2, 0}, {0.6, 0.8, 0}, {-0.6, 0.8, 0}, 0,
       {0, 1, 0}},
      // The unit circle and the circle of radius 1 about (5, 0) are lines of the half-plane that never meet.
      {"half-plane: ultraparallel", kHalf, {0.6, 0.8, 0}, {-0.6, 0.8, 0}, {5, 1, 0}, {5.6, 0.8, 0},
       ERR_LINES_DO_NOT_MEET, {}},
      {"sphere: equator and a meridian", kSphere, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.6, 0.8, 0}, 0, {0.6, 0.8, 0}},
  };
  for (const Case& c : cases) {
    Position out{7, 7, 7};
    EXPECT_EQ(Make(c.kind)->MeetLines(c.a, c.b, c.c, c.d, out), c.status) << c.name;
    if (c.status == 0) ExpectNear(out, c.want, c.name);
  }
}

TEST(GeometryOperations, MeetLineCircle) {
  const double e = std::exp(1.0);
  Position out[2];
  EXPECT_EQ(Make(kPlane)->MeetLineCircle({-5, 0, 0}, {5, 0, 0}, {0, 0, 0}, {0, 2, 0}, out), MEET_BOTH_ON_AB);
  ExpectNear(out[0], {2, 0, 0}, "plane farther");
  ExpectNear(out[1], {-2, 0, 0}, "plane nearer");
  EXPECT_EQ(Make(kPlane)->MeetLineCircle({-5, 3, 0}, {5, 3, 0}, {0, 0, 0}, {0, 2, 0}, out), MEET_NONE);
  EXPECT_NE(Make(kDisk)->MeetLineCircle({-0.9, 0, 0}, {0.9, 0, 0}, {0, 0, 0}, {0, 0.5, 0}, out), MEET_NONE);
  ExpectNear(out[0], {0.5, 0, 0}, "disk farther");
  ExpectNear(out[1], {-0.5, 0, 0}, "disk nearer");
  // The circle about i through (0, e) crosses the y-axis again at (0, 1 / e).
  EXPECT_NE(Make(kHalf)->MeetLineCircle({0, 0.1, 0}, {0, 10, 0}, {0, 1, 0}, {0, e, 0}, out), MEET_NONE);
  ExpectNear(out[0], {0, e, 0}, "half-plane farther");
  ExpectNear(out[1], {0, 1 / e, 0}, "half-plane nearer");
  // The circle of angular radius 0.5 about (1, 0, 0) crosses the equator 0.5 either side of its centre.
  EXPECT_NE(Make(kSphere)->MeetLineCircle({1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {std::cos(0.5), 0, std::sin(0.5)}, out),
            MEET_NONE);
  ExpectPair(out, {std::cos(0.5), std::sin(0.5), 0}, {std::cos(0.5), -std::sin(0.5), 0}, "sphere");
  EXPECT_EQ(Make(kSphere)->MeetLineCircle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, OnSphere(0.2, 0), out), MEET_NONE);
}

TEST(GeometryOperations, MeetCircles) {
  Position out[2];
  EXPECT_GE(Make(kPlane)->MeetCircles({0, 0, 0}, {5, 0, 0}, {6, 0, 0}, {1, 0, 0}, out), CIRCLES_CROSS);
  ExpectPair(out, {3, 4, 0}, {3, -4, 0}, "plane");
  EXPECT_EQ(Make(kPlane)->MeetCircles({0, 0, 0}, {1, 0, 0}, {6, 0, 0}, {7, 0, 0}, out), CIRCLES_APART);
  // Circles about the disk's centre are concentric Euclidean circles.
  EXPECT_EQ(Make(kDisk)->MeetCircles({0, 0, 0}, {0.2, 0, 0}, {0, 0, 0}, {0.5, 0, 0}, out), CIRCLES_APART);
  // Circles of angular radius 60 degrees about (1, 0, 0) and (0, 1, 0) meet where x = y = 1/2.
  EXPECT_EQ(Make(kSphere)->MeetCircles({1, 0, 0}, {0.5, 0, std::sqrt(0.75)}, {0, 1, 0}, {0, 0.5, std::sqrt(0.75)},
                                       out),
            CIRCLES_CROSS);
  ExpectPair(out, {0.5, 0.5, std::sqrt(0.5)}, {0.5, 0.5, -std::sqrt(0.5)}, "sphere");
}

TEST(GeometryOperations, DrawnCircleCentreAndArcs) {
  struct Case {
    const char* name;
    FigureGeometry kind;
    Position centre, on;
    Position drawn;
  };
  const Case cases[] = {
      {"plane", kPlane, {1, 2, 0}, {4, 6, 0}, {1, 2, 0}},
      {"disk: about the centre", kDisk, {0, 0, 0}, {0.3, 0.4, 0}, {0, 0, 0}},
      // About (0.5, 0) through the centre: the far end of the diameter lies 2 ln 3 out, at radius tanh(ln 3) = 0.8.
      {"disk: through the centre", kDisk, {0.5, 0, 0}, {0, 0, 0}, {0.4, 0, 0}},
      // The points at distance 1 from i: the circle about (0, cosh 1) of radius sinh 1.
      {"half-plane: about i", kHalf, {0, 1, 0}, {0, std::exp(1.0), 0}, {0, std::cosh(1.0), 0}},
  };
  for (const Case& c : cases) {
    Position drawn;
    ASSERT_TRUE(Make(c.kind)->DrawnCircleCentre(c.centre, c.on, drawn)) << c.name;
    ExpectNear(drawn, c.drawn, c.name);
  }
  Position drawn;
  EXPECT_FALSE(Make(kSphere)->DrawnCircleCentre({0, 0, 1}, {1, 0, 0}, drawn));
  HyperbolicCurve arc;
  arc.flag = 0;
  arc.points[2] = {3, 4};
  Position centre;
  EXPECT_FALSE(Make(kPlane)->LineDrawnAsArc(arc, centre));
  ASSERT_TRUE(Make(kDisk)->LineDrawnAsArc(arc, centre));
  ExpectNear(centre, {3, 4, 0}, "arc of the disk");
  arc.flag = 1;
  EXPECT_FALSE(Make(kHalf)->LineDrawnAsArc(arc, centre));
  EXPECT_FALSE(Make(kSphere)->LineDrawnAsArc(arc, centre));
}

TEST(GeometryOperations, Tangents) {
  Position touch[2];
  // From (2, 0) to the unit circle: the touch points see the centre and the point at a right angle.
  ASSERT_EQ(Make(kPlane)->TangentsFromPoint({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, touch), 0);
  ExpectPair(touch, {0.5, std::sqrt(0.75), 0}, {0.5, -std::sqrt(0.75), 0}, "plane");
  EXPECT_NE(Make(kPlane)->TangentsFromPoint({0, 0, 0}, {1, 0, 0}, {0.5, 0, 0}, touch), 0);
  struct Case {
    const char* name;
    FigureGeometry kind;
    Position centre, on, p;
  };
  const Case cases[] = {
      {"disk", kDisk, {0.1, 0, 0}, {0.3, 0, 0}, {0.1, 0.6, 0}},
      {"half-plane", kHalf, {0, 1, 0}, {0, 1.5, 0}, {1.5, 1.5, 0}},
      {"sphere", kSphere, {0, 0, 1}, OnSphere(0.3, 0), OnSphere(0.9, 1)},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<Geometry> g = Make(c.kind);
    ASSERT_EQ(g->TangentsFromPoint(c.centre, c.on, c.p, touch), 0) << c.name;
    for (const Position& t : touch) {
      EXPECT_NEAR(static_cast<double>(g->Distance(c.centre, t)), static_cast<double>(g->Distance(c.centre, c.on)),
                  1e-11)
          << c.name;
      EXPECT_NEAR(std::fabs(static_cast<double>(g->VertexAngle(c.centre, t, c.p))), M_PI / 2, 1e-11) << c.name;
    }
    // The tangent at a point of the circle is at a right angle to the radius, a quarter turn on.
    Position t;
    ASSERT_EQ(g->TangentPoint(c.centre, c.on, t), 0) << c.name;
    EXPECT_NEAR(static_cast<double>(g->VertexAngle(c.centre, c.on, t)), -M_PI / 2, 1e-11) << c.name;
  }
  Position t;
  ASSERT_EQ(Make(kPlane)->TangentPoint({0, 0, 0}, {1, 0, 0}, t), 0);
  ExpectNear(t, {1, 1, 0}, "plane tangent");
  ASSERT_EQ(Make(kSphere)->TangentPoint({0, 0, 1}, {1, 0, 0}, t), 0);
  ExpectNear(t, {0, 1, 0}, "sphere tangent");
  EXPECT_EQ(Make(kPlane)->TangentPoint({1, 1, 0}, {1, 1, 0}, t), ERR_COINCIDENT_POINTS);

  // Equal circles about (0, 0) and (4, 0) of radius 1: the outer tangents touch above and below the centres.
  Position on1[2], on2[2];
  ASSERT_EQ(Make(kPlane)->CommonTangents({0, 0, 0}, {1, 0, 0}, {4, 0, 0}, {5, 0, 0}, false, on1, on2), 0);
  ExpectPair(on1, {0, 1, 0}, {0, -1, 0}, "plane first circle");
  ExpectPair(on2, {4, 1, 0}, {4, -1, 0}, "plane second circle");
  for (const FigureGeometry kind : {kDisk, kHalf, kSphere}) {
    const std::unique_ptr<Geometry> g = Make(kind);
    const Position c1 = kind == kSphere ? OnSphere(0.6, 0) : kind == kHalf ? Position{0, 1, 0} : Position{-0.3, 0, 0};
    const Position q1 = kind == kSphere ? OnSphere(0.8, 0) : kind == kHalf ? Position{0, 1.3, 0} : Position{-0.3, 0.1, 0};
    const Position c2 = kind == kSphere ? OnSphere(0.6, 2) : kind == kHalf ? Position{1, 1, 0} : Position{0.3, 0, 0};
    const Position q2 = kind == kSphere ? OnSphere(0.8, 2) : kind == kHalf ? Position{1, 1.3, 0} : Position{0.3, 0.1, 0};
    for (const bool inner : {false, true}) {
      ASSERT_EQ(g->CommonTangents(c1, q1, c2, q2, inner, on1, on2), 0) << static_cast<int>(kind) << inner;
      for (int k = 0; k < 2; ++k) {
        // Each touch point lies on its circle, and the tangent line is at a right angle to both radii.
        EXPECT_NEAR(static_cast<double>(g->Distance(c1, on1[k])), static_cast<double>(g->Distance(c1, q1)), 1e-11);
        EXPECT_NEAR(static_cast<double>(g->Distance(c2, on2[k])), static_cast<double>(g->Distance(c2, q2)), 1e-11);
        EXPECT_NEAR(std::fabs(static_cast<double>(g->VertexAngle(c1, on1[k], on2[k]))), M_PI / 2, 1e-10);
      }
    }
  }
}

}  // namespace

namespace {

// The point at a radius about a centre in a drawn direction (d / 10000 of a turn): on the sphere measured from the
// pole's horizontal (-y, x, 0), or from the x axis at the poles of the z axis, towards pole x horizontal.
TEST(GeometryOperations, CirclePoint) {
  const struct {
    const char* name;
    FigureGeometry kind;
    Position centre;
    double radius;
    double direction;
    short status;
    Position want;
  } cases[] = {
      {"plane, a quarter turn", kPlane, {1, 2, 0}, 2, 2500, 0, {1, 4, 0}},
      {"sphere, north pole, towards x", kSphere, {0, 0, 1}, 0.5, 0, 0, {std::sin(0.5), 0, std::cos(0.5)}},
      {"sphere, north pole, a quarter turn", kSphere, {0, 0, 1}, 0.5, 2500, 0, {0, std::sin(0.5), std::cos(0.5)}},
      {"sphere, pole on x, the great circle", kSphere, {1, 0, 0}, M_PI / 2, 0, 0, {0, 1, 0}},
      {"sphere, pole on x, a quarter turn", kSphere, {1, 0, 0}, M_PI / 2, 2500, 0, {0, 0, 1}},
      {"sphere, to the antipode", kSphere, {0, 0, 1}, M_PI, 0, ERR_TOO_BIG, {}},
  };
  for (const auto& c : cases) {
    Position out{7, 7, 7};
    EXPECT_EQ(Make(c.kind)->CirclePoint(c.centre, c.radius, c.direction, out), c.status) << c.name;
    if (c.status == 0) ExpectNear(out, c.want, c.name);
  }
}

}  // namespace
