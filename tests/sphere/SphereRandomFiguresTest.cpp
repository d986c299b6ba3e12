// Random figures, the regular polygon on a segment and the figures from data on the sphere: their shapes checked
// against the vectors (right angles, equal sides, the typed angle), their place about the direction the figure is
// seen from, replays to the bit (also after the figure was moved), drawing anew, the refusals with what they
// reserve, and the commands of the "Konstrukcije" menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "sphere/model/SphereFigure.h"
#include "figwin/TDoUndoDlg.h"
#include "sphere/model/SphereMoves.h"
#include "tests/sphere/SpherePoints.h"
#include "tests/sphere/SphereWindowFixture.h"
#include "tests/sphere/WalkingRandom.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/MenuPaths.h"
#include "tests/support/WindowAnswers.h"

namespace {

using sphere_points::AngleAt;
using sphere_points::Arc;
using sphere_points::Unit;

constexpr Real kTight = 1e-14L;

ConstructionStep RandomStep(StepCode code, short n = -1, unsigned char variant = 0) {
  ConstructionStep step = MakeFigureStep(code, {n});
  step.variant = variant;
  return step;
}

class SphereRandomFigures : public ::testing::Test {
 protected:
  SphereRandomFigures() { Fresh(); }
  void Fresh(const Point3& facing = {6, 8, 5}) {
    figure_ = std::make_unique<SphereFigure>();
    random_ = WalkingRandom();
    figure_->SetRandomSource(&random_);
    figure_->SetFacing(facing);
  }
  short Run(const ConstructionStep& step) { return figure_->ExecuteNewStep(step); }
  int Free(const Point3& p) {
    figure_->SetPosition(figure_->Points().LastPoint() + 1, Unit(p));
    EXPECT_EQ(Run(MakeFigureStep(STEP_FREE_POINT, {-1})), 0);
    return figure_->Points().LastPoint();
  }
  Point3 At(int i) const { return figure_->Position(i); }
  int Last() const { return figure_->Points().LastPoint(); }
  int LastSegment() const { return figure_->Objects().segments.Last(); }
  std::vector<Point3> Positions() const {
    std::vector<Point3> all;
    for (int i = 0; i <= Last(); ++i) all.push_back(At(i));
    return all;
  }
  static bool Same(const Point3& a, const Point3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

  WalkingRandom random_;
  std::unique_ptr<SphereFigure> figure_;
};

// Each figure: its points and sides, unit vectors, its shape, and its place on the side the figure is seen from.
TEST_F(SphereRandomFigures, ShapesAndPlaces) {
  struct Case {
    const char* what;
    ConstructionStep step;
    int points;
    bool rigid;
  };
  const Case cases[] = {
      {"right triangle", RandomStep(STEP_RANDOM_RIGHT_TRIANGLE), 3, false},
      {"inscribed pentagon", RandomStep(STEP_RANDOM_POLYGON, 5), 5, true},
      {"convex heptagon", RandomStep(STEP_RANDOM_POLYGON, 7, 1), 7, false},
      {"kite", RandomStep(STEP_RANDOM_KITE), 4, true},
      {"isosceles triangle", RandomStep(STEP_RANDOM_ISOSCELES_TRIANGLE), 3, true},
      {"rhombus", RandomStep(STEP_RANDOM_RHOMBUS), 4, true},
  };
  for (const Point3& facing : {Point3{6, 8, 5}, Point3{-1, 0.2L, -0.3L}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      Fresh(facing);
      ASSERT_EQ(Run(c.step), 0);
      ASSERT_EQ(Last(), c.points - 1);
      ASSERT_EQ(LastSegment(), c.points - 1);
      EXPECT_TRUE(figure_->RandomFigure());
      Point3 mean;
      for (int i = 0; i < c.points; ++i) {
        EXPECT_NEAR(Dot3(At(i), At(i)), 1, kTight);
        mean = mean + At(i);
        const SegmentRecord& side = figure_->Objects().segments[i];
        EXPECT_EQ(side.points[1], i);
        EXPECT_EQ(side.points[side.count], (i + 1) % c.points);
      }
      EXPECT_GT(Dot3(mean, Unit(facing)), 0);
      EXPECT_EQ(figure_->Points().Definition(0).group > 0, c.rigid);
      const std::string what = c.what;
      if (what == "right triangle") EXPECT_NEAR(AngleAt(At(1), At(0), At(2)), HALF_PI, kTight);
      if (what == "isosceles triangle") EXPECT_NEAR(Arc(At(1), At(0)), Arc(At(1), At(2)), kTight);
      if (what == "kite" || what == "rhombus") {
        EXPECT_NEAR(Arc(At(0), At(1)), Arc(At(3), At(0)), kTight);
        EXPECT_NEAR(Arc(At(1), At(2)), Arc(At(2), At(3)), kTight);
        const Real* r = figure_->History().DoneList().back().reals;
        EXPECT_NEAR(Arc(At(1), At(0)), r[2], kTight);
        EXPECT_NEAR(Arc(At(1), At(2)), r[0], kTight);
        EXPECT_NEAR(AngleAt(At(0), At(1), At(2)), r[1], 1e-13L);
      }
      if (what == "rhombus") EXPECT_NEAR(Arc(At(0), At(1)), Arc(At(1), At(2)), kTight);
      if (what == "inscribed pentagon") {
        for (int i = 1; i < c.points; ++i) EXPECT_NEAR(Arc(At(i), Unit(facing)), Arc(At(0), Unit(facing)), kTight);
      }
    }
  }
}

// An inscribed polygon of three vertices: each in its own third of the turn about the direction the figure is seen from, two
// degrees clear of the third's edges.
TEST_F(SphereRandomFigures, PolygonVerticesKeepToTheirSectors) {
  {
    Fresh({0, 0, 1});
    ASSERT_EQ(Run(RandomStep(STEP_RANDOM_POLYGON, 3)), 0);
    Point3 u;
    Point3 w;
    PerpBasis3({0, 0, 1}, u, w, true);
    for (int i = 0; i < 3; ++i) {
      Real degrees = std::atan2(Dot3(At(i), w), Dot3(At(i), u)) * DEGREES_PER_RADIAN;
      const Real low = 120 * (i + 1) + 2;
      while (degrees < low - 1) degrees += 360;
      EXPECT_GE(degrees, low - 1e-9L) << i;
      EXPECT_LE(degrees, low + 116 + 1e-9L) << i;
    }
  }
}

// Every figure replays to the bit; the kite's drawn sides stay in its step; drawn anew, the figure moves and keeps
// its shape.
TEST_F(SphereRandomFigures, ReplaysToTheBitAndDrawsAnew) {
  for (const ConstructionStep& step :
       {RandomStep(STEP_RANDOM_RIGHT_TRIANGLE), RandomStep(STEP_RANDOM_POLYGON, 6), RandomStep(STEP_RANDOM_POLYGON, 4, 1),
        RandomStep(STEP_RANDOM_KITE), RandomStep(STEP_RANDOM_ISOSCELES_TRIANGLE), RandomStep(STEP_RANDOM_RHOMBUS)}) {
    ASSERT_EQ(Run(step), 0);
  }
  ConstructionStep segment = MakeFigureStep(STEP_SEGMENT_LENGTH_DIRECTION, {-1}, {"0.8"});
  ASSERT_EQ(Run(segment), 0);
  const std::vector<Point3> first = Positions();
  const int kite = 3;
  const ConstructionStep kiteStep = figure_->History().DoneList()[kite];
  figure_->RebuildFigure(nullptr);
  ASSERT_EQ(Last() + 1, static_cast<int>(first.size()));
  for (int i = 0; i <= Last(); ++i) EXPECT_TRUE(Same(At(i), first[static_cast<std::size_t>(i)])) << i;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(figure_->History().DoneList()[kite].reals[k], kiteStep.reals[k]);

  figure_->RebuildWithNewRandomValues();
  ASSERT_EQ(Last() + 1, static_cast<int>(first.size()));
  EXPECT_GT(TaxicabDistance3(At(0), first[0]), 1e-6L);
  EXPECT_NEAR(AngleAt(At(1), At(0), At(2)), HALF_PI, kTight);
  const int k0 = 3 + 6 + 4;  // the kite's first vertex
  EXPECT_NEAR(Arc(At(k0), At(k0 + 1)), Arc(At(k0 + 3), At(k0)), kTight);
  EXPECT_NEAR(Arc(At(Last() - 1), At(Last())), 0.8L, kTight);
}

// The segment of a typed length: its length, a rigid pair; a length that is no number, none or a half turn and
// more is refused with 1, keeping its two points and its side.
TEST_F(SphereRandomFigures, SegmentsOfATypedLength) {
  struct Case {
    const char* length;
    short status;
  };
  const Case cases[] = {{"0.8", 0}, {"3", 0}, {"1.25", 0}, {"0", ERR_UNINTELLIGIBLE}, {"3.2", ERR_UNINTELLIGIBLE},
                        {"x+", ERR_UNINTELLIGIBLE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const int before = Last();
    const int sides = LastSegment();
    EXPECT_EQ(Run(MakeFigureStep(STEP_SEGMENT_LENGTH_DIRECTION, {-1}, {c.length})), c.status);
    ASSERT_EQ(Last(), before + 2);
    ASSERT_EQ(LastSegment(), sides + 1);
    if (c.status != 0) continue;
    EXPECT_NEAR(Arc(At(Last() - 1), At(Last())), std::stold(c.length), kTight);
    EXPECT_GT(figure_->Points().Definition(Last()).group, 0);
    EXPECT_EQ(figure_->Points().Definition(Last()).group, figure_->Points().Definition(Last() - 1).group);
  }
}

// The regular polygon glued on a segment: equal sides and angles; a side too long for n vertices refused with 20,
// one of no length with 127, both keeping the n - 2 points and the sides; kept labels reuse the vertices that fall
// on points of the figure.
TEST_F(SphereRandomFigures, RegularPolygonsOnASegment) {
  const int a = Free({1, 0, 0});
  const int b = Free(Unit({std::cos(0.5L), std::sin(0.5L), 0}));
  struct Case {
    const char* what;
    short n;
    short from;
    short to;
    short status;
  };
  const Case cases[] = {
      {"square", 4, static_cast<short>(a), static_cast<short>(b), 0},
      {"pentagon", 5, static_cast<short>(a), static_cast<short>(b), 0},
      {"one point twice", 6, static_cast<short>(a), static_cast<short>(a), ERR_COINCIDENT_POINTS},
      {"hexagon", 6, static_cast<short>(a), static_cast<short>(b), 0},
      {"side too long for 13", 13, static_cast<short>(a), static_cast<short>(b), ERR_TOO_BIG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = Last();
    const int sides = LastSegment();
    ConstructionStep step = MakeFigureStep(STEP_REGULAR_POLYGON_ON_SEGMENT, {c.n, c.from, c.to, -1, 0, 0, 0});
    step.operands[STEP_LABEL_MODE_OPERAND] = 1;
    EXPECT_EQ(Run(step), c.status);
    ASSERT_EQ(Last(), before + c.n - 2);
    ASSERT_EQ(LastSegment(), sides + c.n);
    if (c.status != 0) continue;
    std::vector<Point3> v = {At(c.from), At(c.to)};
    for (int k = before + 1; k <= Last(); ++k) v.push_back(At(k));
    for (int k = 0; k < c.n; ++k) {
      const Point3& p = v[static_cast<std::size_t>((k + c.n - 1) % c.n)];
      const Point3& q = v[static_cast<std::size_t>(k)];
      const Point3& r = v[static_cast<std::size_t>((k + 1) % c.n)];
      EXPECT_NEAR(Arc(q, r), 0.5L, kTight) << k;
      EXPECT_NEAR(AngleAt(p, q, r), AngleAt(v[static_cast<std::size_t>(c.n - 1)], v[0], v[1]), 1e-13L) << k;
    }
  }
  // The square once more with kept labels: its two far vertices are those of the first square.
  const int firstSquare = 2;
  const int before = Last();
  ConstructionStep again = MakeFigureStep(STEP_REGULAR_POLYGON_ON_SEGMENT, {4, static_cast<short>(a),
                                                                            static_cast<short>(b), 0, 0, 0, 0});
  again.operands[STEP_LABEL_MODE_OPERAND] = -1;
  ASSERT_EQ(Run(again), 0);
  EXPECT_EQ(Last(), before + 2);
  EXPECT_FALSE(figure_->Points().PointExists(before + 1));
  const SegmentRecord& toThird = figure_->Objects().segments[LastSegment() - 2];
  EXPECT_EQ(toThird.points[toThird.count], firstSquare);
}

// The triangles from data and the kite: their sides and angles; laid with the vertex about the direction the figure
// is seen from; a moved figure stays where it was moved on a replay; data that fix no figure refused with 6.
TEST_F(SphereRandomFigures, FiguresFromDataAboutTheEye) {
  struct Case {
    const char* what;
    StepCode code;
    const char* texts[3];
    short status;
    Real ab, bc, ca;  // expected sides, when built (ca < 0: not checked)
    Real angleB;      // expected angle at B (radians), when built
  };
  const Real third = std::acos(Real{1} / 3);
  const Case cases[] = {
      {"octant of angles", STEP_TRIANGLE_AAA, {"90", "90", "90"}, 0, HALF_PI, HALF_PI, HALF_PI, HALF_PI},
      {"octant of sides", STEP_TRIANGLE_SSS, {"1.57079632679489661923", "1.57079632679489661923", "1.57079632679489661923"}, 0, HALF_PI, HALF_PI, HALF_PI, HALF_PI},
      {"three sides", STEP_TRIANGLE_SSS, {"0.5", "0.7", "0.9"}, 0, 0.9L, 0.5L, 0.7L, -1},
      {"side-angle-side", STEP_TRIANGLE_SAS, {"0.6", "70", "1.1"}, 0, 1.1L, 0.6L, -1, 70 * RADIANS_PER_DEGREE},
      {"equilateral of 120 degrees", STEP_TRIANGLE_AAA, {"120", "120", "120"}, 0, PI - third, PI - third, PI - third,
       120 * RADIANS_PER_DEGREE},
      {"kite", STEP_KITE_SAS, {"0.4", "80", "0.7"}, 0, 0.7L, 0.4L, -1, 80 * RADIANS_PER_DEGREE},
      {"a side of a half turn", STEP_TRIANGLE_SAS, {"3.1416", "60", "1"}, ERR_CONTRADICTORY_DATA, 0, 0, 0, 0},
      {"sides too long together", STEP_TRIANGLE_SSS, {"2.5", "2.5", "2.5"}, ERR_CONTRADICTORY_DATA, 0, 0, 0, 0},
      {"sides against the triangle inequality", STEP_TRIANGLE_SSS, {"0.2", "0.3", "1"}, ERR_CONTRADICTORY_DATA, 0, 0,
       0, 0},
      {"kite of a half-turn side", STEP_KITE_SAS, {"0.5", "60", "3.5"}, ERR_CONTRADICTORY_DATA, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh({1, -2, 0.5L});
    ConstructionStep step = MakeFigureStep(c.code, {-1, -1, -1, 0, 0, 0}, {c.texts[0], c.texts[1], c.texts[2]});
    EXPECT_EQ(Run(step), c.status);
    const int n = c.code == STEP_KITE_SAS ? 4 : 3;
    ASSERT_EQ(Last(), n - 1);
    if (c.status != 0) continue;
    if (c.ab > 0) EXPECT_NEAR(Arc(At(0), At(1)), c.ab, kTight);
    if (c.bc > 0) EXPECT_NEAR(Arc(At(1), At(2)), c.bc, kTight);
    if (c.ca > 0) EXPECT_NEAR(Arc(At(2), At(0)), c.ca, kTight);
    if (c.angleB > 0) EXPECT_NEAR(AngleAt(At(0), At(1), At(2)), c.angleB, 1e-13L);
    // The vertex B within asin 0.5 of the direction the figure is seen from.
    EXPECT_GE(Dot3(At(1), Unit({1, -2, 0.5L})), std::sqrt(0.75L) - kTight);
    if (c.code == STEP_KITE_SAS) {
      EXPECT_NEAR(Arc(At(3), At(0)), Arc(At(1), At(0)), kTight);
      EXPECT_NEAR(Arc(At(2), At(3)), Arc(At(2), At(1)), kTight);
    }
    // Turned as a whole, it stays turned on a replay, to the rounding of the turn.
    const SphereTurn turn = TurnAbout(Unit({0.3L, 1, 2}), 0.7L);
    std::vector<Point3> moved;
    for (int i = 0; i < n; ++i) {
      moved.push_back(Turned(turn, At(i)));
      figure_->SetPosition(i, moved.back());
    }
    figure_->RebuildFigure(nullptr);
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(TaxicabDistance3(At(i), moved[static_cast<std::size_t>(i)]), 0, 1e-14L) << i;
    }
  }
}

// A replay whose slots hold no place (a file that stored none) lays the figure anew about the direction the figure
// is seen from, with its measures.
TEST_F(SphereRandomFigures, AReplayThatFindsNoPlaceLaysTheFigureAnew) {
  ASSERT_EQ(Run(MakeFigureStep(STEP_TRIANGLE_SAS, {-1, -1, -1, 0, 0, 0}, {"0.6", "70", "1.1"})), 0);
  for (int i = 0; i < 3; ++i) figure_->SetPosition(i, Point3{0, 0, 0});
  figure_->RebuildFigure(nullptr);
  ASSERT_EQ(Last(), 2);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Dot3(At(i), At(i)), 1, kTight) << i;
  EXPECT_NEAR(Arc(At(0), At(1)), 1.1L, kTight);
  EXPECT_NEAR(Arc(At(1), At(2)), 0.6L, kTight);
  EXPECT_NEAR(AngleAt(At(0), At(1), At(2)), 70 * RADIANS_PER_DEGREE, 1e-13L);
  EXPECT_GE(Dot3(At(1), Unit({6, 8, 5})), std::sqrt(0.75L) - kTight);
}

// A random figure whose stored sides lay none (a damaged file's step) is refused on every replay without a slot
// written: replayed again, and so saved again, it is what it was read as.
TEST_F(SphereRandomFigures, StoredSidesThatLayNoFigureLeaveTheSlotsAsTheyWere) {
  const Real nothing = std::numeric_limits<Real>::quiet_NaN();
  struct Case {
    const char* what;
    StepCode code;
    Real reals[3];
  };
  const Case cases[] = {
      {"kite of no sides", STEP_RANDOM_KITE, {0, 1, 0}},
      {"kite of a side less than none", STEP_RANDOM_KITE, {0.5L, 1, -0.5L}},
      {"isosceles triangle of no sides", STEP_RANDOM_ISOSCELES_TRIANGLE, {0, 1, 0}},
      {"rhombus of sides that are no number", STEP_RANDOM_RHOMBUS, {nothing, 1, nothing}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    ASSERT_EQ(Run(RandomStep(c.code)), 0);
    std::vector<Point3> read;
    for (int i = 0; i < 4; ++i) read.push_back(At(i));
    StepList steps = figure_->History().DoneList();
    std::copy(std::begin(c.reals), std::end(c.reals), steps[0].reals);
    figure_->History().ReplaceDoneList(steps);
    for (int replay = 0; replay < 2; ++replay) {
      figure_->RebuildFigure(nullptr);
      for (int i = 0; i < 4; ++i) EXPECT_TRUE(Same(At(i), read[static_cast<std::size_t>(i)])) << replay << " " << i;
    }
  }
}

// The random figures, the polygon on a segment and the figures from data as the user reaches them, through the
// menus of a sphere window; the randomize command offered once the figure holds a random one.
class SphereRandomFigureMenus : public SphereWindowFixture {};

TEST_F(SphereRandomFigureMenus, FromTheConstructionsMenu) {
  const Menu& menu = window_->GetMenu();
  const struct {
    int command;
    const char* path;
  } items[] = {
      {CM_RANDOM_TRIANGLE, "Konstrukcije > Slučajno odabran(a) > Trokut"},
      {CM_RANDOM_CIRCLE, "Konstrukcije > Slučajno odabran(a) > Kružnica"},
      {CM_RANDOM_ISOSCELES_TRIANGLE, "Konstrukcije > Slučajno odabran(a) > Jednakokračan trokut"},
      {CM_RANDOM_RIGHT_TRIANGLE, "Konstrukcije > Slučajno odabran(a) > Pravokutan trokut"},
      {CM_RANDOM_RHOMBUS, "Konstrukcije > Slučajno odabran(a) > Romb"},
      {CM_RANDOM_KITE, "Konstrukcije > Slučajno odabran(a) > Deltoid"},
      {CM_RANDOM_INSCRIBED_POLYGON, "Konstrukcije > Slučajno odabran(a) > Mnogokut upisan u kružnicu ..."},
      {CM_RANDOM_CONVEX_POLYGON, "Konstrukcije > Slučajno odabran(a) > Konveksan mnogokut ..."},
      {CM_TRIANGLE_SAS, "Konstrukcije > Trokut > Stranica-kut-stranica ..."},
      {CM_TRIANGLE_SSS, "Konstrukcije > Trokut > Tri stranice ..."},
      {CM_KITE, "Konstrukcije > Mnogokut > Deltoid ..."},
      {CM_SEGMENT_OF_LENGTH, "Konstrukcije > Dužina ..."},
      {CM_GLUE_REGULAR_POLYGON, "Konstrukcije > Pridruži pravilan mnogokut ..."},
      {CM_RANDOMIZE, "Uredi > Poslučajni"},
  };
  for (const auto& item : items) EXPECT_EQ(menu_paths::MenuPath(menu, item.command), item.path) << item.command;

  SphereFigure& figure = window_->Sphere();
  CommandState state;
  window_->QueryCommand(CM_RANDOMIZE, state);
  EXPECT_FALSE(state.enabled);
  const struct {
    int command;
    StepCode code;
    int points;
  } random[] = {
      {CM_RANDOM_RIGHT_TRIANGLE, STEP_RANDOM_RIGHT_TRIANGLE, 3}, {CM_RANDOM_KITE, STEP_RANDOM_KITE, 4},
      {CM_RANDOM_RHOMBUS, STEP_RANDOM_RHOMBUS, 4}, {CM_RANDOM_ISOSCELES_TRIANGLE, STEP_RANDOM_ISOSCELES_TRIANGLE, 3},
  };
  for (const auto& r : random) {
    const int before = figure.Points().LastPoint();
    ASSERT_TRUE(window_->ExecuteCommand(r.command)) << r.command;
    EXPECT_EQ(figure.History().DoneList().back().code, r.code);
    EXPECT_EQ(figure.Points().LastPoint(), before + r.points);
  }
  // Turned away, the eye sees the next figure on its own side of the sphere.
  const Point3 eye{-7, 2, -6};
  ASSERT_EQ(window_->SetEyePoint(eye), 0);
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "6").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_RANDOM_CONVEX_POLYGON));
  for (int i = figure.Points().LastPoint() - 5; i <= figure.Points().LastPoint(); ++i) {
    EXPECT_GT(Dot3(figure.Position(i), Unit(eye)), 0.5L) << i;
  }
  EXPECT_EQ(figure.History().DoneList().back().code, STEP_RANDOM_POLYGON);
  EXPECT_EQ(figure.History().DoneList().back().variant, 1);
  window_->QueryCommand(CM_RANDOMIZE, state);
  EXPECT_TRUE(state.enabled);
  const Point3 was = figure.Position(0);
  ASSERT_TRUE(window_->ExecuteCommand(CM_RANDOMIZE));
  EXPECT_GT(TaxicabDistance3(figure.Position(0), was), 1e-9L);

  // The typed figures: a segment of length 1, the triangle of sides 0.5, 0.6, 0.7, a square glued on its side.
  int before = figure.Points().LastPoint();
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "1").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_SEGMENT_OF_LENGTH));
  EXPECT_TRUE(backend_.MessageBoxes().empty()) << LastBoxText(backend_);
  ASSERT_EQ(figure.Points().LastPoint(), before + 2);
  EXPECT_NEAR(Arc(figure.Position(before + 1), figure.Position(before + 2)), 1, kTight);
  before = figure.Points().LastPoint();
  backend_.QueueDialog(DialogScript("SSSDATA").Type(SSSDATA::SIDE_AB, "0.5").Type(SSSDATA::SIDE_BC, "0.6").Type(SSSDATA::SIDE_CA, "0.7").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_TRIANGLE_SSS));
  ASSERT_EQ(figure.Points().LastPoint(), before + 3);
  EXPECT_NEAR(Arc(figure.Position(before + 2), figure.Position(before + 3)), 0.5L, kTight);
  EXPECT_EQ(figure.History().DoneList().back().code, STEP_TRIANGLE_SSS);
  before = figure.Points().LastPoint();
  backend_.QueueDialog(DialogScript("SASDATA").Type(SASDATA::SIDE_AB, "0.5").Type(SASDATA::ANGLE_A, "60").Type(SASDATA::SIDE_AC, "0.4").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_TRIANGLE_SAS));
  ASSERT_EQ(figure.Points().LastPoint(), before + 3);
  backend_.QueueDialog(DialogScript("SKSDATA").Type(SKSDATA::FIRST_SIDE, "0.3").Type(SKSDATA::ANGLE, "100").Type(SKSDATA::SECOND_SIDE, "0.5").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_KITE));
  EXPECT_EQ(figure.History().DoneList().back().code, STEP_KITE_SAS);
  const std::string a = figure.Points().PointLabelText(figure.Points().LastPoint() - 1);
  const std::string b = figure.Points().PointLabelText(figure.Points().LastPoint());
  before = figure.Points().LastPoint();
  ASSERT_TRUE(window_->ExecuteCommand(CM_GLUE_REGULAR_POLYGON));
  TDoUndoDlg* glue = window_->InputDialog(InputDialogId::GlueRegularPolygon);
  ASSERT_NE(glue, nullptr);
  HeadlessDialog& native = *backend_.NativeOf(*glue);
  native.Type(INPUT::EDITS.At(0), "4");
  native.Type(INPUT::EDITS.At(1), a + b);
  native.Press(INPUT::DO);
  EXPECT_TRUE(backend_.MessageBoxes().empty()) << LastBoxText(backend_);
  EXPECT_EQ(figure.History().DoneList().back().code, STEP_REGULAR_POLYGON_ON_SEGMENT);
  EXPECT_EQ(figure.Points().LastPoint(), before + 2);
}

// A figure of random and typed figures and a turn, saved and opened again: the same points to the bit, and the
// same bytes when written once more.
TEST_F(SphereRandomFigureMenus, SavedAndOpenedAgainTheFiguresStayWhereTheyWere) {
  for (const int command : {CM_RANDOM_KITE, CM_RANDOM_RIGHT_TRIANGLE, CM_RANDOM_ISOSCELES_TRIANGLE}) {
    ASSERT_TRUE(window_->ExecuteCommand(command));
  }
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "5").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_RANDOM_INSCRIBED_POLYGON));
  backend_.QueueDialog(DialogScript("SASDATA").Type(SASDATA::SIDE_AB, "0.5").Type(SASDATA::ANGLE_A, "60").Type(SASDATA::SIDE_AC, "0.4").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_TRIANGLE_SAS));
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "0.7").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_SEGMENT_OF_LENGTH));
  backend_.QueueDialog(DialogScript("ROTDIL").Type(ROTDIL::VERTICES, "ABC").Type(ROTDIL::CENTRE, "E").Type(ROTDIL::ANGLE, "40").Type(ROTDIL::RATIO, "1.5").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_ROTATE));
  EXPECT_TRUE(backend_.MessageBoxes().empty()) << LastBoxText(backend_);
  std::vector<Point3> before;
  for (int i = 0; i <= window_->Sphere().Points().LastPoint(); ++i) before.push_back(PositionOf(i));
  const std::vector<uint8_t> first = DocumentBytes("first.qls");

  window_->Destroy();
  window_ = NewWindow();
  const std::string path = folders_.Dir().File("opened.qls");
  ASSERT_TRUE(WriteFileAtomically(path, first));
  window_->SetDocumentPath(path, true);
  ASSERT_EQ(window_->LoadDocument(), 0);
  ASSERT_EQ(window_->Sphere().Points().LastPoint() + 1, static_cast<int>(before.size()));
  for (int i = 0; i < static_cast<int>(before.size()); ++i) {
    const Point3& was = before[static_cast<std::size_t>(i)];
    const Point3 now = PositionOf(i);
    EXPECT_TRUE(now.x == was.x && now.y == was.y && now.z == was.z) << i;
  }
  const std::vector<uint8_t> second = DocumentBytes("second.qls");
  EXPECT_EQ(second, first);
}

}  // namespace
