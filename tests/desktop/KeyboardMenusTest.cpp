// The menu bar from the keyboard, with real key presses on a real display: F10 and a lone Alt take the keyboard
// to the menu bar, Alt and a menu's first letter open that menu.
#include "DesktopFixture.h"

#include "base/Random.h"
#include "frame/TKestFrame.h"
#include "tests/support/TempDir.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QString OpenMenuTitle() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  return menu != nullptr ? menu->title() : QString();
}

}  // namespace

TEST_F(DesktopTest, TheMenuBarAnswersTheKeyboard) {
  IsolatedProgramFolders folders;
  SeedRandom(3);
  TKestFrame frame(nullptr, "Quelmar");
  ASSERT_TRUE(frame.Create());
  frame.SetFrame({50, 50, 500, 300});
  frame.Show();
  auto* top = qobject_cast<QMainWindow*>(WidgetOf(frame));
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return Decorated(frame); }));
  top->activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == top; })) << "the frame never got the focus";
  Settle();
  QMenuBar* bar = top->menuBar();

  auto closeMenus = [&] {
    for (int i = 0; i < 3 && (QApplication::activePopupWidget() != nullptr || bar->hasFocus()); ++i) {
      display_->XdoTool({"key", "Escape"});
      Settle(100);
    }
    return QApplication::activePopupWidget() == nullptr;
  };

  ASSERT_TRUE(display_->XdoTool({"key", "alt"})) << "xdotool is needed (scripts/install-deps.sh installs it)";
  EXPECT_TRUE(WaitUntil([&] { return bar->activeAction() != nullptr && bar->hasFocus(); }, 3000))
      << "a lone Alt left the menu bar alone";
  ASSERT_TRUE(closeMenus());

  display_->XdoTool({"key", "alt+p"});
  EXPECT_TRUE(WaitUntil([] { return OpenMenuTitle() == "&Prozor"; }, 3000)) << "Alt+P opened no menu";
  ASSERT_TRUE(closeMenus());

  // "Pomoć" shares its first letter with "Prozor": it has its next one.
  display_->XdoTool({"key", "alt+o"});
  EXPECT_TRUE(WaitUntil([] { return OpenMenuTitle() == QString::fromUtf8("P&omoć"); }, 3000))
      << "Alt+O opened no menu";
  ASSERT_TRUE(closeMenus());

  display_->XdoTool({"key", "F10"});
  EXPECT_TRUE(WaitUntil([] { return OpenMenuTitle() == "&Prozor"; }, 3000)) << "F10 opened no menu";
  ASSERT_TRUE(closeMenus());
  frame.Destroy();
}
