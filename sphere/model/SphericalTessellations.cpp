// The tables of the spherical tessellations, derived from the polyhedra.
//
// The rules that fix every number of the tables:
//
// Points. Three kinds, one after another: the polyhedron's vertices, its face centres, its edge midpoints, each
// normalised onto the sphere.
// - Tetrahedron (2, 3, 3): a vertex at the north pole (0, 0, 1), the other three at z = -1/3 by azimuth from
//   azimuth 0 (so point 1 is (sqrt(8)/3, 0, -1/3)). Its face centres are the antipodes of the vertices, in the
//   vertex order (the face opposite vertex i first meets the sphere at -vertex i): points 4..7.
// - Octahedron (2, 3, 4): the vertices +x, +y, +z, then -x, -y, -z.
// - Icosahedron (2, 3, 5): a vertex at the north pole, five at z = 1/sqrt(5) at azimuths 0, 72, ... degrees and
//   five at z = -1/sqrt(5) at azimuths 36, 108, ... degrees. Listed as the north pole and the five vertices of
//   azimuth below 180 degrees by azimuth (up 0, down 36, up 72, down 108, up 144), then the antipodes of those
//   six in the same order.
// - Every other kind (the midpoints of all three, the face centres of the octahedron and the icosahedron) is
//   closed under antipodes and listed as its upper half, then the antipodes of the upper half in the same order.
//   The upper half is the points above the equator and those on it of azimuth below 180 degrees; it is sorted
//   from the north pole down (by z, highest first), points of one height by azimuth from 0 to 360 degrees.
//
// Filled triangles. Every mirror triangle has one corner of each kind: a vertex V, an edge midpoint M and a face
// centre F, and neighbouring triangles are mirror images, so the triangles whose corners V, M, F turn one way
// round are every second one. Filled are those where V, M, F turn counter-clockwise seen from outside for the
// tetrahedron and the octahedron, clockwise for the icosahedron. Each is listed counter-clockwise seen from
// outside starting at its vertex V, and the list is sorted by its three numbers.
//
// Circles. The mirror great circles are the great circles of the triangles' sides. Each lists the points on it in
// order around it, starting at its lowest-numbered point and going first towards the lower-numbered of that
// point's two neighbours; the circles are sorted by their lists.
#include "sphere/model/SphericalTessellations.h"

#include <algorithm>
#include <cmath>

#include "base/Angles.h"
#include "kernel/Vector3.h"

namespace {

// Far below the distances between the points of any table, far above the rounding of their coordinates.
constexpr Real kSame = 1e-12L;

Point3 Unit(Point3 p) {
  Normalize3(p);
  return p;
}

Point3 Antipode(const Point3& p) { return {-p.x, -p.y, -p.z}; }

// The azimuth in [0, 2 pi), 0 at the poles.
Real Azimuth(const Point3& p) {
  if (std::fabs(p.x) < kSame && std::fabs(p.y) < kSame) return 0;
  Real a = std::atan2(p.y, p.x);
  if (a < 0) a += 2 * PI;
  return a > 2 * PI - kSame ? 0 : a;
}

bool BelowHalfTurn(const Point3& p) { return Azimuth(p) < PI - kSame; }

// Highest first, then by azimuth.
bool ComesBefore(const Point3& a, const Point3& b) {
  if (std::fabs(a.z - b.z) > kSame) return a.z > b.z;
  return Azimuth(a) < Azimuth(b) - kSame;
}

std::vector<Point3> WithAntipodes(std::vector<Point3> half) {
  const std::size_t n = half.size();
  for (std::size_t k = 0; k < n; ++k) half.push_back(Antipode(half[k]));
  return half;
}

std::vector<Point3> UpperHalfThenAntipodes(const std::vector<Point3>& all) {
  std::vector<Point3> upper;
  for (const Point3& p : all) {
    if (p.z > kSame || (std::fabs(p.z) <= kSame && BelowHalfTurn(p))) upper.push_back(p);
  }
  std::stable_sort(upper.begin(), upper.end(), ComesBefore);
  return WithAntipodes(upper);
}

// The pairs of vertices at the shortest distance, and the triples of mutual neighbours (every face of the three
// polyhedra is a triangle).
struct Neighbours {
  std::vector<std::array<int, 2>> edges;
  std::vector<std::array<int, 3>> faces;
};

Neighbours NeighboursOf(const std::vector<Point3>& v) {
  const int n = static_cast<int>(v.size());
  Real shortest = 4;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) shortest = std::min(shortest, Distance3(v[i], v[j]));
  }
  auto near = [&](int i, int j) { return Distance3(v[i], v[j]) < shortest + kSame; };
  Neighbours out;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (!near(i, j)) continue;
      out.edges.push_back({i, j});
      for (int k = j + 1; k < n; ++k) {
        if (near(i, k) && near(j, k)) out.faces.push_back({i, j, k});
      }
    }
  }
  return out;
}

std::vector<Point3> EdgeMidpoints(const std::vector<Point3>& v, const Neighbours& nb) {
  std::vector<Point3> out;
  for (const auto& e : nb.edges) out.push_back(Unit(v[e[0]] + v[e[1]]));
  return out;
}

std::vector<Point3> FaceCentres(const std::vector<Point3>& v, const Neighbours& nb) {
  std::vector<Point3> out;
  for (const auto& f : nb.faces) out.push_back(Unit(v[f[0]] + v[f[1]] + v[f[2]]));
  return out;
}

std::vector<Point3> TetrahedronVertices() {
  const Real third = Real{1} / 3;
  const Real r = std::sqrt(Real{8}) / 3;
  const Real c = std::sqrt(Real{2}) / 3;
  const Real s = std::sqrt(Real{6}) / 3;
  return {{0, 0, 1}, {r, 0, -third}, {-c, s, -third}, {-c, -s, -third}};
}

std::vector<Point3> OctahedronVertices() { return WithAntipodes({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}); }

std::vector<Point3> IcosahedronVertices() {
  const Real z = 1 / std::sqrt(Real{5});
  const Real r = 2 * z;
  // Cosines and sines of 36 and 72 degrees in closed form.
  const Real root5 = std::sqrt(Real{5});
  const Real c36 = (1 + root5) / 4;
  const Real s36 = std::sqrt(10 - 2 * root5) / 4;
  const Real c72 = (root5 - 1) / 4;
  const Real s72 = std::sqrt(10 + 2 * root5) / 4;
  // Up at 0, 72 and 144 degrees, down at 36 and 108.
  return WithAntipodes({{0, 0, 1},
                        {r, 0, z},
                        {r * c36, r * s36, -z},
                        {r * c72, r * s72, z},
                        {-r * c72, r * s72, -z},
                        {-r * c36, r * s36, z}});
}

// Which way round the filled triangles' corners V, M, F turn seen from outside.
enum class Turn { CounterClockwise, Clockwise };

struct Kinds {
  int vertices = 0;
  int centres = 0;
};

// The closest distance between a point of [a0, a1) and one of [b0, b1).
Real Closest(const std::vector<Point3>& p, int a0, int a1, int b0, int b1) {
  Real best = 4;
  for (int i = a0; i < a1; ++i) {
    for (int j = b0; j < b1; ++j) best = std::min(best, Distance3(p[i], p[j]));
  }
  return best;
}

std::vector<std::array<int, 3>> FilledTriangles(const std::vector<Point3>& p, Kinds kinds, Turn turn) {
  const int v1 = kinds.vertices;
  const int f1 = v1 + kinds.centres;
  const int m1 = static_cast<int>(p.size());
  const Real vf = Closest(p, 0, v1, v1, f1);
  const Real vm = Closest(p, 0, v1, f1, m1);
  const Real fm = Closest(p, v1, f1, f1, m1);
  std::vector<std::array<int, 3>> out;
  for (int v = 0; v < v1; ++v) {
    for (int f = v1; f < f1; ++f) {
      if (Distance3(p[v], p[f]) > vf + kSame) continue;
      for (int m = f1; m < m1; ++m) {
        if (Distance3(p[v], p[m]) > vm + kSame || Distance3(p[f], p[m]) > fm + kSame) continue;
        const bool counterClockwise = Triple3(p[v], p[m], p[f]) > 0;
        if (counterClockwise != (turn == Turn::CounterClockwise)) continue;
        out.push_back(counterClockwise ? std::array<int, 3>{v, m, f} : std::array<int, 3>{v, f, m});
      }
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The points of the great circle with the unit normal n, in order around it by the rule above.
std::vector<int> PointsAround(const std::vector<Point3>& p, const Point3& n) {
  std::vector<int> on;
  for (int i = 0; i < static_cast<int>(p.size()); ++i) {
    if (std::fabs(Dot3(n, p[i])) < kSame) on.push_back(i);
  }
  if (on.empty()) return on;
  const Point3 start = p[on.front()];
  Point3 side;
  Cross3(side, n, start);
  auto angle = [&](int i) {
    Real a = std::atan2(Dot3(side, p[i]), Dot3(start, p[i]));
    return a < -kSame ? a + 2 * PI : std::max(a, Real{0});
  };
  std::stable_sort(on.begin() + 1, on.end(), [&](int a, int b) { return angle(a) < angle(b); });
  if (on.size() > 2 && on.back() < on[1]) std::reverse(on.begin() + 1, on.end());
  return on;
}

std::vector<std::vector<int>> MirrorCircles(const std::vector<Point3>& p,
                                            const std::vector<std::array<int, 3>>& triangles) {
  std::vector<Point3> normals;
  for (const auto& t : triangles) {
    for (int k = 0; k < 3; ++k) {
      Point3 n;
      Cross3(n, p[t[k]], p[t[(k + 1) % 3]]);
      n = Unit(n);
      const bool known = std::any_of(normals.begin(), normals.end(), [&](const Point3& m) {
        return TaxicabDistance3(m, n) < kSame || TaxicabDistance3(m, Antipode(n)) < kSame;
      });
      if (!known) normals.push_back(n);
    }
  }
  std::vector<std::vector<int>> circles;
  for (const Point3& n : normals) circles.push_back(PointsAround(p, n));
  std::sort(circles.begin(), circles.end());
  return circles;
}

SphericalTessellation Derive(std::vector<Point3> vertices, std::vector<Point3> centres, std::vector<Point3> midpoints,
                             Turn turn) {
  SphericalTessellation t;
  const Kinds kinds{static_cast<int>(vertices.size()), static_cast<int>(centres.size())};
  t.points = std::move(vertices);
  t.points.insert(t.points.end(), centres.begin(), centres.end());
  t.points.insert(t.points.end(), midpoints.begin(), midpoints.end());
  t.fills = FilledTriangles(t.points, kinds, turn);
  // The unfilled triangles have the same sides: the filled ones name every mirror.
  t.circles = MirrorCircles(t.points, t.fills);
  return t;
}

SphericalTessellation Tetrahedral() {
  const std::vector<Point3> v = TetrahedronVertices();
  std::vector<Point3> centres;
  for (const Point3& p : v) centres.push_back(Antipode(p));
  return Derive(v, centres, UpperHalfThenAntipodes(EdgeMidpoints(v, NeighboursOf(v))), Turn::CounterClockwise);
}

SphericalTessellation FromDeltahedron(const std::vector<Point3>& v, Turn turn) {
  const Neighbours nb = NeighboursOf(v);
  return Derive(v, UpperHalfThenAntipodes(FaceCentres(v, nb)), UpperHalfThenAntipodes(EdgeMidpoints(v, nb)), turn);
}

}  // namespace

SphericalTessellation DihedralTessellation(int n) {
  SphericalTessellation t;
  t.points = {{0, 0, 1}, {0, 0, -1}};
  for (int i = 0; i < 2 * n; ++i) {
    const Real a = i * PI / n;
    t.points.push_back({std::cos(a), std::sin(a), 0});
  }
  std::vector<int> equator;
  for (int i = 0; i < 2 * n; ++i) equator.push_back(2 + i);
  t.circles.push_back(equator);
  for (int i = 0; i < n; ++i) t.circles.push_back({0, i + 2, 1, n + i + 2});
  // Northern and southern triangles in turn round the equator.
  for (int j = 0; j < 2 * n; ++j) t.fills.push_back({j % 2, 2 + j, j + 1 < 2 * n ? 3 + j : 2});
  return t;
}

const SphericalTessellation& PolyhedralTessellation(TessellationGroup group) {
  static const SphericalTessellation kTetrahedral = Tetrahedral();
  static const SphericalTessellation kOctahedral = FromDeltahedron(OctahedronVertices(), Turn::CounterClockwise);
  static const SphericalTessellation kIcosahedral = FromDeltahedron(IcosahedronVertices(), Turn::Clockwise);
  static const SphericalTessellation kNone;
  switch (group) {
    case TessellationGroup::Tetrahedral: return kTetrahedral;
    case TessellationGroup::Octahedral: return kOctahedral;
    case TessellationGroup::Icosahedral: return kIcosahedral;
    case TessellationGroup::Dihedral: break;
  }
  return kNone;
}

SphericalTessellation TessellationOf(TessellationGroup group, int n) {
  return group == TessellationGroup::Dihedral ? DihedralTessellation(n) : PolyhedralTessellation(group);
}

std::array<int, 3> TessellationTriangle(TessellationGroup group, int n) {
  switch (group) {
    case TessellationGroup::Dihedral: return {2, 2, n};
    case TessellationGroup::Tetrahedral: return {2, 3, 3};
    case TessellationGroup::Octahedral: return {2, 3, 4};
    case TessellationGroup::Icosahedral: return {2, 3, 5};
  }
  return {2, 2, n};
}
