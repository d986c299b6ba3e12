// The space document window's hull-measure, parallelepiped and faces dialogs and its commands that build solids
// and faces from typed data, run through the window's menu on the headless back end. Volumes and areas are
// compared with values worked out independently (closed forms of the solids of unit edge).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/SpaceRender.h"
#include "space/TFaceDlg.h"
#include "space/TPipedDlg.h"
#include "space/TVolSurfDlg.h"
#include "tests/space/RoundChecks.h"
#include "tests/space/SolidChecks.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class SpaceSolidDialogs : public SpaceWindowFixture {
 protected:
  // A free point at p, as the figure's step; its number.
  short Point(const Point3& p) {
    SpaceFigure& figure = window_->Space();
    const int slot = figure.Points().LastPoint() + 1;
    figure.SetPosition(slot, p);
    EXPECT_EQ(window_->ExecuteStep(MakeFigureStep(STEP_FREE_POINT, {})), 0);
    window_->ProjectAllPoints(-1);
    return static_cast<short>(slot);
  }
  bool Makes(StepCode code) const { return window_->Figure().Steps().Find(code) != nullptr; }
  // The measure after " = " in a caption.
  static double Measure(const std::string& caption) {
    const std::size_t at = caption.find(" = ");
    return at == std::string::npos ? -1 : std::stod(caption.substr(at + 3));
  }
  std::string AllLabels() const {
    char rangeText[1024];
    TextBuffer range(rangeText);
    window_->Points().LabelRangeText(range);
    return std::string(range.View());
  }
  std::size_t Steps() const { return window_->History().DoneList().size(); }
};

// The volume of the corner tetrahedron is a sixth, its surface area (3 + sqrt 3) / 2; each dialog shows its measure
// in its caption, and three points are not enough.
TEST_F(SpaceSolidDialogs, TheHullMeasuresOfListedPoints) {
  for (const Point3& p : {Point3{0, 0, 0}, Point3{1, 0, 0}, Point3{0, 1, 0}, Point3{0, 0, 1}, Point3{5, 5, 5}}) {
    Point(p);
  }
  ASSERT_TRUE(window_->ExecuteCommand(CM_VOLUME));
  HeadlessDialog* volume = OpenDialog("VOLUME");
  ASSERT_NE(volume, nullptr);
  EXPECT_EQ(volume->Title(), "volumen");
  EXPECT_EQ(volume->ControlText(VOLUME::VERTICES), "ABCD");
  volume->Press(VOLUME::APPLY);
  EXPECT_EQ(volume->Title().substr(0, 10), "volumen = ");
  EXPECT_NEAR(Measure(volume->Title()), 1.0 / 6, 1e-5);
  volume->Type(VOLUME::VERTICES, "abc");
  volume->Press(VOLUME::APPLY);
  EXPECT_EQ(LastBoxText(backend_), "nerazumljivo");
  EXPECT_NEAR(Measure(volume->Title()), 1.0 / 6, 1e-5);

  ASSERT_TRUE(window_->ExecuteCommand(CM_SURFACE_AREA));
  const TVolSurfDlg* area = window_->HullMeasureDialog(false);
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->MeasuresVolume());
  EXPECT_EQ(Cp1250ToUtf8(area->Title()), "površina plohe");
  HeadlessDialog* native = static_cast<HeadlessDialog*>(area->Native());
  native->Type(VOLUME::VERTICES, "a-d");
  native->Press(VOLUME::APPLY);
  EXPECT_EQ(Cp1250ToUtf8(native->Title()).substr(0, 18), "površina plohe = ");
  EXPECT_NEAR(Measure(native->Title()), (3 + std::sqrt(3.0)) / 2, 1e-5);
  // Both dialogs stay: the volume one has not changed.
  EXPECT_NEAR(Measure(volume->Title()), 1.0 / 6, 1e-5);
}

// The unit cube, the regular tetrahedron of six unit edges and the five Platonic solids of the library.
TEST_F(SpaceSolidDialogs, VolumesAndAreasOfSolidsOfUnitEdge) {
  const double s2 = std::sqrt(2.0), s3 = std::sqrt(3.0), s5 = std::sqrt(5.0);
  struct Case {
    const char* name;
    int libraryCode;  // 0: a command of the menu
    double volume, area;
  } cases[] = {
      {"cuboid 1 x 1 x 1", 0, 1, 6},
      {"tetrahedron of six edges", -1, s2 / 12, s3},
      {"tetrahedron", STEP_LIBRARY_TETRAHEDRON, s2 / 12, s3},
      {"cube", STEP_LIBRARY_CUBE, 1, 6},
      {"octahedron", STEP_LIBRARY_OCTAHEDRON, s2 / 3, 2 * s3},
      {"dodecahedron", STEP_LIBRARY_DODECAHEDRON, (15 + 7 * s5) / 4, 3 * std::sqrt(25 + 10 * s5)},
      {"icosahedron", STEP_LIBRARY_ICOSAHEDRON, 5 * (3 + s5) / 12, 5 * s3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window_->ClearDocument();
    if (c.libraryCode == 0) {
      backend_.QueueDialog(DialogScript("BLOCK").Type(BLOCK::LENGTH, "1").Type(BLOCK::WIDTH, "1").Type(BLOCK::HEIGHT, "1").Press(kOkButton));
      ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
    } else if (c.libraryCode < 0) {
      backend_.QueueDialog(DialogScript("GENTET").Press(kOkButton));
      ASSERT_TRUE(window_->ExecuteCommand(CM_TETRAHEDRON));
    } else {
      ASSERT_EQ(window_->DrawLibraryPolyhedron(c.libraryCode, "1", -1, 0, -1), 0);
    }
    ASSERT_EQ(Steps(), 1u);
    for (bool volume : {true, false}) {
      std::string text = AllLabels();
      ASSERT_TRUE(MeasureHullOfSelection(*window_, text, volume));
      EXPECT_NEAR(Measure(text), volume ? c.volume : c.area, 1e-5) << text;
    }
  }
}

TEST_F(SpaceSolidDialogs, TheParallelepipedDialogBuildsAndTakesBackOnlyItsOwnStep) {
  const Point3 A{1, 1, 0}, B{3, 1, 0}, C{1, 4, 1}, D{0, 1, 2};
  for (const Point3& p : {A, B, C, D}) Point(p);
  ASSERT_TRUE(window_->ExecuteCommand(CM_PARALLELEPIPED));
  HeadlessDialog* dialog = OpenDialog("PIPED");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->ControlText(PIPED::VERTEX), "A");
  // Each spanning edge's factor, then its two points.
  const char* const spans[] = {"1.0", "AB", "1.0", "AC", "1.0", "AD"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(dialog->ControlText(PIPED::FACTORS_AND_VECTORS.At(k)), spans[k]) << k;
  dialog->Press(PIPED::APPLY);
  ASSERT_EQ(Steps(), 5u);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_PARALLELEPIPED);
  const SpaceFigure& figure = window_->Space();
  ASSERT_EQ(figure.Points().LastPoint(), 10);
  // The far corner of the parallelepiped spanned at A by AB, AC and AD is among the new points.
  const Point3 far = A + (B - A) + (C - A) + (D - A);
  bool found = false;
  for (int i = 4; i <= 10; ++i) found = found || Length(figure.Position(i) - far) < 1e-12;
  EXPECT_TRUE(found);
  EXPECT_EQ(figure.LastFace(), 5);
  // Its volume is the triple product of the spanning vectors.
  std::string text = "A-K";
  ASSERT_TRUE(MeasureHullOfSelection(*window_, text, true));
  EXPECT_NEAR(Measure(text), 12, 1e-5);

  // Factors scale the vectors; an unknown vertex is refused with its message and builds nothing.
  dialog->Type(PIPED::VERTEX, "Q");
  dialog->Press(PIPED::APPLY);
  EXPECT_EQ(LastBoxText(backend_), "ne može naći");
  EXPECT_EQ(Steps(), 5u);

  // "poništi" takes back a parallelepiped, and nothing else.
  Point({9, 9, 9});
  dialog->Press(PIPED::UNDO);
  EXPECT_EQ(Steps(), 6u);
  window_->UndoRedoStep(0);
  dialog->Press(PIPED::UNDO);
  EXPECT_EQ(Steps(), 4u);
  EXPECT_EQ(window_->Space().LastFace(), -1);
}

TEST_F(SpaceSolidDialogs, TheRandomTetrahedronOpensNoDialog) {
  ASSERT_TRUE(window_->ExecuteCommand(CM_RANDOM_TETRAHEDRON));
  EXPECT_TRUE(backend_.Dialogs().empty());
  EXPECT_TRUE(BoxTexts(backend_).empty());
  ASSERT_EQ(Steps(), 1u);
  const ConstructionStep& step = window_->History().DoneList()[0];
  EXPECT_EQ(step.code, STEP_RANDOM_PRISM);
  EXPECT_EQ(step.operands[0], 3);
  EXPECT_EQ(step.variant, 1);
  EXPECT_EQ(window_->Space().Points().LastPoint(), 3);
  EXPECT_EQ(window_->Space().LastFace(), 3);
  EXPECT_TRUE(AllPointsInView());
}

// The convex hull refuses too few points and points on one line; on points that span a solid it adds a face per
// hull face (when the figure computes face steps), and a second time nothing.
TEST_F(SpaceSolidDialogs, TheConvexHullOfListedPoints) {
  for (const Point3& p : {Point3{0, 0, 0}, Point3{1, 0, 0}, Point3{2, 0, 0}, Point3{3, 0, 0}}) Point(p);
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONVEX_HULL));
  EXPECT_EQ(backend_.Dialogs().back().shown.at(ONEINPUT::VALUE).text, "ABCD");
  EXPECT_EQ(LastBoxText(backend_), "proturječni podaci");
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "abc").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CONVEX_HULL));
  EXPECT_EQ(LastBoxText(backend_), "nema dovoljno vrhova");
  EXPECT_EQ(Steps(), 4u);

  Point({0, 1, 0});
  Point({0, 0, 1});
  const short status = window_->ConvexHullOf("ADEF");
  if (Makes(STEP_ADD_OR_DELETE_FACE)) {
    EXPECT_EQ(status, 0);
    EXPECT_EQ(window_->Space().LastFace(), 3);
    EXPECT_EQ(Steps(), 10u);
    EXPECT_EQ(window_->ConvexHullOf("ADEF"), ERR_NOTHING_TO_DO);
    EXPECT_EQ(Steps(), 10u);
  } else {
    EXPECT_EQ(status, ERR_NO_EXECUTOR);
    EXPECT_EQ(Steps(), 6u);
  }
}

// Typed edges with a pen suffix become highlighted segments; an item naming fewer than two points is passed over.
TEST_F(SpaceSolidDialogs, TypedEdgesWithAPenBecomeHighlightedSegments) {
  for (const Point3& p : {Point3{0, 0, 0}, Point3{1, 0, 0}, Point3{0, 1, 0}}) Point(p);
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "ab#3 c").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_SEGMENTS));
  EXPECT_EQ(Cp1250ToUtf8(backend_.Dialogs().back().shown.at(ONEINPUT::PROMPT).text), "piši popis");
  ASSERT_EQ(window_->Highlights().size(), 1u);
  EXPECT_EQ(window_->Highlights()[0].from, 0);
  EXPECT_EQ(window_->Highlights()[0].to, 1);
  EXPECT_EQ(window_->Highlights()[0].colour, 3);
  EXPECT_EQ(window_->EnterSegmentsText("bc>"), 0);
  ASSERT_EQ(window_->Highlights().size(), 2u);
  EXPECT_EQ(window_->Highlights()[0].from, 1);
  EXPECT_GE(window_->Highlights()[0].widthCode, 1000);
  const std::size_t before = Steps();
  EXPECT_EQ(window_->EnterSegmentsText("q x"), ERR_CONTRADICTORY_DATA);
  EXPECT_EQ(Steps(), before);
  if (Makes(STEP_ADD_OR_DELETE_FACE)) {
    EXPECT_EQ(window_->EnterSegmentsText("abc"), 0);
  }
}

TEST_F(SpaceSolidDialogs, HingeAndGlueRefuseWhatTheyCannotBuild) {
  // Disabled without points.
  EXPECT_FALSE(window_->ExecuteCommand(CM_ATTACH_POLYGON_IN_SPACE));
  EXPECT_EQ(OpenDialog("HINGE"), nullptr);
  backend_.QueueDialog(DialogScript("BLOCK").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
  ASSERT_TRUE(window_->ExecuteCommand(CM_ATTACH_POLYGON_IN_SPACE));
  HeadlessDialog* hinge = OpenDialog("HINGE");
  ASSERT_NE(hinge, nullptr);
  const int offered = std::stoi(hinge->ControlText(INPUT::EDITS.At(0)));
  EXPECT_GE(offered, 3);
  EXPECT_LE(offered, 5);
  EXPECT_EQ(hinge->ControlText(INPUT::EDITS.At(1)), "ABC");
  EXPECT_EQ(hinge->ControlText(INPUT::EDITS.At(2)), "90.0");
  struct Case {
    const char* sides;
    const char* points;
    const char* message;
  } cases[] = {{"2", "ABC", "izvan def. raspona"}, {"25", "ABC", "izvan def. raspona"}, {"4", "AB", "ne može naći"},
               {"4", "ABQ", "ne može naći"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sides);
    hinge->Type(INPUT::EDITS.At(0), c.sides);
    hinge->Type(INPUT::EDITS.At(1), c.points);
    hinge->Press(INPUT::DO);
    EXPECT_EQ(LastBoxText(backend_), c.message);
    EXPECT_EQ(Steps(), 1u);
  }

  ASSERT_TRUE(window_->ExecuteCommand(CM_GLUE_FIGURE));
  HeadlessDialog* glue = OpenDialog("GLUE3");
  ASSERT_NE(glue, nullptr);
  EXPECT_EQ(glue->ControlText(INPUT::EDITS.At(0)), "A-H");
  EXPECT_EQ(glue->ControlText(INPUT::EDITS.At(1)), "ABC");
  glue->Type(INPUT::EDITS.At(2), "EFG/EFQ");
  glue->Press(INPUT::DO);
  EXPECT_EQ(LastBoxText(backend_), "ne može naći");
  EXPECT_EQ(Steps(), 1u);
  if (!Makes(STEP_ATTACH_POLYGON_3D)) {
    glue->Type(INPUT::EDITS.At(2), "EFG");
    glue->Press(INPUT::DO);
    EXPECT_EQ(Steps(), 1u);
  }
}

// The faces dialog lists the faces with their numbers (or without), names a face by its labels, and refuses
// adding a face that exists.
TEST_F(SpaceSolidDialogs, TheFacesDialogListsAndNamesFaces) {
  backend_.QueueDialog(DialogScript("BLOCK").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
  ASSERT_TRUE(window_->ExecuteCommand(CM_EDIT_FACES));
  HeadlessDialog* dialog = OpenDialog("FACES");
  ASSERT_NE(dialog, nullptr);
  TFaceDlg* faces = window_->FaceDialog();
  ASSERT_NE(faces, nullptr);
  EXPECT_TRUE(window_->FaceDialogShown());
  ASSERT_EQ(faces->ListCount(FACES::FACES), 6);
  const Face& first = window_->Space().FaceAt(0);
  char labelsText[1024];
  TextBuffer labels(labelsText);
  window_->Points().AppendFaceLabels(labels, first, 0);
  EXPECT_EQ(faces->ListItem(FACES::FACES, 0), "000.  " + std::string(labels.View()));
  EXPECT_EQ(faces->ListItem(FACES::FACES, 5).substr(0, 6), "005.  ");
  EXPECT_EQ(dialog->ControlText(FACES::FACE), std::string(labels.View()));
  EXPECT_EQ(faces->CurrentFace(), 0);
  dialog->Select(FACES::FACES, 3);
  EXPECT_EQ(faces->CurrentFace(), 3);
  dialog->Press(FACES::NUMBERING);
  EXPECT_FALSE(faces->Numbered());
  EXPECT_EQ(faces->ListItem(FACES::FACES, 0), std::string(labels.View()));
  EXPECT_EQ(faces->CurrentFace(), 0);

  // A face is named by its vertices in any order and case.
  std::string reversed(labels.View());
  reversed = std::string(reversed.rbegin(), reversed.rend());
  for (char& ch : reversed) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EXPECT_EQ(faces->FaceOfText(reversed), 0);
  EXPECT_EQ(faces->FaceOfText("~" + reversed), -1);
  EXPECT_EQ(faces->FaceOfText("A"), -1);

  dialog->Type(FACES::FACE, reversed);
  dialog->Press(FACES::ADD);
  EXPECT_EQ(LastBoxText(backend_), "nemam što činiti");
  EXPECT_EQ(Steps(), 1u);
  // A face that does not exist: "briši" does nothing.
  dialog->Type(FACES::FACE, "ABG");
  const std::size_t messages = BoxTexts(backend_).size();
  dialog->Press(FACES::DELETE);
  EXPECT_EQ(BoxTexts(backend_).size(), messages);
  EXPECT_EQ(Steps(), 1u);
  // Nothing of the dialog's own to take back.
  dialog->Press(FACES::UNDO);
  EXPECT_EQ(Steps(), 1u);

  dialog->Press(kCancelButton);
  EXPECT_FALSE(window_->FaceDialogShown());
  ASSERT_TRUE(window_->ExecuteCommand(CM_EDIT_FACES));
  EXPECT_TRUE(window_->FaceDialogShown());
  EXPECT_EQ(window_->FaceDialog(), faces);
}

// With face steps computed, two faces added are taken back newest first, and a third press does nothing; without
// them an addition is refused and leaves nothing to take back.
TEST_F(SpaceSolidDialogs, TheFacesDialogTakesBackWhatItAdded) {
  for (const Point3& p : {Point3{0, 0, 0}, Point3{1, 0, 0}, Point3{0, 1, 0}, Point3{0, 0, 1}}) Point(p);
  backend_.QueueDialog(DialogScript("BLOCK").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
  ASSERT_TRUE(window_->ExecuteCommand(CM_EDIT_FACES));
  HeadlessDialog* dialog = OpenDialog("FACES");
  ASSERT_NE(dialog, nullptr);
  dialog->Type(FACES::FACE, "abc");
  dialog->Press(FACES::ADD);
  dialog->Type(FACES::FACE, "abd");
  dialog->Press(FACES::ADD);
  if (!Makes(STEP_ADD_OR_DELETE_FACE)) {
    EXPECT_EQ(Steps(), 5u);
    EXPECT_EQ(window_->FaceDialog()->Undo(), -1);
    return;
  }
  EXPECT_EQ(Steps(), 7u);
  EXPECT_EQ(window_->Space().LastFace(), 7);
  EXPECT_EQ(window_->FaceDialog()->ListCount(FACES::FACES), 8);
  dialog->Press(FACES::UNDO);
  EXPECT_EQ(Steps(), 6u);
  dialog->Press(FACES::UNDO);
  EXPECT_EQ(Steps(), 5u);
  dialog->Press(FACES::UNDO);
  EXPECT_EQ(Steps(), 5u);
  EXPECT_EQ(window_->FaceDialog()->ListCount(FACES::FACES), 6);
}

// Closing the window with its modeless dialogs open destroys every one of them.
TEST_F(SpaceSolidDialogs, ClosingTheWindowDestroysItsDialogs) {
  backend_.QueueDialog(DialogScript("BLOCK").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
  for (int command : {CM_EDIT_FACES, CM_VOLUME, CM_SURFACE_AREA, CM_PARALLELEPIPED}) {
    ASSERT_TRUE(window_->ExecuteCommand(command)) << command;
  }
  EXPECT_EQ(backend_.OpenDialogs().size(), 4u);
  window_->Destroy();
  EXPECT_TRUE(backend_.OpenDialogs().empty());
  EXPECT_EQ(window_->FaceDialog(), nullptr);
  window_.reset();
}

}  // namespace
