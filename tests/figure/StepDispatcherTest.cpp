#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "figure/BaseFigure.h"
#include "figure/FigureModel.h"
#include "figure/StepCodeTable.h"
#include "figure/StepCodes.h"
#include "figure/StepDispatcher.h"
#include "figure/TextBuffer.h"

namespace {

// A figure whose executors record which of them ran and answer with a status chosen by the test.
class RecordingFigure : public FigureModel {
 public:
  RecordingFigure();

  // Makes a step of the code current, as a replay does, and dispatches it.
  short Dispatch(StepCode code, TextBuffer* line) {
    ConstructionStep& step = History().BeginStep(code);
    NewConstructionStep(step, code);
    return DispatchStep(*this, code, line);
  }

  short Record(const char* name, const StepRun& run) {
    calls.push_back(name);
    codes.push_back(run.step.code);
    if (run.line) run.line->Assign(name);
    return status;
  }

  std::vector<std::string> calls;
  std::vector<int> codes;
  short status = 0;
};

template <const char* kName>
short Recording(StepRun& run) {
  return run.As<RecordingFigure>().Record(kName, run);
}

constexpr char kTiling[] = "tiling";
constexpr char kLineLine[] = "line-line";
constexpr char kTriangle[] = "triangle";
constexpr char kSegments[] = "segments";
constexpr char kPolygon3D[] = "polygon-3d";
constexpr char kLibrary[] = "library";

constexpr StepRow kRecordingRows[] = {
    {.code = STEP_TILING_SEED_33344, .execute = Recording<kTiling>},
    {.code = STEP_LINE_LINE_INTERSECTION, .execute = Recording<kLineLine>},
    {.code = STEP_TRIANGLE_AAA, .execute = Recording<kTriangle>},
    {.code = STEP_TRIANGLE_SSS, .execute = Recording<kTriangle>},
    {.code = STEP_TRIANGLE_HL, .execute = Recording<kTriangle>},
    {.code = STEP_SEGMENTS, .execute = Recording<kSegments>},
    {.code = STEP_LINES, .execute = Recording<kSegments>},
    {.code = STEP_RAYS, .execute = Recording<kSegments>},
    {.code = STEP_REGULAR_POLYGON_ON_EDGE_3D, .execute = Recording<kPolygon3D>},
    {.code = STEP_LIBRARY_TETRAHEDRON, .execute = Recording<kLibrary>},
    {.code = STEP_LIBRARY_CUBE, .execute = Recording<kLibrary>},
    {.code = STEP_LIBRARY_COMPOUND_OF_FIVE_TETRAHEDRA, .execute = Recording<kLibrary>},
};

RecordingFigure::RecordingFigure() { BindSteps(MakeStepFamily("recording", kRecordingRows)); }

TEST(StepDispatcher, TableHandles308Codes) {
  int count = 0;
  const StepCodeEntry* entries = AllStepCodes(count);
  ASSERT_EQ(count, 308);
  int own = 0, model = 0, library = 0;
  std::set<int> codes;
  // Every code the figure model computes for every geometry is bound by a figure of each geometry.
  const BaseFigure figures[] = {BaseFigure(FigureGeometry::Euclidean), BaseFigure(FigureGeometry::HyperbolicDisk),
                                BaseFigure(FigureGeometry::HyperbolicHalfPlane), BaseFigure(FigureGeometry::Spherical)};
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
      case StepFamilyKind::Window: ++own; break;
      case StepFamilyKind::Shared:
        ++model;
        for (const BaseFigure& figure : figures) EXPECT_NE(figure.Steps().Find(e.code), nullptr) << e.name;
        break;
      case StepFamilyKind::LibrarySolid: ++library; break;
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
    RecordingFigure executor;
    executor.status = 17;
    char buffer[64];
    TextBuffer line(buffer);
    EXPECT_EQ(executor.Dispatch(row.code, &line), 17) << row.code;  // the status is passed back
    ASSERT_EQ(executor.calls.size(), 1u) << row.code;
    EXPECT_EQ(executor.calls[0], row.executor) << row.code;
    EXPECT_EQ(line.Str(), row.executor) << row.code;
  }
  RecordingFigure executor;
  executor.Dispatch(STEP_LIBRARY_CUBE, nullptr);
  EXPECT_EQ(executor.codes, std::vector<int>{317});
}

TEST(StepDispatcher, UnhandledCodesLeaveImpossibleStep) {
  for (const int code : {10, 23, 600, 512, 0, -4, 32000}) {
    RecordingFigure executor;
    char buffer[64];
    TextBuffer line(buffer);
    line.Assign("previous");
    EXPECT_EQ(executor.Dispatch(static_cast<StepCode>(code), &line), ERR_UNKNOWN_KIND) << code;
    EXPECT_TRUE(executor.calls.empty()) << code;
    EXPECT_EQ(line.Str(), "nemogu\xE6 korak") << code;  // "nemoguć korak" in code page 1250
    EXPECT_EQ(executor.Dispatch(static_cast<StepCode>(code), nullptr), ERR_UNKNOWN_KIND);
  }
}

TEST(StepDispatcher, CodesWithoutExecutorFail) {
  // A plane figure replaying a space solid, a figure without object tables replaying a circle: the figure has
  // no executor for the code, so the step fails, runs nothing and reads "nemoguć korak".
  for (const StepCode code : {STEP_CUBOID, STEP_CIRCLE_CENTRE_POINT, STEP_LINE_CIRCLE_INTERSECTION}) {
    RecordingFigure executor;
    char buffer[16];
    TextBuffer line(buffer);
    line.Assign("kept");
    EXPECT_EQ(executor.Dispatch(code, &line), ERR_NO_EXECUTOR) << code;
    EXPECT_TRUE(executor.calls.empty()) << code;
    EXPECT_EQ(line.Str(), "nemogu\xE6 korak") << code;
  }
  // The relabelling steps are every figure's own.
  RecordingFigure executor;
  EXPECT_NE(executor.Steps().Find(STEP_RELABEL), nullptr);
  EXPECT_NE(executor.Dispatch(STEP_RELABEL, nullptr), ERR_NO_EXECUTOR);
}

}  // namespace
