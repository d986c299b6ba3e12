// The round-surface commands of the space document window, run through its menu on the headless back end: what
// each dialog proposes, what it builds (kinds, radii, points, surface ids), and that a refusal or a failed step
// leaves the tables, the id counter and the history as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "space/model/RoundSurfaces.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/WindowAnswers.h"

namespace {

class RoundSurfaceCommands : public SpaceWindowFixture {
 protected:
  const RoundSurface& Surface(int i) const { return window_->Space().RoundSurfaceAt(i); }
  // The text a dialog showed in a control when it opened.
  std::string Shown(std::size_t dialog, ControlId id) const {
    return Cp1250ToUtf8(backend_.Dialogs().at(dialog).shown.at(id).text);
  }
};

// Every free-standing surface from its dialog: the proposed sizes, the records made with their ids, the new points;
// the view is fitted to them.
TEST_F(RoundSurfaceCommands, FreeStandingSurfacesFromTheirDialogs) {
  struct Case {
    int command;
    const char* resource;
    std::vector<const char*> proposed;  // edits 211.. as proposed
    std::vector<const char*> typed;
    std::vector<short> kinds;
    double radius;
    int points;
  };
  const Case cases[] = {
      {CM_CONSTRUCT_CYLINDER, "CYLI", {"1.00", "2.00"}, {"1.5", "2"}, {ROUND_CYLINDER, ROUND_DISK, ROUND_DISK}, 1.5, 4},
      {CM_CONSTRUCT_FRUSTUM, "FRUS", {"2.00", "3.00", "1.00"}, {"2", "3", "1"},
       {ROUND_FRUSTUM, ROUND_DISK, ROUND_DISK}, 2, 4},
      {CM_CONSTRUCT_CONE, "CONE", {"1.00", "2.00"}, {"0.5", "2"}, {ROUND_CONE, ROUND_DISK}, 0.5, 3},
      {CM_CONSTRUCT_DISK, "ONEINPUT", {"1.00"}, {"3"}, {ROUND_DISK}, 3, 3},
      {CM_CONSTRUCT_SPHERE, "ONEINPUT", {"1.00"}, {"2"}, {ROUND_SPHERE}, 2, 2},
      {CM_CONSTRUCT_HEMISPHERE, "ONEINPUT", {"1.0"}, {"1"}, {ROUND_SPHERE, ROUND_DISK}, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource);
    window_->ClearDocument();
    const std::size_t at = backend_.Dialogs().size();
    DialogScript script(c.resource);
    for (std::size_t k = 0; k < c.typed.size(); ++k) script.Type(GENERIC::EDITS.At(static_cast<int>(k)), c.typed[k]);
    backend_.QueueDialog(script.Press(kOkButton));
    ASSERT_TRUE(window_->ExecuteCommand(c.command));
    ASSERT_EQ(backend_.Dialogs().size(), at + 1);
    for (std::size_t k = 0; k < c.proposed.size(); ++k) EXPECT_EQ(Shown(at, GENERIC::EDITS.At(static_cast<int>(k))), c.proposed[k]);
    const SpaceFigure& figure = window_->Space();
    ASSERT_EQ(figure.LastRoundSurface() + 1, static_cast<int>(c.kinds.size()));
    for (std::size_t k = 0; k < c.kinds.size(); ++k) {
      EXPECT_EQ(Surface(static_cast<int>(k)).kind, c.kinds[k]);
      EXPECT_EQ(RoundSurfaceId(Surface(static_cast<int>(k))), static_cast<int>(k) + 1);
    }
    EXPECT_NEAR(static_cast<double>(Surface(0).r[0]), c.radius, 1e-15);
    EXPECT_EQ(figure.SurfaceIdCounter(), static_cast<short>(c.kinds.size()));
    EXPECT_EQ(figure.Points().LastPoint() + 1, c.points);
    EXPECT_TRUE(BoxTexts(backend_).empty());
    EXPECT_TRUE(AllPointsInView());
  }
}

// A size that cannot be read is refused by the step: its message is shown and nothing stays, not even an id.
TEST_F(RoundSurfaceCommands, AFailedCylinderLeavesNothing) {
  AddPoints({{0, 0, 0}});
  const Tables before = Snapshot();
  backend_.QueueDialog(DialogScript("CYLI").Type(CYLI::RADIUS, "x").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONSTRUCT_CYLINDER));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_UNINTELLIGIBLE));
  EXPECT_EQ(Snapshot(), before);
  // Cancelled: nothing either, and no message.
  backend_.QueueDialog(DialogScript("CONE").Press(kCancelButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONSTRUCT_CONE));
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(BoxTexts(backend_).size(), 1u);
}

// The surfaces on points propose the two newest points (typed over with A and B here, the rims of the earlier
// surfaces being newer); a label that names no point is refused before a step is built.
TEST_F(RoundSurfaceCommands, SurfacesOnTheFiguresPoints) {
  AddPoints({{0, 0, 0}, {0, 0, 2}});
  struct Case {
    int command;
    const char* resource;
    std::vector<const char*> proposed;  // the labels (211, 213) are the newest points'
    short kind;
    double r0;
    double r1;
  };
  const Case cases[] = {
      {CM_CYLINDER, "CYLIN", {"A", "3.00", "B"}, ROUND_CYLINDER, 3, 3},
      {CM_FRUSTUM, "FRUST", {"A", "1.00", "B", "2.00"}, ROUND_FRUSTUM, 1, 2},
      {CM_CONE, "CONEY", {"A", "2.00", "B"}, ROUND_CONE, 2, 0},
      {CM_DISK, "DISK", {"A", "1.00", "B"}, ROUND_DISK, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource);
    const std::size_t at = backend_.Dialogs().size();
    const int first = window_->Space().LastRoundSurface() + 1;
    const int n = window_->Points().LastPoint();
    backend_.QueueDialog(DialogScript(c.resource).Type(GENERIC::EDITS.At(0), "A").Type(GENERIC::EDITS.At(2), "B").Press(kOkButton));
    ASSERT_TRUE(window_->ExecuteCommand(c.command));
    EXPECT_EQ(Shown(at, GENERIC::EDITS.At(0)), window_->Points().PointLabelText(n - 1));
    EXPECT_EQ(Shown(at, GENERIC::EDITS.At(2)), window_->Points().PointLabelText(n));
    for (std::size_t k = 1; k < c.proposed.size(); k += 2) {
      EXPECT_EQ(Shown(at, GENERIC::EDITS.At(static_cast<int>(k))), c.proposed[k]);
    }
    ASSERT_GE(window_->Space().LastRoundSurface(), first);
    const RoundSurface& s = Surface(first);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.points[0], 0);
    EXPECT_EQ(s.points[1], 1);
    EXPECT_NEAR(static_cast<double>(s.r[0]), c.r0, 1e-15);
    EXPECT_NEAR(static_cast<double>(s.r[1]), c.r1, 1e-15);
    EXPECT_TRUE(BoxTexts(backend_).empty());
  }
  const Tables before = Snapshot();
  backend_.QueueDialog(DialogScript("CYLIN").Type(CYLIN::TOP_CENTRE, "Q").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CYLINDER));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NOT_FOUND));
  EXPECT_EQ(Snapshot(), before);
}

// The spheres about tetrahedra: two groups of four make two spheres with consecutive ids; a list of fewer than four
// points is unintelligible; the inscribed sphere of the corner tetrahedron has radius 1 / (3 + sqrt 3).
TEST_F(RoundSurfaceCommands, SpheresAboutAndInTetrahedra) {
  AddPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {5, 0, 0}, {7, 0, 0}, {5, 2, 0}, {5, 0, 2}});
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "ABCD/EFGH").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CIRCUMSCRIBED_SPHERE));
  EXPECT_EQ(Shown(0, ONEINPUT::VALUE), "ABCD");
  const SpaceFigure& figure = window_->Space();
  ASSERT_EQ(figure.LastRoundSurface(), 1);
  EXPECT_EQ(RoundSurfaceId(Surface(1)), RoundSurfaceId(Surface(0)) + 1);
  EXPECT_NEAR(static_cast<double>(Surface(0).r[0]), std::sqrt(3.0) / 2, 1e-14);
  EXPECT_NEAR(static_cast<double>(Surface(1).r[0]), std::sqrt(3.0), 1e-14);

  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "ABCD").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_SPHERE_IN_TETRAHEDRON));
  ASSERT_EQ(figure.LastRoundSurface(), 2);
  EXPECT_NEAR(static_cast<double>(Surface(2).r[0]), 1 / (3 + std::sqrt(3.0)), 1e-14);

  const Tables before = Snapshot();
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "ABC").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CIRCUMSCRIBED_SPHERE));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_UNINTELLIGIBLE));
  EXPECT_EQ(Snapshot(), before);
}

// Without a cone the sphere in a cone proposes points 0 and 1 and radius 1; with one, its base centre, apex and
// radius. The cone of base radius 3 and height 4 (slant 5) holds a sphere of radius 3 x 4 / (3 + 5) = 1.5.
TEST_F(RoundSurfaceCommands, TheSphereInACone) {
  AddPoints({{0, 0, 0}, {0, 0, 4}});
  backend_.QueueDialog(DialogScript("SPHCONE").Press(kCancelButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_SPHERE_IN_CONE));
  EXPECT_EQ(Shown(0, SPHCONE::BASE_CENTRE), "A");
  EXPECT_EQ(Shown(0, SPHCONE::RADIUS), "1");
  EXPECT_EQ(Shown(0, SPHCONE::APEX), "B");

  backend_.QueueDialog(DialogScript("CONEY").Type(CONEY::RADIUS, "3").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONE));
  backend_.QueueDialog(DialogScript("SPHCONE").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_SPHERE_IN_CONE));
  EXPECT_EQ(Shown(2, SPHCONE::BASE_CENTRE), "A");
  EXPECT_EQ(Shown(2, SPHCONE::APEX), "B");
  const SpaceFigure& figure = window_->Space();
  const RoundSurface& ball = Surface(figure.LastRoundSurface() - 1);
  EXPECT_EQ(ball.kind, ROUND_SPHERE);
  EXPECT_NEAR(static_cast<double>(ball.r[0]), 1.5, 1e-14);
  EXPECT_TRUE(BoxTexts(backend_).empty());
}

// Dandelin's sphere proposes the plane ABC and the first cone's apex, base radius and base centre; it takes the
// plane of three existing points and existing apex and centre, the check box choosing the far side. A plane of fewer
// points, or an apex or centre that names no point, is not found and builds nothing.
TEST_F(RoundSurfaceCommands, DandelinsSphere) {
  // A, B, C span the plane z = 1; D (0,0,0) and E (0,0,4) are the cone's base centre and apex.
  AddPoints({{5, 0, 1}, {0, 5, 1}, {-5, 0, 1}, {0, 0, 0}, {0, 0, 4}});
  backend_.QueueDialog(DialogScript("CONEY").Type(CONEY::RADIUS, "3").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONE));
  const SpaceFigure& figure = window_->Space();
  ASSERT_EQ(figure.LastRoundSurface(), 1);

  struct Case {
    const char* what;
    const char* plane;
    const char* apex;
    const char* centre;
    bool farSide;
    short refused;  // 0: built
  };
  const Case cases[] = {
      {"plane of two points", "AB", "E", "D", false, ERR_NOT_FOUND},
      {"apex that names no point", "ABC", "Q", "D", false, ERR_NOT_FOUND},
      {"centre that names no point", "ABC", "E", "", false, ERR_NOT_FOUND},
      {"near side", "ABC", "E", "D", false, 0},
      {"far side", "abc", "E", "D", true, 0},
  };
  std::string radius;
  window_->FormatMeasure(3, radius);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t at = backend_.Dialogs().size();
    const Tables before = Snapshot();
    const std::size_t steps = window_->History().DoneList().size();
    backend_.QueueDialog(DialogScript("DANDELIN")
                             .Type(DANDELIN::PLANE, c.plane)
                             .Type(DANDELIN::APEX, c.apex)
                             .Type(DANDELIN::BASE_CENTRE, c.centre)
                             .Check(DANDELIN::FAR_SIDE, c.farSide)
                             .Press(kOkButton));
    ASSERT_TRUE(window_->ExecuteCommand(CM_DANDELIN_SPHERE));
    EXPECT_EQ(Shown(at, DANDELIN::PLANE), "ABC");
    EXPECT_EQ(Shown(at, DANDELIN::APEX), "E");
    EXPECT_EQ(Shown(at, DANDELIN::BASE_RADIUS), radius);
    EXPECT_EQ(Shown(at, DANDELIN::BASE_CENTRE), "D");
    if (c.refused != 0) {
      EXPECT_EQ(LastBoxText(backend_), StatusBoxText(c.refused));
      EXPECT_EQ(Snapshot(), before);
      continue;
    }
    ASSERT_EQ(window_->History().DoneList().size(), steps + 1);
    const ConstructionStep& step = window_->History().DoneList().back();
    EXPECT_EQ(step.code, STEP_DANDELIN_SPHERE);
    EXPECT_EQ(step.variant, c.farSide ? 1 : 0);
    const short expected[] = {3, 4, 0, 1, 2};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(step.operands[k], expected[k]) << k;
  }
}

// Packings: one layer is nothing to do, a cube of 7 needs 343 surfaces and is too big; two layers of the square
// pyramid are 5 spheres with 5 consecutive ids.
TEST_F(RoundSurfaceCommands, PackingsOfSpheres) {
  const Tables empty = Snapshot();
  backend_.QueueDialog(DialogScript("SPHLATT").Type(SPHLATT::LAYERS, "1").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_SPHERE_PACKING_SQUARE_PYRAMID));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NOTHING_TO_DO));
  backend_.QueueDialog(DialogScript("SPHLATT").Type(SPHLATT::LAYERS, "7").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_SPHERE_PACKING_CUBE));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_TOO_BIG));
  EXPECT_EQ(Snapshot(), empty);
  // Counts of spheres far past the tables, one of them (2048 cubed) a multiple of 2 to the 32, are too big; a
  // count that is no whole number is unintelligible.
  const struct {
    int command;
    const char* layers;
    short status;
  } refused[] = {{CM_SPHERE_PACKING_CUBE, "2048", ERR_TOO_BIG},
                 {CM_SPHERE_PACKING_TRIANGULAR_PYRAMID, "32767", ERR_TOO_BIG},
                 {CM_SPHERE_PACKING_SQUARE_PYRAMID, "2.5", ERR_UNINTELLIGIBLE}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.layers);
    backend_.QueueDialog(DialogScript("SPHLATT").Type(SPHLATT::LAYERS, c.layers).Press(kOkButton));
    ASSERT_TRUE(window_->ExecuteCommand(c.command));
    EXPECT_EQ(LastBoxText(backend_), StatusBoxText(c.status));
    EXPECT_EQ(Snapshot(), empty);
  }

  backend_.QueueDialog(DialogScript("SPHLATT").Type(SPHLATT::LAYERS, "2").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_SPHERE_PACKING_SQUARE_PYRAMID));
  const SpaceFigure& figure = window_->Space();
  ASSERT_EQ(figure.LastRoundSurface(), 4);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RoundSurfaceId(Surface(i)), i + 1);
  EXPECT_EQ(figure.Points().LastPoint(), 9);
  EXPECT_EQ(BoxTexts(backend_).size(), 5u);
}

// The circles and points on a sphere open their modeless inputs proposing the first sphere's centre and pole; the
// circle of latitude 60 of the unit sphere has radius 1/2.
TEST_F(RoundSurfaceCommands, CirclesOnASphereFromTheirInputs) {
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONSTRUCT_SPHERE));
  ASSERT_TRUE(window_->ExecuteCommand(CM_SPHERE_PARALLEL));
  HeadlessDialog* dialog = OpenDialog("LATI");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->ControlText(INPUT::EDITS.At(0)), "A");
  EXPECT_EQ(dialog->ControlText(INPUT::EDITS.At(1)), "B");
  EXPECT_EQ(dialog->ControlText(INPUT::EDITS.At(2)), "43.0");
  dialog->Type(INPUT::EDITS.At(2), "60");
  dialog->Press(INPUT::DO);
  const SpaceFigure& figure = window_->Space();
  ASSERT_EQ(figure.LastRoundSurface(), 1);
  EXPECT_EQ(Surface(1).kind, ROUND_LATITUDE);
  EXPECT_NEAR(static_cast<double>(Surface(1).r[0]), 0.5, 1e-14);
  EXPECT_TRUE(BoxTexts(backend_).empty());

  ASSERT_TRUE(window_->ExecuteCommand(CM_LATITUDE_LONGITUDE_POINT));
  HeadlessDialog* point = OpenDialog("LATLONG");
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->ControlText(INPUT::EDITS.At(0)), "A");
  EXPECT_EQ(point->ControlText(INPUT::EDITS.At(3)), "43.0");
  EXPECT_EQ(point->ControlText(INPUT::EDITS.At(4)), "-71.0");
}

// The surface commands on points wait for two points; the dialogs of surfaces wait for a surface.
TEST_F(RoundSurfaceCommands, EnabledWhenThereIsSomethingToWorkOn) {
  EXPECT_FALSE(CommandEnabled(*window_, CM_CYLINDER));
  EXPECT_FALSE(CommandEnabled(*window_, CM_EDIT_CURVED_SURFACES));
  EXPECT_TRUE(MenuItemEnabled(*window_, CM_CONSTRUCT_CYLINDER));
  AddPoints({{0, 0, 0}, {1, 0, 0}});
  EXPECT_TRUE(CommandEnabled(*window_, CM_CYLINDER));
  EXPECT_FALSE(CommandEnabled(*window_, CM_CIRCUMSCRIBED_SPHERE));
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONSTRUCT_SPHERE));
  EXPECT_TRUE(CommandEnabled(*window_, CM_EDIT_CURVED_SURFACES));
  EXPECT_TRUE(CommandEnabled(*window_, CM_SURFACE_INTERSECTIONS));
}

}  // namespace
