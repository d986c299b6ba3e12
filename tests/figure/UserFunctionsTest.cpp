#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "figure/AnimationParameters.h"
#include "figure/ExpressionEvaluator.h"
#include "figure/LabelRename.h"
#include "base/BinaryIo.h"
#include "base/StatusCodes.h"
#include "tests/support/Bytes.h"

namespace {

Real Evaluate(ExpressionEvaluator& evaluator, const char* text, short* status = nullptr) {
  ExprValue value;
  const short s = evaluator.EvaluateExpression(std::string_view(text), value);
  if (status != nullptr) *status = s;
  return value.x;
}

TEST(UserFunctions, CallsExpandAsText) {
  ExpressionEvaluator evaluator;
  UserFunctionLibrary& library = evaluator.Functions();
  library.Append("F", "X^2");
  library.Append("G", "[EXP](X)");
  library.Append("XF", "X+1");
  library.Append("H", "[XF](X)*2");  // a later function calls an earlier one
  library.Append("MAXX", "[MAX](2,X)");  // the first argument of MAX may not hold parentheses
  short status = 0;
  EXPECT_NEAR(static_cast<double>(Evaluate(evaluator, "[F](3)", &status)), 9, 1e-12);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(static_cast<double>(Evaluate(evaluator, "[f](1+2)+[F](2)")), 13, 1e-12);
  EXPECT_NEAR(static_cast<double>(Evaluate(evaluator, "[G](1)")), std::exp(1.0), 1e-12);
  EXPECT_EQ(Evaluate(evaluator, "[H](1)"), 4);
  EXPECT_EQ(Evaluate(evaluator, "[MAXX](5)+[MAXX](1)"), 7);
  EXPECT_NEAR(static_cast<double>(Evaluate(evaluator, "[F]([F](2))")), 16, 1e-12);
  // A name without its argument stays an unknown name.
  Evaluate(evaluator, "[F]+1", &status);
  EXPECT_EQ(status, ERR_UNINTELLIGIBLE);
}

TEST(UserFunctions, SelfRecursionStopsAtTheLimit) {
  ExpressionEvaluator evaluator;
  evaluator.Functions().Append("F", "[F](X)+1");
  short status = 0;
  EXPECT_EQ(Evaluate(evaluator, "[F](1)", &status), 0);
  EXPECT_EQ(status, ERR_OUT_OF_RANGE);
}

TEST(UserFunctions, MoreXNamesThanMasksAreRefused) {
  ExpressionEvaluator evaluator;
  UserFunctionLibrary& library = evaluator.Functions();
  for (int i = 0; i < 17; ++i) library.Append(std::string("X") + static_cast<char>('A' + i), "X+1");
  short status = 0;
  EXPECT_EQ(Evaluate(evaluator, "[XA](1)", &status), 2);  // EXP, MAX and 17 names: 19 masks
  EXPECT_EQ(status, 0);
  library.Append("XZ", "X+1");
  Evaluate(evaluator, "[XA](1)", &status);
  EXPECT_EQ(status, ERR_TOO_MANY_X_NAMES);
}

TEST(UserFunctions, ExpansionHonoursASmallLimit) {
  UserFunctionLibrary library;
  library.Append("F", "X*X*X");
  char text[64] = "[F](1234)";
  char scratch[64];
  int length = 9;
  EXPECT_EQ(ExpandUserFunctions(text, length, sizeof text, 40, library, scratch), 0);
  EXPECT_STREQ(text, "((1234)*(1234)*(1234))");
  EXPECT_EQ(length, 22);
  std::strcpy(text, "[F](123456789)");
  length = 14;
  EXPECT_EQ(ExpandUserFunctions(text, length, sizeof text, 40, library, scratch), ERR_OUT_OF_RANGE);
  EXPECT_STREQ(text, "[F](123456789)");
}

// The evaluator keeps the work of a text; every change of the functions it calls takes effect at once, whichever
// way the list is changed, and so do failures and recursion.
TEST(UserFunctions, EveryChangeOfTheFunctionsTakesEffectOnTextsEvaluatedBefore) {
  ExpressionEvaluator evaluator;
  UserFunctionLibrary& library = evaluator.Functions();
  library.Append("F", "X^2");
  library.Append("G", "[F](X)+1");
  const char* text = "[G](3)*2";
  short status = 0;
  for (int round = 0; round < 2; ++round) EXPECT_EQ(Evaluate(evaluator, text), 20);
  library.Replace(0, "F", "X*10");
  EXPECT_EQ(Evaluate(evaluator, text), 62);
  library.Remove(0);  // G calls a name nobody defines now
  Evaluate(evaluator, text, &status);
  EXPECT_EQ(status, ERR_UNINTELLIGIBLE);
  library.Append("F", "X-1");  // a function calls only those before it in the list
  Evaluate(evaluator, text, &status);
  EXPECT_EQ(status, ERR_UNINTELLIGIBLE);
  EXPECT_EQ(Evaluate(evaluator, "[F](3)*2"), 4);
  library.Clear();
  Evaluate(evaluator, text, &status);
  EXPECT_EQ(status, ERR_UNINTELLIGIBLE);

  // A list assigned or moved in (a document's functions), and one read from a file block.
  UserFunctionLibrary other;
  other.Append("G", "X/4");
  library = other;
  EXPECT_EQ(Evaluate(evaluator, text), 1.5);
  other.Replace(0, "G", "X/2");
  library = std::move(other);
  EXPECT_EQ(Evaluate(evaluator, text), 3);
  UserFunctionLibrary written;
  written.Append("G", "X+X");
  BinWriter out;
  written.Write(out);
  BinReader in(out.Data());
  ASSERT_TRUE(library.Read(in));
  EXPECT_EQ(Evaluate(evaluator, text), 12);

  // Recursion and failures stay what they were, however often the text is evaluated.
  library.Append("R", "[R](X)+1");
  for (int round = 0; round < 2; ++round) {
    status = 0;
    EXPECT_EQ(Evaluate(evaluator, "[R](1)", &status), 0);
    EXPECT_EQ(status, ERR_OUT_OF_RANGE);
    Evaluate(evaluator, "(2+[G](1)", &status);
    EXPECT_EQ(status, ERR_WRONG_MATCH);
  }
}

TEST(UserFunctions, NamesInUse) {
  UserFunctionLibrary library;
  library.Append("F", "X");
  for (const char* used : {"F", "SIN", "T", "TIME", "SQRT", "MAX"}) EXPECT_TRUE(library.IsFunctionNameUsed(used)) << used;
  for (const char* free : {"G", "sin", "FF"}) EXPECT_FALSE(library.IsFunctionNameUsed(free)) << free;
}

TEST(UserFunctions, BlockRoundTripAndDamagedBlocks) {
  UserFunctionLibrary library;
  library.Append("F", "X^2");
  library.Append("ABCDEFGHI", std::string(60, 'X'));
  BinWriter out;
  library.Write(out);
  ASSERT_EQ(out.Size(), 2 + 2 * USER_FUNCTION_RECORD_SIZE);
  EXPECT_EQ(out.Data()[2], 'X');
  EXPECT_EQ(out.Data()[2 + 61], 'F');

  UserFunctionLibrary read;
  read.Append("OLD", "X");
  BinReader in(out.Data());
  ASSERT_TRUE(read.Read(in));
  ASSERT_EQ(read.Count(), 2);
  EXPECT_EQ(read.At(0).name, "F");
  EXPECT_EQ(read.At(0).body, "X^2");
  EXPECT_EQ(read.At(1).name, "ABCDEFGHI");
  EXPECT_EQ(read.At(1).body, std::string(60, 'X'));

  // A count beyond the bytes, a negative count and a cut record leave the list as it was.
  std::vector<uint8_t> bytes = out.Data();
  for (int16_t count : {int16_t{3}, int16_t{-1}, int16_t{32767}}) {
    PutI16(bytes, 0, count);
    UserFunctionLibrary damaged;
    damaged.Append("OLD", "X");
    BinReader bad(bytes);
    EXPECT_FALSE(damaged.Read(bad)) << count;
    ASSERT_EQ(damaged.Count(), 1);
    EXPECT_EQ(damaged.At(0).name, "OLD");
  }
  // A body or a name that runs to the end of its field without its terminator is damage: the block is refused.
  for (std::size_t field : {std::size_t{0}, std::size_t{1}}) {
    std::vector<uint8_t> full(2 + USER_FUNCTION_RECORD_SIZE, 0);
    full[0] = 1;
    const std::size_t begin = field == 0 ? 2 : 2 + USER_FUNCTION_BODY_MAX + 1;
    const std::size_t width = field == 0 ? USER_FUNCTION_BODY_MAX + 1 : USER_FUNCTION_NAME_MAX + 1;
    std::fill_n(full.begin() + static_cast<std::ptrdiff_t>(begin), width, 'Y');
    UserFunctionLibrary unterminated;
    unterminated.Append("OLD", "X");
    BinReader fullIn(full);
    EXPECT_FALSE(unterminated.Read(fullIn)) << field;
    EXPECT_FALSE(fullIn.Ok());
    ASSERT_EQ(unterminated.Count(), 1);
    EXPECT_EQ(unterminated.At(0).name, "OLD");
  }
}

TEST(UserFunctions, TheRecordIsBodyNameAndAZeroLink) {
  UserFunctionLibrary library;
  library.Append("KVAD", "X*X");
  BinWriter out;
  library.Write(out);
  const std::vector<uint8_t>& b = out.Data();
  ASSERT_EQ(b.size(), 2 + USER_FUNCTION_RECORD_SIZE);
  EXPECT_EQ(I16At(b, 0), 1);
  EXPECT_EQ(TextAt(b, 2, 61), "X*X");
  EXPECT_EQ(b[2 + 60], 0);
  EXPECT_EQ(TextAt(b, 2 + 61, 10), "KVAD");
  EXPECT_EQ(b[2 + 61 + 9], 0);
  EXPECT_EQ(I32At(b, 2 + 71), 0);
}

// Seven records of four reals each: lower, value, upper and stop-at, in the parameters' order.
TEST(AnimationParameters, FieldsLieAtTheirOffsets) {
  AnimationParameters params;
  params[PARAM_PERCENT] = {-1, 0.25L, 3, 2};
  BinWriter out;
  params.Write(out);
  const std::vector<uint8_t>& b = out.Data();
  ASSERT_EQ(b.size(), 280u);
  const size_t percent = 4 * 40;
  EXPECT_EQ(Real80At(b, percent), -1);
  EXPECT_EQ(Real80At(b, percent + 10), 0.25L);
  EXPECT_EQ(Real80At(b, percent + 20), 3);
  EXPECT_EQ(Real80At(b, percent + 30), 2);
  EXPECT_EQ(Real80At(b, 10), Real{2} / 3);  // "#"
  EXPECT_EQ(Real80At(b, 6 * 40 + 10), 0);   // "[t]"
  EXPECT_EQ(Real80At(b, 6 * 40 + 30), 8);
}

TEST(AnimationParameters, RecordsRoundTrip) {
  AnimationParameters params;
  params[PARAM_PERCENT] = {-1, 0.25L, 3, 2};
  BinWriter out;
  params.Write(out);
  ASSERT_EQ(out.Size(), 7 * ANIMATION_PARAMETER_RECORD_SIZE);
  AnimationParameters read;
  BinReader in(out.Data());
  ASSERT_TRUE(read.Read(in));
  EXPECT_EQ(read[PARAM_PERCENT].lower, -1);
  EXPECT_EQ(read[PARAM_PERCENT].value, 0.25L);
  EXPECT_EQ(read[PARAM_PERCENT].upper, 3);
  EXPECT_EQ(read[PARAM_PERCENT].stopAt, 2);
  EXPECT_EQ(read.Value(PARAM_HASH), params.Value(PARAM_HASH));
  BinReader shortIn(out.Data().data(), out.Size() - 1);
  AnimationParameters untouched;
  EXPECT_FALSE(untouched.Read(shortIn));
  EXPECT_EQ(untouched[PARAM_PERCENT].value, 0.5L);
}

// A document's parameter records: whole ones, or in older files three reals each with the stop-at values kept;
// a block that is short, holds a number that is not finite or counts more than seven records changes nothing and
// fails the reader.
TEST(AnimationParameters, DocumentRecordsOfBothFormsAndTheirRefusals) {
  constexpr Real kInf = std::numeric_limits<Real>::infinity();
  struct Case {
    const char* name;
    bool withStops;
    int count;
    std::vector<Real> reals;  // the block, record after record
    bool read;
  };
  const Case cases[] = {
      {"two whole records", true, 2, {-1, 0.25L, 3, 2, 4, 5, 6, 7}, true},
      {"three older records", false, 3, {-1, 0.25L, 3, 10, 11, 12, 20, 21, 22}, true},
      {"no records", false, 0, {}, true},
      {"an older block one real short", false, 2, {-1, 0.25L, 3, 10, 11}, false},
      {"a whole block one real short", true, 1, {-1, 0.25L, 3}, false},
      {"an infinite upper bound", false, 1, {-1, 0.25L, kInf}, false},
      {"a stop-at value that is no number", true, 1, {-1, 0.25L, 3, std::nan("")}, false},
      {"eight records", true, 8, std::vector<Real>(32, 1), false},
      {"a negative count", true, -1, {}, false},
  };
  for (const Case& c : cases) {
    AnimationParameters params;
    params[PARAM_HASH].stopAt = 4.5L;
    params[PARAM_DOLLAR].stopAt = 5.5L;
    const AnimationParameters before = params;
    BinWriter out;
    for (Real x : c.reals) out.Real80(x);
    BinReader in(out.Data());
    EXPECT_EQ(params.ReadDocumentRecords(in, c.withStops, c.count), c.read) << c.name;
    EXPECT_EQ(in.Ok(), c.read) << c.name;
    const int recordSize = c.withStops ? 4 : 3;
    for (int i = 0; i < ANIMATION_PARAMETER_COUNT; ++i) {
      const AnimationParameter& p = params[i];
      if (!c.read || i >= c.count) {
        EXPECT_EQ(p.lower, before[i].lower) << c.name << " " << i;
        EXPECT_EQ(p.value, before[i].value) << c.name << " " << i;
        EXPECT_EQ(p.upper, before[i].upper) << c.name << " " << i;
        EXPECT_EQ(p.stopAt, before[i].stopAt) << c.name << " " << i;
        continue;
      }
      const std::size_t at = static_cast<std::size_t>(i * recordSize);
      EXPECT_EQ(p.lower, c.reals[at]) << c.name << " " << i;
      EXPECT_EQ(p.value, c.reals[at + 1]) << c.name << " " << i;
      EXPECT_EQ(p.upper, c.reals[at + 2]) << c.name << " " << i;
      EXPECT_EQ(p.stopAt, c.withStops ? c.reals[at + 3] : before[i].stopAt) << c.name << " " << i;
    }
  }
}

TEST(MeasureTexts, ReplaceLabelsOutsideBrackets) {
  std::vector<std::string> texts = {"[SIN](<ABS)", "AB+A'+A_1", "[X](A)", std::string(59, '1') + "+A"};
  EXPECT_EQ(ReplaceInMeasureTexts(texts, "S", "T"), 0);
  EXPECT_EQ(texts[0], "[SIN](<ABT)");
  EXPECT_EQ(ReplaceInMeasureTexts(texts, "A", "P'_12"), 1);
  EXPECT_EQ(texts[0], "[SIN](<P'_12BT)");
  EXPECT_EQ(texts[1], "P'_12B+A'+A_1");
  EXPECT_EQ(texts[2], "[X](P'_12)");
  EXPECT_EQ(texts[3], "[TOOLONG]");
  // Swapping through placeholders is not needed; texts that are no labels change nothing.
  EXPECT_EQ(ReplaceInMeasureTexts(texts, "```", ";;;"), 0);
  EXPECT_EQ(texts[1], "P'_12B+A'+A_1");
}

}  // namespace
