// The seed of the hyperbolic (p, q, r) tessellation (step 30): the triangle of angles pi/p, pi/q, pi/r laid 2p
// times round the disk's centre (its p-vertex), grown generation by generation by turning the edges about each
// vertex of the last generation through the multiples of 2 pi over that vertex's order, with the edges that lie on
// one hyperbolic line joined into one line through all their points.
//
// The seed draws no random values: every run, the first and each replay alike, builds it afresh from p, q, r and
// the number of generations, so the points, the segments and their hyperbolic lines of a replayed or reloaded
// figure are those of the first run. Operands: 0..2 p, q, r; 3 the number of generations; the first run stores
// the last segment in operand 4 and the last point in operand 5 (a replay that made fewer objects reserves the rest
// dead, so later steps keep their numbers), and the x of point 1 in real 0. A step whose operand 5 is unset comes
// from a figure that kept the last point in operand 3: it grows until it has that many points.
//
// The first run also fills every second triangle: the p triangles of the fan from the centre through a q-vertex to
// the r-vertex after it, and, as the patch grows, the images of the filled triangles that lie wholly in a turned
// star (each once). The window puts them at the head of its fill list; a replay leaves that list as it is.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "figure/FillPolygon.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"

namespace {

namespace op = operands;

constexpr int kOperandGenerations = 3;
constexpr int kOperandLastSegment = 4;
constexpr int kOperandLastPoint = 5;
// Orders of the vertices the seed accepts; a larger one gives triangles too thin to draw.
constexpr int kLargestOrder = 100;
// 1/p + 1/q + 1/r must stay below 1 by this much for a hyperbolic triangle.
constexpr Real kAngleSumMargin = 1e-13L;
// Images within this distance (disk coordinates) of a point are that point; cells of the point index.
constexpr Real kSamePoint = 1e-9L;
constexpr Real kCell = 1e-6L;
// Two hyperbolic lines whose end points on the disk's edge agree within this are one line.
constexpr Real kSameLine = 1e-7L;
constexpr int kEdgesPerSegmentSlot = 4;

// The patch in disk coordinates: points with their vertex class (0 the p-vertex, 1 q-vertices, 2 r-vertices)
// and the edges between them.
class Patch {
 public:
  Patch(int pointRoom, int segmentRoom) : pointRoom_(pointRoom), segmentRoom_(segmentRoom) {}

  int Count() const { return static_cast<int>(points_.size()); }
  Point2 At(int i) const { return points_[static_cast<std::size_t>(i)]; }
  int ClassOf(int i) const { return classes_[static_cast<std::size_t>(i)]; }
  const std::vector<std::pair<int, int>>& Edges() const { return edges_; }
  const std::vector<int>& Neighbours(int i) const { return neighbours_[static_cast<std::size_t>(i)]; }

  // The point at p (an existing one within kSamePoint), with its class; -1 when the room is used up.
  int PointAt(Point2 p, int kind) {
    const long long cx = std::llround(p.x / kCell);
    const long long cy = std::llround(p.y / kCell);
    for (long long dx = -1; dx <= 1; ++dx) {
      for (long long dy = -1; dy <= 1; ++dy) {
        const auto found = cells_.find(Key(cx + dx, cy + dy));
        if (found == cells_.end()) continue;
        for (int i : found->second) {
          if (Distance2(At(i), p) < kSamePoint) return i;
        }
      }
    }
    if (Count() >= pointRoom_) return -1;
    const int made = Count();
    points_.push_back(p);
    classes_.push_back(static_cast<unsigned char>(kind));
    neighbours_.emplace_back();
    cells_[Key(cx, cy)].push_back(made);
    return made;
  }

  // Whether that many more points and edges fit.
  bool Takes(std::size_t points, std::size_t edges) const {
    return points_.size() + points <= static_cast<std::size_t>(pointRoom_) &&
           edges_.size() + edges <= static_cast<std::size_t>(segmentRoom_);
  }
  bool Joined(int a, int b) const { return joined_.count({std::min(a, b), std::max(a, b)}) != 0; }
  // The edge between a and b unless the patch has it or has no room for it.
  void Join(int a, int b) {
    if (a < 0 || b < 0 || a == b || static_cast<int>(edges_.size()) >= segmentRoom_) return;
    if (!joined_.insert({std::min(a, b), std::max(a, b)}).second) return;
    edges_.push_back({a, b});
    neighbours_[static_cast<std::size_t>(a)].push_back(b);
    neighbours_[static_cast<std::size_t>(b)].push_back(a);
  }

 private:
  static std::uint64_t Key(long long x, long long y) {
    return (static_cast<std::uint64_t>(x) << 32) ^ (static_cast<std::uint64_t>(y) & 0xffffffffULL);
  }

  int pointRoom_;
  int segmentRoom_;
  std::vector<Point2> points_;
  std::vector<unsigned char> classes_;
  std::vector<std::vector<int>> neighbours_;
  std::vector<std::pair<int, int>> edges_;
  std::set<std::pair<int, int>> joined_;
  std::unordered_map<std::uint64_t, std::vector<int>> cells_;
};

// The filled triangles of the patch, as patch points, in the order they were made; each at most once.
class FilledTriangles {
 public:
  using Triangle = std::array<int, 3>;

  // Off: nothing is kept (a replay, whose fills the window already has).
  explicit FilledTriangles(bool on) : on_(on) {}

  bool On() const { return on_; }
  const std::vector<Triangle>& All() const { return all_; }
  // The triangles with the vertex among their corners.
  const std::vector<int>& Touching(int vertex) const {
    static const std::vector<int> none;
    const auto found = byVertex_.find(vertex);
    return found == byVertex_.end() ? none : found->second;
  }
  // Adds the triangle unless it is there already (in any order of its corners) or the fill list is full.
  void Add(const Triangle& t) {
    if (!on_ || all_.size() >= FILL_LIST_MAX) return;
    Triangle key = t;
    std::sort(key.begin(), key.end());
    if (!seen_.insert(key).second) return;
    const int made = static_cast<int>(all_.size());
    all_.push_back(t);
    for (int v : t) byVertex_[v].push_back(made);
  }

 private:
  bool on_;
  std::vector<Triangle> all_;
  std::set<Triangle> seen_;
  std::unordered_map<int, std::vector<int>> byVertex_;
};

// The images of the filled triangles that lie wholly in the star (the turned points and their images, image[s] of
// star[s]).
void TurnFills(FilledTriangles& fills, const std::vector<int>& star, const std::vector<int>& image) {
  if (!fills.On()) return;
  std::set<int> candidates;
  for (int v : star) {
    for (int t : fills.Touching(v)) candidates.insert(t);
  }
  for (int t : candidates) {
    const FilledTriangles::Triangle corners = fills.All()[static_cast<std::size_t>(t)];
    FilledTriangles::Triangle turned{};
    bool inStar = true;
    for (std::size_t c = 0; c < corners.size() && inStar; ++c) {
      const auto at = std::find(star.begin(), star.end(), corners[c]);
      inStar = at != star.end() && image[static_cast<std::size_t>(at - star.begin())] >= 0;
      if (inStar) turned[c] = image[static_cast<std::size_t>(at - star.begin())];
    }
    if (inStar) fills.Add(turned);
  }
}

// The disk radius of the side opposite the angle `opposite` of the triangle with the three angles.
Real SideRadius(Real opposite, Real left, Real right) {
  const Real c = (std::cos(left) * std::cos(right) + std::cos(opposite)) / (std::sin(left) * std::sin(right));
  return std::tanh(std::acosh(std::max(Real{1}, c)) / 2);
}

// The fan of 2p triangles about the centre: point 0 the centre, then alternately the q-vertex and the r-vertex
// round it; spokes first, then the rim.
void LayFan(Patch& patch, const int order[3], FilledTriangles& fills) {
  const Real alpha = PI / order[0];
  const Real beta = PI / order[1];
  const Real gamma = PI / order[2];
  const Real toQ = SideRadius(gamma, alpha, beta);
  const Real toR = SideRadius(beta, alpha, gamma);
  const int p = order[0];
  patch.PointAt({0, 0}, 0);
  for (int k = 0; k < p; ++k) {
    Point2 q;
    Point2 r;
    PolarToPoint2(toQ, 2 * alpha * k, q);
    PolarToPoint2(toR, 2 * alpha * k + alpha, r);
    patch.PointAt(q, 1);
    patch.PointAt(r, 2);
  }
  for (int k = 1; k <= 2 * p; ++k) patch.Join(0, k);
  for (int k = 1; k <= 2 * p; ++k) patch.Join(k, k == 2 * p ? 1 : k + 1);
  // Every second triangle of the fan: from the centre through a q-vertex to the r-vertex after it.
  for (int k = 0; k < p; ++k) fills.Add({0, 2 * k + 1, 2 * k + 2});
}

// One generation over the points first..last: about each, its edges to points up to `last` turned through the
// multiples of 2 pi over its order. False, after the last turn there was room for, when the patch is full.
bool Grow(Patch& patch, const int order[3], int first, int last, FilledTriangles& fills) {
  for (int i = first; i <= last; ++i) {
    std::vector<int> star{i};
    for (int j : patch.Neighbours(i)) {
      if (j <= last) star.push_back(j);
    }
    const int o = order[patch.ClassOf(i)];
    const Point2 centre = patch.At(i);
    for (int k = 1; k < o; ++k) {
      // A turn is made whole or not at all: its images and every edge of its star.
      if (!patch.Takes(star.size(), star.size() * star.size())) return false;
      const Real angle = 2 * PI * k / o;
      std::vector<int> image(star.size(), -1);
      for (std::size_t s = 0; s < star.size(); ++s) {
        Point2 turned;
        HyperbolicRotate(HyperbolicModel::Disk, centre, patch.At(star[s]), angle, turned);
        image[s] = patch.PointAt(turned, patch.ClassOf(star[s]));
      }
      // The star's edges: from the centre to each neighbour, and between neighbours the patch joins.
      for (std::size_t s = 1; s < star.size(); ++s) {
        patch.Join(image[0], image[s]);
        for (std::size_t t = s + 1; t < star.size(); ++t) {
          if (patch.Joined(star[s], star[t])) patch.Join(image[s], image[t]);
        }
      }
      TurnFills(fills, star, image);
    }
  }
  return true;
}

// Builds the patch: the fan and `generations` generations, or, with a target, as many as reach that many points.
void BuildPatch(Patch& patch, const int order[3], int generations, int targetLastPoint, FilledTriangles& fills) {
  LayFan(patch, order, fills);
  int first = 1;
  for (int g = 0; targetLastPoint >= 0 ? patch.Count() - 1 < targetLastPoint : g < generations; ++g) {
    const int last = patch.Count() - 1;
    const bool room = Grow(patch, order, first, last, fills);
    if (!room || patch.Count() - 1 == last) break;
    first = last + 1;
  }
}

// The end points on the disk's edge of the line through a and b, as the sum and product of the two (complex)
// end points: the same for either order.
struct LineKey {
  Point2 sum;
  Point2 product;
  bool Same(const LineKey& o) const {
    return std::fabs(sum.x - o.sum.x) < kSameLine && std::fabs(sum.y - o.sum.y) < kSameLine &&
           std::fabs(product.x - o.product.x) < kSameLine && std::fabs(product.y - o.product.y) < kSameLine;
  }
};

LineKey KeyOf(Point2 a, Point2 b, Point2& direction) {
  Point2 ends[2];
  Point2 centre;
  bool straight = false;
  DiskLineThroughPoints(a, b, ends, centre, straight);
  direction = ends[1] - ends[0];
  return {ends[0] + ends[1], {ends[0].x * ends[1].x - ends[0].y * ends[1].y, ends[0].x * ends[1].y + ends[0].y * ends[1].x}};
}

// The edges grouped by their hyperbolic line, each line's points in order along it, cut where no edge covers the
// stretch between two neighbouring points; at most OBJECT_POINT_LIST_MAX points a piece. Lines in the order in
// which their first edge comes.
std::vector<std::vector<int>> JoinCollinearEdges(const Patch& patch) {
  struct Line {
    LineKey key;
    Point2 direction;
    std::vector<std::pair<int, int>> edges;
  };
  std::vector<Line> lines;
  std::multimap<Real, std::size_t> bySumX;
  for (const auto& [a, b] : patch.Edges()) {
    Point2 direction;
    const LineKey key = KeyOf(patch.At(a), patch.At(b), direction);
    std::size_t found = lines.size();
    for (auto it = bySumX.lower_bound(key.sum.x - kSameLine); it != bySumX.end() && it->first <= key.sum.x + kSameLine;
         ++it) {
      if (lines[it->second].key.Same(key)) {
        found = it->second;
        break;
      }
    }
    if (found == lines.size()) {
      lines.push_back({key, direction, {}});
      bySumX.insert({key.sum.x, found});
    }
    lines[found].edges.push_back({a, b});
  }
  std::vector<std::vector<int>> pieces;
  for (const Line& line : lines) {
    std::vector<int> along;
    for (const auto& [a, b] : line.edges) {
      along.push_back(a);
      along.push_back(b);
    }
    std::sort(along.begin(), along.end());
    along.erase(std::unique(along.begin(), along.end()), along.end());
    std::sort(along.begin(), along.end(), [&](int a, int b) {
      return Dot2(patch.At(a), line.direction) < Dot2(patch.At(b), line.direction);
    });
    // covered[k]: an edge runs over the stretch from along[k] to along[k + 1].
    std::vector<int> covered(along.size(), 0);
    for (const auto& [a, b] : line.edges) {
      const auto ia = std::find(along.begin(), along.end(), a) - along.begin();
      const auto ib = std::find(along.begin(), along.end(), b) - along.begin();
      for (auto k = std::min(ia, ib); k < std::max(ia, ib); ++k) covered[static_cast<std::size_t>(k)] = 1;
    }
    std::vector<int> piece{along[0]};
    const auto flush = [&pieces, &piece] {
      if (piece.size() >= 2) pieces.push_back(piece);
    };
    for (std::size_t k = 0; k + 1 < along.size(); ++k) {
      if (!covered[k]) {
        flush();
        piece.assign(1, along[k + 1]);
        continue;
      }
      if (static_cast<int>(piece.size()) == OBJECT_POINT_LIST_MAX) {
        flush();
        piece.assign(1, along[k]);
      }
      piece.push_back(along[k + 1]);
    }
    flush();
  }
  return pieces;
}

// 0 with the three orders, or the status of orders that admit no hyperbolic triangle.
short ReadOrders(const StepRun& run, int order[3]) {
  Real sum = 0;
  for (int k = 0; k < 3; ++k) {
    order[k] = run.Operand(k);
    if (order[k] < 2 || order[k] > kLargestOrder) return ERR_CONTRADICTORY_DATA;
    sum += Real{1} / order[k];
  }
  return sum + kAngleSumMargin < 1 ? short{0} : ERR_CONTRADICTORY_DATA;
}

short HyperbolicTilingSeed(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  ConstructionStep& step = run.step;
  // The seed fills the tables from their first slots.
  if (figure.Points().LastPoint() >= 0 || figure.Objects().segments.Last() >= 0) return ERR_CONTRADICTORY_DATA;
  int order[3];
  const short status = ReadOrders(run, order);
  if (status != 0) return status;
  const bool countsStored = !run.FirstRun() && step.operands[kOperandLastPoint] > 0;
  int generations = step.operands[kOperandGenerations];
  int target = -1;
  if (!run.FirstRun() && !countsStored) {
    target = generations;  // the last point index, as such a step kept it
    generations = 0;
  }
  if (generations < 0) return ERR_OUT_OF_RANGE;

  FigureObjectTables& objects = figure.Objects();
  // Edges on one line become one segment: the patch may hold several times as many edges as the table segments.
  Patch patch(POINT_CAPACITY, kEdgesPerSegmentSlot * objects.segments.Capacity());
  FilledTriangles fills(run.FirstRun());
  BuildPatch(patch, order, generations, target, fills);
  const HyperbolicModel model = ModelOf(figure.Geometry());
  PointTables& points = figure.Points();
  for (int i = 0; i < patch.Count(); ++i) {
    Point2 p = patch.At(i);
    if (model == HyperbolicModel::HalfPlane) DiskToHalfPlane(p);
    if (points.AddPlanePoint(p, -1, i) < 0) break;
    // The seed is drawn without labels.
    points.LabelRecord(i).shown = 0;
  }
  for (const std::vector<int>& piece : JoinCollinearEdges(patch)) {
    SegmentRecord* seg = objects.segments.Append();
    if (seg == nullptr) break;
    InitSegmentRecord(*seg, static_cast<short>(piece.front()), static_cast<short>(piece.back()), 0, 0, 0);
    seg->count = static_cast<short>(piece.size());
    for (std::size_t k = 0; k < piece.size(); ++k) seg->points[k + 1] = static_cast<short>(piece[k]);
    figure.SetSegmentCurve(objects.segments.Last(), piece.front(), piece.back());
  }
  if (run.FirstRun()) {
    std::vector<FillPolygon>& made = figure.MadeFills();
    made.clear();
    for (const FilledTriangles::Triangle& t : fills.All()) {
      // A triangle beyond the point table's room has nothing to stand on.
      if (std::max({t[0], t[1], t[2]}) > points.LastPoint()) continue;
      FillPolygon fill;
      SetFillVertices(fill, {static_cast<int16_t>(t[0]), static_cast<int16_t>(t[1]), static_cast<int16_t>(t[2])});
      made.push_back(fill);
    }
    step.operands[kOperandLastSegment] = static_cast<short>(objects.segments.Last());
    step.operands[kOperandLastPoint] = static_cast<short>(points.LastPoint());
    step.reals[0] = figure.Plane(1).x;
  } else if (countsStored) {
    // Later steps count on the numbers of the first run.
    const int missingPoints = std::max(0, step.operands[kOperandLastPoint] - points.LastPoint());
    const int missingSegments = std::max(0, step.operands[kOperandLastSegment] - objects.segments.Last());
    if (missingPoints + missingSegments > 0) run.KeepSlots(missingPoints, missingSegments);
  }
  run.Render();
  return 0;
}

// The first step of an empty figure; a replay brings the tables to the counts its first run stored (operands 4 and
// 5), so beyond those it makes nothing the dispatcher must keep.
constexpr Reservation kStoredCounts = MakesNothing();

constexpr StepRow kRows[] = {
    {.code = STEP_HYPERBOLIC_TILING_SEED,
     .operands = Operands(op::Value(0), op::Value(1), op::Value(2), op::Value(kOperandGenerations), op::Text(0)),
     .history = HT_HYPERBOLIC_TILING_SEED, .reserves = kStoredCounts, .execute = HyperbolicTilingSeed},
};

}  // namespace

StepFamily HyperbolicTilingSeedSteps() { return MakeStepFamily("hyperbolic tiling seed", kRows); }
