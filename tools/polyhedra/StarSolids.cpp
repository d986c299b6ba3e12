/*
 * Builds star polyhedra and compounds as lists of flat faces that may pass through each other, and
 * hands them to VisibleSurface, which keeps the parts seen from outside. A builder takes a vertex
 * set from Uniform.h, finds the corners of its faces by distance, by height along an axis or from
 * the convex hull, and gives each cycle a colour number. Corners must follow the outline in order,
 * but its direction is free, because the cutting step tests both sides of a face. Some builders go
 * through Scaled to set the edge length first; the others call VisibleSurface directly. StarSolid
 * picks the builder.
 */
#include <algorithm>
#include <functional>

#include "tools/polyhedra/NonConvex.h"
#include "tools/polyhedra/Uniform.h"
#include "tools/polyhedra/VisibleSurface.h"

namespace polygen {

namespace {

// The tolerance is absolute, so it suits points of size about 1: rounding stays far below it, and
// the different distances and heights within these solids lie far above it.
bool Near(Real a, Real b) { return std::fabs(a - b) < 1e-9L; }

// The points ordered by angle about the axis through their centroid.
Polygon AroundAxis(const std::vector<Vec3>& points, std::vector<int> members, Vec3 axis) {
  Vec3 c;
  for (int m : members) c = c + points[m];
  c = c * (1 / static_cast<Real>(members.size()));
  // Removing the part along the axis leaves a direction in the plane, so the axis must have length
  // 1 and the first member must not lie on the axis. This is done before the sort, which changes
  // what members[0] is.
  const Vec3 u = Unit(points[members[0]] - c - axis * Dot(points[members[0]] - c, axis));
  const Vec3 w = Cross(axis, u);
  // The order is counter-clockwise about the axis and starts at the angle just above -pi. A point
  // at angle pi may land at either end through rounding, which only rotates the cycle.
  std::sort(members.begin(), members.end(), [&](int a, int b) {
    return std::atan2(Dot(points[a] - c, w), Dot(points[a] - c, u)) < std::atan2(Dot(points[b] - c, w), Dot(points[b] - c, u));
  });
  return members;
}

// Every step-th corner of a polygon: the star polygon {n/step}.
Polygon Star(const Polygon& polygon, int step) {
  // For n = 8 and step 3 the corners are 0, 3, 6, 1, 4, 7, 2, 5. The step must have no common
  // factor with n: 8 and 2 would run 0, 2, 4, 6 twice. Step 1 returns the polygon unchanged.
  Polygon star;
  const int n = static_cast<int>(polygon.size());
  for (int k = 0; k < n; ++k) star.push_back(polygon[(k * step) % n]);
  return star;
}

// The result is in ascending index order, not in order around a face; a ring of more than three
// points still needs AroundAxis.
std::vector<int> Within(const std::vector<Vec3>& points, const std::function<bool(Vec3)>& keep) {
  std::vector<int> members;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (keep(points[i])) members.push_back(static_cast<int>(i));
  }
  return members;
}

// The points in the plane perpendicular to the axis at the layer-th distinct height (0: the top).
std::vector<int> Layer(const std::vector<Vec3>& points, Vec3 axis, std::size_t layer) {
  std::vector<Real> heights;
  for (const Vec3& p : points) {
    const Real h = Dot(p, axis);
    if (std::none_of(heights.begin(), heights.end(), [&](Real k) { return Near(k, h); })) heights.push_back(h);
  }
  // Sorting through reverse iterators puts the largest height first. The layer is not checked
  // against the number of heights, so it must exist: a dodecahedron along a face normal has four,
  // with five vertices in each.
  std::sort(heights.rbegin(), heights.rend());
  return Within(points, [&](Vec3 p) { return Near(Dot(p, axis), heights[layer]); });
}

// The first edge of the first face becomes length 1, so that face must exist and its first edge
// must be typical of the solid. For a pentagram in a unit pentagon that edge is the diagonal kPhi,
// and the whole solid shrinks by that factor.
Solid Scaled(std::vector<Vec3> points, std::vector<SourceFace> faces) {
  const Polygon& first = faces.front().cycle;
  const Real edge = Distance(points[first[0]], points[first[1]]);
  for (Vec3& p : points) p = p * (1 / edge);
  return VisibleSurface(points, faces);
}

// The corner count selects the kind of face: 5 on a dodecahedron gives its 12 face normals.
std::vector<Vec3> FaceNormals(const std::vector<Vec3>& points, std::size_t corners) {
  std::vector<Vec3> normals;
  for (const Polygon& face : ConvexHullFaces(points)) {
    if (face.size() == corners) normals.push_back(FaceNormal(points, face));
  }
  return normals;
}

// The pentagons of the neighbours of each icosahedron vertex, as pentagons or pentagrams.
Solid IcosahedronNeighbourFaces(int step, int colour) {
  const std::vector<Vec3> ico = Icosahedron();
  std::vector<SourceFace> faces;
  for (const Vec3& v : ico) {
    // The five vertices at distance 1 from v form a flat regular pentagon around the axis through
    // v. Step 1 keeps its sides, of length 1; step 2 joins its diagonals, of length kPhi.
    const Polygon ring = AroundAxis(ico, Within(ico, [&](Vec3 p) { return Near(Distance(p, v), 1); }), Unit(v));
    faces.push_back({Star(ring, step), colour});
  }
  return Scaled(ico, faces);
}

// A face is three icosahedron vertices at mutual distance kPhi, the second shortest distance
// between vertices. The ascending i, j, k list each of the 20 triangles once.
Solid GreatIcosahedron() {
  const std::vector<Vec3> ico = Icosahedron();
  std::vector<SourceFace> faces;
  const int n = static_cast<int>(ico.size());
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      for (int k = j + 1; k < n; ++k) {
        if (Near(Distance(ico[i], ico[j]), kPhi) && Near(Distance(ico[j], ico[k]), kPhi) &&
            Near(Distance(ico[i], ico[k]), kPhi)) {
          faces.push_back({{i, j, k}, 3});
        }
      }
    }
  }
  return Scaled(ico, faces);
}

Solid GreatStellatedDodecahedron() {
  const std::vector<Vec3> dodeca = Dodecahedron();
  std::vector<SourceFace> faces;
  // Layer 1 lies just below a face and holds a larger pentagon of side kPhi. Its pentagram has
  // edges of length kPhi squared, which Scaled brings to 1.
  for (const Vec3& a : FaceNormals(dodeca, 5)) faces.push_back({Star(AroundAxis(dodeca, Layer(dodeca, a, 1), a), 2), 3});
  return Scaled(dodeca, faces);
}

// The two tetrahedra use alternate corners of a cube, told apart by the sign of x * y * z. Their
// edges are the diagonals of the cube's faces, so a cube of side 1 / sqrt 2 gives edges of length
// 1 and no further scaling is needed.
Solid StellaOctangula() {
  std::vector<Vec3> cube;
  for (const Vec3& p : Cube()) cube.push_back(p * (1 / std::sqrt(2.0L)));
  std::vector<SourceFace> faces;
  for (int parity = 0; parity < 2; ++parity) {
    const std::vector<int> tetra = Within(cube, [&](Vec3 p) { return (p.x * p.y * p.z > 0) == (parity == 0); });
    for (int skip = 0; skip < 4; ++skip) {
      Polygon face;
      for (int k = 0; k < 4; ++k) {
        if (k != skip) face.push_back(tetra[k]);
      }
      faces.push_back({face, parity == 0 ? 4 : 6});
    }
  }
  return VisibleSurface(cube, faces);
}

Solid CubeAndOctahedron() {
  std::vector<Vec3> points = Cube();
  // The factor puts the octahedron's vertices at distance 1 from the centre. Its edges then have
  // length sqrt 2 and cross the cube's edges at their midpoints, such as (1/2, 1/2, 0).
  for (const Vec3& p : Octahedron()) points.push_back(p * std::sqrt(2.0L));
  std::vector<SourceFace> faces;
  for (const Polygon& face : ConvexHullFaces(Cube())) faces.push_back({face, 6});
  std::vector<Vec3> octahedron(points.begin() + 8, points.end());
  for (Polygon face : ConvexHullFaces(octahedron)) {
    // The hull numbers the octahedron's points from 0, but in the joint list they follow the
    // cube's 8 points.
    for (int& v : face) v += 8;
    faces.push_back({face, 3});
  }
  return VisibleSurface(points, faces);
}

// Faces of the rhombicuboctahedron's vertices: the octagons in the planes x, y, z = +-1/2 and the
// hull's triangles and squares that the filter keeps.
Solid RhombicuboctahedronStar(bool triangles, bool axisSquares) {
  const std::vector<Vec3> points = Rhombicuboctahedron();
  std::vector<SourceFace> faces;
  for (const Polygon& face : ConvexHullFaces(points)) {
    const Vec3 n = FaceNormal(points, face);
    // The absolute components of a unit normal add up to 1 only along a coordinate axis; the
    // slanted squares give sqrt 2. So axisSquares keeps either the 6 axial squares or the 12
    // slanted ones, never both.
    const bool axial = Near(std::fabs(n.x) + std::fabs(n.y) + std::fabs(n.z), 1);
    if (face.size() == 3 && triangles) faces.push_back({face, 3});
    if (face.size() == 4 && axial == axisSquares) faces.push_back({face, 6});
  }
  const Vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  // The heights along an axis are about 1.207, 0.5, -0.5 and -1.207; layer 1 holds the eight
  // points at 0.5.
  for (const Vec3& a : axes) faces.push_back({AroundAxis(points, Layer(points, a, 1), a), 5});
  return VisibleSurface(points, faces);
}

// All three kinds of face have edges 1 + sqrt 2 times as long as the truncated cube's: triangles
// just below its corner triangles, squares in the second layer along each axis, and {8/3} stars in
// its octagons. Scaling by the first triangle therefore fits them all.
Solid GreatCubicuboctahedron() {
  const std::vector<Vec3> points = TruncatedCube();
  std::vector<SourceFace> faces;
  for (int s = 0; s < 8; ++s) {
    const Vec3 a = Unit({(s & 1) ? -1.0L : 1.0L, (s & 2) ? -1.0L : 1.0L, (s & 4) ? -1.0L : 1.0L});
    faces.push_back({AroundAxis(points, Layer(points, a, 1), a), 3});
  }
  const Vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& a : axes) faces.push_back({AroundAxis(points, Layer(points, a, 1), a), 6});
  for (const Vec3& a : axes) faces.push_back({Star(AroundAxis(points, Layer(points, a, 0), a), 3), 5});
  return Scaled(points, faces);
}

// The three neighbours of a dodecahedron vertex form a triangle whose sides are pentagon
// diagonals. The pentagrams in the dodecahedron's own faces use the same diagonals, so both kinds
// of face share the edge length kPhi before scaling.
Solid SmallDitrigonalIcosidodecahedron() {
  const std::vector<Vec3> dodeca = Dodecahedron();
  std::vector<SourceFace> faces;
  for (const Vec3& v : dodeca) {
    faces.push_back({AroundAxis(dodeca, Within(dodeca, [&](Vec3 p) { return Near(Distance(p, v), 1); }), Unit(v)), 3});
  }
  for (const Vec3& a : FaceNormals(dodeca, 5)) faces.push_back({Star(AroundAxis(dodeca, Layer(dodeca, a, 0), a), 2), 4});
  return Scaled(dodeca, faces);
}

// Indexed by component, so it needs an entry for each of the five parts of a compound.
const int kComponentColours[] = {4, 3, 6, 5, 13};

Solid FiveOctahedra() {
  const std::vector<Vec3> points = Icosidodecahedron();
  // The 15 axes through opposite vertices, grouped in five triples of perpendicular axes.
  std::vector<int> axes;
  for (std::size_t i = 0; i < points.size(); ++i) {
    bool seen = false;
    // A vertex is skipped when its opposite is already listed, which leaves one end of each axis:
    // 15 of the 30 vertices.
    for (int a : axes) seen = seen || Near(Distance(points[a], points[i] * -1), 0);
    if (!seen) axes.push_back(static_cast<int>(i));
  }
  auto opposite = [&](int i) {
    for (std::size_t j = 0; j < points.size(); ++j) {
      if (Near(Distance(points[j], points[i] * -1), 0)) return static_cast<int>(j);
    }
    Fail("no opposite vertex");
  };
  std::vector<bool> used(axes.size(), false);
  std::vector<SourceFace> faces;
  int component = 0;
  for (std::size_t a = 0; a < axes.size(); ++a) {
    if (used[a]) continue;
    // Each of these axes is perpendicular to just two others, which are also perpendicular to each
    // other, so taking the first ones that fit cannot spoil a later triple.
    std::vector<std::size_t> triple{a};
    for (std::size_t b = a + 1; b < axes.size(); ++b) {
      bool perpendicular = !used[b];
      for (std::size_t t : triple) perpendicular = perpendicular && Near(Dot(points[axes[t]], points[axes[b]]), 0);
      if (perpendicular) triple.push_back(b);
    }
    if (triple.size() != 3) Fail("no perpendicular axes");
    for (std::size_t t : triple) used[t] = true;
    // Each bit of s picks one end of an axis, and the 8 combinations are the octahedron's faces; s
    // = 5 takes the opposite ends of the first and third axes.
    for (int s = 0; s < 8; ++s) {
      Polygon face;
      for (int k = 0; k < 3; ++k) {
        const int v = axes[triple[k]];
        face.push_back((s >> k) & 1 ? opposite(v) : v);
      }
      faces.push_back({face, kComponentColours[component]});
    }
    ++component;
  }
  return Scaled(points, faces);
}

Solid FiveTetrahedra() {
  const std::vector<Vec3> points = Dodecahedron();
  // The vertices of a cube inscribed in the unit dodecahedron have edges kPhi, and a tetrahedron
  // in that cube has its face diagonals as edges.
  const Real edge = kPhi * std::sqrt(2.0L);
  const int n = static_cast<int>(points.size());
  std::vector<std::vector<int>> tetrahedra;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (!Near(Distance(points[i], points[j]), edge)) continue;
      for (int k = j + 1; k < n; ++k) {
        if (!Near(Distance(points[i], points[k]), edge) || !Near(Distance(points[j], points[k]), edge)) continue;
        for (int l = k + 1; l < n; ++l) {
          if (Near(Distance(points[i], points[l]), edge) && Near(Distance(points[j], points[l]), edge) &&
              Near(Distance(points[k], points[l]), edge)) {
            tetrahedra.push_back({i, j, k, l});
          }
        }
      }
    }
  }
  // Five tetrahedra without a common vertex: one of the two mirror-image compounds.
  std::vector<std::size_t> chosen;
  // Backtracking search: a tetrahedron is added if it shares no vertex with those chosen, and
  // removed again when the rest cannot be completed. On success the choice stays in chosen. Five
  // sets of four vertices use up all 20.
  std::function<bool(std::size_t)> choose = [&](std::size_t from) {
    if (chosen.size() == 5) return true;
    for (std::size_t t = from; t < tetrahedra.size(); ++t) {
      bool apart = true;
      for (std::size_t c : chosen) {
        for (int v : tetrahedra[c]) apart = apart && std::find(tetrahedra[t].begin(), tetrahedra[t].end(), v) == tetrahedra[t].end();
      }
      if (!apart) continue;
      chosen.push_back(t);
      if (choose(t + 1)) return true;
      chosen.pop_back();
    }
    return false;
  };
  if (!choose(0)) Fail("no five separate tetrahedra");
  std::vector<SourceFace> faces;
  for (std::size_t c = 0; c < chosen.size(); ++c) {
    const std::vector<int>& t = tetrahedra[chosen[c]];
    for (int skip = 0; skip < 4; ++skip) {
      Polygon face;
      for (int k = 0; k < 4; ++k) {
        if (k != skip) face.push_back(t[k]);
      }
      faces.push_back({face, kComponentColours[c]});
    }
  }
  return Scaled(points, faces);
}

}  // namespace

// An unlisted code gives an empty Solid rather than a failure, so the caller has to tell the two
// apart.
Solid StarSolid(int stepCode) {
  switch (stepCode) {
    case 335: return IcosahedronNeighbourFaces(1, 4);
    case 336: return GreatIcosahedron();
    case 337: return GreatStellatedDodecahedron();
    case 338: return IcosahedronNeighbourFaces(2, 3);
    case 339: return StellaOctangula();
    case 347: return CubeAndOctahedron();
    case 350: return RhombicuboctahedronStar(true, true);
    case 593: return GreatCubicuboctahedron();
    case 595: return FiveOctahedra();
    case 596: return RhombicuboctahedronStar(false, false);
    case 598: return SmallDitrigonalIcosidodecahedron();
    case 599: return FiveTetrahedra();
    default: return {};
  }
}

}  // namespace polygen
