// Writes the attachment lists of the atlas's large patches (special/penrose/PenroseAtlasLarge.cpp). Not part of
// the build: the patches are checked in, and the penrose tests check their counts. To run it again (from the repository root):
//   c++ -std=c++20 -O2 -I. tests/penrose/authoring/AtlasAuthoring.cpp special/penrose/PenroseTiling.cpp \
//     special/penrose/PenroseRules.cpp special/penrose/PenroseForcing.cpp special/penrose/PenroseAtlas.cpp \
//     special/penrose/PenroseAtlasLarge.cpp -o /tmp/atlas
//   /tmp/atlas                              # the kites-and-darts patches
//   /tmp/atlas kRhombStarSteps 0.027 600    # the rhombs' star, on the pentagrid shifted by 0.027
//
// A large legal patch is made first (kites and darts by repeated deflation of half tiles from the sun, rhombs from
// the pentagrid), the first records given for the patch are attached and matched onto it, and then the patch grows
// one attachment at a time: of all the tiles the engine could attach to the boundary, the one nearest the centre
// (less a bonus for closing boundary edges) that belongs to the legal patch and that the matching check accepts,
// within the counts of kites and darts. Trial centres and bonuses follow a fixed sequence until the counts match.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "special/penrose/PenroseAtlas.h"
#include "special/penrose/PenroseRules.h"

namespace {

// The deflation of the half tiles: which leg of a half kite takes the new tail (bit 0), and how the pieces of a
// half dart lie. These are the choices that give a legal tiling; the others were tried and do not.
int gKiteRule = 1;
bool gFarthestCorner = false;
int gDartRule = 0;
const Real kPhi = (1 + std::sqrt(5.0L)) / 2;
const Real kPi = PI;

struct Target {
  int kind;
  std::array<Point2, 4> corners;
  Point2 centre;
};

Point2 Lerp(Point2 a, Point2 b, Real t) { return a + (b - a) * t; }
Real Dist(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Half kites (tip, tail, side) and half darts (notch, nose, wing).
struct Half {
  bool kite;
  Point2 a, b, c;
};

std::vector<Target> KitesAndDarts(int deflations) {
  std::vector<Half> halves;
  for (int i = 0; i < 5; ++i) {
    // five kites with their tips at the origin
    const Real axis = 2 * kPi * i / 5;
    const Point2 tail{kPhi * std::cos(axis), kPhi * std::sin(axis)};
    for (int s : {-1, 1}) {
      const Real sideAngle = axis + s * kPi / 5;
      halves.push_back({true, {0, 0}, tail, {kPhi * std::cos(sideAngle), kPhi * std::sin(sideAngle)}});
    }
  }
  for (int d = 0; d < deflations; ++d) {
    std::vector<Half> next;
    for (const Half& h : halves) {
      if (h.kite) {
        const Point2 x = h.a, t = h.b, s = h.c;
        const bool onAxis = (gKiteRule & 1) != 0;
        const Point2 p = Lerp(x, onAxis ? t : s, 1 / kPhi);
        const Point2 q = Lerp(x, onAxis ? s : t, 1 / (kPhi * kPhi));
        const Point2 tip = onAxis ? s : t;
        next.push_back({true, tip, p, onAxis ? t : s});
        next.push_back({true, tip, p, q});
        next.push_back((gKiteRule & 2) ? Half{false, q, p, x} : Half{false, q, x, p});
      } else {
        const Point2 n = h.a, o = h.b, w = h.c;
        if ((gDartRule & 4) == 0) {
          const Point2 r = Lerp(w, o, 1 / (kPhi * kPhi));
          next.push_back((gDartRule & 1) ? Half{true, o, r, n} : Half{true, o, n, r});
          next.push_back((gDartRule & 2) ? Half{false, r, n, w} : Half{false, r, w, n});
        } else {
          const Point2 r = Lerp(o, w, 1 / (kPhi * kPhi));
          next.push_back((gDartRule & 1) ? Half{true, w, r, n} : Half{true, w, n, r});
          next.push_back((gDartRule & 2) ? Half{false, r, n, o} : Half{false, r, o, n});
        }
      }
    }
    for (Half& h : next) {
      h.a = h.a * kPhi;
      h.b = h.b * kPhi;
      h.c = h.c * kPhi;
    }
    halves = std::move(next);
  }
  // Pair the halves across their axes (tip-tail, nose-notch) into whole tiles.
  std::map<std::pair<long long, long long>, std::vector<int>> byAxis;
  auto key = [](Point2 p, Point2 q) {
    const Point2 m = (p + q) * 0.5L;
    return std::make_pair(std::llround(m.x * 1000), std::llround(m.y * 1000));
  };
  for (size_t i = 0; i < halves.size(); ++i) byAxis[key(halves[i].a, halves[i].b)].push_back(static_cast<int>(i));
  std::vector<Target> tiles;
  for (auto& [k, list] : byAxis) {
    if (list.size() != 2) continue;
    const Half& h = halves[list[0]];
    const Half& g = halves[list[1]];
    Target t;
    t.kind = h.kite ? 0 : 1;
    t.corners = {h.a, h.c, h.b, g.c};
    t.centre = (h.a + h.b + h.c + g.c) * 0.25L;
    tiles.push_back(t);
  }
  return tiles;
}

Real gGammaShift = 0;

std::vector<Target> Rhombs(int reach) {
  std::array<Point2, 5> e;
  for (int j = 0; j < 5; ++j) e[j] = {std::cos(2 * kPi * j / 5), std::sin(2 * kPi * j / 5)};
  // Offsets of the five grids; they add up to 1, and shifting them within that keeps the tiling legal.
  const Real gamma[5] = {0.2L + gGammaShift, 0.2L - gGammaShift * 0.5L, 0.2L + gGammaShift * 0.3L,
                         0.2L - gGammaShift * 0.9L, 0.2L + gGammaShift * 0.1L};
  std::vector<Target> tiles;
  for (int r = 0; r < 5; ++r) {
    for (int s = r + 1; s < 5; ++s) {
      for (int kr = -reach; kr <= reach; ++kr) {
        for (int ks = -reach; ks <= reach; ++ks) {
          // the crossing of line r (x.e_r + g_r = kr) and line s
          const Real a1 = e[r].x, b1 = e[r].y, c1 = kr - gamma[r];
          const Real a2 = e[s].x, b2 = e[s].y, c2 = ks - gamma[s];
          const Real det = a1 * b2 - a2 * b1;
          const Point2 x{(c1 * b2 - c2 * b1) / det, (a1 * c2 - a2 * c1) / det};
          std::array<Real, 5> k;
          for (int j = 0; j < 5; ++j) k[j] = std::ceil(x.x * e[j].x + x.y * e[j].y + gamma[j]);
          Point2 corners[4];
          int n = 0;
          for (auto [dr, ds] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}, std::pair{0, 1}}) {
            Point2 p{0, 0};
            for (int j = 0; j < 5; ++j) {
              Real kj = k[j];
              if (j == r) kj = kr + dr;
              if (j == s) kj = ks + ds;
              p = p + e[j] * kj;
            }
            corners[n++] = p;
          }
          Target t;
          const int diff = s - r;
          t.kind = (diff == 1 || diff == 4) ? 0 : 1;  // 72 degrees between the families: thick
          t.corners = {corners[0], corners[1], corners[2], corners[3]};
          t.centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25L;
          if (Dist(t.centre, {0, 0}) < reach * 0.9L) tiles.push_back(t);
        }
      }
    }
  }
  return tiles;
}

struct Transform {
  Real c, s;  // rotation
  bool mirror;
  Point2 shift;
  Point2 Apply(Point2 p) const {
    if (mirror) p.y = -p.y;
    return Point2{c * p.x - s * p.y, s * p.x + c * p.y} + shift;
  }
};

class Matcher {
 public:
  explicit Matcher(std::vector<Target> targets) : targets_(std::move(targets)), used_(targets_.size(), false) {
    for (size_t i = 0; i < targets_.size(); ++i) byCentre_[Key(targets_[i].centre)].push_back(static_cast<int>(i));
  }
  const std::vector<Target>& Targets() const { return targets_; }
  // The target tile with these corners (any order) and kind, else -1.
  int Find(int kind, const std::array<Point2, 4>& corners) const {
    const Point2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25L;
    const auto it = byCentre_.find(Key(centre));
    if (it == byCentre_.end()) return -1;
    for (int i : it->second) {
      const Target& t = targets_[i];
      if (t.kind != kind || Dist(t.centre, centre) > 1e-4L) continue;
      bool all = true;
      for (const Point2& c : corners) {
        bool any = false;
        for (const Point2& d : t.corners) any = any || Dist(c, d) < 1e-4L;
        all = all && any;
      }
      if (all) return i;
    }
    return -1;
  }
  std::vector<bool>& Used() { return used_; }

 private:
  static std::pair<long long, long long> Key(Point2 p) { return {std::llround(p.x * 100), std::llround(p.y * 100)}; }
  std::vector<Target> targets_;
  std::vector<bool> used_;
  std::map<std::pair<long long, long long>, std::vector<int>> byCentre_;
};

std::array<Point2, 4> CornersOf(const PenroseTiling& tiling, const PlacedTile& tile) {
  return {tiling.Vertices()[tile.c[0]], tiling.Vertices()[tile.c[1]], tiling.Vertices()[tile.c[2]],
          tiling.Vertices()[tile.c[3]]};
}

std::array<Point2, 4> Mapped(const Transform& f, std::array<Point2, 4> corners) {
  for (Point2& p : corners) p = f.Apply(p);
  return corners;
}

// The corners the engine would give a tile of `kind` on side `side` of `edge`.
std::array<Point2, 4> WouldAttach(const PenroseTiling& tiling, int edgeIndex, int side, int kind) {
  const TileEdge& edge = tiling.Edges()[edgeIndex];
  const AttachRule& rule = AttachRuleFor(tiling.Mode(), kind, edge.type, side);
  const auto& farV = FarVertexIsLong(tiling.Mode(), kind, edge.type) ? tiling.Long() : tiling.Unit();
  const auto& nearV = NearVertexIsLong(tiling.Mode(), kind, edge.type) ? tiling.Long() : tiling.Unit();
  const Point2 a = tiling.Vertices()[edge.start];
  const Point2 b = tiling.Vertices()[edge.end];
  return {a, b, b + farV[(edge.direction + rule.farOffset) % 10], a + nearV[(edge.direction + rule.nearOffset) % 10]};
}

// A phase of growth: how many kites and darts, in which colours.
struct Phase {
  int wide;
  int narrow;
  int16_t wideColour;
  int16_t narrowColour;
};

struct Plan {
  const char* name;
  int mode;
  int16_t startAngle;
  std::vector<AtlasStep> first;  // the opening records
  std::vector<Phase> phases;
  int vertices = -1;  // wanted vertex count, -1 any
  std::vector<int> starAt = {};   // record indices that take the remaining colour-3 tiles about the opening's vertex
  std::vector<int> emptyAt = {};  // record indices that repeat record 1's side and attach nothing
};

std::optional<std::vector<AtlasStep>> Grow(const Plan& plan, Matcher& matcher, Real jitter, Real compactness = 0,
                                            Real jitterY = -1) {
  if (jitterY < -0.5L) jitterY = jitter * 0.37L;
  PenroseTiling tiling(plan.mode);
  tiling.LoadRecords(plan.startAngle, {});
  std::vector<AtlasStep> steps;
  for (const AtlasStep& s : plan.first) {
    if (tiling.AttachTileToEdge(s.edge, s.side, s.kind, s.colour) != ERR_OK) return std::nullopt;
    steps.push_back(s);
  }
  // Align the opening with the legal patch: try every target tile of tile 0's kind near the origin.
  const PlacedTile first = tiling.Tiles()[0];
  std::optional<Transform> best;
  Real bestDistance = 1e30L;
  Point2 engineCentre{0, 0};
  for (const PlacedTile& t : tiling.Tiles()) {
    for (int16_t v : t.c) engineCentre = engineCentre + tiling.Vertices()[v];
  }
  engineCentre = engineCentre * (1.0L / (4 * tiling.Tiles().size()));
  for (const Target& g : matcher.Targets()) {
    if (g.kind != first.kind || Dist(g.centre, {0, 0}) > 20) continue;
    for (bool mirror : {false, true}) {
      for (int r = 0; r < 20; ++r) {
        Transform f{std::cos(kPi * r / 10), std::sin(kPi * r / 10), mirror, {0, 0}};
        const Point2 c0 = f.Apply(tiling.Vertices()[first.c[0]]);
        for (const Point2& gc : g.corners) {
          f.shift = gc - c0;
          bool all = true;
          for (const PlacedTile& t : tiling.Tiles()) all = all && matcher.Find(t.kind, Mapped(f, CornersOf(tiling, t))) >= 0;
          if (!all) continue;
          const Real d = Dist(f.Apply(engineCentre), {0, 0});
          if (d < bestDistance) {
            bestDistance = d;
            best = f;
          }
        }
      }
    }
  }
  if (!best) {
    std::fprintf(stderr, "%s: the opening matches no legal patch\n", plan.name);
    return std::nullopt;
  }
  const Transform f = *best;
  Point2 centre = f.Apply(engineCentre) + Point2{jitter, jitterY};
  std::fill(matcher.Used().begin(), matcher.Used().end(), false);
  for (const PlacedTile& t : tiling.Tiles()) matcher.Used()[matcher.Find(t.kind, Mapped(f, CornersOf(tiling, t)))] = true;

  // The vertex the first two colour-3 tiles share, in the legal patch's frame.
  std::optional<Point2> starVertex;
  if (!plan.starAt.empty()) {
    // the corner at which both meet with their 72-degree angles (c0 or c2 of a thick rhomb)
    const PlacedTile& a = tiling.Tiles()[2];
    const PlacedTile& b = tiling.Tiles()[3];
    for (int i : {0, 2}) {
      for (int j : {0, 2}) {
        if (a.c[i] == b.c[j]) starVertex = f.Apply(tiling.Vertices()[a.c[i]]);
      }
    }
    if (!starVertex) return std::nullopt;
  }
  if (starVertex) centre = *starVertex + Point2{jitter, jitterY};
  auto atStar = [&](int target) {
    if (!starVertex) return false;
    const Target& t = matcher.Targets()[target];
    if (t.kind != 0) return false;
    for (const Point2& p : t.corners) {
      if (Dist(p, *starVertex) < 1e-4L) return true;
    }
    return false;
  };
  for (const Phase& phase : plan.phases) {
    int wide = phase.wide;
    int narrow = phase.narrow;
    while (wide > 0 || narrow > 0) {
      const int index = static_cast<int>(steps.size());
      if (std::find(plan.emptyAt.begin(), plan.emptyAt.end(), index) != plan.emptyAt.end()) {
        steps.push_back({0, 1, 1, phase.narrowColour});
        --narrow;
        continue;
      }
      const bool star = std::find(plan.starAt.begin(), plan.starAt.end(), index) != plan.starAt.end();
      struct Candidate {
        Real score;
        int edge, side, kind;
      };
      std::vector<Candidate> candidates;
      for (size_t e = 0; e < tiling.Edges().size(); ++e) {
        const TileEdge& edge = tiling.Edges()[e];
        if (!edge.IsBoundary()) continue;
        const int side = edge.leftTile < 0 ? 0 : 1;
        for (int kind : {0, 1}) {
          if (!star && (kind == 0 ? wide : narrow) <= 0) continue;
          const int target = matcher.Find(kind, Mapped(f, WouldAttach(tiling, static_cast<int>(e), side, kind)));
          if (std::getenv("ATLAS_DEBUG") && tiling.Tiles().size() == 10) {
            const auto cs = Mapped(f, WouldAttach(tiling, static_cast<int>(e), side, kind));
            std::fprintf(stderr, "  edge %zu side %d kind %d -> %d used %d:", e, side, kind, target, target >= 0 ? (int)matcher.Used()[target] : -1);
            for (auto p : cs) std::fprintf(stderr, " (%.3Lf,%.3Lf)", p.x, p.y);
            std::fprintf(stderr, "\n");
          }
          if (target < 0 || matcher.Used()[target] || atStar(target) != star) continue;
          // Tiles that close more of the boundary come first when compactness asks for it.
          const auto corners = WouldAttach(tiling, static_cast<int>(e), side, kind);
          int shared = 0;
          for (int i = 0; i < 4; ++i) {
            const int16_t p = tiling.FindVertex(corners[i]);
            const int16_t q = tiling.FindVertex(corners[(i + 1) % 4]);
            bool same = false;
            if (p >= 0 && q >= 0 && tiling.FindEdge(p, q, same) >= 0) ++shared;
          }
          Real reach = 0;
          for (const Point2& c : matcher.Targets()[target].corners) reach = std::max(reach, Dist(c, centre));
          const Real distance = gFarthestCorner ? reach : Dist(matcher.Targets()[target].centre, centre);
          candidates.push_back({distance - compactness * shared,
                                static_cast<int>(e), side, kind});
        }
      }
      std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.score < b.score;
      });
      bool placed = false;
      for (const Candidate& c : candidates) {
        PenroseTiling trial = tiling;
        const int16_t colour = star ? 3 : c.kind == 0 ? phase.wideColour : phase.narrowColour;
        const int16_t code = trial.AttachTileToEdge(c.edge, c.side, c.kind, colour);
        if (code != ERR_OK) {
          if (std::getenv("ATLAS_DEBUG")) std::fprintf(stderr, "  refused %d %d %d: %d\n", c.edge, c.side, c.kind, code);
          continue;
        }
        tiling = std::move(trial);
        const PlacedTile& t = tiling.Tiles().back();
        matcher.Used()[matcher.Find(t.kind, Mapped(f, CornersOf(tiling, t)))] = true;
        steps.push_back({static_cast<int16_t>(c.edge), static_cast<int16_t>(c.side), static_cast<int16_t>(c.kind),
                         colour});
        if (!star) (c.kind == 0 ? wide : narrow) -= 1;
        placed = true;
        break;
      }
      if (!placed) {
        std::fprintf(stderr, "%s: stuck after %zu tiles\n", plan.name, tiling.Tiles().size());
        return std::nullopt;
      }
    }
  }
  std::fprintf(stderr, "%s: %zu tiles, %zu vertices, %zu edges (jitter %.3Lf, compactness %.2Lf)\n", plan.name,
               tiling.Tiles().size(), tiling.Vertices().size(), tiling.Edges().size(), jitter, compactness);
  if (plan.vertices >= 0 && static_cast<int>(tiling.Vertices().size()) != plan.vertices) return std::nullopt;
  return steps;
}

void Print(const char* name, const std::vector<AtlasStep>& steps) {
  std::printf("constexpr AtlasStep %s[] = {", name);
  for (size_t i = 0; i < steps.size(); ++i) {
    if (i % 6 == 0) std::printf("\n   ");
    std::printf(" {%d, %d, %d, %d},", steps[i].edge, steps[i].side, steps[i].kind, steps[i].colour);
  }
  std::printf("\n};\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string only = argc > 1 ? argv[1] : "";
  Matcher kites(KitesAndDarts(8));
  if (argc > 2) gGammaShift = std::strtold(argv[2], nullptr);
  Matcher rhombs(Rhombs(12));
  std::fprintf(stderr, "legal patches: %zu kites and darts, %zu rhombs\n", kites.Targets().size(),
               rhombs.Targets().size());
  const std::vector<Plan> plans = {
      {"kSunSteps", 0, 18, {{0, 0, 0, 3}, {1, 0, 0, 3}, {5, 0, 0, 3}, {8, 0, 0, 3}, {11, 0, 0, 3}}, {{55, 40, 8, 7}},
       116},
      {"kKiteStarSteps", 0, 18, {{0, 0, 1, 3}, {3, 0, 1, 3}, {6, 0, 1, 3}, {9, 0, 1, 3}, {12, 0, 1, 3}},
       {{90, 60, 8, 7}}, -1},
      {"kKingSteps", 0, 198, {{0, 0, 1, 3}, {2, 1, 1, 3}, {3, 0, 1, 3}, {9, 0, 0, 3}, {6, 1, 0, 3}},
       {{62, 35, 8, 7}}, -1},
      {"kBatmanSteps", 0, 342, {{0, 0, 1, 3}, {3, 0, 0, 3}, {5, 0, 0, 3}, {8, 0, 1, 3}, {0, 1, 0, 3}, {4, 1, 1, 3}},
       {{2, 2, 3, 3}, {110, 60, 8, 7}, {20, 10, 12, 12}, {70, 50, 20, 20}}, -1},
      {"kRhombStarSteps", 1, 18, {{0, 0, 0, 8}, {0, 1, 1, 7}, {5, 1, 0, 3}, {6, 0, 0, 3}, {4, 1, 0, 8}, {14, 1, 0, 8}},
       {{92, 73, 8, 7}}, 196, {7, 11, 15}, {72, 91, 110, 128}},
  };
  for (const Plan& plan : plans) {
    if (!only.empty() && only != plan.name) continue;
    std::optional<std::vector<AtlasStep>> steps;
    // A fixed sequence of trial centres and weights, so that a run gives the same patches again.
    uint32_t seed = 12345;
    auto next = [&seed]() {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<Real>(seed >> 8) / static_cast<Real>(1u << 24);
    };
    for (int attempt = 0; attempt < (argc > 3 ? std::atoi(argv[3]) : 20000) && !steps; ++attempt) {
      gFarthestCorner = attempt % 2 == 1;
      const Real jx = attempt == 0 ? 0 : (next() - 0.5L) * 1.2L;
      const Real jy = attempt == 0 ? 0 : (next() - 0.5L) * 1.2L;
      const Real weight = attempt == 0 ? 0 : next() * 3;
      steps = Grow(plan, plan.mode == 0 ? kites : rhombs, jx, weight, jy);
    }
    if (steps) {
      Print(plan.name, *steps);
    } else {
      std::fprintf(stderr, "%s: no patch\n", plan.name);
    }
  }
  return 0;
}
