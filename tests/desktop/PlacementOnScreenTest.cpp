// Window sizes under a real window manager: a stored placement comes back exactly, at every start and at every
// reopening of a saved document, however thick the decorations are.
#include "DesktopFixture.h"

#include "plane/TKest2Win.h"
#include "base/Random.h"
#include "frame/TKestFrame.h"
#include "tests/support/TempDir.h"

namespace {

// Shown, decorated, and corrected for the decorations.
void ShowAndSettle(Window& window) {
  window.Show();
  // A timeout fails the test but returns only from this helper, so the caller's next lines still
  // run.
  ASSERT_TRUE(WaitUntil([&] { return Decorated(window); }));
  Settle();
}

}  // namespace

TEST_F(DesktopTest, TheFrameKeepsItsSizeFromStartToStart) {
  // Stands outside the loop so that the three frames share the same folders, and the placement one
  // start keeps is there for the next.
  IsolatedProgramFolders folders;
  ScreenRect asked{};
  for (int start = 0; start < 3; ++start) {
    SeedRandom(7);
    TKestFrame frame(nullptr, "Quelmar");
    ASSERT_TRUE(frame.Create());
    // Taken once, before the first frame is shown, so later starts are measured against the first
    // and not against the one before. If each start grew by 30, a height asked as 400 would read
    // 430, 460 and 490.
    if (start == 0) asked = {frame.Placement().x, frame.Placement().y, frame.Placement().width,
                             frame.Placement().height};
    ShowAndSettle(frame);
    const ScreenRect onScreen = OuterOnScreen(frame);
    EXPECT_EQ(onScreen.width, asked.width) << "start " << start;
    EXPECT_EQ(onScreen.height, asked.height) << "start " << start;
    EXPECT_LT(WidgetOf(frame)->height(), onScreen.height) << "the decorations are outside the inner size";
    const ScreenRect reported = frame.Frame();
    EXPECT_EQ(reported.width, onScreen.width) << "start " << start;
    EXPECT_EQ(reported.height, onScreen.height) << "start " << start;
    frame.Destroy();  // keeps the placement for the next start
    // Deletes what waits in deleteLater now, so that no leftover widget of this frame lives on
    // into the next start.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(DesktopTest, APlaneDocumentReopensAtTheSizeItWasSavedWith) {
  IsolatedProgramFolders folders;
  const std::string path = folders.Dir().File("lik.ql2");
  SeedRandom(11);
  TKestFrame frame(nullptr, "Quelmar");
  ASSERT_TRUE(frame.Create());
  ShowAndSettle(frame);
  frame.OpenNumberedWindow(TKestFrame::kPlane, "");
  auto* window = dynamic_cast<TKest2Win*>(frame.Children().back().get());
  ASSERT_NE(window, nullptr);
  // The 640 is the outer size, decorations included, as the two checks below confirm.
  window->SetFrame({60, 70, 640, 640});
  ShowAndSettle(*window);
  const ScreenRect saved = OuterOnScreen(*window);
  EXPECT_EQ(saved.width, 640);
  EXPECT_EQ(saved.height, 640);
  // The second round saves the window the first one reopened, so an error made on each pass would
  // add up.
  for (int round = 0; round < 2; ++round) {
    window->SetDocumentPath(path, true);
    ASSERT_TRUE(window->SaveDocument());
    window->Destroy();
    frame.OpenDocumentByExtension(path);
    // The old pointer is done with after Destroy; the reopened document is taken from the end of
    // the frame's children.
    window = dynamic_cast<TKest2Win*>(frame.Children().back().get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsCreated());
    ASSERT_TRUE(WaitUntil([&] { return Decorated(*window); }));
    Settle();
    const ScreenRect reopened = OuterOnScreen(*window);
    EXPECT_EQ(reopened.width, saved.width) << "round " << round;
    EXPECT_EQ(reopened.height, saved.height) << "round " << round;
  }
  frame.Destroy();
}
