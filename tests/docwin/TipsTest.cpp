// The tip of the day: stepping through all tips and the tip flag file.
#include "docwin/TTipsDlg.h"
#include "base/Random.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

// Tests the stepping through the tips, their texts and the dialog that shows them. TipCycle walks
// a closed range of string numbers by a fixed step and wraps at both ends; TTipsDlg shows the
// string of the current number and writes its check box to a flag file. The dialog tests need the
// headless back end set as current first, which their fixture does and undoes.
constexpr int32_t kFirstTip = 1800;
constexpr int32_t kLastTip = 1853;

TEST(TipCycle, EveryAdmissibleStepVisitsAll54TipsOnce) {
  // These are the 18 steps below 54 that share no factor with it. A step of 2 would come back to
  // its start after 27 tips and miss the other half.
  for (int32_t step : {1, 5, 7, 11, 13, 17, 19, 23, 25, 29, 31, 35, 37, 41, 43, 47, 49, 53}) {
    for (int32_t start : {kFirstTip, 1827, kLastTip}) {
      TipCycle forward(kFirstTip, kLastTip, start, step);
      TipCycle backward(kFirstTip, kLastTip, start, step);
      std::set<int32_t> seenForward, seenBackward;
      for (int i = 0; i < 54; ++i) {
        const int32_t next = forward.Next();
        const int32_t previous = backward.Previous();
        ASSERT_GE(next, kFirstTip);
        ASSERT_LE(next, kLastTip);
        ASSERT_GE(previous, kFirstTip);
        ASSERT_LE(previous, kLastTip);
        seenForward.insert(next);
        seenBackward.insert(previous);
      }
      EXPECT_EQ(seenForward.size(), 54u) << "step " << step;
      EXPECT_EQ(seenBackward.size(), 54u) << "step " << step;
      // The start is the last tip of the round, not the first.
      EXPECT_EQ(forward.Current(), start);
    }
  }
}

TEST(TipCycle, StepFiveWrapsBothWays) {
  TipCycle cycle(kFirstTip, kLastTip, 1852, 5);
  // 1857 lies past the end, so 54 is taken off; backwards, 1798 gets 54 added and gives 1852
  // again.
  EXPECT_EQ(cycle.Next(), 1803);
  EXPECT_EQ(cycle.Previous(), 1852);
}

TEST(TipCycle, RandomStepsAreCoprimeWithTheNumberOfTips) {
  SeedRandom(3);
  for (int i = 0; i < 200; ++i) {
    // A start of -1 and a step of 0 leave both to chance; the seed above makes the run repeatable.
    TipCycle cycle(kFirstTip, kLastTip, -1, 0);
    // 54 is 2 x 3 x 3, so having neither factor is enough to reach every tip.
    EXPECT_TRUE(cycle.Step() % 2 != 0 && cycle.Step() % 3 != 0) << cycle.Step();
    EXPECT_GE(cycle.Current(), kFirstTip);
    EXPECT_LE(cycle.Current(), kLastTip);
  }
}

TEST(TipTexts, All54TipsAreInTheStringTable) {
  ASSERT_EQ(STR_TIPS.first.Number(), kFirstTip);
  ASSERT_EQ(STR_TIPS.last.Number(), kLastTip);
  for (int32_t i = 0; i < STR_TIPS.Count(); ++i) {
    const int32_t id = kFirstTip + i;
    const char* tip = ResourceString(STR_TIPS.At(i));
    // Stops the test here, because building a string from a null pointer is undefined.
    ASSERT_NE(tip, nullptr) << id;
    EXPECT_GT(std::string(tip).size(), 20u) << id;
    EXPECT_LE(std::string(tip).size(), 254u) << id;
  }
}

class TipsDialogTest : public ::testing::Test {
 protected:
  TipsDialogTest() { SetCurrentBackend(&backend_); }
  ~TipsDialogTest() override { SetCurrentBackend(nullptr); }

  TempDir dir_;
  HeadlessBackend backend_{ScreenSize{1280, 1024}};
  // The dialogs get its address, so it has to outlive them.
  DialogPosition position_{100, 100};
};

TEST_F(TipsDialogTest, ButtonsStepAndTheCheckBoxWritesTheFlagFile) {
  const std::string flag = dir_.File("ql.tip");
  EXPECT_TRUE(ReadTipFlag(flag));  // a missing file counts as shown
  TTipsDlg dialog(nullptr, DialogName{"TIPS"}, STR_TIPS, true, flag, &position_, 1852, 5);
  ASSERT_TRUE(dialog.Create());
  EXPECT_TRUE(dialog.ShowAtStart());
  EXPECT_TRUE(dialog.IsChecked(TIPS::AT_START));
  // Index 52 is tip 1852, counted from 1800.
  EXPECT_EQ(dialog.ControlText(TIPS::TEXT), ResourceString(STR_TIPS.At(52)));
  dialog.ButtonPressed(TIPS::NEXT);
  EXPECT_EQ(dialog.CurrentTip(), 1803);
  EXPECT_EQ(dialog.ControlText(TIPS::TEXT), ResourceString(STR_TIPS.At(3)));
  dialog.ButtonPressed(TIPS::PREVIOUS);
  EXPECT_EQ(dialog.CurrentTip(), 1852);

  dialog.SetChecked(TIPS::AT_START, false);
  // SetChecked only changes the box; the press is what makes the dialog read it and write the
  // file.
  dialog.ButtonPressed(TIPS::AT_START);
  EXPECT_FALSE(dialog.ShowAtStart());
  EXPECT_FALSE(ReadTipFlag(flag));
  // One zero byte means not at start.
  EXPECT_EQ(ReadFileText(flag), std::string(1, '\0'));

  dialog.ButtonPressed(TIPS::CLOSE);
  EXPECT_TRUE(dialog.IsHidden());
  // Closing only hides the dialog, so it still has to be destroyed.
  dialog.Destroy();
}

TEST_F(TipsDialogTest, ADialogNotShownAtStartHasItsBoxCleared) {
  TTipsDlg dialog(nullptr, DialogName{"TIPS"}, STR_TIPS, false, dir_.File("ql.tip"), &position_, -1, 0);
  ASSERT_TRUE(dialog.Create());
  EXPECT_FALSE(dialog.ShowAtStart());
  EXPECT_FALSE(dialog.IsChecked(TIPS::AT_START));
  dialog.Destroy();
}

TEST_F(TipsDialogTest, AFlagFileThatCannotBeWrittenIsLeftAlone) {
  const std::string folder = dir_.File("nema");  // a folder that does not exist
  TTipsDlg dialog(nullptr, DialogName{"TIPS"}, STR_TIPS, true, folder + "/ql.tip", &position_, 1800, 1);
  ASSERT_TRUE(dialog.Create());
  dialog.SetChecked(TIPS::AT_START, false);
  dialog.ButtonPressed(TIPS::AT_START);  // nothing is reported
  EXPECT_TRUE(backend_.MessageBoxes().empty());
  // No file came into being, so the flag still reads as shown.
  EXPECT_TRUE(ReadTipFlag(folder + "/ql.tip"));
  dialog.Destroy();
}

}  // namespace
