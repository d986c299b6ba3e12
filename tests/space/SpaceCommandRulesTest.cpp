// The space window's transformation, cut, editing and list commands as a user meets them: where each stands in
// the menu, from which figure on it is offered, and the limits its dialog keeps (the length of a plane's
// equation, the points a cut reserves, the axis points of a rotation, a full point table), the repetition by F7,
// the ids of copied round surfaces, and the history edits of the curved-surface list, all on the headless back end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Angles.h"
#include "base/KeyCodes.h"
#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/model/RoundSurfaces.h"
#include "space/model/SpaceSteps.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/TransformCubeWindow.h"
#include "tests/support/WindowAnswers.h"

namespace {

class SpaceCommandRules : public SpaceWindowFixture {
 protected:
  SpaceFigure& Figure() { return window_->Space(); }
  int LastPoint() { return Figure().Points().LastPoint(); }
  std::size_t Steps() const { return window_->History().DoneList().size(); }
  const ConstructionStep& LastStep() const { return window_->History().DoneList().back(); }

  void AddCube() {
    ConstructionStep cube = MakeFigureStep(STEP_CUBOID, {-1, -1, -1, 2}, {"2"});
    cube.variant = 1;
    ASSERT_EQ(window_->RunNewStep(cube), 0);
  }
  // The sphere of radius 2 about the point `centre`, by its step as the sphere dialog makes it.
  void AddSphere(short centre) {
    ASSERT_EQ(window_->RunNewStep(MakeFigureStep(STEP_SPHERE_CENTRE_RADIUS, {centre, -1, 1}, {"2"})), 0);
  }
  HeadlessDialog* OpenSlice() {
    EXPECT_TRUE(window_->ExecuteCommand(CM_SLICE));
    return OpenDialog("NEWSLICE");
  }
  int ExistingFaces() {
    int n = 0;
    for (int f = 0; f <= Figure().LastFace(); ++f) n += Figure().FaceAt(f).exists != 0 ? 1 : 0;
    return n;
  }
};

// Every command of the transformation, cut, editing and list rows sits where its menu text says.
TEST_F(SpaceCommandRules, EachCommandSitsInItsMenuUnderItsText) {
  struct Row {
    int command;
    const char* path;
  };
  const Row rows[] = {
      {CM_STRETCH, "Transf > Ra(stegni) ..."},
      {CM_ROTATE, "Transf > Rotiraj ..."},
      {CM_TRANSLATE, "Transf > Translatiraj ..."},
      {CM_MIRROR, "Transf > Zrcali ..."},
      {CM_TRANSLATE_ALONG_NORMAL, "Transf > Translatiraj po okomici ..."},
      {CM_SLICE, "Transf > Presječna ploha ..."},
      {CM_KEEP_LABELS, "Transf > Sačuvaj oznake"},
      {CM_ALTITUDES, "Konstrukcije > Okomice > 1: na Bridove ..."},
      {CM_PERPENDICULAR_TO_FACES, "Konstrukcije > Okomice > 2: na Strane ..."},
      {CM_NORMAL_TO_PLANE, "Konstrukcije > Okomice > 4: Okomica na ravninu ..."},
      {CM_INTERSECT_LINE_LINE, "Točka > Probodište pravca i > ravnine..."},
      {CM_EDIT_COORDINATES_3D, "Uredi > Koordinate ..."},
      {CM_EDIT_FACES, "Uredi > Elementi ravnih  ..."},
      {CM_HIGHLIGHT_SEGMENTS, "Izgled > Deblj ..."},
      {CM_COMPRESS_LISTS, "Razno > Popisi > Sažimanje ..."},
      {CM_LIST_FACES, "Razno > Popisi > Strana ..."},
      {CM_LIST_SURFACES, "Razno > Popisi > Oblih ploha ..."},
      {CM_EULER_COUNTS, "Razno > Euler ..."},
      {CM_VOLUME, "Razno > Volumen ..."},
      {CM_SURFACE_AREA, "Razno > Površina plohe ..."},
      {CM_MEASUREMENTS, "Mjere"},
      {CM_RESTORE_WINDOW, "Izgled > Vrati"},
      {CM_TRANSPARENT_FACES, "Razno > Boja > Prozirne strane"},
      {CM_WHITE_FACES, "Razno > Boja > Bijele strane"},
      {CM_ASSUMED_CONVEXITY, "Izgled > Pretpostavljena konveksnost"},
      {CM_UNIT_ROTATION, "Anim > Jedinična rotacija"},
      {CM_SVG_FILE, "Razno > SVG datoteka ..."},
      {CM_AXIS_LENGTHS, "Izgled > Osi > Zadane duljine ..."},
  };
  for (const Row& row : rows) EXPECT_EQ(MenuPath(row.command), row.path) << row.command;
  // The repetition carries its key in the text.
  EXPECT_EQ(MenuPath(CM_AGAIN).rfind("Transf > Ponovi posljednju [", 0), 0u) << MenuPath(CM_AGAIN);
}

// The commands that need points are offered from the number of points their dialogs read; those that need
// faces, round surfaces or a solid from the first of them.
TEST_F(SpaceCommandRules, EachCommandIsOfferedOnceTheFigureHasWhatItNeeds) {
  struct Row {
    int command;
    int leastLastPoint;  // the last point index from which it is offered
  };
  const Row byPoints[] = {
      {CM_ALTITUDES, 0},         {CM_PERPENDICULAR_TO_FACES, 0}, {CM_EDIT_COORDINATES_3D, 0},
      {CM_HIGHLIGHT_SEGMENTS, 1}, {CM_STRETCH, 1},                {CM_ROTATE, 1},
      {CM_TRANSLATE, 1},         {CM_MIRROR, 2},                 {CM_TRANSLATE_ALONG_NORMAL, 2},
      {CM_NORMAL_TO_PLANE, 2},   {CM_SLICE, 2},                  {CM_VOLUME, 3},
      {CM_SURFACE_AREA, 3},      {CM_INTERSECT_LINE_LINE, 4},
  };
  const int byFaces[] = {CM_EDIT_FACES,  CM_LIST_FACES,   CM_EULER_COUNTS,
                         CM_WHITE_FACES, CM_TRANSPARENT_FACES};
  const std::vector<Point3> points = {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {0, 0, 3}, {3, 3, 3}, {1, 2, 3}};
  for (int last = -1; last < static_cast<int>(points.size()); ++last) {
    if (last >= 0) AddScenePoint(*window_, points[static_cast<std::size_t>(last)]);
    ASSERT_EQ(LastPoint(), last);
    for (const Row& row : byPoints) {
      EXPECT_EQ(CommandEnabled(*window_, row.command), last >= row.leastLastPoint) << row.command << " at n = " << last;
    }
    for (const int command : byFaces) EXPECT_FALSE(CommandEnabled(*window_, command)) << command;
    EXPECT_FALSE(CommandEnabled(*window_, CM_LIST_SURFACES));
    EXPECT_FALSE(CommandEnabled(*window_, CM_UNIT_ROTATION));
    EXPECT_FALSE(CommandEnabled(*window_, CM_AGAIN));
  }
  // Always offered: no rule of its own holds it back.
  CommandState convexity;
  window_->QueryCommand(CM_ASSUMED_CONVEXITY, convexity);
  EXPECT_TRUE(convexity.enabled);
  // A face typed over the free points: the face commands; still no solid group.
  ConstructionStep face = MakeFigureStep(STEP_ADD_OR_DELETE_FACE, {0, 1, 2});
  face.variant = 1;
  face.operands[39] = 3;
  ASSERT_EQ(window_->RunNewStep(face), 0);
  for (const int command : byFaces) EXPECT_TRUE(CommandEnabled(*window_, command)) << command;
  EXPECT_FALSE(CommandEnabled(*window_, CM_UNIT_ROTATION));
  AddSphere(0);
  EXPECT_TRUE(CommandEnabled(*window_, CM_LIST_SURFACES));
  AddCube();
  EXPECT_TRUE(CommandEnabled(*window_, CM_UNIT_ROTATION));
  // The SVG picture is offered in every display mode but the shaded one.
  EXPECT_TRUE(CommandEnabled(*window_, CM_SVG_FILE));
  ASSERT_TRUE(window_->ExecuteCommand(CM_DISPLAY_SHADED));
  EXPECT_FALSE(CommandEnabled(*window_, CM_SVG_FILE));
}

// With one point the altitude dialogs propose "XX" as the line and "XXX" as the plane, and that point as the one
// to drop the perpendicular from.
TEST_F(SpaceCommandRules, TheAltitudeDialogsOfAOnePointFigureProposePlaceholders) {
  AddScenePoint(*window_, {1, 2, 3});
  ASSERT_TRUE(window_->ExecuteCommand(CM_ALTITUDES));
  HeadlessDialog* line = OpenDialog("ALTI");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->ControlText(INPUT::EDITS.At(0)), "XX");
  EXPECT_EQ(line->ControlText(INPUT::EDITS.At(1)), "A");
  ASSERT_TRUE(window_->ExecuteCommand(CM_PERPENDICULAR_TO_FACES));
  HeadlessDialog* plane = OpenDialog("ALTIFACE");
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(plane->ControlText(INPUT::EDITS.At(0)), "XXX");
  EXPECT_EQ(plane->ControlText(INPUT::EDITS.At(1)), "A");
}

// Choosing a way of giving the plane in the slicing dialog puts the caret into the first text of that way.
TEST_F(SpaceCommandRules, EachPlaneButtonOfTheSlicingDialogGoesToItsText) {
  AddCube();
  HeadlessDialog* dialog = OpenSlice();
  ASSERT_NE(dialog, nullptr);
  const ControlId ways[4][2] = {{NEWSLICE::BY_EQUATION, NEWSLICE::COEFFICIENTS.At(0)},
                                {NEWSLICE::PERPENDICULAR, NEWSLICE::LINE},
                                {NEWSLICE::PARALLEL, NEWSLICE::FIRST_LINE},
                                {NEWSLICE::THROUGH_POINTS, NEWSLICE::PLANE_POINTS}};
  for (int k = 0; k < 4; ++k) {
    const auto& way = ways[k];
    dialog->Check(way[0]);
    EXPECT_EQ(dialog->FocusedControl(), way[1]) << k;
    for (const auto& other : ways) EXPECT_EQ(dialog->IsChecked(other[0]), other[0] == way[0]) << k;
  }
}

// The four coefficients of a plane's equation may take 76 characters in all (80 with their commas); one more is
// refused before anything is built.
TEST_F(SpaceCommandRules, AnEquationOf76CharactersCutsAndOneMoreIsRefused) {
  AddCube();
  HeadlessDialog* dialog = OpenSlice();
  ASSERT_NE(dialog, nullptr);
  dialog->Check(NEWSLICE::BY_EQUATION);
  const std::string zero = "0.00000000000000000";  // 19 characters each
  const std::string one = "1.00000000000000000";
  const std::string texts[4] = {zero, zero, one, one};
  for (int k = 0; k < 4; ++k) dialog->Type(NEWSLICE::COEFFICIENTS.At(k), texts[k]);
  const std::size_t before = Steps();
  dialog->Press(NEWSLICE::APPLY);
  EXPECT_TRUE(BoxTexts(backend_).empty());
  ASSERT_EQ(Steps(), before + 1);
  EXPECT_EQ(ExistingFaces(), 11);  // the plane z = 1 halves the four side faces and adds the section square
  dialog->Type(NEWSLICE::COEFFICIENTS.At(3), one + "0");
  dialog->Press(NEWSLICE::APPLY);
  EXPECT_EQ(LastBoxText(backend_), "više od 76 znakova");
  EXPECT_EQ(Steps(), before + 1);
}

// A refused or failing cut, with or without its discarding step, leaves the tables, the round-surface ids, the
// history and the document's bytes as they were: the points it reserved for the cube's edges and the sphere are
// given back.
TEST_F(SpaceCommandRules, AFailedCutLeavesTheFigureAsItWas) {
  AddCube();
  AddScenePoint(*window_, {5, 5, 5});  // I, the sphere's centre
  AddSphere(8);
  HeadlessDialog* dialog = OpenSlice();
  ASSERT_NE(dialog, nullptr);
  const Tables before = Snapshot();
  const std::vector<uint8_t> bytes = DocumentBytes();
  struct Case {
    const char* name;
    ControlId way;
    const char* texts[4];  // by the way: the equation, the three points, or the point and the line
    bool discard;
    const char* message;
  };
  // The last case's plane z = 5 cuts the sphere through its centre I, which cannot name a side.
  const Case cases[] = {
      {"an equation without a normal", NEWSLICE::BY_EQUATION, {"0", "0", "0", "1"}, false, "proturječni podaci"},
      {"three collinear points", NEWSLICE::THROUGH_POINTS, {"ABA"}, false, "kolinearne točke"},
      {"a line of one point", NEWSLICE::PERPENDICULAR, {"A", "BB"}, false, "kolinearne točke"},
      {"a side vertex on the plane", NEWSLICE::BY_EQUATION, {"0", "0", "1", "5"}, true, "koplanarne točke"},
  };
  for (const Case& c : cases) {
    dialog->Check(c.way);
    if (c.way == NEWSLICE::BY_EQUATION) {
      for (int k = 0; k < 4; ++k) dialog->Type(NEWSLICE::COEFFICIENTS.At(k), c.texts[k]);
    } else if (c.way == NEWSLICE::THROUGH_POINTS) {
      dialog->Type(NEWSLICE::PLANE_POINTS, c.texts[0]);
    } else {
      dialog->Type(NEWSLICE::POINT, c.texts[0]);
      dialog->Type(NEWSLICE::LINE, c.texts[1]);
    }
    dialog->Check(NEWSLICE::DISCARD, c.discard);
    dialog->Type(NEWSLICE::SIDE_VERTEX, "I");
    dialog->Press(NEWSLICE::APPLY);
    EXPECT_EQ(LastBoxText(backend_), c.message) << c.name;
    EXPECT_TRUE(Snapshot() == before) << c.name;
    EXPECT_EQ(DocumentBytes(), bytes) << c.name;
  }
}

// A cut of the cube's eight vertices reserves one point per edge: the step stores the last point index it leaves,
// n + 12, and a cut that crosses nothing leaves the same count.
TEST_F(SpaceCommandRules, ACutOfTheCubeReservesAPointForEachOfItsTwelveEdges) {
  AddCube();
  HeadlessDialog* dialog = OpenSlice();
  ASSERT_NE(dialog, nullptr);
  dialog->Check(NEWSLICE::BY_EQUATION);
  const char* across[4] = {"1", "1", "1", "3"};  // x + y + z = 3: a hexagon through six edges
  for (int k = 0; k < 4; ++k) dialog->Type(NEWSLICE::COEFFICIENTS.At(k), across[k]);
  dialog->Press(NEWSLICE::APPLY);
  ASSERT_EQ(LastStep().code, STEP_CUT_BY_PLANE);
  EXPECT_EQ(LastStep().pointMark, 7 + 12);
  EXPECT_EQ(LastPoint(), 7 + 12);
  int shown = 0;
  for (int i = 8; i <= LastPoint(); ++i) shown += Figure().PointExists(i) ? 1 : 0;
  EXPECT_EQ(shown, 6);
  // The plane x = 10 crosses nothing: the cut is kept all the same, and its placeholders with it.
  const char* beside[4] = {"1", "0", "0", "10"};
  for (int k = 0; k < 4; ++k) dialog->Type(NEWSLICE::COEFFICIENTS.At(k), beside[k]);
  dialog->Type(NEWSLICE::VERTICES, "A-H");
  dialog->Press(NEWSLICE::APPLY);
  EXPECT_TRUE(BoxTexts(backend_).empty());
  EXPECT_EQ(LastStep().pointMark, LastPoint());
  // A replay keeps every count.
  const int last = LastPoint();
  window_->Space().RebuildFigure(nullptr);
  EXPECT_EQ(LastPoint(), last);
}

// A cut through a point parallel to two lines names that point and both lines in its history line.
TEST_F(SpaceCommandRules, ACutParallelToTwoLinesNamesThemInItsLine) {
  AddCube();
  AddScenePoint(*window_, {0, 0, 1});  // I
  HeadlessDialog* dialog = OpenSlice();
  ASSERT_NE(dialog, nullptr);
  dialog->Type(NEWSLICE::VERTICES, "A-H");
  dialog->Check(NEWSLICE::PARALLEL);
  dialog->Type(NEWSLICE::POINT, "I");
  dialog->Type(NEWSLICE::FIRST_LINE, "AB");
  dialog->Type(NEWSLICE::SECOND_LINE, "AD");
  dialog->Press(NEWSLICE::APPLY);
  EXPECT_TRUE(BoxTexts(backend_).empty());
  ASSERT_EQ(LastStep().code, STEP_CUT_BY_EQUATION);
  EXPECT_EQ(LastStep().variant, 1);
  EXPECT_EQ(ExistingFaces(), 11);  // the plane z = 1
  EXPECT_EQ(LastLine(Figure()), "reži A-H; ravnina kroz I paralelno s(a) AB, AD");
  // Perpendicular to one line: the point and the line.
  dialog->Check(NEWSLICE::PERPENDICULAR);
  dialog->Type(NEWSLICE::LINE, "AE");
  dialog->Press(NEWSLICE::APPLY);
  ASSERT_EQ(LastStep().variant, 0);
  EXPECT_EQ(LastLine(Figure()), "reži A-H; ravnina kroz I okomito na AE");
}

// F7 repeats only a transformation: after a solid or a sphere it is not offered and does nothing; after a
// rotation by 72 degrees it turns the image by 72 degrees more.
TEST_F(SpaceCommandRules, F7RepeatsATransformationOnItsImageAndNothingElse) {
  AddScenePoint(*window_, {0, 0, 0});   // A
  AddScenePoint(*window_, {0, 0, 1});   // B
  AddScenePoint(*window_, {1, 0, 0});   // C
  AddSphere(0);
  EXPECT_FALSE(CommandEnabled(*window_, CM_AGAIN));
  const std::size_t before = Steps();
  window_->TranslateAccelerator(kKeyF7, kModNone);
  window_->ExecuteCommand(CM_AGAIN);
  EXPECT_EQ(Steps(), before);
  EXPECT_TRUE(BoxTexts(backend_).empty());

  backend_.QueueDialog(DialogScript("ROT3D").Type(ROT3D::VERTICES, "C").Type(ROT3D::ANGLE, "72").Type(ROT3D::AXIS, "AB").Check(ROT3D::AXIS_KINDS.At(0)).Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_ROTATE));
  ASSERT_EQ(LastStep().code, STEP_ROTATION_3D);
  const int first = LastPoint();
  const Real a = 72 * RADIANS_PER_DEGREE;
  ExpectPoint(Figure().Position(first), {std::cos(a), std::sin(a), 0});
  EXPECT_TRUE(CommandEnabled(*window_, CM_AGAIN));
  ASSERT_TRUE(window_->TranslateAccelerator(kKeyF7, kModNone));
  ASSERT_EQ(LastPoint(), first + 1);
  ExpectPoint(Figure().Position(first + 1), {std::cos(2 * a), std::sin(2 * a), 0});
  EXPECT_EQ(LastStep().variant, 1);
  EXPECT_EQ(LastStep().code, STEP_ROTATION_3D);
  EXPECT_NE(LastLine(Figure()).find("prethodna slika"), std::string::npos) << LastLine(Figure());
}

// The rotation's third way of giving the axis needs four points, as the fourth does.
TEST_F(SpaceCommandRules, TheRotationsThirdAndFourthAxesNeedFourPoints) {
  AddCube();
  backend_.QueueDialog(DialogScript("ROT3D").Type(ROT3D::AXIS, "ABC").Check(ROT3D::AXIS_KINDS.At(2)).Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_ROTATE));
  EXPECT_EQ(LastBoxText(backend_), "nerazumljivo");
  EXPECT_EQ(LastPoint(), 7);
  backend_.QueueDialog(DialogScript("ROT3D").Type(ROT3D::ANGLE, "360").Type(ROT3D::AXIS, "ABCE").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_ROTATE));
  ASSERT_EQ(LastStep().code, STEP_ROTATION_3D);
  EXPECT_EQ(LastStep().operands[0], 4);
  // A full turn about the sphere's centre maps every point onto itself: nothing new.
  EXPECT_EQ(LastPoint(), 7);
  EXPECT_EQ(Figure().LastFace(), 5);
}

// With the point table full the piercing-point dialog is refused with its message and not opened.
TEST_F(SpaceCommandRules, ThePiercingPointNeedsRoomForItsPoint) {
  AddCube();
  Figure().AdjustObjectCounts(POINT_CAPACITY - 1 - LastPoint(), 0, 0, 0, 0);
  ASSERT_EQ(LastPoint(), POINT_CAPACITY - 1);
  ASSERT_TRUE(window_->ExecuteCommand(CM_INTERSECT_LINE_LINE));
  EXPECT_EQ(LastBoxText(backend_), "iscrpljena domena");
  EXPECT_EQ(OpenDialog("INTSP"), nullptr);
}

// A rotation of a sphere copies it with a new id, the one after the counter, and a replay keeps both ids.
TEST_F(SpaceCommandRules, ARotatedSphereTakesTheNextId) {
  AddScenePoint(*window_, {0, 0, 0});  // A
  AddScenePoint(*window_, {0, 0, 1});  // B
  AddScenePoint(*window_, {3, 0, 0});  // C, the centre
  AddSphere(2);
  ASSERT_EQ(Figure().LastRoundSurface(), 0);
  const short counter = Figure().SurfaceIdCounter();
  backend_.QueueDialog(
      DialogScript("ROT3D").Type(ROT3D::VERTICES, window_->Points().PointLabelText(2) + window_->Points().PointLabelText(3))
          .Type(ROT3D::ANGLE, "90").Type(ROT3D::AXIS, "AB").Check(ROT3D::AXIS_KINDS.At(0)).Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_ROTATE));
  ASSERT_EQ(LastStep().code, STEP_ROTATION_3D);
  ASSERT_EQ(Figure().LastRoundSurface(), 1);
  EXPECT_EQ(RoundSurfaceId(Figure().RoundSurfaceAt(1)), counter + 1);
  ExpectPoint(Figure().Position(Figure().RoundSurfaceAt(1).points[0]), {0, 3, 0});
  window_->Space().RebuildFigure(nullptr);
  EXPECT_EQ(RoundSurfaceId(Figure().RoundSurfaceAt(1)), counter + 1);
  EXPECT_EQ(Figure().SurfaceIdCounter(), counter + 1);
}

// The mirror dialog's "poništi" takes back the reflection it made, and only that.
TEST_F(SpaceCommandRules, TheMirrorDialogUndoesItsReflection) {
  AddCube();
  ASSERT_TRUE(window_->ExecuteCommand(CM_MIRROR));
  HeadlessDialog* mirror = OpenDialog("MIRRA");
  ASSERT_NE(mirror, nullptr);
  mirror->Type(INPUT::EDITS.At(0), "ABF");
  mirror->Press(INPUT::DO);
  ASSERT_EQ(LastStep().code, STEP_REFLECTION_3D);
  ASSERT_GT(LastPoint(), 7);
  mirror->Press(INPUT::UNDO);
  EXPECT_EQ(LastStep().code, STEP_CUBOID);
  EXPECT_EQ(LastPoint(), 7);
  mirror->Press(INPUT::UNDO);  // the cube is no reflection
  EXPECT_EQ(Steps(), 1u);
}

// In the curved-surface list, making a surface opaque again and taking back a deletion take the step out of the
// history: the document is modified, and the replayed figure is what the shorter history makes.
TEST_F(SpaceCommandRules, TakingAStepOutOfTheHistoryModifiesTheDocument) {
  AddScenePoint(*window_, {0, 0, 0});
  AddSphere(0);
  ASSERT_TRUE(window_->ExecuteCommand(CM_EDIT_CURVED_SURFACES));
  HeadlessDialog* dialog = OpenDialog("CURVS");
  ASSERT_NE(dialog, nullptr);
  const std::size_t steps = Steps();
  dialog->Select(CURVS::SURFACES, 0);
  dialog->Press(CURVS::TRANSPARENT);
  ASSERT_EQ(Steps(), steps + 1);
  EXPECT_EQ(Figure().RoundSurfaceAt(0).transparent, 1);
  window_->ClearModified();
  dialog->Select(CURVS::SURFACES, 0);
  dialog->Press(CURVS::TRANSPARENT);
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(Figure().RoundSurfaceAt(0).transparent, 0);
  EXPECT_TRUE(window_->IsModified());

  dialog->Select(CURVS::SURFACES, 0);
  dialog->Press(CURVS::DELETE);
  ASSERT_EQ(Steps(), steps + 1);
  EXPECT_EQ(Figure().RoundSurfaceAt(0).exists, 0);
  window_->ClearModified();
  dialog->Select(CURVS::SURFACES, 0);
  dialog->Press(CURVS::UNDO_DELETE);
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(Figure().RoundSurfaceAt(0).exists, 1);
  EXPECT_TRUE(window_->IsModified());
}

}  // namespace
