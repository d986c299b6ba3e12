#include "kernel/ConvexHull3.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "kernel/Constants.h"
#include "base/RandomSource.h"
#include "kernel/Space3.h"
#include "kernel/Vector3.h"

namespace {

// Random directions tried before the hull gives up on finding a first vertex and edge. With points
// in general position the first draw nearly always serves; a miss needs a tie in the data.
constexpr int kMaxStartDirections = 64;

// Pieces of an oversized face share the face's first corner, so each further piece takes this many
// new corners besides it and the last corner of the piece before.
constexpr int kNewCornersPerPiece = FACE_MAX_VERTICES - 2;

Point3 Cross(const Point3& a, const Point3& b) {
  Point3 out;
  Cross3(out, a, b);
  return out;
}

Real Length3(const Point3& v) { return std::sqrt(Dot3(v, v)); }

// The distinct points of the input: points closer than the tolerance (taxicab) are one point, named
// by the lowest input position among them. Returns the compact points and their input positions.
void CompactPoints(const Point3* points, short n, Real tolerance, std::vector<Point3>& unique,
                   std::vector<short>& original) {
  std::vector<short> byX(static_cast<std::size_t>(n));
  for (short i = 0; i < n; ++i) byX[static_cast<std::size_t>(i)] = i;
  std::sort(byX.begin(), byX.end(), [points](short a, short b) {
    if (points[a].x != points[b].x) return points[a].x < points[b].x;
    return a < b;
  });
  // cluster[i]: the input position that stands for point i.
  std::vector<short> cluster(static_cast<std::size_t>(n), -1);
  for (std::size_t s = 0; s < byX.size(); ++s) {
    const short p = byX[s];
    cluster[static_cast<std::size_t>(p)] = p;
    for (std::size_t t = s; t-- > 0;) {
      const short q = byX[t];
      if (points[p].x - points[q].x > tolerance) break;
      if (TaxicabDistance3(points[p], points[q]) < tolerance) {
        cluster[static_cast<std::size_t>(p)] = cluster[static_cast<std::size_t>(q)];
        break;
      }
    }
  }
  // Name each cluster by its lowest input position.
  std::vector<short> lowest(static_cast<std::size_t>(n), -1);
  for (short i = 0; i < n; ++i) {
    short& low = lowest[static_cast<std::size_t>(cluster[static_cast<std::size_t>(i)])];
    if (low < 0) low = i;
  }
  for (short i = 0; i < n; ++i) {
    if (lowest[static_cast<std::size_t>(cluster[static_cast<std::size_t>(i)])] == i) {
      unique.push_back(points[i]);
      original.push_back(i);
    }
  }
}

// Appends the face with the given corners (compact positions) as one or more Face records.
void EmitFace(const std::vector<short>& cycle, const std::vector<short>& original, std::vector<Face>& faces) {
  const int c = static_cast<int>(cycle.size());
  auto emit = [&](const std::vector<short>& corners) {
    Face face;
    face.vertexCount = static_cast<short>(corners.size());
    face.exists = 1;
    for (int s = 0; s < FACE_VERTEX_SLOTS; ++s) face.vertices[s] = -1;
    for (std::size_t s = 0; s < corners.size(); ++s) {
      face.vertices[s] = original[static_cast<std::size_t>(corners[s])];
    }
    face.vertices[corners.size()] = face.vertices[0];
    face.fillColor = 1;
    face.pen = PenSpec{};
    face.flag = 0;
    faces.push_back(face);
  };
  if (c <= FACE_MAX_VERTICES) {
    emit(cycle);
    return;
  }
  // A fan of convex pieces from the first corner: every piece is flat and keeps the face's sense.
  int start = 1;
  int end = 0;
  do {
    end = std::min(start + kNewCornersPerPiece, c - 1);
    std::vector<short> piece{cycle[0]};
    for (int s = start; s <= end; ++s) piece.push_back(cycle[static_cast<std::size_t>(s)]);
    emit(piece);
    start = end;
  } while (end < c - 1);
}

// A tree of boxes over the points: each node holds a run of `order` and the box around those points; a node
// with more than kLeafPoints points is split at the median of its box's longest side.
class PointBoxTree {
 public:
  struct Node {
    Point3 lo;
    Point3 hi;
    int begin = 0;
    int end = 0;
    int low = -1;   // children, -1 for a leaf
    int high = -1;
  };
  static constexpr int kLeafPoints = 8;

  explicit PointBoxTree(const std::vector<Point3>& pts) : pts_(pts), leafOf_(pts.size(), 0) {
    order_.resize(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) order_[i] = static_cast<short>(i);
    nodes_.reserve(2 * (pts.size() / kLeafPoints + 1));
    Build(0, static_cast<int>(pts.size()));
  }

  const Node& At(int node) const { return nodes_[static_cast<std::size_t>(node)]; }
  short PointAt(int k) const { return order_[static_cast<std::size_t>(k)]; }
  int LeafOf(short point) const { return leafOf_[static_cast<std::size_t>(point)]; }

 private:
  static Real Coordinate(const Point3& p, int axis) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); }

  int Build(int begin, int end) {
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back(Node{});
    Node box;
    box.begin = begin;
    box.end = end;
    if (end - begin > kLeafPoints) {
      // Split at the median of the longer side of the points' spread, measured on a few of them.
      Point3 lo = pts_[static_cast<std::size_t>(order_[static_cast<std::size_t>(begin)])];
      Point3 hi = lo;
      const int step = std::max(1, (end - begin) / 64);
      for (int k = begin; k < end; k += step) {
        const Point3& p = pts_[static_cast<std::size_t>(order_[static_cast<std::size_t>(k)])];
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
      }
      const Point3 size = hi - lo;
      const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
      const int middle = begin + (end - begin) / 2;
      std::nth_element(order_.begin() + begin, order_.begin() + middle, order_.begin() + end,
                       [this, axis](short a, short b) {
                         return Coordinate(pts_[static_cast<std::size_t>(a)], axis) <
                                Coordinate(pts_[static_cast<std::size_t>(b)], axis);
                       });
      box.low = Build(begin, middle);
      box.high = Build(middle, end);
      // The box of a node is the box around its children's boxes.
      const Node& low = nodes_[static_cast<std::size_t>(box.low)];
      const Node& high = nodes_[static_cast<std::size_t>(box.high)];
      box.lo = {std::min(low.lo.x, high.lo.x), std::min(low.lo.y, high.lo.y), std::min(low.lo.z, high.lo.z)};
      box.hi = {std::max(low.hi.x, high.hi.x), std::max(low.hi.y, high.hi.y), std::max(low.hi.z, high.hi.z)};
    } else {
      box.lo = box.hi = pts_[static_cast<std::size_t>(order_[static_cast<std::size_t>(begin)])];
      for (int k = begin; k < end; ++k) {
        const short i = order_[static_cast<std::size_t>(k)];
        const Point3& p = pts_[static_cast<std::size_t>(i)];
        box.lo = {std::min(box.lo.x, p.x), std::min(box.lo.y, p.y), std::min(box.lo.z, p.z)};
        box.hi = {std::max(box.hi.x, p.x), std::max(box.hi.y, p.y), std::max(box.hi.z, p.z)};
        leafOf_[static_cast<std::size_t>(i)] = index;
      }
    }
    nodes_[static_cast<std::size_t>(index)] = box;
    return index;
  }

  const std::vector<Point3>& pts_;
  std::vector<short> order_;
  std::vector<Node> nodes_;
  std::vector<int> leafOf_;
};

// FaceThroughEdge3 over a tree of the points. The turning starts from the points in the leaves of the edge's
// two ends, which on a hull usually hold the face's third corner, and then goes over the tree pass by pass:
// a box whose highest corner lies more than twice the tolerance below the plane holds no point the turning
// or the collecting would look at, so it is passed over. Every pass that turned the plane is followed by
// another, and the pass that turns nothing has measured, against the final plane, every point that could lie
// within the tolerance of it or above it, exactly as the plain search's last pass does.
class NearEdgeFaceSearch {
 public:
  NearEdgeFaceSearch(const std::vector<Point3>& pts, Real tolerance) : pts_(pts), tree_(pts), tolerance_(tolerance) {}

  short FaceThroughEdge(short* list) {
    ia_ = list[0];
    ib_ = list[1];
    a_ = pts_[static_cast<std::size_t>(ia_)];
    b_ = pts_[static_cast<std::size_t>(ib_)];
    const Real edgeLength = Length3(b_ - a_);
    if (edgeLength < EPS_ZERO) return -1;
    along_ = (b_ - a_) * (1.0 / edgeLength);
    chosen_.clear();
    if (!StartNearTheEdge()) return -1;
    do {
      turned_ = false;
      collected_.clear();
      Visit(0);
    } while (turned_);
    std::sort(collected_.begin(), collected_.end());
    short count = 2;
    for (const short i : collected_) list[count++] = i;
    return count;
  }

 private:
  bool OffTheLine(short i) const {
    Point3 foot;
    Real t = 0;
    const Point3 p = pts_[static_cast<std::size_t>(i)];
    return FootOnLine3(p, a_, b_, foot, t) && Distance3(p, foot) > tolerance_;
  }

  void TurnTo(short i, const Point3& across) {
    chosen_.push_back(i);
    normal_ = across;
    Normalize3(normal_);
    offset_ = Dot3(normal_, a_);
    turned_ = true;
  }

  // The first plane: through a point off the edge's line from the leaves of the ends, turned over the other
  // points there; when they all lie on the line, through the first such point of all.
  bool StartNearTheEdge() {
    bool started = false;
    const int leaves[2] = {tree_.LeafOf(ia_), tree_.LeafOf(ib_)};
    for (int l = 0; l < 2; ++l) {
      if (l == 1 && leaves[1] == leaves[0]) break;
      const PointBoxTree::Node& leaf = tree_.At(leaves[l]);
      for (int k = leaf.begin; k < leaf.end; ++k) {
        const short i = tree_.PointAt(k);
        if (i == ia_ || i == ib_) continue;
        if (!started) {
          if (!OffTheLine(i)) continue;
          TurnTo(i, Cross(along_, pts_[static_cast<std::size_t>(i)] - a_));
          started = true;
          continue;
        }
        Consider(i, /*collect=*/false);
      }
    }
    const short m = static_cast<short>(pts_.size());
    for (short i = 0; i < m && !started; ++i) {
      if (i == ia_ || i == ib_ || !OffTheLine(i)) continue;
      TurnTo(i, Cross(along_, pts_[static_cast<std::size_t>(i)] - a_));
      started = true;
    }
    return started;
  }

  // One point measured against the plane as the plain search's pass measures it.
  void Consider(short i, bool collect) {
    const Point3 v = pts_[static_cast<std::size_t>(i)] - a_;
    const Real height = Dot3(v, normal_);
    if (height <= tolerance_) {
      if (collect && height >= -tolerance_) collected_.push_back(i);
      return;
    }
    const Point3 across = Cross(along_, v);
    if (Length3(across) <= tolerance_) {  // on the edge's line: it turns nothing
      if (collect) collected_.push_back(i);
      return;
    }
    if (std::find(chosen_.begin(), chosen_.end(), i) != chosen_.end()) return;
    TurnTo(i, across);
  }

  // The height above the plane of the box's highest corner.
  Real TopOf(const PointBoxTree::Node& node) const {
    const Real x = normal_.x * (normal_.x >= 0 ? node.hi.x : node.lo.x);
    const Real y = normal_.y * (normal_.y >= 0 ? node.hi.y : node.lo.y);
    const Real z = normal_.z * (normal_.z >= 0 ? node.hi.z : node.lo.z);
    return x + y + z - offset_;
  }

  void Visit(int index) {
    const PointBoxTree::Node& node = tree_.At(index);
    if (TopOf(node) < -2 * tolerance_) return;
    if (node.low < 0) {
      for (int k = node.begin; k < node.end; ++k) {
        const short i = tree_.PointAt(k);
        if (i != ia_ && i != ib_) Consider(i, /*collect=*/true);
      }
      return;
    }
    // The higher box first: the points that turn the plane most are likely there, and the lower box may then
    // be passed over.
    const bool lowFirst = TopOf(tree_.At(node.low)) >= TopOf(tree_.At(node.high));
    Visit(lowFirst ? node.low : node.high);
    Visit(lowFirst ? node.high : node.low);
  }

  const std::vector<Point3>& pts_;
  PointBoxTree tree_;
  Real tolerance_;
  short ia_ = -1;
  short ib_ = -1;
  Point3 a_;
  Point3 b_;
  Point3 along_;
  Point3 normal_;
  Real offset_ = 0;
  bool turned_ = false;
  std::vector<short> chosen_;
  std::vector<short> collected_;
};

// A plain generator for the hull of a few points inside the hull: always the same directions.
class FixedDirections : public RandomRealSource {
 public:
  Real RandomReal(Real a, Real b) override {
    value_ = value_ + Real{0.6180339887498949};
    if (value_ >= 1) value_ -= 1;
    return a + value_ * (b - a);
  }

 private:
  Real value_ = Real{0.2};
};

// The input positions of the points that may matter to the hull: all but those lying, by more than a few
// tolerances, inside the hull of the points farthest along the axes and the diagonals. Such a point is farther
// than the tolerance below every plane that supports the hull, so no face collects it and none turns to it;
// leaving it out changes no face and spares the search most of the points of a solid cloud.
std::vector<short> PointsNearTheBoundary(const Point3* points, short n, Real tolerance) {
  std::vector<short> kept(static_cast<std::size_t>(n));
  for (short i = 0; i < n; ++i) kept[static_cast<std::size_t>(i)] = i;
  if (n < 64) return kept;
  constexpr int kDirections = 14;
  constexpr double kSign[kDirections][3] = {{1, 0, 0},  {-1, 0, 0},  {0, 1, 0},   {0, -1, 0},  {0, 0, 1},
                                             {0, 0, -1}, {1, 1, 1},   {1, 1, -1},  {1, -1, 1},  {1, -1, -1},
                                             {-1, 1, 1}, {-1, 1, -1}, {-1, -1, 1}, {-1, -1, -1}};
  short best[kDirections];
  double bestValue[kDirections];
  for (int d = 0; d < kDirections; ++d) {
    best[d] = 0;
    bestValue[d] = -std::numeric_limits<double>::infinity();
  }
  for (short i = 0; i < n; ++i) {
    const double x = static_cast<double>(points[i].x), y = static_cast<double>(points[i].y),
                 z = static_cast<double>(points[i].z);
    for (int d = 0; d < kDirections; ++d) {
      const double value = kSign[d][0] * x + kSign[d][1] * y + kSign[d][2] * z;
      if (value > bestValue[d]) {
        bestValue[d] = value;
        best[d] = i;
      }
    }
  }
  std::vector<Point3> corners;
  for (int d = 0; d < kDirections; ++d) {
    if (std::find(best, best + d, best[d]) == best + d) corners.push_back(points[best[d]]);
  }
  FixedDirections directions;
  const std::vector<Face> inner =
      ConvexHull3(corners.data(), static_cast<short>(corners.size()), directions, HullFaceSearch::AllPoints);
  if (inner.size() < 4) return kept;
  // The inner hull's faces as planes, in double: its rounding is far below the margin.
  struct Plane {
    double nx, ny, nz, offset;
  };
  std::vector<Plane> planes;
  for (const Face& face : inner) {
    const Point3 v0 = corners[static_cast<std::size_t>(face.vertices[0])];
    Point3 area;
    for (int s = 1; s + 1 < face.vertexCount; ++s) {
      area = area + Cross(corners[static_cast<std::size_t>(face.vertices[s])] - v0,
                          corners[static_cast<std::size_t>(face.vertices[s + 1])] - v0);
    }
    if (!Normalize3(area)) return kept;
    planes.push_back({static_cast<double>(area.x), static_cast<double>(area.y), static_cast<double>(area.z),
                      static_cast<double>(Dot3(area, v0))});
  }
  const double margin = static_cast<double>(4 * tolerance);
  kept.clear();
  for (short i = 0; i < n; ++i) {
    const double x = static_cast<double>(points[i].x), y = static_cast<double>(points[i].y),
                 z = static_cast<double>(points[i].z);
    bool inside = true;
    for (const Plane& plane : planes) {
      if (plane.nx * x + plane.ny * y + plane.nz * z - plane.offset >= -margin) {
        inside = false;
        break;
      }
    }
    if (!inside) kept.push_back(i);
  }
  return kept;
}

enum class WrapResult { Done, NoFace, Collinear };

// Gift wrapping from the hull edge (a, b) over the compact points.
WrapResult WrapFromEdge(const std::vector<Point3>& pts, const std::vector<short>& original, Real tolerance,
                        short a, short b, HullFaceSearch search, std::vector<Face>& faces) {
  const short m = static_cast<short>(pts.size());
  std::unique_ptr<NearEdgeFaceSearch> nearEdge;
  if (search == HullFaceSearch::NearEdge) nearEdge = std::make_unique<NearEdgeFaceSearch>(pts, tolerance);
  std::vector<short> list(static_cast<std::size_t>(m));
  std::vector<Point3> facePoints(static_cast<std::size_t>(m));
  std::vector<short> order(static_cast<std::size_t>(m));
  std::vector<short> cycle;
  std::vector<std::pair<short, short>> pending{{a, b}};
  DirectedEdgeSet done;
  // Every directed edge is searched at most once, so the walk ends after at most m (m - 1) searches
  // whatever rounding does to the faces.
  DirectedEdgeSet searched;
  bool first = true;
  while (!pending.empty()) {
    const auto [i, j] = pending.back();
    pending.pop_back();
    if (EdgeInList(done, i, j) || EdgeInList(searched, i, j)) continue;
    searched.Add(i, j);
    list[0] = i;
    list[1] = j;
    const short k = nearEdge ? nearEdge->FaceThroughEdge(list.data())
                             : FaceThroughEdge3(pts.data(), m, list.data(), tolerance);
    if (first && k < 0) return WrapResult::Collinear;
    first = false;
    if (k < 3) continue;
    for (short s = 0; s < k; ++s) facePoints[static_cast<std::size_t>(s)] = pts[static_cast<std::size_t>(list[s])];
    const short c = OrderFaceVertices3(facePoints.data(), k, order.data(), tolerance);
    if (c < 3) continue;
    cycle.clear();
    for (short s = 0; s < c; ++s) cycle.push_back(list[order[s]]);
    // A directed edge bounds one face only: a face that shares one with an output face is that face
    // found again (or a rounding variant of it) and is not output twice.
    bool known = false;
    for (short s = 0; s < c && !known; ++s) known = EdgeInList(done, cycle[s], cycle[(s + 1) % c]);
    if (known) continue;
    for (short s = 0; s < c; ++s) done.Add(cycle[s], cycle[(s + 1) % c]);
    EmitFace(cycle, original, faces);
    for (short s = 0; s < c; ++s) {
      const short from = cycle[(s + 1) % c];
      const short to = cycle[s];
      if (!EdgeInList(done, from, to)) pending.emplace_back(from, to);
    }
  }
  return faces.empty() ? WrapResult::NoFace : WrapResult::Done;
}

}  // namespace

Real HullTolerance3(const Point3* points, short n) {
  Real scale = 1.0;
  for (short i = 0; i < n; ++i) {
    scale = std::max({scale, std::fabs(points[i].x), std::fabs(points[i].y), std::fabs(points[i].z)});
  }
  return EPS_COINCIDE * scale;
}

std::vector<Face> ConvexHull3(const Point3* points, short n, RandomRealSource& random, HullFaceSearch search) {
  std::vector<Face> faces;
  if (points == nullptr || n < 3) return faces;
  const Real tolerance = HullTolerance3(points, n);
  std::vector<Point3> unique;
  std::vector<short> original;
  if (search == HullFaceSearch::NearEdge) {
    const std::vector<short> kept = PointsNearTheBoundary(points, n, tolerance);
    std::vector<Point3> near;
    near.reserve(kept.size());
    for (const short i : kept) near.push_back(points[i]);
    CompactPoints(near.data(), static_cast<short>(near.size()), tolerance, unique, original);
    for (short& i : original) i = kept[static_cast<std::size_t>(i)];
  } else {
    CompactPoints(points, n, tolerance, unique, original);
  }
  const short m = static_cast<short>(unique.size());
  if (m < 3) return faces;
  for (int attempt = 0; attempt < kMaxStartDirections; ++attempt) {
    Point3 direction{1.0 - 2.0 * random.RandomReal(0.0, 1.0), 1.0 - 2.0 * random.RandomReal(0.0, 1.0),
                     1.0 - 2.0 * random.RandomReal(0.0, 1.0)};
    if (!Normalize3(direction)) continue;
    const short a = ExtremePoint3(unique.data(), m, direction, tolerance);
    if (a < 0) continue;
    const short b = SecondHullVertex3(unique.data(), m, a, direction);
    if (b < 0) return faces;
    faces.clear();
    const WrapResult result = WrapFromEdge(unique, original, tolerance, a, b, search, faces);
    if (result == WrapResult::Collinear) return {};
    if (result == WrapResult::Done) break;
    // The first edge was no edge of a face (a tie in the data fooled the start): draw again.
  }
  std::reverse(faces.begin(), faces.end());
  return faces;
}

short ExtremePoint3(const Point3* points, short n, Point3 direction, Real margin) {
  short best = -1;
  Real bestValue = -INFINITE_DISTANCE;
  Real runnerUp = -INFINITE_DISTANCE;
  for (short i = 0; i < n; ++i) {
    const Real value = Dot3(direction, points[i]);
    if (best < 0 || value > bestValue) {
      if (best >= 0) runnerUp = bestValue;
      bestValue = value;
      best = i;
    } else if (value > runnerUp) {
      runnerUp = value;
    }
  }
  // The answer must beat every other point, not only the one it displaced: a point tied with it
  // may lie on a hull edge rather than at a corner.
  if (best < 0 || n == 1) return best;
  return bestValue >= runnerUp + margin ? best : -1;
}

short SecondHullVertex3(const Point3* points, short n, short first, Point3 direction) {
  short winner = -1;
  Real winnerValue = -INFINITE_DISTANCE;
  Real winnerLength = 0;
  for (short i = 0; i < n; ++i) {
    if (i == first) continue;
    const Point3 v = points[i] - points[first];
    const Real length = Length3(v);
    if (length <= EPS_ZERO) continue;
    const Real value = Dot3(v * (1.0 / length), direction);
    if (value > winnerValue + EPS_ZERO ||
        (std::fabs(value - winnerValue) <= EPS_ZERO && length < winnerLength)) {
      winner = i;
      winnerValue = value;
      winnerLength = length;
    }
  }
  return winner;
}

short FaceThroughEdge3(const Point3* points, short n, short* list, Real tolerance) {
  const short ia = list[0];
  const short ib = list[1];
  const Point3 A = points[ia];
  const Point3 B = points[ib];
  const Real edgeLength = Length3(B - A);
  if (edgeLength < EPS_ZERO) return -1;
  const Point3 along = (B - A) * (1.0 / edgeLength);
  // Start: the first point off the edge's line.
  short c = -1;
  for (short i = 0; i < n && c < 0; ++i) {
    if (i == ia || i == ib) continue;
    Point3 foot;
    Real t = 0;
    if (!FootOnLine3(points[i], A, B, foot, t)) continue;
    if (Distance3(points[i], foot) > tolerance) c = i;
  }
  if (c < 0) return -1;
  Point3 normal = Cross(along, points[c] - A);
  Normalize3(normal);
  // Turning: while a point lies above the plane through the edge and points[c], that point takes
  // c's place. Each choice turns the plane further about the edge, so in exact arithmetic no point
  // is chosen twice; skipping the points already chosen keeps rounding from alternating between two
  // nearly coplanar points for ever.
  std::vector<short> chosen{c};
  // The pass that turns nothing has measured every point against the final plane: the points within
  // the tolerance of it, collected on the way, are the face's.
  short count = 2;
  bool turned = true;
  while (turned) {
    turned = false;
    count = 2;
    for (short i = 0; i < n; ++i) {
      if (i == ia || i == ib) continue;
      const Point3 v = points[i] - A;
      const Real height = Dot3(v, normal);
      if (height <= tolerance) {
        if (height >= -tolerance) list[count++] = i;
        continue;
      }
      const Point3 across = Cross(along, v);
      if (Length3(across) <= tolerance) {  // on the edge's line: it turns nothing
        list[count++] = i;
        continue;
      }
      if (std::find(chosen.begin(), chosen.end(), i) != chosen.end()) continue;
      chosen.push_back(i);
      c = i;
      normal = across;
      Normalize3(normal);
      turned = true;
    }
  }
  return count;
}

short OrderFaceVertices3(const Point3* facePoints, short k, short* order, Real tolerance) {
  if (k < 3) return 1;
  const Point3 A = facePoints[0];
  const Real edgeLength = Length3(facePoints[1] - A);
  if (edgeLength <= tolerance) return 1;
  const Point3 along = (facePoints[1] - A) * (1.0 / edgeLength);
  // The face's normal from the point farthest from the edge's line, which lies on the edge's left.
  Real farthest = 0;
  Point3 normal;
  for (short i = 2; i < k; ++i) {
    const Point3 across = Cross(along, facePoints[i] - A);
    const Real distance = Length3(across);
    if (distance > farthest) {
      farthest = distance;
      normal = across;
    }
  }
  if (farthest <= tolerance) return 1;
  Normalize3(normal);
  const Point3 side = Cross(normal, along);  // (along, side, normal) is right-handed
  std::vector<Real> x(static_cast<std::size_t>(k));
  std::vector<Real> y(static_cast<std::size_t>(k));
  for (short i = 0; i < k; ++i) {
    const Point3 v = facePoints[i] - A;
    x[static_cast<std::size_t>(i)] = Dot3(v, along);
    y[static_cast<std::size_t>(i)] = Dot3(v, side);
    // A point on the edge's right: the edge cuts through the face and is not on its boundary.
    if (y[static_cast<std::size_t>(i)] < -tolerance) return 1;
  }
  // Gift wrapping in the face's plane. From each corner the next one is the point with no other
  // point on its right (beyond the tolerance); of points in one line from the corner the farthest
  // is taken, so points on a side are passed over. Only directions and distances of the points
  // from the current corner are compared, never their order along an axis, so rounding in data
  // whose sides are parallel to the edge cannot upset the walk.
  std::vector<unsigned char> visited(static_cast<std::size_t>(k), 0);
  short count = 0;
  short current = 0;
  order[count++] = 0;
  for (;;) {
    const Real cx = x[static_cast<std::size_t>(current)];
    const Real cy = y[static_cast<std::size_t>(current)];
    short next = -1;
    Real nx = 0, ny = 0, nLength = 0;
    for (short p = 0; p < k; ++p) {
      if (p == current) continue;
      const Real dx = x[static_cast<std::size_t>(p)] - cx;
      const Real dy = y[static_cast<std::size_t>(p)] - cy;
      const Real length = std::sqrt(dx * dx + dy * dy);
      if (length <= tolerance) continue;  // the same point as the current corner
      if (next >= 0) {
        const Real offLine = (nx * dy - ny * dx) / nLength;  // positive on the left of the way to next
        const bool right = offLine < -tolerance;
        const bool fartherOnLine = offLine <= tolerance && nx * dx + ny * dy > 0 && length > nLength;
        if (!right && !fartherOnLine) continue;
      }
      next = p;
      nx = dx;
      ny = dy;
      nLength = length;
    }
    if (next < 0) return 1;
    const Real backX = x[static_cast<std::size_t>(next)], backY = y[static_cast<std::size_t>(next)];
    if (std::fabs(backX) + std::fabs(backY) <= tolerance) break;  // back at the start: closed
    // A corner met twice means the start was no corner (it lies on a side).
    if (visited[static_cast<std::size_t>(next)] || count >= k) return 1;
    visited[static_cast<std::size_t>(next)] = 1;
    order[count++] = next;
    current = next;
  }
  if (count < 3) return count;
  // The walk leaves the start along the edge.
  if (std::fabs(y[static_cast<std::size_t>(order[1])]) > tolerance) return 1;
  return count;
}

bool EdgeInList(const DirectedEdgeSet& edges, short i, short j) { return edges.Contains(i, j); }
