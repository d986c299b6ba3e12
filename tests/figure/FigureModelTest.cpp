/*
 * Runs a figure model without a window, through a small plane figure whose row table sends step
 * codes to two handlers. Its helpers fill a step record and pass it to ExecuteNewStep; the tests
 * then look at the result code, the done list, the point tables and the history text. The same
 * handlers serve construction and text, since the text comes from a replay that hands them a line
 * to fill. The fixture gives its tests four steps, 00 to 03, from which the later step numbers and
 * list sizes are counted.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "figure/FigureModel.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "figure/StepDispatcher.h"
#include "figure/TextBuffer.h"
#include "resources/StringIds.h"
#include "tests/figure/LentMeasureTexts.h"

namespace {

// A headless plane figure: free points and segments are all it computes.
short HeadlessPlaneFreePoint(StepRun& run) {
  const ConstructionStep& step = run.step;
  PointTables& points = run.Model().Points();
  // A negative index from the point tables becomes result 4. operands[0] carries the wanted label,
  // and -1 leaves the choice to the tables.
  if (points.AddPlanePoint({step.reals[0], step.reals[1]}, GROUP_FREE, step.operands[0]) < 0) return 4;
  // Without a line to fill, adding the point is the whole job.
  if (run.line) {
    // The coordinates go into a copy, so the executed step, which is const here, never carries
    // display text.
    ConstructionStep shown = step;
    char coordinates[40];
    // With %g a number takes at most 13 characters, as in -1.23457e-308, so the text needs at most
    // 2 * 13 + 4 characters and a terminator, 31 of the 40 bytes.
    std::snprintf(coordinates, sizeof coordinates, "(%g, %g)", static_cast<double>(step.reals[0]),
                  static_cast<double>(step.reals[1]));
    SetStepTextPiece(shown, 2, coordinates);
    RenderHistoryTemplate(run.line, GetHistoryTemplate(HT_FREE_POINT), 255, nullptr, 0, {&shown, &points, nullptr});
  }
  return 0;
}

short HeadlessPlaneSegments(StepRun& run) {
  const ConstructionStep& step = run.step;
  const PointTables& points = run.Model().Points();
  // Both ends must exist before anything is drawn up; with points 0 to 2, operands 0 and 7 give
  // result 2.
  if (!points.AllPointsExist(2, step.operands)) return 2;
  PatchedTemplate tpl(GetHistoryTemplate(HT_SEGMENTS));
  // Three step codes share this handler and differ in one word of the text; a code that is neither
  // lines nor rays reads as a segment.
  const StringId word = step.code == STEP_LINES ? STR_LINE_WORD : (step.code == STEP_RAYS ? STR_RAY_WORD : STR_SEGMENT_WORD);
  tpl.SetWord(0, word);
  RenderHistoryTemplate(run.line, tpl.View(), 255, nullptr, 0, {&step, &points, nullptr});
  return 0;
}

// Relabel steps have no row here, so the relabel tests rest on handling outside this table.
constexpr StepRow kHeadlessPlaneRows[] = {
    {.code = STEP_SEGMENTS, .execute = HeadlessPlaneSegments},
    {.code = STEP_LINES, .execute = HeadlessPlaneSegments},
    {.code = STEP_RAYS, .execute = HeadlessPlaneSegments},
    {.code = STEP_FREE_POINT, .execute = HeadlessPlaneFreePoint},
};

class HeadlessPlane : public FigureModel {
 public:
  HeadlessPlane() { BindSteps(MakeStepFamily("headless plane", kHeadlessPlaneRows)); }

  // Labels count from A = 0, so 15 asks for P; the default -1 takes the lowest free label.
  short AddPoint(Real x, Real y, short label = -1) {
    ConstructionStep step;
    NewConstructionStep(step, STEP_FREE_POINT, label, -1, -1, -1, -1, -1, x, y);
    return ExecuteNewStep(step);
  }

  short AddSegment(StepCode code, short a, short b) {
    ConstructionStep step;
    NewConstructionStep(step, code, a, b);
    // The pen reads back in the history text as "boja crno, debljina 1, stil ispunjeno"; the 1 is
    // the width.
    StoreStepPen(step, 3, PenSpec{0, 1, 0});
    return ExecuteNewStep(step);
  }
};

// The byte 0x9E cannot begin a UTF-8 character: these texts use a one-byte encoding and are
// compared byte for byte.
const char* const kSegmentLine = "du\x9E" "ina AB (boja crno, debljina 1, stil ispunjeno)";

class FigureModelTest : public ::testing::Test {
 protected:
  // Leaves points 0, 1 and 2 labelled A, B and C, and the segment AB as step 03. A fatal failure
  // here keeps the test body from running.
  void SetUp() override {
    ASSERT_EQ(figure.AddPoint(0, 0), 0);
    ASSERT_EQ(figure.AddPoint(3, 0), 0);
    ASSERT_EQ(figure.AddPoint(0, 4), 0);
    ASSERT_EQ(figure.AddSegment(STEP_SEGMENTS, 0, 1), 0);
  }

  std::string Label(int point) { return figure.Points().PointLabelText(point); }

  // Must stay declared before measures, which is built from it; members are also destroyed in
  // reverse order, so the figure outlives the texts lent to it.
  HeadlessPlane figure;
  LentMeasureTexts measures{figure};
};

// A command that begins its step in the history, fills it and hands it over runs that very step.
TEST_F(FigureModelTest, StepBegunInTheHistoryCanBeExecuted) {
  ConstructionStep& begun = figure.History().BeginStep(STEP_FREE_POINT);
  NewConstructionStep(begun, STEP_FREE_POINT, -1, -1, -1, -1, -1, -1, 5, 6);
  EXPECT_EQ(figure.ExecuteNewStep(begun), 0);
  // Four steps from SetUp and this one: a step already begun in the history must not be stored a
  // second time.
  ASSERT_EQ(figure.History().DoneList().size(), 5u);
  EXPECT_EQ(figure.History().DoneList().back().reals[1], 6);
  EXPECT_EQ(figure.Points().LastPoint(), 3);
  EXPECT_EQ(figure.Points().Arrays().plane[3].y, 6);
}

TEST_F(FigureModelTest, NumberedHistoryText) {
  EXPECT_EQ(figure.HistoryText(), std::string("00: pokretno A = (0, 0)\r\n"
                                              "01: pokretno B = (3, 0)\r\n"
                                              "02: pokretno C = (0, 4)\r\n"
                                              "03: ") +
                                      kSegmentLine + "\r\n");
  // Writing the text replays the steps, yet afterwards no step is left as current and the last
  // point is still 2, so the points were rebuilt and not appended.
  EXPECT_EQ(figure.History().CurrentStep(), nullptr);
  EXPECT_EQ(figure.Points().LastPoint(), 2);
}

TEST_F(FigureModelTest, UndoAndRedoRebuildTheFigure) {
  // Argument 0 undoes and -1 redoes. The first undo takes back the segment and the second point C,
  // so the redos bring back C before the segment.
  ASSERT_EQ(figure.History().UndoRedoStep(0), 1);
  ASSERT_EQ(figure.History().UndoRedoStep(0), 1);
  EXPECT_EQ(figure.Points().LastPoint(), 1);  // the replay made A and B only
  EXPECT_EQ(figure.Points().PointOfLabel(2), -1);
  EXPECT_EQ(figure.HistoryText(), "00: pokretno A = (0, 0)\r\n01: pokretno B = (3, 0)\r\n");
  ASSERT_EQ(figure.History().UndoRedoStep(-1), 1);
  ASSERT_EQ(figure.History().UndoRedoStep(-1), 1);
  EXPECT_EQ(figure.Points().LastPoint(), 2);
  EXPECT_EQ(figure.Points().Arrays().plane[2].y, 4);
  EXPECT_NE(figure.HistoryText().find(std::string("03: ") + kSegmentLine), std::string::npos);
}

TEST_F(FigureModelTest, FailedAndUnknownStepsAreDropped) {
  EXPECT_EQ(figure.AddSegment(STEP_LINES, 0, 7), 2);  // no point 7
  ConstructionStep unknown;
  NewConstructionStep(unknown, 23);
  EXPECT_EQ(figure.ExecuteNewStep(unknown), ERR_UNKNOWN_KIND);
  // Neither the failed line nor the unknown code 23 entered the list, which is why the ray that
  // follows is numbered 04.
  EXPECT_EQ(figure.History().DoneList().size(), 4u);
  EXPECT_EQ(figure.AddSegment(STEP_RAYS, 2, 0), 0);
  EXPECT_NE(figure.HistoryText().find("04: zraka CA (boja"), std::string::npos);
}

TEST_F(FigureModelTest, LabelledPointsKeepTheirLabelInEveryReplay) {
  ASSERT_EQ(figure.AddPoint(5, 5, 15), 0);  // P
  ASSERT_EQ(figure.AddPoint(6, 6), 0);      // the lowest free label: D
  EXPECT_EQ(Label(3), "P");
  EXPECT_EQ(Label(4), "D");
  figure.HistoryText();
  EXPECT_EQ(Label(3), "P");
  EXPECT_EQ(figure.Points().PointOfLabel(15), 3);
}

TEST_F(FigureModelTest, UnhandledStepOfAFileReadsImpossible) {
  // Works on a copy of the list, which is then put in place whole and so bypasses the check
  // ExecuteNewStep makes on a new step.
  StepList steps = figure.History().DoneList();
  ConstructionStep unknown;
  NewConstructionStep(unknown, 600);
  steps.insert(steps.begin() + 1, unknown);
  figure.History().ReplaceDoneList(steps);
  const std::string text = figure.HistoryText();
  // The unknown step keeps its number and gets a line of its own, and the replay goes on with B as
  // 02.
  EXPECT_NE(text.find("01: nemogu\xE6 korak\r\n02: pokretno B"), std::string::npos) << text;
}

TEST_F(FigureModelTest, NumberWidthAndFixedPrefix) {
  StepList steps;
  // The highest number is 149, so each number is padded to three digits; the shorter histories
  // above use two.
  for (int i = 0; i < 150; ++i) {
    ConstructionStep step;
    NewConstructionStep(step, STEP_FREE_POINT, -1, -1, -1, -1, -1, -1, i, 0);
    steps.push_back(step);
  }
  figure.History().ReplaceDoneList(steps);
  std::string text = figure.HistoryText();
  // rfind with position 0 matches at the very start or not at all, which makes it a prefix test.
  EXPECT_EQ(text.rfind("000: pokretno A = (0, 0)\r\n001: pokretno B", 0), 0u);
  EXPECT_NE(text.find("149: pokretno "), std::string::npos);
  // The argument is the index of the last hidden step: 147 hides 000 to 147 and the text opens
  // with 148.
  figure.History().SetFixedPrefix(147);
  text = figure.HistoryText();
  EXPECT_EQ(text.rfind("148: ", 0), 0u);
  EXPECT_EQ(figure.Points().LastPoint(), 149);  // hidden steps are replayed all the same
}

TEST_F(FigureModelTest, RelabelFollowsUndoAndRedoInMeasureTexts) {
  // Label A stands alone in the first two texts, but A', A_1 and A1 are other labels and must
  // survive. The P inside [PIE] must survive too when the undo turns P back into A.
  measures.texts = {"AB+A'", "[PIE](AC)", "A_1+A1"};
  // Lower case is accepted, so "a" finds A. No point is labelled P, which makes this a rename and
  // not a swap.
  ASSERT_EQ(figure.SwapOrRenameLabels("a", "P"), 0);
  EXPECT_EQ(Label(0), "P");
  EXPECT_EQ(measures.texts, (std::vector<std::string>{"PB+A'", "[PIE](PC)", "A_1+A1"}));
  EXPECT_NE(figure.HistoryText().find("04: premjesti oznaku A kod P\r\n"), std::string::npos);
  EXPECT_EQ(Label(0), "P");  // the replay relabels again

  ASSERT_EQ(figure.History().UndoRedoStep(0), 1);
  EXPECT_EQ(Label(0), "A");
  EXPECT_EQ(figure.Points().PointOfLabel(15), -1);
  EXPECT_EQ(measures.texts, (std::vector<std::string>{"AB+A'", "[PIE](AC)", "A_1+A1"}));

  ASSERT_EQ(figure.History().UndoRedoStep(-1), 1);
  EXPECT_EQ(Label(0), "P");
  EXPECT_EQ(measures.texts[0], "PB+A'");
}

TEST_F(FigureModelTest, SwapLabels) {
  measures.texts = {"AB-BA"};
  ASSERT_EQ(figure.SwapOrRenameLabels("A", "B"), 0);
  EXPECT_EQ(Label(0), "B");
  EXPECT_EQ(Label(1), "A");
  // Both labels have to change in one pass: replacing A by B and then B by A would turn the text
  // into AA-AA.
  EXPECT_EQ(measures.texts[0], "BA-AB");
  EXPECT_NE(figure.HistoryText().find("04: zamijeni oznake A i B\r\n"), std::string::npos);
}

TEST_F(FigureModelTest, RelabelRefusals) {
  // No point is labelled Q, so there is nothing to rename.
  EXPECT_EQ(figure.SwapOrRenameLabels("Q", "R"), 2);
  // Both names mean the same label once case is ignored.
  EXPECT_EQ(figure.SwapOrRenameLabels("B", "b"), 9);
  EXPECT_EQ(figure.SwapOrRenameLabels("C", "+"), 1);
  EXPECT_EQ(figure.RelabelPointTo(2, "c"), -2);
  // RelabelPointTo does not swap: a label held by another point is refused, while the point's own
  // label gives -2 above.
  EXPECT_EQ(figure.RelabelPointTo(2, "B"), 118);
  EXPECT_EQ(figure.RelabelPointTo(2, "#"), 1);
  // None of the refusals has left a step behind.
  EXPECT_EQ(figure.History().DoneList().size(), 4u);
  EXPECT_EQ(figure.RelabelPointTo(2, "d'"), 0);
  EXPECT_EQ(Label(2), "D'");
}

TEST_F(FigureModelTest, TooLongMeasureTextIsReported) {
  // The text has 60 characters; putting the four-character label in place of A would make it 63.
  // The whole text is then replaced by a marker.
  measures.texts = {std::string(58, '1') + "+A"};
  EXPECT_EQ(figure.RelabelPointTo(0, "Z\"99"), 142);
  EXPECT_EQ(measures.texts[0], "[TOOLONG]");
  EXPECT_EQ(figure.History().DoneList().size(), 5u);  // the step is committed all the same
}

TEST_F(FigureModelTest, ProtectedHistoryIsNotUndone) {
  // The check denies just the history permission, so the undo reports 0 steps and changes nothing;
  // a null check lifts the restriction.
  figure.SetPermissionCheck([](int mask) { return mask != HISTORY_PERMISSION_MASK; });
  EXPECT_EQ(figure.History().UndoRedoStep(0), 0);
  EXPECT_EQ(figure.History().DoneList().size(), 4u);
  figure.SetPermissionCheck(nullptr);
  EXPECT_EQ(figure.History().UndoRedoStep(0), 1);
}

TEST(UnsavedWork, EveryKindOfContentCounts) {
  EXPECT_FALSE(FigureNeedsSaving(true, FigureContent{}));
  FigureContent content;
  content.steps = 3;
  EXPECT_FALSE(FigureNeedsSaving(false, content));
  EXPECT_TRUE(FigureNeedsSaving(true, content));
  // Pointers to members let the loop set one kind at a time, so a kind left out of the decision
  // fails on its own.
  int FigureContent::*kinds[] = {&FigureContent::texts, &FigureContent::measureTexts, &FigureContent::userFunctions,
                                 &FigureContent::fills, &FigureContent::pictures};
  for (int FigureContent::*kind : kinds) {
    FigureContent only;
    only.*kind = 1;
    EXPECT_TRUE(FigureNeedsSaving(true, only));
  }
}

TEST(UnsavedWork, FigureWithoutStepsStillAsks) {
  HeadlessPlane figure;
  LentMeasureTexts measures(figure);
  EXPECT_FALSE(figure.NeedsSaving());
  measures.texts.push_back("2+2");
  figure.SetModified();
  EXPECT_TRUE(figure.NeedsSaving());
  figure.ClearDocument();
  EXPECT_FALSE(figure.NeedsSaving());
  // Fills are reported to the model through SetOtherContent, so they count although the history
  // has no steps.
  FigureContent fills;
  fills.fills = 2;
  figure.SetOtherContent(fills);
  figure.SetModified();
  EXPECT_TRUE(figure.NeedsSaving());
  EXPECT_EQ(figure.Title(), "nenaslovljena");
}

}  // namespace
