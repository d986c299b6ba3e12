// The view commands of the space window on the headless back end: the eye moved closer, farther, very far and to
// the isometric place, the turning step typed in degrees, the axis lengths, arrows and names. The eyes expected
// are worked out by hand for a scene box of (0, 0, 0) .. (2, 2, 2) seen towards (1, 1, 1): its size (taxicab,
// corner to corner) is 6.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "platform/Keys.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/TKestRMWin.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/TempDir.h"

namespace {

constexpr Real kPi = 3.14159265358979323846264338327950288L;

class SpaceViewCommands : public ::testing::Test {
 protected:
  SpaceViewCommands() { SetCurrentBackend(&backend_); }
  ~SpaceViewCommands() override {
    for (auto& w : windows_) w->Destroy();
    windows_.clear();
    SetCurrentBackend(nullptr);
  }

  // A space window shown 400 by 400 pixels, its scene box (0, 0, 0) .. (2, 2, 2), looking at (1, 1, 1) from `eye`.
  TKestRMWin& ShownWindow(const Point3& eye = {60, 80, 60}) {
    windows_.push_back(std::make_unique<TKestRMWin>(nullptr, "prostor"));
    TKestRMWin& window = *windows_.back();
    window.Create();
    window.SetFrame({0, 0, 400, 400});
    window.Show();
    window.Camera().box = SceneBox{{0, 0, 0}, {2, 2, 2}};
    window.Camera().lookAt = {1, 1, 1};
    window.Camera().eye = eye;
    window.SetupProjection();
    window.PaintPicture();
    window.ClearModified();
    return window;
  }

  static void ExpectEye(const TKestRMWin& window, const Point3& expected, const std::string& name) {
    const Point3& E = window.Camera().eye;
    const Real scale = std::fmax(1, std::fabs(expected.x) + std::fabs(expected.y) + std::fabs(expected.z));
    EXPECT_NEAR(static_cast<double>(E.x), static_cast<double>(expected.x), 1e-12 * static_cast<double>(scale))
        << name;
    EXPECT_NEAR(static_cast<double>(E.y), static_cast<double>(expected.y), 1e-12 * static_cast<double>(scale))
        << name;
    EXPECT_NEAR(static_cast<double>(E.z), static_cast<double>(expected.z), 1e-12 * static_cast<double>(scale))
        << name;
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::vector<std::unique_ptr<TKestRMWin>> windows_;
};

struct EyeCase {
  const char* name;
  int command;
  Point3 before;
  Point3 after;
  bool modified;
};

TEST_F(SpaceViewCommands, TheEyeMovesAsEachCommandSays) {
  // tan 80.25 deg = 5.8196571980317216, tan 27.75 deg = 0.526125451492034, cos 5 deg = 0.9961946980917455,
  // sin 5 deg = 0.08715574274765817.
  const EyeCase cases[] = {
      // Nine tenths of the way from (1, 1, 1): 40 becomes 36.
      {"closer", CM_EYE_CLOSER, {41, 1, 1}, {37, 1, 1}, true},
      // (2.8, 1, 1) would put the half-way point (1.9, 1, 1) over the box: nothing happens.
      {"closer refused over the box", CM_EYE_CLOSER, {3, 1, 1}, {3, 1, 1}, false},
      {"closer from above the box", CM_EYE_CLOSER, {1.5L, 1.5L, 40}, {1.5L, 1.5L, 40}, false},
      {"closer just outside the box", CM_EYE_CLOSER, {5, 1, 1}, {4.6L, 1, 1}, true},
      // A tenth farther: 40 becomes 44; well inside 10000 box sizes, nothing to normalise.
      {"farther", CM_EYE_FARTHER, {41, 1, 1}, {45, 1, 1}, true},
      {"farther on a slant", CM_EYE_FARTHER, {11, 21, 31}, {12, 23, 34}, true},
      // 1000 box sizes: 6000 from (1, 1, 1) along the line of sight.
      {"much farther", CM_EYE_MUCH_FARTHER, {41, 1, 1}, {6001, 1, 1}, true},
      {"much farther from straight above", CM_EYE_MUCH_FARTHER, {1, 1, 7}, {1, 1, 6001}, true},
      // The line of sight (3, 4, 0) scaled to 6000: (3600, 4800, 0).
      {"much farther on a slant", CM_EYE_MUCH_FARTHER, {4, 5, 1}, {3601, 4801, 1}, true},
      // 8000 box sizes on each coordinate; the view only, the document stays unchanged.
      {"isometric", CM_ISOMETRIC, {41, 1, 1}, {48000, 48000, 48000}, false},
      {"turn right", CM_TURN_RIGHT, {40, 0, 7}, {39.84778792366982L, 3.486229709906327L, 7}, true},
      {"turn left", CM_TURN_LEFT, {0, 40, 7}, {3.486229709906327L, 39.84778792366982L, 7}, true},
      // Elevation seen from the origin: up from -30 by 2.25 degrees, down from 30 by 2.25 degrees.
      {"up from below", CM_TURN_UP, {10, 0, -5.773502691896257L}, {10, 0, -5.26125451492034L}, true},
      {"down from above", CM_TURN_DOWN, {0, 10, 5.773502691896257L}, {0, 10, 5.26125451492034L}, true},
      {"up from 80 degrees", CM_TURN_UP, {10, 0, 56.71281819617707L}, {10, 0, 58.196571980317216L}, true},
      {"up on the vertical axis", CM_TURN_UP, {0, 0, 30}, {0, 0, 30}, false},
      {"down on the vertical axis", CM_TURN_DOWN, {0, 0, 30}, {0, 0, 30}, false},
  };
  for (const EyeCase& c : cases) {
    TKestRMWin& window = ShownWindow(c.before);
    ASSERT_TRUE(window.ExecuteCommand(c.command)) << c.name;
    ExpectEye(window, c.after, c.name);
    EXPECT_EQ(window.IsModified(), c.modified) << c.name;
    // The picture follows the eye: the look-at point projects to the middle of the picture plane.
    const Point2 centre = window.ProjectSpacePoint({1, 1, 1});
    EXPECT_NEAR(static_cast<double>(centre.x), 0, 1e-9) << c.name;
    EXPECT_NEAR(static_cast<double>(centre.y), 0, 1e-9) << c.name;
    EXPECT_TRUE(window.Projection().eye == window.Camera().eye) << c.name;
  }
}

TEST_F(SpaceViewCommands, CloserStopsForGoodAndFartherKeepsTheEyeWithinReach) {
  TKestRMWin& window = ShownWindow({41, 1, 1});
  // After k steps the half-way point stands at x = 1 + 20 * 0.9^k, beyond the box (x > 2) up to k = 28.
  int moved = 0;
  for (int k = 0; k < 40; ++k) {
    const Point3 before = window.Camera().eye;
    window.ExecuteCommand(CM_EYE_CLOSER);
    if (!(window.Camera().eye == before)) ++moved;
  }
  EXPECT_EQ(moved, 28);
  EXPECT_NEAR(static_cast<double>(window.Camera().eye.x), 1 + 40 * std::pow(0.9, 28), 1e-9);
  EXPECT_GT((window.Camera().eye.x + 1) / 2, 2);

  // However often "Udalji" is pressed the eye stays within 10000 box sizes (60000, taxicab).
  for (int k = 0; k < 200; ++k) window.ExecuteCommand(CM_EYE_FARTHER);
  const Point3 E = window.Camera().eye;
  EXPECT_LE(std::fabs(E.x - 1) + std::fabs(E.y - 1) + std::fabs(E.z - 1), 60000);
  EXPECT_GT(E.x, 1000);
}

TEST_F(SpaceViewCommands, TheKeysOfTheMenuMoveTheEye) {
  TKestRMWin& window = ShownWindow({41, 1, 1});
  backend_.PressKey(window, kKeyInsert);
  backend_.ProcessEvents();
  ExpectEye(window, {37, 1, 1}, "Ins");
  backend_.PressKey(window, kKeyDelete);
  backend_.ProcessEvents();
  ExpectEye(window, {40.6L, 1, 1}, "Del");
  backend_.PressKey(window, kKeyDelete, kModCtrl);
  backend_.ProcessEvents();
  ExpectEye(window, {6001, 1, 1}, "Ctrl+Del");
}

TEST_F(SpaceViewCommands, TheTurningStepIsTypedInDegrees) {
  TKestRMWin& window = ShownWindow({40, 0, 7});
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "90").Press(kOkButton));
  ASSERT_TRUE(window.ExecuteCommand(CM_TURN_ANGLE));
  EXPECT_EQ(backend_.PendingDialogScripts(), 0u);
  EXPECT_NEAR(static_cast<double>(window.Camera().rotationStep), static_cast<double>(kPi / 2), 1e-15);
  // A quarter turn to the right takes +x to +y.
  window.ExecuteCommand(CM_TURN_RIGHT);
  ExpectEye(window, {0, 40, 7}, "quarter turn");

  struct Refused {
    const char* name;
    const char* typed;
  };
  for (const Refused& r : {Refused{"not a number", "x"}, Refused{"empty", ""}, Refused{"division by zero", "1/0"}}) {
    const std::size_t boxes = backend_.MessageBoxes().size();
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, r.typed).Press(kOkButton));
    window.ExecuteCommand(CM_TURN_ANGLE);
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1) << r.name;
    EXPECT_EQ(backend_.MessageBoxes().back().text, "nerazumljivo") << r.name;
    EXPECT_NEAR(static_cast<double>(window.Camera().rotationStep), static_cast<double>(kPi / 2), 1e-15) << r.name;
  }
  // Cancelled: the step stays, no message.
  const std::size_t boxes = backend_.MessageBoxes().size();
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "10").Press(kCancelButton));
  window.ExecuteCommand(CM_TURN_ANGLE);
  EXPECT_EQ(backend_.MessageBoxes().size(), boxes);
  EXPECT_NEAR(static_cast<double>(window.Camera().rotationStep), static_cast<double>(kPi / 2), 1e-15);
}

TEST_F(SpaceViewCommands, AxisLengthsAreFrozenOrGivenBackToTheScene) {
  TKestRMWin& window = ShownWindow();
  const Menu& menu = window.GetMenu();
  // The lengths are offered while the axes are shown.
  ASSERT_TRUE(window.ExecuteCommand(CM_AXES));
  backend_.QueueDialog(DialogScript("AXLEN").Type(AXLEN::X, "3").Type(AXLEN::Y, "2*2").Type(AXLEN::Z, "0.5").Press(kOkButton));
  ASSERT_TRUE(window.ExecuteCommand(CM_AXIS_LENGTHS));
  EXPECT_TRUE(window.Camera().axisLengthsByHand);
  EXPECT_TRUE(window.Camera().axisLengths == (Point3{3, 4, 0.5L}));
  EXPECT_TRUE(menu.IsChecked(CM_AXIS_LENGTHS));

  struct Refused {
    const char* name;
    const char* x;
  };
  for (const Refused& r : {Refused{"zero", "0"}, Refused{"negative", "-1"}, Refused{"not a number", "a+"},
                           Refused{"tiny", "1e-14"}}) {
    const std::size_t boxes = backend_.MessageBoxes().size();
    backend_.QueueDialog(DialogScript("AXLEN").Type(AXLEN::X, r.x).Type(AXLEN::Y, "7").Type(AXLEN::Z, "7").Press(kOkButton));
    window.ExecuteCommand(CM_AXIS_LENGTHS);
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1) << r.name;
    EXPECT_EQ(backend_.MessageBoxes().back().text, "nerazumljivo") << r.name;
    EXPECT_TRUE(window.Camera().axisLengths == (Point3{3, 4, 0.5L})) << r.name;
    EXPECT_TRUE(window.Camera().axisLengthsByHand) << r.name;
  }

  // "odustani" hands the axes back to the scene even with the values unchanged; the lengths stay stored.
  backend_.QueueDialog(DialogScript("AXLEN").Press(kCancelButton));
  window.ExecuteCommand(CM_AXIS_LENGTHS);
  EXPECT_FALSE(window.Camera().axisLengthsByHand);
  EXPECT_FALSE(menu.IsChecked(CM_AXIS_LENGTHS));
  EXPECT_TRUE(window.Camera().axisLengths == (Point3{3, 4, 0.5L}));
  // The dialog offers the stored lengths: "zamrzni" on them freezes them again.
  backend_.QueueDialog(DialogScript("AXLEN").Press(kOkButton));
  window.ExecuteCommand(CM_AXIS_LENGTHS);
  EXPECT_TRUE(window.Camera().axisLengthsByHand);
  EXPECT_TRUE(window.Camera().axisLengths == (Point3{3, 4, 0.5L}));
  EXPECT_EQ(backend_.PendingDialogScripts(), 0u);
}

TEST_F(SpaceViewCommands, ArrowsAndAxisNamesToggleWithTheirChecks) {
  TKestRMWin& window = ShownWindow();
  const Menu& menu = window.GetMenu();
  struct Toggle {
    const char* name;
    int command;
    bool (*flag)(const TKestRMWin&);
  };
  const Toggle toggles[] = {
      {"arrows", CM_AXIS_ARROWS, [](const TKestRMWin& w) { return w.axes.arrows; }},
      {"names", CM_AXIS_LABELS, [](const TKestRMWin& w) { return w.axes.namesShown; }},
  };
  for (const Toggle& t : toggles) {
    const bool start = t.flag(window);
    ASSERT_TRUE(window.ExecuteCommand(t.command)) << t.name;
    EXPECT_EQ(t.flag(window), !start) << t.name;
    EXPECT_EQ(menu.IsChecked(t.command), !start) << t.name;
    window.ExecuteCommand(t.command);
    EXPECT_EQ(t.flag(window), start) << t.name;
    EXPECT_EQ(menu.IsChecked(t.command), start) << t.name;
  }
  // The view settings never touch the history.
  EXPECT_TRUE(window.History().DoneList().empty());
}

TEST_F(SpaceViewCommands, DisplayModesAreChosenFromTheMenuWithOneCheck) {
  struct ModeCase {
    const char* name;
    int command;
    int16_t mode;
  };
  const ModeCase modes[] = {
      {"hidden dotted", CM_DISPLAY_HIDDEN_DOTTED, DISPLAY_HIDDEN_DOTTED},
      {"hidden shown", CM_DISPLAY_HIDDEN_SHOWN, DISPLAY_HIDDEN_SHOWN},
      {"shaded", CM_DISPLAY_SHADED, DISPLAY_SHADED},
      {"coloured and dotted", CM_DISPLAY_COLORED_DOTTED, DISPLAY_COLOURED_DOTTED},
      {"coloured", CM_DISPLAY_COLORED, DISPLAY_COLOURED},
  };
  TKestRMWin& window = ShownWindow();
  const Menu& menu = window.GetMenu();
  // The same mode again changes nothing.
  ASSERT_TRUE(window.ExecuteCommand(CM_DISPLAY_COLORED));
  EXPECT_FALSE(window.IsModified());
  for (const ModeCase& m : modes) {
    window.ClearModified();
    ASSERT_TRUE(window.ExecuteCommand(m.command)) << m.name;
    EXPECT_EQ(window.RenderSettings().displayMode, m.mode) << m.name;
    EXPECT_TRUE(window.IsModified()) << m.name;
    for (const ModeCase& other : modes) EXPECT_EQ(menu.IsChecked(other.command), other.mode == m.mode) << m.name;
  }
}

TEST_F(SpaceViewCommands, EdgesAreOfferedWhereFacesAreFilledAndRepaintThere) {
  struct EdgeCase {
    const char* name;
    int modeCommand;
    bool offered;
  };
  const EdgeCase cases[] = {
      {"coloured", CM_DISPLAY_COLORED, true},
      {"hidden dotted", CM_DISPLAY_HIDDEN_DOTTED, false},
      {"hidden shown", CM_DISPLAY_HIDDEN_SHOWN, false},
      {"shaded", CM_DISPLAY_SHADED, true},
      {"coloured and dotted", CM_DISPLAY_COLORED_DOTTED, true},
  };
  for (const EdgeCase& c : cases) {
    TKestRMWin& window = ShownWindow();
    ConstructionStep cube = MakeFigureStep(STEP_CUBOID, {-1, -1, -1, 1}, {"2"});
    cube.variant = 1;
    ASSERT_EQ(window.RunNewStep(cube), 0);
    window.ExecuteCommand(c.modeCommand);
    CommandState state;
    ASSERT_TRUE(window.QueryCommand(CM_DISPLAY_EDGES, state)) << c.name;
    EXPECT_EQ(state.enabled, c.offered) << c.name;
    window.PaintPicture();
    window.ClearModified();
    const bool before = window.RenderSettings().edgesShown;
    // A grayed command does not run; where it is offered the flag, the picture and the document follow it.
    EXPECT_EQ(window.ExecuteCommand(CM_DISPLAY_EDGES), c.offered) << c.name;
    EXPECT_EQ(window.RenderSettings().edgesShown, c.offered ? !before : before) << c.name;
    EXPECT_EQ(window.IsModified(), c.offered) << c.name;
    EXPECT_EQ(!window.LayerUpToDate(TKestRMWin::kFigureLayer), c.offered) << c.name;
    if (c.offered) {
      EXPECT_EQ(window.GetMenu().IsChecked(CM_DISPLAY_EDGES), !before) << c.name;
    }
  }
}

TEST_F(SpaceViewCommands, LabelsOfTheDottedDisplayToggle) {
  TKestRMWin& window = ShownWindow();
  const bool start = window.RenderSettings().labelsInDottedView;
  ASSERT_TRUE(window.ExecuteCommand(CM_LABELS_IN_DOTTED_VIEW));
  EXPECT_EQ(window.RenderSettings().labelsInDottedView, !start);
  EXPECT_EQ(window.GetMenu().IsChecked(CM_LABELS_IN_DOTTED_VIEW), !start);
  EXPECT_TRUE(window.IsModified());
}

}  // namespace
