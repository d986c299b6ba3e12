/*
 * Computes the corner points of a Johnson solid from its number; faces are left to a later convex
 * hull. Numbers up to 48, apart from one written out by hand, stack caps on a shared base ring,
 * with a prism or antiprism between them where needed. Numbers 49 to 83 start from a prism or
 * uniform solid, find suitable faces on its hull, and then add, turn or remove corners there. The
 * remaining numbers are passed on to a separate solver. Lengths assume edge 1 throughout, and
 * corner indices tie faces to the point list they were taken from.
 */
#include "tools/polyhedra/Johnson.h"

#include <functional>
#include <string>

#include "tools/polyhedra/Solid.h"
#include "tools/polyhedra/SolvedJohnson.h"
#include "tools/polyhedra/Uniform.h"

namespace polygen {

namespace {

// Half an edge, 1/2, spans the angle pi/m at the centre, so R sin(pi/m) = 1/2; a hexagon gives R =
// 1.
Real Circumradius(int m) { return 1 / (2 * std::sin(kPi / m)); }
Real Apothem(int m) { return 1 / (2 * std::tan(kPi / m)); }
// The side edge of length 1 is the hypotenuse over the circumradius: m = 4 gives sqrt(1 - 1/2),
// about 0.7071. Only m = 3, 4 and 5 work, since the height is 0 at m = 6 and the root turns
// negative beyond.
Real PyramidHeight(int m) { return std::sqrt(1 - Circumradius(m) * Circumradius(m)); }
Real CupolaHeight(int n) {
  // Horizontal run of the unit square that joins a top edge to the parallel base edge. For n = 4
  // it is 1.2071 - 0.5 = 0.7071, which makes the height 0.7071 too.
  const Real d = Apothem(2 * n) - Apothem(n);
  return std::sqrt(1 - d * d);
}
Real AntiprismHeight(int m) {
  // A corner lies 1 / (2c) sideways from its nearest corners in the other ring, which is turned by
  // pi/m. For m = 3 the height is sqrt(1 - 1/3), about 0.8165.
  const Real c = std::cos(kPi / (2 * m));
  return std::sqrt(1 - 1 / (4 * c * c));
}

// m points of a regular m-gon of edge 1 at height z, the first at angle phase.
std::vector<Vec3> Ring(int m, Real radius, Real z, Real phase) {
  std::vector<Vec3> ring;
  for (int j = 0; j < m; ++j) {
    const Real angle = phase + 2 * kPi * j / m;
    ring.push_back({radius * std::cos(angle), radius * std::sin(angle), z});
  }
  return ring;
}

// A cap stands on its base m-gon in the plane z = 0, whose corners lie at the angles (2j + 1) pi/m;
// the rest of the cap lies above. A cupola's top corner k lies at angle 2 pi k/n, over the base edge
// that carries a triangle; a rotunda's triangles rest on the same base edges as the cupola's.
struct Cap {
  int baseCorners = 0;
  std::vector<Vec3> points;  // without the base ring
};

std::vector<Vec3> BaseRing(int m, Real z, Real turn) { return Ring(m, Circumradius(m), z, kPi / m + turn); }

Cap Pyramid(int m) { return {m, {{0, 0, PyramidHeight(m)}}}; }

// For n = 4 the base corners lie at 22.5, 67.5 degrees and so on, and the top corners at 0, 90,
// 180 and 270, over every other base edge.
Cap Cupola(int n) { return {2 * n, Ring(n, Circumradius(n), CupolaHeight(n), 0)}; }

// Takes half an icosidodecahedron: a pentagon is turned to face up, which puts ten corners on the
// equator z = 0 and ten above it. The equator has to coincide with BaseRing(10), because Stack
// supplies those corners itself.
Cap Rotunda() {
  std::vector<Vec3> ico = Icosidodecahedron();
  Vec3 axis;
  for (const Polygon& face : ConvexHullFaces(ico)) {
    if (face.size() == 5) {
      axis = FaceNormal(ico, face);
      break;
    }
  }
  const Mat3 up = RotationTaking(axis, {0, 0, 1});
  for (Vec3& p : ico) p = up * p;
  // Turn the equator so that a base corner lies at pi/10.
  Real baseAngle = 0;
  // One equatorial corner is enough to fix the turn, since the ten are evenly spaced and the
  // others follow.
  for (const Vec3& p : ico) {
    if (std::fabs(p.z) < 1e-9L) {
      baseAngle = std::atan2(p.y, p.x);
      break;
    }
  }
  Mat3 turn = Rotation({0, 0, 1}, kPi / 10 - baseAngle);
  // The triangles' apexes (the lowest corners above the equator) must lie at the angles 2 pi k/5.
  Real lowest = 1e9L;
  for (const Vec3& p : ico) {
    if (p.z > 1e-9L) lowest = std::min(lowest, p.z);
  }
  for (const Vec3& p : ico) {
    if (std::fabs(p.z - lowest) < 1e-9L) {
      const Vec3 q = turn * p;
      // k measures the apex angle in steps of 72 degrees. An apex at 36 degrees gives 0.5, so a
      // further 36 degrees is added, which maps the equator onto itself and brings the apexes to
      // whole steps.
      const Real k = std::atan2(q.y, q.x) / (2 * kPi / 5);
      if (std::fabs(k - std::round(k)) > 1e-6L) turn = Rotation({0, 0, 1}, kPi / 5) * turn;
      break;
    }
  }
  Cap cap{10, {}};
  for (const Vec3& p : ico) {
    if (p.z > 1e-9L) cap.points.push_back(turn * p);
  }
  return cap;
}

enum class Middle { None, Prism, Antiprism };

// A cap on top, an optional prism or antiprism below its base and an optional second cap, mirrored,
// at the bottom; gyro turns the bottom cap by one base corner.
std::vector<Vec3> Stack(const Cap& top, Middle middle, const Cap* bottom, bool gyro) {
  // Both caps need the same number of base corners, as only the top's count is used; a cupola c5
  // and a rotunda both have 10.
  const int m = top.baseCorners;
  std::vector<Vec3> points = top.points;
  for (const Vec3& p : BaseRing(m, 0, 0)) points.push_back(p);
  Real depth = 0;
  Real turn = 0;
  if (middle == Middle::Prism) {
    depth = 1;
    for (const Vec3& p : BaseRing(m, -depth, 0)) points.push_back(p);
  } else if (middle == Middle::Antiprism) {
    depth = AntiprismHeight(m);
    // The lower ring is turned by half a step, and the bottom cap must turn with it to stay on its
    // corners.
    turn = kPi / m;
    for (const Vec3& p : BaseRing(m, -depth, turn)) points.push_back(p);
  }
  if (bottom != nullptr) {
    // One corner step maps the base ring onto itself but moves a cupola's top: with m = 8 it is 45
    // degrees, while the top square repeats only every 90.
    if (gyro) turn += 2 * kPi / m;
    const Mat3 rotate = Rotation({0, 0, 1}, turn);
    // Negating z mirrors the cap, and subtracting depth hangs it from the lower ring: a height of
    // 0.7071 below a prism ends at z = -1.7071.
    for (const Vec3& p : bottom->points) points.push_back(rotate * Vec3{p.x, p.y, -p.z - depth});
  }
  return Unique(points);
}

// The corners are indices into the point list the face was found in. They stay valid while points
// are appended or moved in place, but not after points are removed.
struct HullFace {
  Polygon corners;
  Vec3 centroid;
  Vec3 normal;
};

std::vector<HullFace> FacesWithCorners(const std::vector<Vec3>& points, std::size_t corners) {
  std::vector<HullFace> result;
  for (const Polygon& face : ConvexHullFaces(points)) {
    if (face.size() == corners) result.push_back({face, FaceCentroid(points, face), FaceNormal(points, face)});
  }
  return result;
}

bool Near(Real a, Real b) { return std::fabs(a - b) < 1e-9L; }

// Positions in faces of a first face and others whose normals meet the first's (and each other's)
// at the cosine given: count faces in all.
std::vector<std::size_t> FacesAtCosine(const std::vector<HullFace>& faces, Real cosine, std::size_t count) {
  // Position 0 is taken unconditionally, so faces must not be empty. With count 1 the cosine is
  // never read, which is why callers pass 0 there.
  std::vector<std::size_t> chosen{0};
  // Depth-first search with backtracking: candidates are tried in increasing position, each must
  // fit all those chosen so far, and a choice that leads nowhere is popped again.
  std::function<bool(std::size_t)> extend = [&](std::size_t from) {
    if (chosen.size() == count) return true;
    for (std::size_t i = from; i < faces.size(); ++i) {
      bool fits = true;
      for (std::size_t c : chosen) fits = fits && Near(Dot(faces[c].normal, faces[i].normal), cosine);
      if (!fits) continue;
      chosen.push_back(i);
      if (extend(i + 1)) return true;
      chosen.pop_back();
    }
    return false;
  };
  if (!extend(1)) Fail("no faces in the wanted position");
  return chosen;
}

std::vector<Vec3> AddPyramid(std::vector<Vec3> points, const HullFace& face) {
  // The apex goes outward from the centroid, so the normal must be a unit vector pointing out of
  // the solid, and the face may have at most five corners.
  points.push_back(face.centroid + face.normal * PyramidHeight(static_cast<int>(face.corners.size())));
  return points;
}

// Sets a cupola on a 2n-gon face; of the two ways to turn it, the one that keeps every face regular.
std::vector<Vec3> AddCupola(const std::vector<Vec3>& points, const HullFace& face) {
  const int n = static_cast<int>(face.corners.size()) / 2;
  for (int parity = 0; parity < 2; ++parity) {
    std::vector<Vec3> result = points;
    const Vec3 top = face.centroid + face.normal * CupolaHeight(n);
    for (int k = 0; k < n; ++k) {
      // Parity picks which alternate edges lie under the top corners. On an octagon, parity 0 uses
      // edges 0-1, 2-3, 4-5 and 6-7, and parity 1 uses 1-2, 3-4, 5-6 and 7-0, where the modulo
      // wraps round.
      const Vec3 a = points[face.corners[2 * k + parity]];
      const Vec3 b = points[face.corners[(2 * k + parity + 1) % (2 * n)]];
      const Vec3 direction = Unit((a + b) * 0.5L - face.centroid);
      result.push_back(top + direction * Circumradius(n));
    }
    // The hull of the whole solid is tested, not just the new cap, because the turn also decides
    // how the cap's faces meet their neighbours across the seam.
    if (AllFacesRegularUnit(result, ConvexHullFaces(result), 1e-12L)) return result;
  }
  Fail("no regular way to set a cupola on the face");
}

// Matches by index, not by position in space. Later points move down, so indices into the old list
// do not fit the result; a repeated index in removed does no harm.
std::vector<Vec3> Without(const std::vector<Vec3>& points, const Polygon& removed) {
  std::vector<Vec3> result;
  for (std::size_t i = 0; i < points.size(); ++i) {
    bool keep = true;
    for (int r : removed) keep = keep && static_cast<int>(i) != r;
    if (keep) result.push_back(points[i]);
  }
  return result;
}

std::vector<Vec3> Gyrated(std::vector<Vec3> points, const HullFace& pentagon) {
  // The axis passes through the origin, so the solid must be centred there. Turning the five
  // pentagon corners by 36 degrees turns the whole cupola, as its decagonal base maps onto itself.
  const Mat3 turn = Rotation(pentagon.normal, kPi / 5);
  for (int v : pentagon.corners) points[v] = turn * points[v];
  return points;
}

const Real kMeta = -1 / std::sqrt(5.0L);  // cosine between non-adjacent, non-opposite 5-fold axes

// A cap without points leaves just the two rings, at z = 0 and z = -1.
std::vector<Vec3> Prism(int m) { return Stack({m, {}}, Middle::Prism, nullptr, false); }

// Augments the faces with the given corner count: the first, or the first and others at the cosine.
std::vector<Vec3> Augmented(const std::vector<Vec3>& base, std::size_t corners, Real cosine, std::size_t count,
                            bool cupola) {
  // Faces are found once, on the base. Their indices still hold in result because both Add
  // functions only append points.
  const std::vector<HullFace> faces = FacesWithCorners(base, corners);
  std::vector<Vec3> result = base;
  for (std::size_t i : FacesAtCosine(faces, cosine, count)) {
    result = cupola ? AddCupola(result, faces[i]) : AddPyramid(result, faces[i]);
  }
  return result;
}

// The rhombicosidodecahedron with some of its pentagonal cupolas gyrated (g) or removed (d), the
// cupolas named in order by a string over the chosen pentagons.
std::vector<Vec3> AlteredRhombicosidodecahedron(Real cosine, const std::string& actions) {
  const std::vector<Vec3> base = Rhombicosidodecahedron();
  const std::vector<HullFace> pentagons = FacesWithCorners(base, 5);
  // The length of the string sets how many pentagons are picked: "dgg" removes the first cupola
  // and turns the next two.
  const std::vector<std::size_t> chosen = FacesAtCosine(pentagons, cosine, actions.size());
  std::vector<Vec3> points = base;
  Polygon removed;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const HullFace& pentagon = pentagons[chosen[i]];
    if (actions[i] == 'g') {
      points = Gyrated(points, pentagon);
    } else {
      // Removals are gathered and carried out together at the end, since dropping points earlier
      // would shift the indices that later turns rely on.
      removed.insert(removed.end(), pentagon.corners.begin(), pentagon.corners.end());
    }
  }
  return Without(points, removed);
}

std::vector<Vec3> DiminishedIcosahedron(std::size_t count) {
  const std::vector<Vec3> ico = Icosahedron();
  // Vertices as unit directions stand in for faces: pick mutually non-adjacent, non-opposite ones.
  std::vector<HullFace> asFaces;
  // Only the normal matters to the search. Neighbouring vertices have cosine +1/sqrt(5) and
  // opposite ones -1, so kMeta excludes both.
  for (std::size_t i = 0; i < ico.size(); ++i) asFaces.push_back({{static_cast<int>(i)}, ico[i], Unit(ico[i])});
  Polygon removed;
  for (std::size_t i : FacesAtCosine(asFaces, kMeta, count)) removed.push_back(static_cast<int>(i));
  return Without(ico, removed);
}

std::vector<Vec3> AugmentedTridiminishedIcosahedron() {
  const std::vector<Vec3> base = DiminishedIcosahedron(3);
  const std::vector<Polygon> faces = ConvexHullFaces(base);
  // The triangle whose three neighbours are the pentagons.
  for (const Polygon& triangle : faces) {
    if (triangle.size() != 3) continue;
    int pentagonNeighbours = 0;
    for (const Polygon& other : faces) {
      if (other.size() != 5) continue;
      int shared = 0;
      for (int v : triangle) {
        for (int w : other) shared += v == w;
      }
      // Two shared corners mean a common edge; touching at a single corner does not count.
      pentagonNeighbours += shared == 2;
    }
    if (pentagonNeighbours == 3) {
      return AddPyramid(base, {triangle, FaceCentroid(base, triangle), FaceNormal(base, triangle)});
    }
  }
  // Control must not come back from Fail, as no value is returned after it.
  Fail("no triangle between the three pentagons");
}

std::vector<Vec3> Gyrobifastigium() {
  // Height of a unit triangle. Two triangular prisms share the unit square at z = 0, with the
  // upper ridge along x and the lower along y; a ridge end is sqrt(0.25 + 0.75) = 1 from its
  // nearest square corners.
  const Real h = std::sqrt(3.0L) / 2;
  return {{0.5L, 0.5L, 0},  {-0.5L, 0.5L, 0}, {-0.5L, -0.5L, 0}, {0.5L, -0.5L, 0},
          {0.5L, 0, h},     {-0.5L, 0, h},    {0, 0.5L, -h},     {0, -0.5L, -h}};
}

}  // namespace

std::vector<Vec3> JohnsonSolid(int number) {
  // All the caps are built on every call, whichever number is asked for. Stack receives the bottom
  // cap as a pointer to one of these locals and uses it only during the call.
  const Cap p3 = Pyramid(3), p4 = Pyramid(4), p5 = Pyramid(5);
  const Cap c3 = Cupola(3), c4 = Cupola(4), c5 = Cupola(5), r5 = Rotunda();
  const Middle none = Middle::None, prism = Middle::Prism, anti = Middle::Antiprism;
  switch (number) {
    case 1: return Stack(p4, none, nullptr, false);
    case 2: return Stack(p5, none, nullptr, false);
    case 3: return Stack(c3, none, nullptr, false);
    case 4: return Stack(c4, none, nullptr, false);
    case 5: return Stack(c5, none, nullptr, false);
    case 6: return Stack(r5, none, nullptr, false);
    case 7: return Stack(p3, prism, nullptr, false);
    case 8: return Stack(p4, prism, nullptr, false);
    case 9: return Stack(p5, prism, nullptr, false);
    case 10: return Stack(p4, anti, nullptr, false);
    case 11: return Stack(p5, anti, nullptr, false);
    case 12: return Stack(p3, none, &p3, false);
    case 13: return Stack(p5, none, &p5, false);
    case 14: return Stack(p3, prism, &p3, false);
    case 15: return Stack(p4, prism, &p4, false);
    case 16: return Stack(p5, prism, &p5, false);
    case 17: return Stack(p4, anti, &p4, false);
    case 18: return Stack(c3, prism, nullptr, false);
    case 19: return Stack(c4, prism, nullptr, false);
    case 20: return Stack(c5, prism, nullptr, false);
    case 21: return Stack(r5, prism, nullptr, false);
    case 22: return Stack(c3, anti, nullptr, false);
    case 23: return Stack(c4, anti, nullptr, false);
    case 24: return Stack(c5, anti, nullptr, false);
    case 25: return Stack(r5, anti, nullptr, false);
    case 26: return Gyrobifastigium();
    // Three pairings have no case because they give uniform solids: c3 on c3 gyrated is the
    // cuboctahedron, r5 on r5 gyrated the icosidodecahedron, and c4 on c4 ungyrated with a prism
    // between them the rhombicuboctahedron.
    case 27: return Stack(c3, none, &c3, false);
    case 28: return Stack(c4, none, &c4, false);
    case 29: return Stack(c4, none, &c4, true);
    case 30: return Stack(c5, none, &c5, false);
    case 31: return Stack(c5, none, &c5, true);
    case 32: return Stack(c5, none, &r5, false);
    case 33: return Stack(c5, none, &r5, true);
    case 34: return Stack(r5, none, &r5, false);
    case 35: return Stack(c3, prism, &c3, false);
    case 36: return Stack(c3, prism, &c3, true);
    case 37: return Stack(c4, prism, &c4, true);
    case 38: return Stack(c5, prism, &c5, false);
    case 39: return Stack(c5, prism, &c5, true);
    case 40: return Stack(c5, prism, &r5, false);
    case 41: return Stack(c5, prism, &r5, true);
    case 42: return Stack(r5, prism, &r5, false);
    case 43: return Stack(r5, prism, &r5, true);
    // With an antiprism between the caps, gyro would only produce the mirror image, so false is
    // enough.
    case 44: return Stack(c3, anti, &c3, false);
    case 45: return Stack(c4, anti, &c4, false);
    case 46: return Stack(c5, anti, &c5, false);
    case 47: return Stack(c5, anti, &r5, false);
    case 48: return Stack(r5, anti, &r5, false);
    case 49: return Augmented(Prism(3), 4, 0, 1, false);
    // The cosine selects faces by the angle between their normals: the squares of a triangular
    // prism are 120 degrees apart, hence -0.5.
    case 50: return Augmented(Prism(3), 4, -0.5L, 2, false);
    case 51: return Augmented(Prism(3), 4, -0.5L, 3, false);
    case 52: return Augmented(Prism(5), 4, 0, 1, false);
    // Adjacent squares of a pentagonal prism are 72 degrees apart; the cosine of 144 degrees picks
    // two that do not touch.
    case 53: return Augmented(Prism(5), 4, std::cos(4 * kPi / 5), 2, false);
    case 54: return Augmented(Prism(6), 4, 0, 1, false);
    case 55: return Augmented(Prism(6), 4, -1, 2, false);
    case 56: return Augmented(Prism(6), 4, -0.5L, 2, false);
    case 57: return Augmented(Prism(6), 4, -0.5L, 3, false);
    case 58: return Augmented(Dodecahedron(), 5, 0, 1, false);
    case 59: return Augmented(Dodecahedron(), 5, -1, 2, false);
    case 60: return Augmented(Dodecahedron(), 5, kMeta, 2, false);
    case 61: return Augmented(Dodecahedron(), 5, kMeta, 3, false);
    case 62: return DiminishedIcosahedron(2);
    case 63: return DiminishedIcosahedron(3);
    case 64: return AugmentedTridiminishedIcosahedron();
    case 65: return Augmented(TruncatedTetrahedron(), 6, 0, 1, true);
    case 66: return Augmented(TruncatedCube(), 8, 0, 1, true);
    case 67: return Augmented(TruncatedCube(), 8, -1, 2, true);
    case 68: return Augmented(TruncatedDodecahedron(), 10, 0, 1, true);
    case 69: return Augmented(TruncatedDodecahedron(), 10, -1, 2, true);
    case 70: return Augmented(TruncatedDodecahedron(), 10, kMeta, 2, true);
    case 71: return Augmented(TruncatedDodecahedron(), 10, kMeta, 3, true);
    case 72: return AlteredRhombicosidodecahedron(0, "g");
    case 73: return AlteredRhombicosidodecahedron(-1, "gg");
    case 74: return AlteredRhombicosidodecahedron(kMeta, "gg");
    case 75: return AlteredRhombicosidodecahedron(kMeta, "ggg");
    case 76: return AlteredRhombicosidodecahedron(0, "d");
    case 77: return AlteredRhombicosidodecahedron(-1, "dg");
    case 78: return AlteredRhombicosidodecahedron(kMeta, "dg");
    case 79: return AlteredRhombicosidodecahedron(kMeta, "dgg");
    case 80: return AlteredRhombicosidodecahedron(-1, "dd");
    case 81: return AlteredRhombicosidodecahedron(kMeta, "dd");
    case 82: return AlteredRhombicosidodecahedron(kMeta, "ddg");
    case 83: return AlteredRhombicosidodecahedron(kMeta, "ddd");
    // Takes 84 to 92, and also any number outside 1 to 92.
    default: return SolvedJohnsonSolid(number);
  }
}

}  // namespace polygen
