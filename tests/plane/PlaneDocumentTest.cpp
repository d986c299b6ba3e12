// The plane window's document on the headless back end: the save question, saving, reopening by extension and
// files of other kinds refused without touching the open window.
#include "plane/TKest2Win.h"
#include "base/FileIo.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "shell/TMsgDlg.h"
#include "shell/frame/TKestFrame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class PlaneDocumentTest : public ::testing::Test {
 protected:
  PlaneDocumentTest() {
    SetCurrentBackend(&backend_);
    frame_ = std::make_unique<TKestFrame>(nullptr, "Quelmar");
    frame_->Create();
    frame_->Show();
    backend_.ProcessEvents();
  }
  ~PlaneDocumentTest() override {
    frame_->Destroy();
    frame_.reset();
    SetCurrentBackend(nullptr);
  }

  TKest2Win* OpenPlane(const std::string& file = "") {
    if (file.empty()) frame_->ExecuteCommand(CM_NEW_2D_WINDOW);
    else frame_->OpenDocumentByExtension(file);
    return dynamic_cast<TKest2Win*>(frame_->Children().back().get());
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKestFrame> frame_;
};

}  // namespace

TEST_F(PlaneDocumentTest, ClosingAModifiedWindowAsksSavesAndTheFileReopens) {
  const std::string path = folders_.Dir().File("trokut.ql2");
  TKest2Win* plane = OpenPlane();
  ASSERT_NE(plane, nullptr);
  plane->SetModified();
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(CM_YES));
  backend_.QueueFileDialogAnswer(path);
  EXPECT_TRUE(plane->CloseWindow());
  ASSERT_FALSE(backend_.Dialogs().empty());
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(231).text, "spremi promjene bezimena1.ql2?");
  ASSERT_TRUE(FileExists(path));

  TKest2Win* again = OpenPlane(path);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->DocumentPath(), path);
  EXPECT_FALSE(again->IsModified());
}

TEST_F(PlaneDocumentTest, CancellingTheQuestionKeepsTheWindowOpenAndModified) {
  TKest2Win* plane = OpenPlane();
  plane->SetModified();
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(2));
  EXPECT_FALSE(plane->CloseWindow());
  EXPECT_TRUE(plane->IsCreated());
  EXPECT_TRUE(plane->IsModified());
}

TEST_F(PlaneDocumentTest, AHyperbolicFileIsRefusedByThePlaneWindow) {
  // A hyperbolic document saved under a plane name: kind 441 where the plane window expects 625.
  const std::string hyperbolicPath = folders_.Dir().File("disk.qlh");
  frame_->ExecuteCommand(CM_NEW_HYPERBOLIC_WINDOW);
  auto* hyperbolic = dynamic_cast<TKest2Win*>(frame_->Children().back().get());
  ASSERT_TRUE(hyperbolic->IsHyperbolic());
  hyperbolic->SetDocumentPath(hyperbolicPath, true);
  ASSERT_TRUE(hyperbolic->WriteDocument());
  const std::string disguised = folders_.Dir().File("disk.ql2");
  std::filesystem::copy_file(hyperbolicPath, disguised);

  TKest2Win* plane = OpenPlane(disguised);
  ASSERT_NE(plane, nullptr);
  EXPECT_NE(plane->DocumentPath(), disguised);  // the refused file did not become the window's document
  EXPECT_FALSE(plane->IsModified());
}
