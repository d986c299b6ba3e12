#include "tools/polyhedra/SolvedJohnson.h"

#include <utility>

#include "tools/polyhedra/Solid.h"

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

}  // namespace

std::vector<Vec3> RefinedToUnitEdges(std::vector<Vec3> points) {
  const std::vector<Constraint> constraints = EdgeConstraints(points);
  const std::size_t n = 3 * points.size();
  for (int iteration = 0; iteration < 100; ++iteration) {
    std::vector<std::vector<Real>> normal(n, std::vector<Real>(n, 0));
    std::vector<Real> gradient(n, 0);
    Real worst = 0;
    for (const Constraint& c : constraints) {
      const Vec3 d = points[c.a] - points[c.b];
      const Real r = Dot(d, d) - c.squaredLength;
      worst = std::max(worst, std::fabs(r));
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
    if (worst < 1e-18L) break;
    for (std::size_t i = 0; i < n; ++i) normal[i][i] += 1e-14L;  // the rigid motions are free
    const std::vector<Real> step = Solve(normal, gradient);
    for (std::size_t v = 0; v < points.size(); ++v) {
      points[v] = points[v] - Vec3{step[3 * v], step[3 * v + 1], step[3 * v + 2]};
    }
  }
  return points;
}

std::vector<Vec3> SolvedJohnsonSolid(int number) {
  switch (number) {
    case 84: return SnubDisphenoid();
    case 85: return SnubSquareAntiprism();
    case 86: return Sphenocorona();
    case 87: return AugmentedSphenocorona();
    default: return {};
  }
}

}  // namespace polygen
