/*
 * Checks the expression evaluator from text to value, kind and printed form. A text is stripped of
 * blanks and turned into tokens, a plugged-in resolver replaces labels and object functions by
 * numbers or points and marks unary minus signs, and the rest is computed. Without a resolver,
 * labels and leading minus signs are therefore errors. A positive status is an error code; zero or
 * a negated kind means success. Most tests are tables of texts, several of them comparing a
 * long-used evaluator with a fresh one to show that kept results change nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "figure/ExprPointResolver.h"
#include "figure/ExpressionEvaluator.h"
#include "figure/TextBuffer.h"
#include "resources/ExpressionText.h"
#include "base/StatusCodes.h"
#include "tests/figure/ExprTestResolver.h"

namespace {

struct Case {
  const char* text;
  short status;  // positive: failure; else the negated kind
  long double value;
};

// Presets x to 99, so an evaluator that failed without writing its output would be caught by the
// check for zero. Only x is compared; tests that care about y or z look at them separately.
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
  // Some rows need working out. "2^3^2" groups from the right: 3^2 is 9 and 2^9 is 512. "90#"
  // multiplies implicitly by the starting value of "#", 2/3, giving 60, and "#+$" is 2/3 + 1/3.
  // [SQ] squares while [SQR] and [SQRT] both take the root, so 4 + 3 gives 7. Plain trigonometric
  // functions work in degrees; the names ending in R use radians.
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
  // Even with no labels set, the resolver is needed here: it marks the unary minus signs, without
  // which "(-2)^2" would be a syntax error.
  evaluator.SetResolver(&resolver);
  // A power binds tighter than a leading minus, so "-2^2" is -(2^2), or -4, while "(-2)^2" is 4. A
  // negative base needs a whole exponent: 3 gives -8, 0.5 fails. A result too small to represent,
  // as in [EXP](-6000), is 0 and not an error.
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
  // Kinds follow the units: a length plus a length stays a length, a length times a length is
  // mixed, and a length over a length is a plain number. [SLOPE](B,C) is (2-0)/(0-1) = -2, whereas
  // A and C share x = 0, so their slope succeeds with a kind of its own. Adding points and scaling
  // them by numbers is allowed; multiplying two points or dividing by one is not.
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
  // The table compares x alone, so this point is checked in full: 2*(0,2) - (1,0) is (-1,4).
  ExprValue value;
  ASSERT_EQ(evaluator.EvaluateExpression(std::string_view("2*C-B"), value), -EXPR_POINT);
  EXPECT_EQ(value.x, -1);
  EXPECT_EQ(value.y, 4);
}

TEST(ExpressionEvaluator, BlanksAreRemovedFromTheCallersText) {
  ExpressionEvaluator evaluator;
  std::string text = " 1 + [SIN] (30) ";
  ExprValue value;
  // Passing the std::string itself picks the overload that edits the caller's text; the other
  // tests wrap their texts in a string_view, which cannot be changed.
  EXPECT_EQ(evaluator.EvaluateExpression(text, value), 0);
  EXPECT_EQ(text, "1+[SIN](30)");
  EXPECT_NEAR(static_cast<double>(value.x), 1.5, 1e-12);
}

TEST(ExpressionEvaluator, TextsBeyondTheWorkingBufferAreRefused) {
  ExpressionEvaluator evaluator;
  std::string text = "1";
  // One character plus 1999 pairs makes 3999 characters, and 1 + 1999 ones makes 2000. The pair
  // added later brings the text to 4001.
  for (int i = 0; i < 1999; ++i) text += "+1";
  ExprValue value;
  EXPECT_EQ(evaluator.EvaluateExpression(std::string_view(text), value), 0);  // 3999 characters
  EXPECT_EQ(value.x, 2000);
  text += "+1";
  EXPECT_EQ(evaluator.EvaluateExpression(std::string_view(text), value), ERR_EXPRESSION_TOO_LONG);
  // Subscript underscores that would pass the limit are refused too, never cut.
  std::string labels(3990, 'A');
  // 3990 letters and five pairs make exactly 4000 characters, so the substr below cuts nothing
  // off. The five digits that follow a letter are the places where underscores go in.
  for (int i = 0; i < 5; ++i) labels += "A1";
  EXPECT_EQ(evaluator.EvaluateExpression(std::string_view(labels.substr(0, 4000)), value), ERR_EXPRESSION_TOO_LONG);
}

TEST(ExpressionEvaluator, SpecialCharactersAreTokenBytesAndCroatianLettersAreNoFunctions) {
  ExpressionEvaluator evaluator;
  const std::string pi = ExpressionTextFromUtf8("2\u03C0");
  EXPECT_EQ(pi, "2\xE3");
  // The root byte behaves like a function and needs parentheses: with "(16)" it gives 4, with a
  // bare 9 it is a syntax error. The square byte follows its operand, so the root of 9, squared,
  // is 9 again. The last literal is written in two pieces because a hex escape would otherwise
  // swallow the digit 9.
  ExpectCases(evaluator, {
      {"2\xE3", 0, 2 * 3.141592653589793},
      {"\xE8", 0, 1.6180339887498948},
      {"\xFB(16)", -EXPR_MIXED_UNIT, 4},
      {"3\xFD", 0, 9},
      {"\xFB(9)\xFD", 0, 9},
      {"\xFB" "9", ERR_EXPRESSION_SYNTAX, 0},
  });
  // Here only success matters, so any status up to zero passes, whatever the kind.
  for (const char* typed : {"2\u03C0", "\u03C6+1", "\u221A(16)", "3\u00B2"}) {
    ExprValue value;
    EXPECT_LE(evaluator.EvaluateExpression(std::string_view(ExpressionTextFromUtf8(typed)), value), 0) << typed;
  }
  // Every Croatian letter, in either case, is refused as not understood.
  for (const char* letter : {"\u010D", "\u0107", "\u0111", "\u0161", "\u017E", "\u010C", "\u0106", "\u0110",
                             "\u0160", "\u017D"}) {
    // The letter is stored as a byte of its own and must come back unchanged, even though the
    // evaluator refuses it.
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
  // Each pair is checked in both directions, so no two symbols may share a stored byte. Plain text
  // passes through unchanged.
  for (const Pair& p : {Pair{"\u03C0", "\xE3"}, Pair{"\u03C6", "\xE8"}, Pair{"\u221A", "\xFB"},
                        Pair{"\u00B2", "\xFD"}, Pair{"\u00B0", "\xF8"}, Pair{"\u010D", "\x83"},
                        Pair{"\u0161", "\x9A"}, Pair{"AB+1", "AB+1"}}) {
    EXPECT_EQ(ExpressionTextFromUtf8(p.utf8), p.stored) << p.utf8;
    EXPECT_EQ(ExpressionTextToUtf8(p.stored), p.utf8) << p.utf8;
  }
  EXPECT_TRUE(IsExpressionSymbolByte(EXPR_BYTE_PI));
  // The degree sign has a stored byte but does not count as a symbol of expressions, and neither
  // does the byte of a Croatian letter.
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
  // The first number is the least width and the second the number of decimals. With width 1
  // nothing is padded.
  evaluator.SetNumberFormat(1, 2);
  struct Shown {
    const char* text;
    const char* plain;
    const char* withUnits;
  };
  // The line equations can be followed by hand: B(1,-3) and D(2,7) have slope 10/1 = 10 and
  // intercept -3 - 10 = -13. A and D give slope 10/2 = 5 and intercept -3. A zero slope leaves out
  // the x term, and points with equal x give "x = ". Failed evaluations and undefined slopes are
  // printed with the same word.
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
    // Needed on every pass, because the toggle below leaves units switched on for the next row.
    evaluator.SetShowUnits(false);
    EXPECT_EQ(evaluator.FormatExpressionValue(s.text), s.plain) << s.text;
    evaluator.ToggleShowUnits();
    EXPECT_EQ(evaluator.FormatExpressionValue(s.text), s.withUnits) << s.text;
  }
  // An evaluator built with 3 prints z as well; the default one above prints points with two
  // coordinates.
  ExpressionEvaluator space(3);
  space.SetResolver(&resolver);
  space.SetNumberFormat(1, 1);
  EXPECT_EQ(space.FormatExpressionValue("A"), " = (0.0,-3.0,5.0)");
  // Width 7 pads each number by itself: "1.000" gets two blanks and "10.000" one, in addition to
  // the blank after the equals sign. The sign of the intercept stands apart from its padded
  // digits.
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
  // Every success is reported as plain 0 here, without the kind, so a point passes too and yields
  // its x. A failure returns its code and sets x to 0, overwriting the earlier value.
  EXPECT_EQ(evaluator.EvaluateToNumber("[ARCSIN](1)", x), 0);
  EXPECT_NEAR(static_cast<double>(x), 90, 1e-12);
  EXPECT_EQ(evaluator.EvaluateToNumber("B", x), 0);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(evaluator.EvaluateToNumber("1/0", x), ERR_EXPRESSION_DOMAIN);
  EXPECT_EQ(x, 0);
}

TEST(ExpressionEvaluator, ParametersFollowTheirCurrentValues) {
  ExpressionEvaluator evaluator;
  // A reference to the evaluator's own parameters, so the values written below take effect at the
  // next evaluation: [T]*? becomes 2*10 = 20. The time parameter is named "[t]" but is also read
  // when written [T].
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
  // The characters are appended as raw token codes, without the evaluator's own conversion, so
  // MarkUnaryMinus is tested alone.
  ExprTokenList tokens(32);
  const char* text = "-1-(-2*-3/-4:-5+-6^-7,-8";
  for (const char* c = text; *c; ++c) tokens.Append(static_cast<short>(*c));
  // Appended already marked, to supply the one predecessor that the text cannot spell: the
  // subtraction after it must turn unary, which gives the last two letters of the expected string.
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

// Decimal literals of any length become the nearest extended real (ties to the even one). The expected values
// are the exact literals rounded by hand-checked exact rational arithmetic, written as 64-bit mantissas and powers
// of two.
TEST(ExpressionEvaluator, DecimalLiteralsOfAnyLengthAreRoundedToTheNearestValue) {
  // The 64 decimals of 2^-64. Extended reals near 1 are 2^-63 apart, so "1." followed by these
  // digits lies exactly half way between 1 and its upper neighbour.
  const std::string twoToMinus64 = "0000000000000000000542101086242752217003726400434970855712890625";
  struct Literal {
    const char* name;
    std::string text;
    unsigned long long mantissa;
    int exponent;
  };
  // Each expected value is mantissa times 2^exponent: 0x8000000000000000 with -63 is exactly 1,
  // and one more in the mantissa is the next value up. The tie goes to 1, whose mantissa is even;
  // a single digit 150 places later is enough to tip it upwards. Replacing the final 5 by a 4 and
  // two hundred nines stays just below half way.
  const Literal literals[] = {
      {"a tenth", "0.1", 0xcccccccccccccccdULL, -67},
      {"pi to 70 decimals", "3.141592653589793238462643383279502884197169399375105820974944592307816",
       0xc90fdaa22168c235ULL, -62},
      {"exactly between 1 and the next value: to the even one", "1." + twoToMinus64, 0x8000000000000000ULL, -63},
      {"a hair above half way, 150 digits later", "1." + twoToMinus64 + std::string(150, '0') + "1",
       0x8000000000000001ULL, -63},
      {"a hair below half way", "1." + std::string(twoToMinus64, 0, 63) + "4" + std::string(200, '9'),
       0x8000000000000000ULL, -63},
      {"a 100-digit whole number", [] {
         std::string t;
         for (int i = 0; i < 10; ++i) t += "1234567890";
         return t;
       }(),
       0x907f05d0bfa34a56ULL, 266},
      {"3000 zeros after the point", "0." + std::string(3000, '0') + "1", 0xedd47e99c2f2c356ULL, -10033},
      {"3990 nines", std::string(3990, '9'), 0xb427cc820ab678dcULL, 13191},
  };
  ExpressionEvaluator evaluator;
  for (const Literal& l : literals) {
    ExprValue value;
    ASSERT_EQ(evaluator.EvaluateExpression(std::string_view(l.text), value), 0) << l.name;
    // Both steps are exact when the extended real has a 64-bit mantissa, so the comparison below
    // allows no tolerance at all.
    const Real expected = std::ldexp(static_cast<Real>(l.mantissa), l.exponent);
    EXPECT_EQ(value.x, expected) << l.name;
  }
  // A point alone, a trailing point and a leading point.
  ExpectCases(evaluator, {{"5.", 0, 5}, {".25", 0, 0.25}, {".", ERR_UNINTELLIGIBLE, 0}});
}

// Every operation that overflows fails with the overflow status: no infinity or NaN is ever a value. 10^1233
// squared twice is about 10^4932, just below the largest extended real; a second such value overflows any sum.
TEST(ExpressionEvaluator, EveryOperationThatOverflowsFails) {
  ExpressionEvaluator evaluator;
  TestResolver resolver;
  // Divides before multiplying, so the constant itself stays finite. It is three quarters of the
  // largest value: H+H reaches 1.5 times the maximum, 3*H 2.25 times and H/0.25 three times.
  const Real huge = std::numeric_limits<Real>::max() / 4 * 3;
  resolver.SetPoint('H', huge, 1);
  resolver.SetPoint('G', -huge, 1);
  resolver.SetPoint('A', 2, 3);
  // Only 1e-10 to the right of A but a huge distance below it, so dividing the y difference by the
  // x difference overflows in both the slope and the line equation.
  resolver.SetPoint('K', 2 + 1e-10L, -huge);
  evaluator.SetResolver(&resolver);
  const std::string big = "[SQ]([SQ](10^1233))";
  // Two rows fail before the number range is exhausted. [EXP](5000) is about 10^2171 and would
  // fit, yet is refused. The square of [EXP](4000), about 10^3474, would fit too, but multiplying
  // it by 1 goes through the limit on products of two numbers.
  ExpectCases(evaluator, {
      {"[SQ]([SQ](10^2000))", ERR_EXPRESSION_DOMAIN, 0},
      {"[SQ]([SQ](10^2000))-[SQ]([SQ](10^2000))", ERR_EXPRESSION_DOMAIN, 0},
      {"[SQ]([EXP](4000))*1", ERR_EXPRESSION_DOMAIN, 0},
      {"[SQ]([SQ]([EXP](4000)))", ERR_EXPRESSION_DOMAIN, 0},
      {"10^5000", ERR_EXPRESSION_DOMAIN, 0},
      {"[EXP](5000)", ERR_EXPRESSION_DOMAIN, 0},
      {"H+H", ERR_EXPRESSION_DOMAIN, 0},
      {"H-G", ERR_EXPRESSION_DOMAIN, 0},
      {"3*H", ERR_EXPRESSION_DOMAIN, 0},
      {"H/0.25", ERR_EXPRESSION_DOMAIN, 0},
      {"[SLOPE](A,K)", ERR_EXPRESSION_DOMAIN, 0},
      {"[EQN](K,A)", ERR_EXPRESSION_DOMAIN, 0},
  });
  // The resolver marks the second minus of "--" as unary, so that row subtracts a negative and is
  // a sum like the others. The [ABS] and [INT] rows show that a huge value coming out of a
  // function is checked again in the addition.
  for (const std::string& text : {big + "+" + big, big + "--" + big, big + "*2", "[ABS](-" + big + ")+" + big,
                                  "[INT](" + big + ")+" + big}) {
    ExprValue value;
    EXPECT_EQ(evaluator.EvaluateExpression(std::string_view(text), value), ERR_EXPRESSION_DOMAIN) << text;
    EXPECT_EQ(value.x, 0) << text;
  }
  ExprUnaryMinusResolver radii;  // gives [PIE] and [CIR] their whole argument
  evaluator.SetResolver(&radii);
  for (const std::string& text : {"[PIE](" + big + ")", "[CIR](" + big + ")*" + big}) {
    ExprValue value;
    EXPECT_EQ(evaluator.EvaluateExpression(std::string_view(text), value), ERR_EXPRESSION_DOMAIN) << text;
  }
  // Just below the edge everything still computes.
  ExprValue value;
  ASSERT_EQ(evaluator.EvaluateExpression(std::string_view(big), value), -EXPR_MIXED_UNIT);
  EXPECT_TRUE(std::isfinite(value.x));
  EXPECT_GT(value.x, 1e4931L);
}

// A point times or divided by a number is scaled component by component, however small or large the result.
TEST(ExpressionEvaluator, APointTimesANumberIsScaledPlainly) {
  ExpressionEvaluator evaluator;
  TestResolver resolver;
  resolver.SetPoint('A', 3e-9L, 1e15L);
  evaluator.SetResolver(&resolver);
  struct Scaled {
    const char* text;
    Real x, y;
  };
  // The scaled coordinates lie outside the limits that hold for products of two numbers: 3e-9 *
  // 1e-9 is 3e-18, below 1e-16, and 1e15 * 1e9 is 1e24, above e^42. They must come out whole all
  // the same.
  for (const Scaled& c : {Scaled{"A*10^(-9)", 3e-18L, 1e6L}, Scaled{"10^9*A", 3, 1e24L},
                          Scaled{"A/10^9", 3e-18L, 1e6L}, Scaled{"A:2", 1.5e-9L, 5e14L}}) {
    ExprValue value;
    ASSERT_EQ(evaluator.EvaluateExpression(std::string_view(c.text), value), -EXPR_POINT) << c.text;
    // Compares the ratio with 1, because an absolute tolerance would accept 0 in place of 3e-18.
    EXPECT_NEAR(static_cast<double>(value.x / c.x), 1, 1e-15) << c.text;
    EXPECT_NEAR(static_cast<double>(value.y / c.y), 1, 1e-15) << c.text;
  }
  // Two numbers still go through the guard: a product below 1e-16 is 0, one beyond e^42 fails.
  ExpectCases(evaluator, {{"10^(-9)*10^(-9)", 0, 0}, {"10^10*10^10", ERR_EXPRESSION_DOMAIN, 0}});
}

// A typed value of a step takes every number, whatever its unit, and refuses points and lines.
TEST(ExpressionEvaluator, ATypedNumberTakesEveryKindOfNumber) {
  ExpressionEvaluator evaluator;
  TestResolver resolver;
  resolver.SetPoint('A', 1, 2);
  resolver.SetPoint('B', 1, 5);
  resolver.SetPoint('C', 3, 5);
  resolver.SetNumber('L', 2.5L, EXPR_LENGTH);
  resolver.SetNumber('V', 7, EXPR_VOLUME);
  evaluator.SetResolver(&resolver);
  struct Typed {
    const char* text;
    short status;
    long double value;
  };
  // Lengths, angles, volumes and mixed units all return 0 here, and L*L is 2.5 * 2.5 = 6.25. A and
  // B share x = 1, so their slope is undefined and refused like a point or a line, while A and C
  // give 3/2.
  for (const Typed& t : {Typed{"[SQRT](2)", 0, std::sqrt(2.0L)}, Typed{"[SQ](0.5)", 0, 0.25L},
                         Typed{"[ARCTAN](1)", 0, 45}, Typed{"L*L", 0, 6.25L}, Typed{"L", 0, 2.5L}, Typed{"V", 0, 7},
                         Typed{"-3", 0, -3}, Typed{"[SLOPE](A,C)", 0, 1.5L}, Typed{"A", ERR_UNINTELLIGIBLE, 0},
                         Typed{"[EQN](A,C)", ERR_UNINTELLIGIBLE, 0}, Typed{"[EQN](A,B)", ERR_UNINTELLIGIBLE, 0},
                         Typed{"[SLOPE](A,B)", ERR_UNINTELLIGIBLE, 0}, Typed{"1/0", ERR_EXPRESSION_DOMAIN, 0}}) {
    // The preset shows that refusals, too, write the value: the check below expects 0 for them.
    Real value = 99;
    EXPECT_EQ(evaluator.EvaluateNumber(t.text, value), t.status) << t.text;
    EXPECT_NEAR(static_cast<double>(value), static_cast<double>(t.value), 1e-15) << t.text;
  }
}

// Texts that are plain numbers are evaluated once and their results kept; every later evaluation of the same
// text must give what a fresh evaluator gives, failures included, and texts that name something changeable (a
// parameter) are evaluated afresh every time.
TEST(ExpressionEvaluator, PlainNumberTextsGiveTheSameResultEveryTime) {
  struct Plain {
    const char* text;
    short status;
    long double value;
  };
  const Plain plain[] = {
      {"0.25", 0, 0.25L}, {"3-5", 0, -2}, {"", ERR_EMPTY_EXPRESSION, 0}, {"  ", ERR_EMPTY_EXPRESSION, 0},
  };
  ExpressionEvaluator evaluator;
  evaluator.Parameters()[PARAM_TIME].value = 1;
  // The first round fills whatever is kept and the later ones read it back, failures included.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    for (const Plain& c : plain) {
      Real value = 99;
      EXPECT_EQ(evaluator.EvaluateNumber(c.text, value), c.status) << c.text;
      EXPECT_EQ(value, static_cast<Real>(c.value)) << c.text;
    }
    // Other plain texts, blanks, signs and failures among them, as a fresh evaluator gives them.
    for (const char* text : {"-3", " 30 ", "+4", "1..2", "-", "3+", "4--", ".", "2.5.1"}) {
      // Serves as the reference: it has no history, so its status and value show what the
      // long-used evaluator must still return.
      ExpressionEvaluator fresh;
      Real expected = 99;
      const short status = fresh.EvaluateNumber(text, expected);
      Real value = 99;
      EXPECT_EQ(evaluator.EvaluateNumber(text, value), status) << text;
      EXPECT_EQ(value, expected) << text;
    }
    // The same digits with a parameter follow the parameter.
    Real value = 0;
    // The parameter starts at 1 and is set to round + 2 at the end of each round, so in round r it
    // holds r + 1. A sum kept from an earlier round would be too small by at least 1.
    EXPECT_EQ(evaluator.EvaluateNumber("0.25+[T]", value), 0);
    EXPECT_EQ(value, 0.25L + round + 1);
    evaluator.Parameters()[PARAM_TIME].value = round + 2;
  }
  // More texts than are kept: all still right.
  for (int k = 0; k < 5000; k += 1 + k % 3) {
    const std::string text = std::to_string(k) + ".5";
    Real value = 0;
    ASSERT_EQ(evaluator.EvaluateNumber(text, value), 0) << text;
    ASSERT_EQ(value, k + 0.5L) << text;
  }
  // The first texts once more, after thousands of others had the chance to displace them or be
  // confused with them.
  for (const Plain& c : plain) {
    Real value = 99;
    EXPECT_EQ(evaluator.EvaluateNumber(c.text, value), c.status) << c.text;
    EXPECT_EQ(value, static_cast<Real>(c.value)) << c.text;
  }
  // A leading minus is the resolver's to read: "-3" is refused without one, and is -3 once a window's resolver is
  // plugged in, though the refusal was seen first.
  Real value = 99;
  EXPECT_GT(evaluator.EvaluateNumber("-3", value), 0);
  ExprUnaryMinusResolver resolver;
  evaluator.SetResolver(&resolver);
  EXPECT_EQ(evaluator.EvaluateNumber("-3", value), 0);
  EXPECT_EQ(value, -3);
}

// A window that reads a run of two labels either as one measure (the length of segment AB) or as two numbers
// multiplied: the same text leaves the resolvers different token lists.
class PairResolver : public ExpressionResolver {
 public:
  bool pairs = true;
  // Letters count from A = 1. With pairs set, "AB" becomes the single length 1*10 + 2 = 12;
  // without it, the numbers 1 and 2 stay side by side and are multiplied implicitly.
  short ResolveObjectFunctions(ExprTokenList& tokens) override {
    for (int i = 0; i < tokens.Count(); ++i) {
      const short code = tokens.Code(i);
      if (code < tok::LABEL_BASE) continue;
      const Real value = code - tok::LABEL_BASE + 1;
      if (pairs && tokens.Code(i + 1) >= tok::LABEL_BASE) {
        tokens.SetNumber(i, {value * 10 + (tokens.Code(i + 1) - tok::LABEL_BASE + 1), 0, 0}, EXPR_LENGTH);
        // The end index is exclusive, so just the second label goes and the loop continues behind
        // the new number.
        tokens.DeleteTokens(i + 1, i + 2);
      } else {
        tokens.SetNumber(i, {value, 0, 0}, EXPR_NUMBER);
      }
    }
    tokens.MarkUnaryMinus();
    return 0;
  }
};

// Evaluated again and again among other texts, every text gives what a fresh evaluator gives it, to the last bit.
TEST(ExpressionEvaluator, TextsEvaluatedAgainGiveWhatAFreshEvaluatorGives) {
  // Chosen to reach different paths: plain arithmetic, user functions that call each other, object
  // functions, parameters, and texts that fail in several ways, since failures must repeat
  // faithfully too.
  const char* const texts[] = {
      "1.5*(2.25+3.75)/(4-0.5)-2^3+7.125", "[SINR](0.5)*[COSR](1.25)+[TANR](0.25)-[SINR](0.75)",
      "[H](2.5)+[G](1.5)*[F](0.5)", "[G](<ABC/10)+[F](2.5)*[SIN](30)", "-[F](-2)", "2(3)(4)", "[MAX](A,[F](2))",
      "(B+C)/2", "[X](C)*#+$", "[T]*?+@", "[F](1/0)", "[LN](-[F](1))", "1+", "[F](2", "[NOPE](2)", "2^0.5",
      "[ARCTAN]([G](1))", "[SQRT](2)*[SQRT](2)", "<ABC+<BCA+<CAB", "[F](<ABC)^3/7",
  };
  // Gives both evaluators the same points, functions and time. The functions build on one another:
  // [F](2) is 5, [G](2) is 5 divided by the root of 4, or 2.5, and [H](1) is [G]([F](1)) + 1 =
  // [G](2) + 1 = 3.5.
  const auto prepare = [](ExpressionEvaluator& evaluator, TestResolver& resolver) {
    resolver.SetPoint('A', 0.1L, 0.7L);
    resolver.SetPoint('B', 1.3L, -0.2L);
    resolver.SetPoint('C', -0.4L, 2.9L);
    evaluator.SetResolver(&resolver);
    evaluator.Functions().Append("F", "X^2+1");
    evaluator.Functions().Append("G", "[F](X)/[SQRT](X+2)");
    evaluator.Functions().Append("H", "[G]([F](X))+1");
    evaluator.Parameters()[PARAM_TIME].value = 0.3L;
  };
  ExpressionEvaluator kept;
  TestResolver keptResolver;
  prepare(kept, keptResolver);
  for (int round = 0; round < 3; ++round) {
    for (const char* text : texts) {
      ExpressionEvaluator fresh;
      TestResolver freshResolver;
      prepare(fresh, freshResolver);
      // Matches the time that the kept evaluator was given at the end of the previous round, so a
      // result remembered from the old time would show up as a difference.
      fresh.Parameters()[PARAM_TIME].value = 0.3L + round;
      ExprValue expected;
      const short expectedStatus = fresh.EvaluateExpression(std::string_view(text), expected);
      ExprValue value;
      EXPECT_EQ(kept.EvaluateExpression(std::string_view(text), value), expectedStatus) << text;
      EXPECT_EQ(value.x, expected.x) << text;
      EXPECT_EQ(value.y, expected.y) << text;
      EXPECT_EQ(value.z, expected.z) << text;
      EXPECT_EQ(kept.FormatExpressionValue(text), fresh.FormatExpressionValue(text)) << text;
    }
    kept.Parameters()[PARAM_TIME].value = 0.3L + round + 1;
  }

  // The same text read differently by the window: each reading gets its own tree.
  ExpressionEvaluator evaluator;
  PairResolver resolver;
  evaluator.SetResolver(&resolver);
  // The second round returns to readings already seen, so each must be found again and not
  // mistaken for the other. As a pair the sum is 12 + 1 = 13, a length plus a number and hence
  // mixed; as two numbers it is 1*2 + 1 = 3.
  for (int round = 0; round < 2; ++round) {
    resolver.pairs = true;
    ExprValue value;
    EXPECT_EQ(evaluator.EvaluateExpression(std::string_view("AB+1"), value), -EXPR_MIXED_UNIT);
    EXPECT_EQ(value.x, 13);
    resolver.pairs = false;
    EXPECT_EQ(evaluator.EvaluateExpression(std::string_view("AB+1"), value), -EXPR_NUMBER);
    EXPECT_EQ(value.x, 3);
  }
}

// Values too long for fixed notation are shown with an exponent, never cut; objects that no window measured
// are refused rather than taken for 0.
TEST(ExpressionEvaluator, LargeValuesAreShownWholeAndUnmeasuredObjectsAreRefused) {
  ExpressionEvaluator evaluator;
  // Fixed notation ends at 10^19: one less is still written out in full, while 10^19 itself gets
  // an exponent. Five decimals are the default. The negative value is typed as a subtraction from
  // 0 because no resolver is there to mark a leading minus.
  EXPECT_EQ(evaluator.FormatExpressionValue("10^70"), " = 1.00000E+70");
  EXPECT_EQ(evaluator.FormatExpressionValue("0-10^70"), " = -1.00000E+70");
  EXPECT_EQ(evaluator.FormatExpressionValue("2^62"), " = 4611686018427387904.00000");
  EXPECT_EQ(evaluator.FormatExpressionValue("10^19"), " = 1.00000E+19");
  EXPECT_EQ(evaluator.FormatExpressionValue("10^19-1"), " = 9999999999999999999.00000");
  // A writer of one's own replaces the number's text but not the " = " in front of it. Setting an
  // empty one brings the standard format back.
  evaluator.SetNumberWriter([](Real x, std::string& text) { text = "<" + std::to_string(static_cast<int>(x)) + ">"; });
  EXPECT_EQ(evaluator.FormatExpressionValue("6*7"), " = <42>");
  evaluator.SetNumberWriter({});
  EXPECT_EQ(evaluator.FormatExpressionValue("6*7"), " = 42.00000");
  // A function needs its argument in parentheses, which the object brackets do not give: [Z](2) is "[Z]2".
  ExpectCases(evaluator, {
      {"[Z](2)", ERR_EXPRESSION_SYNTAX, 0},
      {"[PIE](2)", ERR_EXPRESSION_SYNTAX, 0},
      {"[Z]((2))", ERR_UNINTELLIGIBLE, 0},
      {"[VOL]((2))", ERR_UNINTELLIGIBLE, 0},
      {"[ANGP]((2))", ERR_UNINTELLIGIBLE, 0},
      {"[PER]((2))+1", ERR_UNINTELLIGIBLE, 0},
      {"[PIE]((2))", -EXPR_AREA, 4 * 3.141592653589793},
      {"[CIR]((2))", -EXPR_LENGTH, 4 * 3.141592653589793},
  });
  // A window that measures no points still takes the whole argument as the radius, and marks a leading minus.
  ExprUnaryMinusResolver minusOnly;
  evaluator.SetResolver(&minusOnly);
  // One pair of parentheses is now enough. [PIE](3-1)/2 divides the area, not the radius: 4 pi / 2
  // is 2 pi. In the nested row, [CIR](1)/[PI] is 2, so the area is 4 pi again. A negative radius
  // is a domain error, but a minus in front of the whole area is fine and keeps its kind.
  ExpectCases(evaluator, {
      {"[CIR](1+1)", -EXPR_LENGTH, 4 * 3.141592653589793},
      {"[PIE](3-1)/2", -EXPR_AREA, 2 * 3.141592653589793},
      {"[PIE]([CIR](1)/[PI])", -EXPR_AREA, 4 * 3.141592653589793},
      {"-[PIE](1)", -EXPR_AREA, -3.141592653589793},
      {"[PIE](-1)", ERR_EXPRESSION_DOMAIN, 0},
      {"-2", 0, -2},
      {"[PIE]()", ERR_EXPRESSION_SYNTAX, 0},
  });
}

}  // namespace
