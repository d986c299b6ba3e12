// The plane window's document keeps the figure's history: a saved figure reopens as the same figure, and a file
// whose history cannot be read is refused without touching the open window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "docwin/SettingsHeader.h"
#include "figure/StepCodes.h"
#include "tests/plane/PlaneDocumentLayout.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"

namespace {

using PlaneFigureDocument = PlaneWindowsTest;

TEST_F(PlaneFigureDocument, ASavedFigureReopensAsTheSameFigureAndTheSameBytes) {
  for (int hyperbolic : {0, 1}) {
    const std::string path = folders_.Dir().File(hyperbolic ? "lik.qlh" : "lik.ql2");
    TKest2Win& first = NewWindow(hyperbolic);
    const char* sides[] = {"0.5", "0.6", "0.7"};
    const ConstructionStep triangle =
        MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {sides[0], sides[1], sides[2]});
    ASSERT_EQ(first.ExecuteStep(triangle), 0);
    ASSERT_EQ(first.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
    ASSERT_EQ(first.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {1, 2, -1, 0, 0, 0})), 0);
    first.SetDocumentPath(path, true);
    ASSERT_TRUE(first.WriteDocument());
    const std::vector<uint8_t> saved = Bytes(path);

    TKest2Win& second = NewWindow(hyperbolic);
    second.SetDocumentPath(path, true);
    ASSERT_EQ(second.ReadDocument(), 0);
    EXPECT_FALSE(second.IsModified());
    ASSERT_EQ(second.History().DoneList().size(), 3u);
    EXPECT_EQ(second.Points().LastPoint(), first.Points().LastPoint());
    EXPECT_EQ(second.Objects().segments.Last(), first.Objects().segments.Last());
    EXPECT_EQ(second.Objects().circleRadii[0], first.Objects().circleRadii[0]);
    for (int i = 0; i <= first.Points().LastPoint(); ++i) {
      EXPECT_EQ(second.Figure().Plane(i).x, first.Figure().Plane(i).x) << i;
      EXPECT_EQ(second.Figure().Plane(i).y, first.Figure().Plane(i).y) << i;
    }
    const std::string again = folders_.Dir().File(hyperbolic ? "opet.qlh" : "opet.ql2");
    second.SetDocumentPath(again, true);
    ASSERT_TRUE(second.WriteDocument());
    // The settings header holds each window's own placement; everything after it is the figure's.
    const std::vector<uint8_t> resaved = Bytes(again);
    ASSERT_EQ(resaved.size(), saved.size());
    EXPECT_TRUE(std::equal(resaved.begin() + kSettingsHeaderSize, resaved.end(), saved.begin() + kSettingsHeaderSize));
  }
}

TEST_F(PlaneFigureDocument, AHistoryCountBeyondTheFileIsRefused) {
  const std::string path = folders_.Dir().File("lik.ql2");
  TKest2Win& first = NewWindow();
  ASSERT_EQ(first.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"3", "4", "5"})), 0);
  first.SetDocumentPath(path, true);
  ASSERT_TRUE(first.WriteDocument());
  std::vector<uint8_t> bytes = Bytes(path);
  // The history count follows the settings blocks and the point tables of the three points (no protection
  // block).
  const size_t count = plane_layout::HistoryAt(2);
  ASSERT_EQ(bytes[count], 1);
  for (uint8_t n : {uint8_t{2}, uint8_t{0x7f}}) {
    bytes[count] = n;
    bytes[count + 1] = n == 2 ? 0 : 0x7f;
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    TKest2Win& reader = NewWindow();
    ASSERT_EQ(reader.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"3", "4", "5"})), 0);
    reader.SetDocumentPath(path, true);
    EXPECT_NE(reader.ReadDocument(), 0);
    EXPECT_EQ(reader.History().DoneList().size(), 1u);  // the window's own figure stays
    EXPECT_EQ(reader.Points().LastPoint(), 2);
  }
}

}  // namespace
