// The expression evaluator as a figure replay uses it: a measure text per evaluation. Reports the time of one
// evaluation (ns per iteration) of an angle of three labelled points and of an expression with user functions.
// BM_ExprArithmetic, BM_ExprTrigonometry and BM_ExprUserFunctions evaluate the texts that scripts/bench.sh also
// gives Python's eval (written in Python's syntax, the same operations on the same numbers), for the comparison:
// the target is at least 3 times Python's speed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "figure/ExpressionEvaluator.h"
#include "figure/TextBuffer.h"
#include "kernel/Constants.h"

namespace {

// Labels A..Z stand for fixed plane points; "<ABC" is the angle at B in degrees.
class PlaneResolver : public ExpressionResolver {
 public:
  PlaneResolver() {
    for (int i = 0; i < 26; ++i) points_[i] = {std::cos(Real{0.4} * i) * (i + 1), std::sin(Real{0.4} * i) * (i + 1)};
  }

  short ResolveObjectFunctions(ExprTokenList& tokens) override {
    for (int i = 0; i < tokens.Count(); ++i) {
      if (tokens.Code(i) == tok::ANGLE) {
        const Point2& a = Of(tokens.Code(i + 1));
        const Point2& b = Of(tokens.Code(i + 2));
        const Point2& c = Of(tokens.Code(i + 3));
        Real angle = std::fabs(std::atan2(a.y - b.y, a.x - b.x) - std::atan2(c.y - b.y, c.x - b.x)) * 180 / PI;
        if (angle > 180) angle = 360 - angle;
        tokens.SetNumber(i, {angle, 0, 0}, EXPR_ANGLE);
        tokens.DeleteTokens(i + 1, i + 4);
      } else if (tokens.Code(i) >= tok::LABEL_BASE) {
        const Point2& p = Of(tokens.Code(i));
        tokens.SetNumber(i, {p.x, p.y, 0}, EXPR_POINT);
      }
    }
    tokens.MarkUnaryMinus();
    return 0;
  }

 private:
  const Point2& Of(short code) const { return points_[(code - tok::LABEL_BASE) % 26]; }
  Point2 points_[26];
};

void Run(benchmark::State& state, const char* text, bool format) {
  ExpressionEvaluator evaluator;
  PlaneResolver resolver;
  evaluator.SetResolver(&resolver);
  evaluator.Functions().Append("F", "X^2+1");
  evaluator.Functions().Append("G", "[F](X)/[SQRT](X+2)");
  evaluator.Functions().Append("H", "[G]([F](X))+1");
  char buffer[256];
  TextBuffer out(buffer);
  for (auto _ : state) {
    if (format) {
      evaluator.FormatExpressionValue(text, out);
      benchmark::DoNotOptimize(buffer);
    } else {
      ExprValue value;
      const short status = evaluator.EvaluateExpression(std::string_view(text), value);
      benchmark::DoNotOptimize(status);
      benchmark::DoNotOptimize(value);
    }
  }
}

void BM_AngleOfThreeLabelledPoints(benchmark::State& state) { Run(state, "<ABC", false); }
void BM_AngleMeasureText(benchmark::State& state) { Run(state, "<ABC", true); }
void BM_UserFunctionExpression(benchmark::State& state) { Run(state, "[G](<ABC/10)+[F](2.5)*[SIN](30)", false); }

// Python's texts: "1.5*(2.25+3.75)/(4-0.5)-2**3+7.125", "sin(0.5)*cos(1.25)+tan(0.25)-sin(0.75)" (radians) and
// "H(2.5)+G(1.5)*F(0.5)" with F = X**2+1, G = F(X)/sqrt(X+2) and H = G(F(X))+1 (three calls deep).
void BM_ExprArithmetic(benchmark::State& state) { Run(state, "1.5*(2.25+3.75)/(4-0.5)-2^3+7.125", false); }
void BM_ExprTrigonometry(benchmark::State& state) {
  Run(state, "[SINR](0.5)*[COSR](1.25)+[TANR](0.25)-[SINR](0.75)", false);
}
void BM_ExprUserFunctions(benchmark::State& state) { Run(state, "[H](2.5)+[G](1.5)*[F](0.5)", false); }

}  // namespace

BENCHMARK(BM_ExprArithmetic);
BENCHMARK(BM_ExprTrigonometry);
BENCHMARK(BM_ExprUserFunctions);
BENCHMARK(BM_AngleOfThreeLabelledPoints);
BENCHMARK(BM_AngleMeasureText);
BENCHMARK(BM_UserFunctionExpression);
