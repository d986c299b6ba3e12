// Texts a new user meets in the windows the frame opens are Croatian: the model switch of the hyperbolic window's
// "Izgled" menu, the title of the guessing window, and the buttons and field names of the perpendicular dialogs.
#include "FrameFixture.h"

#include "base/TextEncoding.h"
#include "figure/StepCodes.h"
#include "figwin/InputDialogs.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "special/guessing/TKestGWin.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"

#include <string>
#include <vector>

namespace {

class CroatianTexts : public FrameTest {
 protected:
  // The newest document window of the frame after the window command.
  template <class W>
  W& Open(int command) {
    EXPECT_TRUE(frame_->ExecuteCommand(command));
    auto* window = dynamic_cast<W*>(frame_->Children().back().get());
    EXPECT_NE(window, nullptr);
    return *window;
  }

  static std::string ItemText(const Window& window, int command) {
    const MenuNode* item = window.GetMenu().Find(command);
    return item == nullptr ? std::string("(none)") : Cp1250ToUtf8(item->text);
  }
};

TEST_F(CroatianTexts, TheHyperbolicModelSwitchNamesTheModelInCroatian) {
  StartFrame();
  TKest2Win& window = Open<TKest2Win>(CM_NEW_HYPERBOLIC_WINDOW);
  EXPECT_EQ(ItemText(window, CM_UPPER_HALF_PLANE), "Gornja poluravnina");
  ASSERT_TRUE(window.ExecuteCommand(CM_UPPER_HALF_PLANE));
  EXPECT_EQ(ItemText(window, CM_UPPER_HALF_PLANE), "Unutrašnjost diska");
}

TEST_F(CroatianTexts, TheGuessingWindowHasACroatianTitle) {
  StartFrame();
  const TKestGWin& window = Open<TKestGWin>(CM_NEW_GUESS_WINDOW);
  // The window names itself by its exercise as soon as it has one.
  EXPECT_EQ(Cp1250ToUtf8(window.Title()), "promijeni crvenu u plavu");
}

// The dialogs of "Ravne crte > Okomice" and "Usporednice" name their two fields and speak Croatian on their
// buttons, as the window shows them.
TEST_F(CroatianTexts, ThePerpendicularDialogsNameTheirFields) {
  StartFrame();
  TKest2Win& window = Open<TKest2Win>(CM_NEW_2D_WINDOW);
  Free(window, {0, 0});
  Free(window, {4, 0});
  Free(window, {1, 3});
  ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1})), 0);
  struct Row {
    int command;
    InputDialogId id;
    const char* line;
    const char* point;
  };
  const Row rows[] = {
      {CM_PERPENDICULAR, InputDialogId::Perpendicular, "na pravac", "kroz točku"},
      {CM_ALTITUDES, InputDialogId::Altitude, "na pravac", "iz točke"},
      {CM_PARALLELS, InputDialogId::Parallel, "usporedno s", "kroz točku"},
  };
  for (const Row& row : rows) {
    ASSERT_TRUE(window.ExecuteCommand(row.command)) << row.line;
    const HeadlessDialog* dialog = nullptr;
    for (const HeadlessDialog* open : backend_.OpenDialogs()) {
      if (open->ResourceName() == InputDialogRowOf(row.id).resource) dialog = open;
    }
    ASSERT_NE(dialog, nullptr) << InputDialogRowOf(row.id).resource;
    ASSERT_NE(dialog->Control(INPUT::DO), nullptr);
    ASSERT_NE(dialog->Control(INPUT::UNDO), nullptr);
    EXPECT_EQ(Cp1250ToUtf8(dialog->Control(INPUT::DO)->text), "učini");
    EXPECT_EQ(Cp1250ToUtf8(dialog->Control(INPUT::UNDO)->text), "poništi");
    // The prompt stands before its edit on the edit's row.
    std::vector<std::string> prompts;
    const DialogResource& resource = InputDialogResource(row.id);
    for (int i = 0; i < resource.count; ++i) {
      if (resource.controls[i].kind == ControlKind::Static) prompts.push_back(Cp1250ToUtf8(resource.controls[i].text));
    }
    EXPECT_EQ(prompts, (std::vector<std::string>{row.line, row.point})) << dialog->ResourceName();
  }
}

}  // namespace
