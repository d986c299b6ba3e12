// The points the slicing dialog counts for a cut, on a sphere of radius 2 about the origin, the disk of radius 3
// about (0, 0, 1) across its axis and the circle where they meet (the sphere-disk curve), all cut by the plane
// x = 1/2 through "reži".
//
// Counted: 3 for the sphere, 2 for the disk, 3 for the sphere-disk curve. The cut places the sphere's section
// (centre, axis point, rim point) and the disk's chord (two points); the curve is not cut, and its three points
// stay hidden after them. Every later point keeps its number on a replay.
#include <gtest/gtest.h>

#include <string>

#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/model/RoundSurfaces.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/WindowAnswers.h"

namespace {

class CutSliceCounts : public SpaceWindowFixture {
 protected:
  CutSliceCounts() {
    AddPoints({{0, 0, 0}, {0, 0, 2}, {0, 0, 1}, {0, 0, 3}});  // A B C D
    EXPECT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
    EXPECT_EQ(window_->RunNewStep(MakeFigureStep(STEP_DISK, {2, 3}, {"3"})), 0);
    const SpaceFigure& figure = window_->Space();
    const int sphere = 0, disk = figure.LastRoundSurface();
    EXPECT_TRUE(window_->MakeSphereDiskIntersection(sphere, disk));
    curve_ = figure.LastRoundSurface();
    EXPECT_EQ(figure.RoundSurfaceAt(curve_).kind, ROUND_SPHERE_DISK_CURVE);
  }

  void Cut() {
    ASSERT_TRUE(window_->ExecuteCommand(CM_SLICE));
    HeadlessDialog* dialog = OpenDialog("NEWSLICE");
    ASSERT_NE(dialog, nullptr);
    dialog->Check(NEWSLICE::BY_EQUATION);
    const char* coefficients[4] = {"1", "0", "0", "0.5"};
    for (int k = 0; k < 4; ++k) dialog->Type(NEWSLICE::COEFFICIENTS.At(k), coefficients[k]);
    dialog->Press(NEWSLICE::APPLY);
  }

  int curve_ = -1;
};

TEST_F(CutSliceCounts, TheSphereDiskCurveCountsThreeHiddenPoints) {
  const SpaceFigure& figure = window_->Space();
  const int before = figure.Points().LastPoint();
  const RoundSurface curve = figure.RoundSurfaceAt(curve_);
  Cut();
  ASSERT_EQ(window_->History().DoneList().back().code, STEP_CUT_BY_PLANE) << LastBoxText(backend_);
  EXPECT_EQ(window_->History().DoneList().back().pointMark, before + 3 + 2 + 3);
  ASSERT_EQ(figure.Points().LastPoint(), before + 8);
  for (int p = before + 1; p <= before + 5; ++p) EXPECT_TRUE(figure.PointExists(p)) << p;
  for (int p = before + 6; p <= before + 8; ++p) EXPECT_FALSE(figure.PointExists(p)) << p;
  // The curve is as it was; the sphere gave a disk, the disk a chord.
  EXPECT_EQ(figure.RoundSurfaceAt(curve_).points[0], curve.points[0]);
  EXPECT_EQ(figure.RoundSurfaceAt(curve_).r[0], curve.r[0]);
  EXPECT_EQ(figure.LastRoundSurface(), curve_ + 1);
  // A later point keeps its number through a replay.
  const int later = AddScenePoint(*window_, {5, 5, 5});
  EXPECT_EQ(later, before + 9);
  window_->Space().RebuildFigure(nullptr);
  EXPECT_EQ(figure.Points().LastPoint(), before + 9);
  EXPECT_TRUE(figure.PointExists(later));
  EXPECT_EQ(figure.Position(later), (Point3{5, 5, 5}));
}

}  // namespace
