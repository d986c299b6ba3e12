// The polyhedra library dialog of the space window on the headless back end: opened from the menu, its lists by
// category, the controls it shows per row, the solids it draws (library solids, the uniform n-prism and
// n-antiprism, about a centre, in one colour), what it refuses with a message, and its own undo stack.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "figure/StepCodes.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/TKestRMWin.h"
#include "space/TPolyLibDlg.h"
#include "tests/space/SolidChecks.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/WindowAnswers.h"

namespace {

class PolyLibDialog : public SpaceWindowFixture {
 protected:

  // The dialog opened through the window's menu command.
  HeadlessDialog& Open() {
    EXPECT_TRUE(window_->ExecuteCommand(CM_POLYHEDRA_LIBRARY));
    TPolyLibDlg* dialog = window_->PolyhedraLibrary();
    EXPECT_NE(dialog, nullptr);
    HeadlessDialog* native = backend_.NativeOf(*dialog);
    EXPECT_NE(native, nullptr);
    EXPECT_TRUE(native->IsVisible());
    return *native;
  }

  // Chooses a category (0..4) and a row and presses "nacrtaj".
  static void Draw(HeadlessDialog& dialog, int category, int row) {
    dialog.Check(POLYLIB::CATEGORIES.At(category));
    dialog.Select(POLYLIB::SOLIDS, row);
    dialog.Press(POLYLIB::APPLY);
  }

  const SpaceFigure& Figure() const { return window_->Space(); }
  std::size_t Steps() const { return window_->History().DoneList().size(); }
};

TEST_F(PolyLibDialog, ListsTheSolidsOfEachCategory) {
  HeadlessDialog& dialog = Open();
  EXPECT_EQ(dialog.Title(), "imenik poliedara");
  struct Case {
    int category;
    int rows;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {0, 5, "pravilan tetraedar", "pravilan ikozaedar"},
      {1, 15, "kuboktaedar", "n-antiprizma"},
      {2, 4, "velik dodekaedar", "mali zvjezdast dodekaedar"},
      {3, 92, "J01 kvadratska piramida", "J92 trokutska hebesphenorotunda"},
      {4, 15, "stella octangula", "složeni pet-tetraedar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    dialog.Check(POLYLIB::CATEGORIES.At(c.category));
    EXPECT_EQ(window_->PolyhedraLibrary()->Category(), c.category);
    ASSERT_EQ(dialog.ListCount(POLYLIB::SOLIDS), c.rows);
    EXPECT_EQ(Cp1250ToUtf8(dialog.ListItem(POLYLIB::SOLIDS, 0)), c.first);
    EXPECT_EQ(Cp1250ToUtf8(dialog.ListItem(POLYLIB::SOLIDS, c.rows - 1)), c.last);
    EXPECT_EQ(dialog.SelectedListItem(POLYLIB::SOLIDS), 0);
  }
  // The Archimedean rows in the dialog's own order: the snub cube is row 9.
  dialog.Check(POLYLIB::CATEGORIES.At(1));
  EXPECT_EQ(dialog.ListItem(POLYLIB::SOLIDS, 9), "tubast kuboktaedar");
  EXPECT_EQ(dialog.ListItem(POLYLIB::SOLIDS, 13), "n-prizma");
}

TEST_F(PolyLibDialog, ShowsTheMirrorAndTheSideNumberOnlyWhereTheyMatter) {
  HeadlessDialog& dialog = Open();
  struct Case {
    int category;
    int row;
    bool mirror;
    bool sides;
  };
  const Case cases[] = {
      {0, 1, false, false},  // cube
      {1, 9, true, false},   // snub cube
      {1, 10, true, false},  // snub dodecahedron
      {1, 13, false, true},  // n-prism
      {1, 14, false, true},  // n-antiprism
      {3, 42, false, false}, // J43
      {3, 43, true, false},  // J44
      {3, 47, true, false},  // J48
      {4, 14, true, false},  // compound of five tetrahedra
      {4, 13, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.category << " row " << c.row);
    dialog.Check(POLYLIB::CATEGORIES.At(c.category));
    dialog.Select(POLYLIB::SOLIDS, c.row);
    EXPECT_EQ(dialog.Control(POLYLIB::MIRROR)->shown, c.mirror);
    EXPECT_EQ(dialog.Control(POLYLIB::SIDES)->shown, c.sides);
    EXPECT_EQ(dialog.Control(POLYLIB::SIDES_LABEL)->shown, c.sides);
  }
}

TEST_F(PolyLibDialog, DrawsASolidWithItsLabelsHidden) {
  HeadlessDialog& dialog = Open();
  Draw(dialog, 0, 1);
  ASSERT_EQ(Steps(), 1u);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_LIBRARY_CUBE);
  EXPECT_EQ(Figure().Points().LastPoint(), 7);
  EXPECT_EQ(Figure().LastFace(), 5);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Figure().Points().LabelRecord(i).shown, 0) << i;
    EXPECT_EQ(Figure().Points().LabelRecord(i).marker, 0) << i;
  }
  // The labels stay hidden through a replay.
  window_->RebuildAndRepaint();
  EXPECT_EQ(Figure().Points().LabelRecord(3).shown, 0);
  EXPECT_TRUE(BoxTexts(backend_).empty());
  EXPECT_TRUE(window_->RenderSettings().assumedConvexity);
  // A Kepler-Poinsot solid is not convex: the renderer stops assuming so.
  Draw(dialog, 2, 0);
  ASSERT_EQ(Steps(), 2u);
  EXPECT_FALSE(window_->RenderSettings().assumedConvexity);
}

// The n-antiprism of 3 sides is the octahedron and the n-prism of 4 the cube; a side number outside 3..24 draws
// nothing and says so, but only where it is asked for: the hidden edit does not stop another solid.
TEST_F(PolyLibDialog, TheGenericPrismRowsTakeTheSideNumber) {
  HeadlessDialog& dialog = Open();
  dialog.Type(POLYLIB::SIDES, "3");
  Draw(dialog, 1, 14);
  ASSERT_EQ(Steps(), 1u);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_ANTIPRISM);
  EXPECT_EQ(Figure().Points().LastPoint(), 5);
  EXPECT_EQ(Figure().LastFace(), 7);
  SolidFaces solid = FacesOf(Figure());
  for (const Real length : EdgeLengths(solid)) EXPECT_NEAR(static_cast<double>(length), 1, 1e-12);
  EXPECT_EQ(EdgeLengths(solid).size(), 12u);
  // Every vertex of an octahedron has one opposite vertex at sqrt 2 and four at 1.
  for (int i = 0; i < 6; ++i) {
    int far = 0;
    for (int j = 0; j < 6; ++j) {
      if (std::fabs(Length(Figure().Position(i) - Figure().Position(j)) - std::sqrt(2.0L)) < 1e-12L) ++far;
    }
    EXPECT_EQ(far, 1) << i;
  }
  dialog.Type(POLYLIB::SIDES, "4");
  Draw(dialog, 1, 13);
  ASSERT_EQ(Steps(), 2u);
  EXPECT_EQ(Figure().Points().LastPoint(), 13);
  solid = FacesOf(Figure(), 8);
  for (const Real length : EdgeLengths(solid)) EXPECT_NEAR(static_cast<double>(length), 1, 1e-12);

  for (const char* bad : {"25", "2", "x", "", "4.5"}) {
    SCOPED_TRACE(bad);
    const std::size_t boxes = backend_.MessageBoxes().size();
    dialog.Type(POLYLIB::SIDES, bad);
    Draw(dialog, 1, 14);
    EXPECT_EQ(Steps(), 2u);
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
    EXPECT_EQ(BoxTexts(backend_).back(), "izvan def. raspona");
  }
  // The side number is not read for a row that has none.
  Draw(dialog, 0, 0);
  EXPECT_EQ(Steps(), 3u);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_LIBRARY_TETRAHEDRON);
}

TEST_F(PolyLibDialog, DrawsAboutACentrePointAndInOneColour) {
  HeadlessDialog& dialog = Open();
  Draw(dialog, 0, 1);  // a cube, its last point H
  dialog.Type(POLYLIB::EDGE, "2");
  dialog.Type(POLYLIB::CENTRE, "a");  // labels are read in any case
  dialog.Check(POLYLIB::AT_CENTRE);
  dialog.Check(POLYLIB::ONE_COLOUR);
  Draw(dialog, 1, 6);  // the truncated icosahedron about A, every face white
  ASSERT_EQ(Steps(), 2u);
  EXPECT_TRUE(BoxTexts(backend_).empty());
  const int first = 8;
  const int last = Figure().Points().LastPoint();
  ASSERT_EQ(last - first + 1, 60);
  Point3 mean;
  for (int i = first; i <= last; ++i) mean = mean + Figure().Position(i);
  mean = (1.0L / 60) * mean;
  const Point3 A = Figure().Position(0);
  EXPECT_NEAR(static_cast<double>(Length(mean - A)), 0, 1e-15);
  for (int f = 6; f <= Figure().LastFace(); ++f) EXPECT_EQ(Figure().FaceAt(f).fillColor, 1) << f;
  EXPECT_NEAR(static_cast<double>(Length(Figure().Position(first) - Figure().Position(first + 1))), 2, 1e-12);

  // A centre label that names no point draws nothing and says so.
  dialog.Type(POLYLIB::CENTRE, "Z9");
  Draw(dialog, 0, 0);
  EXPECT_EQ(Steps(), 2u);
  ASSERT_EQ(BoxTexts(backend_).size(), 1u);
  EXPECT_EQ(BoxTexts(backend_).back(), "ne može naći");
}

// A solid that cannot be built, or would not fit, is not committed: the message is shown, nothing of it stays
// and the dialog's stack does not grow.
TEST_F(PolyLibDialog, RefusesWhatItCannotDrawWithAMessage) {
  HeadlessDialog& dialog = Open();
  dialog.Type(POLYLIB::EDGE, "abc");
  Draw(dialog, 0, 4);
  EXPECT_EQ(Steps(), 0u);
  EXPECT_EQ(Figure().Points().LastPoint(), -1);
  ASSERT_EQ(BoxTexts(backend_).size(), 1u);
  EXPECT_EQ(BoxTexts(backend_).back(), "nerazumljivo");
  EXPECT_TRUE(window_->PolyhedraLibrary()->UndoStack().empty());

  dialog.Type(POLYLIB::EDGE, "1");
  // 50 icosahedra fill the face table.
  for (int k = 0; k < 50; ++k) Draw(dialog, 0, 4);
  ASSERT_EQ(Figure().LastFace(), 999);
  const int points = Figure().Points().LastPoint();
  Draw(dialog, 0, 0);
  EXPECT_EQ(Steps(), 50u);
  EXPECT_EQ(Figure().Points().LastPoint(), points);
  ASSERT_EQ(BoxTexts(backend_).size(), 2u);
  EXPECT_EQ(window_->PolyhedraLibrary()->UndoStack().size(), 50u);
  dialog.Type(POLYLIB::SIDES, "3");
  Draw(dialog, 1, 14);
  EXPECT_EQ(Steps(), 50u);
  EXPECT_EQ(BoxTexts(backend_).size(), 3u);
}

// Undo takes back the dialog's solids one by one while each is the window's last step; the figure's first step
// cannot be taken back from the dialog, and a stack whose top is not the last step keeps it.
TEST_F(PolyLibDialog, UndoTakesBackTheDialogsOwnSolids) {
  HeadlessDialog& dialog = Open();
  EXPECT_FALSE(dialog.Control(POLYLIB::UNDO)->enabled);
  Draw(dialog, 0, 0);
  EXPECT_FALSE(dialog.Control(POLYLIB::UNDO)->enabled);  // the figure's first step
  Draw(dialog, 0, 2);
  EXPECT_TRUE(dialog.Control(POLYLIB::UNDO)->enabled);
  ASSERT_EQ(Steps(), 2u);
  dialog.Press(POLYLIB::UNDO);
  EXPECT_EQ(Steps(), 1u);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_LIBRARY_TETRAHEDRON);
  EXPECT_EQ(Figure().Points().LastPoint(), 3);
  EXPECT_EQ(window_->PolyhedraLibrary()->UndoStack().size(), 1u);
  EXPECT_FALSE(dialog.Control(POLYLIB::UNDO)->enabled);
  dialog.Press(POLYLIB::UNDO);  // greyed: nothing happens
  EXPECT_EQ(Steps(), 1u);

  // An octahedron from the dialog, then a cuboid from the menu: the dialog's undo finds the cuboid last and
  // leaves both the figure and its stack as they are.
  Draw(dialog, 0, 2);
  backend_.QueueDialog(DialogScript("BLOCK").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
  ASSERT_EQ(Steps(), 3u);
  dialog.Press(POLYLIB::UNDO);
  EXPECT_EQ(Steps(), 3u);
  EXPECT_EQ(window_->PolyhedraLibrary()->UndoStack().size(), 2u);
  ASSERT_FALSE(BoxTexts(backend_).empty());
  EXPECT_EQ(BoxTexts(backend_).back(), "ovo ne može poništiti");
  // Once the cuboid is undone from the menu, the octahedron is the dialog's again.
  ASSERT_TRUE(window_->ExecuteCommand(CM_UNDO));
  dialog.Press(POLYLIB::UNDO);
  EXPECT_EQ(Steps(), 1u);
  EXPECT_EQ(window_->PolyhedraLibrary()->UndoStack().size(), 1u);
}

// The two uncategorised rows of one StepCode draw its two solids.
TEST_F(PolyLibDialog, RowsElevenAndTwelveOfTheOthersDrawTheTwoHemipolyhedra) {
  HeadlessDialog& dialog = Open();
  Draw(dialog, 4, 11);
  Draw(dialog, 4, 12);
  ASSERT_EQ(Steps(), 2u);
  const ConstructionStep& first = window_->History().DoneList()[0];
  const ConstructionStep& second = window_->History().DoneList()[1];
  EXPECT_EQ(first.code, 597);
  EXPECT_EQ(second.code, 597);
  EXPECT_EQ(first.variant, 1);
  EXPECT_EQ(second.variant, 0);
  EXPECT_EQ(Figure().LastFace() + 1, 80 + 72);
  EXPECT_EQ(Figure().Points().LastPoint() + 1, 62);
}

TEST_F(PolyLibDialog, TheMirrorImageIsDrawnWhenChecked) {
  HeadlessDialog& dialog = Open();
  dialog.Check(POLYLIB::CATEGORIES.At(1));
  dialog.Select(POLYLIB::SOLIDS, 9);
  dialog.Check(POLYLIB::MIRROR);
  dialog.Press(POLYLIB::APPLY);
  ASSERT_EQ(Steps(), 1u);
  EXPECT_EQ(window_->History().DoneList()[0].code, STEP_LIBRARY_SNUB_CUBOCTAHEDRON);
  EXPECT_EQ(window_->History().DoneList()[0].variant, 1);
  // The check box has no say for a solid that is not chiral.
  dialog.Select(POLYLIB::SOLIDS, 0);
  dialog.Press(POLYLIB::APPLY);
  ASSERT_EQ(Steps(), 2u);
  EXPECT_EQ(window_->History().DoneList()[1].variant, 0);
}

}  // namespace
