// Typed expressions of the space document window measure its figure: distances, areas, angles, dihedral angles,
// coordinates, volumes, circles, perimeters, arcs, solid angles and plane sections, through the window's own
// evaluator, with the statuses of lists that do not fit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/StatusCodes.h"
#include "figure/ExprTypes.h"
#include "figure/ExpressionEvaluator.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "space/model/SpaceMeasures.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/FigureSteps.h"

namespace {

class SpaceMeasures : public SpaceWindowFixture {
 protected:
  // The status (negated kind on success) and the value.
  short Evaluate(const std::string& text, ExprValue& value) {
    return window_->Evaluator().EvaluateExpression(std::string_view(text), value);
  }
};

// A = origin, B and C on the x and y axes, D on z: the cases worked by hand.
TEST_F(SpaceMeasures, MeasuresOfTheUnitCorner) {
  AddPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 3, 4}});
  struct Case {
    const char* text;
    short kind;
    double value;
  };
  const double pi = 3.14159265358979323846;
  const Case cases[] = {
      {"AB", EXPR_LENGTH, 1},
      {"BC", EXPR_LENGTH, std::sqrt(2.0)},
      {"ABC", EXPR_AREA, 0.5},
      {"BCD", EXPR_AREA, std::sqrt(3.0) / 2},
      {"<BAC", EXPR_ANGLE, 90},
      {"<ABC", EXPR_ANGLE, 45},
      {"ABC|ABD", EXPR_DIHEDRAL_ANGLE, 90},
      {"ABC|ACB", EXPR_DIHEDRAL_ANGLE, 180},
      {"ABC|ABC", EXPR_DIHEDRAL_ANGLE, 0},
      {"ABD|ACD", EXPR_DIHEDRAL_ANGLE, 90},
      {"[SVOL](AB)", EXPR_VOLUME, 4 * pi / 3},
      {"[CVOL](ABD)", EXPR_VOLUME, pi / 3},
      {"[PIE](AB)", EXPR_AREA, pi},
      {"[PIE](ABC)", EXPR_AREA, pi},
      {"[SECTOR](ABC)", EXPR_AREA, pi},
      {"[CIR](AB)", EXPR_LENGTH, 2 * pi},
      {"[X](E)", EXPR_NUMBER, 2},
      {"[Y](E)", EXPR_NUMBER, 3},
      {"[Z](E)", EXPR_NUMBER, 4},
      {"[PER](ABC)", EXPR_LENGTH, 2 + std::sqrt(2.0)},
      {"[ARC](BAC)", EXPR_LENGTH, pi / 2},
      // The solid angle at A of the triangle BCD: an eighth of the sphere.
      {"<<ABCD", EXPR_SOLID_ANGLE, 4 * pi / 8},
      {"AE", EXPR_LENGTH, std::sqrt(29.0)},
  };
  for (const Case& c : cases) {
    ExprValue value;
    EXPECT_EQ(Evaluate(c.text, value), -c.kind) << c.text;
    EXPECT_NEAR(static_cast<double>(value.x), c.value, 1e-12) << c.text;
  }
  ExprValue point;
  ASSERT_EQ(Evaluate("E", point), -EXPR_POINT);
  EXPECT_EQ(static_cast<double>(point.z), 4.0);
}

// What does not fit is refused with the status of its kind.
TEST_F(SpaceMeasures, ListsThatDoNotFitAreRefused) {
  AddPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}});
  struct Case {
    const char* text;
    short status;
  };
  const Case cases[] = {
      {"[Z](AB)", ERR_UNINTELLIGIBLE},
      {"[CVOL](AB)", ERR_UNINTELLIGIBLE},
      {"[SVOL](ABC)", ERR_UNINTELLIGIBLE},
      {"[CIR](ABC)", ERR_UNINTELLIGIBLE},
      {"[PER](AB)", ERR_UNINTELLIGIBLE},
      {"<AB", ERR_UNINTELLIGIBLE},
      {"<<ABC", ERR_UNINTELLIGIBLE},
      {"[X](Q)", ERR_NOT_FOUND},
      // The bar: after a function's points, after a run that is not three points, before a run that is not.
      {"[PER](ABC|ABD)", ERR_UNINTELLIGIBLE},
      {"AB|ABD", ERR_CONTRADICTORY_DATA},
      {"ABCD|ABD", ERR_CONTRADICTORY_DATA},
      {"ABC|AB", ERR_UNINTELLIGIBLE},
      {"2|3", ERR_UNINTELLIGIBLE},
      // A plane of three points on one line.
      {"ABE|ABD", 0},
      {"ABB|ABD", ERR_UNINTELLIGIBLE},
      {"ABC|ABQ", ERR_NOT_FOUND},
  };
  for (const Case& c : cases) {
    ExprValue value;
    const short status = Evaluate(c.text, value);
    if (c.status == 0) {
      EXPECT_LE(status, 0) << c.text;
    } else {
      EXPECT_EQ(status, c.status) << c.text;
    }
  }
}

// More than 100 points in one list: a plain list and a range that would pass 100 are both out of range.
TEST_F(SpaceMeasures, AListOfMoreThanAHundredPointsIsOutOfRange) {
  for (int k = 0; k < 102; ++k) AddPoints({{std::cos(k * 0.06), std::sin(k * 0.06), 0}});
  std::string list;
  for (int k = 0; k <= 100; ++k) list += window_->Points().PointLabelText(k);
  ExprValue value;
  EXPECT_EQ(Evaluate("[PER](" + list + ")", value), ERR_OUT_OF_RANGE);
  const std::string first = window_->Points().PointLabelText(0);
  const std::string last = window_->Points().PointLabelText(101);
  EXPECT_EQ(Evaluate("[PER](" + first + "->" + last + ")", value), ERR_OUT_OF_RANGE);
  // A hundred points are measured.
  const std::string hundredth = window_->Points().PointLabelText(99);
  EXPECT_EQ(Evaluate("[PER](" + first + "->" + hundredth + ")", value), -EXPR_LENGTH);
}

// The section of the unit cube by planes worked by hand: a face-parallel square, the diagonal rectangle and the
// regular hexagon through the centre; a plane beside the cube cuts nothing; too few solid points are refused.
TEST_F(SpaceMeasures, SectionsOfTheUnitCube) {
  AddPoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
  // Plane points: I, J, K at height 0.5; L, M, N the hexagon's plane x + y + z = 1.5; O, P, Q beside the cube.
  AddPoints({{0, 0, 0.5L}, {1, 0, 0.5L}, {0, 1, 0.5L}, {1.5L, 0, 0}, {0, 1.5L, 0}, {0, 0, 1.5L}, {5, 0, 0}, {5, 1, 0},
             {5, 0, 1}});
  struct Case {
    const char* text;
    double area;
  };
  const Case cases[] = {
      {"[SLICE](IJK,ABCDEFGH)", 1},
      {"[SLICE](ACG,ABCDEFGH)", std::sqrt(2.0)},
      {"[SLICE](LMN,ABCDEFGH)", 3 * std::sqrt(3.0) / 4},
      {"[SLICE](OPQ,ABCDEFGH)", 0},
      {"2*[SLICE](IJK,ABCDEFGH)", 2},
  };
  for (const Case& c : cases) {
    ExprValue value;
    const short status = Evaluate(c.text, value);
    if (c.area == 2) {
      EXPECT_LE(status, 0) << c.text;
    } else {
      EXPECT_EQ(status, -EXPR_AREA) << c.text;
    }
    EXPECT_NEAR(static_cast<double>(value.x), c.area, 1e-12) << c.text;
  }
  ExprValue value;
  EXPECT_EQ(Evaluate("[SLICE](IJK,ABC)", value), ERR_UNINTELLIGIBLE);
  EXPECT_EQ(Evaluate("[SLICE](IJK,ABCZ)", value), ERR_NOT_FOUND);
  EXPECT_EQ(Evaluate("[SLICE](IJ,ABCDEFGH)", value), ERR_UNINTELLIGIBLE);
  EXPECT_EQ(Evaluate("[SLICE](AAB,ABCDEFGH)", value), ERR_COLLINEAR_POINTS);
}

// A step's typed size measures the figure too: a sphere whose radius is the distance of two points.
TEST_F(SpaceMeasures, AStepsTypedRadiusMeasuresTheFigure) {
  AddPoints({{0, 0, 0}, {3, 4, 0}});
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "AB/5", "", true), 0);
  const SpaceFigure& figure = window_->Space();
  ASSERT_EQ(figure.LastRoundSurface(), 0);
  EXPECT_NEAR(static_cast<double>(figure.RoundSurfaceAt(0).r[0]), 1.0, 1e-15);
}

// A plane window knows no bar: the text is unintelligible there.
TEST(SpaceMeasuresPlane, TheBarIsNotATokenOfPlaneTexts) {
  ExpressionEvaluator plane(2);
  ExprValue value;
  EXPECT_EQ(plane.EvaluateExpression(std::string_view("2|3"), value), ERR_UNINTELLIGIBLE);
}

}  // namespace
