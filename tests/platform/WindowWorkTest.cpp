// Long work inside an event: while a window's WorkScope lives, the events let through bring it keys and nothing
// else, its repaint waits, and a close under the work keeps the object until the work has ended.
#include "platform/Window.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class WorkLogWindow : public Window {
 public:
  WorkLogWindow(Window* parent, bool* deleted = nullptr)
      : Window(parent, "posao", WindowKind::Document), deleted_(deleted) {}
  ~WorkLogWindow() override {
    if (deleted_ != nullptr) *deleted_ = true;
  }

  std::vector<std::string> log;

  void Paint(DeviceContext&, const DeviceRect&) override { log.push_back("paint"); }
  void OnMouseDown(const MouseEvent&) override { log.push_back("mouse"); }
  void OnKeyDown(const KeyPress& p) override { log.push_back("key " + std::to_string(p.key)); }
  void OnTimer(int id) override { log.push_back("timer " + std::to_string(id)); }
  bool HandleCommand(int id) override {
    log.push_back("command " + std::to_string(id));
    return true;
  }
  bool QueryCommand(int, CommandState& state) const override {
    state.enabled = true;
    return true;
  }

 private:
  bool* deleted_;
};

class WindowWorkTest : public ::testing::Test {
 protected:
  WindowWorkTest() { SetCurrentBackend(&backend_); }
  ~WindowWorkTest() override { SetCurrentBackend(nullptr); }

  static void Show(Window& window) {
    ASSERT_TRUE(window.Create());
    window.SetFrame({0, 0, 200, 150});
    window.Show();
  }

  HeadlessBackend backend_;
};

// Under the work the window takes only keys, into its queue for the work to read; mouse input, timer ticks and
// commands are dropped and the repaint waits. When the work ends, the window paints and takes input again, and
// the keys the work left unread are gone.
TEST_F(WindowWorkTest, UnderWorkOnlyKeysGetThroughAndThePaintWaits) {
  WorkLogWindow window(nullptr);
  Show(window);
  backend_.ProcessEvents();
  window.log.clear();
  ASSERT_TRUE(window.SetTimer(5, 10));
  {
    Window::WorkScope work(window);
    EXPECT_TRUE(window.Working());
    EXPECT_TRUE(window.CollectsKeys());
    window.Invalidate();
    backend_.PressMouse(window, 3, 3);
    backend_.ReleaseMouse(window, 3, 3);
    backend_.PressKey(window, 'Q', 0, 'q');
    backend_.PressKey(window, 'W', 0, 'w');
    backend_.AdvanceClock(25);
    EXPECT_FALSE(window.ExecuteCommand(900));
    // Each call lets through what waits (the headless back end: one scripted input per call, then the rest).
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(work.LetEventsThrough());
      backend_.ProcessEvents();
    }
    EXPECT_EQ(window.PendingKeys().Size(), 2u);
    EXPECT_EQ(window.PendingKeys().Pop()->key, 'Q');
    EXPECT_TRUE(window.log.empty()) << window.log.front();
  }
  EXPECT_FALSE(window.Working());
  EXPECT_FALSE(window.CollectsKeys());
  EXPECT_TRUE(window.PendingKeys().Empty());
  backend_.ProcessEvents();
  EXPECT_EQ(window.log, (std::vector<std::string>{"paint"}));

  window.log.clear();
  backend_.PressMouse(window, 3, 3);
  backend_.PressKey(window, 'Q', 0, 'q');
  backend_.AdvanceClock(10);
  EXPECT_TRUE(window.ExecuteCommand(900));
  backend_.ProcessEvents();
  EXPECT_EQ(window.log, (std::vector<std::string>{"timer 5", "command 900", "mouse", "key 81"}));
  window.Destroy();
}

// A window closed under the work (here its parent, which takes the window with it) ends the work: the object
// stays until the work has ended, then its owner lets it go from the event loop.
TEST_F(WindowWorkTest, AWindowClosedUnderTheWorkIsLetGoOnlyAfterTheWork) {
  WorkLogWindow root(nullptr);
  Show(root);
  bool middleDeleted = false;
  bool leafDeleted = false;
  auto* middle = root.Adopt(std::make_unique<WorkLogWindow>(&root, &middleDeleted));
  Show(*middle);
  auto* leaf = middle->Adopt(std::make_unique<WorkLogWindow>(middle, &leafDeleted));
  Show(*leaf);
  {
    Window::WorkScope work(*leaf);
    backend_.Post([middle] { middle->Destroy(); });
    EXPECT_FALSE(work.LetEventsThrough());
    EXPECT_FALSE(leaf->IsCreated());
    // What Destroy queued has run, and more events come: the objects stay while the work lasts.
    backend_.ProcessEvents();
    backend_.ProcessEvents();
    EXPECT_FALSE(middleDeleted);
    EXPECT_FALSE(leafDeleted);
    EXPECT_EQ(root.Children().size(), 1u);
    EXPECT_FALSE(work.LetEventsThrough());
  }
  EXPECT_FALSE(middleDeleted);
  backend_.ProcessEvents();
  EXPECT_TRUE(middleDeleted);
  EXPECT_TRUE(leafDeleted);
  EXPECT_TRUE(root.Children().empty());
  EXPECT_TRUE(root.IsCreated());
  root.Destroy();
}

// A window that was never shown has no events: its work lets nothing through (nothing posted runs) and goes on.
TEST_F(WindowWorkTest, AWindowNeverCreatedLetsNothingThrough) {
  WorkLogWindow window(nullptr);
  bool ran = false;
  backend_.Post([&ran] { ran = true; });
  Window::WorkScope work(window);
  EXPECT_TRUE(work.LetEventsThrough());
  EXPECT_FALSE(ran);
  backend_.ProcessEvents();
  EXPECT_TRUE(ran);
}

}  // namespace
