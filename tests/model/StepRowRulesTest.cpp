// The dispatcher's rules over every row of every figure kind: each row states its operands and what it makes, a
// step whose operands name nothing is refused with the row's status and keeps exactly what the row documents (in
// every plane geometry), and a step that the tables have no room for is refused before its executor runs, with
// the row's status for the first full table, leaving every table at its capacity and nothing committed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "figure/StepDispatcher.h"
#include "plane/model/PlaneFigure.h"
#include "space/model/SpaceFigure.h"
#include "tests/support/StepRowChecks.h"

namespace {

using MakeFigure = std::function<std::unique_ptr<BaseFigure>()>;

struct Kind {
  const char* name;
  MakeFigure make;
};

const Kind kKinds[] = {
    {"Euclidean plane", [] { return std::make_unique<PlaneFigure>(FigureGeometry::Euclidean); }},
    {"disk", [] { return std::make_unique<PlaneFigure>(FigureGeometry::HyperbolicDisk); }},
    {"half-plane", [] { return std::make_unique<PlaneFigure>(FigureGeometry::HyperbolicHalfPlane); }},
    {"space", [] { return std::make_unique<SpaceFigure>(); }},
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

}  // namespace
