// The headless back end's strict mode: what a test did not script is reported, not silently answered.
#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Installs a headless back end as the current one and collects in reports_ the description of each
// prompt that had no matching script. The fixture sets up the handler and the back end before a
// test and takes both away after it. AskEverything raises the same unscripted prompts for the
// strict and the non-strict test, so the two differ only in what is reported. The tests between
// them queue answers first, one set that fits the prompts and one script that names another
// dialog.
const DialogControlResource kControls[] = {
    {ControlKind::Button, 1, "u redu", 0, ""},
    {ControlKind::Button, 2, "odustani", 0, ""},
};
const DialogResource kResource{"STROGO", "strogo", kControls, 2};

// Catches the reports of one test and puts the program's own handler back afterwards.
class StrictModeTest : public ::testing::Test {
 protected:
  StrictModeTest() {
    // The lambda holds this, so the handler must not outlive the fixture.
    // SetUnscriptedPromptHandler returns the handler it replaces, which is kept for the
    // destructor.
    previous_ = HeadlessBackend::SetUnscriptedPromptHandler(
        [this](const std::string& description) { reports_.push_back(description); });
    SetCurrentBackend(&backend_);
  }
  ~StrictModeTest() override {
    // The destructor body runs before the members go, so neither backend_ nor reports_ is still
    // reachable from outside when it is destroyed.
    SetCurrentBackend(nullptr);
    HeadlessBackend::SetUnscriptedPromptHandler(previous_);
  }

  // One of each prompt, none of them scripted.
  void AskEverything() {
    MessageBox(nullptr, "obavijest", "naslov", MessageBoxButtons::Ok);
    EXPECT_EQ(MessageBox(nullptr, "spremiti?", "pažljivo!", MessageBoxButtons::YesNoCancel), kIdCancel);
    Dialog dialog(nullptr, &kResource);
    EXPECT_EQ(dialog.Execute(), kIdCancel);
    FileDialogData data{"a.ql2", "Datoteke|*.ql2", "ql2"};
    EXPECT_FALSE(RunOpenFileDialog(nullptr, data));
  }

  HeadlessBackend backend_;
  HeadlessBackend::UnscriptedPromptHandler previous_;
  std::vector<std::string> reports_;
};

TEST_F(StrictModeTest, EveryUnscriptedQuestionDialogAndFileDialogIsReported) {
  ASSERT_TRUE(backend_.Strict());
  AskEverything();
  // Stops here on a wrong count, since the lines below index the vector. The reports come in the
  // order in which AskEverything asks.
  ASSERT_EQ(reports_.size(), 3u);  // a plain notice with only OK asks nothing
  EXPECT_NE(reports_[0].find("spremiti?"), std::string::npos) << reports_[0];
  EXPECT_NE(reports_[1].find("STROGO"), std::string::npos) << reports_[1];
  EXPECT_NE(reports_[2].find("open file dialog"), std::string::npos) << reports_[2];
}

TEST_F(StrictModeTest, ScriptedPromptsAreNotReported) {
  backend_.QueueMessageBoxAnswer(kIdYes);
  EXPECT_EQ(MessageBox(nullptr, "spremiti?", "pažljivo!", MessageBoxButtons::YesNoCancel), kIdYes);
  backend_.QueueDialog(DialogScript("STROGO").Press(kOkButton));
  Dialog dialog(nullptr, &kResource);
  EXPECT_EQ(dialog.Execute(), kIdOk);
  backend_.QueueFileDialogAnswer("/tmp/b.ql2");
  FileDialogData data{"a.ql2", "Datoteke|*.ql2", "ql2"};
  EXPECT_TRUE(RunOpenFileDialog(nullptr, data));
  EXPECT_TRUE(reports_.empty());
}

TEST_F(StrictModeTest, AScriptForAnotherDialogIsReportedAndKept) {
  // kResource is named STROGO, so this script does not fit the dialog that opens. The dialog is
  // cancelled as if nothing were queued, and the script still counts as pending.
  backend_.QueueDialog(DialogScript("DRUGI").Press(kOkButton));
  Dialog dialog(nullptr, &kResource);
  EXPECT_EQ(dialog.Execute(), kIdCancel);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].find("DRUGI"), std::string::npos) << reports_[0];
  EXPECT_EQ(backend_.PendingDialogScripts(), 1u);
}

TEST_F(StrictModeTest, OutsideStrictModeTheCautiousAnswersComeQuietly) {
  backend_.SetStrict(false);
  AskEverything();
  EXPECT_TRUE(reports_.empty());
}

}  // namespace
