// Dialogs built from their resource description on the headless back end, played by scripts.
#include "platform/Dialog.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace {

// The fourth value is the control's row and the last its options. Radios 251 and 252 follow each
// other, while 253 comes after the check box and so belongs to a group of its own.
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
// The 10 is the number of entries in kControls and has to change with the table.
const DialogResource kResource{"PROBA", "proba", kControls, 10};
// The controls of the test's own dialog, by the ids its description above gives them.
constexpr ControlId kPrompt{231};
constexpr ControlId kEdit{211};
// The run is given by its first and last id, so At(0) is 251 and At(1) is 252.
constexpr ControlRun kRadios{ControlId{251}, ControlId{252}};
constexpr ControlId kCheck{271};
constexpr ControlId kOtherRadio{253};
constexpr ControlId kYes{88};
// No entry of kControls may take this id, since a test presses it as a button that does not exist.
constexpr ControlId kMissing{77};

// Counts what reaches the dialog's overridables; button 88 ends with 6, and OK is refused while the edit is empty.
class CountingDialog : public Dialog {
 public:
  explicit CountingDialog(const DialogResource* resource) : Dialog(nullptr, resource) {}
  // The counters add up over the life of the object, so a test that executes one dialog twice has
  // to read them with that in mind.
  int setups = 0;
  int cleanups = 0;
  int closeChecks = 0;

 protected:
  void SetupDialog() override {
    ++setups;
    // The limit comes before the text, and the seven letters set next are cut to five.
    SetTextLimit(kEdit, 5);
    // The literal is split after \xe8 because the following "e" is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    SetControlText(kEdit, "po\xe8" "etak");  // "početak" in code page 1250
  }
  void CleanupDialog() override { ++cleanups; }
  // Asked when OK is pressed. Button 88 ends the dialog through EndDialog without coming here,
  // which the count of checks relies on.
  bool CanClose() override {
    ++closeChecks;
    return !ControlText(kEdit).empty();
  }
  // Returning false leaves the button to the dialog's own handling, which is how OK and cancel
  // still work here.
  bool HandleButton(ControlId id) override {
    if (id != kYes) return false;
    EndDialog(6);
    return true;
  }
};

// Makes its back end the current one for the length of a test. The destructor's body runs before
// backend_ is destroyed, so the current back end is never left pointing at a dead object.
class HeadlessDialogTest : public ::testing::Test {
 protected:
  HeadlessDialogTest() { SetCurrentBackend(&backend_); }
  ~HeadlessDialogTest() override { SetCurrentBackend(nullptr); }
  HeadlessBackend backend_;
};

TEST_F(HeadlessDialogTest, ControlsComeFromTheResourceAndTheSetUp) {
  CountingDialog dialog(&kResource);
  // A script given a name answers only the dialog whose resource has that name; one made without a
  // name, as in the tests below, is taken by this dialog too.
  backend_.QueueDialog(DialogScript("PROBA").Press(kOkButton));
  EXPECT_EQ(dialog.Execute(), kIdOk);
  ASSERT_EQ(backend_.Dialogs().size(), 1u);
  const auto& record = backend_.Dialogs()[0];
  EXPECT_EQ(record.resource, "PROBA");
  EXPECT_EQ(record.title, "proba");
  EXPECT_TRUE(record.scripted);
  // The shown state is taken after SetupDialog has run: the prompt still has its resource text,
  // but the edit, empty in the resource, has the text set there.
  EXPECT_EQ(record.shown.at(kPrompt).text, "upit");
  EXPECT_EQ(record.shown.at(kEdit).text, "po\xe8" "et");  // cut to the limit of five characters
  EXPECT_EQ(record.shown.count(ControlId{-1}), 0u);          // a control without an id cannot be addressed
  EXPECT_EQ(dialog.setups, 1);
  EXPECT_EQ(dialog.cleanups, 1);
  EXPECT_FALSE(dialog.IsCreated());
  EXPECT_TRUE(backend_.OpenDialogs().empty());
}

TEST_F(HeadlessDialogTest, ScriptTypesChecksAndPresses) {
  CountingDialog dialog(&kResource);
  backend_.QueueDialog(DialogScript().Type(kEdit, "abcdefgh").Check(kRadios.At(1)).Check(kCheck).Check(kOtherRadio).Press(kOkButton));
  EXPECT_EQ(dialog.Execute(), kIdOk);
  const auto& closed = backend_.Dialogs().back().closed;
  // The limit from SetupDialog holds for typed text as well, so "abcdefgh" ends as "abcde".
  EXPECT_EQ(closed.at(kEdit).text, "abcde");
  EXPECT_TRUE(closed.at(kRadios.At(1)).checked);
  EXPECT_TRUE(closed.at(kOtherRadio).checked);  // another run of radio buttons is another group
  EXPECT_TRUE(closed.at(kCheck).checked);
}

TEST_F(HeadlessDialogTest, RadioButtonsOfOneRunExcludeEachOther) {
  CountingDialog dialog(&kResource);
  // Checking 252 has to clear 251, which was checked a step earlier.
  backend_.QueueDialog(DialogScript().Check(kRadios.At(0)).Check(kRadios.At(1)).Press(kOkButton));
  dialog.Execute();
  const auto& closed = backend_.Dialogs().back().closed;
  EXPECT_FALSE(closed.at(kRadios.At(0)).checked);
  EXPECT_TRUE(closed.at(kRadios.At(1)).checked);
}

TEST_F(HeadlessDialogTest, RefusedOkKeepsTheDialogOpenUntilTheScriptGivesUp) {
  CountingDialog dialog(&kResource);
  // OK is refused with an empty edit; the user then presses "da".
  backend_.QueueDialog(DialogScript().Type(kEdit, "").Press(kOkButton).Press(kYes));
  EXPECT_EQ(dialog.Execute(), 6);
  // Only the refused OK asked CanClose; "da" ended the dialog without asking.
  EXPECT_EQ(dialog.closeChecks, 1);
  // A user with nothing more to do cancels.
  backend_.QueueDialog(DialogScript().Type(kEdit, "").Press(kOkButton));
  // The second run sets the edit up again, so the script has to empty it again for OK to be
  // refused. With the script used up and the dialog still open, the result is a cancel.
  EXPECT_EQ(dialog.Execute(), kIdCancel);
}

TEST_F(HeadlessDialogTest, UnscriptedAndMismatchedDialogsAreCancelled) {
  backend_.SetStrict(false);  // the answer an unscripted prompt gets is part of what this checks
  CountingDialog dialog(&kResource);
  EXPECT_EQ(dialog.Execute(), kIdCancel);
  EXPECT_FALSE(backend_.Dialogs().back().scripted);
  // The name does not fit "PROBA", so the dialog is cancelled as if no script had been queued, but
  // its record says why.
  backend_.QueueDialog(DialogScript("DRUGI").Press(kOkButton));
  EXPECT_EQ(dialog.Execute(), kIdCancel);
  EXPECT_TRUE(backend_.Dialogs().back().mismatched);
  EXPECT_EQ(backend_.PendingDialogScripts(), 1u);  // the script waits for its own dialog
}

TEST_F(HeadlessDialogTest, MissingButtonsAndGrayedButtonsDoNothing) {
  CountingDialog dialog(&kResource);
  ASSERT_TRUE(dialog.Create());
  // A modeless dialog is played by hand through its headless counterpart instead of by a queued
  // script, and that counterpart has to exist before anything is pressed.
  HeadlessDialog* native = backend_.NativeOf(dialog);
  ASSERT_NE(native, nullptr);
  native->Press(kMissing);
  // With the button disabled the press must not reach HandleButton, which would end the dialog.
  dialog.EnableControl(kYes, false);
  native->Press(kYes);
  EXPECT_TRUE(dialog.IsCreated());
  dialog.EnableControl(kYes, true);
  native->Press(kYes);  // a modeless dialog ends by going away
  EXPECT_FALSE(dialog.IsCreated());
  EXPECT_EQ(dialog.cleanups, 1);
  EXPECT_TRUE(backend_.OpenDialogs().empty());
}

TEST_F(HeadlessDialogTest, ModelessDialogShowsHidesAndMoves) {
  CountingDialog dialog(&kResource);
  ASSERT_TRUE(dialog.Create());
  // Create leaves the dialog hidden until Show is called.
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
  EXPECT_EQ(dialog.ControlText(kPrompt), "");  // a dialog that is gone reads as empty
}

TEST_F(HeadlessDialogTest, WithoutItsResourceADialogIsCancelled) {
  Dialog dialog(nullptr, DialogName{"ONEINPUT"});
  // The cast names the resource pointer constructor, as there is another that takes a DialogName.
  // A null resource makes Execute return cancel and Create fail, without a script being needed.
  Dialog missing(nullptr, static_cast<const DialogResource*>(nullptr));
  EXPECT_EQ(missing.Execute(), kIdCancel);
  EXPECT_FALSE(missing.Create());
}

// The second description puts two controls side by side in row 0 and a wider one in row 1, so it
// must come out both wider and taller than the single edit.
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

// Options are separated by line breaks and "checked" counts wherever it stands among them, as in
// "width=4\nchecked". The ids 271 and 251 are those of kCheck and kRadios.At(0), so the constants
// above serve here too.
TEST(HeadlessDialog, ControlsMarkedCheckedStartChecked) {
  HeadlessBackend backend;
  SetCurrentBackend(&backend);
  const DialogControlResource controls[] = {{ControlKind::CheckBox, 271, "a", 0, "checked"},
                                            {ControlKind::CheckBox, 272, "b", 1, "width=4"},
                                            {ControlKind::Radio, 251, "c", 2, "width=4\nchecked"}};
  const DialogResource resource{"OZNAKE", "", controls, 3};
  Dialog dialog(nullptr, &resource);
  ASSERT_TRUE(dialog.Create());
  EXPECT_TRUE(dialog.IsChecked(kCheck));
  EXPECT_FALSE(dialog.IsChecked(ControlId{272}));
  EXPECT_TRUE(dialog.IsChecked(kRadios.At(0)));
  // The dialog goes while its back end is still the current one.
  dialog.Destroy();
  SetCurrentBackend(nullptr);
}
