/*
 * Turns a bare set of points into an oriented, optionally coloured solid. ConvexHullFaces finds
 * the face planes by trying point triples, and OrderAround makes each plane's points into a corner
 * cycle. ConvexSolid then checks that the points are used, sorts the faces and counts colour runs
 * over that order, so sorting must come before colouring.
 */
#include "tools/polyhedra/Solid.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace polygen {

void Fail(const std::string& message) {
  std::fprintf(stderr, "polygen: %s\n", message.c_str());
  std::exit(1);
}

// The scan returns the first point close enough and keeps its coordinates, so indices handed out
// earlier stay valid.
int AddUnique(std::vector<Vec3>& points, Vec3 p) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (Distance(points[i], p) < 1e-9L) return static_cast<int>(i);
  }
  points.push_back(p);
  return static_cast<int>(points.size()) - 1;
}

std::vector<Vec3> Unique(const std::vector<Vec3>& points) {
  std::vector<Vec3> result;
  for (const Vec3& p : points) AddUnique(result, p);
  return result;
}

Vec3 FaceCentroid(const std::vector<Vec3>& points, const Polygon& face) {
  Vec3 sum;
  for (int v : face) sum = sum + points[v];
  return sum * (1 / static_cast<Real>(face.size()));
}

// Sums the cross products of a triangle fan from the first corner, so the winding decides the
// direction. A unit square gives two vectors of length 1, and Unit scales their sum of 2. The face
// needs at least three corners that are not in line.
Vec3 FaceNormal(const std::vector<Vec3>& points, const Polygon& face) {
  Vec3 area;
  const Vec3 p0 = points[face[0]];
  for (std::size_t i = 1; i + 1 < face.size(); ++i) {
    area = area + Cross(points[face[i]] - p0, points[face[i + 1]] - p0);
  }
  return Unit(area);
}

namespace {

// Orders the points of one face counter-clockwise about the outward normal, lowest index first.
Polygon OrderAround(const std::vector<Vec3>& points, std::vector<int> members, Vec3 normal) {
  const Vec3 c = FaceCentroid(points, members);
  const Vec3 u = Unit(points[members[0]] - c);
  // With w = normal x u, angles grow counter-clockwise as seen from the tip of the normal.
  const Vec3 w = Cross(normal, u);
  std::vector<std::pair<Real, int>> byAngle;
  for (int m : members) {
    const Vec3 d = points[m] - c;
    byAngle.emplace_back(std::atan2(Dot(d, w), Dot(d, u)), m);
  }
  std::sort(byAngle.begin(), byAngle.end());
  Polygon cycle;
  for (const auto& entry : byAngle) cycle.push_back(entry.second);
  // Rotating keeps the cyclic order that a sort by index would destroy: 4, 7, 2, 5 becomes 2, 5,
  // 4, 7.
  std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
  return cycle;
}

}  // namespace

std::vector<Polygon> ConvexHullFaces(const std::vector<Vec3>& points) {
  const int n = static_cast<int>(points.size());
  const Real tolerance = 1e-9L;
  std::set<std::vector<int>> seen;
  std::vector<Polygon> faces;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      for (int k = j + 1; k < n; ++k) {
        Vec3 normal = Cross(points[j] - points[i], points[k] - points[i]);
        const Real length = Length(normal);
        if (length < 1e-9L) continue;
        // Unit length makes s below a true distance, comparable with the tolerance.
        normal = normal * (1 / length);
        const Real offset = Dot(normal, points[i]);
        bool above = false;
        bool below = false;
        std::vector<int> members;
        // Stops once points lie on both sides; the list is then incomplete, but such a plane is
        // discarded.
        for (int m = 0; m < n && !(above && below); ++m) {
          const Real s = Dot(normal, points[m]) - offset;
          if (s > tolerance) {
            above = true;
          } else if (s < -tolerance) {
            below = true;
          } else {
            members.push_back(m);
          }
        }
        if (above && below) continue;
        if (members.front() != i) continue;  // found from its lowest member already
        // A square face 0, 1, 2, 3 is met again from the triples 0 1 3 and 0 2 3.
        if (!seen.insert(members).second) continue;
        // Points above the plane mean the normal points inward, so it is flipped.
        faces.push_back(OrderAround(points, members, above ? -normal : normal));
      }
    }
  }
  return faces;
}

bool AllFacesRegularUnit(const std::vector<Vec3>& points, const std::vector<Polygon>& faces, Real tolerance) {
  for (const Polygon& face : faces) {
    const std::size_t n = face.size();
    // Circumradius of a regular n-gon with edge 1: about 0.707 for a square, 1 for a hexagon.
    const Real radius = 1 / (2 * std::sin(kPi / static_cast<Real>(n)));
    const Vec3 c = FaceCentroid(points, face);
    for (std::size_t i = 0; i < n; ++i) {
      if (std::fabs(Distance(points[face[i]], points[face[(i + 1) % n]]) - 1) > tolerance) return false;
      // Edge lengths alone would let a rhombus pass; its corners lie at unequal distances from the
      // centroid.
      if (std::fabs(Distance(points[face[i]], c) - radius) > tolerance) return false;
    }
  }
  return true;
}

int ColourOfPolygon(int corners) {
  switch (corners) {
    case 3: return 3;   // yellow
    case 4: return 6;   // royal blue
    case 5: return 4;   // red
    case 6: return 1;   // white
    case 8: return 5;   // kiwi green
    case 10: return 11; // cyan
    default: return 12;
  }
}

Solid ConvexSolid(const std::vector<Vec3>& points, bool coloured) {
  Solid solid;
  solid.vertices = points;
  solid.faces = ConvexHullFaces(points);
  // A point strictly inside the hull lies on no face, stays unmarked and ends the program.
  std::vector<bool> used(points.size(), false);
  for (const Polygon& face : solid.faces) {
    for (int v : face) used[v] = true;
  }
  for (bool u : used) {
    if (!u) Fail("a point is not a corner of its convex hull");
  }
  // Stable, so faces with equal corner counts keep the order in which the hull found them.
  std::stable_sort(solid.faces.begin(), solid.faces.end(),
                   [](const Polygon& a, const Polygon& b) { return a.size() < b.size(); });
  if (coloured) {
    for (const Polygon& face : solid.faces) {
      const int colour = ColourOfPolygon(static_cast<int>(face.size()));
      // Compares with the last run only, which suffices because equal corner counts are now
      // adjacent. A cube's six squares give the single run (6, 6).
      if (!solid.colourRuns.empty() && solid.colourRuns.back().second == colour) {
        ++solid.colourRuns.back().first;
      } else {
        solid.colourRuns.emplace_back(1, colour);
      }
    }
  }
  return solid;
}

}  // namespace polygen
