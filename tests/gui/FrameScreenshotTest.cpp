// The real frame on the Qt back end (offscreen): opens a plane and a space window through their commands; the frame
// and the new plane window's picture match their reference images.
#include "platform/qt/QtWindow.h"
#include "resources/CommandIds.h"
#include "frame/TKestFrame.h"
#include "tests/support/QtBackendTest.h"
#include "tests/support/ReferenceImage.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QMainWindow>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QWidget* WidgetOf(const Window& window) { return static_cast<QtWindow*>(window.Native())->Widget(); }

void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

}  // namespace

class FrameOnScreen : public QtBackendTest {};

TEST_F(FrameOnScreen, OpensPlaneAndSpaceWindowsAndTakesScreenshots) {
  {
    TKestFrame frame(nullptr, "Quelmar");
    ASSERT_TRUE(frame.Create());
    frame.SetFrame({20, 20, 480, 240});
    frame.Show();
    Settle();

    auto* top = dynamic_cast<QMainWindow*>(WidgetOf(frame));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->windowTitle(), QString("Quelmar"));
    const auto menus = top->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QString("&Prozor"));  // Alt and the first letter open them
    EXPECT_EQ(menus[1]->text(), QString::fromUtf8("P&omoć"));

    ASSERT_TRUE(frame.ExecuteCommand(CM_NEW_2D_WINDOW));
    ASSERT_TRUE(frame.ExecuteCommand(CM_NEW_3D_WINDOW));
    Settle();

    std::vector<QString> titles;
    for (const auto& child : frame.Children()) {
      if (child->Kind() == WindowKind::Document && child->IsVisible()) titles.push_back(WidgetOf(*child)->windowTitle());
    }
    EXPECT_EQ(titles, (std::vector<QString>{"bezimena1.ql2", "bezimena1.ql3"}));

    const QImage shot = top->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // The client area shows the frame's background colour RGB(64, 128, 128).
    const QColor middle = shot.pixelColor(shot.width() / 2, shot.height() - 10);
    EXPECT_EQ(middle, QColor(64, 128, 128));
    const std::string references = std::string(QUELMAR_SOURCE_DIR) + "/tests/gui/reference/";
    // The menu bar's texts come from the system's fonts and style: a little more may differ there.
    EXPECT_EQ(reference_image::CompareWithReference(shot, references + "frame.png", QUELMAR_BUILD_DIR, "frame",
                                                    {40, 0.02}),
              "");
    // A new plane window: white, without axes.
    const Window& plane = *frame.Children()[frame.Children().size() - 2];
    EXPECT_EQ(reference_image::CompareWithReference(reference_image::ToImage(plane.Picture()),
                                                    references + "new-plane-window.png", QUELMAR_BUILD_DIR,
                                                    "new-plane-window"),
              "");
    frame.Destroy();
    Settle();
  }
}
