#include <gtest/gtest.h>

#include "figwin/TToolDlg.h"
#include "resources/CommandIds.h"
#include "tests/commands/FigureWindowFixture.h"

namespace {

bool MenuChecked(TKest10Win& window, int command) {
  CommandState state;
  window.QueryCommand(command, state);
  return state.checked.value_or(false);
}

// The palette and the menu show one tool: a tool chosen on either side is the window's tool and shows on the other.
TEST_F(FigureWindowTest, ToolPaletteAndMenuShowTheSameTool) {
  ASSERT_TRUE(Window().ExecuteCommand(CM_TOOL_DRAG_VERTEX));
  ASSERT_TRUE(Window().ExecuteCommand(CM_TOOLBAR));
  TToolDlg* palette = Window().ToolPalette();
  ASSERT_NE(palette, nullptr);
  HeadlessDialog& dialog = *backend_.NativeOf(*palette);
  EXPECT_EQ(dialog.ResourceName(), "TOOLS2");
  EXPECT_EQ(dialog.Title(), "alatna traka");
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_TRUE(MenuChecked(Window(), CM_TOOLBAR));
  for (int id = CM_TOOL_SEGMENTS; id <= CM_TOOL_LINES; ++id) {
    EXPECT_EQ(dialog.Control(id)->checked, id == CM_TOOL_DRAG_VERTEX) << id;
  }
  EXPECT_TRUE(dialog.Control(CM_TOOL_COORDINATES)->shown);
  EXPECT_TRUE(dialog.Control(CM_TOOL_RAYS)->shown);

  dialog.Check(CM_TOOL_CIRCLES);  // "kružnice"
  EXPECT_EQ(Window().MouseToolMode(), CM_TOOL_CIRCLES);
  EXPECT_TRUE(MenuChecked(Window(), CM_TOOL_CIRCLES));
  EXPECT_FALSE(MenuChecked(Window(), CM_TOOL_SEGMENTS));

  ASSERT_TRUE(Window().ExecuteCommand(CM_TOOL_SEGMENTS));  // the segment tool from the menu
  EXPECT_TRUE(dialog.Control(CM_TOOL_SEGMENTS)->checked);
  EXPECT_FALSE(dialog.Control(CM_TOOL_CIRCLES)->checked);

  // Hidden, not destroyed; a tool chosen meanwhile shows once the palette is shown again.
  dialog.Press(2);
  EXPECT_FALSE(dialog.IsVisible());
  EXPECT_FALSE(MenuChecked(Window(), CM_TOOLBAR));
  ASSERT_TRUE(Window().ExecuteCommand(CM_TOOL_LINES));
  ASSERT_TRUE(Window().ExecuteCommand(CM_TOOLBAR));
  EXPECT_EQ(Window().ToolPalette(), palette);
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_TRUE(dialog.Control(CM_TOOL_LINES)->checked);
  EXPECT_FALSE(dialog.Control(CM_TOOL_SEGMENTS)->checked);
  dialog.Press(1);  // Enter does nothing
  EXPECT_TRUE(dialog.IsVisible());
}

TEST(ToolPalette, AHyperbolicWindowHasNoCoordinatesTool) {
  HeadlessBackend backend;
  SetCurrentBackend(&backend);
  {
    IsolatedProgramFolders folders;
    TKest2Win window(nullptr, "lik", 1);
    window.Create();
    TToolDlg* palette = window.ShowToolPalette();
    ASSERT_NE(palette, nullptr);
    HeadlessDialog& dialog = *backend.NativeOf(*palette);
    EXPECT_FALSE(dialog.Control(CM_TOOL_COORDINATES)->shown);
    EXPECT_TRUE(dialog.Control(CM_TOOL_RAYS)->shown);
    window.Destroy();
  }
  SetCurrentBackend(nullptr);
}

}  // namespace
