// The modeless dialogs of round surfaces in the space document window, on the headless back end: the sphere about
// a centre, where a segment meets a surface, where a sphere meets a surface, and the list of surfaces with its
// deletion and the undoing of a deletion.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/StatusCodes.h"
#include "docwin/Palette.h"
#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "space/RoundSurfaceDialogs.h"
#include "space/model/RoundSurfaces.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/WindowAnswers.h"

namespace {

class RoundSurfaceDialogs : public SpaceWindowFixture {
 protected:
  const RoundSurface& Surface(int i) const { return window_->Space().RoundSurfaceAt(i); }
  StepCode LastCode() const { return window_->History().DoneList().back().code; }
  std::string Line(HeadlessDialog* dialog, ControlId list, int line) const {
    return Cp1250ToUtf8(dialog->Control(list)->items.at(static_cast<std::size_t>(line)));
  }
  // The cylinder about the z axis from the origin to height 4, radius 1 (surfaces 0 .. 2), and the sphere about
  // the origin of radius 2 from the sphere dialog (surface 3).
  void CylinderAndSphere() {
    AddPoints({{0, 0, 0}, {0, 0, 4}});
    backend_.QueueDialog(DialogScript("CYLIN").Type(CYLIN::RADIUS, "1").Press(kOkButton));
    ASSERT_TRUE(window_->ExecuteCommand(CM_CYLINDER));
    ASSERT_TRUE(window_->ExecuteCommand(CM_CIRCLE_RADIUS_CENTER));
    HeadlessDialog* sphere = OpenDialog("SPHERE");
    ASSERT_NE(sphere, nullptr);
    sphere->Type(SPHERE::CENTRE, "A");
    sphere->Type(SPHERE::RADIUS, "2");
    sphere->Press(SPHERE::APPLY);
    ASSERT_EQ(window_->Space().LastRoundSurface(), 3);
    ASSERT_EQ(Surface(3).kind, ROUND_SPHERE);
    ASSERT_TRUE(BoxTexts(backend_).empty());
  }
};

// "sfera" proposes the newest point and radius 1.00; "crtaj" makes the sphere of the typed radius or through the
// north pole; a centre that names no point is refused; "poništi" takes the sphere back.
TEST_F(RoundSurfaceDialogs, TheSphereAboutACentre) {
  AddPoints({{0, 0, 0}, {0, 3, 4}});
  ASSERT_TRUE(window_->ExecuteCommand(CM_CIRCLE_RADIUS_CENTER));
  HeadlessDialog* dialog = OpenDialog("SPHERE");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->ControlText(SPHERE::CENTRE), "B");
  EXPECT_EQ(dialog->ControlText(SPHERE::RADIUS), "1.00");
  EXPECT_TRUE(dialog->IsChecked(SPHERE::BY_RADIUS));
  dialog->Type(SPHERE::CENTRE, "A");
  dialog->Check(SPHERE::BY_POLE);
  EXPECT_EQ(dialog->FocusedControl(), SPHERE::POLE);
  dialog->Type(SPHERE::POLE, "B");
  dialog->Press(SPHERE::APPLY);
  const SpaceFigure& figure = window_->Space();
  ASSERT_EQ(figure.LastRoundSurface(), 0);
  EXPECT_NEAR(static_cast<double>(Surface(0).r[0]), 5.0, 1e-14);
  EXPECT_EQ(Surface(0).points[1], 1);

  const Tables before = Snapshot();
  dialog->Type(SPHERE::CENTRE, "Q");
  dialog->Press(SPHERE::APPLY);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NOT_FOUND));
  EXPECT_EQ(Snapshot(), before);

  dialog->Press(SPHERE::UNDO);
  EXPECT_EQ(figure.LastRoundSurface(), -1);
  EXPECT_EQ(LastCode(), STEP_FREE_POINT);
}

// "presjek" of a segment: with one surface listed no choice is needed; the segment through the sphere gets its two
// points at distance 2 from the centre; a segment that misses the sphere is refused with the step's message and
// leaves nothing (no step, no points, nothing to take back); "poništi" takes back what the dialog made.
TEST_F(RoundSurfaceDialogs, WhereASegmentMeetsASurface) {
  AddPoints({{0, 0, 0}, {0, 0, 2}, {-3, 0, 0}, {3, 0, 0}, {-3, 9, 0}, {3, 9, 0}});
  ASSERT_TRUE(window_->MakeSphereFromCentre("A", "", "B", false) == 0);
  ASSERT_TRUE(window_->ExecuteCommand(CM_INTERSECT_LINE_SURFACE));
  HeadlessDialog* dialog = OpenDialog("SEGSURF");
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->Control(SURFACE_PICK::SURFACES)->items.size(), 1u);
  auto* segments = window_->SegmentSurfaceDialog();

  dialog->Type(SURFACE_PICK::SEGMENT, "CD");
  dialog->Press(SURFACE_PICK::APPLY);
  EXPECT_TRUE(BoxTexts(backend_).empty());
  ASSERT_EQ(LastCode(), STEP_LINE_SPHERE_INTERSECTION);
  const SpaceFigure& figure = window_->Space();
  const int last = figure.Points().LastPoint();
  const bool leftFirst = figure.Position(last - 1).x < 0;
  ExpectPoint(figure.Position(leftFirst ? last - 1 : last), {-2, 0, 0});
  ExpectPoint(figure.Position(leftFirst ? last : last - 1), {2, 0, 0});
  ASSERT_EQ(segments->UndoStack().size(), 1u);

  const Tables before = Snapshot();
  dialog->Type(SURFACE_PICK::SEGMENT, "EF");
  dialog->Press(SURFACE_PICK::APPLY);
  EXPECT_FALSE(BoxTexts(backend_).empty());
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(segments->UndoStack().size(), 1u);

  dialog->Type(SURFACE_PICK::SEGMENT, "CQ");
  dialog->Press(SURFACE_PICK::APPLY);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NOT_FOUND));
  EXPECT_EQ(Snapshot(), before);

  dialog->Press(SURFACE_PICK::UNDO);
  EXPECT_EQ(figure.Points().LastPoint(), last - 2);
  EXPECT_TRUE(segments->UndoStack().empty());
}

// A surface of a kind the segment dialog does not take is listed as "neprimjenjivo" and refused; with two lines
// and none chosen the dialog asks for a choice.
TEST_F(RoundSurfaceDialogs, TheSegmentDialogRefusesWhatItCannotMeet) {
  AddPoints({{0, 0, 0}, {0, 0, 1}, {-3, 0, 0}, {3, 0, 0}});
  ASSERT_EQ(window_->MakeSphereFromCentre("A", "", "B", false), 0);
  ASSERT_TRUE(window_->ExecuteCommand(CM_SPHERE_PARALLEL));
  HeadlessDialog* latitude = OpenDialog("LATI");
  ASSERT_NE(latitude, nullptr);
  latitude->Press(INPUT::DO);
  ASSERT_EQ(window_->Space().RoundSurfaceAt(1).kind, ROUND_LATITUDE);

  ASSERT_TRUE(window_->ExecuteCommand(CM_INTERSECT_LINE_SURFACE));
  HeadlessDialog* dialog = OpenDialog("SEGSURF");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Line(dialog, SURFACE_PICK::SURFACES, 1), "neprimjenjivo");
  EXPECT_NE(Line(dialog, SURFACE_PICK::SURFACES, 0), "neprimjenjivo");
  const Tables before = Snapshot();
  dialog->Type(SURFACE_PICK::SEGMENT, "CD");
  dialog->Select(SURFACE_PICK::SURFACES, -1);
  dialog->Press(SURFACE_PICK::APPLY);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_CHOOSE));
  dialog->Select(SURFACE_PICK::SURFACES, 1);
  dialog->Press(SURFACE_PICK::APPLY);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_WRONG_MATCH));
  EXPECT_EQ(Snapshot(), before);
}

// "presjek" of two surfaces: a cylinder chosen first and the sphere second is the sphere's curve on the cylinder;
// two spheres meet in a circle; no sphere among the two is refused, and so is a missing choice.
TEST_F(RoundSurfaceDialogs, WhereASphereMeetsASurface) {
  CylinderAndSphere();
  ASSERT_TRUE(window_->ExecuteCommand(CM_SURFACE_INTERSECTIONS));
  HeadlessDialog* dialog = OpenDialog("SURFINT");
  ASSERT_NE(dialog, nullptr);
  auto* surfaces = window_->SurfaceIntersectionDialog();
  dialog->Press(SURFACE_PICK::APPLY);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_CHOOSE_TWO));

  dialog->Select(SURFACE_PICK::SURFACES, 0);
  dialog->Select(SURFACE_PICK::SECOND_SURFACES, 3);
  dialog->Press(SURFACE_PICK::APPLY);
  ASSERT_EQ(LastCode(), STEP_SPHERE_CYLINDER_INTERSECTION);
  EXPECT_EQ(BoxTexts(backend_).size(), 1u);

  const Tables before = Snapshot();
  dialog->Select(SURFACE_PICK::SURFACES, 0);
  dialog->Select(SURFACE_PICK::SECOND_SURFACES, 1);
  dialog->Press(SURFACE_PICK::APPLY);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_SPHERE_NEEDED));
  EXPECT_EQ(Snapshot(), before);

  // A second sphere about B of radius 3 meets the first (radius 2 about A, |AB| = 4) in a circle.
  ASSERT_EQ(window_->MakeSphereFromCentre("B", "3", "", true), 0);
  const int second = window_->Space().LastRoundSurface();
  dialog->Select(SURFACE_PICK::SURFACES, second);
  dialog->Select(SURFACE_PICK::SECOND_SURFACES, 3);
  dialog->Press(SURFACE_PICK::APPLY);
  ASSERT_EQ(LastCode(), STEP_SPHERE_SPHERE_INTERSECTION);
  ASSERT_EQ(surfaces->UndoStack().size(), 2u);
  dialog->Press(SURFACE_PICK::UNDO);
  EXPECT_EQ(LastCode(), STEP_SPHERE_CENTRE_RADIUS);
}

// "uredi krivulje i oble plohe": every surface is listed; "briši" deletes the chosen one, which stays listed with
// "brisano: " and enables only "poništi brisanje"; that takes the deletion step out of the history again, which is
// numbered without a gap.
TEST_F(RoundSurfaceDialogs, TheListDeletesAndUndoesADeletion) {
  CylinderAndSphere();
  ASSERT_TRUE(window_->ExecuteCommand(CM_EDIT_CURVED_SURFACES));
  HeadlessDialog* dialog = OpenDialog("CURVS");
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->Control(CURVS::SURFACES)->items.size(), 4u);
  EXPECT_EQ(Line(dialog, CURVS::SURFACES, 3), Utf8Describe(window_->Space(), 3));
  const std::size_t steps = window_->History().DoneList().size();

  dialog->Select(CURVS::SURFACES, 3);
  dialog->Press(CURVS::DELETE);
  ASSERT_EQ(LastCode(), STEP_DELETE_ROUND_SURFACE);
  EXPECT_EQ(Surface(3).exists, 0);
  EXPECT_EQ(Line(dialog, CURVS::SURFACES, 3).rfind("brisano: ", 0), 0u);
  dialog->Select(CURVS::SURFACES, 3);
  for (const ControlId id : {CURVS::FILL, CURVS::PEN, CURVS::TRANSPARENT, CURVS::DELETE}) {
    EXPECT_FALSE(dialog->Control(id)->enabled);
  }
  EXPECT_TRUE(dialog->Control(CURVS::UNDO_DELETE)->enabled);

  // One more step after the deletion, so that taking it out renumbers the history.
  AddPoints({{1, 1, 1}});
  dialog->Press(CURVS::UNDO_DELETE);
  EXPECT_EQ(Surface(3).exists, 1);
  EXPECT_EQ(Line(dialog, CURVS::SURFACES, 3), Utf8Describe(window_->Space(), 3));
  const StepList& done = window_->History().DoneList();
  ASSERT_EQ(done.size(), steps + 1);
  for (std::size_t k = 0; k < done.size(); ++k) {
    EXPECT_EQ(done[k].sequence, static_cast<short>(k));
    EXPECT_NE(done[k].code, STEP_DELETE_ROUND_SURFACE);
  }
  EXPECT_TRUE(window_->Space().PointExists(window_->Space().Points().LastPoint()));
}

// In the modes that draw edges only there is nothing to fill: the fill colour is not offered there.
TEST_F(RoundSurfaceDialogs, NoFillColourInTheLineModes) {
  CylinderAndSphere();
  ASSERT_TRUE(window_->ExecuteCommand(CM_EDIT_CURVED_SURFACES));
  HeadlessDialog* dialog = OpenDialog("CURVS");
  ASSERT_NE(dialog, nullptr);
  dialog->Select(CURVS::SURFACES, 3);
  EXPECT_TRUE(dialog->Control(CURVS::FILL)->enabled);
  ASSERT_TRUE(window_->ExecuteCommand(CM_DISPLAY_HIDDEN_DOTTED));
  dialog->Select(CURVS::SURFACES, 3);
  EXPECT_FALSE(dialog->Control(CURVS::FILL)->enabled);
  EXPECT_TRUE(dialog->Control(CURVS::PEN)->enabled);
}

}  // namespace

// A surface chosen in the list of any round-surface dialog is drawn once more over the window, in red and two
// pixels wide: the cylinder's two silhouette generators whole, the sphere's outline; a deleted surface is not drawn.
TEST_F(RoundSurfaceDialogs, TheChosenSurfaceIsDrawnInRed) {
  CylinderAndSphere();
  ASSERT_EQ(window_->SetEyePoint({10, 0, 5}), 0);
  ASSERT_TRUE(window_->ExecuteCommand(CM_DISPLAY_HIDDEN_DOTTED));
  ASSERT_TRUE(window_->ExecuteCommand(CM_EDIT_CURVED_SURFACES));
  ASSERT_TRUE(window_->ExecuteCommand(CM_INTERSECT_LINE_SURFACE));
  ASSERT_TRUE(window_->ExecuteCommand(CM_SURFACE_INTERSECTIONS));
  const ColorRef red = PaletteColor(4);
  const auto pixel = [&](const Point3& P) {
    int32_t x = 0, y = 0;
    window_->ProjectToPixel(P, x, y);
    return DevicePoint{x, y};
  };
  const auto near = [](DevicePoint a, DevicePoint b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; };
  // Seen from (10, 0, 5) the cylinder's outline runs along x = 0.1, y = +-sqrt(0.99).
  const Real y = std::sqrt(0.99L);
  struct Case {
    const char* dialog;
    ControlId list;
    int line;
    int generators;  // whole red silhouette generators of the cylinder
    bool red;        // something drawn in red at all
  };
  const Case cases[] = {
      {"CURVS", CURVS::SURFACES, 0, 2, true},
      {"SEGSURF", SURFACE_PICK::SURFACES, 0, 2, true},
      {"SURFINT", SURFACE_PICK::SECOND_SURFACES, 0, 2, true},
      {"SURFINT", SURFACE_PICK::SURFACES, 3, 0, true},
      {"CURVS", CURVS::SURFACES, 3, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " line " + std::to_string(c.line));
    HeadlessDialog* dialog = OpenDialog(c.dialog);
    ASSERT_NE(dialog, nullptr);
    backend_.KeepBitmapDrawings(true);
    dialog->Select(c.list, c.line);
    ASSERT_FALSE(backend_.BitmapDrawings().empty());
    // The highlight is drawn after the picture was repainted from its layers: the last drawing.
    int lines = 0;
    int generators = 0;
    for (const DrawRecord& r : backend_.BitmapDrawings().back()) {
      if (r.pen.color != red || (r.kind != DrawKind::Line && r.kind != DrawKind::Polyline)) continue;
      ++lines;
      EXPECT_EQ(r.pen.width, 2);
      if (r.kind != DrawKind::Line) continue;
      for (const Real side : {y, -y}) {
        const DevicePoint a = pixel({0.1L, side, 0}), b = pixel({0.1L, side, 4});
        if ((near(r.points[0], a) && near(r.points[1], b)) || (near(r.points[0], b) && near(r.points[1], a))) {
          ++generators;
        }
      }
    }
    EXPECT_EQ(generators, c.generators);
    EXPECT_EQ(lines > 0, c.red);
  }
  // The pens of the surfaces are their own again.
  EXPECT_NE(Surface(0).pen.color, 4);
  EXPECT_NE(Surface(3).pen.color, 4);

  // A deleted surface is chosen in the list but not drawn.
  HeadlessDialog* curves = OpenDialog("CURVS");
  curves->Select(CURVS::SURFACES, 3);
  curves->Press(CURVS::DELETE);
  backend_.KeepBitmapDrawings(true);
  curves->Select(CURVS::SURFACES, 3);
  for (const auto& drawing : backend_.BitmapDrawings()) {
    for (const DrawRecord& r : drawing) EXPECT_FALSE(r.pen.color == red && r.pen.width == 2);
  }
  backend_.KeepBitmapDrawings(false);
}
