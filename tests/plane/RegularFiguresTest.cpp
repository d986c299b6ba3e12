// Figures from typed measures in the plane windows, run as the window runs a new step: regular and star
// polygons measured after the fact (sides, circumradius, order round the circle, closed parts), hyperbolic
// regular polygons measured with the distance and angle of each model worked out here, the segment of given
// length and direction and the grid from hand-worked coordinates; replays after drags, history lines, and the
// statuses and reservations of bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numeric>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "tests/plane/ModelWindows.h"

namespace {

using Complex = std::complex<long double>;

// Hands out the fractions in turn.
class Fractions : public RandomRealSource {
 public:
  explicit Fractions(std::vector<Real> f) : f_(std::move(f)) {}
  Real RandomReal(Real a, Real b) override { return a + (b - a) * f_[next_++ % f_.size()]; }

 private:
  std::vector<Real> f_;
  std::size_t next_ = 0;
};

class RegularFigures : public ModelWindowsTest {
 protected:
  TKestEWin& OpenWith(int model, Fractions& source) {
    TKestEWin& w = Open(model);
    w.Figure().SetRandomSource(&source);
    return w;
  }
  static PlaneFigure::ViewBox View(TKestEWin& w) { return static_cast<PlaneFigure&>(w.Figure()).CurrentViewBox(); }
  static int LastPoint(TKestEWin& w) { return w.Figure().Points().LastPoint(); }
  static int LastSegment(TKestEWin& w) { return w.Figure().Objects().segments.Last(); }
};

double D(Real x) { return static_cast<double>(x); }

// The number of closed parts of a figure whose n vertices are joined by the listed sides (each vertex must end
// up with two sides).
int ClosedParts(int n, const std::vector<std::pair<int, int>>& sides) {
  std::vector<int> parent(static_cast<std::size_t>(n));
  std::iota(parent.begin(), parent.end(), 0);
  std::vector<int> degree(static_cast<std::size_t>(n), 0);
  const auto root = [&](int a) {
    while (parent[static_cast<std::size_t>(a)] != a) a = parent[static_cast<std::size_t>(a)];
    return a;
  };
  for (const auto& [a, b] : sides) {
    ++degree[static_cast<std::size_t>(a)];
    ++degree[static_cast<std::size_t>(b)];
    parent[static_cast<std::size_t>(root(a))] = root(b);
  }
  int parts = 0;
  for (int v = 0; v < n; ++v) {
    EXPECT_EQ(degree[static_cast<std::size_t>(v)], 2) << "vertex " << v;
    if (root(v) == v) ++parts;
  }
  return parts;
}

// A regular polygon step: k vertices, star step s (0: the plain polygon), the side text, the pen 0, 0, 0.
ConstructionStep PolygonStep(int k, int s, const std::string& side, const std::string& angle = "") {
  ConstructionStep step = MakeFigureStep(STEP_REGULAR_POLYGON, {static_cast<short>(k), static_cast<short>(s), -1, 0, 0, 0},
                                         {side, angle});
  step.variant = s > 0 ? 1 : 0;
  return step;
}

// The vertices lie on one circle about their mean with the radius a chord of s places has for side a, each is
// one place on from the one before round that circle, the first is where the fractions put it, and the sides
// are the star's: each of length a, two at each vertex, in gcd(k, s) closed parts.
TEST_F(RegularFigures, EuclideanRegularAndStarPolygons) {
  struct Case {
    const char* name;
    int k, s;  // s 0: a plain polygon (step 1)
    const char* side;
    Real a;
    int parts;
    const char* line;
  };
  const Case cases[] = {
      {"triangle", 3, 0, "2", 2, 1, "ABC = pravilan mnogokut(3, duljina 2) (boja "},
      {"hexagon", 6, 0, "1.5", 1.5L, 1, "ABCDEF = pravilan mnogokut(6, duljina 1.5) (boja "},
      {"pentagram {5/2}", 5, 2, "1", 1, 1, "ABCDE = pravilan mnogokut(5, 2, duljina 1) (boja "},
      {"heptagram {7/2}", 7, 2, "3/2", 1.5L, 1, "ABCDEFG = pravilan mnogokut(7, 2, duljina 3/2) (boja "},
      {"heptagram {7/3}", 7, 3, "1", 1, 1, "ABCDEFG = pravilan mnogokut(7, 3, duljina 1) (boja "},
      {"two triangles {6/2}", 6, 2, "1", 1, 2, "ABCDEF = pravilan mnogokut(6, 2, duljina 1) (boja "},
      {"three squares {12/3}", 12, 3, "1", 1, 3, "ABCDEFGHIJKL = pravilan mnogokut(12, 3, duljina 1) (boja "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fractions f({0.75L, 0.25L});
    TKestEWin& w = OpenWith(kEuclidean, f);
    const PlaneFigure::ViewBox view = View(w);
    ASSERT_EQ(w.ExecuteStep(PolygonStep(c.k, c.s, c.side)), 0);
    ASSERT_EQ(LastPoint(w), c.k - 1);
    ASSERT_EQ(LastSegment(w), c.k - 1);
    const int s = c.s > 0 ? c.s : 1;
    ExpectNear(P(w, 0), {view.centre.x + 0.1L * view.half.x, view.centre.y - 0.1L * view.half.y}, 1e-14L);
    Point2 mean{0, 0};
    for (int i = 0; i < c.k; ++i) mean = mean + P(w, i) * (Real{1} / c.k);
    const Real radius = c.a / (2 * std::sin(PI * s / c.k));
    // Each vertex one place on from the one before round the circle, always the same way round.
    const auto turn = [&](int i) {
      const Point2 u = P(w, i) - mean, v = P(w, (i + 1) % c.k) - mean;
      return std::atan2(D(Cross2(u, v)), D(Dot2(u, v)));
    };
    EXPECT_NEAR(std::fabs(turn(0)), D(2 * PI / c.k), 1e-12);
    for (int i = 0; i < c.k; ++i) {
      EXPECT_NEAR(D(Distance2(P(w, i), mean)), D(radius), 1e-13) << "vertex " << i;
      EXPECT_NEAR(turn(i), turn(0), 1e-12) << "vertex " << i;
    }
    std::vector<std::pair<int, int>> sides;
    for (int e = 0; e < c.k; ++e) {
      const SegmentRecord& seg = w.Figure().Objects().segments[e];
      ASSERT_EQ(seg.count, 2);
      EXPECT_NEAR(D(Distance2(P(w, seg.points[1]), P(w, seg.points[2]))), D(c.a), 1e-13) << "side " << e;
      sides.emplace_back(seg.points[1], seg.points[2]);
    }
    EXPECT_EQ(ClosedParts(c.k, sides), c.parts);
    EXPECT_TRUE(static_cast<PlaneFigure&>(w.Figure()).HasRandomSteps());
    EXPECT_TRUE(LastLine(w).starts_with(std::string("00: ") + c.line)) << LastLine(w);
    // The vertices are one group of their own.
    EXPECT_GT(w.Figure().Points().Definition(0).group, 0);
    EXPECT_EQ(w.Figure().Points().Definition(c.k - 1).group, w.Figure().Points().Definition(0).group);
  }
}

// A replay keeps the vertices where they are: a dragged vertex stays, the others do not follow it.
TEST_F(RegularFigures, PolygonVerticesAreKeptByReplay) {
  Fractions f({0.5L});
  TKestEWin& w = OpenWith(kEuclidean, f);
  ASSERT_EQ(w.ExecuteStep(PolygonStep(4, 0, "2")), 0);
  std::vector<Point2> before;
  for (int i = 0; i < 4; ++i) before.push_back(P(w, i));
  Drag(w, 2, {7, 7});
  ExpectNear(P(w, 2), {7, 7}, 0);
  for (const int i : {0, 1, 3}) ExpectNear(P(w, i), before[static_cast<std::size_t>(i)], 0);
  EXPECT_EQ(LastPoint(w), 3);
  EXPECT_EQ(LastSegment(w), 3);
}

// In each model: every side of the hyperbolic length a and every interior angle alpha, measured here (the
// distance formula of the model; the angle with the vertex moved to the disk's centre, where the sides are
// diameters), with cos(pi/k) = sin(alpha/2) cosh(a/2). The square of angle 60 has side 2 ln(1 + sqrt 2).
TEST_F(RegularFigures, HyperbolicRegularPolygons) {
  const Real squareSide = 2 * std::log(1 + std::sqrt(Real{2}));
  struct Case {
    const char* name;
    int k;
    short mode;
    std::string side, angle;
    Real a, alpha;  // 0: not known beforehand, only the relation between the two
    const char* line;
  };
  const Case cases[] = {
      {"square by its angle", 4, 2, "", "60", squareSide, PI / 3, "ABCD = pravilan mnogokut(4, kut 60) (boja "},
      {"square by its side", 4, 1, "1.76274717403908605046", "", squareSide, PI / 3,
       "ABCD = pravilan mnogokut(4, duljina 1.76274717403908605046) (boja "},
      {"pentagon of angle 100", 5, 2, "", "100", 0, 100 * PI / 180, "ABCDE = pravilan mnogokut(5, kut 100) (boja "},
      {"triangle of side 1", 3, 1, "1", "", 1, 0, "ABC = pravilan mnogokut(3, duljina 1) (boja "},
      {"heptagon of side 0.8", 7, 1, "0.8", "", 0.8L, 0, "ABCDEFG = pravilan mnogokut(7, duljina 0.8) (boja "},
  };
  for (const int model : {kDisk, kHalfPlane}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in model " + std::to_string(model));
      Fractions f({0.8L, 0.35L});
      TKestEWin& w = OpenWith(model, f);
      ConstructionStep step = PolygonStep(c.k, 0, c.side, c.angle);
      step.operands[1] = c.mode;
      ASSERT_EQ(w.ExecuteStep(step), 0);
      ASSERT_EQ(LastPoint(w), c.k - 1);
      std::vector<Complex> z;
      for (int i = 0; i < c.k; ++i) {
        const Point2 p = P(w, i);
        Complex q(p.x, p.y);
        if (model == kHalfPlane) q = (q - Complex(0, 1)) / (Complex(1, 0) - Complex(0, 1) * q);
        z.push_back(q);
      }
      // The first vertex where the fractions put it in the disk.
      EXPECT_NEAR(D(z[0].real()), 0.18, 1e-12);
      EXPECT_NEAR(D(z[0].imag()), -0.09, 1e-12);
      const auto distance = [](Complex p, Complex q) {
        return std::acosh(1 + 2 * std::norm(p - q) / ((1 - std::norm(p)) * (1 - std::norm(q))));
      };
      const Real a = distance(z[0], z[1]);
      const auto angleAt = [&](int i) {
        const Complex v = z[static_cast<std::size_t>(i)];
        const auto move = [&](Complex q) { return (q - v) / (Complex(1, 0) - std::conj(v) * q); };
        const Complex u = move(z[static_cast<std::size_t>((i + c.k - 1) % c.k)]);
        const Complex t = move(z[static_cast<std::size_t>((i + 1) % c.k)]);
        return std::fabs(std::arg(u / t));
      };
      const Real alpha = angleAt(0);
      if (c.a > 0) {
        EXPECT_NEAR(D(a), D(c.a), 1e-13);
      }
      if (c.alpha > 0) {
        EXPECT_NEAR(D(alpha), D(c.alpha), 1e-13);
      }
      EXPECT_NEAR(D(std::cos(PI / c.k)), D(std::sin(alpha / 2) * std::cosh(a / 2)), 1e-13);
      for (int i = 0; i < c.k; ++i) {
        EXPECT_NEAR(D(distance(z[static_cast<std::size_t>(i)], z[static_cast<std::size_t>((i + 1) % c.k)])), D(a),
                    1e-12)
            << "side " << i;
        EXPECT_NEAR(D(angleAt(i)), D(alpha), 1e-12) << "angle " << i;
        EXPECT_LT(D(std::norm(z[static_cast<std::size_t>(i)])), 1.0);
      }
      EXPECT_TRUE(LastLine(w).starts_with(std::string("00: ") + c.line)) << LastLine(w);
    }
  }
}

// Bad measures: the status, nothing committed, the k vertices and k sides reserved dead so that a later point
// keeps its number and label.
TEST_F(RegularFigures, PolygonFailuresReserveTheirObjects) {
  struct Case {
    const char* name;
    int model;
    int k, s;
    short mode;
    const char* side;
    const char* angle;
    short status;
  };
  const Case cases[] = {
      {"side no number", kEuclidean, 4, 0, 0, "2+", "", ERR_UNINTELLIGIBLE},
      {"side zero", kEuclidean, 5, 0, 0, "0", "", ERR_NOT_POSITIVE},
      {"side negative", kEuclidean, 3, 0, 0, "-1", "", ERR_NOT_POSITIVE},
      {"star step zero", kEuclidean, 5, 0, 0, "1", "", ERR_CONTRADICTORY_DATA},
      {"star step k", kEuclidean, 5, 5, 0, "1", "", ERR_CONTRADICTORY_DATA},
      {"side too short for a direction", kEuclidean, 4, 0, 0, "0.0000000001", "", ERR_COINCIDENT_POINTS},
      {"pentagon of angle 108", kDisk, 5, 0, 2, "", "108", ERR_CONTRADICTORY_DATA},
      {"triangle of angle 60", kHalfPlane, 3, 0, 2, "", "60", ERR_CONTRADICTORY_DATA},
      {"angle no number", kDisk, 4, 0, 2, "", "x", ERR_UNINTELLIGIBLE},
      {"angle zero", kHalfPlane, 4, 0, 2, "", "0", ERR_NOT_POSITIVE},
      {"hyperbolic side no number", kDisk, 4, 0, 1, "(", "", ERR_UNINTELLIGIBLE},
      {"no such mode", kDisk, 4, 0, 3, "1", "", ERR_NOT_FOUND},
      // The fractions put the first vertex at the disk's centre, whence the second has no direction.
      {"first vertex at the disk's centre", kDisk, 4, 0, 1, "1", "", ERR_COINCIDENT_POINTS},
      {"first vertex at the half-plane's i", kHalfPlane, 6, 0, 2, "", "90", ERR_COINCIDENT_POINTS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fractions f({0.5L});
    TKestEWin& w = OpenWith(c.model, f);
    Free(w, {0.1L, 0.2L + (c.model == kHalfPlane ? 1 : 0)});
    ConstructionStep step = PolygonStep(c.k, 0, c.side, c.angle);
    step.variant = c.s > 0 || std::string(c.name).starts_with("star") ? 1 : 0;
    step.operands[1] = static_cast<short>(c.model == kEuclidean ? c.s : c.mode);
    EXPECT_EQ(w.Figure().ExecuteNewStep(step), c.status);
    EXPECT_EQ(w.History().DoneList().size(), 1u);
    ASSERT_EQ(LastPoint(w), c.k);
    ASSERT_EQ(LastSegment(w), c.k - 1);
    for (int i = 1; i <= c.k; ++i) EXPECT_FALSE(w.Figure().Points().Alive(i)) << i;
    for (int e = 0; e < c.k; ++e) EXPECT_FALSE(w.Figure().Objects().segments[e].alive) << e;
  }
  // The pentagon of angle 100 fits (5 (180 - 100) = 400 > 360), once the step says that the angle is typed.
  Fractions f({0.8L, 0.35L});
  EXPECT_EQ(OpenWith(kDisk, f).Figure().ExecuteNewStep(PolygonStep(5, 0, "", "100")), ERR_NOT_FOUND);
  TKestEWin& w = OpenWith(kDisk, f);
  ConstructionStep step = PolygonStep(5, 0, "", "100");
  step.operands[1] = 2;
  EXPECT_EQ(w.ExecuteStep(step), 0);
}

// From the start near the view's centre (a tenth of a unit at most, not scaled by the view) to the end at the
// typed length and direction; a dragged start takes the end with it.
TEST_F(RegularFigures, SegmentOfGivenLengthAndDirection) {
  struct Case {
    const char* length;
    const char* degrees;
    Point2 step;
  };
  const Real half = std::sqrt(Real{0.5});
  const Case cases[] = {
      {"2", "90", {0, 2}}, {"3", "180", {-3, 0}}, {"2.82842712474619009760", "45", {2, 2}}, {"1", "-135", {-half, -half}},
      {"0.000000000000001", "0", {1e-15L, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " at " + c.degrees);
    Fractions f({0.2L, 0.9L});
    TKestEWin& w = OpenWith(kEuclidean, f);
    const Point2 centre = View(w).centre;
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENT_LENGTH_DIRECTION, {-1, -1, -1, 0, 0, 0}, {c.length, c.degrees})), 0);
    ASSERT_EQ(LastPoint(w), 1);
    const Point2 start{centre.x + 0.06L, centre.y - 0.08L};
    ExpectNear(P(w, 0), start, 1e-15L);
    ExpectNear(P(w, 1), start + c.step, 1e-15L);
    const SegmentRecord& seg = w.Figure().Objects().segments[0];
    EXPECT_EQ(seg.points[1], 0);
    EXPECT_EQ(seg.points[2], 1);
    EXPECT_EQ(w.Figure().Points().Definition(1).group, w.Figure().Points().Definition(0).group);
    EXPECT_FALSE(static_cast<PlaneFigure&>(w.Figure()).HasRandomSteps());
    EXPECT_TRUE(LastLine(w).starts_with(std::string("00: AB = du\x9Eina(") + c.length + "; " + c.degrees +
                                        " stupnjevi) (boja "))
        << LastLine(w);
    Drag(w, 0, {5, -1});
    ExpectNear(P(w, 1), Point2{5, -1} + c.step, 1e-15L);
  }
}

// Lengths that are no number or not positive, and directions that are no number, all give 1 and reserve the
// two points and the segment. A model of the hyperbolic plane has no such step (its lengths are not those of
// the model) and adds nothing.
TEST_F(RegularFigures, SegmentOfGivenLengthRefused) {
  const char* bad[][2] = {{"0", "0"}, {"-2", "30"}, {"0.00000000000000001", "0"}, {"x", "0"}, {"2", "y"}, {"", "0"}};
  for (const auto& b : bad) {
    SCOPED_TRACE(std::string(b[0]) + " at " + b[1]);
    Fractions f({0.5L});
    TKestEWin& w = OpenWith(kEuclidean, f);
    EXPECT_EQ(w.Figure().ExecuteNewStep(MakeFigureStep(STEP_SEGMENT_LENGTH_DIRECTION, {-1, -1, -1, 0, 0, 0}, {b[0], b[1]})),
              ERR_UNINTELLIGIBLE);
    EXPECT_EQ(LastPoint(w), 1);
    EXPECT_EQ(LastSegment(w), 0);
    EXPECT_FALSE(w.Figure().Points().Alive(0));
    EXPECT_FALSE(w.Figure().Objects().segments[0].alive);
    // The reserved points still bear the labels they take, so later points keep theirs.
    EXPECT_EQ(w.Figure().Points().PointOfLabel(1), 1);
  }
  for (const int model : {kDisk, kHalfPlane}) {
    TKestEWin& w = Open(model);
    EXPECT_GT(w.Figure().ExecuteNewStep(MakeFigureStep(STEP_SEGMENT_LENGTH_DIRECTION, {-1, -1, -1, 0, 0, 0}, {"1", "0"})), 0);
    EXPECT_EQ(LastPoint(w), -1);
    EXPECT_GT(w.Figure().ExecuteNewStep(MakeFigureStep(STEP_GRID, {3, 2, -1, 0, 0, 0}, {"1", "1", "0"})), 0);
    EXPECT_EQ(LastPoint(w), -1);
  }
}

ConstructionStep GridStep(int c, int r, const char* width, const char* height, const char* degrees, bool lines) {
  ConstructionStep step =
      MakeFigureStep(STEP_GRID, {static_cast<short>(c), static_cast<short>(r), -1, 0, 0, 0}, {width, height, degrees});
  step.variant = lines ? 1 : 0;
  return step;
}

// Points numbered row by row from the first, which the fractions put below and left of the view's centre; a
// row's line holds the row's points, a column's the column's. Turned a quarter turn, the rows run up and the
// columns to the left.
TEST_F(RegularFigures, GridNumbersItsPointsRowByRow) {
  struct Case {
    const char* name;
    const char* degrees;
    Point2 across, up;  // from one point to the next in a row, and to the next row
  };
  const Case cases[] = {{"square to the axes", "0", {2, 0}, {0, 2}}, {"a quarter turn", "90", {0, 2}, {-2, 0}},
                        {"a right angle less than a half turn", "135", {-std::sqrt(Real{2}), std::sqrt(Real{2})},
                         {-std::sqrt(Real{2}), -std::sqrt(Real{2})}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Fractions f({0.5L, 0.25L});
    TKestEWin& w = OpenWith(kEuclidean, f);
    const PlaneFigure::ViewBox view = View(w);
    ASSERT_EQ(w.ExecuteStep(GridStep(3, 2, "4", "2", k.degrees, true)), 0);
    ASSERT_EQ(LastPoint(w), 5);
    const Point2 origin{view.centre.x - 0.5L * view.half.x, view.centre.y - 0.25L * view.half.y};
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 3; ++j) {
        ExpectNear(P(w, 3 * i + j), origin + k.across * static_cast<Real>(j) + k.up * static_cast<Real>(i), 1e-14L);
      }
    }
    ASSERT_EQ(LastSegment(w), 4);
    const std::vector<std::vector<short>> lines = {{0, 1, 2}, {3, 4, 5}, {0, 3}, {1, 4}, {2, 5}};
    for (int e = 0; e < 5; ++e) {
      const SegmentRecord& seg = w.Figure().Objects().segments[e];
      const std::vector<short> held(seg.points + 1, seg.points + 1 + seg.count);
      EXPECT_EQ(held, lines[static_cast<std::size_t>(e)]) << "line " << e;
      EXPECT_TRUE(seg.alive);
    }
    EXPECT_TRUE(LastLine(w).starts_with("00: A-F = 3-kod-2 mre\x9E" "a(4; 2 stupnjevi) (boja ")) << LastLine(w);
    // The first point carries the grid.
    Drag(w, 0, {1, 1});
    ExpectNear(P(w, 5), Point2{1, 1} + k.across * 2 + k.up, 1e-14L);
  }
  Fractions f({0.5L});
  TKestEWin& w = OpenWith(kEuclidean, f);
  ASSERT_EQ(w.ExecuteStep(GridStep(4, 5, "3", "4", "0", false)), 0);
  EXPECT_EQ(LastPoint(w), 19);
  EXPECT_EQ(LastSegment(w), -1);
  ExpectNear(P(w, 19) - P(w, 0), {3, 4}, 1e-14L);
}

// A width or height that is no number or not positive, or an angle that is no number, gives 1; a row or column
// count outside 2..50 gives 17. Each reserves the c r points and c + r lines.
TEST_F(RegularFigures, GridFailuresReserveItsObjects) {
  struct Case {
    const char* name;
    int c, r;
    const char* width;
    const char* height;
    const char* degrees;
    short status;
    int points, lines;
  };
  const Case cases[] = {
      {"width zero", 3, 2, "0", "1", "0", ERR_UNINTELLIGIBLE, 6, 5},
      {"height negative", 2, 4, "1", "-1", "0", ERR_UNINTELLIGIBLE, 8, 6},
      {"width no number", 3, 3, "w", "1", "0", ERR_UNINTELLIGIBLE, 9, 6},
      {"angle no number", 3, 3, "1", "1", "(", ERR_UNINTELLIGIBLE, 9, 6},
      {"one point per row", 1, 3, "1", "1", "0", ERR_OUT_OF_RANGE, 3, 4},
      {"no rows", 3, 0, "1", "1", "0", ERR_OUT_OF_RANGE, 0, 3},
      {"51 points per row", 51, 2, "1", "1", "0", ERR_OUT_OF_RANGE, 100, 52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fractions f({0.5L});
    TKestEWin& w = OpenWith(kEuclidean, f);
    EXPECT_EQ(w.Figure().ExecuteNewStep(GridStep(c.c, c.r, c.width, c.height, c.degrees, true)), c.status);
    EXPECT_EQ(LastPoint(w), c.points - 1);
    EXPECT_EQ(LastSegment(w), c.lines - 1);
    for (int i = 0; i < c.points; ++i) EXPECT_FALSE(w.Figure().Points().Alive(i));
  }
}

}  // namespace
