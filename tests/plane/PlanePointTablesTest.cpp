// The plane document keeps the point tables that the replay reads: free points made with the mouse come back
// where they were, points on objects at their place, labels as they were moved or hidden; damaged tables refuse
// the file and leave the window as it was.
#include <cmath>
#include <limits>

#include "base/BinaryIo.h"
#include "docwin/SettingsHeader.h"
#include "figure/StepCodes.h"
#include "plane/PlanePointBlocks.h"
#include "tests/plane/PlaneDocumentLayout.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"

namespace {

// The last point's index stands among the settings shorts; the tables follow the settings blocks.
constexpr std::size_t kLastPointAt = plane_layout::kLastPoint;
constexpr std::size_t kTablesAt = plane_layout::kPointTables;

class PlanePointTablesTest : public PlaneWindowsTest {
 protected:
  // Free points A (-2, 1) and B (3, -1.5) made by clicks, the segment AB, and a point made on it by a click
  // near its middle; A's label moved, B's label hidden.
  TKest2Win& Figure() {
    TKest2Win& window = ShownWindow();
    EXPECT_EQ(window.CreatePointAtClick({-2, 1}), 0);
    EXPECT_EQ(window.CreatePointAtClick({3, -1.5L}), 0);
    EXPECT_EQ(window.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0})), 0);
    EXPECT_EQ(window.CreatePointAtClick({0.5L, -0.25L}), 0);
    window.Points().LabelRecord(0).offsetX = 17;
    window.Points().LabelRecord(0).offsetY = -9;
    window.Points().LabelRecord(1).shown = 0;
    return window;
  }
};

TEST_F(PlanePointTablesTest, MouseMadePointsComeBackWhereTheyWere) {
  TKest2Win& first = Figure();
  ASSERT_EQ(first.Points().LastPoint(), 2);
  ASSERT_EQ(first.History().DoneList().back().code, STEP_MOVABLE_POINT_ON_SEGMENT);
  const std::string path = Save(first, "tocke.ql2");

  TKest2Win& second = NewWindow();
  ASSERT_EQ(second.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"6", "6", "6"})), 0);
  second.SetDocumentPath(path, true);
  ASSERT_EQ(second.ReadDocument(), 0);
  ASSERT_EQ(second.Points().LastPoint(), 2);
  for (int i = 0; i <= 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(second.Figure().Plane(i).x, first.Figure().Plane(i).x);
    EXPECT_EQ(second.Figure().Plane(i).y, first.Figure().Plane(i).y);
    EXPECT_EQ(second.Points().LabelRecord(i), first.Points().LabelRecord(i));
    EXPECT_EQ(second.Points().Definition(i), first.Points().Definition(i));
  }
  EXPECT_EQ(second.Figure().Plane(0).x, -2);
  EXPECT_EQ(second.Figure().Plane(1).y, -1.5L);
  const std::vector<uint8_t> saved = Bytes(path);
  const std::vector<uint8_t> again = Bytes(Save(second, "opet.ql2"));
  ASSERT_EQ(again.size(), saved.size());
  EXPECT_TRUE(std::equal(again.begin() + kSettingsHeaderSize, again.end(), saved.begin() + kSettingsHeaderSize));
}

TEST_F(PlanePointTablesTest, DamagedTablesRefuseTheFileAndTheWindowStays) {
  TKest2Win& first = Figure();
  const std::vector<uint8_t> saved = Bytes(Save(first, "tocke.ql2"));
  const int count = 3;
  const std::size_t positions = kTablesAt;
  const std::size_t labels = positions + 20 * count;
  const std::size_t definitions = labels + 17 * count;
  auto int16At = [](std::size_t at, int16_t value) {
    return [at, value](std::vector<uint8_t>& bytes) { PutI16(bytes, at, value); };
  };
  auto realAt = [](std::size_t at, long double value) {
    return [at, value](std::vector<uint8_t>& bytes) { PutReal80(bytes, at, value); };
  };
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  const Case cases[] = {
      {"last point beyond the table", int16At(kLastPointAt, 7878)},
      {"last point below -1", int16At(kLastPointAt, -2)},
      {"more points than the file holds", int16At(kLastPointAt, 400)},
      {"a position that is no number", realAt(positions, std::numeric_limits<long double>::quiet_NaN())},
      {"an infinite position", realAt(positions + 30, std::numeric_limits<long double>::infinity())},
      {"a label code beyond the labels", int16At(labels + 17, 7878)},
      {"a marker kind beyond the kinds", int16At(labels + 3, 5)},
      {"a parameter that is no number",
       realAt(definitions + 2 * 20 + 10, std::numeric_limits<long double>::quiet_NaN())},
  };
  TKest2Win& reader = NewWindow();
  ASSERT_EQ(reader.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"6", "6", "6"})), 0);
  const Point2 before = reader.Figure().Plane(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = saved;
    c.damage(bytes);
    const std::string path = folders_.Dir().File("ostecena.ql2");
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    reader.SetDocumentPath(path, true);
    EXPECT_NE(reader.ReadDocument(), 0);
    EXPECT_EQ(reader.History().DoneList().size(), 1u);
    EXPECT_EQ(reader.Points().LastPoint(), 2);
    EXPECT_EQ(reader.Figure().Plane(2).x, before.x);
    EXPECT_EQ(reader.Figure().Plane(2).y, before.y);
  }
}

}  // namespace
