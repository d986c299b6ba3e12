// The random whole figures of the plane windows, run through their menu commands in the Euclidean window and in
// both hyperbolic models: the shapes they promise, the same tables at every replay, undo and redo with the same
// numbering, a dragged vertex kept, and the failures that keep later numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/PlaneWindowsFixture.h"

namespace {

// Hands out the fractions in turn, so each figure's shape is known beforehand.
class FractionSource : public RandomRealSource {
 public:
  // The list must not be empty, because each draw takes an index modulo its size.
  explicit FractionSource(std::vector<Real> fractions) : fractions_(std::move(fractions)) {}
  // Maps the next fraction u onto a + (b - a) * u, so 0.5 drawn from 2..118 gives 60. The list is
  // used cyclically: with {0.3, 0.8} a third draw gets 0.3 again.
  Real RandomReal(Real a, Real b) override { return a + (b - a) * fractions_[next_++ % fractions_.size()]; }

 private:
  std::vector<Real> fractions_;
  // Counts the draws and is not reset between figures, so a second command on the same source goes
  // on where the first one stopped.
  std::size_t next_ = 0;
};

// Everything a replay rebuilds, to compare two runs: the same numbers, labels, groups and records, and the same
// coordinates (a figure recomputed from its data, such as the right triangle, to within rounding).
struct Tables {
  // Indexed by point number from 0. Slots of points that do not exist are recorded too, so a
  // failed point still takes part in the comparison.
  std::vector<Point2> coordinates;
  std::vector<int> alive;
  std::vector<std::string> labels;
  std::vector<short> groups;
  std::vector<SegmentRecord> segments;
  std::vector<CircleRecord> circles;
  // Parallel to circles: entry i is the radius of circle i.
  std::vector<Real> radii;

  // Coordinates and radii are compared with an absolute tolerance of 1e-12, everything else
  // exactly.
  bool operator==(const Tables& o) const {
    // The sizes have to agree before the loop, which indexes both lists by the same k.
    if (coordinates.size() != o.coordinates.size()) return false;
    for (std::size_t k = 0; k < coordinates.size(); ++k) {
      if (std::fabs(coordinates[k].x - o.coordinates[k].x) > 1e-12L) return false;
      if (std::fabs(coordinates[k].y - o.coordinates[k].y) > 1e-12L) return false;
    }
    // The bound is the shorter of the two lists, so this loop stays in range; a difference in
    // length is caught by the size test in the return below.
    for (std::size_t k = 0; k < radii.size() && k < o.radii.size(); ++k) {
      if (std::fabs(radii[k] - o.radii[k]) > 1e-12L) return false;
    }
    return alive == o.alive && labels == o.labels && groups == o.groups && segments == o.segments &&
           circles == o.circles && radii.size() == o.radii.size();
  }
};

// Copies the tables into a value of their own, so a snapshot taken before a replay is not changed
// by it. The Last... numbers are inclusive; for a figure without points LastPoint() is -1 and the
// point lists stay empty.
Tables TablesOf(const BaseFigure& f) {
  Tables t;
  for (int i = 0; i <= f.Points().LastPoint(); ++i) {
    t.coordinates.push_back(f.Plane(i));
    t.alive.push_back(f.Points().PointExists(i) ? 1 : 0);
    t.labels.push_back(f.Points().PointLabelText(i));
    t.groups.push_back(f.Points().Definition(i).group);
  }
  for (int i = 0; i <= f.Objects().segments.Last(); ++i) t.segments.push_back(f.Objects().segments[i]);
  for (int i = 0; i <= f.Objects().circles.Last(); ++i) {
    t.circles.push_back(f.Objects().circles[i]);
    // Radii are kept apart from the circle records, under the same circle number, and have to be
    // fetched separately.
    t.radii.push_back(f.Objects().circleRadii[static_cast<std::size_t>(i)]);
  }
  return t;
}

struct Model {
  const char* name;
  // Set for both the disk and the half-plane, so a test of this flag alone covers the two
  // hyperbolic models; halfPlane then tells them apart.
  int hyperbolic;
  int halfPlane;
};
// The tests also pick models by index (0 Euclidean, 1 disk, 2 half-plane), so the order of the
// rows matters.
const Model kModels[] = {{"Euclidean", 0, 0}, {"disk", 1, 0}, {"half-plane", 1, 1}};

struct Command {
  const char* name;
  int id;
  // The number of points the command adds, which for the two polygons is also the number typed
  // into their dialog. The circle adds two: its centre and a point on it.
  int points;
  bool euclideanOnly;
};
// Rows 0 and 1 are used by index in the Randomize test, so the triangle and the circle must stay
// first.
const Command kCommands[] = {
    {"triangle", CM_RANDOM_TRIANGLE, 3, false},
    {"circle", CM_RANDOM_CIRCLE, 2, false},
    {"isosceles triangle", CM_RANDOM_ISOSCELES_TRIANGLE, 3, false},
    {"right triangle", CM_RANDOM_RIGHT_TRIANGLE, 3, false},
    {"rhombus", CM_RANDOM_RHOMBUS, 4, false},
    {"kite", CM_RANDOM_KITE, 4, false},
    {"inscribed polygon", CM_RANDOM_INSCRIBED_POLYGON, 6, false},
    {"convex polygon", CM_RANDOM_CONVEX_POLYGON, 7, false},
    {"trapezoid", CM_RANDOM_TRAPEZOID, 4, true},
    {"isosceles trapezoid", CM_RANDOM_ISOSCELES_TRAPEZOID, 4, true},
    {"parallelogram", CM_RANDOM_PARALLELOGRAM, 4, true},
    {"rectangle", CM_RANDOM_RECTANGLE, 4, true},
};

class RandomFigures : public PlaneWindowsTest {
 protected:
  // A window of the model showing -5..5 (the Euclidean plane) or its model's default view.
  TKestEWin& Open(const Model& m) {
    // The half-plane has a window class of its own, built here; the other two models share the
    // window that ShownWindow provides.
    if (m.halfPlane != 0) {
      // A half-plane window left from an earlier call is destroyed before the assignment below
      // deletes its object.
      if (halfPlane_) halfPlane_->Destroy();
      halfPlane_ = std::make_unique<TKestEWin>(nullptr, "lik", 1, 1);
      halfPlane_->Create();
      halfPlane_->SetFrame({0, 0, 400, 400});
      halfPlane_->Show();
      halfPlane_->PaintPicture();
      halfPlane_->SetDefaultHyperbolicView();
      return *halfPlane_;
    }
    TKest2Win& w = ShownWindow(m.hyperbolic);
    if (m.hyperbolic != 0) w.SetDefaultHyperbolicView();
    return w;
  }
  // The fixture owns the half-plane window, so it closes it here before the pointer member deletes
  // the object.
  ~RandomFigures() override {
    if (halfPlane_) halfPlane_->Destroy();
  }

  // Runs the command; the polygons are asked for their vertex count.
  bool Run(TKestEWin& w, const Command& c) {
    // The answer must be queued before HandleCommand, since the dialog opens and is answered
    // inside that call.
    if (c.id == CM_RANDOM_INSCRIBED_POLYGON || c.id == CM_RANDOM_CONVEX_POLYGON) {
      backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, std::to_string(c.points)).Press(kOkButton));
    }
    return w.HandleCommand(c.id);
  }

  std::unique_ptr<TKestEWin> halfPlane_;
};

// Runs each command in each model that offers it and compares snapshots from TablesOf: after
// creation, after two replays, and after an undo and redo.
TEST_F(RandomFigures, EachFigureIsRebuiltIdenticallyAndKeepsItsNumbersThroughUndoAndRedo) {
  for (const Model& m : kModels) {
    for (const Command& c : kCommands) {
      if (c.euclideanOnly && m.hyperbolic != 0) continue;
      SCOPED_TRACE(std::string(m.name) + " " + c.name);
      TKestEWin& w = Open(m);
      BaseFigure& f = w.Figure();
      // A free point first, so the figure's labels and slots do not start at the beginning.
      f.Points().Arrays().plane[0] = {0.1L, m.halfPlane != 0 ? 1.5L : 0.2L};
      // The step takes its place from slot 0 of the plane array, which is why the coordinates are
      // written first. In the half-plane y must be positive, hence 1.5 there.
      ConstructionStep point;
      NewConstructionStep(point, STEP_FREE_POINT);
      ASSERT_EQ(f.ExecuteNewStep(point), 0);
      ASSERT_TRUE(Run(w, c));
      // One step for the free point and one for the whole figure, so a single undo takes back the
      // figure with all its points.
      ASSERT_EQ(w.History().DoneList().size(), 2u);
      // Slot 0 holds the free point, so the figure fills slots 1 to c.points: a triangle ends at
      // 3, a polygon of 7 at 7.
      ASSERT_EQ(f.Points().LastPoint(), c.points);
      const Tables made = TablesOf(f);
      for (int k = 1; k <= c.points; ++k) {
        EXPECT_TRUE(f.Points().PointExists(k)) << k;
        const Point2 p = f.Plane(k);
        // Points of the disk model lie strictly inside the unit circle; those of the half-plane
        // model, checked below, lie strictly above the x axis.
        if (m.hyperbolic != 0 && m.halfPlane == 0) {
          EXPECT_LT(p.x * p.x + p.y * p.y, 1) << k;
        }
        if (m.halfPlane != 0) {
          EXPECT_GT(p.y, 0) << k;
        }
      }
      f.RebuildFigure(nullptr);
      EXPECT_TRUE(TablesOf(f) == made);
      // The second replay starts from what the first one left, so it shows a change that builds up
      // or that the first replay set off.
      f.RebuildFigure(nullptr);
      EXPECT_TRUE(TablesOf(f) == made);
      // Argument 0 undoes and -1 redoes; the result 1 is one step done. After the undo the free
      // point in slot 0 is the last one again.
      ASSERT_EQ(w.UndoRedoStep(0), 1);
      EXPECT_EQ(f.Points().LastPoint(), 0);
      ASSERT_EQ(w.UndoRedoStep(-1), 1);
      EXPECT_TRUE(TablesOf(f) == made);
      // The random circle does not count as a random step, as its centre and rim point behave like
      // free points.
      EXPECT_TRUE(static_cast<PlaneFigure&>(f).HasRandomSteps() == (c.id != CM_RANDOM_CIRCLE));
    }
  }
}

// Named figures drawn with fixed values: the shape each one promises, measured independently of how it was
// placed.
TEST_F(RandomFigures, EuclideanFiguresHaveTheirShapes) {
  const Model euclidean = kModels[0];
  const auto open = [&](FractionSource& source) -> TKestEWin& {
    TKestEWin& w = Open(euclidean);
    // The figure gets a pointer to the source, so the source has to outlive the commands that draw
    // from it. Each block below therefore declares it before opening the window.
    w.Figure().SetRandomSource(&source);
    return w;
  };
  const auto at = [](TKestEWin& w, int k) { return w.Figure().Plane(k); };
  const auto length = [&](TKestEWin& w, int a, int b) { return static_cast<double>(Distance2(at(w, a), at(w, b))); };
  // Dot product of the two sides leaving vertex v, towards a and b; zero means a right angle at v.
  const auto dot = [&](TKestEWin& w, int v, int a, int b) {
    return static_cast<double>(Dot2(at(w, a) - at(w, v), at(w, b) - at(w, v)));
  };
  // Cross product of the directions a to b and c to d. Zero means parallel, whichever way the two
  // point.
  const auto cross = [&](TKestEWin& w, int a, int b, int c, int d) {
    return static_cast<double>(Cross2(at(w, b) - at(w, a), at(w, d) - at(w, c)));
  };
  // Half the width of the -5..5 view; the figures' sizes are fixed multiples of it.
  const double hw = 5;

  {
    SCOPED_TRACE("triangle: each vertex in its own third of the turn, 0.705 half widths out");
    FractionSource s({0.5L});
    TKestEWin& w = open(s);
    ASSERT_TRUE(w.HandleCommand(CM_RANDOM_TRIANGLE));
    for (int i = 1; i <= 3; ++i) {
      // With u = 0.5 the first vertex is at 120 + 2 + 58 = 180 degrees, that is at (-3.525, 0).
      // The draw covers 116 of the 120 degrees, so neighbouring vertices stay at least 4 degrees
      // apart: the first ranges over 122..238, the second over 242..358.
      const double degrees = 120 * i + 2 + 116 * 0.5;
      EXPECT_NEAR(static_cast<double>(at(w, i - 1).x), 0.705 * hw * std::cos(degrees * M_PI / 180), 1e-12);
      EXPECT_NEAR(static_cast<double>(at(w, i - 1).y), 0.705 * hw * std::sin(degrees * M_PI / 180), 1e-12);
    }
    EXPECT_EQ(w.Points().Definition(0).group, 0);  // free vertices
  }
  {
    SCOPED_TRACE("isosceles triangle: the apex first");
    FractionSource s({0.3L, 0.8L});
    TKestEWin& w = open(s);
    ASSERT_TRUE(w.HandleCommand(CM_RANDOM_ISOSCELES_TRIANGLE));
    EXPECT_NEAR(length(w, 0, 1), length(w, 0, 2), 1e-12);
    // Equal legs alone would also hold for a flattened triangle; the cross product is twice the
    // area and must be clearly nonzero.
    EXPECT_GT(std::fabs(cross(w, 0, 1, 0, 2)), 1);
  }
  {
    SCOPED_TRACE("right triangle: the right angle at the third vertex, the leg beside it 0.7 half widths");
    FractionSource s({0.4L});
    TKestEWin& w = open(s);
    ASSERT_TRUE(w.HandleCommand(CM_RANDOM_RIGHT_TRIANGLE));
    EXPECT_NEAR(dot(w, 2, 0, 1), 0, 1e-12);
    EXPECT_NEAR(length(w, 1, 2), 0.7 * hw, 1e-12);
    // The angle at the second vertex is the drawn 0.2 + 1.2 u radians.
    EXPECT_NEAR(std::acos(dot(w, 1, 0, 2) / (length(w, 1, 0) * length(w, 1, 2))), 0.2 + 1.2 * 0.4, 1e-12);
  }
  {
    SCOPED_TRACE("rectangle: the diagonals are diameters");
    FractionSource s({0.25L, 0.75L});
    TKestEWin& w = open(s);
    ASSERT_TRUE(w.HandleCommand(CM_RANDOM_RECTANGLE));
    // The neighbours of vertex k are k + 1 and k + 3 modulo 4; for k = 0 these are 1 and 3.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(dot(w, k, (k + 1) % 4, (k + 3) % 4), 0, 1e-12) << k;
    // The vertices lie 0.705 half widths from the centre, so a diagonal measures 2 * 0.705 * 5 =
    // 7.05.
    EXPECT_NEAR(length(w, 0, 2), 2 * 0.705 * hw, 1e-12);
  }
  {
    SCOPED_TRACE("parallelogram: opposite sides equal, the first as long as the half width");
    FractionSource s({0.2L, 0.6L, 0.9L});
    TKestEWin& w = open(s);
    ASSERT_TRUE(w.HandleCommand(CM_RANDOM_PARALLELOGRAM));
    EXPECT_NEAR(length(w, 0, 1), hw, 1e-12);
    EXPECT_NEAR(length(w, 2, 3), hw, 1e-12);
    EXPECT_NEAR(length(w, 1, 2), length(w, 3, 0), 1e-12);
    // Sides 0-1 and 3-2 are taken in the same direction around the outline, as 2-3 would run
    // backwards.
    EXPECT_NEAR(cross(w, 0, 1, 3, 2), 0, 1e-12);
  }
  {
    SCOPED_TRACE("rhombus: four sides of the half width");
    FractionSource s({0.2L, 0.6L, 0.1L});
    TKestEWin& w = open(s);
    ASSERT_TRUE(w.HandleCommand(CM_RANDOM_RHOMBUS));
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(length(w, k, (k + 1) % 4), hw, 1e-12) << k;
  }
  {
    SCOPED_TRACE("kite: two pairs of equal neighbouring sides");
    FractionSource s({0.3L, 0.5L, 0.45L});
    TKestEWin& w = open(s);
    ASSERT_TRUE(w.HandleCommand(CM_RANDOM_KITE));
    EXPECT_NEAR(length(w, 0, 1), length(w, 1, 2), 1e-12);
    EXPECT_NEAR(length(w, 2, 3), length(w, 3, 0), 1e-12);
    // The two pairs must differ in length, or a rhombus would pass as a kite.
    EXPECT_GT(std::fabs(length(w, 0, 1) - length(w, 3, 0)), 0.1);
  }
  {
    SCOPED_TRACE("trapezoid: two parallel sides of different lengths");
    FractionSource s({0.15L, 0.5L, 0.3L, 0.9L, 0.7L, 0.2L});
    TKestEWin& w = open(s);
    ASSERT_TRUE(w.HandleCommand(CM_RANDOM_TRAPEZOID));
    EXPECT_NEAR(cross(w, 0, 1, 3, 2), 0, 1e-12);
    // Different lengths rule out a parallelogram, which also has these sides parallel.
    EXPECT_GT(std::fabs(length(w, 0, 1) - length(w, 3, 2)), 0.01);
    EXPECT_GT(static_cast<double>(Dot2(at(w, 1) - at(w, 0), at(w, 2) - at(w, 3))), 0);  // a convex outline
  }
  {
    SCOPED_TRACE("isosceles trapezoid: a base 1.3 half widths long and equal legs");
    FractionSource s({0.3L, 0.6L, 0.2L, 0.5L});
    TKestEWin& w = open(s);
    ASSERT_TRUE(w.HandleCommand(CM_RANDOM_ISOSCELES_TRAPEZOID));
    // 1.3 * 5 = 6.5.
    EXPECT_NEAR(length(w, 0, 1), 1.3 * hw, 1e-12);
    EXPECT_NEAR(length(w, 1, 2), length(w, 3, 0), 1e-12);
    EXPECT_NEAR(cross(w, 0, 1, 3, 2), 0, 1e-12);
  }
  {
    SCOPED_TRACE("polygon of 7: steps of 51 degrees, so the last vertex may pass the full turn");
    // A fraction just below 1 puts each vertex almost at the far end of its range, the case in
    // which the last one goes furthest.
    FractionSource s({0.999999L});
    TKestEWin& w = open(s);
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "7").Press(kOkButton));
    ASSERT_TRUE(w.HandleCommand(CM_RANDOM_INSCRIBED_POLYGON));
    ASSERT_EQ(w.Points().LastPoint(), 6);
    // 360 / 7 in whole degrees is 51, and the draw covers 51 - 4 = 47 of them. The last vertex
    // lands at 357 + 2 + 47, about 406 degrees, which is past the full turn but still short of the
    // first vertex, near 100 + 360.
    const double last = 51 * 7 + 2 + 47 * 0.999999;  // about 406 degrees
    EXPECT_NEAR(static_cast<double>(at(w, 6).x), 0.6 * hw * std::cos(last * M_PI / 180), 1e-12);
    EXPECT_NEAR(static_cast<double>(at(w, 6).y), 0.6 * hw * std::sin(last * M_PI / 180), 1e-12);
    EXPECT_GT(w.Points().Definition(0).group, 0);  // an inscribed polygon is one group
  }
}

TEST_F(RandomFigures, HyperbolicFiguresHaveTheirShapes) {
  // Lengths and angles are measured in the model's own geometry, since equal hyperbolic sides
  // generally have different lengths in the plane.
  for (const Model& m : {kModels[1], kModels[2]}) {
    SCOPED_TRACE(m.name);
    const HyperbolicModel model = m.halfPlane != 0 ? HyperbolicModel::HalfPlane : HyperbolicModel::Disk;
    const auto distance = [model](TKestEWin& w, int a, int b) {
      return static_cast<double>(HyperbolicDistance(model, w.Figure().Plane(a), w.Figure().Plane(b)));
    };
    {
      FractionSource s({0.3L, 0.7L, 0.55L, 0.2L});
      TKestEWin& w = Open(m);
      w.Figure().SetRandomSource(&s);
      ASSERT_TRUE(w.HandleCommand(CM_RANDOM_RIGHT_TRIANGLE));
      const BaseFigure& f = w.Figure();
      // The right angle is at vertex 2, as in the Euclidean figure. The absolute value makes the
      // check independent of the sense in which the angle is measured.
      EXPECT_NEAR(std::fabs(static_cast<double>(HyperbolicVertexAngle(model, f.Plane(0), f.Plane(2), f.Plane(1)))),
                  M_PI / 2, 1e-9);
    }
    {
      FractionSource s({0.3L, 0.7L, 0.55L, 0.2L, 0.9L});
      TKestEWin& w = Open(m);
      w.Figure().SetRandomSource(&s);
      ASSERT_TRUE(w.HandleCommand(CM_RANDOM_RHOMBUS));
      // Side 0-1 is the reference, so the loop starts at 1; k = 3 gives the closing side 3-0.
      for (int k = 1; k < 4; ++k) EXPECT_NEAR(distance(w, k, (k + 1) % 4), distance(w, 0, 1), 1e-9) << k;
    }
    {
      FractionSource s({0.3L, 0.7L, 0.55L, 0.2L, 0.9L});
      TKestEWin& w = Open(m);
      w.Figure().SetRandomSource(&s);
      ASSERT_TRUE(w.HandleCommand(CM_RANDOM_KITE));
      // Here the equal sides meet at vertices 0 and 2, whereas in the Euclidean kite they meet at
      // 1 and 3.
      EXPECT_NEAR(distance(w, 0, 1), distance(w, 0, 3), 1e-9);
      EXPECT_NEAR(distance(w, 2, 1), distance(w, 2, 3), 1e-9);
    }
    {
      FractionSource s({0.1L, 0.6L});
      TKestEWin& w = Open(m);
      w.Figure().SetRandomSource(&s);
      ASSERT_TRUE(w.HandleCommand(CM_RANDOM_ISOSCELES_TRIANGLE));
      EXPECT_NEAR(distance(w, 0, 1), distance(w, 0, 2), 1e-9);
    }
    {
      TKestEWin& w = Open(m);
      ASSERT_TRUE(w.HandleCommand(CM_RANDOM_CIRCLE));
      // The stored radius is a hyperbolic length, equal to the distance from the centre (point 0)
      // to the rim point (point 1). This holds for whatever values are drawn, so no fixed source
      // is set.
      EXPECT_NEAR(static_cast<double>(w.Figure().Objects().circleRadii[0]), distance(w, 0, 1), 1e-12);
    }
  }
}

TEST_F(RandomFigures, TheEuclideanOnlyFiguresAreRefusedInTheHyperbolicModels) {
  TKestEWin& w = Open(kModels[1]);
  for (const Command& c : kCommands) {
    CommandState state;
    // A Euclidean-only command must still be recognised by the window and reported as disabled,
    // not left unanswered.
    ASSERT_TRUE(w.QueryCommand(c.id, state) || !c.euclideanOnly) << c.name;
    EXPECT_EQ(state.enabled, !c.euclideanOnly) << c.name;
  }
  // A step read from a file is not computed either: nothing is committed or made.
  ConstructionStep step;
  // Executing the step directly goes round the menu's enabler, so the refusal has to come from the
  // figure itself.
  NewConstructionStep(step, STEP_RANDOM_RECTANGLE);
  EXPECT_EQ(w.Figure().ExecuteNewStep(step), ERR_NO_EXECUTOR);
  EXPECT_TRUE(w.History().DoneList().empty());
}

TEST_F(RandomFigures, HistoryLinesNameTheFigure) {
  TKest2Win& w = ShownWindow();
  FractionSource s({0.5L});
  w.Figure().SetRandomSource(&s);
  ASSERT_TRUE(w.HandleCommand(CM_RANDOM_TRIANGLE));
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "5").Press(kOkButton));
  ASSERT_TRUE(w.HandleCommand(CM_RANDOM_CONVEX_POLYGON));
  ASSERT_TRUE(w.HandleCommand(CM_RANDOM_CIRCLE));
  const std::string text = w.Figure().HistoryText();
  // The history text is in code page 1250: 0xE8 is the c with caron.
  EXPECT_NE(text.find("ABC = slu\xE8" "ajno odabran trokut (boja"), std::string::npos) << text;
  EXPECT_NE(text.find("DEFGH = slu\xE8" "ajno odabran konveksan mnogokut(5) (boja"), std::string::npos) << text;
  EXPECT_NE(text.find("IJ = slu\xE8" "ajno odabrana kru\x9E" "nica (boja"), std::string::npos) << text;
}

// A vertex moved since keeps its place through replays; the figures from sides and an angle follow their first
// vertex.
TEST_F(RandomFigures, AMovedVertexStaysWhereItWasMoved) {
  TKest2Win& w = ShownWindow();
  BaseFigure& f = w.Figure();
  ASSERT_TRUE(w.HandleCommand(CM_RANDOM_TRIANGLE));
  // Writing the plane array directly stands in for dragging vertex B; the replay must take the
  // place from there and not from the values first drawn.
  f.Points().Arrays().plane[1] = {1.25L, -2.5L};
  f.RebuildFigure(nullptr);
  EXPECT_EQ(f.Plane(1).x, 1.25L);
  EXPECT_EQ(f.Plane(1).y, -2.5L);

  // The parallelogram keeps its sides and angle and follows its first vertex and the direction from there to
  // where its second vertex was.
  ASSERT_TRUE(w.HandleCommand(CM_RANDOM_PARALLELOGRAM));
  // The triangle holds points 0 to 2, so the parallelogram is 3, 4, 5, 6 in order around the
  // outline; 4 and 6 are the neighbours of its first vertex.
  const Point2 second = f.Plane(4);
  const Real side = Distance2(f.Plane(3), f.Plane(4));
  const Real other = Distance2(f.Plane(3), f.Plane(6));
  const Real angle = VertexAngle(f.Plane(4), f.Plane(3), f.Plane(6));
  const Point2 moved = f.Plane(3) + Point2{0.5L, -0.25L};
  f.Points().Arrays().plane[3] = moved;
  f.RebuildFigure(nullptr);
  // Exact equality is meant: the moved vertex is an input of the replay and is not recomputed.
  EXPECT_EQ(f.Plane(3).x, moved.x);
  EXPECT_EQ(f.Plane(3).y, moved.y);
  EXPECT_NEAR(static_cast<double>(Distance2(f.Plane(3), f.Plane(4))), static_cast<double>(side), 1e-12);
  EXPECT_NEAR(static_cast<double>(Distance2(f.Plane(3), f.Plane(6))), static_cast<double>(other), 1e-12);
  EXPECT_NEAR(static_cast<double>(VertexAngle(f.Plane(4), f.Plane(3), f.Plane(6))), static_cast<double>(angle), 1e-12);
  // A zero cross product allows the opposite direction as well; the positive dot product in the
  // next check rules that out.
  EXPECT_NEAR(static_cast<double>(Cross2(f.Plane(4) - moved, second - moved)), 0, 1e-12);
  EXPECT_GT(Dot2(f.Plane(4) - moved, second - moved), 0);
  // Both diagonals having the same midpoint, 3 + 5 = 4 + 6, shows that the fourth corner was
  // placed to match the others.
  EXPECT_NEAR(static_cast<double>(Distance2(f.Plane(3) + f.Plane(5), f.Plane(4) + f.Plane(6))), 0, 1e-12);
}

TEST_F(RandomFigures, RandomPointsOnObjectsKeepTheirPlaceAndFailWithoutShiftingLabels) {
  TKest2Win& w = ShownWindow();
  BaseFigure& f = w.Figure();
  ASSERT_TRUE(w.HandleCommand(CM_RANDOM_TRIANGLE));  // A, B, C and sides 0..2
  ASSERT_TRUE(w.HandleCommand(CM_RANDOM_CIRCLE));    // D, E and circle 0
  ConstructionStep onSide;
  // The step names the end points A and B and then segment 0; the circle step below names centre
  // D, rim point E and circle 0.
  NewConstructionStep(onSide, STEP_RANDOM_POINT_ON_SEGMENT, 0, 1, 0);
  ASSERT_EQ(f.ExecuteNewStep(onSide), 0);
  ConstructionStep onCircle;
  NewConstructionStep(onCircle, STEP_RANDOM_POINT_ON_CIRCLE, 3, 4, 0);
  ASSERT_EQ(f.ExecuteNewStep(onCircle), 0);
  // Points 0 to 4 are A to E, so the new ones are F in slot 5 and G in slot 6. The parameter kept
  // in each definition is what lets a replay find the same place.
  const Real t = f.Points().Definition(5).parameter;
  const Real u = f.Points().Definition(6).parameter;
  EXPECT_GE(t, 0);
  EXPECT_LT(t, 1);
  EXPECT_NEAR(static_cast<double>(t * 10000), std::round(static_cast<double>(t * 10000)), 1e-9);  // whole ten-thousandths
  // F lies t of the way from A to B; G on the circle u of the turn from E.
  const Point2 f5 = f.Plane(5);
  const Point2 expected = f.Plane(0) + t * (f.Plane(1) - f.Plane(0));
  EXPECT_NEAR(static_cast<double>(f5.x), static_cast<double>(expected.x), 1e-12);
  EXPECT_NEAR(static_cast<double>(f5.y), static_cast<double>(expected.y), 1e-12);
  EXPECT_NEAR(static_cast<double>(Distance2(f.Plane(6), f.Plane(3))), static_cast<double>(Distance2(f.Plane(4), f.Plane(3))),
              1e-12);
  const Real turned = VertexAngle(f.Plane(4), f.Plane(3), f.Plane(6));
  // The measured angle and u * 2 * PI may differ by a full turn, for instance -90 against 270
  // degrees, so the difference is reduced to the nearest multiple of 2 * PI before it is compared
  // with zero.
  EXPECT_NEAR(static_cast<double>(std::remainder(turned - u * 2 * PI, 2 * PI)), 0, 1e-9);
  const Tables made = TablesOf(f);
  f.RebuildFigure(nullptr);
  EXPECT_TRUE(TablesOf(f) == made);

  // With the side deleted earlier in the history the point fails and keeps its slot and label.
  ConstructionStep later;
  NewConstructionStep(later, STEP_FREE_POINT);
  f.Points().Arrays().plane[7] = {1, 1};
  ASSERT_EQ(f.ExecuteNewStep(later), 0);
  StepList steps = w.History().DoneList();
  ConstructionStep deletion;
  NewConstructionStep(deletion, STEP_DELETE_LINE, 0, 1, 0);
  // Index 2 is just after the triangle and the circle and before the point on the side, so that
  // point's step is replayed when its segment is already gone.
  steps.insert(steps.begin() + 2, deletion);
  w.History().ReplaceDoneList(steps);
  f.RebuildFigure(nullptr);
  // The failed point keeps slot 5, so G and H stay at 6 and 7; if the slot were given up, later
  // steps that refer to points by number would reach the wrong ones.
  EXPECT_FALSE(f.Points().PointExists(5));
  EXPECT_EQ(f.Points().PointLabelText(6), "G");
  EXPECT_EQ(f.Points().PointLabelText(7), "H");
  EXPECT_TRUE(f.Points().PointExists(7));
}

TEST_F(RandomFigures, ARandomCircleAtAFullCircleTableIsRefused) {
  TKest2Win& w = ShownWindow();
  BaseFigure& f = w.Figure();
  // Sets the circle count to its capacity without drawing any circle, which is enough to make the
  // next one not fit.
  f.AdjustObjectCounts(0, 0, CIRCLE_CAPACITY, 0, 0);
  // The command counts as handled although it is refused; the refusal shows in the message box,
  // the empty history and the absence of points.
  ASSERT_TRUE(w.HandleCommand(CM_RANDOM_CIRCLE));
  EXPECT_TRUE(w.History().DoneList().empty());
  // -1 means no points at all: the centre and rim point must not be left behind without their
  // circle.
  EXPECT_EQ(f.Points().LastPoint(), -1);
  ASSERT_EQ(backend_.MessageBoxes().size(), 1u);
  EXPECT_NE(backend_.MessageBoxes()[0].text.find("iscrpljena domena"), std::string::npos);
}

}  // namespace

namespace {

// Randomize (720) draws every random figure anew with the same numbering, keeps the new values for later replays
// and undo and redo, and is offered only while a step placed something at random: the random circle and free
// points alone do not count.
TEST_F(RandomFigures, RandomizeDrawsTheFiguresAnewAndKeepsTheirNumbers) {
  for (const Model& m : kModels) {
    SCOPED_TRACE(m.name);
    TKestEWin& w = Open(m);
    BaseFigure& f = w.Figure();
    f.Points().Arrays().plane[0] = {0.1L, m.halfPlane != 0 ? 1.5L : 0.2L};
    ConstructionStep point;
    NewConstructionStep(point, STEP_FREE_POINT);
    ASSERT_EQ(f.ExecuteNewStep(point), 0);
    // A circle and a free point alone leave nothing to draw anew, so the command must still be
    // disabled after this.
    ASSERT_TRUE(Run(w, kCommands[1]));  // the random circle
    CommandState state;
    ASSERT_TRUE(w.QueryCommand(CM_RANDOMIZE, state));
    EXPECT_FALSE(state.enabled);
    ASSERT_TRUE(Run(w, kCommands[0]));  // the random triangle: points 3, 4, 5
    ASSERT_TRUE(w.QueryCommand(CM_RANDOMIZE, state));
    ASSERT_TRUE(state.enabled);
    const Tables before = TablesOf(f);
    // The earlier steps have already marked the window as changed; clearing the mark shows that
    // Randomize sets it by itself.
    w.ClearModified();
    ASSERT_TRUE(w.HandleCommand(CM_RANDOMIZE));
    const Tables after = TablesOf(f);
    EXPECT_TRUE(w.IsModified());
    // The same points, labels and records; the free point where it was, the triangle's vertices elsewhere.
    EXPECT_EQ(after.labels, before.labels);
    EXPECT_EQ(after.alive, before.alive);
    // This stops the test on a difference in size, because the loop indexes both lists.
    ASSERT_EQ(after.segments.size(), before.segments.size());
    for (std::size_t k = 0; k < after.segments.size(); ++k) {
      EXPECT_EQ(after.segments[k].count, before.segments[k].count);
      EXPECT_EQ(after.segments[k].points[1], before.segments[k].points[1]);
    }
    EXPECT_EQ(after.coordinates[0].x, before.coordinates[0].x);
    EXPECT_EQ(after.coordinates[0].y, before.coordinates[0].y);
    // Slots 3 to 5 are the triangle, after the free point in 0 and the circle's points in 1 and 2.
    for (std::size_t k = 3; k <= 5; ++k) {
      // The two coordinate changes are added, so a vertex that moves along one axis alone still
      // counts as moved.
      EXPECT_GT(std::fabs(after.coordinates[k].x - before.coordinates[k].x) +
                    std::fabs(after.coordinates[k].y - before.coordinates[k].y),
                1e-9L)
          << k;
    }
    // Later replays and undo and redo keep the new figure.
    f.RebuildFigure(nullptr);
    EXPECT_TRUE(TablesOf(f) == after);
    // An undo followed by a redo must bring back the redrawn figure, not the values drawn before
    // Randomize.
    ASSERT_EQ(w.UndoRedoStep(0), 1);
    ASSERT_EQ(w.UndoRedoStep(-1), 1);
    EXPECT_TRUE(TablesOf(f) == after);
  }
}

}  // namespace
