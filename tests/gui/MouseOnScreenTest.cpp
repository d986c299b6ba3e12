// Mouse and keys through real Qt widgets (offscreen): a click on the colour picker, a key typed into a window,
// and a window timer ticking in Qt's event loop.
#include "docwin/Palette.h"
#include "docwin/TColWin.h"
#include "docwin/TOAKWin.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtWindow.h"
#include "resources/CommandIds.h"
#include "tests/support/QtBackendTest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

class MouseOnScreen : public QtBackendTest {
 protected:
  // Handling one event can post others, such as a paint after a show, so the queue is run five
  // times rather than once.
  static void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }

  // The press lists its button among those held, while the release lists none because the button
  // is already up by then. sendEvent delivers directly and takes no ownership, so both events can
  // live on the stack and their effect can be checked as soon as this returns.
  static void Click(QWidget& widget, QPoint at, Qt::MouseButton button) {
    const QPointF local(at);
    const QPointF global(widget.mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
  }
};

TEST_F(MouseOnScreen, AClickOnAPickerCellChangesTheColourSlot) {
  TOAKWin window(nullptr, "boje.ql2");
  ASSERT_TRUE(window.Create());
  // The offset 4 picks the slot, the same one that ColorSlotAt(4) reads back below.
  ASSERT_TRUE(window.ExecuteCommand(CM_COLOR_SLOT0 + 4));
  TColWin* picker = window.ColorPicker();
  ASSERT_NE(picker, nullptr);
  picker->SetFrame({10, 10, 240, 280});
  picker->Show();
  Settle();
  auto* widget = static_cast<QMainWindow*>(static_cast<QtWindow*>(picker->Native())->Widget());
  widget->repaint();  // the picker lays out its cells when it paints
  Settle();
  // Mouse positions count from the widget's top edge, menu bar included, so the bar's height is
  // added to reach a cell. With cells of 30 by 30 and a bar of 20, cell 24 is clicked at (195,
  // 215).
  const int top = widget->menuBar()->isVisible() ? widget->menuBar()->height() : 0;
  const int cw = picker->CellWidth(), ch = picker->CellHeight();
  ASSERT_GT(cw, 2);
  ASSERT_GT(ch, 2);

  // Index 24: the last column (6) of the last row (4, drawn in the seventh cell row).
  const QPoint cell24(6 * cw + cw / 2, 6 * ch + ch / 2 + top);
  // The right button goes first: it must not choose the cell, and the check after it also shows
  // that the slot did not hold 24 before the left click.
  Click(*widget, cell24, Qt::RightButton);
  EXPECT_NE(window.ColorSlotAt(4).index, 24);
  Click(*widget, cell24, Qt::LeftButton);
  EXPECT_EQ(window.ColorSlotAt(4).index, 24);
  // The menu bar above the picture is no cell.
  Click(*widget, QPoint(cw + cw / 2, 2), Qt::LeftButton);
  EXPECT_EQ(window.ColorSlotAt(4).index, 24);
  window.Destroy();
}

// Records what the back end delivers, so the test can compare it with the events sent.
class KeyAndTimerWindow : public Window {
 public:
  KeyAndTimerWindow() : Window(nullptr, "tipke", WindowKind::Document) {}
  std::vector<int> keys;
  std::vector<int> characters;
  int ticks = 0;
  void OnKeyDown(const KeyPress& press) override { keys.push_back(press.key); }
  void OnChar(int character) override { characters.push_back(character); }
  void OnTimer(int id) override {
    // The third tick stops the timer from inside its own handler, which ends the test's wait loop
    // with the count at 3.
    if (id == 5 && ++ticks == 3) KillTimer(5);
  }
};

TEST_F(MouseOnScreen, KeysAndTimersReachTheWindow) {
  KeyAndTimerWindow window;
  ASSERT_TRUE(window.Create());
  window.Show();
  Settle();
  QWidget* widget = static_cast<QtWindow*>(window.Native())->Widget();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
  QApplication::sendEvent(widget, &press);
  QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QApplication::sendEvent(widget, &left);
  // Q arrives both as a key code, in upper case, and as the typed character; the left arrow
  // carries no text and gives only its key code, 0x25.
  EXPECT_EQ(window.keys, (std::vector<int>{'Q', 0x25}));
  EXPECT_EQ(window.characters, std::vector<int>{'q'});

  window.BeginCollectingKeys();
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(widget, &space);
  window.EndCollectingKeys();
  // This must stop the test on an empty queue, since the next line dereferences what Pop returns.
  ASSERT_EQ(window.PendingKeys().Size(), 1u);
  EXPECT_EQ(window.PendingKeys().Pop()->key, 0x20);

  ASSERT_TRUE(window.SetTimer(5, 5));
  QElapsedTimer clock;
  // The clock bounds the wait: a timer that never ticks fails the checks after about five seconds
  // instead of hanging the run.
  clock.start();
  while (window.HasTimer(5) && clock.elapsed() < 5000) backend_.PumpEvents(20);
  EXPECT_EQ(window.ticks, 3);
  EXPECT_FALSE(window.HasTimer(5));
  window.Destroy();
}

}  // namespace
