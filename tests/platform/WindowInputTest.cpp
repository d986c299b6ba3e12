// Mouse, keys, capture, the drag loop and window timers, scripted on the headless back end.
#include "platform/Keys.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Scripts input on a headless back end, lets it run with ProcessEvents or AdvanceClock, and
// compares the lines that an InputLogWindow logged with the expected ones. A mouse line reads like
// "down 5,6 L keys 1": the event, its position, the button that changed ("-" for a plain move) and
// the mask of what is held. The fixture makes its back end current before a test creates a window,
// and a test's local windows are gone before the fixture clears it. Input is queued first and
// handled later, so a test can lay out a whole drag before the window sees its first event.
std::string Describe(const char* what, const MouseEvent& e) {
  const char* button = e.button == MouseButton::Left ? "L" : e.button == MouseButton::Right ? "R"
                       : e.button == MouseButton::Middle ? "M" : "-";
  return std::string(what) + " " + std::to_string(e.x) + "," + std::to_string(e.y) + " " + button + " keys " +
         std::to_string(e.keys);
}

// Logs every input it receives as one line.
class InputLogWindow : public Window {
 public:
  explicit InputLogWindow(Window* parent = nullptr) : Window(parent, "ulaz", WindowKind::Document) {}

  std::vector<std::string> log;
  // Runs after the press has been logged, so a drag loop started from here finds its "down" line
  // already in the log.
  std::function<void(const MouseEvent&)> onDown;

  void OnMouseDown(const MouseEvent& e) override {
    log.push_back(Describe("down", e));
    if (onDown) onDown(e);
  }
  void OnMouseMove(const MouseEvent& e) override { log.push_back(Describe("move", e)); }
  void OnMouseUp(const MouseEvent& e) override { log.push_back(Describe("up", e)); }
  void OnMouseDoubleClick(const MouseEvent& e) override { log.push_back(Describe("double", e)); }
  void OnKeyDown(const KeyPress& p) override {
    log.push_back("key " + std::to_string(p.key) + " mod " + std::to_string(p.modifiers));
  }
  void OnChar(int c) override { log.push_back("char " + std::string(1, static_cast<char>(c))); }
  void OnTimer(int id) override { log.push_back("timer " + std::to_string(id)); }
  bool HandleCommand(int id) override {
    log.push_back("command " + std::to_string(id));
    return true;
  }
};

class WindowInputTest : public ::testing::Test {
 protected:
  WindowInputTest() { SetCurrentBackend(&backend_); }
  ~WindowInputTest() override { SetCurrentBackend(nullptr); }

  std::unique_ptr<InputLogWindow> NewWindow() {
    auto window = std::make_unique<InputLogWindow>();
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this method
    // has to return the window.
    EXPECT_TRUE(window->Create());
    window->SetFrame({0, 0, 200, 143});
    window->Show();
    return window;
  }

  HeadlessBackend backend_;
};

TEST_F(WindowInputTest, ScriptedMouseSequencesReachTheHandlersWithTheHeldKeys) {
  struct Case {
    const char* name;
    std::function<void(HeadlessBackend&, const Window&)> script;
    std::vector<std::string> expected;
  } cases[] = {
      {"click",
       [](HeadlessBackend& b, const Window& w) {
         // The mask shows the state after the change: the left press already counts itself (1),
         // and its release no longer does (0). In the shift drag below, shift adds 4, so the moves
         // carry 5 and the final release still carries 4.
         b.PressMouse(w, 5, 6);
         b.ReleaseMouse(w, 5, 6);
       },
       {"down 5,6 L keys 1", "up 5,6 L keys 0"}},
      {"drag with shift",
       [](HeadlessBackend& b, const Window& w) { b.DragMouse(w, {{1, 1}, {4, 2}, {9, 3}}, kMouseKeyShift); },
       {"down 1,1 L keys 5", "move 4,2 - keys 5", "move 9,3 - keys 5", "up 9,3 L keys 4"}},
      {"right button with control, left pressed meanwhile",
       [](HeadlessBackend& b, const Window& w) {
         // Modifiers belong to a single call and are not remembered. Right with control gives 10
         // and the left press adds 1 to make 11. The right release names no control, so only the
         // left button's 1 remains, which the move repeats before the last release brings 0.
         b.PressMouse(w, 2, 2, MouseButton::Right, kMouseKeyControl);
         b.PressMouse(w, 3, 3, MouseButton::Left, kMouseKeyControl);
         b.ReleaseMouse(w, 3, 3, MouseButton::Right);
         b.MoveMouse(w, 7, 7);
         b.ReleaseMouse(w, 7, 7, MouseButton::Left);
       },
       {"down 2,2 R keys 10", "down 3,3 L keys 11", "up 3,3 R keys 1", "move 7,7 - keys 1", "up 7,7 L keys 0"}},
      {"double click",
       [](HeadlessBackend& b, const Window& w) {
         b.PressMouse(w, 8, 8);
         b.ReleaseMouse(w, 8, 8);
         // Stands in place of the second press: the window gets "double" instead of another
         // "down", and the button counts as held until the release that follows.
         b.DoubleClickMouse(w, 8, 8);
         b.ReleaseMouse(w, 8, 8);
       },
       {"down 8,8 L keys 1", "up 8,8 L keys 0", "double 8,8 L keys 1", "up 8,8 L keys 0"}},
      {"middle button", [](HeadlessBackend& b, const Window& w) { b.PressMouse(w, 0, 0, MouseButton::Middle); },
       {"down 0,0 M keys 16"}},
  };
  for (const Case& c : cases) {
    auto window = NewWindow();
    c.script(backend_, *window);
    backend_.ProcessEvents();
    EXPECT_EQ(window->log, c.expected) << c.name;
    EXPECT_EQ(backend_.PendingInput(), 0u) << c.name;
    window->Destroy();
    backend_.ProcessEvents();
    // Buttons left down by a case go up for the next.
    while (backend_.HeldMouseButtons() != 0) backend_.PumpEvents(0);
  }
}

TEST_F(WindowInputTest, TheCapturingWindowGetsEveryMouseEventUntilItLetsGo) {
  auto owner = NewWindow();
  auto other = NewWindow();
  owner->SetCapture();
  EXPECT_TRUE(owner->HasCapture());
  EXPECT_TRUE(backend_.NativeOf(*owner)->HasMouseCapture());
  // Aimed at the other window, yet expected in the owner's log at the same 50,60, since the owner
  // holds the capture.
  backend_.MoveMouse(*other, 50, 60);
  // The move has to be handled before ReleaseCapture, while the capture still holds.
  backend_.ProcessEvents();
  owner->ReleaseCapture();
  EXPECT_FALSE(backend_.NativeOf(*owner)->HasMouseCapture());
  backend_.MoveMouse(*other, 51, 61);
  backend_.ProcessEvents();
  EXPECT_EQ(owner->log, std::vector<std::string>{"move 50,60 - keys 0"});
  EXPECT_EQ(other->log, std::vector<std::string>{"move 51,61 - keys 0"});

  // A window that goes takes its capture with it.
  owner->SetCapture();
  // There is no ReleaseCapture before this, so the next move reaches the other window only if
  // Destroy gives up the capture itself.
  owner->Destroy();
  backend_.MoveMouse(*other, 1, 2);
  backend_.ProcessEvents();
  EXPECT_EQ(other->log.back(), "move 1,2 - keys 0");
}

TEST_F(WindowInputTest, TheDragLoopTakesTheMouseUntilTheLeftButtonGoesUp) {
  auto window = NewWindow();
  std::vector<std::string> dragged;
  std::optional<MouseEvent> release;
  window->onDown = [&](const MouseEvent& e) {
    if (e.button != MouseButton::Left) return;
    // TrackDrag runs its own event loop inside the press handler and returns only when the drag is
    // over, with the release that ended it. By then it has given the capture back, which the next
    // check relies on.
    release = window->TrackDrag([&](const MouseEvent& m) { dragged.push_back(Describe("drag", m)); });
    EXPECT_FALSE(window->HasCapture());
  };
  // All six inputs are queued before any is handled. ProcessEvents delivers the press, the drag
  // loop started by its handler takes the next four, and the move to 30,30 is left for normal
  // delivery.
  backend_.PressMouse(*window, 10, 10);
  backend_.MoveMouse(*window, 12, 15);
  backend_.ReleaseMouse(*window, 12, 15, MouseButton::Right);  // not the end of the drag
  backend_.MoveMouse(*window, 20, 25);
  backend_.ReleaseMouse(*window, 21, 26);
  backend_.MoveMouse(*window, 30, 30);  // after the drag: the handlers again
  backend_.ProcessEvents();
  // The callback sees everything the loop takes, including the right button's release and the left
  // release that ends the drag. The window's own handlers see none of it, so its log holds just
  // the press and the move after the drag.
  EXPECT_EQ(dragged, (std::vector<std::string>{"drag 12,15 - keys 1", "drag 12,15 R keys 1", "drag 20,25 - keys 1",
                                               "drag 21,26 L keys 0"}));
  ASSERT_TRUE(release.has_value());
  EXPECT_EQ(release->x, 21);
  EXPECT_EQ(release->y, 26);
  EXPECT_EQ(window->log, (std::vector<std::string>{"down 10,10 L keys 1", "move 30,30 - keys 0"}));

  // A user who stops moving lets go where the mouse was.
  dragged.clear();
  // No release is scripted this time. Once the input runs out, the headless back end lets the left
  // button go at the last position, 5,6, and so the loop ends instead of waiting forever.
  backend_.PressMouse(*window, 3, 4);
  backend_.MoveMouse(*window, 5, 6);
  backend_.ProcessEvents();
  ASSERT_TRUE(release.has_value());
  // release still held 21,26 from the first drag, so it is the position, not has_value, that
  // proves a new result was stored.
  EXPECT_EQ(release->x, 5);
  EXPECT_EQ(release->y, 6);
  EXPECT_EQ(dragged.back(), "drag 5,6 L keys 0");
}

TEST_F(WindowInputTest, ADragWhoseWindowGoesEndsWithoutARelease) {
  auto window = std::make_unique<InputLogWindow>();
  ASSERT_TRUE(window->Create());
  InputLogWindow* raw = window.get();
  // The press is handled on its own first, so the left button is already down when the test itself
  // calls TrackDrag, outside any handler.
  backend_.PressMouse(*raw, 1, 1);
  backend_.ProcessEvents();
  backend_.MoveMouse(*raw, 2, 2);
  backend_.MoveMouse(*raw, 3, 3);
  int moves = 0;
  const std::optional<MouseEvent> release = raw->TrackDrag([&](const MouseEvent&) {
    ++moves;
    // Deletes the window while its own TrackDrag is still running. The loop has to notice this and
    // return an empty result, without calling back for the queued move to 3,3. From here on raw
    // dangles and must not be used.
    window.reset();
  });
  EXPECT_FALSE(release.has_value());
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(backend_.PendingInput(), 0u);  // the rest of its input went with it
}

TEST_F(WindowInputTest, KeysGoToAcceleratorsAndHandlersOrWaitInTheQueueWhileCollected) {
  auto window = NewWindow();
  window->LoadAccelerators(AcceleratorName{"KESTMENU"});  // F2 runs 402
  // The accelerator takes F2, so it shows up as "command 402" and never as a key line.
  backend_.PressKey(*window, kKeyF2);
  // Typed text arrives as a key press and then a character: "a" gives key 65, the code of the
  // capital letter, followed by char a. The shifted arrow below makes no character and logs just
  // its key and modifier.
  backend_.TypeText(*window, "a");
  backend_.PressKey(*window, kKeyLeft, kModShift);
  backend_.ProcessEvents();
  EXPECT_EQ(window->log, (std::vector<std::string>{"command 402", "key 65 mod 0", "char a", "key 37 mod 1"}));

  window->log.clear();
  // From here presses go to PendingKeys, past both the accelerators and the handlers. F2 therefore
  // waits in the queue as a key with character 0 and runs no command.
  window->BeginCollectingKeys();
  // Three presses, the space included. The key is the same for either case of a letter and the
  // character keeps the case: q is 'Q' with 'q', P is 'P' with 'P'.
  backend_.TypeText(*window, "q P");
  backend_.PressKey(*window, kKeyF2);
  backend_.ProcessEvents();
  EXPECT_TRUE(window->log.empty());
  struct Expected {
    int key;
    int character;
  } expected[] = {{'Q', 'q'}, {kKeySpace, ' '}, {'P', 'P'}, {kKeyF2, 0}};
  for (const Expected& e : expected) {
    const std::optional<KeyPress> press = window->PendingKeys().Pop();
    ASSERT_TRUE(press.has_value());
    EXPECT_EQ(press->key, e.key);
    EXPECT_EQ(press->character, e.character);
  }
  EXPECT_FALSE(window->PendingKeys().Pop().has_value());
  window->EndCollectingKeys();
  // The same key as before, now a command again, which shows that EndCollectingKeys brings the
  // accelerators back.
  backend_.PressKey(*window, kKeyF2);
  backend_.ProcessEvents();
  EXPECT_EQ(window->log, std::vector<std::string>{"command 402"});
}

TEST_F(WindowInputTest, AFullKeyQueueDropsItsOldestPresses) {
  KeyQueue queue;
  const int extra = 6;
  // Each press carries its own number as the key, from 0 to kCapacity + 5. The six oldest, 0 to 5,
  // are pushed out, so the first one popped is 6 and the last is kCapacity + 5.
  for (int i = 0; i < static_cast<int>(KeyQueue::kCapacity) + extra; ++i) queue.Push({i, 0, 0});
  EXPECT_EQ(queue.Size(), KeyQueue::kCapacity);
  EXPECT_EQ(queue.Dropped(), static_cast<size_t>(extra));
  EXPECT_EQ(queue.Pop()->key, extra);
  int last = 0;
  while (auto press = queue.Pop()) last = press->key;
  EXPECT_EQ(last, static_cast<int>(KeyQueue::kCapacity) + extra - 1);
}

TEST_F(WindowInputTest, TimersTickInOrderOnTheFakeClockUntilKilledOrTheWindowGoes) {
  auto window = NewWindow();
  auto second = NewWindow();
  ASSERT_TRUE(window->SetTimer(1, 30));
  ASSERT_TRUE(window->SetTimer(2, 50));
  ASSERT_TRUE(second->SetTimer(7, 40));
  // One millisecond short of the earliest timer, so nothing may tick yet.
  backend_.AdvanceClock(29);
  EXPECT_TRUE(window->log.empty());
  // A single step has to deliver every tick due on the way, in order of time. Timer 1 is due at
  // 30, 60, 90, 120 and 150, timer 2 at 50, 100 and 150; at 150 both are due and timer 1 comes
  // first. The second window's timer ticks at 40, 80 and 120, and is next due at 160.
  backend_.AdvanceClock(121);  // to 150 ms
  EXPECT_EQ(window->log, (std::vector<std::string>{"timer 1", "timer 2", "timer 1", "timer 1", "timer 2", "timer 1",
                                                   "timer 1", "timer 2"}));
  EXPECT_EQ(second->log, (std::vector<std::string>{"timer 7", "timer 7", "timer 7"}));
  EXPECT_EQ(backend_.ClockMs(), 150);

  window->log.clear();
  window->KillTimer(1);
  EXPECT_FALSE(window->HasTimer(1));
  // The clock stands at 150, so the new period gives ticks at 160, 170 and 180. The old one of 50
  // would have given none before 200.
  window->SetTimer(2, 10);  // setting again restarts it
  backend_.AdvanceClock(30);
  EXPECT_EQ(window->log, (std::vector<std::string>{"timer 2", "timer 2", "timer 2"}));

  window->log.clear();
  // The object lives on after Destroy, but its timers do not: HasTimer turns false and the clock
  // no longer reaches it.
  window->Destroy();
  EXPECT_FALSE(window->HasTimer(2));
  backend_.AdvanceClock(100);
  EXPECT_TRUE(window->log.empty());
  EXPECT_EQ(backend_.RunningTimers(), 1u);  // the second window's
  // Deleting the window without calling Destroy must stop its timer too, or the next advance would
  // tick an object that is gone.
  second.reset();
  EXPECT_EQ(backend_.RunningTimers(), 0u);
  backend_.AdvanceClock(100);

  InputLogWindow uncreated;
  // A timer needs a created window; without one SetTimer refuses and returns false.
  EXPECT_FALSE(uncreated.SetTimer(1, 10));
}

TEST_F(WindowInputTest, ATimerThatKillsItselfOrClosesItsWindowStopsAtOnce) {
  int ticks = 0;
  struct SelfStopping : InputLogWindow {
    int* ticks = nullptr;
    void OnTimer(int id) override {
      // Counts before acting, so the tick that kills the timer or closes the window is itself
      // included.
      ++*ticks;
      if (id == 1) KillTimer(1);
      if (id == 2) Destroy();
    }
  };
  SelfStopping stopping;
  stopping.ticks = &ticks;
  ASSERT_TRUE(stopping.Create());
  stopping.SetTimer(1, 10);
  stopping.SetTimer(2, 25);
  // Timer 1 ticks at 10 and kills itself, timer 2 ticks at 25 and destroys the window, which makes
  // 2. Left running to 100, they would tick ten and four times.
  backend_.AdvanceClock(100);
  EXPECT_EQ(ticks, 2);
}

TEST_F(WindowInputTest, AResizeIsReportedOncePerNewSize) {
  struct Sized : InputLogWindow {
    std::vector<int> widths;
    void OnResize(ScreenSize size) override { widths.push_back(size.width); }
  } window;
  ASSERT_TRUE(window.Create());
  window.SetFrame({0, 0, 100, 100});
  window.Show();
  backend_.ProcessEvents();
  // Asks for a repaint at an unchanged size, which must not add a second 100 to widths.
  window.Invalidate();
  backend_.ProcessEvents();
  // A new width together with a repaint request still gives one report, so widths gains a single
  // 120.
  window.SetFrame({0, 0, 120, 100});
  window.Invalidate();
  backend_.ProcessEvents();
  EXPECT_EQ(window.widths, (std::vector<int>{100, 120}));
}

}  // namespace
