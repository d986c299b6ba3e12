// The file and export commands of the figure windows as a user reaches them: every one that a window binds is an
// item of its menu, the usual keys open, save and start anew, and a space figure goes to a file and back through
// them. "Nov crtež" empties the window after the save question, or keeps the figure when the user cancels.
#include "FrameFixture.h"

#include "base/KeyCodes.h"
#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/TKestRMWin.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The commands that write, read, print or export the document.
constexpr int kFileCommands[] = {
    CM_NEW,           CM_OPEN,          CM_SAVE,        CM_SAVE_AS,      CM_PRINT,
    CM_PRINT_FORMAT,  CM_PRINTER_SETUP, CM_PICTURE_SIZE, CM_BITMAP_TO_CLIPBOARD, CM_COPY_TO_CLIPBOARD,
    CM_HIGH_RESOLUTION, CM_SAVE_METAFILE, CM_SVG_FILE,  CM_PICTEX_FILE,  CM_PASSWORD,
    CM_AUTHOR,
};

class FileCommands : public FrameTest {
 protected:
  Window& Open(int command) {
    EXPECT_TRUE(frame_->ExecuteCommand(command));
    return *frame_->Children().back();
  }

  // The command the window's accelerator table gives the key, 0 for none.
  static int CommandOfKey(const Window& window, int key, uint8_t modifiers) {
    const AcceleratorResource* keys = window.Accelerators();
    if (keys == nullptr) return 0;
    for (int i = 0; i < keys->count; ++i) {
      if (keys->entries[i].key == key && keys->entries[i].modifiers == modifiers) return keys->entries[i].command;
    }
    return 0;
  }

  void Press(const Window& window, int key) {
    backend_.PressKey(window, key, kModCtrl);
    backend_.ProcessEvents();
  }

  std::string File(const std::string& name) const { return folders_.Dir().File(name); }
};

TEST_F(FileCommands, EveryFileCommandAWindowBindsIsInItsMenu) {
  StartFrame();
  for (const int kind : {CM_NEW_2D_WINDOW, CM_NEW_HYPERBOLIC_WINDOW, CM_NEW_3D_WINDOW}) {
    const Window& window = Open(kind);
    int bound = 0;
    for (const int command : kFileCommands) {
      if (!window.HasCommandHandler(command)) continue;
      ++bound;
      EXPECT_NE(window.GetMenu().Find(command), nullptr) << window.Title() << " binds " << command << " unlisted";
    }
    EXPECT_EQ(bound, static_cast<int>(std::size(kFileCommands))) << window.Title();
    EXPECT_EQ(CommandOfKey(window, 'N', kModCtrl), CM_NEW) << window.Title();
    EXPECT_EQ(CommandOfKey(window, 'O', kModCtrl), CM_OPEN) << window.Title();
    EXPECT_EQ(CommandOfKey(window, 'S', kModCtrl), CM_SAVE) << window.Title();
  }
}

// A cube made from the menu is saved with Ctrl+S, the window starts anew with Ctrl+N and opens it again with Ctrl+O.
TEST_F(FileCommands, ASpaceFigureIsSavedStartedAnewAndOpenedWithTheKeys) {
  StartFrame();
  auto& window = dynamic_cast<TKestRMWin&>(Open(CM_NEW_3D_WINDOW));
  const std::string untitled = window.Title();
  backend_.QueueDialog(DialogScript("BLOCK").Press(kOkButton));
  ASSERT_TRUE(window.ExecuteCommand(CM_CUBOID));
  ASSERT_EQ(window.Space().Points().LastPoint(), 7);
  ASSERT_TRUE(window.IsModified());

  const std::string path = File("kocka.ql3");
  backend_.QueueFileDialogAnswer(path);
  Press(window, 'S');
  ASSERT_EQ(backend_.FileDialogs().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(window.IsModified());
  EXPECT_EQ(window.Title(), "kocka.ql3");

  const std::size_t dialogs = backend_.Dialogs().size();
  Press(window, 'N');
  EXPECT_EQ(backend_.Dialogs().size(), dialogs);  // saved: no question
  EXPECT_EQ(window.Space().Points().LastPoint(), -1);
  EXPECT_TRUE(window.History().DoneList().empty());
  EXPECT_EQ(window.Title(), untitled);
  EXPECT_FALSE(window.HasName());

  backend_.QueueFileDialogAnswer(path);
  Press(window, 'O');
  EXPECT_EQ(window.Space().Points().LastPoint(), 7);
  EXPECT_EQ(window.History().DoneList().size(), 1u);
  EXPECT_EQ(window.Title(), "kocka.ql3");
}

// With changes unsaved "Nov crtež" asks first: "ne" drops the figure, cancel keeps it as it was.
TEST_F(FileCommands, ANewDrawingAsksAboutChangesFirst) {
  StartFrame();
  auto& window = dynamic_cast<TKest2Win&>(Open(CM_NEW_2D_WINDOW));
  const std::string untitled = window.Title();
  const auto build = [&] {
    Free(window, {0, 0});
    Free(window, {3, 1});
    ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1})), 0);
    ASSERT_TRUE(window.IsModified());
  };
  build();
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(kCancelButton));
  ASSERT_TRUE(window.ExecuteCommand(CM_NEW));
  ASSERT_EQ(backend_.Dialogs().size(), 1u);
  EXPECT_EQ(window.Points().LastPoint(), 1);
  EXPECT_EQ(window.Objects().segments.Last(), 0);
  EXPECT_TRUE(window.IsModified());

  backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::NO));
  Press(window, 'N');
  ASSERT_EQ(backend_.Dialogs().size(), 2u);
  EXPECT_EQ(window.Points().LastPoint(), -1);
  EXPECT_EQ(window.Objects().segments.Last(), -1);
  EXPECT_TRUE(window.History().DoneList().empty());
  EXPECT_FALSE(window.IsModified());
  EXPECT_EQ(window.Title(), untitled);

  // The empty window builds as a fresh one does: the first point is A again.
  build();
  EXPECT_EQ(window.Points().PointLabelText(0), "A");
}

}  // namespace
