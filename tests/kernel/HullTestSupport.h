#pragma once
// Shared checks of the convex hull tests: generators standing in for the program's one, an
// independent brute-force hull volume, and the invariants every hull output must keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "kernel/Face.h"
#include "kernel/Point.h"
#include "base/RandomSource.h"

namespace hull_test {

// The program's grid rule over a seeded engine.
class SeededRandomSource : public RandomRealSource {
 public:
  explicit SeededRandomSource(unsigned seed) : engine_(seed) {}
  Real RandomReal(Real a, Real b) override {
    return RandomRealFromDraw(a, b, static_cast<int>(engine_() & 0x7fffffffu));
  }

 private:
  std::mt19937 engine_;
};

// Plays back a fixed list of values in [0, 1) (scaled to [a, b)), then repeats the last one: lets a
// test put the first directions of the hull where the data has ties.
class ScriptedRandomSource : public RandomRealSource {
 public:
  explicit ScriptedRandomSource(std::vector<Real> values) : values_(std::move(values)) {}
  Real RandomReal(Real a, Real b) override {
    const Real r = values_[std::min(next_, values_.size() - 1)];
    ++next_;
    return a + r * (b - a);
  }
  std::size_t Draws() const { return next_; }

 private:
  std::vector<Real> values_;
  std::size_t next_ = 0;
};

inline Point3 HullCross(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Real HullDot(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Real HullLength(const Point3& a) { return std::sqrt(HullDot(a, a)); }

// Outward area vector of a face: sum of (v[i] - v[0]) x (v[i+1] - v[0]); length twice the area.
inline Point3 FaceAreaVector(const Point3* points, const Face& face) {
  Point3 sum;
  const Point3 v0 = points[face.vertices[0]];
  for (int s = 1; s + 1 < face.vertexCount; ++s) {
    sum = sum + HullCross(points[face.vertices[s]] - v0, points[face.vertices[s + 1]] - v0);
  }
  return sum;
}

// Brute force for points in general position (no four in one plane): a triangle is a hull facet
// when every other point lies strictly on one side of its plane; the volume is the sum of the
// tetrahedra from the centroid. Shares no code with the gift wrapping.
inline Real BruteForceHullVolume(const std::vector<Point3>& p) {
  const std::size_t n = p.size();
  Point3 centre;
  for (const Point3& q : p) centre = centre + q;
  centre = centre * (1.0 / static_cast<Real>(n));
  Real volume = 0;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      for (std::size_t k = j + 1; k < n; ++k) {
        const Point3 normal = HullCross(p[j] - p[i], p[k] - p[i]);
        int above = 0;
        int below = 0;
        for (std::size_t m = 0; m < n; ++m) {
          if (m == i || m == j || m == k) continue;
          (HullDot(p[m] - p[i], normal) > 0 ? above : below)++;
        }
        if (above == 0 || below == 0) {
          volume += std::fabs(HullDot(p[i] - centre, normal)) / 6.0;
        }
      }
    }
  }
  return volume;
}

struct HullCounts {
  int vertices = 0;
  int edges = 0;
  int faces = 0;
};

// Checks the record fields, planarity, the outward sense of every face, that every input point lies
// inside or on the hull, and (for a solid hull) that the faces close up: each directed edge is used
// once and its reverse once. Returns the counts for the Euler characteristic.
inline HullCounts CheckHullInvariants(const std::vector<Point3>& points, const std::vector<Face>& faces,
                                      Real tolerance, bool solid = true) {
  HullCounts counts;
  std::set<short> vertices;
  std::map<std::pair<short, short>, int> directed;
  for (const Face& face : faces) {
    const int c = face.vertexCount;
    EXPECT_GE(c, 3);
    EXPECT_LE(c, FACE_MAX_VERTICES);
    EXPECT_EQ(face.exists, 1);
    EXPECT_EQ(face.fillColor, 1);
    EXPECT_EQ(face.pen.color, 0);
    EXPECT_EQ(face.pen.width, 0);
    EXPECT_EQ(face.pen.style, 0);
    EXPECT_EQ(face.flag, 0);
    EXPECT_EQ(face.vertices[c], face.vertices[0]);
    for (int s = c + 1; s < FACE_VERTEX_SLOTS; ++s) EXPECT_EQ(face.vertices[s], -1);
    Point3 normal = FaceAreaVector(points.data(), face);
    const Real doubleArea = HullLength(normal);
    EXPECT_GT(doubleArea, 0.0L);
    if (doubleArea <= 0) continue;
    normal = normal * (1.0 / doubleArea);
    const Point3 v0 = points[face.vertices[0]];
    // The first three vertices alone give the outward normal: they are corners.
    const Point3 firstThree = HullCross(points[face.vertices[1]] - v0, points[face.vertices[2]] - v0);
    EXPECT_GT(HullDot(firstThree, normal), 0.0L);
    for (int s = 0; s < c; ++s) {
      EXPECT_LE(std::fabs(HullDot(points[face.vertices[s]] - v0, normal)), tolerance) << "face not flat";
      vertices.insert(face.vertices[s]);
      directed[{face.vertices[s], face.vertices[s + 1]}]++;
    }
    for (const Point3& q : points) {
      EXPECT_LE(HullDot(q - v0, normal), tolerance) << "a point lies outside a face";
    }
  }
  if (solid) {
    for (const auto& [edge, uses] : directed) {
      EXPECT_EQ(uses, 1) << "edge " << edge.first << "-" << edge.second << " used twice";
      EXPECT_EQ(directed.count({edge.second, edge.first}), 1u)
          << "edge " << edge.first << "-" << edge.second << " has no reverse";
    }
  }
  counts.vertices = static_cast<int>(vertices.size());
  counts.edges = static_cast<int>(directed.size() / 2);
  counts.faces = static_cast<int>(faces.size());
  return counts;
}

// Rotation by the unit quaternion (w, x, y, z) normalised from the given values.
inline Point3 RotateByQuaternion(Point3 p, Real w, Real x, Real y, Real z) {
  const Real n = std::sqrt(w * w + x * x + y * y + z * z);
  w /= n;
  x /= n;
  y /= n;
  z /= n;
  const Point3 u{x, y, z};
  const Point3 t = HullCross(u, p) * 2.0;
  return p + t * w + HullCross(u, t);
}

// The eight corners of the box [0, a] x [0, b] x [0, c].
inline std::vector<Point3> BoxCorners(Real a, Real b, Real c) {
  std::vector<Point3> corners;
  for (int i = 0; i < 8; ++i) {
    corners.push_back({(i & 1) ? a : 0.0, (i & 2) ? b : 0.0, (i & 4) ? c : 0.0});
  }
  return corners;
}

// The twelve midpoints of the edges of the box [0, a] x [0, b] x [0, c].
inline std::vector<Point3> BoxEdgeMidpoints(Real a, Real b, Real c) {
  std::vector<Point3> mids;
  const std::vector<Point3> corners = BoxCorners(a, b, c);
  for (int i = 0; i < 8; ++i) {
    for (int bit = 1; bit < 8; bit <<= 1) {
      if ((i & bit) == 0) mids.push_back((corners[i] + corners[i | bit]) * 0.5);
    }
  }
  return mids;
}

}  // namespace hull_test
