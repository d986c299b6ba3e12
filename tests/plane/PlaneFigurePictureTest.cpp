// A plane figure copied to the clipboard as a metafile plays back its lines and labels, and another plane
// window pastes it with a click and draws it over its own figure.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/pictures/PictureCommandIds.h"
#include "figure/StepCodes.h"
#include "plane/TKest2Win.h"
#include "platform/EmfPlayer.h"
#include "platform/EmfReader.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/TempDir.h"

namespace {

class PlaneFigurePicture : public ::testing::Test {
 protected:
  PlaneFigurePicture() { SetCurrentBackend(&backend_); }
  ~PlaneFigurePicture() override {
    for (auto& w : windows_) w->Destroy();
    windows_.clear();
    SetCurrentBackend(nullptr);
  }

  TKest2Win& NewWindow() {
    windows_.push_back(std::make_unique<TKest2Win>(nullptr, "lik", 0));
    TKest2Win& window = *windows_.back();
    window.Create();
    window.SetFrame({0, 0, 400, 400});
    window.Show();
    window.PaintPicture();
    window.GetView().SetViewCentre(0, 0, 5);
    window.RecomputeView();
    return window;
  }

  static std::vector<std::string> Texts(const RecordingDeviceContext& dc) {
    std::vector<std::string> texts;
    for (const DrawRecord& r : dc.RecordsOf(DrawKind::Text)) texts.push_back(r.text);
    return texts;
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::vector<std::unique_ptr<TKest2Win>> windows_;
};

TEST_F(PlaneFigurePicture, ACopiedFigureIsPastedIntoAnotherPlaneWindow) {
  TKest2Win& source = NewWindow();
  source.ClearModified();
  CommandState state;
  ASSERT_TRUE(source.QueryCommand(CM_COPY_TO_CLIPBOARD, state));
  EXPECT_FALSE(state.enabled);  // nothing to copy yet
  ASSERT_EQ(source.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"3", "4", "5"})), 0);
  ASSERT_TRUE(source.QueryCommand(CM_COPY_TO_CLIPBOARD, state));
  EXPECT_TRUE(state.enabled);
  ASSERT_TRUE(source.ExecuteCommand(CM_COPY_TO_CLIPBOARD));

  std::vector<uint8_t> bytes;
  ASSERT_TRUE(backend_.ClipboardMetafile(bytes));
  std::string why;
  const std::optional<EmfPicture> picture = EmfPicture::FromBytes(bytes, &why);
  ASSERT_TRUE(picture) << why;
  RecordingDeviceContext replay(ScreenReferenceCaps());
  PlayMetafile(*picture, replay, {0, 0, 400, 400});
  EXPECT_EQ(Texts(replay), (std::vector<std::string>{"A", "B", "C"}));
  int sides = 0;
  for (const DrawRecord& r : replay.RecordsOf(DrawKind::Line)) {
    if ((r.points[0] == DevicePoint{200, 200} && r.points[1] == DevicePoint{320, 200}) ||
        (r.points[0] == DevicePoint{320, 200} && r.points[1] == DevicePoint{320, 40})) {
      ++sides;
    }
  }
  EXPECT_EQ(sides, 2) << "the sides AB and BC are not where the screen has them";

  TKest2Win& target = NewWindow();
  target.SetMouseToolMode(124);
  ASSERT_TRUE(target.PictureClick({20, 20}));
  ASSERT_EQ(target.Pictures().size(), 1u);
  EXPECT_TRUE(target.IsModified());
  RecordingDeviceContext overlay;
  target.PaintOverlay(overlay, TKest10Win::kAllOverlay);
  EXPECT_EQ(Texts(overlay), (std::vector<std::string>{"A", "B", "C"})) << "the pasted picture is not drawn";
}

}  // namespace
