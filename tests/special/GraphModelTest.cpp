// The graph window's arithmetic: the marker modes, the variables that name animation parameters and the axes
// fitted to them, the graph point, and the curve swept over a driver, broken into separate polylines where a step
// fails or leaves the view, stopped by Q with the driver put back.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "special/graph/GraphModel.h"

TEST(GraphModel, TheMarkerCommandRunsThroughItsModesAndBack) {
  int mode = 0;
  std::vector<int> seen;
  for (int press = 0; press < 7; ++press) {
    mode = NextMarkerMode(mode);
    seen.push_back(mode);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, -1, 0}));
}

TEST(GraphModel, VariablesThatNameParametersFitTheirAxes) {
  AnimationParameters parameters;
  parameters[0].lower = 1;
  parameters[0].upper = 3;   // "#"
  parameters[6].lower = -10;
  parameters[6].upper = 10;  // "[t]"
  EXPECT_EQ(ParameterOfText("#"), 0);
  EXPECT_EQ(ParameterOfText("[t]"), 6);
  EXPECT_EQ(ParameterOfText("# "), -1);
  EXPECT_EQ(ParameterOfText("#+1"), -1);

  struct Case {
    const char* name;
    std::string horizontal, vertical;
    int k, mode;
    bool fitted;
    WorldRect expected;
  };
  const WorldRect start{-5, 5, -4, 4};
  const Case cases[] = {
      {"both named, mode 3", "#", "[t]", -1, 3, true, {0.92L, 3.08L, -10.8L, 10.8L}},
      {"horizontal only, mode 1", "#", "[t]", -1, 1, true, {0.92L, 3.08L, -4, 4}},
      {"vertical only, mode 2", "#", "[t]", -1, 2, true, {-5, 5, -10.8L, 10.8L}},
      {"the parameter whose bounds changed", "#", "[t]", 6, -1, true, {-5, 5, -10.8L, 10.8L}},
      {"another parameter changed: nothing", "#", "AB", 3, 0, false, start},
      {"texts that name no parameter", "AB", "BC", -1, 3, false, start},
  };
  for (const Case& c : cases) {
    WorldRect view = start;
    EXPECT_EQ(FitGraphAxes(c.horizontal, c.vertical, c.k, c.mode, parameters, view), c.fitted) << c.name;
    EXPECT_NEAR(static_cast<double>(view.xmin), static_cast<double>(c.expected.xmin), 1e-15) << c.name;
    EXPECT_NEAR(static_cast<double>(view.xmax), static_cast<double>(c.expected.xmax), 1e-15) << c.name;
    EXPECT_NEAR(static_cast<double>(view.ymin), static_cast<double>(c.expected.ymin), 1e-15) << c.name;
    EXPECT_NEAR(static_cast<double>(view.ymax), static_cast<double>(c.expected.ymax), 1e-15) << c.name;
  }
}

TEST(GraphModel, AMeasureThatCannotBeEvaluatedGivesNoPoint) {
  std::vector<std::string> asked;
  const MeasureValue value = [&asked](const std::string& text) -> std::optional<Real> {
    asked.push_back(text);
    if (text == "bad") return std::nullopt;
    return text == "x" ? 2 : 3;
  };
  EXPECT_EQ(GraphPointOf(value, "x", "y"), (std::optional<Point2>{Point2{2, 3}}));
  EXPECT_FALSE(GraphPointOf(value, "x", "bad").has_value());
  asked.clear();
  EXPECT_FALSE(GraphPointOf(value, "bad", "y").has_value());
  // The vertical measure is not evaluated when the horizontal one fails.
  EXPECT_EQ(asked, (std::vector<std::string>{"bad"}));
}

namespace {

// A figure whose graph point is (d, 1 / (d - 0.5)) for the driver d, undefined where |d - 0.5| < 0.095.
class FakeFigure : public GraphSweepHost {
 public:
  Real driver = 0.25L;
  int rebuilds = 0;
  int stopAfter = -1;  // Q pressed after this many steps
  int polls = 0;
  WorldRect view{-1, 2, -100, 100};

  Real DriverValue(const TraceNode&) override { return driver; }
  void SetDriverValue(const TraceNode&, Real value) override { driver = value; }
  void RebuildFigure() override { ++rebuilds; }
  std::optional<Point2> GraphPoint() override {
    if (std::fabs(driver - 0.5L) < 0.095L) return std::nullopt;
    return Point2{driver, 1 / (driver - 0.5L)};
  }
  bool InView(Point2 p) override {
    return p.x >= view.xmin && p.x <= view.xmax && p.y >= view.ymin && p.y <= view.ymax;
  }
  bool StopRequested() override { return stopAfter >= 0 && ++polls > stopAfter; }
};

TraceNode Sweep(Real start, Real end, int16_t steps) {
  TraceNode node;
  InitTraceNode(node, 1, kTraceDriverAnimationParameter, 0, 0, start, end, steps, 4, 0);
  return node;
}

}  // namespace

TEST(GraphModel, TheCurveBreaksWhereStepsFailAndTheDriverComesBack) {
  FakeFigure figure;
  const GraphCurve curve = SweepGraphCurve(Sweep(0, 1, 100), figure);
  ASSERT_EQ(curve.pieces.size(), 2u);
  EXPECT_FALSE(curve.stopped);
  // 0 .. 0.4 and 0.6 .. 1 (the ends of the undefined stretch within a step).
  EXPECT_EQ(curve.pieces[0].front(), (Point2{0, -2}));
  EXPECT_NEAR(static_cast<double>(curve.pieces[0].back().x), 0.4, 1e-9);
  EXPECT_NEAR(static_cast<double>(curve.pieces[1].front().x), 0.6, 1e-9);
  EXPECT_EQ(curve.pieces[1].back().x, 1);
  EXPECT_EQ(curve.pieces[0].size() + curve.pieces[1].size(), 101u - 19u);
  // The driver is as it was, and the figure rebuilt once more after the sweep.
  EXPECT_EQ(figure.driver, 0.25L);
  EXPECT_EQ(figure.rebuilds, 102);

  // Points outside the view break it too.
  FakeFigure narrow;
  narrow.view = {-1, 2, -3, 3};
  EXPECT_EQ(SweepGraphCurve(Sweep(0, 1, 100), narrow).pieces.size(), 2u);
  narrow.view = {-1, 0.3L, -3, 3};
  const GraphCurve left = SweepGraphCurve(Sweep(0, 1, 100), narrow);
  ASSERT_EQ(left.pieces.size(), 1u);
  EXPECT_LE(left.pieces[0].back().x, 0.3L);
}

TEST(GraphModel, QStopsTheSweepAndPutsTheDriverBack) {
  FakeFigure figure;
  figure.stopAfter = 10;
  const GraphCurve curve = SweepGraphCurve(Sweep(0, 1, 100), figure);
  EXPECT_TRUE(curve.stopped);
  ASSERT_EQ(curve.pieces.size(), 1u);
  EXPECT_EQ(curve.pieces[0].size(), 11u);
  EXPECT_EQ(figure.driver, 0.25L);
}
