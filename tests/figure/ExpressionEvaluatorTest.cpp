#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figure/ExpressionEvaluator.h"
#include "figure/TextBuffer.h"
#include "resources/ExpressionText.h"
#include "shell/StatusCodes.h"
#include "tests/figure/ExprTestResolver.h"

namespace {

struct Case {
  const char* text;
  short status;  // positive: failure; else the negated kind
  long double value;
};

void ExpectCases(ExpressionEvaluator& evaluator, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    ExprValue value;
    value.x = 99;
    const short status = evaluator.EvaluateExpression(std::string_view(c.text), value);
    EXPECT_EQ(status, c.status) << c.text;
    if (status <= 0) EXPECT_NEAR(static_cast<double>(value.x), static_cast<double>(c.value), 1e-9) << c.text;
    else EXPECT_EQ(value.x, 0) << "a failure leaves the value zero: " << c.text;
  }
}

TEST(ExpressionEvaluator, GrammarAndStatusesWithoutResolver) {
  ExpressionEvaluator evaluator;
  ExpectCases(evaluator, {
      {"", ERR_EMPTY_EXPRESSION, 0},
      {"   ", ERR_EMPTY_EXPRESSION, 0},
      {"[SIN](30)", 0, 0.5},
      {"[sin](30)", 0, 0.5},
      {"[ARCSIN](1)", -EXPR_ANGLE, 90},
      {"[ARCSINR](1)", -EXPR_ANGLE, 1.5707963267948966},
      {"[ARCTAN](1)", -EXPR_ANGLE, 45},
      {"[SIN]", ERR_EXPRESSION_SYNTAX, 0},
      {"SIN(30)", ERR_EXPRESSION_SYNTAX, 0},  // three labels nobody resolves
      {"2^3^2", 0, 512},
      {"2^-3", ERR_EXPRESSION_SYNTAX, 0},
      {"-2", ERR_EXPRESSION_SYNTAX, 0},  // no window marked the minus as unary
      {"[MAX](1,2)", 0, 2},
      {"[MIN](1,2)", 0, 1},
      {"[MAX](1,[MIN](5,3))", 0, 3},
      {"[MAX]((1),2)", ERR_UNINTELLIGIBLE, 0},
      {"[MAX](5)", ERR_UNINTELLIGIBLE, 0},
      {"1,2", ERR_UNINTELLIGIBLE, 0},
      {"1/0", ERR_EXPRESSION_DOMAIN, 0},
      {"[LN](0)", ERR_EXPRESSION_DOMAIN, 0},
      {"[EXP](5000)", ERR_EXPRESSION_DOMAIN, 0},
      {"[TAN](90)", ERR_EXPRESSION_DOMAIN, 0},
      {"[ARCCOS](2)", ERR_EXPRESSION_DOMAIN, 0},
      {"0^0", 0, 1},
      {"0^2", 0, 0},
      {"2(3)", 0, 6},
      {"(2)(3)", 0, 6},
      {"3[SIN](30)", 0, 1.5},
      {"90#", 0, 60},
      {"((5))", 0, 5},
      {"(1)+(2)", 0, 3},
      {"1+2*3", 0, 7},
      {"7:2", 0, 3.5},
      {"[SIN][COS](0)", ERR_EXPRESSION_SYNTAX, 0},  // a function takes its argument in parentheses
      {"[SIN]([COS](0))", 0, std::sin(3.14159265358979323846L / 180)},
      {"[SQ](3)", -EXPR_MIXED_UNIT, 9},
      {"[SQR](16)+[SQRT](9)", -EXPR_MIXED_UNIT, 7},
      {"[INT](2.7)+[FRAC](2.25)", 0, 2.25},
      {"[SGN](0)-[ABS](3)", 0, -2},
      {"[LOG](1000)", 0, 3},
      {"[PI]", 0, 3.141592653589793},
      {"2[RAD]", 0, 2 * 0.017453292519943295},
      {"[PHI]", 0, 1.6180339887498948},
      {"[t]+[TIME]+[T]", 0, 0},
      {"#+$", 0, 1},
      {"@+&+%+?", 0, 2},
      {"1.5+.5", 0, 2},
      {"1.2.3", ERR_UNINTELLIGIBLE, 0},
      {"2|3", ERR_UNINTELLIGIBLE, 0},
      {"1=1", ERR_UNINTELLIGIBLE, 0},
      {"[FOO](1)", ERR_UNINTELLIGIBLE, 0},
      {"[SIN(30)", ERR_UNINTELLIGIBLE, 0},
      {"(1", ERR_WRONG_MATCH, 0},
      {"1)", ERR_WRONG_MATCH, 0},
      {")(", ERR_WRONG_MATCH, 0},
      {"()", ERR_EMPTY_EXPRESSION, 0},
      {"1+()", ERR_EXPRESSION_SYNTAX, 0},
      {"1+", ERR_EXPRESSION_SYNTAX, 0},
      {"[X](A)", ERR_EXPRESSION_SYNTAX, 0},
      {"1e5", ERR_EXPRESSION_SYNTAX, 0},  // no exponent notation: E is a label
  });
}

TEST(ExpressionEvaluator, NegativeBasesWithWholeExponents) {
  ExpressionEvaluator evaluator;
  TestResolver resolver;
  evaluator.SetResolver(&resolver);
  ExpectCases(evaluator, {
      {"(-2)^2", 0, 4},
      {"(-2)^3", 0, -8},
      {"(-2)^0", 0, 1},
      {"(-8)^(-1)", 0, -0.125},
      {"(-2)^0.5", ERR_EXPRESSION_DOMAIN, 0},
      {"0^(-1)", ERR_EXPRESSION_DOMAIN, 0},
      {"-2^2", 0, -4},
      {"2^(-3)", 0, 0.125},
      {"-(-3)", 0, 3},
      {"[SIN](-30)", 0, -0.5},
      {"[SIN]-30", ERR_EXPRESSION_SYNTAX, 0},
      {"[MAX](-1,(-2))", 0, -1},
      {"[MAX](-1,-2)", ERR_EXPRESSION_SYNTAX, 0},  // a minus after a comma stays binary
      {"[SQRT](-1)", ERR_EXPRESSION_DOMAIN, 0},
      {"[EXP](-6000)", 0, 0},
  });
}

TEST(ExpressionEvaluator, LabelsResolvedByTheWindow) {
  ExpressionEvaluator evaluator;
  TestResolver resolver;
  resolver.SetPoint('A', 0, 0);
  resolver.SetPoint('B', 1, 0);
  resolver.SetPoint('C', 0, 2);
  resolver.SetNumber('L', 2, EXPR_LENGTH);
  resolver.SetNumber('S', 3, EXPR_AREA);
  evaluator.SetResolver(&resolver);
  ExpectCases(evaluator, {
      {"<BAC", -EXPR_ANGLE, 90},
      {"<bac/2", -EXPR_ANGLE, 45},
      {"2<BAC", -EXPR_ANGLE, 180},
      {"L+L", -EXPR_LENGTH, 4},
      {"L*L", -EXPR_MIXED_UNIT, 4},
      {"2L", -EXPR_LENGTH, 4},  // a number before a label: the label is resolved before the implicit "*"
      {"S/L", -EXPR_MIXED_UNIT, 1.5},
      {"L/L", -EXPR_NUMBER, 1},
      {"-L", -EXPR_LENGTH, -2},
      {"L+S", -EXPR_MIXED_UNIT, 5},
      {"C", -EXPR_POINT, 0},
      {"(B+C)/2", -EXPR_POINT, 0.5},
      {"B*C", ERR_EXPRESSION_DOMAIN, 0},
      {"L/B", ERR_EXPRESSION_DOMAIN, 0},
      {"[SLOPE](A,C)", -EXPR_UNDEFINED_SLOPE, 0},
      {"[SLOPE](B,C)", 0, -2},
      {"Q", ERR_NOT_FOUND, 0},
  });
  ExprValue value;
  ASSERT_EQ(evaluator.EvaluateExpression(std::string_view("2*C-B"), value), -EXPR_POINT);
  EXPECT_EQ(value.x, -1);
  EXPECT_EQ(value.y, 4);
}

TEST(ExpressionEvaluator, BlanksAreRemovedFromTheCallersText) {
  ExpressionEvaluator evaluator;
  std::string text = " 1 + [SIN] (30) ";
  ExprValue value;
  EXPECT_EQ(evaluator.EvaluateExpression(text, value), 0);
  EXPECT_EQ(text, "1+[SIN](30)");
  EXPECT_NEAR(static_cast<double>(value.x), 1.5, 1e-12);
}

TEST(ExpressionEvaluator, TextsBeyondTheWorkingBufferAreRefused) {
  ExpressionEvaluator evaluator;
  std::string text = "1";
  for (int i = 0; i < 1999; ++i) text += "+1";
  ExprValue value;
  EXPECT_EQ(evaluator.EvaluateExpression(std::string_view(text), value), 0);  // 3999 characters
  EXPECT_EQ(value.x, 2000);
  text += "+1";
  EXPECT_EQ(evaluator.EvaluateExpression(std::string_view(text), value), ERR_EXPRESSION_TOO_LONG);
  // Subscript underscores that would pass the limit are refused too, never cut.
  std::string labels(3990, 'A');
  for (int i = 0; i < 5; ++i) labels += "A1";
  EXPECT_EQ(evaluator.EvaluateExpression(std::string_view(labels.substr(0, 4000)), value), ERR_EXPRESSION_TOO_LONG);
}

TEST(ExpressionEvaluator, SpecialCharactersAreTokenBytesAndCroatianLettersAreNoFunctions) {
  ExpressionEvaluator evaluator;
  const std::string pi = ExpressionTextFromUtf8("2\u03C0");
  EXPECT_EQ(pi, "2\xE3");
  ExpectCases(evaluator, {
      {"2\xE3", 0, 2 * 3.141592653589793},
      {"\xE8", 0, 1.6180339887498948},
      {"\xFB(16)", -EXPR_MIXED_UNIT, 4},
      {"3\xFD", 0, 9},
      {"\xFB(9)\xFD", 0, 9},
      {"\xFB" "9", ERR_EXPRESSION_SYNTAX, 0},
  });
  for (const char* typed : {"2\u03C0", "\u03C6+1", "\u221A(16)", "3\u00B2"}) {
    ExprValue value;
    EXPECT_LE(evaluator.EvaluateExpression(std::string_view(ExpressionTextFromUtf8(typed)), value), 0) << typed;
  }
  // Every Croatian letter, in either case, is refused as not understood.
  for (const char* letter : {"\u010D", "\u0107", "\u0111", "\u0161", "\u017E", "\u010C", "\u0106", "\u0110",
                             "\u0160", "\u017D"}) {
    const std::string stored = ExpressionTextFromUtf8(std::string("1+") + letter + "(30)");
    ExprValue value;
    EXPECT_EQ(evaluator.EvaluateExpression(std::string_view(stored), value), ERR_UNINTELLIGIBLE) << letter;
    EXPECT_EQ(ExpressionTextToUtf8(stored), std::string("1+") + letter + "(30)");
  }
  // The degree sign is only a unit after values.
  ExprValue value;
  EXPECT_EQ(evaluator.EvaluateExpression(std::string_view(ExpressionTextFromUtf8("30\u00B0")), value),
            ERR_UNINTELLIGIBLE);
}

TEST(ExpressionSymbols, MappingBetweenStoredBytesAndSymbols) {
  struct Pair {
    const char* utf8;
    const char* stored;
  };
  for (const Pair& p : {Pair{"\u03C0", "\xE3"}, Pair{"\u03C6", "\xE8"}, Pair{"\u221A", "\xFB"},
                        Pair{"\u00B2", "\xFD"}, Pair{"\u00B0", "\xF8"}, Pair{"\u010D", "\x83"},
                        Pair{"\u0161", "\x9A"}, Pair{"AB+1", "AB+1"}}) {
    EXPECT_EQ(ExpressionTextFromUtf8(p.utf8), p.stored) << p.utf8;
    EXPECT_EQ(ExpressionTextToUtf8(p.stored), p.utf8) << p.utf8;
  }
  EXPECT_TRUE(IsExpressionSymbolByte(EXPR_BYTE_PI));
  EXPECT_FALSE(IsExpressionSymbolByte(EXPR_BYTE_DEGREE));
  EXPECT_FALSE(IsExpressionSymbolByte(0x9A));
}

TEST(ExpressionEvaluator, FormatsEveryKindOfValue) {
  ExpressionEvaluator evaluator;
  TestResolver resolver;
  resolver.SetPoint('A', 0, -3, 5);
  resolver.SetPoint('B', 1, -3);
  resolver.SetPoint('C', 1, 4);
  resolver.SetPoint('D', 2, 7);
  resolver.SetNumber('L', 2, EXPR_LENGTH);
  resolver.SetNumber('S', 3, EXPR_AREA);
  resolver.SetNumber('H', 30, EXPR_DIHEDRAL_ANGLE);
  resolver.SetNumber('V', 6, EXPR_VOLUME);
  resolver.SetNumber('W', 1, EXPR_SOLID_ANGLE);
  evaluator.SetResolver(&resolver);
  evaluator.SetNumberFormat(1, 2);
  struct Shown {
    const char* text;
    const char* plain;
    const char* withUnits;
  };
  for (const Shown& s : {
           Shown{"1/4", " = 0.25", " = 0.25"},
           Shown{"L", " = 2.00", " = 2.00 [duljina]"},
           Shown{"S", " = 3.00", " = 3.00 [povr\x9Aina]"},
           Shown{"[ARCSIN](1)", " = 90.00", " = 90.00\xB0"},
           Shown{"H", " = 30.00", " = 30.00\xB0 [diedar]"},
           Shown{"V", " = 6.00", " = 6.00"},
           Shown{"W", " = 1.00", " = 1.00 sr"},
           Shown{"L*S", " = 6.00", " = 6.00"},
           Shown{"B", " = (1.00,-3.00)", " = (1.00,-3.00)"},
           Shown{"[EQN](A,B)", " : y = -3.00", " : y = -3.00"},
           Shown{"[EQN](B,D)", " : y = 10.00x- 13.00", " : y = 10.00x- 13.00"},
           Shown{"[EQN](A,D)", " : y = 5.00x- 3.00", " : y = 5.00x- 3.00"},
           Shown{"[EQN](C,B)", " : x = 1.00", " : x = 1.00"},
           Shown{"[SLOPE](C,B)", " = nedefinirana", " = nedefinirana"},
           Shown{"1/0", " = nedefinirana", " = nedefinirana"},
           Shown{"", " = nedefinirana", " = nedefinirana"},
       }) {
    evaluator.SetShowUnits(false);
    EXPECT_EQ(evaluator.FormatExpressionValue(s.text), s.plain) << s.text;
    evaluator.ToggleShowUnits();
    EXPECT_EQ(evaluator.FormatExpressionValue(s.text), s.withUnits) << s.text;
  }
  ExpressionEvaluator space(3);
  space.SetResolver(&resolver);
  space.SetNumberFormat(1, 1);
  EXPECT_EQ(space.FormatExpressionValue("A"), " = (0.0,-3.0,5.0)");
  evaluator.SetNumberFormat(7, 3);
  EXPECT_EQ(evaluator.FormatExpressionValue("[EQN](B,C)"), " : x =   1.000");
  EXPECT_EQ(evaluator.FormatExpressionValue("[EQN](B,D)"), " : y =  10.000x-  13.000");
}

TEST(ExpressionEvaluator, EvaluateToNumberKeepsXOfEveryKind) {
  ExpressionEvaluator evaluator;
  TestResolver resolver;
  resolver.SetPoint('B', 1, -3);
  evaluator.SetResolver(&resolver);
  Real x = 7;
  EXPECT_EQ(evaluator.EvaluateToNumber("[ARCSIN](1)", x), 0);
  EXPECT_NEAR(static_cast<double>(x), 90, 1e-12);
  EXPECT_EQ(evaluator.EvaluateToNumber("B", x), 0);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(evaluator.EvaluateToNumber("1/0", x), ERR_EXPRESSION_DOMAIN);
  EXPECT_EQ(x, 0);
}

TEST(ExpressionEvaluator, ParametersFollowTheirCurrentValues) {
  ExpressionEvaluator evaluator;
  AnimationParameters& p = evaluator.Parameters();
  EXPECT_NEAR(static_cast<double>(p.Value(PARAM_HASH)), 2.0 / 3, 1e-15);
  EXPECT_NEAR(static_cast<double>(p.Value(PARAM_DOLLAR)), 1.0 / 3, 1e-15);
  EXPECT_EQ(p.Value(PARAM_TIME), 0);
  EXPECT_EQ(p[PARAM_AT].value, 0.5L);
  EXPECT_EQ(p[PARAM_AT].stopAt, 8);
  p[PARAM_TIME].value = 2;
  p[PARAM_QUESTION].value = 10;
  Real x = 0;
  EXPECT_EQ(evaluator.EvaluateToNumber("[T]*?", x), 0);
  EXPECT_EQ(x, 20);
  EXPECT_STREQ(AnimationParameterName(PARAM_TIME), "[t]");
}

TEST(ExpressionEvaluator, TokenListMarksUnaryMinusAfterExactlySevenPredecessors) {
  ExprTokenList tokens(32);
  const char* text = "-1-(-2*-3/-4:-5+-6^-7,-8";
  for (const char* c = text; *c; ++c) tokens.Append(static_cast<short>(*c));
  tokens.Append(tok::NEGATE);
  tokens.Append(tok::SUB);
  tokens.MarkUnaryMinus();
  std::string marks;
  for (int i = 0; i < tokens.Count(); ++i) {
    if (tokens.Code(i) == tok::NEGATE) marks += 'u';
    else if (tokens.Code(i) == tok::SUB) marks += 'b';
  }
  // start, "(", "*", "/", ":", "+" and unary minus precede a unary minus; "^" and "," do not.
  EXPECT_EQ(marks, "ubuuuuubbuu");
}

}  // namespace
