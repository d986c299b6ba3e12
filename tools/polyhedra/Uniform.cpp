/*
 * Computes vertex sets from a few seed points and symmetry. Most solids spread their seeds by
 * permuting coordinates and changing signs; the two snub solids solve for one seed numerically and
 * apply a rotation group built by GroupClosure. AddUnique drops the repeated images, and
 * ScaledToUnitEdge usually brings the result to edge length 1. DualVertices instead starts from a
 * finished vertex set and its convex hull.
 */
#include "tools/polyhedra/Uniform.h"

#include <algorithm>

#include "tools/polyhedra/Solid.h"

namespace polygen {

namespace {

// Every choice of signs of the three coordinates (zeros give one point).
std::vector<Vec3> Signs(Vec3 v) {
  std::vector<Vec3> result;
  // The bits of s negate x, y and z in turn, so s = 5 gives (-x, y, -z). A seed without zeros
  // yields 8 points, and one zero leaves 4.
  for (int s = 0; s < 8; ++s) {
    AddUnique(result, {(s & 1) ? -v.x : v.x, (s & 2) ? -v.y : v.y, (s & 4) ? -v.z : v.z});
  }
  return result;
}

std::vector<Vec3> CyclicPermutations(Vec3 v) { return {v, {v.y, v.z, v.x}, {v.z, v.x, v.y}}; }

// The first three are the cyclic ones; the last three each swap two coordinates and so are mirror
// images.
std::vector<Vec3> AllPermutations(Vec3 v) {
  return {v, {v.y, v.z, v.x}, {v.z, v.x, v.y}, {v.x, v.z, v.y}, {v.z, v.y, v.x}, {v.y, v.x, v.z}};
}

// Even permutations of every sign choice of each seed.
std::vector<Vec3> EvenOrbit(const std::vector<Vec3>& seeds) {
  // The seed (0, 1, kPhi) gives 3 cyclic orders times 4 sign choices, the 12 vertices of an
  // icosahedron. The odd permutations would add the points of a second, turned icosahedron.
  std::vector<Vec3> result;
  for (const Vec3& seed : seeds) {
    for (const Vec3& p : CyclicPermutations(seed)) {
      for (const Vec3& q : Signs(p)) AddUnique(result, q);
    }
  }
  return result;
}

// All permutations of every sign choice of each seed.
std::vector<Vec3> FullOrbit(const std::vector<Vec3>& seeds) {
  std::vector<Vec3> result;
  for (const Vec3& seed : seeds) {
    for (const Vec3& p : AllPermutations(seed)) {
      for (const Vec3& q : Signs(p)) AddUnique(result, q);
    }
  }
  return result;
}

// Products reached by different routes differ by rounding, so equality needs a tolerance.
bool SameMatrix(const Mat3& a, const Mat3& b) {
  return Distance(a.r0, b.r0) + Distance(a.r1, b.r1) + Distance(a.r2, b.r2) < 1e-12L;
}

// Starts from the identity and multiplies every element found by each generator until nothing new
// appears. The group grows during the loop, hence the index instead of an iterator. The generators
// must span a finite group, or the loop would not end; inverses then appear as repeated products.
std::vector<Mat3> GroupClosure(const std::vector<Mat3>& generators) {
  std::vector<Mat3> group{Mat3{}};
  for (std::size_t next = 0; next < group.size(); ++next) {
    for (const Mat3& g : generators) {
      const Mat3 product = g * group[next];
      const bool known = std::any_of(group.begin(), group.end(), [&](const Mat3& m) { return SameMatrix(m, product); });
      if (!known) group.push_back(product);
    }
  }
  return group;
}

// The vertex of a snub solid in the rotation triangle (a, b, c) of axes of orders n, 3 and 2: the
// point whose three rotations about the axes move it by the same distance.
Vec3 SnubSeed(Vec3 a, Vec3 b, Vec3 c, int n) {
  // A turn by 2 pi / n moves a unit vector p by 2 sin(pi / n) times its distance from the axis.
  // The common factor 2 is left out, and for the half turn about c the sine is 1.
  const Real sa = std::sin(kPi / n);
  const Real sb = std::sin(kPi / 3);
  // e1 and e2 span the plane tangent to the sphere at c, so the two unknowns u and v describe a
  // unit vector near c. The axes a and c must not be parallel.
  const Vec3 e1 = Unit(Cross(c, a));
  const Vec3 e2 = Cross(c, e1);
  auto point = [&](Real u, Real v) { return Unit(c + e1 * u + e2 * v); };
  auto residual = [&](Real u, Real v, Real& f1, Real& f2) {
    const Vec3 p = point(u, v);
    const Real dc = Length(Cross(p, c));
    f1 = sa * Length(Cross(p, a)) - dc;
    f2 = sb * Length(Cross(p, b)) - dc;
  };
  // Newton's method starts from the middle of the triangle.
  const Vec3 start = Unit(a + b + c) - c;
  Real u = Dot(start, e1);
  Real v = Dot(start, e2);
  for (int iteration = 0; iteration < 200; ++iteration) {
    Real f1, f2, g1, g2, k1, k2;
    residual(u, v, f1, f2);
    // The derivatives are forward differences. Their small error only slows convergence, since the
    // result depends on the residuals reaching zero.
    const Real h = 1e-9L;
    residual(u + h, v, g1, g2);
    residual(u, v + h, k1, k2);
    const Real j11 = (g1 - f1) / h, j21 = (g2 - f2) / h, j12 = (k1 - f1) / h, j22 = (k2 - f2) / h;
    const Real det = j11 * j22 - j12 * j21;
    const Real du = (f1 * j22 - f2 * j12) / det;
    const Real dv = (j11 * f2 - j21 * f1) / det;
    u -= du;
    v -= dv;
    // Rounding may keep the step above this limit, in which case the iteration count ends the
    // loop.
    if (std::fabs(du) + std::fabs(dv) < 1e-30L) break;
  }
  return point(u, v);
}

// A seed off every rotation axis gives one point for each rotation, 24 or 60.
std::vector<Vec3> Orbit(const std::vector<Mat3>& group, Vec3 seed) {
  std::vector<Vec3> result;
  for (const Mat3& g : group) AddUnique(result, g * seed);
  return result;
}

}  // namespace

// Takes the shortest distance between two points to be an edge, so the input needs at least two
// points, all distinct.
std::vector<Vec3> ScaledToUnitEdge(const std::vector<Vec3>& points) {
  Real shortest = 1e30L;
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) shortest = std::min(shortest, Distance(points[i], points[j]));
  }
  std::vector<Vec3> result;
  for (const Vec3& p : points) result.push_back(p * (1 / shortest));
  return result;
}

// The generators are a quarter turn about z and the matrix that takes (x, y, z) to (z, x, y), a
// third of a turn about (1, 1, 1).
std::vector<Mat3> OctahedralRotations() {
  return GroupClosure({Rotation({0, 0, 1}, kPi / 2), Mat3{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}});
}

std::vector<Mat3> IcosahedralRotations() {
  // A vertex of the icosahedron, and so an axis of order 5.
  const Vec3 vertex = Unit({0, 1, kPhi});
  return GroupClosure({Rotation(vertex, 2 * kPi / 5), Mat3{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}});
}

// Two of these points differ by a in exactly two coordinates, so their distance is a sqrt 2 = 1.
// The centroid is (a/2, a/2, a/2), not the origin.
std::vector<Vec3> Tetrahedron() {
  const Real a = 1 / std::sqrt(2.0L);
  return {{a, 0, 0}, {0, a, 0}, {0, 0, a}, {a, a, a}};
}

std::vector<Vec3> Cube() { return Signs({0.5L, 0.5L, 0.5L}); }

std::vector<Vec3> Octahedron() { return FullOrbit({{1 / std::sqrt(2.0L), 0, 0}}); }

std::vector<Vec3> Dodecahedron() {
  return ScaledToUnitEdge(EvenOrbit({{1, 1, 1}, {0, 1 / kPhi, kPhi}}));
}

std::vector<Vec3> Icosahedron() { return ScaledToUnitEdge(EvenOrbit({{0, 1, kPhi}})); }

std::vector<Vec3> Cuboctahedron() { return ScaledToUnitEdge(FullOrbit({{1, 1, 0}})); }

std::vector<Vec3> Icosidodecahedron() {
  return ScaledToUnitEdge(EvenOrbit({{0, 0, kPhi}, {0.5L, kPhi / 2, kPhi * kPhi / 2}}));
}

std::vector<Vec3> TruncatedTetrahedron() {
  std::vector<Vec3> result;
  for (const Vec3& p : FullOrbit({{3, 1, 1}})) {
    // An even number of minus signs keeps 12 of the 24 points, such as (3, 1, 1) and (-3, -1, 1).
    // All 24 would have the symmetry of a cube.
    const int negatives = (p.x < 0) + (p.y < 0) + (p.z < 0);
    if (negatives % 2 == 0) result.push_back(p);
  }
  return ScaledToUnitEdge(result);
}

std::vector<Vec3> TruncatedCube() { return ScaledToUnitEdge(FullOrbit({{std::sqrt(2.0L) - 1, 1, 1}})); }

std::vector<Vec3> TruncatedOctahedron() { return ScaledToUnitEdge(FullOrbit({{0, 1, 2}})); }

std::vector<Vec3> TruncatedDodecahedron() {
  const Real f = kPhi;
  return ScaledToUnitEdge(EvenOrbit({{0, 1 / f, 2 + f}, {1 / f, f, 2 * f}, {f, 2, f + 1}}));
}

std::vector<Vec3> TruncatedIcosahedron() {
  const Real f = kPhi;
  return ScaledToUnitEdge(EvenOrbit({{0, 1, 3 * f}, {1, 2 + f, 2 * f}, {f, 2, f * f * f}}));
}

std::vector<Vec3> TruncatedCuboctahedron() {
  const Real r = std::sqrt(2.0L);
  return ScaledToUnitEdge(FullOrbit({{1, 1 + r, 1 + 2 * r}}));
}

std::vector<Vec3> TruncatedIcosidodecahedron() {
  const Real f = kPhi;
  return ScaledToUnitEdge(EvenOrbit({{1 / f, 1 / f, 3 + f},
                                     {2 / f, f, 1 + 2 * f},
                                     {1 / f, f * f, 3 * f - 1},
                                     {2 * f - 1, 2, 2 + f},
                                     {f, 3, 2 * f}}));
}

std::vector<Vec3> Rhombicuboctahedron() { return ScaledToUnitEdge(FullOrbit({{1, 1, 1 + std::sqrt(2.0L)}})); }

std::vector<Vec3> Rhombicosidodecahedron() {
  const Real f = kPhi;
  return ScaledToUnitEdge(EvenOrbit({{1, 1, f * f * f}, {f * f, f, 2 * f}, {2 + f, 0, f * f}}));
}

std::vector<Vec3> SnubCube() {
  const Vec3 seed = SnubSeed({0, 0, 1}, Unit({1, 1, 1}), Unit({1, 0, 1}), 4);
  return ScaledToUnitEdge(Orbit(OctahedralRotations(), seed));
}

std::vector<Vec3> SnubDodecahedron() {
  // Three mutually adjacent icosahedron vertices: one gives the axis of order 5, their sum the
  // axis of order 3, and the sum of two the axis of order 2.
  const Vec3 v1{0, 1, kPhi}, v2{0, -1, kPhi}, v3{kPhi, 0, 1};
  const Vec3 seed = SnubSeed(Unit(v1), Unit(v1 + v2 + v3), Unit(v1 + v2), 5);
  return ScaledToUnitEdge(Orbit(IcosahedralRotations(), seed));
}

std::vector<Vec3> DualVertices(const std::vector<Vec3>& points) {
  std::vector<Vec3> dual;
  for (const Polygon& face : ConvexHullFaces(points)) {
    const Vec3 n = FaceNormal(points, face);
    // A face in the plane n . x = d becomes the vertex n / d, so the origin must lie strictly
    // inside the hull. For the unit cube d = 1/2, which puts the dual's vertices at distance 2.
    // Reversing n also reverses d and changes nothing.
    const Real d = Dot(n, points[face[0]]);
    dual.push_back(n * (1 / d));
  }
  Real longest = 0;
  // The edges of the dual are known only from its own hull, so a second hull is needed to measure
  // them.
  for (const Polygon& face : ConvexHullFaces(dual)) {
    for (std::size_t i = 0; i < face.size(); ++i) {
      longest = std::max(longest, Distance(dual[face[i]], dual[face[(i + 1) % face.size()]]));
    }
  }
  for (Vec3& p : dual) p = p * (1 / longest);
  return dual;
}

}  // namespace polygen
