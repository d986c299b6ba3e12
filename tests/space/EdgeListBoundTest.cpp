// The edge list holds 3000 edges: a figure with more is listed, counted and cut within that bound; a face whose
// sides lie past it is left whole, and no face is left on a point that does not exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "space/model/PlaneCut.h"
#include "space/model/SpaceFigure.h"
#include "space/model/SpaceSteps.h"
#include "tests/space/SolidChecks.h"
#include "tests/support/FigureSteps.h"

namespace {

constexpr int kFaces = 200;
constexpr int kCorners = 20;  // 4000 edges in all, none shared

// Face f is the 20-gon of radius 1 about (f, 0, 0) in the plane x = f; the plane z = 0.5 crosses two of its sides.
void AddSeparateFaces(SpaceFigure& figure) {
  PointTables& points = figure.Points();
  for (int f = 0; f < kFaces; ++f) {
    short corners[kCorners];
    for (int k = 0; k < kCorners; ++k) {
      const Real angle = 2 * PI * (k + 0.5L) / kCorners;
      corners[k] = static_cast<short>(points.AddSpacePoint({Real(f), std::cos(angle), std::sin(angle)}, 0, -1));
      ASSERT_GE(corners[k], 0);
    }
    ASSERT_GE(figure.AddFace(kCorners, corners, 1), 0);
  }
}

TEST(EdgeListBound, AFigureOfMoreEdgesIsCutWithinTheBound) {
  TypedSpaceFigure figure;
  AddSeparateFaces(figure);
  PointTables& points = figure.Points();
  const int last = points.LastPoint();
  ASSERT_EQ(last, kFaces * kCorners - 1);
  EXPECT_EQ(figure.BuildEdgeList(), EDGE_CAPACITY - 1);
  for (int i = 0; i <= last; ++i) {
    points.Selected(i) = 1;
    points.DefaultSelected(i) = 1;
  }
  PlaneCut count(figure, Plane3{});
  ASSERT_EQ(count.CountReservedPoints(), EDGE_CAPACITY);

  ConstructionStep cut = MakeFigureStep(STEP_CUT_BY_PLANE, {});
  SetStepText(cut, "0,0,1,0.5,");
  SetStepTextPiece(cut, 2, "");
  cut.pointMark = static_cast<short>(last + EDGE_CAPACITY);
  ASSERT_EQ(figure.ExecuteNewStep(cut), 0);
  EXPECT_EQ(points.LastPoint(), last + EDGE_CAPACITY);
  // The faces whose sides are listed (the first 150) are split in two; the others stay whole, since without a
  // point where the plane crosses them their two parts would not meet.
  const int listed = EDGE_CAPACITY / kCorners;
  EXPECT_EQ(figure.LastFace(), kFaces + listed - 1);
  for (int f = 0; f <= figure.LastFace(); ++f) {
    const Face& face = figure.FaceAt(f);
    ASSERT_NE(face.exists, 0) << f;
    if (f >= listed && f < kFaces) {
      EXPECT_EQ(face.vertexCount, kCorners) << f;
    }
    Real low = 1, high = -1;  // of z - 0.5 over the corners
    for (int k = 0; k < face.vertexCount; ++k) {
      EXPECT_TRUE(points.Alive(face.vertices[k])) << "face " << f << " corner " << k;
      const Real z = figure.Position(face.vertices[k]).z - 0.5L;
      low = std::min(low, z);
      high = std::max(high, z);
    }
    // A part of a split face lies on one side of the plane.
    if (f < listed || f >= kFaces) {
      EXPECT_TRUE(low >= -1e-12L || high <= 1e-12L) << f;
    }
  }
}

}  // namespace
