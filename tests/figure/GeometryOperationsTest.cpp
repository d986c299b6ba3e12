// The constructions the geometry object offers the step families, one table per operation over the Euclidean
// plane, both models of the hyperbolic plane and the unit sphere. Each row's expected value is worked out here from
// the geometry itself (a symmetry, a circle about a known centre, a right angle), not from the kernel's routines;
// a generic triangle in every geometry is checked against the defining property of each centre.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "base/StatusCodes.h"
#include "figure/Geometry.h"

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
      // A flat triangle's sides weight its vertices 1 : 2 : 1, which puts the incentre on its middle vertex.
      {"plane: flat", kPlane, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0, {1, 0, 0}},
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

}  // namespace
