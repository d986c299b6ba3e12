// Traces, fills and marks of a plane window while its figure is shown otherwise than whole and still: a slow
// replay goes on until the user ends it and shows only what the steps made so far, an animation's frames show the
// traces kept under the moving figure, and a slider move with "Pregledaj tragove" on draws the traces anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/KeyCodes.h"
#include "docwin/Palette.h"
#include "figure/StepCodes.h"
#include "figwin/TSlideDlg.h"
#include "plane/TKest2Win.h"
#include "plane/TMarkDlg.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/RecordedCanvas.h"

namespace {

constexpr uint8_t kTraceColour = 9;

class TracesAndSlowReplay : public PlaneWindowsTest {
 protected:
  // The triangle ABC with sides 3 + #, 4 + $ and 5 (# = 1, $ = 0), the circle about A through B and the one about
  // C through A: three steps.
  static void BuildFigure(TKest2Win& window) {
    window.Evaluator().Parameters()[PARAM_HASH].value = 1;
    window.Evaluator().Parameters()[PARAM_DOLLAR].value = 0;
    Run(window, MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"3+#", "4+$", "5"}));
    Run(window, MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0}));
    Run(window, MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {2, 0, -1, 0, 0, 0}));
  }
  static void Run(TKest2Win& window, const ConstructionStep& step) { ASSERT_EQ(window.ExecuteStep(step), 0); }

  // The locus of C while # runs from 0.5 to 1.5: its shape depends on $.
  static void AddTrace(TKest2Win& window) {
    TraceNode node;
    InitTraceNode(node, 1, kTraceDriverAnimationParameter, PARAM_HASH, 2, 0.5L, 1.5L, 20, kTraceColour, 1);
    window.Traces().push_back(node);
  }

  void FinishWalk(TKest2Win& window) {
    for (int ticks = 0; window.WalkingTraces() && ticks < 1000; ++ticks) backend_.AdvanceClock(1);
    ASSERT_FALSE(window.WalkingTraces());
  }

  // The window's events and its timers for `ms` milliseconds, a millisecond at a time.
  void Wait(int ms) {
    for (int k = 0; k < ms; ++k) {
      backend_.ProcessEvents();
      backend_.AdvanceClock(1);
    }
  }

  void Key(TKest2Win& window, int key, int character) {
    backend_.PressKey(window, key, 0, character);
    Wait(40);
  }

  // What the figure layer draws now, one line per primitive.
  static std::vector<std::string> FigureLayer(TKest2Win& window) {
    RecordedCanvas recorded(window.GetView());
    window.PaintFigureLayer(recorded.canvas);
    std::vector<std::string> lines;
    for (const DrawRecord& r : recorded.dc.Records()) lines.push_back(DescribeRecord(r));
    return lines;
  }

  // The kept drawing of the traces, one line per primitive.
  static std::vector<std::string> KeptDrawing(TKest2Win& window) {
    RecordedCanvas recorded(window.GetView());
    window.KeptTraces().Replay(recorded.canvas);
    std::vector<std::string> lines;
    for (const DrawRecord& r : recorded.dc.Records()) lines.push_back(DescribeRecord(r));
    return lines;
  }

  static int InTraceColour(const std::vector<DrawRecord>& records) {
    int n = 0;
    for (const DrawRecord& r : records) {
      const bool stroke = r.kind == DrawKind::Line || r.kind == DrawKind::Polyline;
      n += stroke && r.pen.color == PaletteColor(kTraceColour) ? 1 : 0;
    }
    return n;
  }
};

// The paints during a slow replay walk no trace (the walk rebuilt the whole figure, which ended the replay at
// once): the replay waits for the space key and Q, and the traces are walked again after it.
TEST_F(TracesAndSlowReplay, ASlowReplayOfAFigureWithATraceWaitsForTheUser) {
  TKest2Win& window = ShownWindow();
  BuildFigure(window);
  AddTrace(window);
  window.RepaintNow();
  FinishWalk(window);
  ASSERT_FALSE(window.KeptTraces().Empty());

  ASSERT_TRUE(window.ExecuteCommand(CM_REPLAY_SLOWLY));
  window.RepaintNow();  // the window is shown again meanwhile (uncovered, say)
  Wait(300);
  EXPECT_TRUE(window.SlowReplayRunning());
  EXPECT_FALSE(window.WalkingTraces());
  EXPECT_EQ(window.Objects().circles.Last(), -1);  // the triangle only
  Key(window, ' ', ' ');
  EXPECT_TRUE(window.SlowReplayRunning());
  EXPECT_EQ(window.Objects().circles.Last(), 0);
  Key(window, 'Q', 'q');
  EXPECT_FALSE(window.SlowReplayRunning());
  EXPECT_EQ(window.Objects().circles.Last(), 1);
  window.RepaintNow();
  FinishWalk(window);
  EXPECT_FALSE(window.KeptTraces().Empty());
}

// The fills and marks stand on the whole figure: while the slow replay shows it, even at its last step, the
// figure layer is drawn as without them; at the end they are back.
TEST_F(TracesAndSlowReplay, FillsAndMarksWaitForTheEndOfASlowReplay) {
  TKest2Win& window = ShownWindow();
  BuildFigure(window);
  const std::vector<std::string> bare = FigureLayer(window);
  window.Fills().push_back(MakePointFill({0, 1, 2}, 5));
  TMarkDlg marks(window);
  ASSERT_TRUE(marks.Create());
  marks.SetControlText(ACCENTS::LABELS, "AB");
  ASSERT_TRUE(marks.ApplyMark());
  const std::vector<std::string> dressed = FigureLayer(window);
  ASSERT_GT(dressed.size(), bare.size() + 1);

  ASSERT_TRUE(window.ExecuteCommand(CM_REPLAY_SLOWLY));
  Key(window, ' ', ' ');
  Key(window, ' ', ' ');
  ASSERT_TRUE(window.SlowReplayRunning());
  EXPECT_EQ(FigureLayer(window), bare);
  Key(window, ' ', ' ');
  EXPECT_FALSE(window.SlowReplayRunning());
  EXPECT_EQ(FigureLayer(window), dressed);
  marks.Destroy();
}

// Each frame of an animation shows the traces as they were last walked, under the moving figure.
TEST_F(TracesAndSlowReplay, AnimationFramesShowTheKeptTraces) {
  TKest2Win& window = ShownWindow();
  BuildFigure(window);
  AddTrace(window);
  window.RepaintNow();
  FinishWalk(window);
  ASSERT_FALSE(window.KeptTraces().Empty());

  std::vector<DrawRecord> drawn;
  backend_.RecordBitmapDrawing(&drawn);
  ASSERT_TRUE(window.AnimateParameter(PARAM_DOLLAR, 0));
  backend_.AdvanceClock(3);
  backend_.RecordBitmapDrawing(nullptr);
  EXPECT_GT(InTraceColour(drawn), 0);
  backend_.PressKey(window, 'Q', 0, 'q');
  Wait(5);
  EXPECT_FALSE(window.Animating());
}

// A move of the slider of $ changes the locus of C: with the traces reviewed it is walked anew and shown in its new
// shape (it stayed in its old one).
TEST_F(TracesAndSlowReplay, ASliderMoveDrawsReviewedTracesAnew) {
  {
    TKest2Win& window = ShownWindow();
    BuildFigure(window);
    AddTrace(window);
    ASSERT_TRUE(window.ExecuteCommand(CM_REVIEW_TRACES));
    TSlideDlg* slider = window.OpenParameterSlider(PARAM_DOLLAR);
    ASSERT_NE(slider, nullptr);
    window.RepaintNow();
    FinishWalk(window);
    const std::vector<std::string> before = KeptDrawing(window);
    ASSERT_FALSE(before.empty());

    HeadlessDialog* bar = backend_.NativeOf(*slider);
    ASSERT_NE(bar, nullptr);
    bar->Scroll(SLIDER::BAR, window.sliderScale.steps / 2);
    ASSERT_NE(window.Evaluator().Parameters()[PARAM_DOLLAR].value, 0);
    Wait(5);
    FinishWalk(window);
    const std::vector<std::string> after = KeptDrawing(window);
    EXPECT_NE(after, before);
  }
}

}  // namespace
