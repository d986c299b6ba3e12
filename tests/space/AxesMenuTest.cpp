// The space window's axes through its menu on the headless back end: "Izgled > Osi > Osi" (Ctrl+A) shows and hides
// them, and "Zadane duljine ..." is offered only while they are shown, also in a document opened with them shown.
#include <gtest/gtest.h>

#include <string>

#include "platform/Keys.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/PlaneMenus.h"
#include "tests/space/OpenedWindows.h"
#include "tests/space/SpaceWindowFixture.h"

namespace {

class AxesMenu : public SpaceWindowFixture {
 protected:
  // Whether the menu shows the item grayed, as the menu bar asks the enablers before it opens.
  static bool Offered(TKestRMWin& window, int command) {
    window.UpdateCommandStates();
    return window.GetMenu().IsEnabled(command);
  }

  OpenedWindows opened_;
};

TEST_F(AxesMenu, TheAxesAreShownFromTheMenuAndBringTheirLengths) {
  EXPECT_EQ(MenuCommand("KES3MENU", {"Izgled", "Osi", "Osi"}), CM_AXES);
  EXPECT_EQ(MenuCommand("KES3MENU", {"Izgled", "Osi", "Zadane duljine ..."}), CM_AXIS_LENGTHS);

  // A new window shows no axes: their lengths are not offered, and the command does nothing.
  ASSERT_FALSE(window_->axes.shown);
  EXPECT_FALSE(Offered(*window_, CM_AXIS_LENGTHS));
  EXPECT_FALSE(window_->ExecuteCommand(CM_AXIS_LENGTHS));
  EXPECT_TRUE(backend_.Dialogs().empty());

  // Ctrl+A shows them, with the check mark: the lengths are offered and can be frozen.
  ASSERT_TRUE(window_->TranslateAccelerator('A', kModCtrl));
  EXPECT_TRUE(window_->axes.shown);
  EXPECT_TRUE(window_->GetMenu().IsChecked(CM_AXES));
  EXPECT_TRUE(Offered(*window_, CM_AXIS_LENGTHS));
  backend_.QueueDialog(DialogScript("AXLEN").Type(AXLEN::X, "3").Type(AXLEN::Y, "4").Type(AXLEN::Z, "5").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_AXIS_LENGTHS));
  EXPECT_EQ(backend_.Dialogs().back().resource, "AXLEN");
  EXPECT_TRUE(window_->Camera().axisLengthsByHand);
  EXPECT_TRUE(window_->Camera().axisLengths == (Point3{3, 4, 5}));

  // Hidden again from the menu: not offered again.
  ASSERT_TRUE(window_->ExecuteCommand(CM_AXES));
  EXPECT_FALSE(window_->axes.shown);
  EXPECT_FALSE(window_->GetMenu().IsChecked(CM_AXES));
  EXPECT_FALSE(Offered(*window_, CM_AXIS_LENGTHS));
}

// The document keeps whether the axes are shown: opened, the lengths are offered as they were when it was saved,
// also in a window that showed the axes before.
TEST_F(AxesMenu, AnOpenedDocumentOffersTheLengthsAsItsAxesAre) {
  AddPoints({{1, 2, 3}});
  const std::string hidden = folders_.Dir().File("bez_osi.ql3");
  window_->SetDocumentPath(hidden, true);
  ASSERT_TRUE(window_->WriteDocument());
  ASSERT_TRUE(window_->ExecuteCommand(CM_AXES));
  const std::string shown = folders_.Dir().File("osi.ql3");
  window_->SetDocumentPath(shown, true);
  ASSERT_TRUE(window_->WriteDocument());

  TKestRMWin& opened = opened_.Open(backend_, shown);
  EXPECT_TRUE(opened.axes.shown);
  EXPECT_TRUE(Offered(opened, CM_AXIS_LENGTHS));
  backend_.QueueFileDialogAnswer(hidden);
  ASSERT_TRUE(opened.ExecuteCommand(CM_OPEN));
  ASSERT_EQ(opened.DocumentPath(), hidden);
  EXPECT_FALSE(opened.axes.shown);
  EXPECT_FALSE(Offered(opened, CM_AXIS_LENGTHS));
}

}  // namespace
