// Round surfaces hide points through a grid of their projected boxes: for points all over and around a scene of
// spheres, cylinders (with their disks), a cone and a hemisphere, seen from several eyes, the answer is the one
// that testing the path against every surface gives.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "resources/CommandIds.h"
#include "space/SpaceVisibility.h"
#include "space/model/RoundSurfaces.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/FigureSteps.h"

namespace {

class SurfaceVisibilityGrid : public SpaceWindowFixture {
 protected:
  // Whether P is seen, testing the path from P (moved toward the eye as the snapshot moves it) to the eye against
  // every opaque surface of the figure; faces are left out of the scene.
  bool SeenTestingEverySurface(const Point3& P, const ProjectionFrame& frame) const {
    const SpaceFigure& figure = window_->Space();
    const Point3 toEye = frame.eye - P;
    const Real length = std::sqrt(Dot3(toEye, toEye));
    const double shift = 10 * static_cast<double>(figure.View().sceneScale);
    const Point3 lifted = length > 0 ? P + toEye * (static_cast<Real>(shift) / length) : P;
    for (int k = 0; k <= figure.LastRoundSurface(); ++k) {
      const RoundSurface& s = figure.RoundSurfaceAt(k);
      if (s.exists == 0 || s.transparent != 0 || s.kind > 6 || s.kind == 4 || s.kind == 5) continue;
      if (s.kind == 6 && s.variant == 1) continue;
      if (PathMeetsSurface(ShapeOf(figure, s), lifted, frame.eye)) return false;
    }
    return true;
  }
};

TEST_F(SurfaceVisibilityGrid, AnswersAsTestingEverySurface) {
  for (int i = 0; i < 12; ++i) {
    const Point3 at{Real{1.7} * (i % 4), Real{1.9} * (i / 4), Real{0.3} * (i % 3)};
    const int centre = AddScenePoint(*window_, at);
    ASSERT_EQ(window_->RunNewStep(MakeFigureStep(STEP_SPHERE_CENTRE_RADIUS, {static_cast<short>(centre), -1, 1},
                                                 {i % 2 == 0 ? "0.8" : "0.55"})),
              0);
  }
  AddSceneCylinder(*window_, {-2, 0, 0}, {-2, 0, 3}, Real{0.7}, 3, 0);
  AddSceneCylinder(*window_, {0, -3, 1}, {5, -3, 1}, Real{0.4}, 4, 0);
  ConstructionStep cone;
  NewConstructionStep(cone, STEP_CONE_CYLINDER_FRUSTUM, ROUND_CONE, -1, -1);
  SetStepTextPiece(cone, 0, "1");
  SetStepTextPiece(cone, 1, "2");
  ASSERT_EQ(window_->RunNewStep(cone), 0);
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONSTRUCT_HEMISPHERE));
  ASSERT_GE(window_->Space().LastRoundSurface(), 20);
  window_->FitViewToFigure(0);
  const Point3 T = window_->Camera().lookAt;
  int hidden = 0, seen = 0;
  for (const Point3 eye : {T + Point3{9, 12, 10}, T + Point3{-12, 10, -14}, T + Point3{1, -20, 2}}) {
    SCOPED_TRACE(eye.y);
    if (window_->SetEyePoint(eye) != 0) continue;
    window_->ProjectAllPoints(-1);
    SpaceVisibility visibility;
    const ProjectionFrame frame = window_->Projection();
    visibility.Prepare(window_->Space(), frame, false);
    for (int k = 0; k < 4000; ++k) {
      const Point3 P{Real{-4} + Real{0.0031} * ((k * 37) % 3001), Real{-5} + Real{0.0047} * ((k * 53) % 2003),
                     Real{-2} + Real{0.0023} * ((k * 71) % 2609)};
      const bool expected = SeenTestingEverySurface(P, frame);
      ASSERT_EQ(visibility.PointVisible(P), expected) << P.x << ", " << P.y << ", " << P.z;
      (expected ? seen : hidden) += 1;
    }
  }
  EXPECT_GT(hidden, 500);
  EXPECT_GT(seen, 500);
}

}  // namespace
