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
#include "tests/penrose/authoring/LegalPatches.h"

namespace {

// Whether a candidate's distance is its farthest corner's rather than its centre's.
bool gFarthestCorner = false;
Real gGammaShift = 0;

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
  // Align the opening with the legal patch.
  const std::optional<Transform> best = AlignWithLegalPatch(tiling, matcher);
  Point2 engineCentre{0, 0};
  for (const PlacedTile& t : tiling.Tiles()) {
    for (int16_t v : t.c) engineCentre = engineCentre + tiling.Vertices()[v];
  }
  engineCentre = engineCentre * (1.0L / (4 * tiling.Tiles().size()));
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
      for (const LegalCandidate& c : LegalCandidates(tiling, matcher, f)) {
        if (!star && (c.kind == 0 ? wide : narrow) <= 0) continue;
        if (atStar(c.target) != star) continue;
        // Tiles that close more of the boundary come first when compactness asks for it.
        const auto corners = WouldAttach(tiling, c.edge, c.side, c.kind);
        int shared = 0;
        for (int i = 0; i < 4; ++i) {
          const int16_t p = tiling.FindVertex(corners[i]);
          const int16_t q = tiling.FindVertex(corners[(i + 1) % 4]);
          bool same = false;
          if (p >= 0 && q >= 0 && tiling.FindEdge(p, q, same) >= 0) ++shared;
        }
        Real reach = 0;
        for (const Point2& corner : matcher.Targets()[c.target].corners) reach = std::max(reach, Dist(corner, centre));
        const Real distance = gFarthestCorner ? reach : Dist(matcher.Targets()[c.target].centre, centre);
        candidates.push_back({distance - compactness * shared, c.edge, c.side, c.kind});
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
  Matcher rhombs(Rhombs(12, gGammaShift));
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
