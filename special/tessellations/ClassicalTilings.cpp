/*
 * Keeps the constant descriptions of the tilings and does the arithmetic for moving a view over
 * them. A command leads to one table row, which names the seed step, the coloured tiles and the
 * two strips of copies. Seed, slant and, for two seeds, the base points then give the translations
 * that leave the picture unchanged. Those translations feed both the box that the copies cover and
 * the move of a view centre back towards the origin. Slant, base points and periods must all
 * belong to the same seed, as nothing here checks that.
 */
#include "special/tessellations/ClassicalTilings.h"

#include <algorithm>
#include <cmath>

#include "base/Angles.h"
#include "kernel/Vector2.h"
#include "resources/CommandIds.h"

namespace {

// Palette colours of the tiles.
constexpr short kWhite = 1;
constexpr short kYellow = 3;
constexpr short kRed = 4;
constexpr short kKiwi = 5;
constexpr short kGreen = 7;
constexpr short kOrange = 8;
constexpr short kSage = 12;
constexpr short kBurgundy = 24;

constexpr TilingFill kHexagonalFills[] = {{"LMNOTS", 6, kWhite}, {"CDEFUV", 6, kWhite}, {"ABCVQR", 6, kBurgundy},
                                          {"FGHSTU", 6, kBurgundy},  {"OPQVUT", 6, kGreen},  {"HIJKLS", 6, kGreen}};
constexpr TilingFill k488Fills[] = {{"ABCDEFGH", 8, kWhite}, {"FIJG", 4, kRed}};
// A suffix _0 belongs to the letter before it, so a label may be three characters long and the
// vertex count cannot be taken from the length of the string. JKLMN_0M_0 is the six vertices J, K,
// L, M, N_0 and M_0.
constexpr TilingFill k4612Fills[] = {
    {"ABCDEFGE_0F_0G_0H_0D_0", 12, kWhite}, {"OPSTUVI_0J_0K_0L_0M_0N_0", 12, kWhite}, {"JKLMN_0M_0", 6, kBurgundy},
    {"GHIL_0K_0E_0", 6, kBurgundy},             {"XYG_0F_0J_0I_0", 6, kBurgundy},           {"ZA_0B_0C_0D_0H_0", 6, kBurgundy},
    {"MNON_0", 4, kGreen},                   {"IJM_0L_0", 4, kGreen},                 {"F_0E_0K_0J_0", 4, kGreen},
    {"VWXI_0", 4, kGreen},                   {"YZH_0G_0", 4, kGreen},                 {"QRSP", 4, kGreen}};
constexpr TilingFill k4444Fills[] = {{"ABIH", 4, kYellow}, {"BCDI", 4, kBurgundy}, {"DEFI", 4, kYellow}, {"FGHI", 4, kBurgundy}};
constexpr TilingFill k31212Fills[] = {{"ABCDXWPQSTUV", 12, kSage}, {"EFHIJKLMNOWX", 12, kSage},
                                      {"FGH", 3, kGreen}, {"DEX", 3, kGreen}, {"OPW", 3, kGreen}, {"SQR", 3, kGreen}};
constexpr TilingFill k3636Fills[] = {{"ABDMKL", 6, kYellow}, {"EFGHJM", 6, kYellow}, {"BCD", 3, kBurgundy},
                                     {"DEM", 3, kBurgundy},     {"JKM", 3, kBurgundy},     {"HIJ", 3, kBurgundy}};
constexpr TilingFill k3464Fills[] = {{"ABQRST", 6, kOrange}, {"FGHIJU", 6, kOrange}, {"BCDQ", 4, kBurgundy},
                                     {"DEFU", 4, kBurgundy},   {"QUJR", 4, kBurgundy},   {"KLSR", 4, kBurgundy},
                                     {"SMNT", 4, kBurgundy},   {"TOPA", 4, kBurgundy},   {"DUQ", 3, kGreen},
                                     {"RJK", 3, kGreen},    {"SLM", 3, kGreen},    {"NOT", 3, kGreen}};
constexpr TilingFill k33336Fills[] = {
    {"TGHIJO", 6, kYellow}, {"CDSPQR", 6, kYellow}, {"BCR", 3, kBurgundy}, {"QNR", 3, kBurgundy}, {"PLQ", 3, kBurgundy},
    {"POS", 3, kBurgundy},     {"DES", 3, kBurgundy},     {"PKL", 3, kBurgundy}, {"SOT", 3, kBurgundy}, {"JOK", 3, kBurgundy},
    {"FGT", 3, kBurgundy},     {"BAR", 3, kBurgundy},     {"QMN", 3, kBurgundy}, {"FET", 3, kBurgundy}, {"QLM", 3, kWhite},
    {"RAN", 3, kWhite},    {"EST", 3, kWhite},    {"KOP", 3, kWhite}};
constexpr TilingFill k33434Fills[] = {{"BONL", 4, kYellow}, {"ABL", 3, kBurgundy},  {"BCO", 3, kBurgundy},
                                      {"MNO", 3, kBurgundy},   {"NKL", 3, kBurgundy},  {"GHMF", 4, kGreen},
                                      {"HIM", 3, kKiwi}, {"FMO", 3, kKiwi}, {"JKN", 3, kKiwi},
                                      {"CDE", 3, kKiwi}, {"IJNM", 4, kWhite}, {"EFOC", 4, kWhite}};
constexpr TilingFill k33344Fills[] = {{"BCIJ", 4, kYellow}, {"DEGH", 4, kYellow}, {"ABJ", 3, kBurgundy},
                                      {"CDH", 3, kBurgundy},   {"CHI", 3, kGreen},   {"EFG", 3, kGreen}};
constexpr TilingFill k333333Fills[] = {{"ABF", 3, kWhite}, {"CDF", 3, kWhite}, {"BCF", 3, kGreen}, {"DEF", 3, kGreen}};
constexpr TilingFill kRectangularFills[] = {{"ABCD", 4, kRed}, {"CEFD", 4, kWhite}};

// Strip ends are slots of the base points, counted from A as 0. In the 4.8.8 row {20, 7, 2} means
// 20 copies by the vector from H to C, the width of the octagon. Reordering the points of a seed
// therefore breaks its strips as well as its fills.
const ClassicalTiling kTilings[] = {
    {CM_TILING_HEXAGONAL, STEP_TILING_SEED_HEXAGONAL, 0, kHexagonalFills, STR_TILING_HEXAGONAL, {10, 16, 4},
     {6, 0, 12}, "ABCDEFGHIJKLMNOPQRSTUV"},
    {CM_TILING_4_8_8, STEP_TILING_SEED_488, 0, k488Fills, STR_TILING_488, {20, 7, 2}, {20, 1, 4}, "ABCDEFGHIJ"},
    {CM_TILING_4_6_12, STEP_TILING_SEED_4612, 0, k4612Fills, STR_TILING_4612, {12, 19, 9}, {10, 27, 15}, "A-N_0"},
    {CM_TILING_4_4_4_4, STEP_TILING_SEED_4444, 0, k4444Fills, STR_TILING_4444, {16, 0, 2}, {16, 0, 6}, "ABCDEFGHI"},
    {CM_TILING_3_12_12, STEP_TILING_SEED_31212, 0, k31212Fills, STR_TILING_31212, {6, 19, 7}, {10, 0, 16},
     "ABCDEFGHIJKLMNOPQRSTUVWX"},
    {CM_TILING_3_6_3_6, STEP_TILING_SEED_3636, 0, k3636Fills, STR_TILING_3636, {16, 10, 4}, {10, 0, 8},
     "ABCDEFGHIJKLM"},
    {CM_TILING_3_4_6_4, STEP_TILING_SEED_3464, 0, k3464Fills, STR_TILING_3464, {6, 13, 5}, {10, 11, 0},
     "ABCDEFGHIJKLMNOPQRSTU"},
    {CM_TILING_3_3_3_3_6_L, STEP_TILING_SEED_33336, 1, k33336Fills, STR_TILING_33336_LEFT, {12, 12, 1}, {10, 12, 7},
     "ABCDEFGHIJKLMNOPQRST"},
    {CM_TILING_3_3_3_3_6_R, STEP_TILING_SEED_33336, 0, k33336Fills, STR_TILING_33336_RIGHT, {12, 12, 1},
     {10, 12, 7}, "ABCDEFGHIJKLMNOPQRST"},
    {CM_TILING_3_3_4_3_4, STEP_TILING_SEED_33434, 0, k33434Fills, STR_TILING_33434, {10, 0, 3}, {10, 0, 9},
     "ABCDEFGHIJKLMNO"},
    {CM_TILING_3_3_3_4_4, STEP_TILING_SEED_33344, 0, k33344Fills, STR_TILING_33344, {22, 9, 1}, {6, 0, 6},
     "ABCDEFGHIJ"},
    {CM_TILING_3_3_3_3_3_3, STEP_TILING_SEED_333333, 0, k333333Fills, STR_TILING_333333, {20, 5, 2}, {14, 0, 4},
     "ABCDEF"},
    {CM_TILING_RECTANGULAR, STEP_TILING_SEED_RECTANGULAR, 0, kRectangularFills, STR_TILING_RECTANGULAR,
     {20, 3, 1}, {12, 0, 5}, "ABCDEF"},
};

// The rotational period of the tiling: turning it by this much gives the same tiling.
Real RotationalPeriod(StepCode seed) {
  // Each angle must carry the tiling onto itself, because ReduceTilingSlant drops whole multiples
  // of it; a wrong one would visibly turn the picture. The rectangular seed never gets here, since
  // the only caller returns before asking.
  switch (seed) {
    case STEP_TILING_SEED_488:
    case STEP_TILING_SEED_4444: return HALF_PI;
    case STEP_TILING_SEED_33344:
    case STEP_TILING_SEED_33434: return PI;
    case STEP_TILING_SEED_333333:
    case STEP_TILING_SEED_HEXAGONAL: return 2 * PI / 3;
    default: return PI / 3;
  }
}

// Takes the vector by value because Rotate2 turns its argument in place; the caller's vector stays
// as it was.
Point2 Turned(Point2 v, Real angle) {
  Rotate2(v, angle);
  return v;
}

// `first` and its turns by the multiples of 60 degrees.
std::vector<Point2> SixTurns(Point2 first) {
  // Entries k and k + 3 are opposite vectors, so the list holds the way back for each step and its
  // users only ever add.
  std::vector<Point2> periods;
  for (int k = 0; k < 6; ++k) periods.push_back(Turned(first, k * PI / 3));
  return periods;
}

// Two vectors, then each following one the vector two places before turned by a quarter turn: eight in all.
std::vector<Point2> EightQuarterTurns(Point2 a, Point2 b) {
  // From (2, 0) and (2, 2) this gives the four steps along the axes and the four along the
  // diagonals, alternating. Entries i and i + 4 are opposite.
  std::vector<Point2> periods{a, b};
  while (periods.size() < 8) periods.push_back(Turned(periods[periods.size() - 2], HALF_PI));
  return periods;
}

}  // namespace

std::span<const ClassicalTiling> ClassicalTilings() { return kTilings; }

// The search goes by command because the two snub rows share one seed and differ in their variant.
// The result points into the constant table, so it stays valid and is not the caller's to free.
const ClassicalTiling* TilingOfCommand(int command) {
  for (const ClassicalTiling& tiling : kTilings) {
    if (tiling.command == command) return &tiling;
  }
  return nullptr;
}

Real ReduceTilingSlant(StepCode seed, Real slant) {
  if (seed == STEP_TILING_SEED_RECTANGULAR) return 0;
  const Real period = RotationalPeriod(seed);
  // Adding a half before the floor picks the nearest multiple of the period. With a period of 90
  // degrees, 100 becomes 10 and 45 becomes -45, so the upper end is excluded.
  return slant - period * std::floor(slant / period + 0.5L);
}

// An unknown seed or too few base points gives an empty list, which callers must expect.
std::vector<Point2> TilingPeriods(StepCode seed, Real slant, std::span<const Point2> base) {
  const Real t = std::sqrt(Real{3});
  const Real w = std::sqrt(Real{2});
  std::vector<Point2> periods;
  switch (seed) {
    case STEP_TILING_SEED_33344:
      // With edge 2, a row of squares is 2 high and a row of triangles the square root of 3; the
      // next such pair of rows is shifted by half an edge, 1.
      periods = {{2, 0}, {1, 2 + t}, {-1, 2 + t}, {-2, 0}, {-1, -2 - t}, {1, -2 - t}};
      break;
    case STEP_TILING_SEED_3636:
    case STEP_TILING_SEED_333333: periods = SixTurns({4, 0}); break;
    // Neighbouring hexagons of edge 2 have centres 2 * sqrt(3) apart, but the three colours repeat
    // only at sqrt(3) times that, which is 6.
    case STEP_TILING_SEED_HEXAGONAL: periods = SixTurns({6, 0}); break;
    case STEP_TILING_SEED_488: periods = EightQuarterTurns({2 + 2 * w, 0}, {2 + 2 * w, 2 + 2 * w}); break;
    case STEP_TILING_SEED_4444: periods = EightQuarterTurns({2, 0}, {2, 2}); break;
    case STEP_TILING_SEED_4612: periods = SixTurns({6 + 2 * t, 0}); break;
    case STEP_TILING_SEED_3464: periods = SixTurns({0, 2 + 2 * t}); break;
    case STEP_TILING_SEED_31212: periods = SixTurns({0, 4 + 2 * t}); break;
    case STEP_TILING_SEED_33434: periods = EightQuarterTurns({2 + 2 * t, 0}, {2 + 2 * t, 2 + 2 * t}); break;
    // Both hands share this seed, so only the base points tell which way the vector leans. Slot 15
    // is read, hence at least 16 points are needed.
    case STEP_TILING_SEED_33336:
      // The seed's points are turned already.
      if (base.size() > 15) return SixTurns(base[15] - base[0]);
      return {};
    case STEP_TILING_SEED_RECTANGULAR:
      if (base.size() < 4) return {};
      // These are the diagonals, both ways; a step along one side could lay the red tile on the
      // white one. The direct return skips the turn below, so the slant has no effect here.
      return {base[2] - base[0], base[3] - base[1], base[0] - base[2], base[1] - base[3]};
    default: return {};
  }
  for (Point2& period : periods) period = Turned(period, slant);
  return periods;
}

WorldRect CoveredBox(Point2 first, std::span<const Point2> periods) {
  // Starting from the point itself means that an empty period list leaves a box without extent,
  // which no view can be inside. For the square tiling at slant 0 and a first point at the origin,
  // the box runs from -8 to 8 both ways.
  WorldRect box{first.x, first.x, first.y, first.y};
  for (const Point2& t : periods) {
    const Point2 p = first + t * 4;
    box.xmin = std::min(box.xmin, p.x);
    box.xmax = std::max(box.xmax, p.x);
    box.ymin = std::min(box.ymin, p.y);
    box.ymax = std::max(box.ymax, p.y);
  }
  return box;
}

Point2 RecentredView(Point2 centre, std::span<const Point2> periods) {
  Real d = std::fabs(centre.x) + std::fabs(centre.y);
  // One pass tries each period once, against the centre as already moved, so a distant centre may
  // come only part of the way. With the square tiling's periods at slant 0, (-5, -1.5) goes by (2,
  // 0) to (-3, -1.5) and by (2, 2) to (-1, 0.5); the rest would lengthen the distance.
  for (const Point2& t : periods) {
    const Real moved = std::fabs(centre.x + t.x) + std::fabs(centre.y + t.y);
    if (moved < d) {
      centre = centre + t;
      d = moved;
    }
  }
  return centre;
}

bool ViewInsideBox(const WorldRect& view, const WorldRect& box) {
  return box.xmin < view.xmin && view.xmax < box.xmax && box.ymin < view.ymin && view.ymax < box.ymax;
}
