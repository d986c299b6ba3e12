// Typed values in a plane window on the headless back end: texts that measure the figure (labels, angles, arcs,
// sectors, circumferences, coordinates, user functions over them), a leading minus wherever an operand starts,
// the coordinate dialog, the typed values of steps, and measure texts that follow a dragged point. Expected values
// come from the figure's hand-worked coordinates, not from the window's own measuring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "figwin/PointDrawingValueTexts.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/RecordedCanvas.h"

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kDegree = kPi / 180;

class PlaneTypedValues : public PlaneWindowsTest {
 protected:
  // The window shows -5..5 both ways on 400 pixels: a unit is 40 pixels, so whole coordinates are exact pixels.
  DevicePoint Screen(TKest2Win& window, Real x, Real y) const {
    const View& view = window.GetView();
    return {view.WorldToScreenX(x), view.WorldToScreenY(y)};
  }

  void RightClick(TKest2Win& window, DevicePoint at) {
    window.SetMouseToolMode(CM_TOOL_SEGMENTS);
    backend_.PressMouse(window, at.x, at.y, MouseButton::Right);
    backend_.ReleaseMouse(window, at.x, at.y, MouseButton::Right);
    backend_.ProcessEvents();
  }

  // A free point made as a user makes it, by a right click of the segment tool; its number.
  int FreePoint(TKest2Win& window, Real x, Real y) {
    RightClick(window, Screen(window, x, y));
    return window.Points().LastPoint();
  }

  // The triangle A (0, 0), B (4, 0), C (4, 3) of free points: AB = 4, BC = 3, CA = 5, area 6, a right angle at B.
  TKest2Win& Triangle() {
    TKest2Win& window = ShownWindow();
    EXPECT_EQ(FreePoint(window, 0, 0), 0);
    EXPECT_EQ(FreePoint(window, 4, 0), 1);
    EXPECT_EQ(FreePoint(window, 4, 3), 2);
    return window;
  }

  static Point2 At(TKest2Win& window, int i) { return window.FigurePoints().plane[i]; }

  static int AlivePoints(TKest2Win& window) {
    int alive = 0;
    for (int i = 0; i <= window.Points().LastPoint(); ++i) alive += window.Points().PointExists(i) ? 1 : 0;
    return alive;
  }
  static int AliveCircles(TKest2Win& window) {
    int alive = 0;
    for (int i = 0; i <= window.Objects().circles.Last(); ++i) alive += window.Objects().circles[i].alive ? 1 : 0;
    return alive;
  }

  // The texts of the measure texts as the window draws them over its figure.
  static std::vector<std::string> MeasureTextsShown(TKest2Win& window) {
    RecordedCanvas screen(window.GetView());
    window.DrawMeasureTexts(screen.canvas);
    return TextsDrawn(screen.dc);
  }

  struct Typed {
    const char* text;
    short status;  // the evaluator's: positive a failure, else the negated kind
    long double value;
  };
  static void ExpectValues(TKest2Win& window, std::initializer_list<Typed> cases, double tolerance = 1e-15) {
    for (const Typed& c : cases) {
      ExprValue value;
      const short status = window.Evaluator().EvaluateExpression(std::string_view(c.text), value);
      EXPECT_EQ(status, c.status) << c.text;
      if (status <= 0) {
        const double scale = std::fabs(static_cast<double>(c.value)) > 1 ? std::fabs(static_cast<double>(c.value)) : 1;
        EXPECT_NEAR(static_cast<double>(value.x), static_cast<double>(c.value), tolerance * scale) << c.text;
      }
    }
  }
};

// ----- Texts that measure the figure ---------------------------------------------------------------------------

TEST_F(PlaneTypedValues, LabelsAndObjectFunctionsMeasureTheFigure) {
  TKest2Win& window = Triangle();
  ExpectValues(window, {
      {"AB", -EXPR_LENGTH, 4},
      {"BC", -EXPR_LENGTH, 3},
      {"ca", -EXPR_LENGTH, 5},
      {"(AC)", -EXPR_LENGTH, 5},
      {"ABC", -EXPR_AREA, 6},
      {"CBA", -EXPR_AREA, 6},
      {"<ABC", -EXPR_ANGLE, 90},
      {"<CBA", -EXPR_ANGLE, 90},
      {"<BAC", -EXPR_ANGLE, std::atan2(3.0L, 4.0L) / kDegree},
      {"<ACB", -EXPR_ANGLE, std::atan2(4.0L, 3.0L) / kDegree},
      {"<BAC+<ACB+<CBA", -EXPR_ANGLE, 180},
      {"[X](C)", -EXPR_NUMBER, 4},
      {"[Y](C)", -EXPR_NUMBER, 3},
      {"[PER](ABC)", -EXPR_LENGTH, 12},
      {"[PER](A->C)", -EXPR_LENGTH, 12},
      {"[CIR](AB)", -EXPR_LENGTH, 8 * kPi},
      {"[PIE](AB)", -EXPR_AREA, 16 * kPi},
      {"[PIE](ABC)", -EXPR_AREA, 4 * kPi},   // radius AB = 4, a quarter turn at B
      {"[SECTOR](ABC)", -EXPR_AREA, 4 * kPi},
      {"[ARC](ABC)", -EXPR_LENGTH, 2 * kPi},
      {"[PIE](AB/2)", -EXPR_AREA, 4 * kPi},  // the radius is the whole argument
      {"[CIR](AC+1)", -EXPR_LENGTH, 12 * kPi},
      {"[PIE](2)", -EXPR_AREA, 4 * kPi},
      {"AB/2", -EXPR_LENGTH, 2},
      {"2AB", -EXPR_LENGTH, 8},
      {"AB*BC/2", -EXPR_MIXED_UNIT, 6},
      {"[SQRT]([SQ](AB)+[SQ](BC))", -EXPR_MIXED_UNIT, 5},
      {"AC/AB", -EXPR_NUMBER, 1.25L},
      {"[SIN](<BAC)", -EXPR_NUMBER, 0.6L},
  });
  ExprValue point;
  ASSERT_EQ(window.Evaluator().EvaluateExpression(std::string_view("(B+C)/2"), point), -EXPR_POINT);
  EXPECT_EQ(point.x, 4);
  EXPECT_EQ(point.y, 1.5L);
  EXPECT_EQ(window.Evaluator().FormatExpressionValue("C"), " = (4.00000,3.00000)");
}

TEST_F(PlaneTypedValues, ALeadingMinusIsUnaryWhereverAnOperandStarts) {
  TKest2Win& window = Triangle();
  ExpectValues(window, {
      {"-2", -EXPR_NUMBER, -2},
      {"-AB", -EXPR_LENGTH, -4},
      {"3*-AB", -EXPR_LENGTH, -12},
      {"(-AB)", -EXPR_LENGTH, -4},
      {"AB/-2", -EXPR_LENGTH, -2},
      {"1--AB", -EXPR_MIXED_UNIT, 5},
      {"-(-2)", -EXPR_NUMBER, 2},
      {"[SIN](-30)", -EXPR_NUMBER, -0.5L},
      {"-<ABC", -EXPR_ANGLE, -90},
      {"-[X](C)", -EXPR_NUMBER, -4},
      {"-[PIE](1)", -EXPR_AREA, -kPi},
      {"-2^2", -EXPR_NUMBER, -4},
      {"2^(-1)", -EXPR_NUMBER, 0.5L},
      {"2^-1", ERR_EXPRESSION_SYNTAX, 0},  // after "^" a minus stays binary
      {"-", ERR_EXPRESSION_SYNTAX, 0},
  });
}

TEST_F(PlaneTypedValues, WrongListsOfPointsGiveTheirStatus) {
  TKest2Win& window = Triangle();
  ExpectValues(window, {
      {"Q", ERR_NOT_FOUND, 0},
      {"AQ", ERR_NOT_FOUND, 0},
      {"<ABQ", ERR_NOT_FOUND, 0},
      {"[PER](A->D)", ERR_NOT_FOUND, 0},
      {"[X](AB)", ERR_UNINTELLIGIBLE, 0},
      {"<AB", ERR_UNINTELLIGIBLE, 0},
      {"[PER](AB)", ERR_UNINTELLIGIBLE, 0},
      {"[ARC](AB)", ERR_UNINTELLIGIBLE, 0},
      {"[X]()", ERR_UNINTELLIGIBLE, 0},
      {"[ANGP](AB)", ERR_EXPRESSION_SYNTAX, 0},  // the plane has no angle of parallelism
      {"[Z](A)", ERR_EXPRESSION_SYNTAX, 0},      // nor a third coordinate
      {"[Z]((A))", ERR_UNINTELLIGIBLE, 0},
      {"[PER](->C)", ERR_CONTRADICTORY_DATA, 0},
      {"[PER](AB->)", ERR_CONTRADICTORY_DATA, 0},
  });
  // A list of more than 100 points.
  std::string many = "[PER](";
  for (int i = 0; i < 101; ++i) many += "ABC"[i % 3];
  ExprValue value;
  EXPECT_EQ(window.Evaluator().EvaluateExpression(std::string_view(many + ")"), value), ERR_OUT_OF_RANGE);
}

TEST_F(PlaneTypedValues, UserFunctionsTakeMeasuresAsArguments) {
  TKest2Win& window = Triangle();
  UserFunctionLibrary& functions = window.Evaluator().Functions();
  functions.Append("F", "X^2");
  functions.Append("G", "[F](X)+1");
  functions.Append("H", "[X](X)+[Y](X)");
  functions.Append("W", "<X");
  ExpectValues(window, {
      {"[G](AB)", -EXPR_NUMBER, 17},  // a power is a plain number
      {"[F](AC)-[F](AB)", -EXPR_NUMBER, 9},
      {"[F]([X](C))", -EXPR_NUMBER, 16},
      {"[G](<ABC)", -EXPR_NUMBER, 8101},
      {"[F](-AB)", -EXPR_NUMBER, 16},
      {"[H](C)", -EXPR_NUMBER, 7},  // an argument in parentheses of its own is still a list of points
      {"[W](ABC)+[W](CBA)", -EXPR_ANGLE, 180},
      {"[H](B)*[W](BAC)", -EXPR_ANGLE, 4 * std::atan2(3.0L, 4.0L) / kDegree},
  });
}

TEST_F(PlaneTypedValues, ClockwiseAnglesFollowTheWindowsAngleOptions) {
  TKest2Win& window = Triangle();
  struct Options {
    bool negative, counterclockwise;
    long double abc, arc;
  };
  // <ABC turns clockwise by a quarter, <CBA counter-clockwise.
  for (const Options o : {Options{false, false, 90, 2 * kPi}, Options{true, true, -90, 2 * kPi},
                          Options{false, true, 270, 6 * kPi}}) {
    SCOPED_TRACE(testing::Message() << o.negative << o.counterclockwise);
    window.MeasuredAngles() = {o.negative, o.counterclockwise};
    ExpectValues(window, {{"<ABC", -EXPR_ANGLE, o.abc}, {"<CBA", -EXPR_ANGLE, 90}, {"[ARC](ABC)", -EXPR_LENGTH, o.arc}});
  }
}

TEST_F(PlaneTypedValues, AHyperbolicWindowMeasuresInItsModel) {
  TKest2Win& window = ShownWindow(1);
  // The disk points (0, 0), (1/2, 0), (0, 1/2): each leg is 2 artanh(1/2) = ln 3 long, the angle at A is right, and
  // the angles at B and C are atan(tanh(ln 3) / sinh(ln 3)) = atan(0.6).
  for (const auto& xy : {std::pair<const char*, const char*>{"0", "0"}, {"1/2", "0"}, {"0", "0.5"}}) {
    ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_POINT_FROM_COORDINATES, {-1}, {xy.first, xy.second})), 0);
  }
  const long double legAngle = std::atan(0.6L);
  ExpectValues(window, {
      {"AB", -EXPR_LENGTH, std::log(3.0L)},
      {"AC", -EXPR_LENGTH, std::log(3.0L)},
      {"<BAC", -EXPR_ANGLE, 90},
      {"<ABC", -EXPR_ANGLE, legAngle / kDegree},
      {"ABC", -EXPR_AREA, kPi / 2 - 2 * legAngle},
      {"[ANGP](AB)", -EXPR_ANGLE, 2 * std::atan(1 / 3.0L) / kDegree},
      {"[X](B)-1", -EXPR_NUMBER, -0.5L},
  }, 1e-12);
}

// ----- Typed values where the window asks for them -------------------------------------------------------------

TEST_F(PlaneTypedValues, TheCoordinateDialogTakesNegativeValuesAndMeasures) {
  TKest2Win& window = Triangle();
  struct Coordinates {
    const char* x;
    const char* y;
    Point2 at;
  };
  Point2 where = At(window, 2);
  for (const Coordinates t : {Coordinates{"-2", "1", {-2, 1}}, Coordinates{"-AB/2", "-[Y](B)-3", {-2, -3}},
                              Coordinates{"-[X](B)", "-(AB-1)", {-4, -3}}}) {
    SCOPED_TRACE(t.x);
    const size_t boxes = backend_.MessageBoxes().size();
    backend_.QueueDialog(DialogScript("XYEDIT").Type(XYEDIT::X, t.x).Type(XYEDIT::Y, t.y).Press(kOkButton));
    RightClick(window, Screen(window, where.x, where.y));
    EXPECT_EQ(backend_.MessageBoxes().size(), boxes) << "no error box";
    EXPECT_EQ(window.History().DoneList()[2].code, STEP_POINT_FROM_COORDINATES);
    EXPECT_EQ(At(window, 2), t.at);
    where = t.at;
  }
  // A text that is no value shows its message and leaves the point where it was.
  const size_t boxes = backend_.MessageBoxes().size();
  backend_.QueueDialog(DialogScript("XYEDIT").Type(XYEDIT::X, "-").Type(XYEDIT::Y, "1").Press(kOkButton));
  RightClick(window, Screen(window, where.x, where.y));
  EXPECT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(At(window, 2), where);
  // Numbers typed into the window's other dialogs are expressions too.
  Real typed = 0;
  EXPECT_EQ(window.ParseNumber("-AB/8", typed), 0);
  EXPECT_EQ(typed, -0.5L);
  EXPECT_EQ(window.ParseNumber("AQ", typed), ERR_NOT_FOUND);
}

TEST_F(PlaneTypedValues, StepsTakeEveryKindOfNumberAsTheirTypedValues) {
  TKest2Win& window = Triangle();
  ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0})), 0);                 // segment 0
  ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);      // circle 0
  struct StepCase {
    const char* name;
    StepCode code;
    std::vector<short> operands;
    const char* typed;
    Point2 expected;
  };
  const long double r2 = std::sqrt(2.0L);
  const StepCase cases[] = {
      {"a parameter that is a square", STEP_POINT_ON_SEGMENT, {0, 1, 0}, "[SQ](0.5)", {1, 0}},
      {"a negative parameter", STEP_POINT_ON_SEGMENT, {0, 1, 0}, "-0.5", {-2, 0}},
      {"a length as the parameter", STEP_POINT_ON_SEGMENT, {0, 1, 0}, "BC/AB", {3, 0}},
      {"an angle from an inverse function", STEP_POINT_ON_CIRCLE_AT_ANGLE, {0, 1, 0}, "[ARCTAN](1)",
       {2 * r2, 2 * r2}},
      {"a negative angle", STEP_POINT_ON_CIRCLE_AT_ANGLE, {0, 1, 0}, "-30", {2 * std::sqrt(3.0L), -2}},
      {"a measured angle", STEP_POINT_ON_CIRCLE_AT_ANGLE, {0, 1, 0}, "<BAC", {3.2L, 2.4L}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = window.Points().LastPoint();
    ASSERT_EQ(window.ExecuteStep(MakeFigureStep(c.code, c.operands, {c.typed})), 0);
    ASSERT_EQ(window.Points().LastPoint(), before + 1);
    const Point2 p = At(window, before + 1);
    EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(c.expected.x), 1e-15);
    EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(c.expected.y), 1e-15);
  }

  // A triangle from three typed sides that are roots.
  const int first = window.Points().LastPoint() + 1;
  ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"[SQRT](2)", "[SQRT](2)", "2"})),
            0);
  const Point2 p = At(window, first), q = At(window, first + 1), s = At(window, first + 2);
  std::vector<long double> sides = {std::hypot(p.x - q.x, p.y - q.y), std::hypot(q.x - s.x, q.y - s.y),
                                    std::hypot(s.x - p.x, s.y - p.y)};
  std::sort(sides.begin(), sides.end());
  EXPECT_NEAR(static_cast<double>(sides[0]), static_cast<double>(r2), 1e-15);
  EXPECT_NEAR(static_cast<double>(sides[1]), static_cast<double>(r2), 1e-15);
  EXPECT_NEAR(static_cast<double>(sides[2]), 2, 1e-15);

  // A point or a line is no typed number: the step fails, shows its message and makes nothing.
  const int points = AlivePoints(window);
  const size_t steps = window.History().DoneList().size();
  const size_t boxes = backend_.MessageBoxes().size();
  for (const char* notANumber : {"B", "[EQN](A,C)", "[SLOPE](B,C)"}) {
    EXPECT_EQ(window.ExecuteStep(MakeFigureStep(STEP_POINT_ON_SEGMENT, {0, 1, 0}, {notANumber})), ERR_NOT_EVALUATED)
        << notANumber;
  }
  EXPECT_EQ(window.History().DoneList().size(), steps);
  EXPECT_EQ(backend_.MessageBoxes().size(), boxes + 3);
  EXPECT_EQ(AlivePoints(window), points);
}

TEST_F(PlaneTypedValues, ACircleOfATypedRadius) {
  TKest2Win& window = Triangle();
  struct RadiusCase {
    const char* typed;
    short direction;
    short status;
    Point2 on;
    Real radius;
  };
  const RadiusCase cases[] = {
      {"AB/2", 0, 0, {6, 3}, 2},            // from C along the x axis
      {"AC-2", 2500, 0, {4, 6}, 3},         // a quarter turn
      {"[SQRT](BC*3)", 5000, 0, {1, 3}, 3},  // half a turn
      {"-AB", 0, ERR_NOT_POSITIVE, {}, 0},
      {"A", 0, ERR_NOT_EVALUATED, {}, 0},
      {"AQ", 0, ERR_NOT_EVALUATED, {}, 0},
  };
  for (const RadiusCase& c : cases) {
    SCOPED_TRACE(c.typed);
    const int circles = AliveCircles(window);
    const int points = AlivePoints(window);
    EXPECT_EQ(window.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_RADIUS, {2, c.direction, -1, 0, 0, 0}, {c.typed})),
              c.status);
    if (c.status != 0) {
      EXPECT_EQ(AliveCircles(window), circles);
      EXPECT_EQ(AlivePoints(window), points);
      continue;
    }
    const int circle = window.Objects().circles.Last();
    ASSERT_EQ(AliveCircles(window), circles + 1);
    const CircleRecord& record = window.Objects().circles[circle];
    EXPECT_EQ(record.centre, 2);
    const Point2 on = At(window, record.points[0]);
    EXPECT_NEAR(static_cast<double>(on.x), static_cast<double>(c.on.x), 1e-15);
    EXPECT_NEAR(static_cast<double>(on.y), static_cast<double>(c.on.y), 1e-15);
    EXPECT_NEAR(static_cast<double>(window.Objects().circleRadii[static_cast<size_t>(circle)]),
                static_cast<double>(c.radius), 1e-15);
  }
  const std::string history = window.Figure().HistoryText();
  EXPECT_NE(history.find("polumjer AB/2"), std::string::npos) << history;
}

// In the hyperbolic models the typed radius is a hyperbolic distance: about the disk's centre the point lies at
// tanh(r / 2), elsewhere on the diameter outward; in the half-plane straight up at y e^r.
TEST_F(PlaneTypedValues, ACircleOfATypedRadiusInTheHyperbolicModels) {
  struct ModelCase {
    const char* name;
    int halfPlane;
    const char* x;
    const char* y;
    const char* radius;
    short status;
    Point2 on;
  };
  const ModelCase cases[] = {
      {"about the disk's centre", 0, "0", "0", "[LN](3)", 0, {0.5L, 0}},
      {"off the centre, outward", 0, "1/2", "0", "[LN](3)", 0, {0.8L, 0}},  // 2 artanh(0.3 / 0.6) = ln 3
      {"to the disk's edge", 0, "0", "0", "100", ERR_OUT_OF_RANGE, {}},
      {"in the half-plane", 1, "0", "1", "[LN](2)", 0, {0, 2}},
  };
  for (const ModelCase& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin window(nullptr, "lik", 1, c.halfPlane);
    window.Create();
    ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_POINT_FROM_COORDINATES, {-1}, {c.x, c.y})), 0);
    ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_RADIUS, {0, 0, -1, 0, 0, 0}, {c.radius})),
              c.status);
    if (c.status == 0) {
      const Point2 on = window.FigurePoints().plane[1];
      EXPECT_NEAR(static_cast<double>(on.x), static_cast<double>(c.on.x), 1e-15);
      EXPECT_NEAR(static_cast<double>(on.y), static_cast<double>(c.on.y), 1e-15);
      Real radius = 0;
      ASSERT_EQ(window.Evaluator().EvaluateNumber(c.radius, radius), 0);
      EXPECT_NEAR(static_cast<double>(window.Objects().circleRadii[0]), static_cast<double>(radius), 1e-15);
    } else {
      EXPECT_TRUE(window.History().DoneList().size() == 1);
    }
    window.Destroy();
  }
}

// ----- Measure texts follow the figure -------------------------------------------------------------------------

TEST_F(PlaneTypedValues, MeasureTextsFollowADraggedPoint) {
  TKest2Win& window = Triangle();
  ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_RADIUS, {0, 0, -1, 0, 0, 0}, {"AB/2"})), 0);
  ValueTextLayer layer = window.MeasureTextLayer();
  AddValueText(layer, "<ABC", EXPR_ANGLE, true);
  AddValueText(layer, "AC", EXPR_LENGTH, true);
  AddValueText(layer, "10^70", EXPR_NUMBER, true);
  EXPECT_EQ(MeasureTextsShown(window),
            (std::vector<std::string>{"<ABC = 90.00000", "AC = 5.00000", "10^70 = 1.00000E+70"}));

  // C dragged from (4, 3) to (8, 4): the angle at B opens to 135 degrees and AC = sqrt 80.
  window.ClearModified();
  ASSERT_TRUE(window.MoveFreePoint(2, {8, 4}));
  EXPECT_TRUE(window.IsModified());
  EXPECT_EQ(MeasureTextsShown(window),
            (std::vector<std::string>{"<ABC = 135.00000", "AC = 8.94427", "10^70 = 1.00000E+70"}));
  // B dragged to (6, 0): the circle about A of radius AB/2 grows to 3.
  ASSERT_TRUE(window.MoveFreePoint(1, {6, 0}));
  EXPECT_EQ(window.Objects().circleRadii[0], 3);
  EXPECT_EQ(At(window, 3), (Point2{3, 0}));
  // The window's number format shows the values.
  NumberFormat format = window.GetNumberFormat();
  format.decimals = 2;
  format.fieldWidth = 4;
  window.SetNumberFormat(format);
  EXPECT_EQ(MeasureTextsShown(window)[0], "<ABC = 116.57");  // 180 degrees less the angle whose tangent is 2

  // Only a free point is dragged; the point the circle made stays where its step puts it.
  EXPECT_FALSE(window.MoveFreePoint(3, {0, 2}));
  EXPECT_EQ(At(window, 3), (Point2{3, 0}));
  EXPECT_FALSE(window.MoveFreePoint(7, {0, 2}));
}

}  // namespace
