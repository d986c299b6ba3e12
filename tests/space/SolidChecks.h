#pragma once
// Checks of a solid's faces made without the figure's own plane code: the faces' corners as positions, their
// normals by the area vector of each polygon, whether they are flat, whether every edge is met by exactly two
// faces running it in opposite directions, and the lengths of the edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "figure/ExprPointResolver.h"
#include "space/model/SpaceFigure.h"

// A space figure whose typed numbers may begin with a minus, as in every window.
class TypedSpaceFigure : public SpaceFigure {
 public:
  TypedSpaceFigure() { Evaluator().SetResolver(&minus_); }
  ~TypedSpaceFigure() override { Evaluator().SetResolver(nullptr); }

 private:
  ExprUnaryMinusResolver minus_;
};

struct SolidFaces {
  std::vector<std::vector<int>> faces;  // point numbers, in the order of the face
  std::vector<Point3> positions;        // position of every point 0..last
};

inline SolidFaces FacesOf(const SpaceFigure& figure, int firstFace = 0) {
  SolidFaces solid;
  for (int f = firstFace; f <= figure.LastFace(); ++f) {
    const Face& face = figure.FaceAt(f);
    std::vector<int> list;
    for (int k = 0; k < face.vertexCount; ++k) list.push_back(face.vertices[k]);
    solid.faces.push_back(list);
  }
  for (int i = 0; i <= figure.Points().LastPoint(); ++i) solid.positions.push_back(figure.Position(i));
  return solid;
}

// The area vector of a polygon: half the sum of the cross products of consecutive corners about the first.
inline Point3 AreaVector(const SolidFaces& solid, const std::vector<int>& face) {
  Point3 sum;
  const Point3& o = solid.positions[static_cast<std::size_t>(face[0])];
  for (std::size_t k = 1; k + 1 < face.size(); ++k) {
    const Point3 a = solid.positions[static_cast<std::size_t>(face[k])] - o;
    const Point3 b = solid.positions[static_cast<std::size_t>(face[k + 1])] - o;
    sum = sum + Point3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  return 0.5L * sum;
}

inline Point3 Centroid(const SolidFaces& solid, const std::vector<int>& points) {
  Point3 sum;
  for (const int p : points) sum = sum + solid.positions[static_cast<std::size_t>(p)];
  return (1.0L / static_cast<Real>(points.size())) * sum;
}

inline Real Length(const Point3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
inline Real Dot(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Every corner of every face lies in the plane of the face (within tol of the plane through its centroid).
inline void ExpectFlatFaces(const SolidFaces& solid, Real tol) {
  for (std::size_t f = 0; f < solid.faces.size(); ++f) {
    const std::vector<int>& face = solid.faces[f];
    Point3 n = AreaVector(solid, face);
    const Real area = Length(n);
    ASSERT_GT(area, 0) << "face " << f << " has no area";
    n = (1 / area) * n;
    const Point3 c = Centroid(solid, face);
    for (const int p : face) {
      EXPECT_NEAR(static_cast<double>(Dot(n, solid.positions[static_cast<std::size_t>(p)] - c)), 0,
                  static_cast<double>(tol))
          << "face " << f << " vertex " << p;
    }
  }
}

// Each directed edge once, and its reverse once: a closed surface whose faces all turn the same way. An edge
// that runs through a vertex of other faces (a T-junction) counts as its pieces between those vertices.
inline void ExpectClosedSurface(const SolidFaces& solid) {
  std::vector<int> corners;
  for (const std::vector<int>& face : solid.faces) corners.insert(corners.end(), face.begin(), face.end());
  std::sort(corners.begin(), corners.end());
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  std::map<std::pair<int, int>, int> directed;
  for (const std::vector<int>& face : solid.faces) {
    for (std::size_t k = 0; k < face.size(); ++k) {
      const int a = face[k];
      const int b = face[(k + 1) % face.size()];
      const Point3 A = solid.positions[static_cast<std::size_t>(a)];
      const Point3 d = solid.positions[static_cast<std::size_t>(b)] - A;
      const Real length2 = Dot(d, d);
      std::vector<std::pair<Real, int>> stops{{0, a}, {1, b}};
      for (const int p : corners) {
        if (p == a || p == b) continue;
        const Point3 w = solid.positions[static_cast<std::size_t>(p)] - A;
        const Real t = Dot(w, d) / length2;
        const Point3 off = w - t * d;
        if (t > 1e-9L && t < 1 - 1e-9L && Dot(off, off) < 1e-20L * length2) stops.push_back({t, p});
      }
      std::sort(stops.begin(), stops.end());
      for (std::size_t s = 0; s + 1 < stops.size(); ++s) ++directed[{stops[s].second, stops[s + 1].second}];
    }
  }
  for (const auto& [edge, count] : directed) {
    EXPECT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second << " runs the same way in two faces";
    const auto back = directed.find({edge.second, edge.first});
    EXPECT_TRUE(back != directed.end()) << "edge " << edge.first << "-" << edge.second << " has one face";
  }
}

// A convex solid: every face's normal points away from the mean of its points.
inline void ExpectOutwardConvex(const SolidFaces& solid, const std::vector<int>& points) {
  const Point3 middle = Centroid(solid, points);
  for (std::size_t f = 0; f < solid.faces.size(); ++f) {
    const Point3 n = AreaVector(solid, solid.faces[f]);
    EXPECT_GT(Dot(n, Centroid(solid, solid.faces[f]) - middle), 0) << "face " << f << " faces inward";
  }
}

// The lengths of the distinct edges of the faces, sorted.
inline std::vector<Real> EdgeLengths(const SolidFaces& solid) {
  std::map<std::pair<int, int>, Real> edges;
  for (const std::vector<int>& face : solid.faces) {
    for (std::size_t k = 0; k < face.size(); ++k) {
      const int a = face[k];
      const int b = face[(k + 1) % face.size()];
      edges[{std::min(a, b), std::max(a, b)}] =
          Length(solid.positions[static_cast<std::size_t>(a)] - solid.positions[static_cast<std::size_t>(b)]);
    }
  }
  std::vector<Real> lengths;
  for (const auto& [edge, length] : edges) lengths.push_back(length);
  std::sort(lengths.begin(), lengths.end());
  return lengths;
}

inline int DistinctEdges(const SolidFaces& solid) { return static_cast<int>(EdgeLengths(solid).size()); }
