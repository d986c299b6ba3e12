// Typed measurements in a spherical figure: arcs, angles, areas and perimeters of the unit sphere, and the lengths
// and areas of its circles (2 pi sin r, 2 pi (1 - cos r)), as one table over the octant triangle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/Angles.h"
#include "figure/StepCodes.h"
#include "sphere/model/SphereExpressionResolver.h"
#include "sphere/model/SphereFigure.h"

namespace {

constexpr Real kClose = 1e-15L;

struct Measure {
  const char* text;  // a, b, c the octant's vertices x, y, z; d on the arc from b towards a at 30 degrees; e -a
  short status;      // 0, or 1 for a status expected (the evaluator's own)
  Real value;
  Real second;  // the perimeter of an area, the arc of a length; ignored when NAN
};

class SphereMeasuresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const Real half = 0.5L;
    const Point3 at[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {half, std::sqrt(3 * half * half), 0}, {-1, 0, 0}};
    for (const Point3& p : at) {
      figure_.SetPosition(figure_.Points().LastPoint() + 1, p);
      ConstructionStep step;
      step.code = STEP_FREE_POINT;
      step.operands[0] = -1;
      ASSERT_EQ(figure_.ExecuteNewStep(step), 0);
    }
    figure_.Evaluator().SetResolver(&resolver_);
  }
  void TearDown() override { figure_.Evaluator().SetResolver(nullptr); }

  // The text with a..e replaced by the labels of points 0..4.
  std::string Typed(const char* text) const {
    std::string out;
    for (const char* c = text; *c != 0; ++c) {
      if (*c >= 'a' && *c <= 'e') {
        out += figure_.Points().PointLabelText(*c - 'a');
      } else {
        out += *c;
      }
    }
    return out;
  }
  short Evaluate(const char* text, ExprValue& value) {
    std::string typed = Typed(text);
    return figure_.Evaluator().EvaluateExpression(typed, value);
  }

  SphereFigure figure_;
  SphereExpressionResolver resolver_{figure_};
};

TEST_F(SphereMeasuresTest, MeasuresOfTheUnitSphere) {
  const Real nan = NAN;
  const Measure table[] = {
      {"ab", 0, HALF_PI, HALF_PI},
      {"ae", 0, PI, PI},
      {"aa", 0, 0, 0},
      {"abc", 0, HALF_PI, 3 * HALF_PI},
      {"acb", 0, HALF_PI, 3 * HALF_PI},
      {"[PER](abc)", 0, 3 * HALF_PI, nan},
      // Seen from outside, the way from ba to bc turns clockwise at b.
      {"<cba", 0, 90, nan},
      {"<abc", 0, 90, nan},
      {"[PIE](ab)", 0, TWO_PI, nan},
      {"[PIE](abc)", 0, HALF_PI, nan},
      {"[PIE](db)", 0, TWO_PI * (1 - std::cos(PI / 6)), nan},
      {"[CIR](ab)", 0, TWO_PI, nan},
      {"[CIR](db)", 0, PI, nan},
      {"[ARC](abc)", 0, HALF_PI, nan},
      {"[ARC](dbc)", 0, PI / 4, nan},
      {"[CIR](2)", 0, 4 * PI, nan},
      {"[CIR](-1)", 1, 0, nan},
      {"[CIR](abc)", 1, 0, nan},
      {"<ab", 1, 0, nan},
  };
  for (const Measure& m : table) {
    ExprValue value;
    const short status = Evaluate(m.text, value);
    if (m.status != 0) {
      EXPECT_GT(status, 0) << m.text;
      continue;
    }
    EXPECT_LE(status, 0) << m.text;
    EXPECT_NEAR(value.x, m.value, kClose) << m.text;
    if (!std::isnan(m.second)) EXPECT_NEAR(value.y, m.second, kClose) << m.text;
  }
}

TEST_F(SphereMeasuresTest, AClockwiseAngleAsTheOptionsShowIt) {
  struct Shown {
    bool negative, counterclockwise;
    Real value;
  };
  for (const Shown& s : {Shown{true, false, -90}, Shown{false, true, 270}, Shown{false, false, 90}}) {
    resolver_.angles.negativeAngles = s.negative;
    resolver_.angles.counterclockwiseAngles = s.counterclockwise;
    ExprValue value;
    ASSERT_LE(Evaluate("<abc", value), 0);
    EXPECT_NEAR(value.x, s.value, 1e-13L);
    ASSERT_LE(Evaluate("<cba", value), 0);
    EXPECT_NEAR(value.x, 90, 1e-13L);
  }
}

TEST_F(SphereMeasuresTest, ADeletedPointIsNotFound) {
  ConstructionStep step;
  step.code = STEP_DELETE_POINT;
  step.operands[0] = 2;
  step.operands[1] = -1;
  ASSERT_EQ(figure_.ExecuteNewStep(step), 0);
  ExprValue value;
  EXPECT_EQ(Evaluate("abc+1", value), ERR_NOT_FOUND);
}

}  // namespace
