#pragma once
// Shared helpers of the polyhedra library tests: geometry on table solids, congruence by a rotation
// and a seeded generator for the kernel's hull.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kernel/Point.h"
#include "kernel/RandomSource.h"
#include "space/solids/PolyhedronTable.h"
#include "space/solids/SolidFromTable.h"
#include "tests/kernel/HullTestSupport.h"

namespace solid_test {

// The program's grid rule over a seeded engine, as the hull tests use it.
using SeededRandom = hull_test::SeededRandomSource;

inline Point3 Cross(Point3 a, Point3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline Real Dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Real Length(Point3 a) { return std::sqrt(Dot(a, a)); }
inline Real Distance(Point3 a, Point3 b) { return Length(a - b); }

inline std::string Label(const PolyhedronTable& table) {
  return "StepCode " + std::to_string(table.stepCode) + (table.variant != 0 ? " (variant)" : "");
}

inline LibrarySolid UnitSolid(const PolyhedronTable& table) { return SolidFromTable(table, 1, false, {}); }

// Twice the area vector of a face: its direction is the face's normal by the vertex order.
inline Point3 AreaVector(const LibrarySolid& solid, const std::vector<int>& face) {
  Point3 sum;
  const Point3 p0 = solid.points[face[0]];
  for (std::size_t i = 1; i + 1 < face.size(); ++i) {
    sum = sum + Cross(solid.points[face[i]] - p0, solid.points[face[i + 1]] - p0);
  }
  return sum;
}

// Each undirected edge with the number of faces that use it.
inline std::map<std::pair<int, int>, int> EdgeUse(const LibrarySolid& solid) {
  std::map<std::pair<int, int>, int> use;
  for (const auto& face : solid.faces) {
    for (std::size_t i = 0; i < face.size(); ++i) {
      const int a = face[i], b = face[(i + 1) % face.size()];
      ++use[{std::min(a, b), std::max(a, b)}];
    }
  }
  return use;
}

inline Point3 Mean(const std::vector<Point3>& points) {
  Point3 sum;
  for (const Point3& p : points) sum = sum + p;
  return sum * (1 / static_cast<Real>(points.size()));
}

// Right-handed orthonormal frame of two vectors from the centre that are not on one line.
inline void Frame(Point3 p, Point3 q, Point3 axes[3]) {
  axes[0] = p * (1 / Length(p));
  const Point3 n = Cross(p, q);
  axes[2] = n * (1 / Length(n));
  axes[1] = Cross(axes[2], axes[0]);
}

// The rotation about the mean that takes the frame (f0, f1) of a to the frame (g0, g1) of b, applied
// to every point of a; the image of point i is matched to a point of b (-1 when none is near).
inline std::vector<int> RotatedMatch(const std::vector<Point3>& a, const std::vector<Point3>& b, Point3 f0, Point3 f1,
                                     Point3 g0, Point3 g1, Real tolerance) {
  Point3 from[3], to[3];
  Frame(f0, f1, from);
  Frame(g0, g1, to);
  std::vector<int> match;
  for (const Point3& p : a) {
    const Point3 image = to[0] * Dot(p, from[0]) + to[1] * Dot(p, from[1]) + to[2] * Dot(p, from[2]);
    int found = -1;
    for (std::size_t j = 0; j < b.size() && found < 0; ++j) {
      if (Distance(image, b[j]) < tolerance) found = static_cast<int>(j);
    }
    match.push_back(found);
  }
  return match;
}

// True when a proper rotation about the centre of the vertices takes solid a onto solid b: every
// vertex onto a vertex and every face onto a face. Two vertices of a fix such a rotation by their
// images; every pair of b at the same distances is tried.
inline bool CongruentByRotation(const LibrarySolid& first, const LibrarySolid& second, Real tolerance) {
  std::vector<Point3> a = first.points, b = second.points;
  if (a.size() != b.size() || first.faces.size() != second.faces.size()) return false;
  const Point3 ca = Mean(a), cb = Mean(b);
  for (Point3& p : a) p = p - ca;
  for (Point3& p : b) p = p - cb;
  const Point3 f0 = a[0];
  Point3 f1;
  for (const Point3& p : a) {
    if (Length(Cross(f0, p)) > 1e-3L) {
      f1 = p;
      break;
    }
  }
  std::set<std::set<int>> facesOfB;
  for (const auto& face : second.faces) facesOfB.insert(std::set<int>(face.begin(), face.end()));
  const Real d0 = Length(f0), d1 = Length(f1), d01 = Distance(f0, f1);
  for (const Point3& g0 : b) {
    if (std::fabs(Length(g0) - d0) > tolerance) continue;
    for (const Point3& g1 : b) {
      if (std::fabs(Length(g1) - d1) > tolerance || std::fabs(Distance(g0, g1) - d01) > tolerance) continue;
      const std::vector<int> match = RotatedMatch(a, b, f0, f1, g0, g1, tolerance);
      if (std::find(match.begin(), match.end(), -1) != match.end()) continue;
      bool faces = true;
      for (const auto& face : first.faces) {
        std::set<int> image;
        for (int v : face) image.insert(match[v]);
        faces = faces && facesOfB.count(image) != 0;
      }
      if (faces) return true;
    }
  }
  return false;
}

}  // namespace solid_test
