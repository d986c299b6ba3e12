#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure/StepExecutor.h"
#include "kernel/PenSpec.h"
#include "tests/commands/FigureWindowFixture.h"

namespace {

// The arc dialog's builder: a label that names no point changes nothing and says so; a circle by centre and
// point is committed.
TEST_F(FigureWindowTest, CircleBuilderRefusesUnknownLabelsAndCommitsACircle) {
  BuildTriangleAndSegments(0);  // A, B, C with sides 3, 4, 5
  const std::size_t steps = Window().History().DoneList().size();
  struct Refused {
    int mode;
    const char* centre;
    const char* second;
  } refused[] = {{1, "Q", "B"}, {1, "A", "Q"}, {3, "A", "Q"}};
  for (const Refused& r : refused) {
    const std::size_t boxes = backend_.MessageBoxes().size();
    EXPECT_EQ(Window().MakeCircleOrArc(r.mode, r.centre, r.second, "C"), 2) << r.centre << r.second;
    EXPECT_EQ(Window().History().DoneList().size(), steps);
    EXPECT_EQ(Window().Objects().circles.Last(), -1);
    EXPECT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  }
  EXPECT_EQ(Window().MakeCircleOrArc(1, "a", "b", ""), 0);  // labels in lower case name the points
  EXPECT_EQ(Window().History().DoneList().size(), steps + 1);
  ASSERT_EQ(Window().Objects().circles.Last(), 0);
  EXPECT_EQ(Window().Objects().circles[0].centre, Window().Points().FindPointByLabel("A"));
}

}  // namespace

namespace {

PenSpec Pen(short colour, short width, short style) { return PenSpec{colour, width, style}; }

std::vector<short> Range(int first, int count) {
  std::vector<short> list;
  for (int k = 0; k < count; ++k) list.push_back(static_cast<short>(first + k));
  return list;
}

// The attribute dialogs' builder on the segments of the window: the listed objects take the pen, the others keep
// theirs; undo gives the old pens back and redo the new ones, through the replay.
TEST_F(FigureWindowTest, AttributesGoToTheListedSegmentsAndComeBackOnReplay) {
  BuildTriangleAndSegments(37);  // 3 + 37 = 40 segments
  const auto& segments = Window().Objects().segments;
  ASSERT_EQ(segments.Last(), 39);
  const PenSpec before = segments[1].pen;
  struct Case {
    const char* name;
    std::vector<short> indices;
    short colour, style, width;
    PenSpec expected;  // colour, width, style
    std::size_t steps;
  };
  const Case cases[] = {
      {"dotted, thin", {0, 2}, 5, 1, 1, Pen(5, 1, 1), 1},
      {"solid, thick", {0, 2}, 7, 0, 4, Pen(7, 4, 0), 1},
      {"dashed is solid when thick", {0, 2}, 3, 2, 2, Pen(3, 2, 0), 1},
      {"dash-dot-dot is solid when thick", {0, 2}, 3, 4, 3, Pen(3, 3, 0), 1},
      {"invisible stays invisible", {0, 2}, 3, -1, 3, Pen(3, 3, -1), 1},
      {"forty segments take two steps", Range(0, 40), 9, 2, 1, Pen(9, 1, 2), 2},
  };
  for (const Case& c : cases) {
    const std::size_t steps = Window().History().DoneList().size();
    ASSERT_EQ(Window().SetObjectAttributes(true, "crta", c.indices, c.colour, c.style, c.width), 0) << c.name;
    EXPECT_EQ(Window().History().DoneList().size(), steps + c.steps) << c.name;
    for (short i : c.indices) EXPECT_EQ(segments[i].pen, c.expected) << c.name << " segment " << i;
    if (c.indices.size() == 2) {
      EXPECT_EQ(segments[1].pen, before) << c.name;
    }
  }
  // The pen survives a replay of the whole history.
  Window().Figure().RebuildFigure(nullptr);
  EXPECT_EQ(segments[39].pen, Pen(9, 1, 2));
  EXPECT_EQ(segments[0].pen, Pen(9, 1, 2));
  // Undoing the second of the two steps gives the last four segments the pen of the case before.
  ASSERT_EQ(Window().UndoRedoStep(0), 1);
  EXPECT_EQ(segments[39].pen, before);
  EXPECT_EQ(segments[35].pen, Pen(9, 1, 2));
  EXPECT_EQ(segments[0].pen, Pen(9, 1, 2));  // the first step of the two named it
  ASSERT_EQ(Window().UndoRedoStep(-1), 1);
  EXPECT_EQ(segments[39].pen, Pen(9, 1, 2));
}

TEST_F(FigureWindowTest, AttributesOfCirclesAndRefusedLists) {
  BuildTriangleAndSegments(0);
  ASSERT_EQ(Window().MakeCircleOrArc(1, "A", "B", ""), 0);
  ASSERT_EQ(Window().MakeCircleOrArc(1, "B", "C", ""), 0);
  const auto& circles = Window().Objects().circles;
  const auto& segments = Window().Objects().segments;
  ASSERT_EQ(circles.Last(), 1);
  const PenSpec circlePen = circles[0].pen;
  const PenSpec segmentPen = segments[1].pen;
  // Circle 1 only: segment 1 with the same index keeps its pen.
  ASSERT_EQ(Window().SetObjectAttributes(false, "kruznica", {1}, 4, 3, 1), 0);
  EXPECT_EQ(circles[1].pen, Pen(4, 1, 3));
  EXPECT_EQ(circles[0].pen, circlePen);
  EXPECT_EQ(segments[1].pen, segmentPen);

  // A list naming an object that is not there changes nothing and says so; an empty list is nothing to do.
  struct Refused {
    const char* name;
    bool segments;
    std::vector<short> indices;
    short status;
    bool message;
  } refused[] = {
      {"no circle 2", false, {0, 2}, 2, true},
      {"no segment 3", true, {3}, 2, true},
      {"negative index", true, {-1}, 2, true},
      {"empty list", true, {}, 9, false},
  };
  for (const Refused& r : refused) {
    const std::size_t steps = Window().History().DoneList().size();
    const std::size_t boxes = backend_.MessageBoxes().size();
    EXPECT_EQ(Window().SetObjectAttributes(r.segments, "", r.indices, 6, 0, 2), r.status) << r.name;
    EXPECT_EQ(Window().History().DoneList().size(), steps) << r.name;
    EXPECT_EQ(backend_.MessageBoxes().size(), boxes + (r.message ? 1 : 0)) << r.name;
    EXPECT_EQ(circles[0].pen, circlePen) << r.name;
    EXPECT_EQ(circles[1].pen, Pen(4, 1, 3)) << r.name;
    EXPECT_EQ(segments[0].pen, segmentPen) << r.name;
  }
}

// What the copy dialog hands to the replay: the scale as first text and first real, the upper-cased list as second
// text, operand 39 set. The plane figure's own executor of the copy is not in this window yet; a stand-in that
// only accepts the step takes its place until it is, and the committed step is read back either way.
short AcceptScaledCopy(StepRun&) { return 0; }
constexpr StepRow kScaledCopyStandIn[] = {{.code = STEP_SCALED_COPY, .history = HT_COUNT, .execute = AcceptScaledCopy}};

TEST_F(FigureWindowTest, ScaledCopyBuildsItsStepAndRefusesBadInput) {
  BuildTriangleAndSegments(0);
  if (Window().Figure().Steps().Find(STEP_SCALED_COPY) == nullptr) {
    ASSERT_TRUE(Window().Figure().BindSteps(MakeStepFamily("scaled copy", kScaledCopyStandIn)));
  }
  struct Good {
    const char* labels;
    const char* scale;
    double value;
    const char* list;
  } good[] = {{"ab", "2", 2.0, "AB"}, {"A,c", "-1/4", -0.25, "A,C"}, {"abc", "3*0.5", 1.5, "ABC"}};
  for (const Good& g : good) {
    const std::size_t steps = Window().History().DoneList().size();
    ASSERT_EQ(Window().MakeScaledCopy(g.labels, g.scale, 1), 0) << g.labels;
    ASSERT_EQ(Window().History().DoneList().size(), steps + 1) << g.labels;
    const ConstructionStep& step = Window().History().DoneList().back();
    EXPECT_EQ(step.code, STEP_SCALED_COPY);
    EXPECT_EQ(step.variant, 1);
    EXPECT_EQ(StepTextPiece(step, 0), g.scale);
    EXPECT_EQ(StepTextPiece(step, 1), g.list);
    EXPECT_DOUBLE_EQ(static_cast<double>(step.reals[0]), g.value) << g.scale;
    EXPECT_EQ(step.operands[STEP_LABEL_MODE_OPERAND], 1);
  }

  struct Bad {
    const char* name;
    std::string labels;
    const char* scale;
    short status;
  } bad[] = {
      {"scale does not evaluate", "AB", "2+", 1},
      {"empty scale", "AB", "", 1},
      {"zero scale", "AB", "0", 14},
      {"scale below the tolerance", "AB", "0.00000000000000000001", 14},
      {"no such point", "XY", "2", 2},
      {"empty list", "", "2", 2},
      {"list longer than the step keeps", std::string(41, 'A'), "2", 17},
  };
  for (const Bad& b : bad) {
    const std::size_t steps = Window().History().DoneList().size();
    const std::size_t boxes = backend_.MessageBoxes().size();
    const int points = Window().Points().LastPoint();
    EXPECT_EQ(Window().MakeScaledCopy(b.labels, b.scale), b.status) << b.name;
    EXPECT_EQ(Window().History().DoneList().size(), steps) << b.name;
    EXPECT_EQ(backend_.MessageBoxes().size(), boxes + 1) << b.name;
    EXPECT_EQ(Window().Points().LastPoint(), points) << b.name;
  }

  // Copies that would not fit in the point table: the table holds 7878 points.
  const int last = Window().Points().LastPoint();
  Window().AdjustObjectCounts(LAST_POINT_SLOT - last - 2, 0, 0, 0, 0);
  ASSERT_EQ(Window().Points().LastPoint(), LAST_POINT_SLOT - 2);
  const std::size_t steps = Window().History().DoneList().size();
  EXPECT_EQ(Window().MakeScaledCopy("ABC", "2"), 2);
  EXPECT_EQ(Window().History().DoneList().size(), steps);
  EXPECT_EQ(Window().MakeScaledCopy("AB", "2"), 0);  // two more fit exactly
}

}  // namespace
