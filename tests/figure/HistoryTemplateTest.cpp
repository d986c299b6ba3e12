#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure/ConstructionStep.h"
#include "figure/HistoryTemplate.h"
#include "figure/PointTables.h"
#include "figure/StepExecutor.h"
#include "figure/TextBuffer.h"
#include "resources/StringIds.h"

namespace {

class HistoryTemplateTest : public ::testing::Test {
 protected:
  HistoryTemplateTest() : plane(POINT_CAPACITY), alive(POINT_CAPACITY), points(PointArrays{plane.data(), nullptr, alive.data()}) {
    NewConstructionStep(step, 111, 0, 1, 2, 0, 0, -1);  // pen (1, 1, 0) stored minus one
    context.step = &step;
    context.points = &points;
  }

  void AddPoints(int n) {
    for (int i = 0; i < n; ++i) points.AddPlanePoint({Real(i), 0}, 0, -1);
  }

  std::string Render(std::vector<short> words, size_t limit = 0, size_t capacity = 256, const Real* reals = nullptr,
                     int realCount = 0) {
    std::vector<char> buffer(capacity);
    TextBuffer line(buffer.data(), capacity);
    RenderHistoryTemplate(&line, {words.data(), words.size()}, limit, reals, realCount, context);
    EXPECT_LT(line.Size(), capacity);
    return line.Str();
  }

  std::vector<Point2> plane;
  std::vector<unsigned char> alive;
  PointTables points;
  ConstructionStep step;
  HistoryRenderContext context;
};

TEST_F(HistoryTemplateTest, EmptyAndNullLines) {
  EXPECT_EQ(Render({-1, 65, 66}), "");
  EXPECT_EQ(Render({}), "");
  const short words[] = {65, -1};
  RenderHistoryTemplate(nullptr, {words, 2}, 0, nullptr, 0, context);  // nothing wanted, nothing written
}

TEST_F(HistoryTemplateTest, CharacterAndMeaninglessCodes) {
  EXPECT_EQ(Render({65, 66, 67, 46, 32, 40, 41, 42, 43, 44, 45, 48, 49, 50, 58, 59, 61, 62, 88, 91, 93, 120, 123, 124,
                    125, -1}),
            "ABC. ()*+,-012:;=>X[]x{|}");
  EXPECT_EQ(Render({65, 19, 200, 47, 66, -1}), "AB");  // skipped without taking an argument
  EXPECT_EQ(Render({65, 17, 66, -1}), "A\r\nB");
}

TEST_F(HistoryTemplateTest, LabelCodes) {
  AddPoints(6);  // A..F
  EXPECT_EQ(Render({9, 8, 7, 16, -1}), "FEDC");
  EXPECT_EQ(Render({10, 11, 12, 13, -1}), "ABCA");
  EXPECT_EQ(Render({14, -1}), "A");
  EXPECT_EQ(Render({15, -1}), "");  // operand 5 is -1: no point
  EXPECT_EQ(Render({6, 4, 6, 6, 6, -1, 6, 7000, -1}), "E");  // beyond the last point: nothing
  EXPECT_EQ(Render({4, 0, 65, -1}), "A");
  EXPECT_EQ(Render({4, 3, -1}), "DEF");
  EXPECT_EQ(Render({25, 5, 3, -1}), "BCD...");
  EXPECT_EQ(Render({26, -1}), "A-F");
  EXPECT_EQ(Render({4, 40, -1}), "ABCDEF");  // more than there are points
}

TEST_F(HistoryTemplateTest, TextsNumbersAndReals) {
  SetStepText(step, std::string(40, 'a') + "bb");
  SetStepTextPiece(step, 2, "c");
  EXPECT_EQ(Render({3, 2, -1}), "cbb");
  EXPECT_EQ(Render({29, -1}), std::string(40, 'a') + "bbc");
  EXPECT_EQ(Render({23, -17, 32, 23, 9, -1}), "-17 9");
  const Real reals[] = {1.5, -0.25};
  EXPECT_EQ(Render({31, 1, 31, 2, 31, -3, -1}, 0, 256, reals, 2), "-0.25000");  // indexes 2 and -3 are not read
  AddPoints(1);
  points.Definition(0).parameter = 0.75;
  EXPECT_EQ(Render({24, -1}), "0.75000");
}

TEST_F(HistoryTemplateTest, PlaneEquation) {
  SetStepText(step, "1,-2,0.5,3");
  EXPECT_EQ(Render({28, -1}), "1x + -2y + 0.5z = 3");
  SetStepTextPiece(step, 2, "ABCD");  // the solid's labels after the equation
  EXPECT_EQ(Render({28, -1}), "1x + -2y + 0.5z = 3");
  // The cut command ends every part with a comma; the parts are typed expressions and are shown whole.
  SetStepText(step, "1,0,[SQRT](2),1/2,");
  SetStepTextPiece(step, 2, "ABCD");
  EXPECT_EQ(Render({28, -1}), "1x + 0y + [SQRT](2)z = 1/2");
  SetStepText(step, "0,0,1,-2*[PI],");
  EXPECT_EQ(Render({28, -1}), "0x + 0y + 1z = -2*[PI]");
}

TEST_F(HistoryTemplateTest, PenText) {
  EXPECT_EQ(Render({30, 3, -1}), "(boja bijelo, debljina 1, stil ispunjeno)");
  PenSpec pen{0, 1, 0};
  StoreStepPen(step, 3, pen);
  EXPECT_EQ(Render({30, 3, -1}), "(boja crno, debljina 1, stil ispunjeno)");
  pen = {4, 3, -1};
  StoreStepPen(step, 3, pen);
  EXPECT_EQ(Render({30, 3, -1}), "(boja crvena, debljina 3, stil nevidljiva)");
  pen = {24, 2, 4};
  StoreStepPen(step, 3, pen);
  EXPECT_EQ(Render({30, 3, -1}), "(boja burgundac, debljina 2, stil crtica-povlaka-crtica)");
  EXPECT_EQ(Render({30, 20, -1}), "(boja crno, debljina 0, stil ispunjeno)");  // no pen stored
  step.operands[30] = 40;  // colour 41 is no palette index
  EXPECT_EQ(Render({30, 30, -1}), "(boja , debljina 0, stil ispunjeno)");
  EXPECT_EQ(Render({30, 38, 65, -1}), "A");  // operands 38..40 run past the step
  EXPECT_EQ(Render({30, -2, 65, -1}), "A");
}

TEST_F(HistoryTemplateTest, ColoursStylesAndStrings) {
  EXPECT_EQ(Render({21, 0, 32, 21, 24, 32, 21, 25, 21, -1, -1}), "crno burgundac ");
  EXPECT_EQ(Render({22, 0, 32, 22, 1, 32, 22, -1, 32, 22, 6, -1}), "ispunjeno to\xE8kano nevidljiva ");
  EXPECT_EQ(Render({5, 851, 5, 32000, 5, 0, -1}), "KSK");
}

TEST_F(HistoryTemplateTest, LimitReplacesTheLine) {
  std::vector<short> forty(40, 65);
  forty.push_back(-1);
  EXPECT_EQ(Render(forty, 40), "iscrpljena domena");
  std::vector<short> thirtyNine(39, 65);
  thirtyNine.push_back(-1);
  EXPECT_EQ(Render(thirtyNine, 40), std::string(39, 'A'));
  EXPECT_EQ(Render(forty, 5), "iscrp");  // cut to the limit
}

TEST_F(HistoryTemplateTest, NeverWritesPastEitherBuffer) {
  points.AddLabelledPoints(POINT_CAPACITY, 0, false, 1, 2);
  // Every label of the figure: far more than the 2000-byte working buffer holds.
  const std::string all = Render({4, 7877, -1}, 0, 4096);
  EXPECT_EQ(all.size(), HISTORY_WORK_SIZE - 1);
  EXPECT_EQ(all.substr(0, 4), "BCDE");  // the last 7877 of 7878 points
  const std::string small = Render({4, 7877, -1}, 0, 8);
  EXPECT_EQ(small, "BCDEFGH");
  // A template that ends inside an argument stops there.
  EXPECT_EQ(Render({65, 5}), "A");
  EXPECT_EQ(Render({65, 25, 3}), "A");
}

TEST_F(HistoryTemplateTest, PatchedTemplates) {
  const short stored[] = {4, 3, 32, 61, 32, 5, 851, 40, 1, 41, 32, 23, 0, 32, 30, 3, -1};
  PatchedTemplate tpl({stored, sizeof stored / sizeof stored[0]});
  EXPECT_TRUE(tpl.SetWord(0, STR_TRIANGLE_CASE_WORDS.At(2)));
  EXPECT_TRUE(tpl.SetArgument(23, 0, 6));
  EXPECT_FALSE(tpl.SetArgument(23, 1, 6));    // there is one count only
  EXPECT_FALSE(tpl.SetArgument(32, 0, 6));    // a blank takes no argument
  EXPECT_FALSE(tpl.SetArgument(5, 0, 6, 1));  // a string takes one argument
  EXPECT_EQ(stored[6], 851);                  // the table itself is never written
  const HistoryTemplate view = tpl.View();
  EXPECT_EQ(Render(std::vector<short>(view.words, view.words + view.size)),
            " = SKS() 6 (boja bijelo, debljina 1, stil ispunjeno)");
  EXPECT_TRUE(tpl.EndBefore(30, 0));
  const HistoryTemplate cut = tpl.View();
  EXPECT_EQ(Render(std::vector<short>(cut.words, cut.words + cut.size)), " = SKS() 6 ");
  // Arguments that look like codes are skipped while searching.
  const short tricky[] = {23, 5, 5, 1, -1};
  PatchedTemplate second({tricky, 5});
  EXPECT_TRUE(second.SetWord(0, STR_TRIANGLE_CASE_WORDS.At(1)));
  EXPECT_EQ(second.View().words[2], 5);
  EXPECT_EQ(second.View().words[3], 851);
}

// Words are named strings: neither the template nor a step's run takes a number for one.
template <typename W>
concept PatchesAWord = requires(PatchedTemplate tpl, W word) { tpl.SetWord(0, word); };
template <typename W>
concept RendersWithAWord = requires(const StepRun& run, W word) { run.RenderWithWord(word); };
static_assert(PatchesAWord<StringId>);
static_assert(!PatchesAWord<int> && !PatchesAWord<short> && !PatchesAWord<long> && !PatchesAWord<unsigned>);
static_assert(RendersWithAWord<StringId>);
static_assert(!RendersWithAWord<int> && !RendersWithAWord<short> && !RendersWithAWord<long>);

TEST_F(HistoryTemplateTest, WordsGoThroughSetWordOnly) {
  struct Row {
    const char* name;
    int occurrence;
    StringId word;
    bool set;
    const char* line;
  };
  // "{851 KSK} {word}" with a count after them.
  const short stored[] = {5, 851, 32, 5, 0, 32, 23, 7, -1};
  const Row rows[] = {
      {"the first word replaced", 0, STR_LINE_WORD, true, "pravac  7"},
      {"the empty place filled", 1, STR_ARC, true, "KSK luk 7"},
      {"no third word", 2, STR_ARC, false, "KSK  7"},
      {"a word that names nothing", 0, HISTORY_NO_WORD, true, "  7"},
      {"past the end of a run", 1, STR_CIRCLE_RING_WORDS.At(3), true, "KSK  7"},
      {"a negative occurrence", -1, STR_ARC, false, "KSK  7"},
  };
  for (const Row& row : rows) {
    PatchedTemplate tpl({stored, sizeof stored / sizeof stored[0]});
    EXPECT_EQ(tpl.SetWord(row.occurrence, row.word), row.set) << row.name;
    const HistoryTemplate view = tpl.View();
    EXPECT_EQ(Render(std::vector<short>(view.words, view.words + view.size)), row.line) << row.name;
  }
  // The string code is not patched as a plain argument: that way a number would pass for a word.
  PatchedTemplate tpl({stored, sizeof stored / sizeof stored[0]});
  EXPECT_FALSE(tpl.SetArgument(HT_CODE_STRING, 0, 216));
  EXPECT_FALSE(tpl.SetArgument(HT_CODE_STRING, 1, 216));
  EXPECT_EQ(tpl.View().words[1], 851);
  EXPECT_EQ(tpl.View().words[4], 0);
}

}  // namespace
