// Every figure window evaluates what is typed into it: a window kind that measures no points yet (the space and
// spherical windows for now) still takes a leading minus and a radius, reads its dialogs' numbers as expressions
// and shows values in its number format; a window kind plugs its own resolver into the same seam.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "base/StatusCodes.h"
#include "tests/figwin/FigureWindowFixture.h"

namespace {

constexpr long double kPi = 3.141592653589793;  // the evaluator's pi

using FigureWindowTypedValues = FigureWindowFixture;

// A resolver of a window kind that knows one label: A is the number 7.
class SevenResolver : public ExpressionResolver {
 public:
  short ResolveObjectFunctions(ExprTokenList& tokens) override {
    for (int i = 0; i < tokens.Count(); ++i) {
      if (tokens.Code(i) == tok::LABEL_BASE) tokens.SetNumber(i, {7, 0, 0}, EXPR_LENGTH);
    }
    tokens.MarkUnaryMinus();
    return 0;
  }
};

TEST_F(FigureWindowTypedValues, AWindowThatMeasuresNoPointsTakesMinusSignsAndRadii) {
  ExpressionEvaluator& evaluator = window_->Evaluator();
  struct Case {
    const char* text;
    short status;
    long double value;
  };
  for (const Case& c : {Case{"-2", 0, -2}, Case{"3*-2", 0, -6}, Case{"-[PIE](1+1)", -EXPR_AREA, -4 * kPi},
                        Case{"[CIR](-1)", ERR_EXPRESSION_DOMAIN, 0}, Case{"AB", ERR_EXPRESSION_SYNTAX, 0}}) {
    ExprValue value;
    EXPECT_EQ(evaluator.EvaluateExpression(std::string_view(c.text), value), c.status) << c.text;
    EXPECT_NEAR(static_cast<double>(value.x), static_cast<double>(c.value), 1e-15) << c.text;
  }
  // The window's dialogs read their numbers as expressions.
  Real typed = 0;
  EXPECT_EQ(window_->ParseNumber("-3/4", typed), 0);
  EXPECT_EQ(typed, -0.75L);
  EXPECT_EQ(window_->ParseNumber("2+", typed), ERR_EXPRESSION_SYNTAX);
}

TEST_F(FigureWindowTypedValues, ValuesAreShownInTheWindowsNumberFormat) {
  ExpressionEvaluator& evaluator = window_->Evaluator();
  EXPECT_EQ(evaluator.FormatExpressionValue("1/3"), " = 0.33333");
  NumberFormat format = window_->GetNumberFormat();
  format.decimals = 2;
  format.fieldWidth = 6;
  window_->SetNumberFormat(format);
  EXPECT_EQ(evaluator.FormatExpressionValue("1/3"), " =   0.33");
  EXPECT_EQ(evaluator.FormatExpressionValue("-10^70"), " = -1.00E+70");
  std::string shown;
  window_->FormatMeasure(1e25L, shown);
  EXPECT_EQ(shown, "1.00E+25");
}

TEST_F(FigureWindowTypedValues, AWindowKindPlugsItsResolverIntoTheSeam) {
  ExpressionEvaluator& evaluator = window_->Evaluator();
  window_->SetExpressionResolver(std::make_unique<SevenResolver>());
  Real value = 0;
  EXPECT_EQ(evaluator.EvaluateNumber("-A/2", value), 0);
  EXPECT_EQ(value, -3.5L);
  // Without one the window is back to measuring nothing, and still marks a leading minus.
  window_->SetExpressionResolver(nullptr);
  EXPECT_EQ(evaluator.EvaluateNumber("-A/2", value), ERR_EXPRESSION_SYNTAX);
  EXPECT_EQ(evaluator.EvaluateNumber("-1/2", value), 0);
  EXPECT_EQ(value, -0.5L);
}

}  // namespace
