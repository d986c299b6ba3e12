// Dialogs built from their resource description on the headless back end, played by scripts.
#include "platform/Dialog.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace {

const DialogControlResource kControls[] = {
    {ControlKind::Static, 231, "upit", 0, "width=20"},
    {ControlKind::Edit, 211, "", 1, "width=10"},
    {ControlKind::Radio, 251, "prvi", 2, ""},
    {ControlKind::Radio, 252, "drugi", 2, ""},
    {ControlKind::CheckBox, 271, "kvačica", 3, ""},
    {ControlKind::Radio, 253, "treći, nova skupina", 4, ""},
    {ControlKind::Button, 1, "u redu", 5, ""},
    {ControlKind::Button, 2, "odustani", 5, ""},
    {ControlKind::Button, 88, "da", 5, ""},
    {ControlKind::Static, -1, "bez oznake", 6, ""},
};
const DialogResource kResource{"PROBA", "proba", kControls, 10};

// Counts what reaches the dialog's overridables; button 88 ends with 6, and OK is refused while the edit is empty.
class CountingDialog : public Dialog {
 public:
  explicit CountingDialog(const DialogResource* resource) : Dialog(nullptr, resource) {}
  int setups = 0;
  int cleanups = 0;
  int closeChecks = 0;

 protected:
  void SetupDialog() override {
    ++setups;
    SetTextLimit(211, 5);
    SetControlText(211, "po\xe8" "etak");  // "početak" in code page 1250
  }
  void CleanupDialog() override { ++cleanups; }
  bool CanClose() override {
    ++closeChecks;
    return !ControlText(211).empty();
  }
  bool HandleButton(int id) override {
    if (id != 88) return false;
    EndDialog(6);
    return true;
  }
};

class HeadlessDialogTest : public ::testing::Test {
 protected:
  HeadlessDialogTest() { SetCurrentBackend(&backend_); }
  ~HeadlessDialogTest() override { SetCurrentBackend(nullptr); }
  HeadlessBackend backend_;
};

TEST_F(HeadlessDialogTest, ControlsComeFromTheResourceAndTheSetUp) {
  CountingDialog dialog(&kResource);
  backend_.QueueDialog(DialogScript("PROBA").Press(1));
  EXPECT_EQ(dialog.Execute(), kIdOk);
  ASSERT_EQ(backend_.Dialogs().size(), 1u);
  const auto& record = backend_.Dialogs()[0];
  EXPECT_EQ(record.resource, "PROBA");
  EXPECT_EQ(record.title, "proba");
  EXPECT_TRUE(record.scripted);
  EXPECT_EQ(record.shown.at(231).text, "upit");
  EXPECT_EQ(record.shown.at(211).text, "po\xe8" "et");  // cut to the limit of five characters
  EXPECT_EQ(record.shown.count(-1), 0u);          // a control without an id cannot be addressed
  EXPECT_EQ(dialog.setups, 1);
  EXPECT_EQ(dialog.cleanups, 1);
  EXPECT_FALSE(dialog.IsCreated());
  EXPECT_TRUE(backend_.OpenDialogs().empty());
}

TEST_F(HeadlessDialogTest, ScriptTypesChecksAndPresses) {
  CountingDialog dialog(&kResource);
  backend_.QueueDialog(DialogScript().Type(211, "abcdefgh").Check(252).Check(271).Check(253).Press(1));
  EXPECT_EQ(dialog.Execute(), kIdOk);
  const auto& closed = backend_.Dialogs().back().closed;
  EXPECT_EQ(closed.at(211).text, "abcde");
  EXPECT_TRUE(closed.at(252).checked);
  EXPECT_TRUE(closed.at(253).checked);  // another run of radio buttons is another group
  EXPECT_TRUE(closed.at(271).checked);
}

TEST_F(HeadlessDialogTest, RadioButtonsOfOneRunExcludeEachOther) {
  CountingDialog dialog(&kResource);
  backend_.QueueDialog(DialogScript().Check(251).Check(252).Press(1));
  dialog.Execute();
  const auto& closed = backend_.Dialogs().back().closed;
  EXPECT_FALSE(closed.at(251).checked);
  EXPECT_TRUE(closed.at(252).checked);
}

TEST_F(HeadlessDialogTest, RefusedOkKeepsTheDialogOpenUntilTheScriptGivesUp) {
  CountingDialog dialog(&kResource);
  // OK is refused with an empty edit; the user then presses "da".
  backend_.QueueDialog(DialogScript().Type(211, "").Press(1).Press(88));
  EXPECT_EQ(dialog.Execute(), 6);
  EXPECT_EQ(dialog.closeChecks, 1);
  // A user with nothing more to do cancels.
  backend_.QueueDialog(DialogScript().Type(211, "").Press(1));
  EXPECT_EQ(dialog.Execute(), kIdCancel);
}

TEST_F(HeadlessDialogTest, UnscriptedAndMismatchedDialogsAreCancelled) {
  backend_.SetStrict(false);  // the answer an unscripted prompt gets is part of what this checks
  CountingDialog dialog(&kResource);
  EXPECT_EQ(dialog.Execute(), kIdCancel);
  EXPECT_FALSE(backend_.Dialogs().back().scripted);
  backend_.QueueDialog(DialogScript("DRUGI").Press(1));
  EXPECT_EQ(dialog.Execute(), kIdCancel);
  EXPECT_TRUE(backend_.Dialogs().back().mismatched);
  EXPECT_EQ(backend_.PendingDialogScripts(), 1u);  // the script waits for its own dialog
}

TEST_F(HeadlessDialogTest, MissingButtonsAndGrayedButtonsDoNothing) {
  CountingDialog dialog(&kResource);
  ASSERT_TRUE(dialog.Create());
  HeadlessDialog* native = backend_.NativeOf(dialog);
  ASSERT_NE(native, nullptr);
  native->Press(77);
  dialog.EnableControl(88, false);
  native->Press(88);
  EXPECT_TRUE(dialog.IsCreated());
  dialog.EnableControl(88, true);
  native->Press(88);  // a modeless dialog ends by going away
  EXPECT_FALSE(dialog.IsCreated());
  EXPECT_EQ(dialog.cleanups, 1);
  EXPECT_TRUE(backend_.OpenDialogs().empty());
}

TEST_F(HeadlessDialogTest, ModelessDialogShowsHidesAndMoves) {
  CountingDialog dialog(&kResource);
  ASSERT_TRUE(dialog.Create());
  EXPECT_FALSE(dialog.IsVisible());
  dialog.Show();
  EXPECT_TRUE(dialog.IsVisible());
  dialog.MoveTo(33, 44);
  const ScreenRect frame = dialog.Frame();
  EXPECT_EQ(frame.x, 33);
  EXPECT_EQ(frame.y, 44);
  EXPECT_GT(frame.width, 0);
  EXPECT_GT(frame.height, 0);
  dialog.Hide();
  EXPECT_FALSE(dialog.IsVisible());
  dialog.Destroy();
  EXPECT_EQ(dialog.ControlText(231), "");  // a dialog that is gone reads as empty
}

TEST_F(HeadlessDialogTest, WithoutItsResourceADialogIsCancelled) {
  Dialog dialog(nullptr, DialogName{"ONEINPUT"});
  Dialog missing(nullptr, static_cast<const DialogResource*>(nullptr));
  EXPECT_EQ(missing.Execute(), kIdCancel);
  EXPECT_FALSE(missing.Create());
}

TEST(HeadlessDialogSize, GrowsWithRowsAndControls) {
  const DialogControlResource one[] = {{ControlKind::Edit, 211, "", 0, "width=10"}};
  const DialogControlResource two[] = {{ControlKind::Edit, 211, "", 0, "width=10"},
                                       {ControlKind::Edit, 212, "", 0, "width=10"},
                                       {ControlKind::Edit, 213, "", 1, "width=40"}};
  const ScreenSize small = HeadlessDialogSize({"A", "", one, 1});
  const ScreenSize large = HeadlessDialogSize({"B", "", two, 3});
  EXPECT_GT(large.width, small.width);
  EXPECT_GT(large.height, small.height);
}

}  // namespace

TEST(HeadlessDialog, ControlsMarkedCheckedStartChecked) {
  HeadlessBackend backend;
  SetCurrentBackend(&backend);
  const DialogControlResource controls[] = {{ControlKind::CheckBox, 271, "a", 0, "checked"},
                                            {ControlKind::CheckBox, 272, "b", 1, "width=4"},
                                            {ControlKind::Radio, 251, "c", 2, "width=4\nchecked"}};
  const DialogResource resource{"OZNAKE", "", controls, 3};
  Dialog dialog(nullptr, &resource);
  ASSERT_TRUE(dialog.Create());
  EXPECT_TRUE(dialog.IsChecked(271));
  EXPECT_FALSE(dialog.IsChecked(272));
  EXPECT_TRUE(dialog.IsChecked(251));
  dialog.Destroy();
  SetCurrentBackend(nullptr);
}
