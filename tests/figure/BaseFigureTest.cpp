/*
 * Drives a figure through construction steps and checks the status, the geometry, the numbering of
 * objects and the wording of the history. A step that succeeds joins the history list, from which
 * RebuildFigure, undo and redo build the figure again. A step that fails is not listed, yet it may
 * leave dead points, segments or circles behind. Later steps name objects by number, so these
 * reservations keep the numbers stable, and the indices expected here depend on the calls made
 * before them. Typed input enters one level higher, through DispatchInput, which turns a handler's
 * status into a message number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "figure/BaseFigure.h"
#include "figure/PolygonDataInput.h"
#include "tests/figure/HeadlessFigure.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "resources/Resources.h"

namespace {

constexpr Real kTol = 1e-9;

// The three texts are the measures in the order the step expects them; for STEP_TRIANGLE_HL the
// middle one plays no part. The mark is compared for status 0 alone.
struct TriangleCase {
  StepCode code;
  const char* a;
  const char* b;
  const char* c;
  short status;
  short mark;  // operand 20 on success (-1: not a side-based triangle)
};

class TriangleTable : public ::testing::TestWithParam<TriangleCase> {};

// The free point takes number 0, so the triangle owns points 1 to 3 and segments 0 to 2 whether or
// not it can be built.
TEST_P(TriangleTable, StatusMarkAndReservation) {
  const TriangleCase& tc = GetParam();
  HeadlessFigure f;
  ASSERT_EQ(f.Point(5, 5), 0);
  EXPECT_EQ(f.Run(tc.code, {-1, -1, -1, 0, 0, 0}, {tc.a, tc.b, tc.c}), tc.status);
  // Either way three points and three segments follow the free point.
  EXPECT_EQ(f.Points().LastPoint(), 3);
  EXPECT_EQ(f.Objects().segments.Last(), 2);
  if (tc.status == 0) {
    EXPECT_EQ(f.History().DoneList().back().operands[TRIANGLE_DEGENERATE_OPERAND], tc.mark);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(f.Points().PointExists(i));
    EXPECT_TRUE(f.Objects().segments[0].alive);
  } else {
    // The single entry is the free point's own step: a failed step reserves objects but is not
    // recorded.
    EXPECT_EQ(f.History().DoneList().size(), 1u);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(f.Points().PointExists(i));
    EXPECT_FALSE(f.Objects().segments[2].alive);
  }
}

// Sides 3, 4 and 7 make a flat triangle, since 3 + 4 = 7; it is accepted and marked 18, while 8
// breaks the triangle inequality and gives status 6. Two sides at 180 or 0 degrees are flat as
// well and get marks of their own. Two right angles never meet in the plane (17). A right triangle
// needs a hypotenuse longer than its leg, so 3 with 5 fails and 5 with 3 works.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriangleTable,
    ::testing::Values(TriangleCase{STEP_TRIANGLE_SSS, "3", "4", "7", 0, 18},
                      TriangleCase{STEP_TRIANGLE_SSS, "3", "4", "8", 6, 0},
                      TriangleCase{STEP_TRIANGLE_SSS, "3", "4", "5", 0, 0},
                      TriangleCase{STEP_TRIANGLE_SSS, "0", "4", "5", 14, 0},
                      TriangleCase{STEP_TRIANGLE_SSS, "3", "X+", "5", 1, 0},
                      TriangleCase{STEP_TRIANGLE_ASA, "90", "5", "90", 17, 0},
                      TriangleCase{STEP_TRIANGLE_ASA, "60", "5", "60", 0, -1},
                      TriangleCase{STEP_TRIANGLE_SAS, "3", "180", "4", 0, 17},
                      TriangleCase{STEP_TRIANGLE_SAS, "4", "0", "3", 0, 16},
                      TriangleCase{STEP_TRIANGLE_HL, "3", "0", "5", 6, 0},
                      TriangleCase{STEP_TRIANGLE_HL, "5", "0", "3", 0, 0}));

// Hypotenuse 5 and leg 3 leave sqrt(25 - 9) = 4 for the other leg, so the right angle is at the
// third point. The middle text may be empty because this step does not read it.
TEST(BaseFigure, TriangleSidesAndHistoryLine) {
  HeadlessFigure f;
  ASSERT_EQ(f.Run(STEP_TRIANGLE_HL, {-1, -1, -1, 0, 0, 0}, {"5", "", "3"}), 0);
  EXPECT_NEAR(static_cast<double>(f.PointDistance(0, 1)), 5, kTol);
  EXPECT_NEAR(static_cast<double>(f.PointDistance(1, 2)), 4, kTol);
  EXPECT_NEAR(static_cast<double>(f.PointDistance(2, 0)), 3, kTol);
  ASSERT_EQ(f.Run(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"3", "4", "5"}), 0);
  EXPECT_NE(f.LineOf(1).find("SSS"), std::string::npos) << f.LineOf(1);
}

// Each triangle from three measures names the kind of its data in its line; the right triangle has a template of
// its own.
TEST(BaseFigure, TriangleLinesNameTheirCase) {
  struct Row {
    StepCode code;
    std::vector<std::string> texts;
    const char* line;
  };
  const Row rows[] = {
      {STEP_TRIANGLE_ASA, {"60", "5", "60"}, "ABC = KSK(60,5,60) (boja crno, debljina 1, stil ispunjeno)"},
      {STEP_TRIANGLE_SAS, {"3", "90", "4"}, "ABC = SKS(3,90,4) (boja crno, debljina 1, stil ispunjeno)"},
      {STEP_TRIANGLE_SSS, {"3", "4", "5"}, "ABC = SSS(3,4,5) (boja crno, debljina 1, stil ispunjeno)"},
      {STEP_TRIANGLE_HL, {"5", "", "3"}, "ABC = HL(5,3) (boja crno, debljina 1, stil ispunjeno)"},
  };
  // A fresh figure for each row keeps the labels at A, B, C and the history line at index 0.
  for (const Row& row : rows) {
    HeadlessFigure f;
    ASSERT_EQ(f.Run(row.code, {-1, -1, -1, -1, 0, -1}, row.texts), 0) << row.code;
    EXPECT_EQ(f.LineOf(0), row.line) << row.code;
  }
}

// The case word of each triangle kind (three angles only in the hyperbolic plane); no other step has one.
TEST(BaseFigure, TriangleCaseWords) {
  struct Row {
    StepCode code;
    const char* word;  // nullptr: none
  };
  const Row rows[] = {
      {STEP_TRIANGLE_AAA, "KKK"}, {STEP_TRIANGLE_ASA, "KSK"}, {STEP_TRIANGLE_SAS, "SKS"},
      {STEP_TRIANGLE_SSS, "SSS"}, {STEP_TRIANGLE_HL, nullptr}, {49, nullptr},
      {54, nullptr},              {0, nullptr},               {-1, nullptr},
  };
  for (const Row& row : rows) {
    const StringId word = TriangleCaseWord(row.code);
    // Steps without a case word answer with HISTORY_NO_WORD, which is compared as an id and never
    // looked up as a string.
    if (row.word == nullptr) {
      EXPECT_EQ(word, HISTORY_NO_WORD) << row.code;
    } else {
      ASSERT_NE(ResourceString(word), nullptr) << row.code;
      EXPECT_STREQ(ResourceString(word), row.word) << row.code;
    }
  }
}

class BaseFigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(f.Point(0, 0), 0);  // A = 0
    ASSERT_EQ(f.Point(2, 0), 0);  // B = 1
    ASSERT_EQ(f.Point(2, 1), 0);  // C = 2
    ASSERT_EQ(f.Point(0, 1), 0);  // D = 3
  }
  HeadlessFigure f;
};

// Follows one circle table through a success, a failure that reserves and a full table. The order
// matters: the failed step has to come before the table is filled, because a full table leaves no
// slot to reserve.
TEST_F(BaseFigureTest, CircleStepAndCapacity) {
  ASSERT_EQ(f.Run(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0}), 0);
  EXPECT_NEAR(static_cast<double>(f.Objects().circleRadii[0]), 2, kTol);
  // A missing point: status 2 and one dead circle keeps the numbering.
  EXPECT_EQ(f.Run(STEP_CIRCLE_CENTRE_POINT, {0, 99, -1, 0, 0, 0}), ERR_OBJECT_MISSING);
  EXPECT_EQ(f.Objects().circles.Last(), 1);
  EXPECT_FALSE(f.Objects().circles[1].alive);
  // Full table: status 4, nothing reserved past the end, the live circles stay.
  f.Objects().circles.Reserve(CIRCLE_CAPACITY);
  ASSERT_EQ(f.Objects().circles.Last(), 1000);
  EXPECT_EQ(f.Run(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0}), ERR_TABLE_FULL);
  EXPECT_EQ(f.Objects().circles.Last(), 1000);
  EXPECT_TRUE(f.Objects().circles[0].alive);
}

TEST_F(BaseFigureTest, DescribeCircleWithEquation) {
  // A figure of its own, since the fixture already uses the labels A to D and the expected text
  // names A and B.
  HeadlessFigure g;
  ASSERT_EQ(g.Point(1, 2), 0);
  ASSERT_EQ(g.Point(4, 2), 0);
  ASSERT_EQ(g.Run(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0}), 0);
  std::string text;
  EXPECT_EQ(g.DescribeCircle(0, text, false, true, true), 1);
  // Centre A (1, 2) through B (4, 2): radius 3, and (x - 1)^2 + (y - 2)^2 = 9 expands to xx + yy - 2x - 4y = 4.
  EXPECT_EQ(text, Utf8ToCp1250("središte A (1, 2); kroz B; polumjer 3; xx + yy - 2x - 4y = 4"));
  // A circle number that does not exist gives 0 instead of a description.
  EXPECT_EQ(g.DescribeCircle(5, text, false, true, true), 0);
}

// Extending works as a switch on one end of a segment. The first operand is the point at that end
// and the second is the segment's number.
TEST_F(BaseFigureTest, RayExtendedTwice) {
  ASSERT_EQ(f.Run(STEP_RAYS, {0, 1, -1, 0, 0, 0}), 0);
  EXPECT_EQ(f.Objects().segments[0].extendsAfterLast, 1);
  EXPECT_EQ(f.Objects().segments[0].extendsBeforeFirst, 0);
  // The ray already runs on past B, so extending at B takes the extension away, and the history
  // line words it differently from a new extension.
  ASSERT_EQ(f.Run(STEP_EXTEND_SEGMENT, {1, 0}), 0);
  EXPECT_EQ(f.Objects().segments[0].extendsAfterLast, 0);
  EXPECT_NE(f.LineOf(5).find("ponovo vu"), std::string::npos) << f.LineOf(5);
  ASSERT_EQ(f.Run(STEP_EXTEND_SEGMENT, {0, 0}), 0);
  EXPECT_EQ(f.Objects().segments[0].extendsBeforeFirst, 1);
  EXPECT_NE(f.LineOf(6).find("produljenje"), std::string::npos) << f.LineOf(6);
  EXPECT_EQ(f.Run(STEP_EXTEND_SEGMENT, {0, 7}), ERR_NO_SUCH_LINE);
}

TEST_F(BaseFigureTest, PointOnPolygonAtTypedPosition) {
  InputArgs args;
  args.text[0] = "ABCD";
  // Whole turns around the outline are dropped: 2.25 leaves 0.25, and 0.25 * 6 = 1.5.
  args.text[1] = "2.25";
  // Choice 2 makes the handler use the typed position in the second text; choice 0 asks for a
  // movable point.
  args.choice = 2;
  ASSERT_EQ(f.InputPointOnPolygon(args), 0);
  // Perimeter 6: a quarter of it is 1.5 along the first side.
  const Point2 p = f.Plane(4);
  EXPECT_NEAR(static_cast<double>(p.x), 1.5, kTol);
  EXPECT_NEAR(static_cast<double>(p.y), 0, kTol);
  EXPECT_EQ(f.Points().Definition(4).references[2], 0);
}

// Bad labels are refused while the input is read, before a step runs. Unlike a failed step, this
// reserves no point, so the last point stays 3 and the history keeps its four entries.
TEST_F(BaseFigureTest, PointOnPolygonInputErrors) {
  std::vector<std::string> shown;
  const auto show = [&](int id) { shown.push_back(std::to_string(id)); };
  InputTexts in;
  in.choice = 2;
  in.text[1] = "0.5";
  in.text[0] = "ABQ";  // Q names no point
  EXPECT_FALSE(DispatchInput(f, INPUT_POINT_ON_POLYGON, in, show));
  in.text[0] = "";
  EXPECT_FALSE(DispatchInput(f, INPUT_POINT_ON_POLYGON, in, show));
  // The message number is 400 plus the status, so both the unknown label and the empty list report
  // status 2, a missing object.
  EXPECT_EQ(shown, (std::vector<std::string>{"402", "402"}));
  EXPECT_EQ(f.Points().LastPoint(), 3);
  EXPECT_EQ(f.History().DoneList().size(), 4u);
  // A movable point (no typed position) takes the random position on its first run and keeps it on replay.
  in.text[0] = "ABCD";
  in.choice = 0;
  ASSERT_TRUE(DispatchInput(f, INPUT_POINT_ON_POLYGON, in, show));
  const Point2 before = f.Plane(4);
  f.RebuildFigure(nullptr);
  EXPECT_NEAR(static_cast<double>(f.Plane(4).x), static_cast<double>(before.x), kTol);
  EXPECT_NEAR(static_cast<double>(f.Plane(4).y), static_cast<double>(before.y), kTol);
}

// A polygon may have at most 24 vertices here: the label range A-Y names 25 and is refused, A-X
// names 24 and passes.
TEST(BaseFigure, PointOnPolygonVertexLimit) {
  HeadlessFigure f;
  // The angles go up to 24 * 0.25 = 6 radians, less than a full turn, so all 25 points differ.
  for (int i = 0; i < 25; ++i) ASSERT_EQ(f.Point(std::cos(i * 0.25L), std::sin(i * 0.25L)), 0);
  InputArgs args;
  args.text[0] = "A-Y";  // 25 labels
  args.text[1] = "0.5";
  args.choice = 2;
  EXPECT_EQ(f.InputPointOnPolygon(args), ERR_ANGLES_TOO_LARGE);
  args.text[0] = "A-X";
  EXPECT_EQ(f.InputPointOnPolygon(args), 0);
}

// The numbers add up as follows: the rectangle has points 0 to 3, the failed triangle takes points
// 4 to 6 and segments 0 to 2, the free point becomes 7, the segment 3 and the ray 4. Without the
// reservation the free point would be 4 and the later steps would name the wrong objects or none.
TEST_F(BaseFigureTest, ReservationKeepsLaterNumbersDuringReplay) {
  // A failing triangle in the middle of a history reserves 3 points and 3 segments; the later steps name the
  // objects after them and still find them.
  StepList steps = f.History().DoneList();
  steps.push_back(HeadlessFigure::MakeStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"3", "4", "8"}));
  steps.push_back(HeadlessFigure::MakeStep(STEP_FREE_POINT, {}));
  steps.back().reals[0] = 7;
  steps.push_back(HeadlessFigure::MakeStep(STEP_SEGMENTS, {0, 7, -1, 0, 0, 0}));
  steps.push_back(HeadlessFigure::MakeStep(STEP_RAYS, {0, 1, -1, 0, 0, 0}));
  steps.push_back(HeadlessFigure::MakeStep(STEP_EXTEND_SEGMENT, {0, 4}));
  // The steps are put straight into the list without being run, which is how a failing step can be
  // in a history at all. The objects come into being in the rebuild that follows.
  f.History().ReplaceDoneList(steps);
  f.RebuildFigure(nullptr);
  EXPECT_FALSE(f.Points().PointExists(4));
  EXPECT_TRUE(f.Points().PointExists(7));
  EXPECT_NEAR(static_cast<double>(f.Plane(7).x), 7, kTol);
  ASSERT_EQ(f.Objects().segments.Last(), 4);
  EXPECT_TRUE(f.Objects().segments[3].alive);
  EXPECT_EQ(f.Objects().segments[3].points[2], 7);
  EXPECT_TRUE(f.Objects().segments[4].alive);
  // The extension step named segment 4, so this flag shows that it reached the ray and not an
  // earlier segment.
  EXPECT_EQ(f.Objects().segments[4].extendsBeforeFirst, 1);
}

// The circle around A has radius 2, so the point at 90 degrees is (0, 2) and gets number 4. The
// point at a quarter of segment AC gets number 5.
TEST_F(BaseFigureTest, UndoRedoReplaysTheSameFigure) {
  ASSERT_EQ(f.Run(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0}), 0);
  ASSERT_EQ(f.Run(STEP_POINT_ON_CIRCLE_AT_ANGLE, {0, 1, 0}, {"90"}), 0);
  ASSERT_EQ(f.Run(STEP_SEGMENTS, {0, 2, -1, 0, 0, 0}), 0);
  ASSERT_EQ(f.Run(STEP_POINT_ON_SEGMENT, {0, 2, 0}, {"0.25"}), 0);
  EXPECT_NEAR(static_cast<double>(f.Plane(4).x), 0, kTol);
  EXPECT_NEAR(static_cast<double>(f.Plane(4).y), 2, kTol);
  // A segment with two points keeps its second one at index 2, as the replay test above shows, so
  // the new point has taken C's place there.
  EXPECT_EQ(f.Objects().segments[0].points[2], 5);  // inserted between A and C
  const Point2 p5 = f.Plane(5);
  // An argument of 0 takes back one step. Two calls remove the point on the segment and then the
  // segment itself, leaving the segment table empty at -1.
  ASSERT_EQ(f.History().UndoRedoStep(0), 1);
  ASSERT_EQ(f.History().UndoRedoStep(0), 1);
  EXPECT_EQ(f.Points().LastPoint(), 4);
  EXPECT_EQ(f.Objects().segments.Last(), -1);
  // An argument of -1 brings back one step. The same numbers and coordinates must return, or later
  // steps would refer to other objects.
  ASSERT_EQ(f.History().UndoRedoStep(-1), 1);
  ASSERT_EQ(f.History().UndoRedoStep(-1), 1);
  EXPECT_EQ(f.Points().LastPoint(), 5);
  EXPECT_NEAR(static_cast<double>(f.Plane(5).x), static_cast<double>(p5.x), kTol);
  EXPECT_NEAR(static_cast<double>(f.Plane(5).y), static_cast<double>(p5.y), kTol);
  // B and the point at 90 degrees. A replay that added points to the old circle instead of
  // building it anew would count more.
  EXPECT_EQ(f.Objects().circles[0].count, 2);
}

// Each of these steps has to check its whole operand list before it changes anything.
TEST_F(BaseFigureTest, DeletionsAndAttributesCheckTheirOperands) {
  ASSERT_EQ(f.Run(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0}), 0);
  ASSERT_EQ(f.Run(STEP_SEGMENTS, {1, 2, -1, 0, 0, 0}), 0);
  // A triple naming a segment that does not exist deletes nothing.
  EXPECT_EQ(f.Run(STEP_DELETE_LINE, {0, 1, 0, 1, 2, 9000}), ERR_OBJECT_MISSING);
  EXPECT_TRUE(f.Objects().segments[0].alive);
  ASSERT_EQ(f.Run(STEP_DELETE_LINE, {0, 1, 0}), 0);
  EXPECT_FALSE(f.Objects().segments[0].alive);
  EXPECT_NE(f.LineOf(6).find("brisanje pravca: AB"), std::string::npos) << f.LineOf(6);
  // Attributes: a count beyond the operands, or an object number outside the table, fail.
  EXPECT_EQ(f.Run(STEP_SET_ATTRIBUTES, {40, 2, 0, 1}, {}, 1), ERR_OBJECT_MISSING);
  EXPECT_EQ(f.Run(STEP_SET_ATTRIBUTES, {1, 2, 0, 1, 5}, {}, 1), ERR_OBJECT_MISSING);
  ASSERT_EQ(f.Run(STEP_SET_ATTRIBUTES, {1, 2, 0, 1, 1}, {}, 1), 0);
  EXPECT_EQ(f.Objects().segments[1].pen.color, 3);
  EXPECT_EQ(f.Objects().segments[1].pen.style, 1);
  EXPECT_EQ(f.Objects().segments[1].pen.width, 2);
  ASSERT_EQ(f.Run(STEP_DELETE_ALL_SEGMENTS, {}), 0);
  EXPECT_FALSE(f.Objects().segments[1].alive);
}

// Puts bad values into one operand slot at a time, for 13 * 5 * 8 = 520 runs. A step may succeed
// or fail, but the tables must stay within their limits.
TEST_F(BaseFigureTest, MalformedOperandsFailCleanly) {
  ASSERT_EQ(f.Run(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0}), 0);
  ASSERT_EQ(f.Run(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0}), 0);
  const StepCode codes[] = {STEP_CIRCLE_CENTRE_POINT, STEP_POINT_ON_SEGMENT, STEP_POINT_ON_CIRCLE_AT_ANGLE,
                            STEP_SEGMENTS, STEP_EXTEND_SEGMENT, STEP_DELETE_LINE, STEP_DELETE_CIRCLE,
                            STEP_SET_ATTRIBUTES, STEP_MOVABLE_POINT_ON_SEGMENT, STEP_MOVABLE_POINT_ON_CIRCLE,
                            STEP_MOVABLE_POINT_ON_EQUIDISTANT, STEP_MOVABLE_POINT_ON_HOROCYCLE,
                            STEP_POINT_ON_POLYGON};
  // The list includes both ends of the short range, where adding to or negating an operand in a
  // short would overflow.
  const short values[] = {-32768, -2, 7877, 7878, 9000, 9001, 10000, 32767};
  for (StepCode code : codes) {
    for (int slot = 0; slot < 5; ++slot) {
      for (short v : values) {
        // The operands are built afresh for each run, so just one slot differs from the valid
        // values. The figure itself is not reset, so points and deletions from earlier runs carry
        // over.
        std::vector<short> ops = {0, 1, 0, 0, 0, 0};
        ops[static_cast<size_t>(slot)] = v;
        const int points = f.Points().LastPoint();
        const short status = f.Run(code, ops, {"0.5", "0.5"});
        if (status != 0) {
          // A failed step leaves at most the reservation of one point.
          EXPECT_LE(f.Points().LastPoint(), points + 1) << code << " " << slot << " " << v;
        }
        EXPECT_LE(f.Points().LastPoint(), LAST_POINT_SLOT);
        EXPECT_LE(f.Objects().segments.Last(), SEGMENT_CAPACITY - 1);
      }
    }
  }
  EXPECT_TRUE(f.Objects().segments[0].alive || f.Objects().segments.Last() >= 0);
}

// Reserving more objects than fit stops at the last slot, and taking away more than there are
// stops at -1, the value for an empty table.
TEST(BaseFigure, AdjustObjectCountsStopsAtCapacity) {
  HeadlessFigure f;
  f.AdjustObjectCounts(0, 0, 0, 30, 30);
  EXPECT_EQ(f.Objects().hypercycles.Last(), HYPERCYCLE_CAPACITY - 1);
  EXPECT_EQ(f.Objects().horocycles.Last(), HOROCYCLE_CAPACITY - 1);
  f.AdjustObjectCounts(2, 0, 0, -40, 0);
  EXPECT_EQ(f.Objects().hypercycles.Last(), -1);
  EXPECT_EQ(f.Points().LastPoint(), 1);
  // A reserved point does not exist as a point but does occupy its number and its label, so a
  // later point cannot be given the same letter. Giving the number back frees the label too.
  EXPECT_FALSE(f.Points().PointExists(0));
  EXPECT_EQ(f.Points().PointOfLabel(0), 0);  // the reserved point holds its label
  f.AdjustObjectCounts(-2, 0, 0, 0, 0);
  EXPECT_EQ(f.Points().LastPoint(), -1);
  EXPECT_EQ(f.Points().PointOfLabel(0), -1);
}

TEST(BaseFigure, HistoryRefusesStepsBeyondItsNumbers) {
  HeadlessFigure f;
  // Sequence numbers start at 0, so LAST_STEP_SEQUENCE + 1 steps use up every number.
  StepList steps(static_cast<size_t>(LAST_STEP_SEQUENCE) + 1);
  for (ConstructionStep& s : steps) NewConstructionStep(s, STEP_DELETE_ALL_SEGMENTS);
  f.History().ReplaceDoneList(steps);
  // Nothing here sets the sequence numbers by hand; replacing the list numbers the steps by
  // position.
  ASSERT_EQ(f.History().DoneList().back().sequence, LAST_STEP_SEQUENCE);
  EXPECT_EQ(f.Run(STEP_DELETE_ALL_SEGMENTS, {}), ERR_HISTORY_FULL);
  // The refused step must not push an old one out: the list keeps its length.
  EXPECT_EQ(f.History().DoneList().size(), steps.size());
}

// Three starting points in the coordinates of the model. The third coordinate matters on the
// sphere and is 0 in the plane models.
struct GeometryCase {
  FigureGeometry geometry;
  Real p[3][3];
};

class GeometryVariants : public ::testing::TestWithParam<GeometryCase> {};

// Runs one construction in each geometry and compares distances, which have a meaning in all of
// them, and not coordinates. The given points are 0 to 2, the triangle 3 to 5, the point on the
// circle 6 and the midpoint 7.
TEST_P(GeometryVariants, TriangleCircleAndPointOnSegment) {
  const GeometryCase& gc = GetParam();
  HeadlessFigure f(gc.geometry);
  for (const auto& p : gc.p) ASSERT_EQ(f.Point(p[0], p[1], p[2]), 0);
  // Sides this short make a triangle in all four geometries.
  ASSERT_EQ(f.Run(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"0.5", "0.6", "0.7"}), 0);
  EXPECT_NEAR(static_cast<double>(f.PointDistance(3, 4)), 0.5, 1e-9);
  EXPECT_NEAR(static_cast<double>(f.PointDistance(4, 5)), 0.6, 1e-9);
  EXPECT_NEAR(static_cast<double>(f.PointDistance(5, 3)), 0.7, 1e-9);
  ASSERT_EQ(f.Run(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0}), 0);
  EXPECT_NEAR(static_cast<double>(f.Objects().circleRadii[0]), static_cast<double>(f.PointDistance(0, 1)), 1e-12);
  ASSERT_EQ(f.Run(STEP_POINT_ON_CIRCLE_AT_ANGLE, {0, 1, 0}, {"120"}), 0);
  // The point at 120 degrees lies on the circle around point 0, so it is as far from the centre as
  // point 1, which defined the circle.
  EXPECT_NEAR(static_cast<double>(f.PointDistance(0, 6)), static_cast<double>(f.PointDistance(0, 1)), 1e-9);
  ASSERT_EQ(f.Run(STEP_SEGMENTS, {1, 2, -1, 0, 0, 0}), 0);
  ASSERT_EQ(f.Run(STEP_POINT_ON_SEGMENT, {1, 2, 0}, {"0.5"}), 0);
  EXPECT_NEAR(static_cast<double>(f.PointDistance(1, 7)), static_cast<double>(f.PointDistance(7, 2)), 1e-9);
  // A replay gives the same figure.
  const Real d = f.PointDistance(6, 7);
  f.RebuildFigure(nullptr);
  EXPECT_NEAR(static_cast<double>(f.PointDistance(6, 7)), static_cast<double>(d), 1e-12);
}

// The coordinates respect each model: inside the unit disk, above the x axis in the half-plane,
// and for the sphere directions away from the origin that need not have length 1.
INSTANTIATE_TEST_SUITE_P(
    Models, GeometryVariants,
    ::testing::Values(GeometryCase{FigureGeometry::Euclidean, {{0, 0, 0}, {1, 0.5, 0}, {-1, 2, 0}}},
                      GeometryCase{FigureGeometry::HyperbolicDisk, {{0.1, 0.2, 0}, {0.5, -0.2, 0}, {-0.3, 0.6, 0}}},
                      GeometryCase{FigureGeometry::HyperbolicHalfPlane, {{0, 1, 0}, {1, 2, 0}, {-1, 0.5, 0}}},
                      GeometryCase{FigureGeometry::Spherical, {{0, 0, 1}, {1, 0, 1}, {0, 1, 0.5}}}));

// The operands begin with the number of ring circles, the kind of ring, and the numbers of points
// and circles made. For n circles a closed ring has 3n + 1 points and n + 1 circles, here 19 and
// 7. Circle 0 is the central one.
TEST(BaseFigure, ClosedCircleRing) {
  HeadlessFigure f;
  // Six circles around a central circle of radius 1 have radius sin(30) / (1 - sin(30)) = 1.
  ASSERT_EQ(f.Run(STEP_CIRCLE_RING, {6, 1, 19, 7, 0, 0, 0}, {"1"}), 0);
  EXPECT_EQ(f.Points().LastPoint(), 18);
  ASSERT_EQ(f.Objects().circles.Last(), 6);
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(static_cast<double>(f.Objects().circleRadii[i]), 1, 1e-9);
  // The central circle lists the six points where the ring touches it.
  EXPECT_EQ(f.Objects().circles[0].count, 6);
  const Point2 c = f.Plane(0);
  f.RebuildFigure(nullptr);
  EXPECT_NEAR(static_cast<double>(f.Plane(0).x), static_cast<double>(c.x), kTol);
  EXPECT_NEAR(static_cast<double>(f.Objects().circleRadii[3]), 1, 1e-9);
}

// Congruent circles fit around an equal one when the triangle of three touching centres has angles
// of 360 / n degrees. In the hyperbolic plane such angles are less than 60 degrees, so n must be
// more than 6. For n = 8 the angle is 45 degrees and cosh(r) = 1 / (2 sin(22.5)) = 1.3066, which
// gives r = 0.7643.
TEST(BaseFigure, HyperbolicRingWithComputedRadius) {
  HeadlessFigure f(FigureGeometry::HyperbolicDisk);
  // Six circles or fewer admit no closed ring of this kind: refused, with its objects reserved.
  EXPECT_EQ(f.Run(STEP_CIRCLE_RING, {6, 2, 19, 7, 0, 0, 0}), ERR_NO_FIGURE);
  EXPECT_EQ(f.Points().LastPoint(), 18);
  EXPECT_EQ(f.Objects().circles.Last(), 6);
  EXPECT_EQ(f.Run(STEP_CIRCLE_RING, {4, 2, 13, 5, 0, 0, 0}), ERR_NO_FIGURE);
  ASSERT_EQ(f.Run(STEP_CIRCLE_RING, {8, 2, 25, 9, 0, 0, 0}), 0);
  const ConstructionStep& done = f.History().DoneList().back();
  // No radius was typed for this kind; the computed one is stored as the step's first text.
  EXPECT_FALSE(StepTextPiece(done, 0).empty());
  // Neighbouring ring circles touch: the distance of their centres is twice the ring radius.
  const int first = 19 + 13;
  const Real r = f.Objects().circleRadii[static_cast<size_t>(f.Objects().circles.Last())];
  EXPECT_NEAR(static_cast<double>(f.PointDistance(first + 9, first + 10)), static_cast<double>(2 * r), 1e-6);
}

// The ring's history line names its kind: an open chain, a closed ring, a ring of congruent circles.
TEST(BaseFigure, CircleRingLinesNameTheirKind) {
  struct Row {
    const char* name;
    FigureGeometry geometry;
    std::vector<short> operands;
    std::vector<std::string> texts;
    const char* line;  // code page 1250
  };
  // The brackets hold the number of circles and up to two measures. A measure the kind does not
  // use stays empty but keeps its comma, and the congruent ring shows its computed radius although
  // nothing was typed.
  const Row rows[] = {
      {"open chain", FigureGeometry::Euclidean, {6, 0, 18, 7, 0, 0, 0}, {"1", "0.5"},
       "AB(HN,...,MG) = lanac kru\x9Enica (6,1,0.5) (boja bijelo, debljina 1, stil to\xE8kano)"},
      {"closed ring", FigureGeometry::Euclidean, {6, 1, 19, 7, 0, 0, 0}, {"1"},
       "AB(HN,...,MS) = prsten kru\x9Enica (6,1,) (boja bijelo, debljina 1, stil to\xE8kano)"},
      {"ring of congruent circles", FigureGeometry::HyperbolicDisk, {8, 2, 25, 9, 0, 0, 0}, {},
       "AB(JR,...,QY) = prsten sukladnih kru\x9Enica (8,0.764285459740499,) "
       "(boja bijelo, debljina 1, stil to\xE8kano)"},
  };
  for (const Row& row : rows) {
    HeadlessFigure f(row.geometry);
    ASSERT_EQ(f.Run(STEP_CIRCLE_RING, row.operands, row.texts), 0) << row.name;
    EXPECT_EQ(f.LineOf(0), row.line) << row.name;
  }
}

// A window with one construction whose handler answers 9.
class NothingToDo : public InputHandlers {
 public:
  short InputAngle(const InputArgs& args) override {
    seen = args.text[0];
    return 9;
  }
  // Records what the dispatcher passed on. The fifth text is kept to show that it does not arrive,
  // and the negative status stands for a cancelled dialog.
  short InputPointXYZ(const InputArgs& args) override {
    choice = args.choice;
    third = args.text[2];
    fifth = args.text[4];
    return -1;
  }
  std::string seen, third, fifth;
  int choice = -1;
};

// The dispatcher returns true when there is nothing to complain about, which includes kinds
// without a handler. A positive status becomes a message and false, a negative one false without a
// message.
TEST(InputDispatcher, KindsWithoutHandlerAndMessages) {
  NothingToDo handlers;
  std::vector<int> shown;
  const auto show = [&](int id) { shown.push_back(id); };
  InputTexts in;
  in.text[0] = "ABC";
  in.text[2] = "Z";
  in.text[4] = "W";
  in.choice = 3;
  EXPECT_TRUE(DispatchInput(handlers, 17, in, show));
  EXPECT_TRUE(DispatchInput(handlers, 60, in, show));
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(DispatchInput(handlers, INPUT_ANGLE, in, show));
  // The message number is 400 + 9.
  EXPECT_EQ(shown, std::vector<int>{409});
  EXPECT_EQ(handlers.seen, "ABC");
  // A cancelled sub-dialog (negative status) shows nothing; kind 31 passes texts 3 and 4 and the choice only.
  EXPECT_FALSE(DispatchInput(handlers, INPUT_POINT_XYZ, in, show));
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(handlers.choice, 3);
  EXPECT_EQ(handlers.third, "Z");
  EXPECT_EQ(handlers.fifth, "");
  // The table: 35 kinds with handlers, names and dialogs.
  int kinds = 0;
  // The loop runs past both ends of the kinds, so negative and too large values are looked up as
  // well and must find nothing.
  for (int k = -5; k < 70; ++k) kinds += FindInputKind(static_cast<InputKind>(k)) ? 1 : 0;
  EXPECT_EQ(kinds, 35);
  EXPECT_STREQ(FindInputKind(INPUT_POINT_ON_POLYGON)->dialog, "POLYPT");
  EXPECT_EQ(FindInputKind(INPUT_ALTITUDE)->value, 4);
}

}  // namespace
