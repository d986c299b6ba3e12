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
  // The tools' radio buttons stand in the order of their commands, segments to lines.
  for (int k = 0; k < TOOL_PALETTE::TOOLS.Count(); ++k) {
    EXPECT_EQ(dialog.Control(TOOL_PALETTE::TOOLS.At(k))->checked, CM_TOOL_SEGMENTS + k == CM_TOOL_DRAG_VERTEX) << k;
  }
  EXPECT_TRUE(dialog.Control(TOOL_PALETTE::COORDINATES)->shown);
  EXPECT_TRUE(dialog.Control(TOOL_PALETTE::RAYS)->shown);

  dialog.Check(TOOL_PALETTE::TOOLS.At(1));  // "kružnice"
  EXPECT_EQ(Window().MouseToolMode(), CM_TOOL_CIRCLES);
  EXPECT_TRUE(MenuChecked(Window(), CM_TOOL_CIRCLES));
  EXPECT_FALSE(MenuChecked(Window(), CM_TOOL_SEGMENTS));

  ASSERT_TRUE(Window().ExecuteCommand(CM_TOOL_SEGMENTS));  // the segment tool from the menu
  EXPECT_TRUE(dialog.Control(TOOL_PALETTE::TOOLS.At(0))->checked);
  EXPECT_FALSE(dialog.Control(TOOL_PALETTE::TOOLS.At(1))->checked);

  // Hidden, not destroyed; a tool chosen meanwhile shows once the palette is shown again.
  dialog.Press(kCancelButton);
  EXPECT_FALSE(dialog.IsVisible());
  EXPECT_FALSE(MenuChecked(Window(), CM_TOOLBAR));
  ASSERT_TRUE(Window().ExecuteCommand(CM_TOOL_LINES));
  ASSERT_TRUE(Window().ExecuteCommand(CM_TOOLBAR));
  EXPECT_EQ(Window().ToolPalette(), palette);
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_TRUE(dialog.Control(TOOL_PALETTE::TOOLS.At(8))->checked);
  EXPECT_FALSE(dialog.Control(TOOL_PALETTE::TOOLS.At(0))->checked);
  dialog.Press(kOkButton);  // Enter does nothing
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
    EXPECT_FALSE(dialog.Control(TOOL_PALETTE::COORDINATES)->shown);
    EXPECT_TRUE(dialog.Control(TOOL_PALETTE::RAYS)->shown);
    window.Destroy();
  }
  SetCurrentBackend(nullptr);
}

}  // namespace
