/*
 * Builds a solid whose faces pass through its centre, for points centred on the origin.
 * CentralPolygons finds the planes through the origin that hold the wanted number of points, and
 * each becomes a fan of triangles. The matching hull faces follow, and colour runs are added in
 * the same order as the faces they count.
 */
#include "tools/polyhedra/NonConvex.h"

#include <algorithm>
#include <set>

namespace polygen {

namespace {

const int kFanColours[] = {1, 5, 6, 8, 15, 24};

// The polygons of the points that lie in planes through the origin with the given corner count,
// each ordered around its plane.
std::vector<Polygon> CentralPolygons(const std::vector<Vec3>& points, std::size_t corners) {
  std::set<std::vector<int>> seen;
  std::vector<Polygon> result;
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      const Vec3 normal = Cross(points[i], points[j]);
      // Opposite points span no plane; other pairs in the same plane supply its normal.
      if (Length(normal) < 1e-9L) continue;
      const Vec3 n = Unit(normal);
      std::vector<int> members;
      for (std::size_t m = 0; m < points.size(); ++m) {
        if (std::fabs(Dot(n, points[m])) < 1e-9L) members.push_back(static_cast<int>(m));
      }
      // Indices are collected in ascending order, so each pair in a plane yields the same list. A
      // central hexagon has 15 pairs, 3 of them opposite; the other 12 arrive here and the first
      // one wins.
      if (members.size() != corners || !seen.insert(members).second) continue;
      const Vec3 u = Unit(points[members[0]]);
      const Vec3 w = Cross(n, u);
      std::vector<std::pair<Real, int>> byAngle;
      for (int m : members) byAngle.emplace_back(std::atan2(Dot(points[m], w), Dot(points[m], u)), m);
      std::sort(byAngle.begin(), byAngle.end());
      Polygon cycle;
      for (const auto& entry : byAngle) cycle.push_back(entry.second);
      result.push_back(cycle);
    }
  }
  return result;
}

}  // namespace

Solid Hemipolyhedron(const std::vector<Vec3>& uniform, std::size_t centralCorners, std::size_t outerCorners,
                     const std::function<bool(Vec3)>& outerFilter) {
  Solid solid;
  solid.vertices = uniform;
  solid.vertices.push_back({0, 0, 0});
  const int centre = static_cast<int>(uniform.size());
  const std::vector<Polygon> central = CentralPolygons(uniform, centralCorners);
  for (std::size_t c = 0; c < central.size(); ++c) {
    const Polygon& polygon = central[c];
    for (std::size_t k = 0; k < polygon.size(); ++k) {
      solid.faces.push_back({centre, polygon[k], polygon[(k + 1) % polygon.size()]});
    }
    // Runs count triangles, so a hexagon adds 6. Colours repeat after six fans.
    solid.colourRuns.emplace_back(static_cast<int>(polygon.size()), kFanColours[c % 6]);
  }
  int outer = 0;
  // The hull leaves out the centre, which was appended last, so its indices fit solid.vertices.
  for (const Polygon& face : ConvexHullFaces(uniform)) {
    if (face.size() != outerCorners) continue;
    if (outerFilter && !outerFilter(FaceNormal(uniform, face))) continue;
    solid.faces.push_back(face);
    ++outer;
  }
  solid.colourRuns.emplace_back(outer, 7);
  return solid;
}

}  // namespace polygen
