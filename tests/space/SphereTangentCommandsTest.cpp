// The tangent cones of spheres through the space window's menu: "Oble plohe > Tangente > Toč-sfera ..." (the
// circle where the cone from a point touches a sphere) and "Sfera-sfera ..." (where the common tangent cone of two
// spheres touches them), each in its pick-a-curve dialog listing the round surfaces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "commands/TNonLinDlg.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/model/RoundSurfaces.h"
#include "tests/space/SpaceScenes.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class SphereTangentCommands : public SpaceWindowFixture {
 protected:
  // A sphere of radius r about a new point at O; its centre point.
  int Sphere(const Point3& O, const char* radius) {
    const int centre = AddScenePoint(*window_, O);
    const int surfaces = window_->Space().LastRoundSurface();
    EXPECT_EQ(window_->MakeSphereFromCentre(Label(centre), radius, "", true), 0);
    EXPECT_EQ(window_->Space().LastRoundSurface(), surfaces + 1);
    return centre;
  }
  std::string Label(int point) const { return window_->Space().Points().PointLabelText(point); }
  Point3 At(int point) const { return window_->Space().Position(point); }
};

// The commands sit in the round-surface menu and are offered once there are spheres to touch: one for the cone
// from a point, two for the common cone. Other round surfaces do not count, nor does a deleted sphere.
TEST_F(SphereTangentCommands, OfferedWhenThereAreSpheres) {
  EXPECT_EQ(MenuPath(CM_TANGENTS_POINT_CIRCLE), "Oble plohe > Tangente > Toč-sfera ...");
  EXPECT_EQ(MenuPath(CM_TANGENTS_CIRCLE_CIRCLE), "Oble plohe > Tangente > Sfera-sfera ...");
  AddSceneCylinder(*window_, {0, 0, 0}, {0, 0, 2}, 1, 3, 4);
  EXPECT_FALSE(CommandEnabled(*window_, CM_TANGENTS_POINT_CIRCLE));
  EXPECT_FALSE(CommandEnabled(*window_, CM_TANGENTS_CIRCLE_CIRCLE));
  Sphere({5, 0, 0}, "1");
  EXPECT_EQ(window_->SphereCount(), 1);
  EXPECT_EQ(window_->CircleCount(), 2);  // the cylinder's two caps
  EXPECT_TRUE(CommandEnabled(*window_, CM_TANGENTS_POINT_CIRCLE));
  EXPECT_FALSE(CommandEnabled(*window_, CM_TANGENTS_CIRCLE_CIRCLE));
  Sphere({9, 0, 0}, "2");
  EXPECT_TRUE(CommandEnabled(*window_, CM_TANGENTS_CIRCLE_CIRCLE));
  ASSERT_TRUE(window_->DeleteRoundSurface(window_->Space().LastRoundSurface()));
  EXPECT_EQ(window_->SphereCount(), 1);
  EXPECT_FALSE(CommandEnabled(*window_, CM_TANGENTS_CIRCLE_CIRCLE));
}

// From a point outside a sphere: the circle of contact, each of whose points P sees the apex E along a tangent
// (OP perpendicular to EP, P on the sphere); "poništi" takes it back.
TEST_F(SphereTangentCommands, TheConeFromAPointTouchesTheSphereAlongACircle) {
  const int O = Sphere({1, 2, 3}, "2");
  const int E = AddScenePoint(*window_, {1, 2, 9});
  ASSERT_TRUE(window_->ExecuteCommand(CM_TANGENTS_POINT_CIRCLE));
  HeadlessDialog* dialog = OpenDialog("TANBOX");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Cp1250ToUtf8(dialog->Title()), "tangencijalni stožac");
  EXPECT_EQ(Cp1250ToUtf8(dialog->ControlText(CURVE_LISTS::PROMPT)), "iz vrha");
  EXPECT_EQ(dialog->ControlText(CURVE_LISTS::EDIT), Label(E));
  ASSERT_EQ(dialog->ListCount(CURVE_LISTS::FIRST_LIST), 1);

  // One sphere in the list needs no choice.
  dialog->Press(CURVE_LISTS::DRAW);
  ASSERT_EQ(window_->History().DoneList().size(), 4u) << LastBoxText(backend_);
  const ConstructionStep& step = window_->History().DoneList().back();
  EXPECT_EQ(step.code, STEP_SPHERE_TANGENTS_FROM_POINT);
  EXPECT_EQ(step.operands[0], O);
  EXPECT_EQ(step.operands[2], E);
  const SpaceFigure& figure = window_->Space();
  ASSERT_EQ(figure.LastRoundSurface(), 1);
  const RoundSurface& circle = figure.RoundSurfaceAt(1);
  EXPECT_TRUE(IsCircleLikeKind(circle.kind));
  const int rim = figure.Points().LastPoint();
  const Point3 toRim = At(rim) - At(O);
  EXPECT_NEAR(static_cast<double>(Distance3(At(rim), At(O))), 2, 1e-9);
  EXPECT_NEAR(static_cast<double>(Dot3(toRim, At(rim) - At(E))), 0, 1e-9);
  // The list follows the figure: the new circle is listed too.
  EXPECT_EQ(dialog->ListCount(CURVE_LISTS::FIRST_LIST), 2);

  dialog->Press(CURVE_LISTS::UNDO);
  EXPECT_EQ(window_->History().DoneList().size(), 3u);
  EXPECT_EQ(window_->Space().LastRoundSurface(), 0);
}

// Every refusal shows its message and leaves the figure as it was.
TEST_F(SphereTangentCommands, RefusalsLeaveTheFigure) {
  Sphere({0, 0, 0}, "2");
  AddSceneCylinder(*window_, {6, 0, 0}, {6, 0, 2}, 1, 3, 4);
  const int inside = AddScenePoint(*window_, {0.5L, 0, 0});
  const int outside = AddScenePoint(*window_, {0, 0, 7});
  ASSERT_TRUE(window_->ExecuteCommand(CM_TANGENTS_POINT_CIRCLE));
  HeadlessDialog* dialog = OpenDialog("TANBOX");
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->ListCount(CURVE_LISTS::FIRST_LIST), 4);
  struct Case {
    const char* name;
    int line;  // -1: none chosen
    std::string point;
    const char* message;
  };
  const Case cases[] = {
      {"no surface chosen", -1, Label(outside), "odaberi"},
      {"a cylinder", 1, Label(outside), "ne može naći"},
      {"an unknown label", 0, "QQ", "ne može naći"},
      {"a point inside", 0, Label(inside), "proturječni podaci"},
  };
  const Tables before = Snapshot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialog->Select(CURVE_LISTS::FIRST_LIST, c.line);
    dialog->Type(CURVE_LISTS::EDIT, c.point);
    const std::size_t boxes = BoxTexts(backend_).size();
    dialog->Press(CURVE_LISTS::DRAW);
    ASSERT_EQ(BoxTexts(backend_).size(), boxes + 1);
    EXPECT_EQ(LastBoxText(backend_), c.message);
    EXPECT_EQ(Snapshot(), before);
  }
}

// Two spheres apart: the outer cone's circles lie on a common generator (the rim points' line touches both
// spheres); the inner cone is made while "unutrašnja" is checked; the same sphere twice is refused.
TEST_F(SphereTangentCommands, TheCommonConeOfTwoSpheres) {
  const int A = Sphere({0, 0, 0}, "1");
  const int C = Sphere({6, 1, 2}, "2");
  ASSERT_TRUE(window_->ExecuteCommand(CM_TANGENTS_CIRCLE_CIRCLE));
  HeadlessDialog* dialog = OpenDialog("TANCC");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Cp1250ToUtf8(dialog->Title()), "tangencijalni stožac");
  dialog->Select(CURVE_LISTS::FIRST_LIST, 0);
  dialog->Select(CURVE_LISTS::SECOND_LIST, 1);
  dialog->Press(CURVE_LISTS::DRAW);
  ASSERT_EQ(window_->History().DoneList().size(), 5u) << LastBoxText(backend_);
  const ConstructionStep& outer = window_->History().DoneList().back();
  EXPECT_EQ(outer.code, STEP_SPHERE_COMMON_TANGENTS);
  EXPECT_EQ(outer.operands[0], A);
  EXPECT_EQ(outer.operands[2], C);
  EXPECT_EQ(outer.variant, 0);
  const int last = window_->Space().Points().LastPoint();
  const Point3 P1 = At(last - 2), P2 = At(last);
  EXPECT_NEAR(static_cast<double>(Distance3(P1, At(A))), 1, 1e-9);
  EXPECT_NEAR(static_cast<double>(Distance3(P2, At(C))), 2, 1e-9);
  EXPECT_NEAR(static_cast<double>(Dot3(P2 - P1, P1 - At(A))), 0, 1e-9);
  EXPECT_NEAR(static_cast<double>(Dot3(P2 - P1, P2 - At(C))), 0, 1e-9);

  dialog->Check(CURVE_LISTS::CHECK);
  dialog->Press(CURVE_LISTS::DRAW);
  ASSERT_EQ(window_->History().DoneList().size(), 6u) << LastBoxText(backend_);
  EXPECT_EQ(window_->History().DoneList().back().variant, 1);
  EXPECT_EQ(window_->Space().LastRoundSurface(), 5);

  const Tables before = Snapshot();
  dialog->Select(CURVE_LISTS::SECOND_LIST, 0);
  dialog->Press(CURVE_LISTS::DRAW);
  EXPECT_EQ(LastBoxText(backend_), "nemam što činiti");
  EXPECT_EQ(Snapshot(), before);
  dialog->Press(CURVE_LISTS::UNDO);
  EXPECT_EQ(window_->History().DoneList().size(), 5u);
}

}  // namespace
