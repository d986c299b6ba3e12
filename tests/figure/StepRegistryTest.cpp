#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "base/BinaryIo.h"
#include "figure/BaseFigure.h"
#include "figure/HistoryBlock.h"
#include "figure/StepCodes.h"
#include "figure/StepDispatcher.h"
#include "tests/figure/HeadlessFigure.h"
#include "tests/support/StepRowChecks.h"

namespace {

const FigureGeometry kGeometries[] = {FigureGeometry::Euclidean, FigureGeometry::HyperbolicDisk,
                                      FigureGeometry::HyperbolicHalfPlane, FigureGeometry::Spherical};

TEST(StepRegistry, TemplatesReadOnlyWhatTheRowsSpecify) {
  // The checker itself: the segment's template reads its two points and its pen.
  EXPECT_EQ(TemplateReads(GetHistoryTemplate(HT_SEGMENTS)), (std::vector<std::string>{"op0", "op1", "pen 3"}));
  const StepRow noPen{.code = STEP_SEGMENTS, .operands = Operands(operands::Point(0), operands::Point(1))};
  EXPECT_FALSE(SpecifiesRead(noPen, "pen 3"));
  EXPECT_TRUE(SpecifiesRead(noPen, "op1"));
  for (const FigureGeometry g : kGeometries) ExpectTemplatesMatchOperandSlots(HeadlessFigure(g));
  ExpectTemplatesMatchOperandSlots(BaseFigure(FigureGeometry::Euclidean, 3));
}

TEST(StepRegistry, MalformedOperandsFailWithTheirReservation) {
  // The checks do not depend on the geometry; these two keep plane and space points.
  for (const FigureGeometry g : {FigureGeometry::Euclidean, FigureGeometry::Spherical}) {
    SCOPED_TRACE(static_cast<int>(g));
    ExpectMalformedOperandsRefused([g] { return std::make_unique<HeadlessFigure>(g); });
  }
}

short Nothing(StepRun&) { return 0; }

constexpr StepRow kFirst[] = {{.code = STEP_SEGMENTS, .execute = Nothing}, {.code = STEP_RAYS, .execute = Nothing}};
constexpr StepRow kClash[] = {{.code = STEP_LINES, .execute = Nothing}, {.code = STEP_RAYS, .execute = Nothing}};
constexpr StepRow kTwice[] = {{.code = STEP_LINES, .execute = Nothing}, {.code = STEP_LINES, .execute = Nothing}};
constexpr StepRow kUnhandled[] = {{.code = STEP_LINES, .execute = Nothing}, {.code = 512, .execute = Nothing}};
constexpr StepRow kNoFunction[] = {{.code = STEP_LINES, .execute = Nothing}, {.code = STEP_CUBOID}};

TEST(StepRegistry, AFamilyThatClashesBindsNothing) {
  StepRegistry registry;
  ASSERT_TRUE(registry.Bind(MakeStepFamily("first", kFirst)));
  EXPECT_EQ(registry.Count(), 2);
  // A code bound already, twice in one family, unhandled, or without a function: none of the family's rows.
  for (const StepFamily& family : {MakeStepFamily("clash", kClash), MakeStepFamily("twice", kTwice),
                                   MakeStepFamily("unhandled", kUnhandled), MakeStepFamily("none", kNoFunction)}) {
    EXPECT_FALSE(registry.Bind(family)) << family.name;
    EXPECT_EQ(registry.Find(STEP_LINES), nullptr) << family.name;
    EXPECT_EQ(registry.Count(), 2) << family.name;
  }
  EXPECT_EQ(registry.Find(STEP_RAYS), &kFirst[1]);
  EXPECT_STREQ(registry.Find(STEP_RAYS)->Name(), "STEP_RAYS");
  for (const int code : {-1, 0, 10, 600, 32767}) EXPECT_EQ(registry.Find(static_cast<StepCode>(code)), nullptr);
}

TEST(StepRegistry, IntersectionsWithoutExecutorAreNeverCommitted) {
  HeadlessFigure f;
  ASSERT_EQ(f.Point(0, 0), 0);
  ASSERT_EQ(f.Point(4, 0), 0);
  ASSERT_EQ(f.Run(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0}), 0);
  ASSERT_EQ(f.Run(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0}), 0);
  for (const StepCode code :
       {STEP_LINE_LINE_INTERSECTION, STEP_LINE_CIRCLE_INTERSECTION, STEP_CIRCLE_CIRCLE_INTERSECTION}) {
    EXPECT_EQ(f.Run(code, {0, 1, 0, 1, 0, 0}), ERR_NO_EXECUTOR) << code;
    EXPECT_EQ(f.History().DoneList().size(), 4u) << code;
    EXPECT_EQ(f.Points().LastPoint(), 1) << code;
  }
  // In a history read from a file the step reads "nemoguć korak" and the steps after it are replayed as before.
  StepList steps = f.History().DoneList();
  steps.insert(steps.begin() + 2, HeadlessFigure::MakeStep(STEP_LINE_CIRCLE_INTERSECTION, {0, 1, 0, 1}));
  steps.push_back(HeadlessFigure::MakeStep(STEP_SEGMENTS, {1, 0, -1, 0, 0, 0}));
  f.History().ReplaceDoneList(steps);
  EXPECT_EQ(f.LineOf(2), "nemogu\xE6 korak");
  EXPECT_EQ(f.LineOf(3).rfind("du\x9Eina AB", 0), 0u) << f.LineOf(3);
  EXPECT_EQ(f.LineOf(4).rfind("AB = kru\x9Enica", 0), 0u) << f.LineOf(4);
  EXPECT_EQ(f.Objects().segments.Last(), 1);
  EXPECT_EQ(f.Objects().circles.Last(), 0);
}

TEST(StepRegistry, SpaceFiguresRefusePlaneConstructions) {
  // A space figure keeps no plane coordinates: the constructions of the plane fail and keep their numbers
  // instead of writing plane points it does not have.
  BaseFigure space(FigureGeometry::Euclidean, 3);
  ASSERT_EQ(space.Points().Arrays().plane, nullptr);
  space.Points().AddSpacePoint({0, 0, 0}, 1, -1);
  space.Points().AddSpacePoint({0, 0, 2}, 1, -1);
  struct Case {
    StepCode code;
    std::vector<short> operands;
    std::vector<std::string> texts;
    int points;
  };
  const Case cases[] = {
      {STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"3", "4", "5"}, 3},
      {STEP_TRIANGLE_HL, {-1, -1, -1, 0, 0, 0}, {"5", "", "3"}, 3},
      {STEP_PARALLELOGRAM_SAS, {-1, -1, -1, 0, 0, 0}, {"3", "60", "2"}, 4},
      {STEP_APOLLONIUS_CIRCLE, {0, 1, -1, 0, 0, 0}, {"2"}, 3},
      {STEP_CIRCLE_RING, {6, 1, 19, 7, 0, 0, 0}, {"1"}, 19},
  };
  int last = space.Points().LastPoint();
  for (const Case& c : cases) {
    EXPECT_EQ(space.ExecuteNewStep(HeadlessFigure::MakeStep(c.code, c.operands, c.texts)), ERR_NO_FIGURE) << c.code;
    EXPECT_EQ(space.Points().LastPoint(), last + c.points) << c.code;
    last = space.Points().LastPoint();
  }
  // Along a segment space measures in three dimensions.
  ASSERT_EQ(space.ExecuteNewStep(HeadlessFigure::MakeStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0})), 0);
  const short segment = static_cast<short>(space.Objects().segments.Last());
  ASSERT_EQ(space.ExecuteNewStep(HeadlessFigure::MakeStep(STEP_POINT_ON_SEGMENT, {0, 1, segment}, {"0.25"})), 0);
  EXPECT_EQ(space.Space(space.Points().LastPoint()).z, Real{0.5});
  EXPECT_EQ(space.PointDistance(0, 1), 2);
}

// The history a figure of the shared steps writes: the lines of the steps, and what the steps keep in their
// records once run (the evaluated values, the degenerate side, the deleted labels), which the document saves and a
// replay of the saved steps reads back.
TEST(StepRegistry, SharedStepsWriteTheirLinesAndRecords) {
  HeadlessFigure f;
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{4, 0}, std::pair{4, 3}, std::pair{0, 3}}) {
    ASSERT_EQ(f.Point(x, y), 0);  // A, B, C, D
  }
  // Pens are stored as colour, width and style each minus one.
  ASSERT_EQ(f.Run(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 3, 0, -1}), 0);
  ASSERT_EQ(f.Run(STEP_LINES, {0, 2, -1, -1, 1, 2}), 0);
  ASSERT_EQ(f.Run(STEP_POINT_ON_SEGMENT, {0, 2, 0}, {"0.5"}), 0);  // E
  ASSERT_EQ(f.Run(STEP_EXTEND_SEGMENT, {1, 0}), 0);
  ASSERT_EQ(f.Run(STEP_TRIANGLE_SSS, {-1, -1, -1, 3, 1, 1}, {"3", "4", "7"}), 0);  // F, G, H
  ASSERT_EQ(f.Run(STEP_KITE_SAS, {-1, -1, -1, -1, 0, -1}, {"3", "90", "2"}), 0);  // I, J, K, L
  ASSERT_EQ(f.Run(STEP_DELETE_LINE, {0, 2, 0}), 0);
  const char* const lines[] = {
      "AB = kru\x9Enica (boja crvena, debljina 1, stil ispunjeno)",
      "pravac AC (boja crno, debljina 2, stil crtica-povlaka)",
      "E na du\x9Eina AC u 0.5",
      "ponovo vu\xE8\x65n AC",  // the line loses its extension beyond C
      "FGH = SSS(3,4,7) (boja crvena, debljina 2, stil crtkano)",
      "IJKL = SKS deltoid (3,90,2) (boja crno, debljina 1, stil ispunjeno)",
      "brisanje pravca: AC ",
  };
  for (std::size_t k = 0; k < std::size(lines); ++k) EXPECT_EQ(f.LineOf(4 + k), lines[k]) << k;
  const StepList& done = f.History().DoneList();
  EXPECT_EQ(done[8].reals[2], 7);
  EXPECT_EQ(done[8].operands[TRIANGLE_DEGENERATE_OPERAND], 18);  // 7 = 3 + 4
  EXPECT_NEAR(static_cast<double>(done[9].reals[1]), 1.5707963267948966, 1e-15);  // 90 degrees, kept in radians
  // The kite's first vertex was put off the view's centre (5 either way without a window) by up to 0.4 of it.
  EXPECT_GE(done[9].reals[3], 0);
  EXPECT_LE(done[9].reals[3], 2);
  EXPECT_EQ(StepTextPiece(done[10], 0), "AC ");

  // The saved steps replay to the same figure and the same history.
  BinWriter out;
  WriteHistoryBlock(out, done);
  BinReader in(out.Data());
  StepList read;
  ASSERT_TRUE(ReadHistoryBlock(in, read));
  // A document keeps the points' positions with its steps: the figures from typed data stay where they stood.
  HeadlessFigure g;
  for (int i = 0; i <= f.Points().LastPoint(); ++i) g.SetPosition(i, f.PositionOf(i));
  g.History().ReplaceDoneList(read);
  EXPECT_EQ(g.HistoryText(), f.HistoryText());
  ASSERT_EQ(g.Points().LastPoint(), f.Points().LastPoint());
  for (int i = 0; i <= f.Points().LastPoint(); ++i) EXPECT_EQ(g.Plane(i), f.Plane(i)) << i;
  EXPECT_EQ(g.History().DoneList(), done);
}

}  // namespace
