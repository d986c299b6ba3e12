// Carrying a macro step from the macro figure to a target figure: every operand family, the texts and the counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/MacroRemap.h"
#include "figure/StepCodes.h"
#include "tests/figure/HeadlessFigure.h"

namespace {

// The macro figure: A (0, 0), B (4, 0), C (0, 3); lines AB (0), CB (1, listed from C) and AC (2); the circle
// about A through B (0).
// The target: A (9, 9), B (0, 0), C (4, 0), D (0, 3); lines AB (0), CD (1, listed from C) and BC (2); the
// circles about A through B (0) and about B through C (1). There is no line BD.
// Macro points 0, 1, 2 map onto target points 1, 2, 3 (labels B, C, D); macro point 3 has no image.
class MacroRemapTest : public ::testing::Test {
 protected:
  MacroRemapTest() {
    for (auto [x, y] : {std::pair{0, 0}, {4, 0}, {0, 3}}) EXPECT_EQ(macro_.Point(x, y), 0);
    for (std::vector<short> line : {std::vector<short>{0, 1}, {2, 1}, {0, 2}}) {
      EXPECT_EQ(macro_.Run(STEP_SEGMENTS, {line[0], line[1], -1, 0, 0, 0}), 0);
    }
    EXPECT_EQ(macro_.Run(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0}), 0);

    for (auto [x, y] : {std::pair{9, 9}, {0, 0}, {4, 0}, {0, 3}}) EXPECT_EQ(target_.Point(x, y), 0);
    for (std::vector<short> line : {std::vector<short>{0, 1}, {2, 3}, {1, 2}}) {
      EXPECT_EQ(target_.Run(STEP_SEGMENTS, {line[0], line[1], -1, 0, 0, 0}), 0);
    }
    EXPECT_EQ(target_.Run(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0}), 0);
    EXPECT_EQ(target_.Run(STEP_CIRCLE_CENTRE_POINT, {1, 2, -1, 0, 0, 0}), 0);

    map_.points[0] = 1;
    map_.points[1] = 2;
    map_.points[2] = 3;
  }

  HeadlessFigure macro_;
  HeadlessFigure target_;
  MacroMapping map_;
};

struct RemapCase {
  const char* name;
  StepCode code;
  std::vector<short> operands;
  short status;
  std::vector<short> expected;  // the first operands after a successful remapping
};

// Rewrites the case's step: its status, and on success its first operands.
void ExpectRemapped(const RemapCase& c, const HeadlessFigure& macro, const HeadlessFigure& target,
                    const MacroMapping& map) {
  ConstructionStep step = HeadlessFigure::MakeStep(c.code, c.operands);
  EXPECT_EQ(RemapStep(step, macro, target, map), c.status);
  if (c.status != 0) return;
  for (std::size_t k = 0; k < c.expected.size(); ++k) EXPECT_EQ(step.operands[k], c.expected[k]) << "operand " << k;
}

class RemapStepTable : public MacroRemapTest, public ::testing::WithParamInterface<RemapCase> {};

TEST_P(RemapStepTable, RewritesTheOperandsOfItsFamily) {
  ExpectRemapped(GetParam(), macro_, target_, map_);
}

INSTANTIATE_TEST_SUITE_P(
    Families, RemapStepTable,
    ::testing::Values(
        RemapCase{"TwoPoints", STEP_SEGMENTS, {0, 1, -1, 0, 0, 0}, 0, {1, 2, -1, 0, 0, 0}},
        RemapCase{"TwoPointsOneWithoutImage", STEP_SEGMENTS, {0, 3, -1}, ERR_UNINTELLIGIBLE, {}},
        RemapCase{"TwoPointsOneMissing", STEP_SEGMENTS, {0, -1, -1}, ERR_UNINTELLIGIBLE, {}},
        RemapCase{"ThreePoints", STEP_CIRCUMCIRCLE, {0, 1, 2, -1}, 0, {1, 2, 3, -1}},
        RemapCase{"PointOnSegment", STEP_POINT_ON_SEGMENT, {0, 1, 0}, 0, {1, 2, 2}},
        RemapCase{"PointOnSegmentListedTheOtherWay", STEP_POINT_ON_SEGMENT, {1, 2, 1}, 0, {2, 3, 1}},
        RemapCase{"PointOnASegmentTheTargetLacks", STEP_POINT_ON_SEGMENT, {0, 2, 2}, ERR_UNINTELLIGIBLE, {}},
        RemapCase{"PointOnCircle", STEP_POINT_ON_CIRCLE_AT_ANGLE, {0, 1, 0}, 0, {1, 2, 1}},
        RemapCase{"TwoLinesMeet", STEP_LINE_LINE_INTERSECTION, {0, 1, 1, 2, 0, 1, -1}, 0, {1, 2, 2, 3, 2, 1, -1}},
        RemapCase{"SharedPointOfTwoLines", STEP_LINE_LINE_INTERSECTION, {0, 1, 1, 2, 0, 1, 1}, 0,
                  {1, 2, 2, 3, 2, 1, 2}},
        RemapCase{"Perpendicular", STEP_PERPENDICULAR, {2, 0, 1, 0}, 0, {3, 1, 2, 2}},
        RemapCase{"TangentsFromAPoint", STEP_TANGENTS_FROM_POINT, {0, 1, 2, 0}, 0, {1, 2, 3, 1}},
        RemapCase{"IncircleNeedsAllThreeSides", STEP_INCIRCLE, {0, 1, 2, 0, 1, 2}, ERR_UNINTELLIGIBLE, {}},
        RemapCase{"ExtendedLineSameWay", STEP_EXTEND_SEGMENT, {5, 0}, 0, {5, 2}},
        RemapCase{"ExtendedLineTheOtherWay", STEP_EXTEND_SEGMENT, {5, 1}, 0, {-5, 1}},
        RemapCase{"ExtendedLineUnknown", STEP_EXTEND_SEGMENT, {5, 7}, ERR_UNINTELLIGIBLE, {}},
        RemapCase{"DeletedPoints", STEP_DELETE_POINT, {0, 1, 2, -1}, 0, {1, 2, 3, -1}},
        RemapCase{"DeletedPointWithoutImage", STEP_DELETE_POINT, {0, 3, -1}, ERR_UNINTELLIGIBLE, {}},
        RemapCase{"DeletedLines", STEP_DELETE_LINE, {0, 1, 0, 1, 2, 1, -1}, 0, {1, 2, 2, 2, 3, 1, -1}},
        RemapCase{"DeletedCircle", STEP_DELETE_CIRCLE, {0, 1, 0, -1}, 0, {1, 2, 1, -1}},
        RemapCase{"AttributesOfACircle", STEP_SET_ATTRIBUTES, {1, 5, 6, 7, 0}, 0, {1, 5, 6, 7, 1}},
        RemapCase{"CentreOnly", STEP_CIRCLE_CENTRE_RADIUS, {0, 7, 8}, 0, {1, 7, 8}},
        RemapCase{"NeverFailing", STEP_SPHERE_TANGENTS_FROM_POINT, {0, 3, 1}, 0, {1, -1, 2}},
        RemapCase{"NotInTheTable", STEP_POINT_FROM_COORDINATES, {-1, 5, 7}, 0, {-1, 5, 7}},
        RemapCase{"VectorSum", STEP_VECTOR_SUM, {1, 0, 1, 2, -1}, 0, {1, 1, 2, 3, -1}},
        RemapCase{"RelativePointOfTwo", STEP_POINT_RELATIVE_3D, {1, 0, 1, 2}, 0, {1, 1, 2, 2}},
        RemapCase{"RelativePointOfFour", STEP_POINT_RELATIVE_3D, {3, 0, 1, 2, 0}, 0, {3, 1, 2, 3, 1}}),
    [](const ::testing::TestParamInfo<RemapCase>& row) { return std::string(row.param.name); });

// A line attribute step (variant 1) names lines of the macro figure, not points: each becomes the target's line
// through the images of its end points, and one without such a line fails the step.
TEST_F(MacroRemapTest, TheAttributesOfLinesFollowTheLines) {
  ConstructionStep step = HeadlessFigure::MakeStep(STEP_SET_ATTRIBUTES, {2, 5, 6, 7, 0, 1});
  step.variant = 1;
  ASSERT_EQ(RemapStep(step, macro_, target_, map_), 0);
  // AB goes onto BC (2), CB onto DC, the target's CD (1).
  EXPECT_EQ(step.operands[4], 2);
  EXPECT_EQ(step.operands[5], 1);
  ConstructionStep without = HeadlessFigure::MakeStep(STEP_SET_ATTRIBUTES, {1, 5, 6, 7, 2});
  without.variant = 1;
  EXPECT_EQ(RemapStep(without, macro_, target_, map_), ERR_UNINTELLIGIBLE);  // AC would be BD
}

TEST_F(MacroRemapTest, TheCountsNameTheTargetsTables) {
  map_.pointOffset = 1;
  map_.segmentOffset = 0;
  map_.circleOffset = 1;
  ConstructionStep step = HeadlessFigure::MakeStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0});
  step.pointMark = 2;
  step.segmentMark = 2;
  step.circleMark = 0;
  ASSERT_EQ(RemapStep(step, macro_, target_, map_), 0);
  EXPECT_EQ(step.pointMark, 3);
  EXPECT_EQ(step.segmentMark, 2);
  EXPECT_EQ(step.circleMark, 1);
}

TEST_F(MacroRemapTest, TheTextsFollowTheImages) {
  ConstructionStep step = HeadlessFigure::MakeStep(STEP_POINT_ON_SEGMENT, {0, 1, 0}, {"c / 4", "", "ab"});
  ASSERT_EQ(RemapStep(step, macro_, target_, map_), 0);
  EXPECT_EQ(StepTextPiece(step, 0), "D/4");
  EXPECT_EQ(StepTextPiece(step, 1), "");
  EXPECT_EQ(StepTextPiece(step, 2), "BC");
}

TEST_F(MacroRemapTest, TheVectorSumsTextIsMadeFromItsPoints) {
  ConstructionStep step = HeadlessFigure::MakeStep(STEP_VECTOR_SUM, {2, 0, 1, 1, 2, 0}, {"AB,BC;A"});
  ASSERT_EQ(RemapStep(step, macro_, target_, map_), 0);
  EXPECT_EQ(StepTextPiece(step, 0), "BC,CD;B");
}

TEST_F(MacroRemapTest, ATextNamingAPointWithoutImageFailsTheStep) {
  // Point 3 of the target exists, but the macro figure has no D.
  ConstructionStep step = HeadlessFigure::MakeStep(STEP_POINT_ON_SEGMENT, {0, 1, 0}, {"D"});
  EXPECT_EQ(RemapStep(step, macro_, target_, map_), ERR_UNINTELLIGIBLE);
}

// The curves of the hyperbolic plane, as their records: the macro figure's equidistant curve of line AB through C
// (0) and horocycle touching AB at A through C (0); in the target a curve that no image names comes first, then
// the images: the equidistant curve of line BC through D (1) and the horocycle touching BC at B through D (1).
class MacroCurveRemapTest : public MacroRemapTest {
 protected:
  MacroCurveRemapTest() {
    AddCurve(macro_, false, {0, 2}, 2);
    AddCurve(macro_, true, {0, 1, 2}, 2);
    AddCurve(target_, false, {0, 0}, 0);
    AddCurve(target_, true, {0, 1, 0}, 0);
    AddCurve(target_, false, {2, 3}, 3);
    AddCurve(target_, true, {1, 2, 3}, 3);
  }
  // A curve through `point` whose references are the base line and point (equidistant curves) or the two tangent
  // points and the point (horocycles).
  static void AddCurve(HeadlessFigure& figure, bool horocycle, std::vector<short> references, short point) {
    FigureObjectTables& tables = figure.Objects();
    SegmentRecord* record = horocycle ? tables.horocycles.Append() : tables.hypercycles.Append();
    ASSERT_NE(record, nullptr);
    record->count = 1;
    record->points[1] = point;
    record->alive = 1;
    const int index = horocycle ? tables.horocycles.Last() : tables.hypercycles.Last();
    std::vector<HyperbolicCurve>& curves = horocycle ? tables.horocycleCurves : tables.hypercycleCurves;
    HyperbolicCurve& curve = curves[static_cast<std::size_t>(index)];
    for (std::size_t k = 0; k < references.size(); ++k) curve.references[k] = references[k];
  }
};

class RemapCurveTable : public MacroCurveRemapTest, public ::testing::WithParamInterface<RemapCase> {};

TEST_P(RemapCurveTable, FindsTheTargetsCurvesThroughTheImages) {
  ExpectRemapped(GetParam(), macro_, target_, map_);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, RemapCurveTable,
    ::testing::Values(
        RemapCase{"LineAndEquidistant", STEP_LINE_EQUIDISTANT_INTERSECTION, {0, 0, -1}, 0, {2, 1, -1}},
        RemapCase{"CircleAndEquidistantWithAPoint", STEP_CIRCLE_EQUIDISTANT_INTERSECTION, {0, 0, 2}, 0, {1, 1, 3}},
        RemapCase{"TwoEquidistants", STEP_EQUIDISTANT_EQUIDISTANT_INTERSECTION, {0, 0, -1}, 0, {1, 1, -1}},
        RemapCase{"TwoHorocycles", STEP_HOROCYCLE_HOROCYCLE_INTERSECTION, {0, 0, -1}, 0, {1, 1, -1}},
        RemapCase{"LineAndHorocycle", STEP_LINE_HOROCYCLE_INTERSECTION, {0, 0, -1}, 0, {2, 1, -1}},
        RemapCase{"CircleAndHorocycle", STEP_CIRCLE_HOROCYCLE_INTERSECTION, {0, 0, -1}, 0, {1, 1, -1}},
        RemapCase{"EquidistantAndHorocycle", STEP_HOROCYCLE_EQUIDISTANT_INTERSECTION, {0, 0, 1}, 0, {1, 1, 2}},
        RemapCase{"ALineTheTargetLacks", STEP_LINE_EQUIDISTANT_INTERSECTION, {2, 0, -1}, ERR_UNINTELLIGIBLE, {}},
        RemapCase{"NoSuchEquidistant", STEP_LINE_EQUIDISTANT_INTERSECTION, {0, 1, -1}, ERR_UNINTELLIGIBLE, {}},
        RemapCase{"NoSuchHorocycle", STEP_LINE_HOROCYCLE_INTERSECTION, {0, 1, -1}, ERR_UNINTELLIGIBLE, {}},
        RemapCase{"ASharedPointWithoutImage", STEP_HOROCYCLE_HOROCYCLE_INTERSECTION, {0, 0, 3}, ERR_UNINTELLIGIBLE,
                  {}}),
    [](const ::testing::TestParamInfo<RemapCase>& row) { return std::string(row.param.name); });

// Surfaces of a space macro: the macro's surfaces 1 and 3 were made again in the target as 4 and 7.
class RemapSurfaceTable : public MacroRemapTest, public ::testing::WithParamInterface<RemapCase> {};

TEST_P(RemapSurfaceTable, NamesTheSurfacesTheApplicationMade) {
  map_.SetSurface(1, 4);
  map_.SetSurface(3, 7);
  ExpectRemapped(GetParam(), macro_, target_, map_);
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, RemapSurfaceTable,
    ::testing::Values(
        RemapCase{"LineAndSphere", STEP_LINE_SPHERE_INTERSECTION, {0, 1, 2, 0, -1, -1, -1, 0, 3, 1}, 0,
                  {1, 2, 3, 1, -1, -1, -1, 0, 7, 4}},
        // A surface the macro did not make has no image; the step then meets nothing in the target.
        RemapCase{"ASurfaceFromBeforeTheMacro", STEP_LINE_DISK_INTERSECTION, {0, 1, 2, 0, 1, -1, -1, -1, -1, 2}, 0,
                  {1, 2, 3, 1, 2, -1, -1, -1, -1, -1}},
        RemapCase{"DeletedSurface", STEP_DELETE_ROUND_SURFACE, {3, -1}, 0, {7, -1}},
        RemapCase{"DeletingASurfaceWithoutImage", STEP_DELETE_ROUND_SURFACE, {2, -1}, ERR_UNINTELLIGIBLE, {}},
        RemapCase{"SphereAndDisk", STEP_SPHERE_DISK_INTERSECTION, {0, 1, 2, 0, -1, 6, 1, 3}, 0,
                  {1, 2, 3, 1, -1, 6, 4, 7}},
        RemapCase{"SphereAndADiskWithoutImage", STEP_SPHERE_DISK_INTERSECTION, {0, 1, 2, 0, -1, 6, 1, 2},
                  ERR_UNINTELLIGIBLE, {}}),
    [](const ::testing::TestParamInfo<RemapCase>& row) { return std::string(row.param.name); });

struct TextCase {
  const char* text;
  short status;
  const char* expected;
};

class RemapExpressionTable : public MacroRemapTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(RemapExpressionTable, RewritesEveryLabel) {
  const TextCase& c = GetParam();
  macro_.Evaluator().Functions().Append("F", "X^2");
  std::string out = "left over";
  EXPECT_EQ(RemapExpressionText(c.text, macro_, target_, map_, out), c.status) << c.text;
  if (c.status == 0) {
    EXPECT_EQ(out, c.expected) << c.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, RemapExpressionTable,
                         ::testing::Values(TextCase{"", 0, ""}, TextCase{"0.5", 0, "0.5"},
                                           TextCase{"ab / 2", 0, "BC/2"},
                                           TextCase{"[SIN](30)+c", 0, "[SIN](30)+D"},
                                           TextCase{"#*A", 0, "#*B"},
                                           TextCase{"[F](a)", 0, "((B)^2)"},
                                           TextCase{"E", ERR_UNINTELLIGIBLE, ""},
                                           TextCase{"a1", ERR_UNINTELLIGIBLE, ""},
                                           TextCase{"A'", ERR_UNINTELLIGIBLE, ""},
                                           TextCase{"[SIN(30", ERR_UNINTELLIGIBLE, ""}));

TEST_F(MacroRemapTest, AUserFunctionMayNotGrowTheTextBeyondFortyCharacters) {
  macro_.Evaluator().Functions().Append("F", "X*X*X*X*X");
  std::string out;
  EXPECT_EQ(RemapExpressionText("[F](A+B+C+A+B+C)", macro_, target_, map_, out), ERR_OUT_OF_RANGE);
}

}  // namespace
