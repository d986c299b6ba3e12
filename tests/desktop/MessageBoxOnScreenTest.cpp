// A message box with a short text under a real window manager: wide enough for its caption beside the title
// bar's icon and buttons. Writes message-box-screenshot.png into the build folder to look at.
#include "DesktopFixture.h"

#include "platform/MessageBox.h"
#include "resources/TextEncoding.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

TEST_F(DesktopTest, AMessageBoxShowsItsCaptionWhole) {
  bool seen = false;
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box->windowHandle() == nullptr ||
        box->windowHandle()->frameMargins().isNull()) {
      return;
    }
    timer.stop();
    seen = true;
    Settle(300);
    const QMargins margins = box->windowHandle()->frameMargins();
    // The title bar holds the window icon and three buttons, each about as wide as the bar is high.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int captionWidth = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle());
    EXPECT_GE(box->width() + margins.left() + margins.right(), captionWidth + 4 * margins.top());
    const QRect outer = box->geometry().marginsAdded(margins).adjusted(-20, -20, 20, 20);
    QGuiApplication::primaryScreen()
        ->grabWindow(0, outer.x(), outer.y(), outer.width(), outer.height())
        .save(QUELMAR_BUILD_DIR "/message-box-screenshot.png");
    box->button(QMessageBox::Ok)->click();
  });
  timer.start();
  MessageBox(nullptr, Utf8ToCp1250("nezaštićena"), "hmm ...", MessageBoxButtons::Ok);
  EXPECT_TRUE(seen);
}
