/*
 * Turns faces that may cross themselves and each other into the outer surface of the solid they
 * form. Surface cuts each face along the planes of the others into convex cells, and keeps a cell
 * when exactly one of its sides can be seen from outside. JoinPieces then merges the cells kept on
 * one side of a face into outlines. VisibleSurface runs both steps, numbers the points in a shared
 * pool so that faces meet at common vertices, and drops the points where no outline turns.
 */
#include "tools/polyhedra/VisibleSurface.h"

#include <algorithm>
#include <map>
#include <set>

namespace polygen {

namespace {

// Coordinates within the plane of a face, along its u and w.
struct Point2d {
  Real s = 0;
  Real t = 0;
};

// The vectors u, w and normal are perpendicular unit vectors, so At undoes Of for points in the
// plane; for other points Of drops the part along the normal.
struct Plane {
  Vec3 origin;
  Vec3 normal;
  Vec3 u;
  Vec3 w;
  Vec3 At(Point2d p) const { return origin + u * p.s + w * p.t; }
  Point2d Of(Vec3 p) const { return {Dot(p - origin, u), Dot(p - origin, w)}; }
};

// a s + b t = c with (a, b) of length 1.
struct Line2d {
  Real a;
  Real b;
  Real c;
};

Plane PlaneOf(const std::vector<Vec3>& vertices, const Polygon& cycle) {
  Vec3 area;
  const Vec3 p0 = vertices[cycle[0]];
  // The cross products of a fan of triangles add up to twice the area vector, so the whole outline
  // decides the direction of the normal. This also works for a star polygon, whose triangles
  // overlap. The cycle runs counter-clockwise about the resulting normal.
  for (std::size_t i = 1; i + 1 < cycle.size(); ++i) {
    area = area + Cross(vertices[cycle[i]] - p0, vertices[cycle[i + 1]] - p0);
  }
  Plane plane;
  plane.origin = p0;
  plane.normal = Unit(area);
  plane.u = Unit(vertices[cycle[1]] - p0);
  plane.w = Cross(plane.normal, plane.u);
  return plane;
}

// Winding number of the closed polygon about the point.
int Winding(const std::vector<Point2d>& polygon, Point2d p) {
  int winding = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point2d a = polygon[i];
    const Point2d b = polygon[(i + 1) % polygon.size()];
    // Positive when p lies to the left of the edge from a to b.
    const Real side = (b.s - a.s) * (p.t - a.t) - (p.s - a.s) * (b.t - a.t);
    // Counts the edges that cross the ray from p towards larger s, upwards as +1 and downwards as
    // -1. Including only one end of each edge makes a corner level with p count once. The centre
    // of a pentagram gets 2 or -2 and its tips 1 or -1, so a test for nonzero fills both.
    if (a.t <= p.t) {
      if (b.t > p.t && side > 0) ++winding;
    } else if (b.t <= p.t && side < 0) {
      --winding;
    }
  }
  return winding;
}

// The part of the convex polygon with a s + b t - c on the given side (sign).
std::vector<Point2d> Clip(const std::vector<Point2d>& cell, const Line2d& line, Real sign) {
  std::vector<Point2d> result;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const Point2d p = cell[i];
    const Point2d q = cell[(i + 1) % cell.size()];
    const Real dp = sign * (line.a * p.s + line.b * p.t - line.c);
    const Real dq = sign * (line.a * q.s + line.b * q.t - line.c);
    // A corner on the line belongs to both sides and adds no extra crossing point, because the
    // crossing test below is strict.
    if (dp >= 0) result.push_back(p);
    if ((dp > 0 && dq < 0) || (dp < 0 && dq > 0)) {
      // Linear interpolation to the point where the distance is zero: dp = 1 and dq = -3 give a
      // quarter of the way from p to q.
      const Real f = dp / (dp - dq);
      result.push_back({p.s + (q.s - p.s) * f, p.t + (q.t - p.t) * f});
    }
  }
  return result;
}

// Positive for counter-clockwise polygons. Clip keeps the order of corners, so the cells stay
// positive.
Real Area(const std::vector<Point2d>& polygon) {
  Real sum = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point2d a = polygon[i];
    const Point2d b = polygon[(i + 1) % polygon.size()];
    sum += a.s * b.t - b.s * a.t;
  }
  return sum / 2;
}

// The mean of the corners, not the centre of area; for a convex cell it lies inside all the same.
Point2d Centroid(const std::vector<Point2d>& polygon) {
  Point2d c;
  for (const Point2d& p : polygon) {
    c.s += p.s;
    c.t += p.t;
  }
  return {c.s / static_cast<Real>(polygon.size()), c.t / static_cast<Real>(polygon.size())};
}

// Keeps references to the vertices and faces, so both must outlive the object. Planes and outlines
// are stored at the index of their face.
class Surface {
 public:
  Surface(const std::vector<Vec3>& vertices, const std::vector<SourceFace>& faces) : vertices_(vertices), faces_(faces) {
    for (const SourceFace& face : faces_) {
      planes_.push_back(PlaneOf(vertices_, face.cycle));
      std::vector<Point2d> outline;
      for (int v : face.cycle) outline.push_back(planes_.back().Of(vertices_[v]));
      outlines_.push_back(outline);
    }
    // Directions spread over the sphere for the escape test.
    const int count = 96;
    for (int i = 0; i < count; ++i) {
      // Equal steps in z give bands of equal area, and turning by the golden angle from one
      // direction to the next avoids rows.
      const Real z = 1 - (2 * i + 1) / static_cast<Real>(count);
      const Real r = std::sqrt(1 - z * z);
      const Real angle = i * kPi * (3 - std::sqrt(5.0L)) + 0.1234L;
      directions_.push_back({r * std::cos(angle), r * std::sin(angle), z});
    }
  }

  Vec3 Normal(std::size_t f) const { return planes_[f].normal; }

  // True when some straight ray from the point leaves every face behind.
  bool Outside(Vec3 point) const {
    for (const Vec3& d : directions_) {
      bool blocked = false;
      for (std::size_t f = 0; f < faces_.size() && !blocked; ++f) {
        const Plane& plane = planes_[f];
        const Real along = Dot(d, plane.normal);
        // A ray parallel to the plane has no single crossing point, and the division below would
        // fail.
        if (std::fabs(along) < 1e-15L) continue;
        const Real t = Dot(plane.origin - point, plane.normal) / along;
        // The crossing lies behind the start of the ray.
        if (t <= 0) continue;
        blocked = Winding(outlines_[f], plane.Of(point + d * t)) != 0;
      }
      // One free direction is enough. The result is false when each of the stored directions meets
      // a face.
      if (!blocked) return true;
    }
    return false;
  }

  // Visible convex pieces of face f, each counter-clockwise about the side that faces outwards,
  // grouped by that side (+1 along the normal, -1 against it).
  std::map<int, std::vector<std::vector<Vec3>>> VisiblePieces(std::size_t f) const {
    const Plane& plane = planes_[f];
    std::vector<Line2d> lines;
    auto addLine = [&](Real a, Real b, Real c) {
      const Real length = std::sqrt(a * a + b * b);
      if (length < 1e-12L) return;
      Line2d line{a / length, b / length, c / length};
      // A line can come from several faces, with either sign of its coefficients. Keeping it once
      // saves cutting every cell again along the same line.
      for (const Line2d& known : lines) {
        const bool same = std::fabs(known.a - line.a) + std::fabs(known.b - line.b) + std::fabs(known.c - line.c) < 1e-12L;
        const bool opposite = std::fabs(known.a + line.a) + std::fabs(known.b + line.b) + std::fabs(known.c + line.c) < 1e-12L;
        if (same || opposite) return;
      }
      lines.push_back(line);
    };
    const std::vector<Point2d>& outline = outlines_[f];
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Point2d p = outline[i];
      const Point2d q = outline[(i + 1) % outline.size()];
      // The direction from p to q turned by a quarter gives the normal (a, b); c is its value at
      // p.
      addLine(q.t - p.t, p.s - q.s, (q.t - p.t) * p.s + (p.s - q.s) * p.t);
    }
    for (std::size_t g = 0; g < faces_.size(); ++g) {
      if (g == f) continue;
      const Plane& other = planes_[g];
      // Parallel planes, including the plane of f itself, have no single line in common with f.
      if (Length(Cross(plane.normal, other.normal)) < 1e-12L) continue;
      // Puts the point origin + u s + w t of this plane into the equation of the other plane,
      // which leaves a line in s and t.
      addLine(Dot(other.normal, plane.u), Dot(other.normal, plane.w), Dot(other.normal, other.origin - plane.origin));
    }
    Real lo_s = 1e30L, lo_t = 1e30L, hi_s = -1e30L, hi_t = -1e30L;
    for (const Point2d& p : outline) {
      lo_s = std::min(lo_s, p.s);
      lo_t = std::min(lo_t, p.t);
      hi_s = std::max(hi_s, p.s);
      hi_t = std::max(hi_t, p.t);
    }
    // One box, counter-clockwise and a unit larger than the outline on every side, is the first
    // cell. A unit square gives a box from -1 to 2 in both directions.
    std::vector<std::vector<Point2d>> cells{{{lo_s - 1, lo_t - 1}, {hi_s + 1, lo_t - 1}, {hi_s + 1, hi_t + 1}, {lo_s - 1, hi_t + 1}}};
    for (const Line2d& line : lines) {
      std::vector<std::vector<Point2d>> next;
      for (const auto& cell : cells) {
        for (Real sign : {1.0L, -1.0L}) {
          std::vector<Point2d> part = Clip(cell, line, sign);
          // Drops the empty side of a line that misses the cell, and the slivers that rounding
          // leaves along a line.
          if (part.size() >= 3 && Area(part) > 1e-14L) next.push_back(part);
        }
      }
      cells = next;
    }
    std::map<int, std::vector<std::vector<Vec3>>> pieces;
    const Real step = 1e-7L;
    for (const auto& cell : cells) {
      // The cuts run along whole lines, so no cell crosses the outline or the plane of another
      // face. One point inside therefore answers for the entire cell.
      const Point2d c = Centroid(cell);
      if (Winding(outline, c) == 0) continue;
      const Vec3 centre = plane.At(c);
      // The test points lie just off the face, so that the face itself does not get in the way of
      // rays leaving on that side.
      const bool front = Outside(centre + plane.normal * step);
      const bool back = Outside(centre - plane.normal * step);
      // Both false means the cell is buried in the solid; both true means it separates nothing
      // from the outside. Neither is part of the surface.
      if (front == back) continue;
      std::vector<Vec3> piece;
      for (const Point2d& p : cell) piece.push_back(plane.At(p));
      // Seen from the back, a counter-clockwise cell runs clockwise, so its order is reversed.
      if (!front) std::reverse(piece.begin(), piece.end());
      pieces[front ? 1 : -1].push_back(piece);
    }
    return pieces;
  }

 private:
  const std::vector<Vec3>& vertices_;
  const std::vector<SourceFace>& faces_;
  std::vector<Plane> planes_;
  std::vector<std::vector<Point2d>> outlines_;
  std::vector<Vec3> directions_;
};

// Joins pieces that share edges into the cycles of their outline (edges used by two pieces in
// opposite directions cancel). The pieces run counter-clockwise about the normal; where two
// outlines touch at a corner, each cycle takes the turn that keeps its own piece on its left.
std::vector<Polygon> JoinPieces(const std::vector<Vec3>& pool, Vec3 normal, const std::vector<Polygon>& pieces) {
  std::multiset<std::pair<int, int>> edges;
  for (const Polygon& piece : pieces) {
    for (std::size_t i = 0; i < piece.size(); ++i) edges.insert({piece[i], piece[(i + 1) % piece.size()]});
  }
  std::map<int, std::vector<int>> next;
  for (const auto& edge : edges) {
    // If one cell runs 2 to 3 and its neighbour 3 to 2, the edge is interior and both copies go.
    // What remains has a piece on its left and nothing on its right.
    if (edges.count({edge.second, edge.first}) == 0) next[edge.first].push_back(edge.second);
  }
  std::vector<Polygon> cycles;
  while (!next.empty()) {
    // Start where only one edge leaves, so that a touching corner is never the first.
    int start = next.begin()->first;
    for (const auto& [vertex, outs] : next) {
      if (outs.size() == 1) {
        start = vertex;
        break;
      }
    }
    Polygon cycle{start};
    int at = start;
    for (;;) {
      auto found = next.find(at);
      // At each corner of a complete outline as many edges arrive as leave, so running out of
      // edges means the numbering of the pieces does not match.
      if (found == next.end()) Fail("visible surface: an outline does not close");
      std::vector<int>& choices = found->second;
      std::size_t pick = 0;
      if (choices.size() > 1) {
        if (cycle.size() < 2) Fail("visible surface: an outline starts where two touch");
        const Vec3 back = pool[cycle[cycle.size() - 2]] - pool[at];
        Real best = 10;
        for (std::size_t c = 0; c < choices.size(); ++c) {
          const Vec3 out = pool[choices[c]] - pool[at];
          // The angle from the outgoing edge counter-clockwise to the edge just travelled, which
          // is the interior angle at this corner. At a corner of a square it is pi / 2.
          Real angle = std::atan2(Dot(Cross(out, back), normal), Dot(out, back));
          // Brings the angle into the range above 0 up to 2 pi, so that the starting value 10 is
          // larger than any of them.
          if (angle <= 0) angle += 2 * kPi;
          if (angle < best) {
            best = angle;
            pick = c;
          }
        }
      }
      // Copied before the erasures, which invalidate choices. Each step uses up one edge, so the
      // walk either returns to the start or fails.
      const int to = choices[pick];
      choices.erase(choices.begin() + static_cast<std::ptrdiff_t>(pick));
      if (choices.empty()) next.erase(found);
      if (to == start) break;
      cycle.push_back(to);
      at = to;
    }
    cycles.push_back(cycle);
  }
  return cycles;
}

}  // namespace

Solid VisibleSurface(const std::vector<Vec3>& vertices, const std::vector<SourceFace>& faces) {
  Surface surface(vertices, faces);
  // The source vertices keep their indices at the front of the pool; points made by cutting follow
  // them.
  std::vector<Vec3> pool = vertices;
  struct Region {
    Polygon cycle;
    int colour;
  };
  std::vector<Region> regions;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    for (const auto& [side, pieces] : surface.VisiblePieces(f)) {
      std::vector<Polygon> numbered;
      for (const auto& piece : pieces) {
        Polygon cycle;
        for (const Vec3& p : piece) {
          // Cells and faces compute the same point separately, with different rounding. AddUnique
          // gives such points one number, without which the shared edges would not cancel in
          // JoinPieces.
          const int v = AddUnique(pool, p);
          // Corners that merge into one number would make an edge of length zero, so repeats are
          // dropped, also between the last and the first corner. A cell left with fewer than 3
          // corners has vanished.
          if (cycle.empty() || cycle.back() != v) cycle.push_back(v);
        }
        if (cycle.size() > 1 && cycle.front() == cycle.back()) cycle.pop_back();
        if (cycle.size() >= 3) numbered.push_back(cycle);
      }
      // Pieces on the back were reversed, so the turning direction in JoinPieces has to be
      // measured about the reversed normal.
      const Vec3 outward = surface.Normal(f) * static_cast<Real>(side);
      for (const Polygon& cycle : JoinPieces(pool, outward, numbered)) regions.push_back({cycle, faces[f].colour});
    }
  }
  // A vertex where no outline turns is dropped: it lies inside a straight edge everywhere.
  std::vector<bool> corner(pool.size(), false);
  for (const Region& region : regions) {
    const Polygon& c = region.cycle;
    for (std::size_t i = 0; i < c.size(); ++i) {
      const Vec3 a = pool[c[(i + c.size() - 1) % c.size()]], b = pool[c[i]], d = pool[c[(i + 1) % c.size()]];
      // The length is the sine of the turn between the edges before and after the point. One
      // outline that turns here is enough to keep the point for all of them, so a neighbour whose
      // edge runs straight through it still lists it.
      if (Length(Cross(Unit(b - a), Unit(d - b))) > 1e-9L) corner[c[i]] = true;
    }
  }
  std::vector<int> number(pool.size(), -1);
  Solid solid;
  auto renumber = [&](int v) {
    if (number[v] < 0) {
      number[v] = static_cast<int>(solid.vertices.size());
      solid.vertices.push_back(pool[v]);
    }
    return number[v];
  };
  // Source vertices that remain corners come first and in their old order. Points made by cutting
  // are numbered after them, as the faces first use them.
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    if (corner[v]) renumber(static_cast<int>(v));
  }
  for (const Region& region : regions) {
    Polygon face;
    for (int v : region.cycle) {
      if (corner[v]) face.push_back(renumber(v));
    }
    solid.faces.push_back(face);
    // Colours are stored as runs of count and colour: faces coloured 3, 3, 6 give (2, 3), (1, 6).
    // Regions follow the order of the source faces, so listing faces of one colour together keeps
    // the runs few.
    if (!solid.colourRuns.empty() && solid.colourRuns.back().second == region.colour) {
      ++solid.colourRuns.back().first;
    } else {
      solid.colourRuns.emplace_back(1, region.colour);
    }
  }
  return solid;
}

}  // namespace polygen
