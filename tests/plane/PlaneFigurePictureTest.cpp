// A plane figure copied to the clipboard as a metafile plays back its lines and labels, and another plane
// window pastes it with a click and draws it over its own figure.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/CommandIds.h"
#include "figure/StepCodes.h"
#include "plane/TKest2Win.h"
#include "platform/EmfPlayer.h"
#include "platform/EmfReader.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "tests/support/FigureSteps.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/RecordedCanvas.h"

namespace {

using PlaneFigurePicture = PlaneWindowsTest;

// The two windows share only the back end's clipboard, so the metafile put there by the copy is
// checked by itself before the second window takes it.
TEST_F(PlaneFigurePicture, ACopiedFigureIsPastedIntoAnotherPlaneWindow) {
  TKest2Win& source = ShownWindow();
  source.ClearModified();
  CommandState state;
  // The query succeeds even for an empty figure; whether the command may be used is told by
  // state.enabled alone.
  ASSERT_TRUE(source.QueryCommand(CM_COPY_TO_CLIPBOARD, state));
  EXPECT_FALSE(state.enabled);  // nothing to copy yet
  ASSERT_EQ(source.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"3", "4", "5"})), 0);
  ASSERT_TRUE(source.QueryCommand(CM_COPY_TO_CLIPBOARD, state));
  EXPECT_TRUE(state.enabled);
  ASSERT_TRUE(source.ExecuteCommand(CM_COPY_TO_CLIPBOARD));

  std::vector<uint8_t> bytes;
  ASSERT_TRUE(backend_.ClipboardMetafile(bytes));
  std::string why;
  // The parse has to succeed before the playback below dereferences the picture; otherwise the
  // reason in why is printed.
  const std::optional<EmfPicture> picture = EmfPicture::FromBytes(bytes, &why);
  ASSERT_TRUE(picture) << why;
  RecordingDeviceContext replay(ScreenReferenceCaps());
  PlayMetafile(*picture, replay, {0, 0, 400, 400});
  EXPECT_EQ(TextsDrawn(replay), (std::vector<std::string>{"A", "B", "C"}));
  // At 40 pixels a unit with A at (200, 200), AB = 3 runs 120 pixels right to x = 320, and BC = 4
  // runs 160 pixels up to y = 40, as device y grows downwards. Ends must match exactly and in this
  // order; the side CA is not counted.
  int sides = 0;
  for (const DrawRecord& r : replay.RecordsOf(DrawKind::Line)) {
    if ((r.points[0] == DevicePoint{200, 200} && r.points[1] == DevicePoint{320, 200}) ||
        (r.points[0] == DevicePoint{320, 200} && r.points[1] == DevicePoint{320, 40})) {
      ++sides;
    }
  }
  EXPECT_EQ(sides, 2) << "the sides AB and BC are not where the screen has them";

  TKest2Win& target = ShownWindow();
  target.SetMouseToolMode(124);
  ASSERT_TRUE(target.PictureClick({20, 20}));
  ASSERT_EQ(target.Pictures().size(), 1u);
  EXPECT_TRUE(target.IsModified());
  // No step was executed in the target, so the labels A, B and C can come only from the pasted
  // picture.
  RecordedCanvas overlay(target.GetView());
  target.PaintOverlay(overlay.canvas, TKest10Win::kAllOverlay);
  EXPECT_EQ(TextsDrawn(overlay.dc), (std::vector<std::string>{"A", "B", "C"})) << "the pasted picture is not drawn";
}

}  // namespace
