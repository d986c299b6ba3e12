// The one typed-construction command's parts without a window: what a row proposes, how the typed labels are
// read, and the step it builds; and the shared command set's rows against the rows of their steps.
#include <gtest/gtest.h>

#include <string>

#include "base/StatusCodes.h"
#include "commands/SharedTypedRows.h"
#include "figure/BaseFigure.h"
#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "tests/support/TypedRowChecks.h"

namespace {

class TypedRowFigure : public ::testing::Test {
 protected:
  TypedRowFigure() {
    for (Point2 p : {Point2{0, 0}, Point2{1, 0}, Point2{0, 1}, Point2{1, 1}}) figure_.Points().AddPlanePoint(p, 1, -1);
  }
  BaseFigure figure_;
};

TEST_F(TypedRowFigure, ProposalsFollowTheFigure) {
  // A, B, C, D; D then gone (its slot is still the last one).
  figure_.Points().SetAlive(3, false);
  const TypedConstruction row{.code = STEP_APOLLONIUS_CIRCLE,
                              .fields = {{Proposed("2.5"), ToPiece(0)},
                                         {LabelFromLast(0), ToPoint(0)},
                                         {LabelFromLast(1), ToPoint(1)},
                                         {SlotLabelFromLast(0), ToPoint(2)},
                                         {FirstLabels(3), ToPiece(1)}}};
  std::string texts[kTypedFieldsMax];
  ProposeTypedTexts(figure_, row, texts);
  EXPECT_EQ(texts[0], "2.5");
  EXPECT_EQ(texts[1], "");  // the last point is gone
  EXPECT_EQ(texts[2], "C");
  EXPECT_EQ(texts[3], "D");  // the slot's label, gone or not
  EXPECT_EQ(texts[4], "ABC");
}

TEST_F(TypedRowFigure, TheStepTakesEachAnswerWhereTheRowSays) {
  figure_.SetCurrentPen(4, 2, 1);
  const TypedConstruction row{.code = STEP_MERIDIAN,
                              .fields = {{{}, ToPoint(0)}, {{}, ToPoint(2)}, {{}, ToPiece(1)}, {{}, ToPoint(1)}},
                              .fixed = {{5, 7}, {6, -3}},
                              .penAt = 10};
  const std::string texts[] = {"C", "A", "-71.0", "B"};
  ConstructionStep step;
  ASSERT_EQ(BuildTypedStep(figure_, row, texts, 1, step), 0);
  EXPECT_EQ(step.code, STEP_MERIDIAN);
  EXPECT_EQ(step.operands[0], 2);
  EXPECT_EQ(step.operands[1], 1);
  EXPECT_EQ(step.operands[2], 0);
  EXPECT_EQ(step.operands[3], -1);
  EXPECT_EQ(step.operands[5], 7);
  EXPECT_EQ(step.operands[6], -3);
  EXPECT_EQ(std::string(step.text[1]), "-71.0");
  EXPECT_EQ(std::string(step.text[0]), "");
  EXPECT_EQ(step.variant, 1);
  ConstructionStep penned;
  NewConstructionStep(penned, STEP_MERIDIAN);
  StoreStepPen(penned, 10, figure_.CurrentPen());
  for (int k = 10; k < 13; ++k) EXPECT_EQ(step.operands[k], penned.operands[k]) << k;
}

TEST_F(TypedRowFigure, LabelsAreReadAsTheRowSays) {
  figure_.Points().SetAlive(3, false);
  struct Case {
    const char* name;
    LabelReading reading;
    const char* text;
    short status;
    short point;
  };
  const Case cases[] = {
      {"exact label", LabelReading::Exact, "B", 0, 1},
      {"exact, no such point", LabelReading::Exact, "Q", ERR_NOT_FOUND, -1},
      {"exact, a point that is gone", LabelReading::Exact, "D", ERR_NOT_FOUND, -1},
      {"typed in lower case", LabelReading::Typed, "c", 0, 2},
      {"typed, two labels", LabelReading::Typed, "AB", ERR_UNINTELLIGIBLE, -1},
      {"typed, nothing", LabelReading::Typed, "", ERR_UNINTELLIGIBLE, -1},
      {"typed, a point that is gone", LabelReading::Typed, "D", ERR_UNINTELLIGIBLE, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TypedConstruction row{
        .code = STEP_DISK, .fields = {{{}, ToPiece(0)}, {{}, ToPoint(4)}}, .reading = c.reading};
    const std::string texts[] = {"1.0", c.text};
    ConstructionStep step;
    EXPECT_EQ(BuildTypedStep(figure_, row, texts, 0, step), c.status);
    if (c.status == 0) EXPECT_EQ(step.operands[4], c.point);
  }
}

TEST_F(TypedRowFigure, ATextOfSeveralLabelsFillsItsOperandsInOrder) {
  figure_.Points().SetAlive(3, false);
  struct Case {
    const char* text;
    short status;
    short points[3];
  };
  const Case cases[] = {
      {"CAB", 0, {2, 0, 1}},
      {"c a b", 0, {2, 0, 1}},
      {"ABCA", 0, {0, 1, 2}},                     // the labels past the third are not read
      {"AB", ERR_UNINTELLIGIBLE, {-1, -1, -1}},   // too few
      {"ABD", ERR_UNINTELLIGIBLE, {-1, -1, -1}},  // D is gone
      {"AQB", ERR_UNINTELLIGIBLE, {-1, -1, -1}},  // Q names no point
      {"", ERR_UNINTELLIGIBLE, {-1, -1, -1}},
  };
  const TypedConstruction row{.code = STEP_TRANSLATE_ALONG_NORMAL,
                              .fields = {{{}, ToPoints(0, 3)}, {{}, ToPiece(0)}, {{}, ToPoint(3)}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string texts[] = {c.text, "1.0", "A"};
    ConstructionStep step;
    EXPECT_EQ(BuildTypedStep(figure_, row, texts, 0, step), c.status);
    if (c.status != 0) continue;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(step.operands[k], c.points[k]) << k;
    EXPECT_EQ(step.operands[3], 0);  // the field after the list
    EXPECT_EQ(std::string(step.text[0]), "1.0");
  }
}

// A pair of points (a vector, an axis, a circle's centre and point) must be exactly two different existing
// points; a refused pair gives the row's own status, a refused count its own.
TEST_F(TypedRowFigure, APairNamesExactlyTwoDifferentPoints) {
  figure_.Points().SetAlive(3, false);
  struct Case {
    const char* text;
    bool read;
    short points[2];
  };
  const Case cases[] = {
      {"CA", true, {2, 0}},     {"b a", true, {1, 0}},    {"ABC", false, {}}, {"AA", false, {}},
      {"A", false, {}},         {"AD", false, {}},        {"AQ", false, {}},  {"", false, {}},
  };
  const TypedConstruction row{.code = STEP_GLIDE_REFLECTION,
                              .fields = {{{}, ToLabelsPiece(1)}, {{}, ToDistinctPoints(0, 2)}},
                              .refused = ERR_CONTRADICTORY_DATA};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string texts[] = {"a-c", c.text};
    ConstructionStep step;
    EXPECT_EQ(BuildTypedStep(figure_, row, texts, 0, step), c.read ? 0 : ERR_CONTRADICTORY_DATA);
    if (!c.read) continue;
    EXPECT_EQ(step.operands[0], c.points[0]);
    EXPECT_EQ(step.operands[1], c.points[1]);
    // A vertex list is stored in upper case, its other characters as typed.
    EXPECT_EQ(std::string(step.text[1]), "A-C");
  }
}

// A count is a whole number, typed as an expression of one if the user likes, within a short's range; the row's
// refusal status is for labels only.
TEST_F(TypedRowFigure, ACountIsAWholeNumber) {
  struct Case {
    const char* text;
    short status;
    short count;
  };
  const Case cases[] = {
      {"7", 0, 7},
      {"2*3+1", 0, 7},
      {"0", 0, 0},
      {"32767", 0, 32767},
      {"32768", ERR_UNINTELLIGIBLE, 0},
      {"2.5", ERR_UNINTELLIGIBLE, 0},
      {"q", ERR_UNINTELLIGIBLE, 0},
      {"", ERR_UNINTELLIGIBLE, 0},
  };
  const TypedConstruction row{.code = STEP_REGULAR_POLYGON,
                              .fields = {{{}, ToWhole(0)}, {{}, ToPiece(0)}},
                              .refused = ERR_NOT_FOUND};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string texts[] = {c.text, "1.0"};
    ConstructionStep step;
    EXPECT_EQ(BuildTypedStep(figure_, row, texts, 0, step), c.status);
    if (c.status == 0) EXPECT_EQ(step.operands[0], c.count);
  }
}

// Joined texts run through the step's pieces, each followed by a comma; the variant comes from the row's caller,
// and the completion runs last, on the built step, and may refuse it.
TEST_F(TypedRowFigure, JoinedTextsAndTheCompletion) {
  const TypedConstruction joined{.code = STEP_TETRAHEDRON,
                                 .fields = {{{}, ToJoinedText()}, {{}, ToJoinedText()}, {{}, ToJoinedText()}}};
  const std::string edges[] = {"1234567890123456789", "2.5", "sqrt(2)"};
  ConstructionStep step;
  ASSERT_EQ(BuildTypedStep(figure_, joined, edges, 0, step), 0);
  EXPECT_EQ(GetStepText(step), "1234567890123456789,2.5,sqrt(2),");

  static int completions = 0;
  const TypedConstruction completed{
      .code = STEP_REGULAR_POLYGON,
      .fields = {{{}, ToWhole(0)}, {{}, ToCompletion()}, {{}, ToPiece(0)}},
      .complete = [](BaseFigure&, const std::string* texts, ConstructionStep& built) -> short {
        ++completions;
        if (texts[1] != "ok") return ERR_OUT_OF_RANGE;
        built.operands[1] = static_cast<short>(2 * built.operands[0]);
        return 0;
      }};
  const std::string good[] = {"5", "ok", "1.0"};
  ASSERT_EQ(BuildTypedStep(figure_, completed, good, 1, step), 0);
  EXPECT_EQ(step.operands[1], 10);
  EXPECT_EQ(step.variant, 1);
  const std::string refused[] = {"5", "no", "1.0"};
  EXPECT_EQ(BuildTypedStep(figure_, completed, refused, 0, step), ERR_OUT_OF_RANGE);
  // A refused count stops the step before the completion.
  const std::string unread[] = {"five", "ok", "1.0"};
  EXPECT_EQ(BuildTypedStep(figure_, completed, unread, 0, step), ERR_UNINTELLIGIBLE);
  EXPECT_EQ(completions, 2);
}

TEST(SharedTypedRows, AgreeWithTheirStepsRows) {
  for (FigureGeometry geometry : {FigureGeometry::Euclidean, FigureGeometry::HyperbolicDisk}) {
    const PlaneFigure figure(geometry);
    ExpectTypedRowsAgreeWithSteps(figure, SharedTypedRows::All());
  }
  ExpectTypedRowsAgreeWithSteps(PlaneFigure(FigureGeometry::Euclidean), SharedTypedRows::EuclideanOnly());
}

}  // namespace
