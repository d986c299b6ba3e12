// Where dialogs stand on a real screen with a window manager: the tip of the day at start stands whole above the
// frame, and a construction dialog opens over the window it belongs to, not at the far side of the screen.
#include "DesktopFixture.h"

#include "base/Random.h"
#include "docwin/TTipsDlg.h"
#include "figure/StepCodes.h"
#include "figwin/InputDialogs.h"
#include "figwin/TDoUndoDlg.h"
#include "plane/TKest2Win.h"
#include "platform/qt/QtDialog.h"
#include "resources/CommandIds.h"
#include "frame/TKestFrame.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"
#include "tests/support/TempDir.h"

#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <unistd.h>

#include <string>

namespace {

QDialog* WidgetOfDialog(const Dialog& dialog) { return static_cast<QtDialog*>(dialog.Native())->Widget(); }

// The share of the dialog's inside whose pixels on the screen are those the dialog itself draws: 1 when nothing
// stands over it.
double ShareShown(QDialog* dialog) {
  const QImage own = dialog->grab().toImage();
  const QRect inside(dialog->mapToGlobal(QPoint(0, 0)), dialog->size());
  const QImage screen = QGuiApplication::primaryScreen()
                            ->grabWindow(0, inside.x(), inside.y(), inside.width(), inside.height())
                            .toImage();
  if (own.isNull() || screen.isNull()) return 0;
  const int width = std::min(own.width(), screen.width());
  const int height = std::min(own.height(), screen.height());
  long same = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) same += own.pixel(x, y) == screen.pixel(x, y) ? 1 : 0;
  }
  return width * height > 0 ? static_cast<double>(same) / (static_cast<double>(width) * height) : 0;
}

// Runs in a folder of its own, where the frame keeps its tip flag (none: the tip shows at start).
class InOwnFolder {
 public:
  InOwnFolder() {
    char buffer[4096];
    if (::getcwd(buffer, sizeof buffer) != nullptr) previous_ = buffer;
    EXPECT_EQ(::chdir(folder_.Path().c_str()), 0);
  }
  ~InOwnFolder() {
    if (!previous_.empty()) EXPECT_EQ(::chdir(previous_.c_str()), 0);
  }

 private:
  TempDir folder_;
  std::string previous_;
};

}  // namespace

// The program's start: the frame comes on the screen and the tip of the day over it, whole (the frame covered
// its top).
TEST_F(DesktopTest, TheTipOfTheDayStandsWholeOverTheFrameAtStart) {
  IsolatedProgramFolders folders;
  InOwnFolder folder;
  SeedRandom(7);
  TKestFrame frame(nullptr, "Quelmar");
  ASSERT_TRUE(frame.Create());
  frame.Show();
  ASSERT_TRUE(WaitUntil([&] { return Decorated(frame); }));
  Settle(800);
  ASSERT_NE(frame.TipsDialog(), nullptr);
  ASSERT_TRUE(frame.TipsDialog()->IsVisible());
  QDialog* tip = WidgetOfDialog(*frame.TipsDialog());
  ASSERT_TRUE(WaitUntil([&] { return ShareShown(tip) > 0.98; }, 3000)) << "shown: " << ShareShown(tip);
  frame.Destroy();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A plane window at x 57, as the walk had it: "Okomica" opens its dialog over the window.
TEST_F(DesktopTest, AConstructionDialogOpensOverItsWindow) {
  IsolatedProgramFolders folders;
  SeedRandom(11);
  TKestFrame frame(nullptr, "Quelmar");
  ASSERT_TRUE(frame.Create());
  frame.Show();
  ASSERT_TRUE(WaitUntil([&] { return Decorated(frame); }));
  Settle();
  frame.OpenNumberedWindow(TKestFrame::kPlane, "");
  auto* window = dynamic_cast<TKest2Win*>(frame.Children().back().get());
  ASSERT_NE(window, nullptr);
  window->SetFrame({57, 60, 600, 500});
  ASSERT_TRUE(WaitUntil([&] { return Decorated(*window); }));
  Settle();
  Free(*window, {0, 0});
  Free(*window, {3, 0});
  Free(*window, {1, 2});
  ASSERT_EQ(window->ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1})), 0);
  ASSERT_TRUE(window->ExecuteCommand(CM_PERPENDICULAR));
  TDoUndoDlg* dialog = window->InputDialog(InputDialogId::Perpendicular);
  ASSERT_NE(dialog, nullptr);
  QDialog* shown = WidgetOfDialog(*dialog);
  ASSERT_TRUE(WaitUntil([&] { return shown->isVisible() && !shown->windowHandle()->frameMargins().isNull(); }));
  Settle();
  const ScreenRect owner = OuterOnScreen(*window);
  const QRect at = shown->frameGeometry();
  EXPECT_GE(at.left(), owner.x - 20) << "dialog at " << at.x() << " for a window at " << owner.x;
  EXPECT_LE(at.right(), owner.x + owner.width + 20) << "dialog at " << at.x() << " for a window at " << owner.x;
  EXPECT_GE(at.top(), owner.y);
  EXPECT_LE(at.top(), owner.y + owner.height / 3);
  frame.Destroy();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
