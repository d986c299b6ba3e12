// The tip of the day at the frame's start and from the Help menu.
#include "docwin/TTipsDlg.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/frame/FrameFixture.h"

#include <fstream>
#include <unistd.h>

namespace {

// Runs the test in a fresh current folder, where the frame keeps its tip flag file.
class TipFrameTest : public FrameTest {
 protected:
  TipFrameTest() {
    char buffer[4096];
    if (::getcwd(buffer, sizeof buffer) != nullptr) previous_ = buffer;
    EXPECT_EQ(::chdir(dir_.Path().c_str()), 0);
  }
  ~TipFrameTest() override {
    if (frame_) frame_->Destroy();
    frame_.reset();
    if (!previous_.empty()) {
      EXPECT_EQ(::chdir(previous_.c_str()), 0);
    }
  }

  TempDir dir_;
  std::string previous_;
};

TEST_F(TipFrameTest, TheDialogOpensAtStartUnlessTheFlagFileSaysNo) {
  TKestFrame& frame = StartFrame();
  ASSERT_NE(frame.TipsDialog(), nullptr);
  EXPECT_TRUE(frame.TipsDialog()->IsVisible());
  // Unchecking the box writes the flag file; the next start keeps the dialog hidden.
  frame.TipsDialog()->SetChecked(TIPS::AT_START, false);
  frame.TipsDialog()->ButtonPressed(TIPS::AT_START);
  frame.Destroy();
  frame_.reset();

  TKestFrame& again = StartFrame();
  ASSERT_NE(again.TipsDialog(), nullptr);
  EXPECT_FALSE(again.TipsDialog()->IsVisible());
  const int32_t before = again.TipsDialog()->CurrentTip();
  ASSERT_TRUE(again.ExecuteCommand(CM_TIPS));
  EXPECT_TRUE(again.TipsDialog()->IsVisible());
  EXPECT_NE(again.TipsDialog()->CurrentTip(), before);
}

}  // namespace
