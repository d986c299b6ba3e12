// A user's first construction, through the window's own menu and dialogs: two lines are intersected from the
// "Točka" menu, the point is taken back with the dialog's undo and made again, and a parameter slider then moves
// one end of a line with the intersection following.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "figwin/InputDialogs.h"
#include "figwin/TDoUndoDlg.h"
#include "figwin/TSlideDlg.h"
#include "figure/AnimationParameters.h"
#include "platform/Menu.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/commands/FigureWindowFixture.h"

namespace {

class FirstConstructionScenarioTest : public FigureWindowTest {
 protected:
  // The command of the item reached through the menu titles given (UTF-8), or 0 when the path leads nowhere.
  int MenuCommand(const std::vector<std::string>& path) {
    const std::vector<MenuNode>* level = &Window().GetMenu().Popups();
    const MenuNode* node = nullptr;
    for (const std::string& title : path) {
      node = nullptr;
      for (const MenuNode& candidate : *level)
        if (Cp1250ToUtf8(candidate.text) == title) node = &candidate;
      if (node == nullptr) return 0;
      level = &node->children;
    }
    return node->children.empty() ? node->id : 0;
  }
  // Chooses a menu item as a user does: only when its enabling rule lets it be chosen.
  bool Choose(const std::vector<std::string>& path) {
    const int id = MenuCommand(path);
    if (id == 0) return false;
    CommandState state;
    Window().QueryCommand(id, state);
    return state.enabled && Window().ExecuteCommand(id);
  }
  Point2 At(int i) { return Window().Points().Arrays().plane[i]; }
};

TEST_F(FirstConstructionScenarioTest, IntersectFromTheMenuUndoAndFollowTheSlider) {
  // A = (0, 0), B = (2, 2), C = (0, 2) and D = (2, #); the segments AB and CD.
  const std::vector<std::pair<std::string, std::string>> corners = {{"0", "0"}, {"2", "2"}, {"0", "2"}, {"2", "#"}};
  for (const auto& [x, y] : corners)
    ASSERT_EQ(Window().ExecuteStep(MakeFigureStep(STEP_POINT_FROM_COORDINATES, {-1}, {x, y})), 0);
  ASSERT_EQ(Window().ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0})), 0);
  ASSERT_EQ(Window().ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {2, 3, -1, 0, 0, 0})), 0);
  AnimationParameter& hash = Window().Evaluator().Parameters()[PARAM_HASH];
  hash.lower = 0;
  hash.upper = 2;
  hash.value = 0;
  Window().Figure().RebuildFigure(nullptr);
  const std::size_t steps = Window().History().DoneList().size();

  ASSERT_TRUE(Choose({"Točka", "Presjek", "1: Pravac-Pravac ..."}));
  TDoUndoDlg* intersection = Window().InputDialog(InputDialogId::LineIntersection);
  ASSERT_NE(intersection, nullptr);
  HeadlessDialog& dialog = *backend_.NativeOf(*intersection);
  ASSERT_TRUE(dialog.IsVisible());
  dialog.Type(INPUT::EDITS.At(0), "ab");
  dialog.Type(INPUT::EDITS.At(1), "cd");
  dialog.Press(INPUT::DO);  // "do"
  ASSERT_EQ(Window().Points().LastPoint(), 4);
  EXPECT_EQ(Window().Points().PointLabelText(4), "E");
  EXPECT_NEAR(static_cast<double>(At(4).x), 1, 1e-15);  // y = x meets y = 2 - x at (1, 1)
  EXPECT_NEAR(static_cast<double>(At(4).y), 1, 1e-15);
  EXPECT_EQ(Window().History().DoneList().size(), steps + 1);

  dialog.Press(INPUT::UNDO);  // "undo"
  EXPECT_EQ(Window().Points().LastPoint(), 3);
  EXPECT_EQ(Window().History().DoneList().size(), steps);
  dialog.Press(INPUT::DO);
  ASSERT_EQ(Window().Points().LastPoint(), 4);

  ASSERT_TRUE(Choose({"Anim", "# klizač ..."}));
  TSlideDlg* slider = Window().ParameterSlider(PARAM_HASH);
  ASSERT_NE(slider, nullptr);
  HeadlessDialog& bar = *backend_.NativeOf(*slider);
  for (int position : {0, 25, 50, 100, 10}) {
    bar.Scroll(SLIDER::BAR, position);
    // D = (2, h) with h = 2 position / 100: the line y = 2 + (h - 2) x / 2 meets y = x at x = 4 / (4 - h).
    const double h = 2.0 * position / 100;
    const double x = 4 / (4 - h);
    EXPECT_NEAR(static_cast<double>(At(3).y), h, 1e-15) << position;
    EXPECT_NEAR(static_cast<double>(At(4).x), x, 1e-15) << position;
    EXPECT_NEAR(static_cast<double>(At(4).y), x, 1e-15) << position;
  }
  EXPECT_EQ(Window().History().DoneList().size(), steps + 1);  // moving a parameter adds no step
}

// A menu item whose rule does not let it be chosen does nothing: no intersection dialog without two lines.
TEST_F(FirstConstructionScenarioTest, TheIntersectionItemWaitsForTwoLines) {
  EXPECT_FALSE(Choose({"Točka", "Presjek", "1: Pravac-Pravac ..."}));
  EXPECT_EQ(Window().InputDialog(InputDialogId::LineIntersection), nullptr);
}

}  // namespace
