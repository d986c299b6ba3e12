#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "figwin/FigureKinds.h"
#include "figwin/TPreKestWin.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/TempDir.h"

namespace {

struct KindCase {
  FigureGeometry geometry;
  int dimension;
  const char* tools;
  bool hasModel;
  bool cartesian;
  bool solids;
  bool defaultView;
};

// Each kind of figure finds its own row: the window reads what it offers from there.
TEST(FigureKinds, EachGeometryFindsItsRow) {
  const KindCase cases[] = {
      {FigureGeometry::Euclidean, 2, "TOOLS2", false, true, false, false},
      {FigureGeometry::HyperbolicDisk, 2, "TOOLS2", true, false, false, true},
      {FigureGeometry::HyperbolicHalfPlane, 2, "TOOLS2", true, false, false, true},
      {FigureGeometry::Spherical, 3, "TOOLS2", false, false, false, false},
      {FigureGeometry::Euclidean, 3, "TOOLS3", false, false, true, false},
  };
  for (const KindCase& c : cases) {
    const FigureKind& kind = FigureKindOf(c.geometry, c.dimension);
    SCOPED_TRACE(static_cast<int>(c.geometry) * 10 + c.dimension);
    EXPECT_EQ(kind.geometry, c.geometry);
    EXPECT_EQ(kind.dimension, c.dimension);
    EXPECT_STREQ(kind.tools.name, c.tools);
    EXPECT_EQ(kind.model != nullptr, c.hasModel);
    if (kind.model != nullptr) EXPECT_EQ(*kind.model, ModelOf(c.geometry));
    EXPECT_EQ(kind.cartesian, c.cartesian);
    EXPECT_EQ(kind.solids, c.solids);
    EXPECT_EQ(kind.defaultView != nullptr, c.defaultView);
    // Only the figures whose points are pairs have plane points; every non-Euclidean-plane line is curved.
    EXPECT_EQ(kind.planePoints, c.dimension == 2);
    EXPECT_EQ(kind.curved, c.geometry != FigureGeometry::Euclidean);
  }
}

// The default views show the whole model: the unit disk, and the half-plane's edge from -2 to 2.
TEST(FigureKinds, DefaultViewsShowTheModel) {
  const DefaultViewBox* disk = FigureKindOf(FigureGeometry::HyperbolicDisk, 2).defaultView;
  ASSERT_NE(disk, nullptr);
  EXPECT_GT(disk->halfWidth - std::abs(disk->centreX), 1);
  EXPECT_GT(disk->halfHeight - std::abs(disk->centreY), 1);
  const DefaultViewBox* halfPlane = FigureKindOf(FigureGeometry::HyperbolicHalfPlane, 2).defaultView;
  ASSERT_NE(halfPlane, nullptr);
  EXPECT_EQ(halfPlane->centreY - halfPlane->halfHeight, 0);
  EXPECT_GE(halfPlane->halfWidth, 2);
  // Turns about no chosen centre go about a point of the model.
  EXPECT_EQ(FigureKindOf(FigureGeometry::HyperbolicHalfPlane, 2).modelCentre.y, 1);
}

// Where a point may go is the geometry's answer, asked through the window.
TEST(FigureKinds, WindowsAskTheGeometryWhereAPointMayLie) {
  IsolatedProgramFolders folders;
  HeadlessBackend backend;
  SetCurrentBackend(&backend);
  struct Case {
    FigureGeometry geometry;
    Point2 at;
    bool inside;
  };
  const Case cases[] = {
      {FigureGeometry::Euclidean, {5, -7}, true},
      {FigureGeometry::HyperbolicDisk, {0.5L, 0.5L}, true},
      {FigureGeometry::HyperbolicDisk, {0.8L, 0.8L}, false},
      {FigureGeometry::HyperbolicHalfPlane, {3, 0.25L}, true},
      {FigureGeometry::HyperbolicHalfPlane, {0, -0.25L}, false},
  };
  for (const Case& c : cases) {
    TPreKestWin window(nullptr, "lik", std::make_unique<BaseFigure>(c.geometry));
    EXPECT_EQ(window.InModel(c.at), c.inside) << static_cast<int>(c.geometry) << " " << c.at.x << " " << c.at.y;
    EXPECT_EQ(&window.KindOfFigure(), &FigureKindOf(c.geometry, 2));
  }
  SetCurrentBackend(nullptr);
}

}  // namespace
