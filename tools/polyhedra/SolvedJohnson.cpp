#include "tools/polyhedra/SolvedJohnson.h"

#include <algorithm>
#include <utility>

#include "tools/polyhedra/Solid.h"
#include "tools/polyhedra/Uniform.h"

namespace polygen {

namespace {

struct Constraint {
  int a;
  int b;
  Real squaredLength;
};

// The hull's edges with the lengths they must have: 1, or 2 squared for the diagonal that splits a
// square, plus the square's other diagonal.
std::vector<Constraint> EdgeConstraints(const std::vector<Vec3>& points) {
  const std::vector<Polygon> faces = ConvexHullFaces(points);
  std::vector<Constraint> constraints;
  auto known = [&](int a, int b) {
    for (const Constraint& c : constraints) {
      if ((c.a == a && c.b == b) || (c.a == b && c.b == a)) return true;
    }
    return false;
  };
  for (const Polygon& face : faces) {
    if (face.size() == 4) {
      constraints.push_back({face[0], face[2], 2.0L});
      constraints.push_back({face[1], face[3], 2.0L});
    }
    for (std::size_t i = 0; i < face.size(); ++i) {
      const int a = face[i];
      const int b = face[(i + 1) % face.size()];
      if (known(a, b)) continue;
      const bool diagonal = Distance(points[a], points[b]) > 1.2L;
      constraints.push_back({a, b, diagonal ? 2.0L : 1.0L});
      if (!diagonal) continue;
      // The two triangles on this diagonal: their far corners span the other diagonal.
      std::vector<int> far;
      for (const Polygon& other : faces) {
        if (other.size() != 3) continue;
        int shared = 0, rest = -1;
        for (int v : other) {
          if (v == a || v == b) {
            ++shared;
          } else {
            rest = v;
          }
        }
        if (shared == 2) far.push_back(rest);
      }
      if (far.size() == 2 && !known(far[0], far[1])) constraints.push_back({far[0], far[1], 2.0L});
    }
  }
  return constraints;
}

// Solves the symmetric system m x = rhs (n unknowns) by Gaussian elimination with pivoting.
std::vector<Real> Solve(std::vector<std::vector<Real>> m, std::vector<Real> rhs) {
  const std::size_t n = rhs.size();
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t pivot = col;
    for (std::size_t r = col + 1; r < n; ++r) {
      if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
    }
    std::swap(m[col], m[pivot]);
    std::swap(rhs[col], rhs[pivot]);
    for (std::size_t r = col + 1; r < n; ++r) {
      const Real f = m[r][col] / m[col][col];
      for (std::size_t c = col; c < n; ++c) m[r][c] -= f * m[col][c];
      rhs[r] -= f * rhs[col];
    }
  }
  std::vector<Real> x(n);
  for (std::size_t r = n; r-- > 0;) {
    Real s = rhs[r];
    for (std::size_t c = r + 1; c < n; ++c) s -= m[r][c] * x[c];
    x[r] = s / m[r][r];
  }
  return x;
}

// Moves the points until each pair named by a constraint has its squared distance, by
// Levenberg-Marquardt steps on all coordinates (the rigid motions stay free; the damping keeps the
// steps small along them).
std::vector<Vec3> SolvedForConstraints(std::vector<Vec3> points, const std::vector<Constraint>& constraints) {
  const std::size_t n = 3 * points.size();
  auto cost = [&](const std::vector<Vec3>& at) {
    Real sum = 0;
    for (const Constraint& c : constraints) {
      const Vec3 d = at[c.a] - at[c.b];
      const Real r = Dot(d, d) - c.squaredLength;
      sum += r * r;
    }
    return sum;
  };
  Real damping = 1e-3L;
  for (int iteration = 0; iteration < 2000; ++iteration) {
    const Real before = cost(points);
    if (before < 1e-36L) break;
    std::vector<std::vector<Real>> normal(n, std::vector<Real>(n, 0));
    std::vector<Real> gradient(n, 0);
    for (const Constraint& c : constraints) {
      const Vec3 d = points[c.a] - points[c.b];
      const Real r = Dot(d, d) - c.squaredLength;
      const Real row[2][3] = {{2 * d.x, 2 * d.y, 2 * d.z}, {-2 * d.x, -2 * d.y, -2 * d.z}};
      const std::size_t base[2] = {3 * static_cast<std::size_t>(c.a), 3 * static_cast<std::size_t>(c.b)};
      for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < 3; ++i) {
          gradient[base[s] + i] += row[s][i] * r;
          for (int t = 0; t < 2; ++t) {
            for (int k = 0; k < 3; ++k) normal[base[s] + i][base[t] + k] += row[s][i] * row[t][k];
          }
        }
      }
    }
    for (std::size_t i = 0; i < n; ++i) normal[i][i] += damping * (1 + normal[i][i]);
    const std::vector<Real> step = Solve(normal, gradient);
    std::vector<Vec3> trial = points;
    for (std::size_t v = 0; v < points.size(); ++v) trial[v] = trial[v] - Vec3{step[3 * v], step[3 * v + 1], step[3 * v + 2]};
    if (cost(trial) < before) {
      points = trial;
      damping = std::max(damping * 0.3L, 1e-30L);
    } else {
      damping *= 10;
      if (damping > 1e20L) break;
    }
  }
  return points;
}

std::vector<Vec3> SnubDisphenoid() {
  // q is the positive root of 2x^3 + 11x^2 + 4x - 1 (edge 2 below).
  Real q = 0.17L;
  for (int i = 0; i < 100; ++i) q -= (((2 * q + 11) * q + 4) * q - 1) / ((6 * q + 22) * q + 4);
  const Real r = std::sqrt(q);
  const Real s = std::sqrt((1 - q) / (2 * q));
  const Real t = 2 * r * s;
  std::vector<Vec3> points{{t, r, 0}, {-t, r, 0}, {0, -r, t}, {0, -r, -t},
                           {1, -s, 0}, {-1, -s, 0}, {0, s, 1}, {0, s, -1}};
  for (Vec3& p : points) p = p * 0.5L;
  return points;
}

// D4d: the top square at height a, the middle corners alternately at heights b and -b on radius r.
std::vector<Vec3> SnubSquareAntiprism() {
  const Real big = 1 / std::sqrt(2.0L);
  const Real c45 = std::cos(kPi / 4);
  auto residuals = [&](const Real x[3], Real f[3]) {
    const Real a = x[0], b = x[1], r = x[2];
    f[0] = big * big + r * r - 2 * big * r * c45 + (a - b) * (a - b) - 1;  // top corner to upper middle
    f[1] = (r - big) * (r - big) + (a + b) * (a + b) - 1;                   // upper middle to bottom corner
    f[2] = 2 * r * r * (1 - c45) + 4 * b * b - 1;                           // around the middle belt
  };
  Real x[3] = {0.8L, 0.3L, 1.0L};
  for (int iteration = 0; iteration < 200; ++iteration) {
    Real f[3];
    residuals(x, f);
    std::vector<std::vector<Real>> j(3, std::vector<Real>(3));
    for (int c = 0; c < 3; ++c) {
      Real moved[3] = {x[0], x[1], x[2]};
      const Real h = 1e-9L;
      moved[c] += h;
      Real g[3];
      residuals(moved, g);
      for (int r = 0; r < 3; ++r) j[r][c] = (g[r] - f[r]) / h;
    }
    const std::vector<Real> step = Solve(j, {f[0], f[1], f[2]});
    for (int c = 0; c < 3; ++c) x[c] -= step[c];
  }
  const Real a = x[0], b = x[1], r = x[2];
  std::vector<Vec3> points;
  for (int k = 0; k < 4; ++k) {
    const Real angle = k * kPi / 2;
    points.push_back({big * std::cos(angle), big * std::sin(angle), a});
  }
  for (int k = 0; k < 4; ++k) {
    const Real up = kPi / 4 + k * kPi / 2, down = k * kPi / 2;
    points.push_back({r * std::cos(up), r * std::sin(up), b});
    points.push_back({r * std::cos(down), r * std::sin(down), -b});
  }
  for (int k = 0; k < 4; ++k) {
    const Real angle = kPi / 4 + k * kPi / 2;
    points.push_back({big * std::cos(angle), big * std::sin(angle), -a});
  }
  return RefinedToUnitEdges(points);
}

// Orbit of the point under the mirrors x = 0 and y = 0.
void AddMirrored(std::vector<Vec3>& points, Vec3 p) {
  AddUnique(points, p);
  AddUnique(points, {-p.x, p.y, p.z});
  AddUnique(points, {p.x, -p.y, p.z});
  AddUnique(points, {-p.x, -p.y, p.z});
}

std::vector<Vec3> Sphenocorona() {
  // k is a root of 60x^4 - 48x^3 - 100x^2 + 56x + 23 near 0.85 (edge 2 below).
  Real k = 0.85L;
  for (int i = 0; i < 100; ++i) {
    const Real f = (((60 * k - 48) * k - 100) * k + 56) * k + 23;
    const Real d = ((240 * k - 144) * k - 200) * k + 56;
    k -= f / d;
  }
  const Real w = std::sqrt(1 - k * k);
  std::vector<Vec3> points;
  AddMirrored(points, {0, 1, 2 * w});
  AddMirrored(points, {2 * k, 1, 0});
  AddMirrored(points, {0, 1 + std::sqrt((3 - 4 * k * k) / (1 - k * k)), (1 - 2 * k * k) / w});
  AddMirrored(points, {1, 0, -std::sqrt(2 + 4 * k - 4 * k * k)});
  for (Vec3& p : points) p = p * 0.5L;
  return RefinedToUnitEdges(points);
}

std::vector<Vec3> AugmentedSphenocorona() {
  std::vector<Vec3> points = Sphenocorona();
  for (const Polygon& face : ConvexHullFaces(points)) {
    if (face.size() != 4) continue;
    points.push_back(FaceCentroid(points, face) + FaceNormal(points, face) * std::sqrt(0.5L));
    break;
  }
  return points;
}

std::vector<Vec3> Bilunabirotunda() {
  // Squares in the planes x = +-phi/2, each with triangles on its edges across z; the pentagons
  // run from the vertices on the y axis over the vertices (+-1/2, 0, +-phi^2/2).
  std::vector<Vec3> points;
  for (int s = 0; s < 8; ++s) {
    points.push_back({(s & 1) ? -kPhi / 2 : kPhi / 2, (s & 2) ? -0.5L : 0.5L, (s & 4) ? -0.5L : 0.5L});
  }
  for (int s = 0; s < 4; ++s) points.push_back({(s & 1) ? -0.5L : 0.5L, 0, (s & 2) ? -kPhi * kPhi / 2 : kPhi * kPhi / 2});
  points.push_back({0, kPhi / 2, 0});
  points.push_back({0, -kPhi / 2, 0});
  return points;
}

// Moves the points until every face given is a regular polygon of edge 1: each pair of a face's
// corners gets the distance of those corners in the regular polygon.
std::vector<Vec3> SolvedForRegularFaces(const std::vector<Vec3>& points, const std::vector<Polygon>& faces) {
  std::vector<Constraint> constraints;
  for (const Polygon& face : faces) {
    const int n = static_cast<int>(face.size());
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        const Real chord = std::sin((j - i) * kPi / n) / std::sin(kPi / n);
        constraints.push_back({face[i], face[j], chord * chord});
      }
    }
  }
  return SolvedForConstraints(points, constraints);
}

std::vector<Vec3> TriangularHebesphenorotunda() {
  // The top is a cap of the icosidodecahedron: a triangle t, three pentagons (t_s, x_s, q_s, y_s,
  // t_s+1) and three triangles (t_s, y_s-1, x_s); below it three squares, six plus three triangles
  // and the hexagon h.
  std::vector<Vec3> ico = Icosidodecahedron();
  Vec3 axis;
  Polygon top;
  for (const Polygon& face : ConvexHullFaces(ico)) {
    if (face.size() == 3) {
      axis = FaceNormal(ico, face);
      top = face;
      break;
    }
  }
  const Mat3 up = RotationTaking(axis, {0, 0, 1});
  for (Vec3& p : ico) p = up * p;
  auto angle = [&](int v) { return std::atan2(ico[v].y, ico[v].x); };
  std::sort(top.begin(), top.end(), [&](int a, int b) { return angle(a) < angle(b); });
  auto neighbours = [&](int v) {
    std::vector<int> result;
    for (std::size_t i = 0; i < ico.size(); ++i) {
      if (std::fabs(Distance(ico[i], ico[v]) - 1) < 1e-9L) result.push_back(static_cast<int>(i));
    }
    return result;
  };
  auto inTop = [&](int v) { return std::find(top.begin(), top.end(), v) != top.end(); };
  int x[3], y[3], q[3];
  for (int s = 0; s < 3; ++s) {
    std::vector<int> outer;
    for (int v : neighbours(top[s])) {
      if (!inTop(v)) outer.push_back(v);
    }
    // x_s lies counter-clockwise of t_s, y_s-1 clockwise.
    const Real turn = std::remainder(angle(outer[0]) - angle(top[s]), 2 * kPi);
    x[s] = turn > 0 ? outer[0] : outer[1];
    y[(s + 2) % 3] = turn > 0 ? outer[1] : outer[0];
  }
  for (int s = 0; s < 3; ++s) {
    for (int a : neighbours(x[s])) {
      for (int b : neighbours(y[s])) {
        if (a == b && !inTop(a)) q[s] = a;
      }
    }
  }
  std::vector<Vec3> points;
  for (int s = 0; s < 3; ++s) points.push_back(ico[top[s]]);                 // 0..2: t
  for (int s = 0; s < 3; ++s) points.push_back(ico[x[s]]);                   // 3..5: x
  for (int s = 0; s < 3; ++s) points.push_back(ico[y[s]]);                   // 6..8: y
  for (int s = 0; s < 3; ++s) points.push_back(ico[q[s]]);                   // 9..11: q
  for (int s = 0; s < 3; ++s) {                                              // 12..17: h
    points.push_back(ico[y[(s + 2) % 3]] + Vec3{0, 0, -1});
    points.push_back(ico[x[s]] + Vec3{0, 0, -1});
  }
  auto t = [](int s) { return s % 3; };
  auto X = [](int s) { return 3 + s % 3; };
  auto Y = [](int s) { return 6 + (s + 3) % 3; };
  auto Q = [](int s) { return 9 + s % 3; };
  auto H = [](int k) { return 12 + k % 6; };
  std::vector<Polygon> faces{{0, 1, 2}, {H(0), H(1), H(2), H(3), H(4), H(5)}};
  for (int s = 0; s < 3; ++s) {
    faces.push_back({t(s), X(s), Q(s), Y(s), t(s + 1)});
    faces.push_back({t(s), Y(s + 2), X(s)});
    faces.push_back({H(2 * s), H(2 * s + 1), X(s), Y(s + 2)});
    faces.push_back({H(2 * s + 1), Q(s), X(s)});
    faces.push_back({Q(s), Y(s), H(2 * s + 2)});
    faces.push_back({H(2 * s + 1), H(2 * s + 2), Q(s)});
  }
  return SolvedForRegularFaces(points, faces);
}

bool IsRegularConvex(const std::vector<Vec3>& points) {
  const std::vector<Polygon> faces = ConvexHullFaces(points);
  std::vector<bool> corner(points.size(), false);
  for (const Polygon& face : faces) {
    for (int v : face) corner[v] = true;
  }
  return std::all_of(corner.begin(), corner.end(), [](bool c) { return c; }) &&
         AllFacesRegularUnit(points, faces, 1e-12L);
}

// The sphenomegacorona (blunt false) and the hebesphenomegacorona (blunt true), symmetric in the
// planes x = 0 and y = 0: on top a ridge along y (or a square) with a square hanging on each side,
// at each end of the ridge a vertex P, below a band of triangles down to four vertices Q that two
// triangles close. Of the two diagonals that can close the bottom, the one that gives a convex
// solid with regular faces is taken.
std::vector<Vec3> Megacorona(bool blunt) {
  for (int diagonal = 0; diagonal < 2; ++diagonal) {
    std::vector<Vec3> points;
    const Real half = blunt ? 0.5L : 0;
    // 0..3: top ridge or square (x >= 0 first), y -0.5 then +0.5
    if (blunt) {
      points.insert(points.end(), {{half, -0.5L, 1.2L}, {half, 0.5L, 1.2L}, {-half, -0.5L, 1.2L}, {-half, 0.5L, 1.2L}});
    } else {
      points.insert(points.end(), {{0, -0.5L, 1.2L}, {0, 0.5L, 1.2L}});
    }
    const int a = 0;                        // x >= 0 side of the top: a, a + 1
    const int c = blunt ? 2 : 0;            // x <= 0 side of the top: c, c + 1
    const int b = static_cast<int>(points.size());
    points.insert(points.end(), {{half + 0.8L, -0.5L, 0.6L}, {half + 0.8L, 0.5L, 0.6L}});  // B
    const int d = static_cast<int>(points.size());
    points.insert(points.end(), {{-half - 0.8L, -0.5L, 0.6L}, {-half - 0.8L, 0.5L, 0.6L}});  // C
    const int p = static_cast<int>(points.size());
    points.insert(points.end(), {{0, 1.2L, 0.4L}, {0, -1.2L, 0.4L}});  // P+, P-
    const int q = static_cast<int>(points.size());
    if (diagonal == 0) {
      points.insert(points.end(), {{0.5L, 0, -0.4L}, {0, 0.8L, -0.2L}, {-0.5L, 0, -0.4L}, {0, -0.8L, -0.2L}});
    } else {
      points.insert(points.end(), {{0.8L, 0, -0.2L}, {0, 0.5L, -0.4L}, {-0.8L, 0, -0.2L}, {0, -0.5L, -0.4L}});
    }
    const int b1 = b, b2 = b + 1, c1 = d, c2 = d + 1, pPlus = p, pMinus = p + 1;
    const int q0 = q, q90 = q + 1, q180 = q + 2, q270 = q + 3;
    std::vector<Polygon> faces{{a, a + 1, b2, b1}, {c, c1, c2, c + 1}};
    if (blunt) faces.push_back({a, c, c + 1, a + 1});
    // The ends.
    faces.push_back({a + 1, pPlus, b2});
    faces.push_back({c + 1, c2, pPlus});
    faces.push_back({a, b1, pMinus});
    faces.push_back({c, pMinus, c1});
    if (blunt) {
      faces.push_back({a + 1, c + 1, pPlus});
      faces.push_back({a, pMinus, c});
    }
    // The band from the six-cycle B1 B2 P+ C2 C1 P- down to the four Q.
    const Polygon band[] = {{b1, b2, q0},    {q0, b2, q90},    {b2, pPlus, q90}, {pPlus, c2, q90},
                            {q90, c2, q180}, {c2, c1, q180},   {q180, c1, q270}, {c1, pMinus, q270},
                            {pMinus, b1, q270}, {q270, b1, q0}};
    faces.insert(faces.end(), std::begin(band), std::end(band));
    if (diagonal == 0) {
      faces.push_back({q0, q90, q180});
      faces.push_back({q0, q180, q270});
    } else {
      faces.push_back({q90, q180, q270});
      faces.push_back({q90, q270, q0});
    }
    const std::vector<Vec3> solved = SolvedForRegularFaces(points, faces);
    if (IsRegularConvex(solved)) return solved;
  }
  Fail("no convex solution for the megacorona");
}

// Two roofs (a ridge with a square on each side), the lower one turned a quarter turn, and a band
// of twelve triangles between them; a vertex at each end of each ridge.
std::vector<Vec3> Disphenocingulum() {
  std::vector<Vec3> points{{-0.5L, 0, 1},   {0.5L, 0, 1},   {-0.5L, 0.7L, 0.35L}, {0.5L, 0.7L, 0.35L},
                           {-0.5L, -0.7L, 0.35L}, {0.5L, -0.7L, 0.35L}, {-1.1L, 0, 0.4L}, {1.1L, 0, 0.4L}};
  // The lower half: the upper one turned by a quarter turn about z and reflected in z = 0.
  for (int i = 0; i < 8; ++i) points.push_back({points[i].y, -points[i].x, -points[i].z});
  std::vector<Polygon> faces;
  for (int half = 0; half < 2; ++half) {
    const int o = 8 * half;
    faces.push_back({o + 0, o + 1, o + 3, o + 2});
    faces.push_back({o + 0, o + 4, o + 5, o + 1});
    faces.push_back({o + 0, o + 2, o + 6});
    faces.push_back({o + 0, o + 6, o + 4});
    faces.push_back({o + 1, o + 7, o + 3});
    faces.push_back({o + 1, o + 5, o + 7});
  }
  // The band: the twelve lower vertices of both roofs in order of angle, every three in a row.
  std::vector<int> belt{2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15};
  std::sort(belt.begin(), belt.end(),
            [&](int u, int v) { return std::atan2(points[u].y, points[u].x) < std::atan2(points[v].y, points[v].x); });
  for (std::size_t k = 0; k < belt.size(); ++k) faces.push_back({belt[k], belt[(k + 1) % 12], belt[(k + 2) % 12]});
  std::vector<Vec3> solved = SolvedForRegularFaces(points, faces);
  if (!IsRegularConvex(solved)) Fail("no convex solution for the disphenocingulum");
  return solved;
}

}  // namespace

std::vector<Vec3> RefinedToUnitEdges(const std::vector<Vec3>& points) {
  return SolvedForConstraints(points, EdgeConstraints(points));
}

std::vector<Vec3> SolvedJohnsonSolid(int number) {
  switch (number) {
    case 84: return SnubDisphenoid();
    case 85: return SnubSquareAntiprism();
    case 86: return Sphenocorona();
    case 87: return AugmentedSphenocorona();
    case 88: return Megacorona(false);
    case 89: return Megacorona(true);
    case 90: return Disphenocingulum();
    case 91: return Bilunabirotunda();
    case 92: return TriangularHebesphenorotunda();
    default: return {};
  }
}

}  // namespace polygen
