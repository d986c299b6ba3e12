// The dispatcher's rules over every row of every figure kind: each row states its operands and what it makes, a
// step whose operands name nothing is refused with the row's status and keeps exactly what the row documents (in
// every plane geometry), and a step that the tables have no room for is refused before its executor runs, with
// the row's status for the first full table, leaving every table at its capacity and nothing committed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "figure/StepCodes.h"
#include "figure/StepDispatcher.h"
#include "tests/support/FigureSteps.h"
#include "plane/model/PlaneFigure.h"
#include "space/model/SpaceFigure.h"
#include "sphere/model/SphereFigure.h"
#include "tests/support/StepRowChecks.h"

namespace {

using MakeFigure = std::function<std::unique_ptr<BaseFigure>()>;

struct Kind {
  const char* name;
  MakeFigure make;
  // Whether a failed replay keeps the stored counts of the segments and circles too (the space figure keeps its
  // point count only), and how many rows keep their stored counts at least.
  bool keepsObjectCounts;
  int storedCountRows;
};

const Kind kKinds[] = {
    {"Euclidean plane", [] { return std::make_unique<PlaneFigure>(FigureGeometry::Euclidean); }, true, 4},
    {"disk", [] { return std::make_unique<PlaneFigure>(FigureGeometry::HyperbolicDisk); }, true, 4},
    {"half-plane", [] { return std::make_unique<PlaneFigure>(FigureGeometry::HyperbolicHalfPlane); }, true, 4},
    {"space", [] { return std::make_unique<SpaceFigure>(); }, false, 4},
    {"sphere", [] { return std::make_unique<SphereFigure>(); }, true, 2},
};

TEST(StepRowRules, EveryRowStatesItsOperandsAndWhatItMakes) {
  for (const Kind& kind : kKinds) {
    int rows = 0;
    kind.make()->Steps().ForEachRow([&](const StepRow& row) {
      EXPECT_TRUE(row.operands.given) << kind.name << ": " << row.Name() << " does not state its operands";
      EXPECT_TRUE(row.reserves.given) << kind.name << ": " << row.Name() << " does not state what it makes";
      ++rows;
    });
    EXPECT_GT(rows, 50) << kind.name;
  }
}

// The plane tests sweep the Euclidean and the disk figure; the half-plane's rows are swept here.
TEST(StepRowRules, MalformedOperandsOfTheHalfPlaneAreRefusedAndKeepWhatTheRowDocuments) {
  ExpectMalformedOperandsRefused(kKinds[2].make);
}

// The space figure's rows are swept too, the mode, number and counted-list slots among them. A refused space step
// keeps the points its row says it makes (the solids' and surfaces' points; a transformation nothing on its first
// run).
TEST(StepRowRules, MalformedOperandsOfTheSpaceFigureAreRefusedAndKeepWhatTheRowSays) {
  const std::unique_ptr<BaseFigure> rows = kKinds[3].make();
  const auto own = [&rows](const ConstructionStep& step) -> std::optional<ExpectedReservation> {
    const StepRow* row = rows->Steps().Find(step.code);
    if (!row) return std::nullopt;
    const StepShare share = ShareOf(row->reserves, step);
    return ExpectedReservation{share.counts[RESERVED_POINTS], share.counts[RESERVED_SEGMENTS],
                               share.counts[RESERVED_CIRCLES], share.counts[RESERVED_HYPERCYCLES],
                               share.counts[RESERVED_HOROCYCLES]};
  };
  ExpectMalformedOperandsRefused(kKinds[3].make, own);
}

// Every table of the figure filled up to its capacity behind the operand fixture's objects.
void FillEveryTable(BaseFigure& figure) {
  AddOperandFixture(figure);
  figure.AdjustObjectCounts(LAST_POINT_SLOT + 1, SEGMENT_CAPACITY, CIRCLE_CAPACITY, HYPERCYCLE_CAPACITY,
                            HOROCYCLE_CAPACITY);
}

TEST(StepRowRules, ARowThatFindsNoRoomIsRefusedBeforeItRuns) {
  for (const Kind& kind : kKinds) {
    // A refused step leaves the tables as they were: one full figure serves every row.
    const std::unique_ptr<BaseFigure> figure = kind.make();
    FillEveryTable(*figure);
    int refused = 0;
    figure->Steps().ForEachRow([&](const StepRow& row) {
      const ConstructionStep step = WellFormedStep(row, 0);
      const StepShare share = ShareOf(row.reserves, step);
      int table = -1;
      for (int t = 0; t < OBJECT_TABLES && table < 0; ++t) {
        if (share.counts[t] > 0) table = t;
      }
      if (table < 0) return;  // the row makes nothing the full object tables refuse
      CheckedOperands checked;
      if (CheckStepOperands(*figure, row, step, checked) != 0) return;  // more points than the fixture holds
      const ObjectCounts before = figure->CountObjects();
      const std::string what = std::string(kind.name) + ": " + row.Name();
      EXPECT_EQ(figure->ExecuteNewStep(step), row.reserves.FullStatusOf(table)) << what;
      EXPECT_TRUE(figure->History().DoneList().empty()) << what;
      const ObjectCounts after = figure->CountObjects();
      for (int t = 0; t < OBJECT_TABLES; ++t) EXPECT_EQ(after.last[t], before.last[t]) << what << " table " << t;
      ++refused;
    });
    EXPECT_GT(refused, 10) << kind.name;
  }
}

// A replay of a row that keeps its stored counts, failing because a point it reads is gone, ends at the counts its
// first run stored (three more points, two segments and a circle here): dead points, in a plane figure without
// labels so that later points take the labels of the first run; the space figure keeps its point count only. The
// sphere's transformations are among them.
TEST(StepRowRules, AFailedReplayOfARowThatKeepsItsStoredCountsEndsAtThem) {
  for (const Kind& kind : kKinds) {
    const bool tables = kind.keepsObjectCounts;
    int tried = 0;
    kind.make()->Steps().ForEachRow([&](const StepRow& row) {
      if (!row.reserves.storedCounts) return;
      ConstructionStep step = WellFormedStep(row, 0);
      int point = -1;
      for (int s = 0; s < row.operands.count && point < 0; ++s) {
        const OperandSlot& slot = row.operands.items[s];
        const bool reads = slot.kind == OperandKind::Point || slot.kind == OperandKind::PointName;
        if (reads && slot.list == OperandList::One && slot.AppliesTo(step)) point = slot.first;
      }
      if (point < 0) return;  // the scaled copies read no point
      const std::unique_ptr<BaseFigure> figure = kind.make();
      AddOperandFixture(*figure);
      const ObjectCounts before = figure->CountObjects();
      step.operands[point] = 99;
      step.sequence = 0;
      step.pointMark = static_cast<short>(before.last[RESERVED_POINTS] + 3);
      step.segmentMark = static_cast<short>(before.last[RESERVED_SEGMENTS] + 2);
      step.circleMark = static_cast<short>(before.last[RESERVED_CIRCLES] + 1);
      figure->History().BeginStep(step.code) = step;
      const std::string what = std::string(kind.name) + ": " + row.Name();
      EXPECT_GT(DispatchStep(*figure, step.code, nullptr), 0) << what;
      figure->History().FinishStep(1);
      const ObjectCounts after = figure->CountObjects();
      EXPECT_EQ(after.last[RESERVED_POINTS], before.last[RESERVED_POINTS] + 3) << what;
      EXPECT_EQ(after.last[RESERVED_SEGMENTS], before.last[RESERVED_SEGMENTS] + (tables ? 2 : 0)) << what;
      EXPECT_EQ(after.last[RESERVED_CIRCLES], before.last[RESERVED_CIRCLES] + (tables ? 1 : 0)) << what;
      for (int p = before.last[RESERVED_POINTS] + 1; p <= after.last[RESERVED_POINTS]; ++p) {
        EXPECT_FALSE(figure->Points().Alive(p)) << what;
        if (tables) EXPECT_EQ(figure->Points().LabelRecord(p).code, -1) << what;
      }
      ++tried;
    });
    EXPECT_GE(tried, kind.storedCountRows) << kind.name;
  }
}

// Where a step reads a number and a point, or a mode and its points, the row's order says which failure a step
// with both is refused for.
TEST(StepRowRules, TheRowsOrderSaysWhichOfTwoFailuresIsReported) {
  struct Case {
    const char* what;
    int kind;
    StepCode code;
    std::vector<short> operands;
    std::vector<std::string> texts;
    short status;
    int variant = 0;
    short gone = -1;  // a point of the fixture deleted before the step runs
  };
  const Case cases[] = {
      {"rotation: an angle that is no number before a missing centre", 0, STEP_ROTATE_DILATE, {99}, {"(", "1", "A"},
       ERR_UNINTELLIGIBLE},
      {"rotation: a ratio that is no number", 1, STEP_ROTATE_DILATE, {0}, {"30", "1+", "A"}, ERR_UNINTELLIGIBLE},
      {"rotation: a missing centre", 2, STEP_ROTATE_DILATE, {99}, {"30", "2", "A"}, ERR_NOT_FOUND},
      {"translation: a missing point before a multiple that is no number", 0, STEP_TRANSLATION, {0, 99},
       {"(", "A"}, ERR_NOT_FOUND},
      {"translation: a multiple that is no number", 2, STEP_TRANSLATION, {0, 1}, {"(", "A"}, ERR_UNINTELLIGIBLE},
      {"attached copy: a missing point before equal end points", 0, STEP_ATTACH_COPY, {1, 1, 2, 99, -1}, {"A"},
       ERR_NOT_FOUND},
      {"dilation: a factor that is no number before a missing centre", 3, STEP_DILATE_3D, {99}, {"(", "A"},
       ERR_UNINTELLIGIBLE},
      {"spherical segment: a ratio that is no plain number before a missing point", 3, STEP_SPHERICAL_SEGMENT,
       {0, 99}, {"A"}, ERR_UNINTELLIGIBLE},
      {"polygon on an edge: the side count before a missing vertex", 3, STEP_REGULAR_POLYGON_ON_EDGE_3D,
       {0, 1, 99, 2, 1}, {"30"}, ERR_OUT_OF_RANGE},
      {"sphere about a centre: a point its mode does not read before a missing one", 3, STEP_SPHERE_CENTRE_RADIUS,
       {99, 1, 1}, {"2"}, ERR_OUT_OF_RANGE},
      {"sphere about a centre: a missing centre", 3, STEP_SPHERE_CENTRE_RADIUS, {99, -1, 1}, {"2"}, ERR_NOT_FOUND},
      {"sphere through two points: a missing point", 3, STEP_SPHERE_CENTRE_RADIUS, {0, 99, 0}, {}, ERR_NOT_FOUND},
      {"free-standing cylinder: its axis points are not read", 3, STEP_CONE_CYLINDER_FRUSTUM, {0, -1, 99},
       {"1", "2"}, 0},
      {"cylinder on its axis: a missing axis point", 3, STEP_CONE_CYLINDER_FRUSTUM, {0, 0, 99}, {"1"}, ERR_NOT_FOUND},
      {"rotation in space about an axis: P3 is not read", 3, STEP_ROTATION_3D, {1, 0, 1, 99, 99}, {"30", "A"}, 0},
      {"rotation in space about a normal: a missing P3", 3, STEP_ROTATION_3D, {2, 0, 1, 99, 99}, {"30", "A"},
       ERR_NOT_FOUND},
      {"rotation in space about a sphere's point: a missing P4", 3, STEP_ROTATION_3D, {4, 0, 1, 2, 99}, {"30", "A"},
       ERR_NOT_FOUND},
      {"vector sum: a missing start after two vectors", 3, STEP_VECTOR_SUM, {2, 0, 1, 1, 2, 99}, {}, ERR_NOT_FOUND},
      {"vector sum: two vectors and their start", 3, STEP_VECTOR_SUM, {2, 0, 1, 1, 2, 3}, {}, 0},
      {"vector sum: more vectors than a step holds", 0, STEP_VECTOR_SUM, {20, 0, 1}, {}, ERR_NOT_FOUND},
      {"perpendicular: an unknown kind before a missing point of the line", 0, STEP_PERPENDICULAR,
       {0, 99, 1, 0, 1, 0, 0, 0}, {}, ERR_CONTRADICTORY_DATA},
      {"perpendicular: a kind between the known ones", 1, STEP_PERPENDICULAR, {0, 1, 2, 0, 8, 0, 0, 0}, {},
       ERR_CONTRADICTORY_DATA},
      {"foot of the perpendicular to a line: a missing point of the line", 1, STEP_PERPENDICULAR,
       {2, 0, 99, 0, 4, 0, 0, 0}, {}, ERR_NOT_FOUND},
      {"perpendicular to the x-axis: the line's operands are not read", 0, STEP_PERPENDICULAR,
       {2, 99, 99, 99, 13, 0, 0, 0}, {}, 0},
      {"line and conic through five points: a missing fifth point", 0, STEP_LINE_CONIC_INTERSECTION,
       {0, 1, 1, 2, 3, 4, 99, 5, 0}, {}, ERR_NOT_FOUND},
      {"line and conic by a focus and directrix: a missing point of the directrix", 0, STEP_LINE_CONIC_INTERSECTION,
       {0, 1, 1, 2, 99, -1, -1, 1, 0}, {"2"}, ERR_NOT_FOUND},
      {"arc orthogonal to a circle whose centre is gone", 0, STEP_POINCARE_LINK, {0, 2, 3}, {}, ERR_NOT_FOUND, 0, 0},
      {"common perpendicular of a line whose first point is gone", 1, STEP_COMMON_PERPENDICULAR, {0, 0, -1, 0, 0, 0},
       {}, ERR_NOT_FOUND, 0, 0},
      {"point relative to two vectors: a missing end of the second", 3, STEP_POINT_RELATIVE_3D, {2, 0, 1, 99, 99},
       {"1", "1"}, ERR_NOT_FOUND},
      {"point relative to one vector: the other ends are not read", 3, STEP_POINT_RELATIVE_3D, {1, 0, 1, 99, 99},
       {"1"}, 0},
      {"prism about a centre: a missing centre before an edge that is no number", 3, STEP_PRISM, {4, 0, 99},
       {"(", "1"}, ERR_NOT_FOUND},
      {"antiprism: an edge that is no number before a missing centre", 3, STEP_ANTIPRISM, {4, 0, 99}, {"(", "1"},
       ERR_UNINTELLIGIBLE},
      {"uniform antiprism: its height is not read, its centre is", 3, STEP_ANTIPRISM, {4, 1, 99}, {"1", "("},
       ERR_NOT_FOUND},
      {"library solid: an edge that is no number before a missing centre", 3, 316, {99}, {"("}, ERR_UNINTELLIGIBLE},
      {"library solid: a missing centre", 3, 316, {99}, {"1"}, ERR_NOT_FOUND},
      {"library solid: no centre", 3, 316, {-1}, {"1"}, 0},
      {"cut by an equation: no point is read, the empty equation is refused", 3, STEP_CUT_BY_PLANE, {99, 99, 99}, {},
       ERR_EMPTY_EXPRESSION},
      {"cut through three points: a missing one", 3, STEP_CUT_BY_PLANE, {0, 99, 2}, {}, ERR_NOT_FOUND, 1},
      {"cut through a point perpendicular to a line: the other line is not read", 3, STEP_CUT_BY_EQUATION,
       {0, 1, 2, 99, 99}, {}, 0},
      {"cut through a point parallel to two lines: a missing point of the second", 3, STEP_CUT_BY_EQUATION,
       {0, 1, 2, 3, 99}, {}, ERR_NOT_FOUND, 1},
      {"removing a side: a missing reference point", 3, STEP_CUT_REMOVE_SIDE, {0, 1, 2, 99}, {}, ERR_NOT_FOUND, 1},
      {"point on a circle of latitude: a missing sphere centre", 3, STEP_POINT_ON_CIRCLE_3D, {7, 0, 1, -1, 99},
       {"30"}, ERR_NOT_FOUND},
      {"point on a great circle: a missing point of it", 3, STEP_POINT_ON_CIRCLE_3D, {9, 0, -1, 99, 1}, {"30"},
       ERR_NOT_FOUND},
      {"sphere rotation: an angle that is no number before a missing centre", 4, STEP_ROTATE_DILATE, {99},
       {"(", "1", "A"}, ERR_UNINTELLIGIBLE},
      {"sphere rotation: a missing centre", 4, STEP_ROTATE_DILATE, {99}, {"30", "1", "A"}, ERR_NOT_FOUND},
      {"sphere reflection: a missing mirror point", 4, STEP_REFLECTION, {0, 99}, {"", "A"}, ERR_NOT_FOUND},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<BaseFigure> figure = kKinds[c.kind].make();
    AddOperandFixture(*figure);
    if (c.gone >= 0) figure->Points().DeletePoint(c.gone);
    ConstructionStep step = MakeFigureStep(c.code, c.operands, c.texts);
    step.variant = static_cast<unsigned char>(c.variant);
    step.operands[STEP_LABEL_MODE_OPERAND] = 1;
    EXPECT_EQ(figure->ExecuteNewStep(step), c.status) << kKinds[c.kind].name << ": " << c.what;
  }
}

}  // namespace
