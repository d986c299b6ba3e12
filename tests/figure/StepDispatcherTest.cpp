#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "figure/StepCodeTable.h"
#include "figure/StepCodes.h"
#include "figure/StepDispatcher.h"
#include "figure/TextBuffer.h"

namespace {

// Records which executor ran and answers with a status chosen by the test.
class RecordingExecutor : public StepExecutor {
 public:
  short ExecuteTilingSeed33344(TextBuffer* line) override { return Record("tiling", line); }
  short ExecuteLineLineIntersection(TextBuffer* line) override { return Record("line-line", line); }
  short ExecuteTriangleFromData(TextBuffer* line) override { return Record("triangle", line); }
  short ExecuteSegments(TextBuffer* line) override { return Record("segments", line); }
  short ExecuteRegularPolygonOnEdge3D(TextBuffer* line) override { return Record("polygon-3d", line); }
  short BuildLibrarySolid(StepCode code, TextBuffer* line) override {
    solids.push_back(code);
    return Record("library", line);
  }

  short Record(const char* name, TextBuffer* line) {
    calls.push_back(name);
    if (line) line->Assign(name);
    return status;
  }

  std::vector<std::string> calls;
  std::vector<int> solids;
  short status = 0;
};

TEST(StepDispatcher, TableHandles308Codes) {
  int count = 0;
  const StepCodeEntry* entries = AllStepCodes(count);
  ASSERT_EQ(count, 308);
  int own = 0, model = 0, library = 0;
  std::set<int> codes;
  for (int i = 0; i < count; ++i) {
    const StepCodeEntry& e = entries[i];
    EXPECT_GE(e.code, STEP_CODE_FIRST);
    EXPECT_LE(e.code, STEP_CODE_LAST);
    if (i > 0) {
      EXPECT_LT(entries[i - 1].code, e.code);
    }
    EXPECT_EQ(std::string(e.name).rfind("STEP_", 0), 0u) << e.name;
    EXPECT_EQ(FindStepCode(e.code), &e);
    codes.insert(e.code);
    switch (e.kind) {
      case StepExecutorKind::Virtual: ++own; EXPECT_NE(e.executor, nullptr); break;
      case StepExecutorKind::FigureModel: ++model; EXPECT_NE(e.executor, nullptr); break;
      case StepExecutorKind::LibrarySolid: ++library; EXPECT_EQ(e.executor, nullptr); break;
    }
  }
  EXPECT_EQ(own, 156);
  EXPECT_EQ(model, 24);
  EXPECT_EQ(library, 128);
  EXPECT_EQ(codes.size(), 308u);
  // The Johnson solids J12, J13, J17, J51, J63 and J84 have codes of their own below 500.
  for (const int code : {512, 513, 517, 551, 563, 584}) EXPECT_EQ(FindStepCode(code), nullptr) << code;
  EXPECT_STREQ(FindStepCode(342)->name, "STEP_LIBRARY_TRIANGULAR_BIPYRAMID");
}

TEST(StepDispatcher, KnownCodesReachTheirExecutor) {
  struct Row {
    StepCode code;
    const char* executor;
  };
  const Row rows[] = {
      {STEP_TILING_SEED_33344, "tiling"},
      {STEP_LINE_LINE_INTERSECTION, "line-line"},
      {STEP_TRIANGLE_AAA, "triangle"},
      {STEP_TRIANGLE_SSS, "triangle"},
      {STEP_TRIANGLE_HL, "triangle"},
      {STEP_SEGMENTS, "segments"},
      {STEP_LINES, "segments"},
      {STEP_RAYS, "segments"},
      {STEP_REGULAR_POLYGON_ON_EDGE_3D, "polygon-3d"},
      {STEP_LIBRARY_TETRAHEDRON, "library"},
      {STEP_LIBRARY_COMPOUND_OF_FIVE_TETRAHEDRA, "library"},
  };
  for (const Row& row : rows) {
    RecordingExecutor executor;
    executor.status = 17;
    char buffer[64];
    TextBuffer line(buffer);
    EXPECT_EQ(DispatchStep(executor, row.code, &line), 17) << row.code;  // the status is passed back
    ASSERT_EQ(executor.calls.size(), 1u) << row.code;
    EXPECT_EQ(executor.calls[0], row.executor) << row.code;
    EXPECT_EQ(line.Str(), row.executor) << row.code;
  }
  RecordingExecutor executor;
  DispatchStep(executor, STEP_LIBRARY_CUBE, nullptr);
  EXPECT_EQ(executor.solids, std::vector<int>{317});
}

TEST(StepDispatcher, UnhandledCodesLeaveImpossibleStep) {
  for (const int code : {10, 23, 600, 512, 0, -4, 32000}) {
    RecordingExecutor executor;
    char buffer[64];
    TextBuffer line(buffer);
    line.Assign("previous");
    EXPECT_EQ(DispatchStep(executor, static_cast<StepCode>(code), &line), ERR_UNKNOWN_KIND) << code;
    EXPECT_TRUE(executor.calls.empty()) << code;
    EXPECT_EQ(line.Str(), "nemogu\xE6 korak") << code;  // "nemoguć korak" in code page 1250
    EXPECT_EQ(DispatchStep(executor, static_cast<StepCode>(code), nullptr), ERR_UNKNOWN_KIND);
  }
}

TEST(StepDispatcher, DefaultsSucceedWithoutEffect) {
  // A plane window replaying a space solid: the executor it does not override does nothing and succeeds.
  RecordingExecutor executor;
  char buffer[16];
  TextBuffer line(buffer);
  line.Assign("kept");
  EXPECT_EQ(DispatchStep(executor, STEP_CUBOID, &line), 0);
  EXPECT_EQ(DispatchStep(executor, STEP_RELABEL, &line), 0);
  EXPECT_TRUE(executor.calls.empty());
  EXPECT_EQ(line.Str(), "kept");
}

}  // namespace
