// Where a dialog opens: over its window, as a table of the rule, and TDlg's use of remembered positions.
#include "base/Random.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/ControlIds.h"
#include "shell/DialogPlacement.h"
#include "shell/MessageBoxes.h"
#include "shell/TGenDlg.h"
#include "shell/TMsgDlg.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr ScreenSize kScreen{1280, 1024};
constexpr int kMenuAndCaption = 43;

// Hands out the given draws in order and counts them.
struct Draws {
  std::vector<int32_t> values;
  size_t used = 0;
  int32_t operator()() { return used < values.size() ? values[used++] : 0; }
};

TEST(PlaceDialog, OverItsParentBelowItsCaptionAndOnTheScreen) {
  struct Row {
    const char* name;
    ScreenSize dialog;
    ScreenRect parent;
    std::vector<int32_t> draws;
    ScreenPoint expected;
  };
  const Row rows[] = {
      // x = 0 + (400 - 200) / 2 = 100, y = 0 + 43; jitter 10 - 3 and 10 - 25 mod 20.
      {"a window at the left", {200, 100}, {0, 0, 400, 300}, {3, 25}, {107, 48}},
      // The walk's window at x 57: the dialog stands over it, not at the far side of the screen.
      {"a window at x 57", {260, 180}, {57, 80, 700, 600}, {10, 10}, {277, 123}},
      {"a window at the right edge", {200, 100}, {600, 100, 680, 500}, {0, 19}, {850, 134}},
      {"a window covering the screen", {200, 100}, {0, 0, 1280, 1024}, {10, 10}, {540, 43}},
      // A dialog wider than its window is centred across it and kept on the screen.
      {"a narrow window at the left", {300, 100}, {0, 200, 100, 100}, {10, 10}, {0, 243}},
      {"a window below the screen's edge", {200, 100}, {400, 990, 400, 300}, {10, 10}, {500, 924}},
      {"a window left of the screen", {200, 100}, {-500, 100, 400, 300}, {10, 10}, {0, 143}},
      {"a dialog larger than the screen", {1400, 1100}, {100, 100, 400, 300}, {10, 10}, {0, 0}},
  };
  for (const Row& row : rows) {
    Draws draws{row.draws};
    const ScreenPoint at = PlaceDialog(row.dialog, row.parent, kScreen, kMenuAndCaption, std::ref(draws));
    EXPECT_EQ(at.x, row.expected.x) << row.name;
    EXPECT_EQ(at.y, row.expected.y) << row.name;
    EXPECT_EQ(draws.used, 2u) << row.name;
  }
}

TEST(PlaceDialog, TheJitterKeepsTheDialogOverItsWindow) {
  SeedRandom(3);
  const ScreenSize dialog{200, 100};
  const ScreenRect window{57, 80, 700, 600};
  for (int i = 0; i < 2000; ++i) {
    const ScreenPoint at = PlaceDialog(dialog, window, kScreen, kMenuAndCaption, [] { return NextRandom(); });
    ASSERT_GE(at.x, 57 + 250 - 9);
    ASSERT_LE(at.x, 57 + 250 + 10);
    ASSERT_GE(at.y, 80 + kMenuAndCaption - 9);
    ASSERT_LE(at.y, 80 + kMenuAndCaption + 10);
  }
}

class TDlgPlacementTest : public ::testing::Test {
 protected:
  TDlgPlacementTest() {
    SetCurrentBackend(&backend_);
    parent_.Create();
    parent_.SetFrame({0, 0, 400, 300});
    parent_.Show();
  }
  ~TDlgPlacementTest() override {
    parent_.Destroy();
    SetCurrentBackend(nullptr);
  }
  int Run(DialogPosition* position) {
    std::string value = "1";
    TGenDlg dialog(&parent_, DialogName{"ONEINPUT"}, 10, {&value}, position);
    return dialog.Execute();
  }

  HeadlessBackend backend_{kScreen};
  Window parent_{nullptr, "roditelj", WindowKind::Document};
};

TEST_F(TDlgPlacementTest, RememberedPositionIsUsedAndKeptUpToDate) {
  DialogPosition position{30, 40};
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kOkButton));
  Run(&position);
  EXPECT_EQ(backend_.Dialogs().back().frame.x, 30);
  EXPECT_EQ(backend_.Dialogs().back().frame.y, 40);
  EXPECT_EQ(position.x, 30);
  EXPECT_EQ(position.y, 40);
}

TEST_F(TDlgPlacementTest, APartlyKnownPositionCountsAsNone) {
  backend_.SetStrict(false);  // the answer an unscripted prompt gets is part of what this checks
  DialogPosition position{-1, 200};
  Run(&position);
  const ScreenRect frame = backend_.Dialogs().back().frame;
  // Over the parent: centred across it, give or take the jitter.
  const int centred = (400 - frame.width) / 2;
  EXPECT_GE(frame.x, centred - 9);
  EXPECT_LE(frame.x, centred + 10);
  // The record now holds where the dialog stood, for the next dialog of its kind.
  EXPECT_EQ(position.x, frame.x);
  EXPECT_EQ(position.y, frame.y);
}

}  // namespace

namespace {

TEST_F(TDlgPlacementTest, ModelessDialogIsHiddenRatherThanDestroyed) {
  DialogPosition position{100, 120};
  std::string value;
  TGenDlg dialog(&parent_, DialogName{"ONEINPUT"}, 10, {&value}, &position);
  ASSERT_TRUE(dialog.Create());
  dialog.ShowDialog();
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_FALSE(dialog.IsHidden());
  dialog.MoveTo(150, 160);  // the user moves it
  dialog.HideDialog();
  EXPECT_TRUE(dialog.IsCreated());
  EXPECT_FALSE(dialog.IsVisible());
  EXPECT_TRUE(dialog.IsHidden());
  dialog.Destroy();
  EXPECT_EQ(position.x, 150);
  EXPECT_EQ(position.y, 160);
}

}  // namespace

namespace {

TEST(PlaceDialog, AParentFarOutsideTheScreenDoesNotOverflow) {
  struct Row {
    const char* name;
    ScreenRect parent;
    ScreenPoint expected;
  };
  // Every placement far away comes back onto the screen (the jitter of 10 added first).
  const Row rows[] = {
      {"near the int32 maximum", {2147483000, 2147483000, 600, 400}, {1080, 924}},
      {"right edge past the int32 range", {100, 2147483000, 2147483000, 400}, {1080, 924}},
      {"near the int32 minimum", {-2147483000, -2147483000, 600, 400}, {0, 0}},
  };
  for (const Row& row : rows) {
    Draws draws{{0, 0}};
    const ScreenPoint at = PlaceDialog({200, 100}, row.parent, kScreen, kMenuAndCaption, std::ref(draws));
    EXPECT_EQ(at.x, row.expected.x) << row.name;
    EXPECT_EQ(at.y, row.expected.y) << row.name;
  }
}

}  // namespace

namespace {

// A question box stands centred over its window wherever the window is, kept on the screen; without a window, in
// the middle of the screen.
TEST_F(TDlgPlacementTest, AQuestionBoxStandsOverItsWindow) {
  struct Case {
    const char* name;
    ScreenRect window;
    bool parented;
  };
  const Case cases[] = {
      {"window at the left", {0, 0, 400, 300}, true},
      {"window in the middle", {300, 200, 500, 400}, true},
      {"window at the bottom right", {kScreen.width - 420, kScreen.height - 320, 400, 300}, true},
      {"no window", {0, 0, kScreen.width, kScreen.height}, false},
  };
  for (const Case& c : cases) {
    parent_.SetFrame(c.window);
    backend_.QueueDialog(DialogScript("YNMBOX").Press(MESSAGE_BOX::YES));
    EXPECT_EQ(AskBox(c.parented ? &parent_ : nullptr, "pitanje", "spremi promjene?", 1), kIdYes) << c.name;
    const ScreenRect box = backend_.Dialogs().back().frame;
    ASSERT_GT(box.width, 0) << c.name;
    // Its centre within a pixel of the window's centre, the whole box on the screen.
    EXPECT_NEAR(box.x + box.width / 2.0, c.window.x + c.window.width / 2.0, 1.0) << c.name;
    EXPECT_NEAR(box.y + box.height / 2.0, c.window.y + c.window.height / 2.0, 1.0) << c.name;
    EXPECT_GE(box.x, 0) << c.name;
    EXPECT_GE(box.y, 0) << c.name;
    EXPECT_LE(box.x + box.width, kScreen.width) << c.name;
    EXPECT_LE(box.y + box.height, kScreen.height) << c.name;
  }
}

TEST(CentreOverParent, AWindowPartlyOffTheScreenKeepsTheBoxOnIt) {
  const ScreenSize screen{1024, 768};
  struct Case {
    const char* name;
    ScreenSize box;
    ScreenRect window;
    int x;
    int y;
  };
  const Case cases[] = {
      {"centred", {200, 100}, {100, 100, 400, 300}, 200, 200},
      {"window above and left of the screen", {200, 100}, {-300, -200, 400, 300}, 0, 0},
      {"window below and right of it", {200, 100}, {900, 700, 400, 300}, 824, 668},
      {"box larger than the screen", {2000, 1000}, {0, 0, 400, 300}, 0, 0},
      {"window stored far away", {200, 100}, {2147483000, 2147483000, 600, 600}, 824, 668},
  };
  for (const Case& c : cases) {
    const ScreenPoint at = CentreOverParent(c.box, c.window, screen);
    EXPECT_EQ(at.x, c.x) << c.name;
    EXPECT_EQ(at.y, c.y) << c.name;
  }
}

}  // namespace
