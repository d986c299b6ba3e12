#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/KeyCodes.h"
#include "base/TextEncoding.h"
#include "docwin/Protection.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/commands/FigureWindowFixture.h"

namespace {

// What a replay leaves in the tables: every point's label and position, every segment.
struct TablesSnapshot {
  std::vector<std::string> points;
  std::vector<SegmentRecord> segments;
  bool operator==(const TablesSnapshot&) const = default;
};

TablesSnapshot Snapshot(TKest2Win& window) {
  TablesSnapshot s;
  const PointTables& points = window.Points();
  for (int i = 0; i <= points.LastPoint(); ++i) {
    const Point2 p = points.Arrays().plane[i];
    s.points.push_back(points.PointLabelText(i) + (points.PointExists(i) ? "+" : "-") +
                       std::to_string(static_cast<double>(p.x)) + "," + std::to_string(static_cast<double>(p.y)));
  }
  const auto& segments = window.Objects().segments;
  for (int i = 0; i <= segments.Last(); ++i) s.segments.push_back(segments[i]);
  return s;
}

class SlowReplayTest : public FigureWindowTest {
 protected:
  void SetUp() override {
    BuildTriangleAndSegments(9);  // ten steps: the triangle's three segments, then nine more
    whole_ = Snapshot(Window());
    ASSERT_EQ(whole_.segments.size(), 12u);
  }

  // Segments made so far: the triangle brings three, each later step one.
  int SegmentsShown() { return Window().Objects().segments.Last() + 1; }

  TablesSnapshot whole_;
};

TEST_F(SlowReplayTest, StepsOnSpaceAndWaitsMeanwhile) {
  EXPECT_TRUE(Window().ExecuteCommand(CM_REPLAY_SLOWLY));
  EXPECT_TRUE(Window().SlowReplayRunning());
  EXPECT_EQ(Window().Title(), Utf8ToCp1250("razmaknicu = nastavak, Q = prekid"));
  EXPECT_EQ(SegmentsShown(), 3);  // the first step is shown at once
  Tick(500);
  EXPECT_EQ(SegmentsShown(), 3);  // time alone goes on to nothing
  Type(' ');
  Tick();
  EXPECT_EQ(SegmentsShown(), 4);
  Type('x');  // any other key does nothing
  Tick();
  EXPECT_EQ(SegmentsShown(), 4);
  EXPECT_TRUE(Window().SlowReplayRunning());
  Type(' ');
  Type(' ');
  Tick();
  EXPECT_EQ(SegmentsShown(), 6);
  // The program stays responsive: the window's events are served while the replay waits.
  EXPECT_FALSE(Window().ExecuteCommand(CM_REPLAY_SLOWLY));  // one slow replay at a time (the command is grayed)
}

TEST_F(SlowReplayTest, QFinishesTheRestAtOnce) {
  for (char quit : {'q', 'Q'}) {
    ASSERT_TRUE(Window().ExecuteCommand(CM_REPLAY_SLOWLY));
    Type(' ');
    Type(' ');
    Tick();
    ASSERT_EQ(SegmentsShown(), 5);  // step 3 of 10 on the screen
    Type(quit);
    Tick();
    EXPECT_FALSE(Window().SlowReplayRunning()) << quit;
    EXPECT_EQ(Snapshot(Window()), whole_) << quit;
    EXPECT_EQ(Window().Title(), Window().DocumentTitle());
    EXPECT_FALSE(Window().CollectsKeys());
    EXPECT_FALSE(Window().HasTimer(TKest10Win::kSlowReplayTimerId));
  }
}

TEST_F(SlowReplayTest, SpaceAfterTheLastStepEndsIt) {
  ASSERT_TRUE(Window().ExecuteCommand(CM_REPLAY_SLOWLY));
  for (int k = 0; k < 9; ++k) Type(' ');
  Tick();
  EXPECT_EQ(Snapshot(Window()), whole_);
  EXPECT_TRUE(Window().SlowReplayRunning());  // the last step stays on the screen until a key
  Type(' ');
  Tick();
  EXPECT_FALSE(Window().SlowReplayRunning());
  EXPECT_EQ(Snapshot(Window()), whole_);
}

TEST_F(SlowReplayTest, AnAcceleratorKeyRunsItsCommandOnTheWholeFigure) {
  ASSERT_TRUE(Window().ExecuteCommand(CM_REPLAY_SLOWLY));
  Type(' ');
  Tick();
  ASSERT_EQ(SegmentsShown(), 4);
  Key('Z', kModCtrl);  // undo
  Tick();
  EXPECT_FALSE(Window().SlowReplayRunning());
  ASSERT_EQ(Window().History().DoneList().size(), 9u);  // the last step was undone, not the fourth
  EXPECT_EQ(SegmentsShown(), 11);
}

TEST_F(SlowReplayTest, ANewStepMeanwhileIsComputedOnTheWholeFigure) {
  ASSERT_TRUE(Window().ExecuteCommand(CM_REPLAY_SLOWLY));
  ASSERT_EQ(SegmentsShown(), 3);
  ASSERT_EQ(Window().ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
  EXPECT_EQ(SegmentsShown(), 12);
  EXPECT_EQ(Window().Objects().circles.Last(), 0);
  Tick();
  EXPECT_FALSE(Window().SlowReplayRunning());  // its figure is whole: the slow replay has ended
  ASSERT_EQ(Window().History().DoneList().size(), 11u);
  Window().Figure().RebuildFigure(nullptr);
  EXPECT_EQ(SegmentsShown(), 12);
}

TEST_F(SlowReplayTest, AnotherReplayMeanwhileEndsIt) {
  ASSERT_TRUE(Window().ExecuteCommand(CM_REPLAY_SLOWLY));
  ASSERT_EQ(Window().UndoRedoStep(0), 1);
  Tick();
  EXPECT_FALSE(Window().SlowReplayRunning());
  EXPECT_EQ(SegmentsShown(), 11);
}

TEST_F(SlowReplayTest, ClosingTheWindowMakesTheFigureWhole) {
  ASSERT_TRUE(Window().ExecuteCommand(CM_REPLAY_SLOWLY));
  Window().ClearModified();
  Window().Destroy();
  EXPECT_EQ(Snapshot(Window()), whole_);
  EXPECT_EQ(backend_.RunningTimers(), 0u);
}

// A history guarded by a password is replayed slowly only for who knows it: a wrong password or a cancelled
// question leaves the figure whole and starts nothing; a protection of saving alone does not ask.
TEST_F(SlowReplayTest, AProtectedHistoryAsksForItsPasswordFirst) {
  ProtectionTexts texts;
  ASSERT_TRUE(HashPassword("Tajna", PasswordHashLimits::Minimal(), texts.passwordHash));
  Window().SetProtection(kProtectSave, texts);
  ASSERT_TRUE(Window().ExecuteCommand(CM_REPLAY_SLOWLY));
  EXPECT_TRUE(backend_.Dialogs().empty());
  EXPECT_TRUE(Window().SlowReplayRunning());
  Type('q');
  Tick();
  ASSERT_FALSE(Window().SlowReplayRunning());

  Window().SetProtection(kProtectHistory, texts);
  struct Row {
    const char* name;
    const char* typed;  // nullptr: the question is closed
    bool runs;
    const char* message;  // nullptr: none
  } rows[] = {
      {"wrong case", "tajna", false, "nije autorizirana"},
      {"empty", "", false, "nije autorizirana"},
      {"closed", nullptr, false, nullptr},
      {"right", "Tajna", true, nullptr},
  };
  for (const Row& row : rows) {
    const std::size_t boxes = backend_.MessageBoxes().size();
    const std::size_t dialogs = backend_.Dialogs().size();
    const std::string title = Window().Title();
    backend_.QueueDialog(row.typed != nullptr ? DialogScript("ASKPW").Type(ASKPW::PASSWORD, row.typed).Press(kOkButton)
                                              : DialogScript("ASKPW").Dismiss());
    Window().ExecuteCommand(CM_REPLAY_SLOWLY);
    EXPECT_EQ(backend_.Dialogs().size(), dialogs + 1) << row.name;
    EXPECT_EQ(Window().SlowReplayRunning(), row.runs) << row.name;
    EXPECT_EQ(Window().HasTimer(TKest10Win::kSlowReplayTimerId), row.runs) << row.name;
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + (row.message ? 1 : 0)) << row.name;
    if (row.message) {
      EXPECT_EQ(backend_.MessageBoxes().back().text, row.message) << row.name;
    }
    if (!row.runs) {
      EXPECT_EQ(Snapshot(Window()), whole_) << row.name;
      EXPECT_EQ(Window().Title(), title) << row.name;  // no replay caption
    }
  }
  EXPECT_EQ(SegmentsShown(), 3);  // the right password: the first step on the screen
  Type('q');
  Tick();
  EXPECT_EQ(Snapshot(Window()), whole_);
}

TEST(SlowReplayEnabler, EmptyHistoryHasNothingToReplay) {
  HeadlessBackend backend;
  SetCurrentBackend(&backend);
  {
    IsolatedProgramFolders folders;
    TKest2Win window(nullptr, "lik", 0);
    window.Create();
    CommandState state;
    window.QueryCommand(CM_REPLAY_SLOWLY, state);
    EXPECT_FALSE(state.enabled);
    EXPECT_FALSE(window.ExecuteCommand(CM_REPLAY_SLOWLY));
    EXPECT_FALSE(window.SlowReplayRunning());
    window.Destroy();
  }
  SetCurrentBackend(nullptr);
}

}  // namespace
