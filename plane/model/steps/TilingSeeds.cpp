// The seeds of the twelve Euclidean tilings (11 to 22): the patch of tiles that the tessellation window repeats
// along two translations. A seed is the first step of an empty figure: it places its vertices in point slots
// 0, 1, ... (turned about the origin by the angle of its text, in radians, on the first run only), joins the first
// ones into the patch's closed outline and adds the inner edges into the segment slots its table names. Seed 22
// is two copies of one random quadrilateral, the second turned a half turn about the midpoint of a side.
#include <cmath>
#include <vector>

#include "figure/StepCodes.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/model/PlaneSteps.h"
#include "resources/StringIds.h"

namespace {

namespace op = operands;

struct Edge {
  short slot, a, b;
};

struct Seed {
  StepCode code;
  int outline;                 // vertices 0..outline-1 form the closed outline
  std::vector<Point2> vertices;
  std::vector<Edge> edges;     // in slot order; slots the table skips stay dead records
};

const std::vector<Seed>& Seeds() {
  static const std::vector<Seed> seeds = [] {
    const Real t = std::sqrt(Real{3});
    const Real w = std::sqrt(Real{2});
    std::vector<Seed> s;
    s.push_back({STEP_TILING_SEED_33344, 10,
                 {{0, 0}, {1, t}, {1, 2 + t}, {2, 2 + 2 * t}, {2, 4 + 2 * t}, {1, 4 + 3 * t}, {0, 4 + 2 * t},
                  {0, 2 + 2 * t}, {-1, 2 + t}, {-1, t}},
                 {{10, 1, 9}, {11, 2, 8}, {12, 3, 7}, {13, 4, 6}, {14, 2, 7}}});
    s.push_back({STEP_TILING_SEED_3636, 12,
                 {{0, 0}, {2, 0}, {4, 0}, {3, t}, {4, 2 * t}, {5, 3 * t}, {4, 4 * t}, {2, 4 * t}, {0, 4 * t},
                  {1, 3 * t}, {0, 2 * t}, {-1, t}, {2, 2 * t}},
                 {{12, 1, 3}, {13, 7, 9}, {14, 9, 12}, {15, 10, 12}, {16, 3, 12}, {17, 4, 12}}});
    s.push_back({STEP_TILING_SEED_333333, 6, {{0, 0}, {2, 0}, {3, t}, {2, 2 * t}, {0, 2 * t}, {1, t}},
                 {{6, 1, 5}, {7, 2, 5}, {8, 3, 5}}});
    s.push_back({STEP_TILING_SEED_HEXAGONAL, 18,
                 {{0, 0}, {2, 0}, {3, t}, {5, t}, {6, 2 * t}, {5, 3 * t}, {6, 4 * t}, {5, 5 * t}, {6, 6 * t},
                  {5, 7 * t}, {3, 7 * t}, {2, 6 * t}, {0, 6 * t}, {-1, 5 * t}, {0, 4 * t}, {-1, 3 * t},
                  {0, 2 * t}, {-1, t}, {3, 5 * t}, {2, 4 * t}, {3, 3 * t}, {2, 2 * t}},
                 {{18, 16, 21}, {19, 2, 21}, {20, 21, 20}, {21, 20, 5}, {22, 20, 19}, {23, 14, 19}, {24, 19, 18},
                  {25, 18, 7}, {26, 18, 11}}});
    s.push_back({STEP_TILING_SEED_488, 8,
                 {{0, 0}, {2, 0}, {2 + w, w}, {2 + w, 2 + w}, {2, 2 + 2 * w}, {0, 2 + 2 * w}, {-w, 2 + w},
                  {-w, w}, {-w, 2 + 3 * w}, {-2 * w, 2 + 2 * w}},
                 {{8, 5, 8}, {9, 8, 9}, {10, 9, 6}}});
    s.push_back({STEP_TILING_SEED_4444, 8, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {1, 1}},
                 {{8, 1, 8}, {9, 3, 8}, {10, 5, 8}, {11, 7, 8}}});
    s.push_back({STEP_TILING_SEED_4612, 30,
                 {{0, 0}, {2, 0}, {2 + t, 1}, {3 + t, 1 + t}, {3 + t, 3 + t}, {2 + t, 3 + 2 * t}, {2, 4 + 2 * t},
                  {3, 4 + 3 * t}, {2, 4 + 4 * t}, {2, 6 + 4 * t}, {3, 6 + 5 * t}, {2, 6 + 6 * t}, {0, 6 + 6 * t},
                  {-t, 7 + 6 * t}, {-1 - t, 7 + 5 * t}, {-3 - t, 7 + 5 * t}, {-4 - t, 7 + 6 * t},
                  {-4 - 2 * t, 6 + 6 * t}, {-3 - 2 * t, 6 + 5 * t}, {-4 - 2 * t, 6 + 4 * t}, {-4 - 2 * t, 4 + 4 * t},
                  {-3 - 2 * t, 4 + 3 * t}, {-4 - 2 * t, 4 + 2 * t}, {-4 - t, 3 + 2 * t}, {-3 - t, 3 + t},
                  {-3 - t, 1 + t}, {-4 - t, 1}, {-3 - t, 1 - t}, {-1 - t, 1 - t}, {-t, 1}, {0, 4 + 2 * t},
                  {-t, 3 + 2 * t}, {-1 - t, 3 + t}, {-1 - t, 1 + t}, {-3 - t, 3 + 3 * t}, {-1 - t, 3 + 3 * t},
                  {-1, 4 + 3 * t}, {0, 4 + 4 * t}, {0, 6 + 4 * t}, {-1, 6 + 5 * t}},
                 {{30, 39, 14}, {31, 38, 39}, {32, 37, 38}, {33, 36, 37}, {34, 35, 36}, {35, 34, 35}, {36, 21, 34},
                  {37, 39, 12}, {38, 38, 9}, {39, 37, 8}, {40, 36, 30}, {41, 35, 31}, {42, 34, 23}, {43, 24, 32},
                  {44, 25, 33}, {45, 6, 30}, {46, 30, 31}, {47, 31, 32}, {48, 32, 33}, {49, 33, 29}, {50, 15, 18}}});
    s.push_back({STEP_TILING_SEED_3464, 16,
                 {{0, 0}, {2, 0}, {2 + t, -1}, {3 + t, t - 1}, {5 + t, t - 1}, {5 + t, 1 + t}, {6 + t, 1 + 2 * t},
                  {5 + t, 1 + 3 * t}, {3 + t, 1 + 3 * t}, {2 + t, 1 + 2 * t}, {2, 2 + 2 * t}, {0, 2 + 2 * t},
                  {-t, 1 + 2 * t}, {-1 - t, 1 + t}, {-1 - t, t - 1}, {-t, -1}, {3, t}, {2, 2 * t}, {0, 2 * t},
                  {-1, t}, {3 + t, 1 + t}},
                 {{16, 0, 19}, {17, 14, 19}, {18, 13, 19}, {19, 18, 19}, {20, 12, 18}, {21, 11, 18}, {22, 17, 18},
                  {23, 10, 17}, {24, 9, 17}, {25, 16, 17}, {26, 16, 20}, {27, 3, 16}, {28, 3, 20}, {29, 5, 20},
                  {30, 9, 20}, {31, 1, 16}}});
    s.push_back({STEP_TILING_SEED_31212, 22,
                 {{0, 0}, {2, 0}, {2 + t, 1}, {3 + t, 1 + t}, {3 + 2 * t, 2 + t}, {5 + 2 * t, 2 + t},
                  {5 + 3 * t, 1 + t}, {5 + 3 * t, 3 + t}, {6 + 3 * t, 3 + 2 * t}, {6 + 3 * t, 5 + 2 * t},
                  {5 + 3 * t, 5 + 3 * t}, {5 + 2 * t, 6 + 3 * t}, {3 + 2 * t, 6 + 3 * t}, {3 + t, 5 + 3 * t},
                  {2 + t, 5 + 2 * t}, {2, 4 + 2 * t}, {0, 4 + 2 * t}, {-t, 5 + 2 * t}, {-t, 3 + 2 * t},
                  {-1 - t, 3 + t}, {-1 - t, 1 + t}, {-t, 1}, {2 + t, 3 + 2 * t}, {3 + t, 3 + t}},
                 {{22, 16, 18}, {23, 15, 22}, {24, 14, 22}, {25, 22, 23}, {26, 3, 23}, {27, 4, 23}, {28, 5, 7}}});
    s.push_back({STEP_TILING_SEED_33434, 12,
                 {{0, 0}, {t, 1}, {2 + t, 1}, {2 + 2 * t, 0}, {2 + 2 * t, 2}, {1 + 2 * t, 2 + t},
                  {2 + 2 * t, 2 + 2 * t}, {2 + t, 3 + 2 * t}, {t, 3 + 2 * t}, {0, 2 + 2 * t}, {-1, 2 + t}, {0, 2},
                  {1 + t, 3 + t}, {1, 2 + t}, {1 + t, 1 + t}},
                 {{12, 1, 11}, {13, 1, 14}, {14, 2, 14}, {15, 2, 4}, {16, 5, 14}, {17, 5, 12}, {18, 7, 12},
                  {19, 8, 12}, {20, 13, 12}, {21, 14, 12}, {22, 13, 9}, {23, 13, 10}, {24, 13, 11},
                  {25, 13, 14}}});
    s.push_back({STEP_TILING_SEED_33336, 14,
                 {{0, 0}, {2, 0}, {3, t}, {4, 2 * t}, {5, 3 * t}, {6, 4 * t}, {5, 5 * t}, {4, 6 * t}, {2, 6 * t},
                  {1, 5 * t}, {0, 4 * t}, {-1, 3 * t}, {-2, 2 * t}, {-1, t}, {2, 4 * t}, {1, 3 * t}, {0, 2 * t},
                  {1, t}, {3, 3 * t}, {4, 4 * t}},
                 {{14, 14, 9}, {15, 14, 10}, {16, 14, 15}, {17, 15, 10}, {18, 15, 11}, {19, 15, 16}, {20, 16, 11},
                  {21, 16, 12}, {23, 16, 17}, {24, 17, 13}, {25, 17, 0}, {26, 17, 1}, {27, 17, 2}, {28, 18, 3},
                  {29, 18, 4}, {30, 18, 19}, {31, 18, 14}, {32, 18, 15}, {33, 19, 4}, {34, 19, 5}, {35, 19, 6},
                  {36, 19, 14}}});
    return s;
  }();
  return seeds;
}

const Seed* FindSeed(StepCode code) {
  for (const Seed& seed : Seeds()) {
    if (seed.code == code) return &seed;
  }
  return nullptr;
}

// The seed's segments after its outline: each edge into its slot; a slot the table skips is a dead record.
void AddSeedEdges(BaseFigure& figure, const std::vector<Edge>& edges) {
  FigureObjectTables& objects = figure.Objects();
  for (const Edge& e : edges) {
    while (objects.segments.Last() < e.slot - 1) objects.segments.Append();
    InitSegmentRecord(*objects.segments.Append(), e.a, e.b, 0, 0, 0);
  }
}

// A seed builds the figure from nothing: on a figure that has points or segments already it would write over
// them, so it is refused (6) there.
bool FigureIsEmpty(const BaseFigure& figure) {
  return figure.Points().LastPoint() < 0 && figure.Objects().segments.Last() < 0;
}

// Steps 11 to 21: text piece 0 the angle in radians (one that cannot be read turns nothing); seed 21 turns by
// atan(sqrt(3)/2) more and, with the variant byte, is mirrored (x negated after the turn).
short TilingSeed(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  const Seed* seed = FindSeed(run.step.code);
  if (seed == nullptr || !FigureIsEmpty(figure)) return ERR_CONTRADICTORY_DATA;
  const int n = static_cast<int>(seed->vertices.size());
  if (run.FirstRun()) {
    Real angle = 0;
    if (!run.Number(0, angle)) angle = 0;
    const bool snub = seed->code == STEP_TILING_SEED_33336;
    if (snub) angle += std::atan(std::sqrt(Real{3}) / 2);
    for (int i = 0; i < n; ++i) {
      Point2 p = seed->vertices[static_cast<std::size_t>(i)];
      Rotate2(p, angle);
      if (snub && run.step.variant != 0) p.x = -p.x;
      figure.SetPosition(i, AsPosition(p));
    }
  }
  const short group = figure.NextGroup();
  figure.SetCurrentPen(-1, -1, -1);
  if (!figure.AddPolygonWithSides(seed->outline, group, 1)) return ERR_TABLE_FULL;
  figure.Points().AddLabelledPoints(n - seed->outline, group, false, 0, 0);
  AddSeedEdges(figure, seed->edges);
  if (run.line == nullptr) return 0;
  PatchedTemplate tpl(GetHistoryTemplate(run.row.history));
  if (seed->code == STEP_TILING_SEED_33336 && run.step.variant != 0) {
    tpl.SetWord(1, STR_TILING_33336_LEFT);
  }
  run.Render(tpl.View());
  return 0;
}

// Step 22: a random quadrilateral (four free vertices, on the first run) and its copy turned a half turn about the
// midpoint of its third side, recomputed on every run.
short QuadrilateralSeed(StepRun& run) {
  PlaneFigure& figure = run.As<PlaneFigure>();
  if (!FigureIsEmpty(figure)) return ERR_CONTRADICTORY_DATA;
  if (run.FirstRun()) {
    RandomRealSource& random = figure.Random();
    const Real bounds[4][4] = {{2.8L, 3.2L, 0.8L, 1.2L}, {8.8L, 9.2L, 7, 7.4L}, {10.8L, 11.2L, 12.8L, 13.2L},
                               {0.8L, 1.2L, 7.8L, 8.2L}};
    for (int i = 0; i < 4; ++i) {
      const Real x = random.RandomReal(bounds[i][0], bounds[i][1]);
      const Real y = random.RandomReal(bounds[i][2], bounds[i][3]);
      figure.SetPosition(i, AsPosition(Point2{x, y}));
    }
  }
  figure.SetCurrentPen(-1, -1, -1);
  if (!figure.AddPolygonWithSides(4, 0, 1)) return ERR_TABLE_FULL;
  const Point2 m = (figure.Plane(2) + figure.Plane(3)) * Real{0.5};
  PointTables& points = figure.Points();
  points.AddPlanePoint(m * 2 - figure.Plane(0), -1, -1);
  points.AddPlanePoint(m * 2 - figure.Plane(1), -1, -1);
  AddSeedEdges(figure, {{4, 2, 4}, {5, 4, 5}, {6, 5, 3}});
  run.Render();
  return 0;
}

constexpr OperandSpec kAngleText = Operands(op::Text(0));
// A seed is the first step of an empty figure: no later object's number depends on what a failed one would make.
constexpr Reservation kSeed = MakesNothing();

constexpr StepRow kRows[] = {
    {.code = STEP_TILING_SEED_33344, .operands = kAngleText, .history = HT_TILING_SEED_33344, .reserves = kSeed, .execute = TilingSeed},
    {.code = STEP_TILING_SEED_3636, .operands = kAngleText, .history = HT_TILING_SEED_3636, .reserves = kSeed, .execute = TilingSeed},
    {.code = STEP_TILING_SEED_333333, .operands = kAngleText, .history = HT_TILING_SEED_333333, .reserves = kSeed, .execute = TilingSeed},
    {.code = STEP_TILING_SEED_HEXAGONAL, .operands = kAngleText, .history = HT_TILING_SEED_HEXAGONAL,
     .reserves = kSeed, .execute = TilingSeed},
    {.code = STEP_TILING_SEED_488, .operands = kAngleText, .history = HT_TILING_SEED_488, .reserves = kSeed, .execute = TilingSeed},
    {.code = STEP_TILING_SEED_4444, .operands = kAngleText, .history = HT_TILING_SEED_4444, .reserves = kSeed, .execute = TilingSeed},
    {.code = STEP_TILING_SEED_4612, .operands = kAngleText, .history = HT_TILING_SEED_4612, .reserves = kSeed, .execute = TilingSeed},
    {.code = STEP_TILING_SEED_3464, .operands = kAngleText, .history = HT_TILING_SEED_3464, .reserves = kSeed, .execute = TilingSeed},
    {.code = STEP_TILING_SEED_31212, .operands = kAngleText, .history = HT_TILING_SEED_31212, .reserves = kSeed, .execute = TilingSeed},
    {.code = STEP_TILING_SEED_33434, .operands = kAngleText, .history = HT_TILING_SEED_33434, .reserves = kSeed, .execute = TilingSeed},
    {.code = STEP_TILING_SEED_33336, .operands = kAngleText, .history = HT_TILING_SEED_33336, .reserves = kSeed, .execute = TilingSeed},
    {.code = STEP_TILING_SEED_RECTANGULAR, .operands = Operands(), .history = HT_TILING_SEED_RECTANGULAR, .reserves = kSeed, .execute = QuadrilateralSeed},
};

}  // namespace

StepFamily EuclideanTilingSeedSteps() { return MakeStepFamily("tiling seeds", kRows); }
