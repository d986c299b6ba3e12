// The pyramid or prism over a base polygon that a plane window sends to a new space window: the base in the first
// point slots with the plane window's labels, the apex or the top ring moved by the vector given, the faces, and a
// replay and a reopened document that give the same solid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "space/SolidOverPlaneBase.h"
#include "space/model/SpaceFigure.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class SolidOverPlaneBase : public SpaceWindowFixture {
 protected:
  static PlaneBaseSolid Square(bool prism, std::vector<short> labels) {
    PlaneBaseSolid solid;
    solid.prism = prism;
    solid.base = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    solid.labels = std::move(labels);
    solid.apex[0] = 0.5L;
    solid.apex[1] = -1;
    solid.apex[2] = 3;
    return solid;
  }
  void ExpectAt(int i, Point3 want) const {
    const Point3 p = window_->Space().Position(i);
    EXPECT_EQ(p.x, want.x) << i;
    EXPECT_EQ(p.y, want.y) << i;
    EXPECT_EQ(p.z, want.z) << i;
  }
  std::vector<std::vector<short>> Faces() const {
    std::vector<std::vector<short>> faces;
    const SpaceFigure& f = window_->Space();
    for (int i = 0; i <= f.LastFace(); ++i) {
      const Face& face = f.FaceAt(i);
      faces.emplace_back(face.vertices, face.vertices + face.vertexCount);
    }
    return faces;
  }
};

TEST_F(SolidOverPlaneBase, APyramidStandsOnTheBaseWithItsApexMovedFromTheFirstVertex) {
  ASSERT_EQ(BuildSolidOverPlaneBase(*window_, Square(false, {0, 1, 2, 3})), 0);
  const SpaceFigure& f = window_->Space();
  ASSERT_EQ(f.Points().LastPoint(), 4);
  const Point3 base[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  for (int i = 0; i < 4; ++i) {
    ExpectAt(i, base[i]);
    EXPECT_EQ(f.Points().LabelRecord(i).code, i);
    EXPECT_EQ(f.Points().Definition(i).group, 1);
  }
  ExpectAt(4, {0.5L, -1, 3});
  EXPECT_EQ(f.Points().LabelRecord(4).code, 4);  // the lowest free label
  EXPECT_EQ(Faces(), (std::vector<std::vector<short>>{{0, 1, 2, 3}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}));
  EXPECT_NE(window_->Figure().HistoryText().find("piramida(2D Quelmar)"), std::string::npos);

  // A replay and a reopened document rebuild the same solid from the base's slots.
  const auto faces = Faces();
  window_->Figure().RebuildFigure(nullptr);
  EXPECT_EQ(Faces(), faces);
  ExpectAt(4, {0.5L, -1, 3});
  const std::vector<uint8_t> saved = DocumentBytes();
  TKestRMWin reopened(nullptr, "prostor");
  reopened.Create();
  reopened.SetDocumentPath(folders_.Dir().File("snapshot.ql3"), true);
  ASSERT_EQ(reopened.ReadDocument(), 0);
  ASSERT_EQ(reopened.Space().Points().LastPoint(), 4);
  EXPECT_EQ(reopened.Space().LastFace(), 4);
  const Point3 apex = reopened.Space().Position(4);
  EXPECT_EQ(apex.x, 0.5L);
  EXPECT_EQ(apex.z, 3);
  reopened.Destroy();
}

// The top vertex of a prism bears its base vertex's label one prime on (2626 further), unless that label is in
// use: then the lowest free one.
TEST_F(SolidOverPlaneBase, APrismsTopTakesTheBaseLabelsOnePrimeOn) {
  ASSERT_EQ(BuildSolidOverPlaneBase(*window_, Square(true, {0, 2626, 1, 5})), 0);
  const SpaceFigure& f = window_->Space();
  ASSERT_EQ(f.Points().LastPoint(), 7);
  const int tops[4] = {2, 5252, 2627, 2631};  // 2626 is the second base vertex's: the lowest free label, 2
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Point3 b = f.Position(i);
    ExpectAt(4 + i, {b.x + 0.5L, b.y - 1, 3});
    EXPECT_EQ(f.Points().LabelRecord(4 + i).code, tops[i]);
  }
  EXPECT_EQ(Faces(), (std::vector<std::vector<short>>{{0, 1, 2, 3},
                                                       {4, 5, 6, 7},
                                                       {0, 1, 5, 4},
                                                       {1, 2, 6, 5},
                                                       {2, 3, 7, 6},
                                                       {3, 0, 4, 7}}));
  EXPECT_NE(window_->Figure().HistoryText().find("prizma(2D Quelmar)"), std::string::npos);
}

// Fewer than three or more than 24 vertices are refused before anything is done; a window whose figure is not
// empty refuses the step with its message and keeps its figure.
TEST_F(SolidOverPlaneBase, RefusesBasesItCannotTakeAndAFigureThatIsNotEmpty) {
  PlaneBaseSolid two = Square(false, {0, 1, 2, 3});
  two.base.resize(2);
  two.labels.resize(2);
  EXPECT_EQ(BuildSolidOverPlaneBase(*window_, two), ERR_OUT_OF_RANGE);
  PlaneBaseSolid many;
  for (int i = 0; i < 25; ++i) {
    many.base.push_back({static_cast<Real>(i), 0});
    many.labels.push_back(static_cast<short>(i));
  }
  EXPECT_EQ(BuildSolidOverPlaneBase(*window_, many), ERR_OUT_OF_RANGE);
  EXPECT_TRUE(window_->History().DoneList().empty());

  ASSERT_EQ(BuildSolidOverPlaneBase(*window_, Square(false, {0, 1, 2, 3})), 0);
  const Tables before = Snapshot();
  EXPECT_EQ(BuildSolidOverPlaneBase(*window_, Square(true, {0, 1, 2, 3})), ERR_CONTRADICTORY_DATA);
  EXPECT_EQ(LastBoxText(backend_), "proturječni podaci");
  EXPECT_TRUE(Snapshot() == before);
  ExpectAt(2, {2, 2, 0});
}

}  // namespace
