// The view of a plane or hyperbolic window is the drawing area the screen shows: inside the decorations and
// below the menu bar. Everything that takes the view (the view dialog, SVG, metafiles, printing) then shows what
// the screen shows.
#include "DesktopFixture.h"

#include "base/Random.h"
#include "plane/TKest2Win.h"
#include "frame/TKestFrame.h"
#include "tests/support/TempDir.h"

#include <QMainWindow>
#include <QMenuBar>

namespace {

// The drawing area as Qt lays the window out: the inside of the window less its menu bar.
QSize DrawingArea(const Window& window) {
  auto* main = qobject_cast<QMainWindow*>(WidgetOf(window));
  return {main->width(), main->height() - (main->menuBar()->isVisible() ? main->menuBar()->height() : 0)};
}

}  // namespace

TEST_F(DesktopTest, ThePlaneViewIsTheDrawingAreaBelowTheMenuBar) {
  IsolatedProgramFolders folders;
  SeedRandom(5);
  TKestFrame frame(nullptr, "Quelmar");
  ASSERT_TRUE(frame.Create());
  frame.Show();
  ASSERT_TRUE(WaitUntil([&] { return Decorated(frame); }));
  Settle();
  // Opened as the user opens them, from the window menu.
  for (const TKestFrame::Counter kind : {TKestFrame::kPlane, TKestFrame::kHyperbolic}) {
    const bool hyperbolic = kind == TKestFrame::kHyperbolic;
    SCOPED_TRACE(hyperbolic ? "hyperbolic" : "plane");
    frame.OpenNumberedWindow(kind, "");
    auto* window = dynamic_cast<TKest2Win*>(frame.Children().back().get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return Decorated(*window); }));
    Settle(500);
    const QSize area = DrawingArea(*window);
    ASSERT_LT(area.height(), OuterOnScreen(*window).height - 30) << "decorations and a menu bar take their part";
    EXPECT_EQ(window->ClientSize().height, area.height());
    EXPECT_EQ(window->ClientSize().width, area.width());
    // The picture on screen and the view agree with it.
    EXPECT_EQ(window->Picture().Height(), area.height());
    const View& view = window->GetView();
    EXPECT_EQ(view.PictureHeight(), area.height());
    EXPECT_EQ(view.PictureWidth(), area.width());
    // The lowest world line of the view is the last row of the drawing area, the highest its first.
    const Point2 centre = view.Centre();
    const Point2 half = view.HalfSizes();
    EXPECT_NEAR(view.WorldToScreenY(centre.y - half.y), area.height(), 1);
    EXPECT_NEAR(view.WorldToScreenY(centre.y + half.y), 0, 1);
    if (hyperbolic) {
      // A new hyperbolic window shows the whole disk.
      EXPECT_GE(half.y, 1.0L);
      EXPECT_GE(half.x, 1.0L);
      EXPECT_LT(view.WorldToScreenY(-1), area.height());
      EXPECT_GT(view.WorldToScreenY(1), 0);
    }
  }
  frame.Destroy();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
