#pragma once
// Legal patches of both Penrose tilings, made without the attaching engine (kites and darts by repeated deflation
// of half tiles from the sun, rhombs from the pentagrid), and what it takes to grow an engine patch over one: the
// tile the engine would attach at a boundary edge, and the legal tile with those corners. Used by the atlas's
// authoring tool and by the benchmark of a patch that fills the tables.
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "special/penrose/PenroseRules.h"
#include "special/penrose/PenroseTiling.h"

inline const Real kLegalPhi = (1 + std::sqrt(5.0L)) / 2;

struct Target {
  int kind;
  std::array<Point2, 4> corners;
  Point2 centre;
};

inline Point2 Lerp(Point2 a, Point2 b, Real t) { return a + (b - a) * t; }
inline Real Dist(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Half kites (tip, tail, side) and half darts (notch, nose, wing).
struct Half {
  bool kite;
  Point2 a, b, c;
};

// The deflation of the half tiles: which leg of a half kite takes the new tail (bit 0 of the kite rule), and how
// the pieces of a half dart lie. The defaults are the choices that give a legal tiling; the others were tried and
// do not.
inline std::vector<Target> KitesAndDarts(int deflations, int kiteRule = 1, int dartRule = 0) {
  std::vector<Half> halves;
  for (int i = 0; i < 5; ++i) {
    // five kites with their tips at the origin
    const Real axis = 2 * PI * i / 5;
    const Point2 tail{kLegalPhi * std::cos(axis), kLegalPhi * std::sin(axis)};
    for (int s : {-1, 1}) {
      const Real sideAngle = axis + s * PI / 5;
      halves.push_back({true, {0, 0}, tail, {kLegalPhi * std::cos(sideAngle), kLegalPhi * std::sin(sideAngle)}});
    }
  }
  for (int d = 0; d < deflations; ++d) {
    std::vector<Half> next;
    for (const Half& h : halves) {
      if (h.kite) {
        const Point2 x = h.a, t = h.b, s = h.c;
        const bool onAxis = (kiteRule & 1) != 0;
        const Point2 p = Lerp(x, onAxis ? t : s, 1 / kLegalPhi);
        const Point2 q = Lerp(x, onAxis ? s : t, 1 / (kLegalPhi * kLegalPhi));
        const Point2 tip = onAxis ? s : t;
        next.push_back({true, tip, p, onAxis ? t : s});
        next.push_back({true, tip, p, q});
        next.push_back((kiteRule & 2) ? Half{false, q, p, x} : Half{false, q, x, p});
      } else {
        const Point2 n = h.a, o = h.b, w = h.c;
        if ((dartRule & 4) == 0) {
          const Point2 r = Lerp(w, o, 1 / (kLegalPhi * kLegalPhi));
          next.push_back((dartRule & 1) ? Half{true, o, r, n} : Half{true, o, n, r});
          next.push_back((dartRule & 2) ? Half{false, r, n, w} : Half{false, r, w, n});
        } else {
          const Point2 r = Lerp(o, w, 1 / (kLegalPhi * kLegalPhi));
          next.push_back((dartRule & 1) ? Half{true, w, r, n} : Half{true, w, n, r});
          next.push_back((dartRule & 2) ? Half{false, r, n, o} : Half{false, r, o, n});
        }
      }
    }
    for (Half& h : next) {
      h.a = h.a * kLegalPhi;
      h.b = h.b * kLegalPhi;
      h.c = h.c * kLegalPhi;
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

// The rhombs of the pentagrid within `reach` of the origin; shifting the five grids' offsets by `gammaShift` (in a
// fixed proportion, keeping their sum) gives another legal tiling.
inline std::vector<Target> Rhombs(int reach, Real gammaShift = 0) {
  std::array<Point2, 5> e;
  for (int j = 0; j < 5; ++j) e[j] = {std::cos(2 * PI * j / 5), std::sin(2 * PI * j / 5)};
  // Offsets of the five grids; they add up to 1, and shifting them within that keeps the tiling legal.
  const Real gamma[5] = {0.2L + gammaShift, 0.2L - gammaShift * 0.5L, 0.2L + gammaShift * 0.3L,
                         0.2L - gammaShift * 0.9L, 0.2L + gammaShift * 0.1L};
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
  const std::vector<bool>& Used() const { return used_; }

 private:
  static std::pair<long long, long long> Key(Point2 p) { return {std::llround(p.x * 100), std::llround(p.y * 100)}; }
  std::vector<Target> targets_;
  std::vector<bool> used_;
  std::map<std::pair<long long, long long>, std::vector<int>> byCentre_;
};

inline std::array<Point2, 4> CornersOf(const PenroseTiling& tiling, const PlacedTile& tile) {
  return {tiling.Vertices()[tile.c[0]], tiling.Vertices()[tile.c[1]], tiling.Vertices()[tile.c[2]],
          tiling.Vertices()[tile.c[3]]};
}

inline std::array<Point2, 4> Mapped(const Transform& f, std::array<Point2, 4> corners) {
  for (Point2& p : corners) p = f.Apply(p);
  return corners;
}

// The corners the engine would give a tile of `kind` on side `side` of `edge`.
inline std::array<Point2, 4> WouldAttach(const PenroseTiling& tiling, int edgeIndex, int side, int kind) {
  const TileEdge& edge = tiling.Edges()[edgeIndex];
  const AttachRule& rule = AttachRuleFor(tiling.Mode(), kind, edge.type, side);
  const auto& farV = FarVertexIsLong(tiling.Mode(), kind, edge.type) ? tiling.Long() : tiling.Unit();
  const auto& nearV = NearVertexIsLong(tiling.Mode(), kind, edge.type) ? tiling.Long() : tiling.Unit();
  const Point2 a = tiling.Vertices()[edge.start];
  const Point2 b = tiling.Vertices()[edge.end];
  return {a, b, b + farV[(edge.direction + rule.farOffset) % 10], a + nearV[(edge.direction + rule.nearOffset) % 10]};
}

// The transform that lays the engine's patch onto the legal one: the one that maps every engine tile onto a legal
// tile, tried for each legal tile of tile 0's kind near the origin, and of those the one that brings the patch's
// centre nearest the origin. None when the patch matches nowhere.
inline std::optional<Transform> AlignWithLegalPatch(const PenroseTiling& tiling, const Matcher& matcher) {
  const PlacedTile first = tiling.Tiles()[0];
  Point2 engineCentre{0, 0};
  for (const PlacedTile& t : tiling.Tiles()) {
    for (int16_t v : t.c) engineCentre = engineCentre + tiling.Vertices()[v];
  }
  engineCentre = engineCentre * (1.0L / (4 * tiling.Tiles().size()));
  std::optional<Transform> best;
  Real bestDistance = 1e30L;
  for (const Target& g : matcher.Targets()) {
    if (g.kind != first.kind || Dist(g.centre, {0, 0}) > 20) continue;
    for (bool mirror : {false, true}) {
      for (int r = 0; r < 20; ++r) {
        Transform f{std::cos(PI * r / 10), std::sin(PI * r / 10), mirror, {0, 0}};
        const Point2 c0 = f.Apply(tiling.Vertices()[first.c[0]]);
        for (const Point2& gc : g.corners) {
          f.shift = gc - c0;
          bool all = true;
          for (const PlacedTile& t : tiling.Tiles()) {
            all = all && matcher.Find(t.kind, Mapped(f, CornersOf(tiling, t))) >= 0;
          }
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
  return best;
}

// A tile the engine could attach at a boundary edge (on its free side) that is a legal tile not used yet.
struct LegalCandidate {
  int edge;
  int side;
  int kind;
  int target;  // the legal tile
};

// Every such tile of the engine's patch laid onto the legal one by `f`, edge by edge, kites (thick rhombs) first.
inline std::vector<LegalCandidate> LegalCandidates(const PenroseTiling& tiling, const Matcher& matcher,
                                                   const Transform& f) {
  std::vector<LegalCandidate> candidates;
  for (size_t e = 0; e < tiling.Edges().size(); ++e) {
    const TileEdge& edge = tiling.Edges()[e];
    if (!edge.IsBoundary()) continue;
    const int side = edge.leftTile < 0 ? 0 : 1;
    for (int kind : {0, 1}) {
      const int target = matcher.Find(kind, Mapped(f, WouldAttach(tiling, static_cast<int>(e), side, kind)));
      if (target < 0 || matcher.Used()[static_cast<size_t>(target)]) continue;
      candidates.push_back({static_cast<int>(e), side, kind, target});
    }
  }
  return candidates;
}
