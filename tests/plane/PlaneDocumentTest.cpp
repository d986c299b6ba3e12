// The plane window's document on the headless back end: the save question, saving, reopening by extension and
// files of other kinds refused without touching the open window.
#include "plane/TKest2Win.h"
#include "base/FileIo.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "shell/TMsgDlg.h"
#include "frame/TKestFrame.h"
#include "special/voronoi/TKestVWin.h"
#include "figure/StepCodes.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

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
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::YES));
  backend_.QueueFileDialogAnswer(path);
  EXPECT_TRUE(plane->CloseWindow());
  ASSERT_FALSE(backend_.Dialogs().empty());
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(MESSAGE_BOX::TEXT).text, "spremi promjene bezimena1.ql2?");
  ASSERT_TRUE(FileExists(path));

  TKest2Win* again = OpenPlane(path);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->DocumentPath(), path);
  EXPECT_FALSE(again->IsModified());
}

TEST_F(PlaneDocumentTest, CancellingTheQuestionKeepsTheWindowOpenAndModified) {
  TKest2Win* plane = OpenPlane();
  plane->SetModified();
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(kCancelButton));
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

// The Voronoi window's ".vor" document has the plane document's layout under its own kind (1936): a figure saved
// from it reopens by its extension in a Voronoi window, block for block as it was saved; a plane document given
// the Voronoi extension is refused.
TEST_F(PlaneDocumentTest, AVoronoiDocumentGoesRoundThroughTheVoronoiWindow) {
  frame_->ExecuteCommand(CM_NEW_VORONOI_WINDOW);
  auto* voronoi = dynamic_cast<TKestVWin*>(frame_->Children().back().get());
  ASSERT_NE(voronoi, nullptr);
  ASSERT_EQ(voronoi->ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"3", "4", "5"})), 0);
  voronoi->GetView().SetViewCentre(1, 2, 6);
  voronoi->RecomputeView();
  const std::string path = folders_.Dir().File("celije.vor");
  voronoi->SetDocumentPath(path, true);
  ASSERT_TRUE(voronoi->WriteDocument());
  std::vector<uint8_t> saved;
  ASSERT_TRUE(ReadWholeFile(path, saved));
  ASSERT_GE(saved.size(), 4u);
  EXPECT_EQ(saved[0] | saved[1] << 8 | saved[2] << 16 | saved[3] << 24, 1936);

  frame_->OpenDocumentByExtension(path);
  auto* again = dynamic_cast<TKestVWin*>(frame_->Children().back().get());
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again, voronoi);
  EXPECT_EQ(again->DocumentPath(), path);
  ASSERT_EQ(again->Points().LastPoint(), voronoi->Points().LastPoint());
  for (int i = 0; i <= again->Points().LastPoint(); ++i) {
    EXPECT_EQ(again->Figure().Plane(i).x, voronoi->Figure().Plane(i).x);
    EXPECT_EQ(again->Figure().Plane(i).y, voronoi->Figure().Plane(i).y);
  }
  // Saved again, the reopened figure gives the same bytes after the settings header (which holds the window's
  // own place on the screen).
  const std::string second = folders_.Dir().File("opet.vor");
  again->SetDocumentPath(second, true);
  ASSERT_TRUE(again->WriteDocument());
  std::vector<uint8_t> resaved;
  ASSERT_TRUE(ReadWholeFile(second, resaved));
  constexpr std::size_t kHeader = 858;
  ASSERT_GT(saved.size(), kHeader);
  ASSERT_EQ(resaved.size(), saved.size());
  EXPECT_TRUE(std::equal(saved.begin() + kHeader, saved.end(), resaved.begin() + kHeader));

  // A plane document under the Voronoi extension is not a Voronoi document.
  TKest2Win* plane = OpenPlane();
  const std::string planePath = folders_.Dir().File("ravnina.ql2");
  plane->SetDocumentPath(planePath, true);
  ASSERT_TRUE(plane->WriteDocument());
  const std::string disguised = folders_.Dir().File("ravnina.vor");
  std::filesystem::copy_file(planePath, disguised);
  const std::size_t windows = frame_->Children().size();
  frame_->OpenDocumentByExtension(disguised);
  for (const auto& child : frame_->Children()) {
    if (auto* w = dynamic_cast<TKest2Win*>(child.get())) {
      EXPECT_NE(w->DocumentPath(), disguised);
    }
  }
  EXPECT_LE(frame_->Children().size(), windows + 1);
}
