// The builders behind the space window's dialogs, through the window: what each builds, what each refuses before
// its step, and that a step that fails leaves the document's bytes, the tables, the surface ids and the history as
// they were. The builders whose steps the figure does not compute yet refuse with a message; stand-in executors
// show how they treat their executor's answer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "kernel/Vector3.h"
#include "resources/CommandIds.h"
#include "space/RoundSurfaces.h"
#include "tests/space/SpaceScenes.h"
#include "tests/space/SpaceWindowFixture.h"

namespace {

class SpaceDialogBuilders : public SpaceWindowFixture {
 protected:
  // A (0, 0, 0), B (0, 0, 2), C (2, 0, 0), D (10, 0, 0).
  void AddPoints() {
    AddScenePoint(*window_, {0, 0, 0});
    AddScenePoint(*window_, {0, 0, 2});
    AddScenePoint(*window_, {2, 0, 0});
    AddScenePoint(*window_, {10, 0, 0});
  }
};

TEST_F(SpaceDialogBuilders, SpheresFromTheirCentre) {
  AddPoints();
  SpaceFigure& figure = window_->Space();
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  ASSERT_EQ(figure.LastRoundSurface(), 0);
  EXPECT_EQ(figure.RoundSurfaceAt(0).kind, ROUND_SPHERE);
  EXPECT_EQ(figure.Points().LastPoint(), 3);
  ASSERT_EQ(window_->MakeSphereFromCentre("C", "3/2", "", true), 0);
  ASSERT_EQ(figure.LastRoundSurface(), 1);
  EXPECT_EQ(figure.Points().LastPoint(), 4);
  EXPECT_NEAR(static_cast<double>(Distance3(figure.Position(2), figure.Position(4))), 1.5, 1e-15);
  EXPECT_TRUE(Messages().empty());

  struct Case {
    const char* what;
    const char* centre;
    const char* radius;
    const char* point;
    bool typed;
    const char* message;
  };
  const Case refused[] = {
      {"unknown centre", "Q", "1", "", true, "ne može naći"},
      {"unknown point", "A", "", "Q", false, "ne može naći"},
      {"radius no number", "A", "x", "", true, "nerazumljivo"},
      {"radius zero", "A", "0", "", true, "pozitivna vrijednost?"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    const Tables before = Snapshot();
    const std::vector<uint8_t> bytes = DocumentBytes();
    EXPECT_EQ(window_->MakeSphereFromCentre(c.centre, c.radius, c.point, c.typed) > 0, true);
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(DocumentBytes(), bytes);
  }
}

TEST_F(SpaceDialogBuilders, AFullSurfaceTableRefusesASphere) {
  AddPoints();
  SpaceFigure& figure = window_->Space();
  while (figure.LastRoundSurface() < LAST_ROUND_SURFACE_SLOT) {
    ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  }
  const Tables before = Snapshot();
  EXPECT_EQ(window_->MakeSphereFromCentre("A", "", "C", false), ERR_DOMAIN_EXHAUSTED);
  EXPECT_EQ(LastMessage(), "iscrpljena domena");
  EXPECT_EQ(Snapshot(), before);
}

// Two spheres of radius 2 whose centres lie 2 apart meet in the circle of radius sqrt(3) halfway between them.
TEST_F(SpaceDialogBuilders, WhereTwoSpheresMeet) {
  AddPoints();
  SpaceFigure& figure = window_->Space();
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);   // 0: about A, radius 2
  ASSERT_EQ(window_->MakeSphereFromCentre("C", "2", "", true), 0);    // 1: about C, radius 2
  ASSERT_EQ(window_->MakeSphereFromCentre("D", "1", "", true), 0);    // 2: about D, radius 1, far away
  const int points = figure.Points().LastPoint();
  ASSERT_TRUE(window_->MakeSphereSphereIntersection(0, 1));
  ASSERT_EQ(figure.LastRoundSurface(), 3);
  const RoundSurface& circle = figure.RoundSurfaceAt(3);
  EXPECT_EQ(circle.kind, ROUND_DISK);
  EXPECT_NEAR(static_cast<double>(circle.r[0]), std::sqrt(3.0), 1e-15);
  EXPECT_EQ(figure.Points().LastPoint(), points + 2);
  const Point3 middle = figure.Position(points + 1);
  EXPECT_NEAR(static_cast<double>(middle.x), 1, 1e-15);
  EXPECT_TRUE(AllPointsInView());

  struct Case {
    const char* what;
    int a;
    int b;
    const char* message;
  };
  const Case refused[] = {
      {"none chosen", -1, 1, "odaberi"},
      {"not a sphere", 0, 3, "ne može naći"},
      {"the same sphere twice", 1, 1, "nemam što činiti"},
      {"spheres apart", 0, 2, "proturječni podaci"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    const Tables before = Snapshot();
    const std::vector<uint8_t> bytes = DocumentBytes();
    EXPECT_FALSE(window_->MakeSphereSphereIntersection(c.a, c.b));
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(DocumentBytes(), bytes);
  }
}

TEST_F(SpaceDialogBuilders, DeletingARoundSurface) {
  AddPoints();
  SpaceFigure& figure = window_->Space();
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  const Tables before = Snapshot();
  EXPECT_FALSE(window_->DeleteRoundSurface(-1));
  EXPECT_FALSE(window_->DeleteRoundSurface(5));
  EXPECT_EQ(Snapshot(), before);
  ASSERT_TRUE(window_->DeleteRoundSurface(0));
  EXPECT_EQ(figure.RoundSurfaceAt(0).exists, 0);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_DELETE_ROUND_SURFACE);
  // A replay keeps it deleted.
  window_->RebuildAndRepaint();
  EXPECT_EQ(figure.RoundSurfaceAt(0).exists, 0);
}

TEST_F(SpaceDialogBuilders, TheParallelepipedOfThreeVectors) {
  AddPoints();
  const SpaceFigure& figure = window_->Space();
  const std::string vectors[3] = {"1", "2", "1/2"};
  const std::string pairs[3] = {"AC", "AB", "CD"};
  ASSERT_EQ(window_->MakeParallelepiped("A", vectors, pairs), 0);
  EXPECT_EQ(figure.Points().LastPoint(), 3 + 7);
  EXPECT_EQ(figure.LastFace(), 5);
  // The corner opposite A: AC + 2 AB + CD / 2 = (2, 0, 0) + (0, 0, 4) + (4, 0, 0).
  bool found = false;
  for (int i = 4; i <= figure.Points().LastPoint(); ++i) {
    found = found || Distance3(figure.Position(i), {6, 0, 4}) < 1e-15L;
  }
  EXPECT_TRUE(found);
  const std::string bad[3][3] = {{"AC", "AB", "C"}, {"AC", "ABD", "CD"}, {"AC", "QB", "CD"}};
  for (const auto& p : bad) {
    const Tables before = Snapshot();
    EXPECT_EQ(window_->MakeParallelepiped("A", vectors, p), ERR_NOT_FOUND);
    EXPECT_EQ(Snapshot(), before);
  }
  EXPECT_EQ(window_->MakeParallelepiped("Q", vectors, pairs), ERR_NOT_FOUND);
}

// Builders whose step the figure does not compute yet: each says there is nothing to do and builds nothing.
TEST_F(SpaceDialogBuilders, StepsNotComputedYetAreRefused) {
  AddPoints();
  SpaceFigure& figure = window_->Space();
  backend_.QueueDialog(DialogScript("BLOCK").Press(1));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  ASSERT_EQ(window_->MakeSphereFromCentre("C", "2", "", true), 0);
  ASSERT_TRUE(window_->MakeSphereSphereIntersection(0, 1));
  const int disk = figure.LastRoundSurface();
  const Tables before = Snapshot();
  EXPECT_EQ(window_->MakePointOnRoundCircle(disk, "30"), ERR_NO_EXECUTOR);
  EXPECT_EQ(window_->AddOrDeleteFace(-1, "ABC"), ERR_NO_EXECUTOR);
  EXPECT_EQ(window_->AddOrDeleteFace(0, "EFGH"), ERR_NO_EXECUTOR);
  EXPECT_EQ(window_->DivideFace(0, true), ERR_NO_EXECUTOR);
  EXPECT_EQ(window_->MakeOpaque(false, 0), ERR_NO_EXECUTOR);
  EXPECT_EQ(window_->MakeOpaque(true, 0), ERR_NO_EXECUTOR);
  EXPECT_EQ(LastMessage(), "nemam što činiti");
  EXPECT_EQ(Snapshot(), before);
  // Their own refusals come first.
  EXPECT_EQ(window_->MakePointOnRoundCircle(-1, "30"), ERR_CHOOSE);
  EXPECT_EQ(window_->MakePointOnRoundCircle(0, "30"), ERR_NOT_FOUND);  // a sphere is no circle
  EXPECT_EQ(window_->AddOrDeleteFace(-1, "QR"), ERR_NOT_FOUND);
  EXPECT_EQ(window_->DivideFace(-1, false), ERR_CHOOSE);
  EXPECT_EQ(Snapshot(), before);
}

// Stand-in executors for the steps the figure does not compute yet: each answers with the status the test sets and,
// failing, reserves the points its row says (as every executor's placeholders do).
short standInStatus = 0;
short StandIn(StepRun&) { return standInStatus; }
constexpr StepRow kStandInRows[] = {
    {.code = STEP_POINT_ON_CIRCLE_3D, .history = HT_COUNT, .reserves = Reserves(1), .execute = StandIn},
    {.code = STEP_ADD_OR_DELETE_FACE, .history = HT_COUNT, .execute = StandIn},
    {.code = STEP_DIVIDED_FACE, .history = HT_COUNT, .reserves = Reserves(1), .execute = StandIn},
    {.code = STEP_OPAQUE_FACES, .history = HT_COUNT, .execute = StandIn},
};

// A failed point on a circle takes its reserved slot back (it does not reserve another), and the face, division
// and opacity builders commit only what their executor accepted.
TEST_F(SpaceDialogBuilders, BuildersLookAtTheirExecutorsAnswer) {
  AddPoints();
  SpaceFigure& figure = window_->Space();
  ASSERT_TRUE(figure.BindSteps(MakeStepFamily("stand-ins", kStandInRows)));
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  ASSERT_EQ(window_->MakeSphereFromCentre("C", "2", "", true), 0);
  ASSERT_TRUE(window_->MakeSphereSphereIntersection(0, 1));
  const int disk = figure.LastRoundSurface();
  backend_.QueueDialog(DialogScript("BLOCK").Press(1));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));

  standInStatus = ERR_NOT_FOUND;
  const Tables before = Snapshot();
  const std::vector<uint8_t> bytes = DocumentBytes();
  EXPECT_EQ(window_->MakePointOnRoundCircle(disk, "30"), ERR_NOT_FOUND);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(window_->AddOrDeleteFace(-1, "ABC"), ERR_NOT_FOUND);
  EXPECT_EQ(window_->DivideFace(0, true), ERR_NOT_FOUND);
  EXPECT_EQ(window_->MakeOpaque(false, 0), ERR_NOT_FOUND);
  EXPECT_EQ(LastMessage(), "ne može naći");
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(DocumentBytes(), bytes);

  standInStatus = 0;
  EXPECT_EQ(window_->AddOrDeleteFace(-1, "ABC"), 0);
  EXPECT_EQ(window_->MakeOpaque(false, 0), 0);
  ASSERT_EQ(window_->History().DoneList().size(), before.history.size() + 2);
  const ConstructionStep& face = window_->History().DoneList()[before.history.size()];
  EXPECT_EQ(face.code, STEP_ADD_OR_DELETE_FACE);
  EXPECT_EQ(face.variant, 1);
  EXPECT_EQ(face.operands[39], 3);
  EXPECT_EQ(face.operands[0], 0);
  EXPECT_EQ(face.operands[2], 2);
}

}  // namespace
