// The space window's solids from the construction-input dialogs (regular prism and pyramid, antiprism, random
// prism and pyramid, random tetrahedron) and the editing of a point's coordinates by its label, each through its menu command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figwin/InputDialogs.h"
#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/space/SpaceScenes.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class SpaceInputCommands : public SpaceWindowFixture {};

TEST_F(SpaceInputCommands, TheMenuOffersEachCommand) {
  struct Row {
    int command;
    const char* path;
  };
  const Row rows[] = {
      {CM_PRISM, "Tijela > Prizma ..."},
      {CM_PYRAMID, "Tijela > Piramida ..."},
      {CM_ANTIPRISM, "Tijela > Antiprizma ..."},
      {CM_RANDOM_PRISM, "Tijela > Slučajno odabran(a) > Prizma ..."},
      {CM_RANDOM_PYRAMID, "Tijela > Slučajno odabran(a) > Piramida ..."},
      {CM_RANDOM_TETRAHEDRON, "Tijela > Slučajno odabran(a) > Tetraedar"},
      {CM_EDIT_COORDINATES_3D, "Uredi > Koordinate ..."},
      {CM_HIGHLIGHT_SEGMENTS, "Izgled > Deblj ..."},
  };
  for (const Row& row : rows) EXPECT_EQ(MenuPath(row.command), row.path) << row.command;
}

// Each dialog opens with its default texts; "do" builds the solid with the window's colour of new solids and can
// be pressed again on the same texts; a side number the tables or the rules do not allow is refused with its
// message and leaves the document as it was.
TEST_F(SpaceInputCommands, SolidsFromTheirInputDialogs) {
  struct Case {
    const char* name;
    int command;
    const char* resource;
    std::vector<std::string> defaults;
    StepCode code;
    int variant;
    int points;  // for 7 sides
    int faces;
  };
  const Case cases[] = {
      {"prism", CM_PRISM, "PRISM", {"7", "1.00", "2.00"}, STEP_PRISM, 0, 14, 9},
      {"pyramid", CM_PYRAMID, "PYRAM", {"7", "1.00", "2.00"}, STEP_PYRAMID, 0, 8, 8},
      {"antiprism", CM_ANTIPRISM, "ANTIP", {"7", "1.00", "2.00"}, STEP_ANTIPRISM, 0, 14, 16},
      {"random prism", CM_RANDOM_PRISM, "RNDPRI", {"7"}, STEP_RANDOM_PRISM, 0, 14, 9},
      {"random pyramid", CM_RANDOM_PYRAMID, "RNDPYR", {"7"}, STEP_RANDOM_PRISM, 1, 8, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window_->ClearDocument();
    ASSERT_TRUE(window_->ExecuteCommand(c.command));
    HeadlessDialog* dialog = OpenDialog(c.resource);
    ASSERT_NE(dialog, nullptr);
    for (std::size_t k = 0; k < c.defaults.size(); ++k) {
      EXPECT_EQ(dialog->ControlText(INPUT::EDITS.At(static_cast<int>(k))), c.defaults[k]) << k;
    }
    dialog->Press(INPUT::DO);
    SpaceFigure& figure = window_->Space();
    ASSERT_EQ(window_->History().DoneList().size(), 1u) << LastBoxText(backend_);
    const ConstructionStep& step = window_->History().DoneList().back();
    EXPECT_EQ(step.code, c.code);
    EXPECT_EQ(step.operands[0], 7);
    EXPECT_EQ(step.variant, c.variant);
    EXPECT_EQ(step.operands[3], window_->SolidColour());
    EXPECT_EQ(figure.Points().LastPoint() + 1, c.points);
    EXPECT_EQ(figure.LastFace() + 1, c.faces);
    EXPECT_TRUE(AllPointsInView());
    // The same texts again make a second solid.
    dialog->Press(INPUT::DO);
    EXPECT_EQ(window_->History().DoneList().size(), 2u);
    EXPECT_EQ(figure.Points().LastPoint() + 1, 2 * c.points);

    const std::vector<uint8_t> before = DocumentBytes();
    const Tables tables = Snapshot();
    for (const char* sides : {"25", "2"}) {
      dialog->Type(INPUT::EDITS.At(0), sides);
      dialog->Press(INPUT::DO);
      EXPECT_EQ(LastBoxText(backend_), "iscrpljena domena") << sides;
      EXPECT_EQ(Snapshot(), tables) << sides;
    }
    EXPECT_EQ(DocumentBytes(), before);
    dialog->Press(INPUT::UNDO);
    EXPECT_EQ(window_->History().DoneList().size(), 1u);
  }
}

// The random tetrahedron opens no dialog: a pyramid of three sides over a base inscribed in a circle.
TEST_F(SpaceInputCommands, TheRandomTetrahedronIsBuiltAtOnce) {
  ASSERT_TRUE(window_->ExecuteCommand(CM_RANDOM_TETRAHEDRON));
  EXPECT_TRUE(backend_.OpenDialogs().empty());
  EXPECT_TRUE(backend_.Dialogs().empty());
  ASSERT_EQ(window_->History().DoneList().size(), 1u) << LastBoxText(backend_);
  const ConstructionStep& step = window_->History().DoneList().back();
  EXPECT_EQ(step.code, STEP_RANDOM_PRISM);
  EXPECT_EQ(step.operands[0], 3);
  EXPECT_EQ(step.operands[1], 1);
  EXPECT_EQ(step.variant, 1);
  EXPECT_EQ(window_->Space().Points().LastPoint(), 3);
  EXPECT_EQ(window_->Space().LastFace(), 3);
  // Its corners are four different points, not a flat figure.
  const SpaceFigure& figure = window_->Space();
  const Point3 a = figure.Position(1) - figure.Position(0);
  const Point3 b = figure.Position(2) - figure.Position(0);
  const Point3 c = figure.Position(3) - figure.Position(0);
  const Real volume6 = a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
  EXPECT_GT(std::fabs(static_cast<double>(volume6)), 1e-6);
}

// "Uredi > Koordinate ..." asks for a label (the newest point's offered): a point fixed by typed coordinates gets
// XYZEDIT, any other point the coordinate dialog XYZSLIDE; an unknown label is refused; nothing without points.
TEST_F(SpaceInputCommands, EditingCoordinatesByLabel) {
  EXPECT_FALSE(CommandEnabled(*window_, CM_EDIT_COORDINATES_3D));
  EXPECT_FALSE(window_->ExecuteCommand(CM_EDIT_COORDINATES_3D));

  InputTexts input;
  input.text[0] = "1";
  input.text[1] = "2";
  input.text[2] = "3";
  input.choice = 2;
  ASSERT_TRUE(window_->DispatchInput(INPUT_POINT_XYZ, input));
  const int fixed = window_->Space().Points().LastPoint();
  const std::string fixedLabel = window_->Space().Points().PointLabelText(fixed);
  const int loose = AddScenePoint(*window_, {4, 4, 4});
  EXPECT_TRUE(CommandEnabled(*window_, CM_EDIT_COORDINATES_3D));

  // The fixed point through its typed coordinates.
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, fixedLabel).Press(kOkButton));
  backend_.QueueDialog(DialogScript("XYZEDIT").Type(XYZEDIT::X, "5").Type(XYZEDIT::Y, "6").Type(XYZEDIT::Z, "7").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_EDIT_COORDINATES_3D));
  ASSERT_EQ(backend_.Dialogs().size(), 2u);
  EXPECT_EQ(Cp1250ToUtf8(backend_.Dialogs()[0].title), "uredi koordinate za");
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(XYZEDIT::X).text, window_->Space().Points().PointLabelText(loose));
  EXPECT_EQ(window_->Space().Position(fixed), (Point3{5, 6, 7}));
  EXPECT_TRUE(BoxTexts(backend_).empty());

  // The free point through the coordinate dialog.
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kOkButton));
  backend_.QueueDialog(DialogScript("XYZSLIDE").Dismiss());
  ASSERT_TRUE(window_->ExecuteCommand(CM_EDIT_COORDINATES_3D));
  ASSERT_EQ(backend_.Dialogs().size(), 4u);
  EXPECT_EQ(backend_.Dialogs()[3].resource, "XYZSLIDE");
  EXPECT_EQ(backend_.PendingDialogScripts(), 0u);

  // An unknown label, and a cancelled question, change nothing.
  const std::vector<uint8_t> before = DocumentBytes();
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "Q7").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_EDIT_COORDINATES_3D));
  EXPECT_EQ(LastBoxText(backend_), "ne može naći");
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kCancelButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_EDIT_COORDINATES_3D));
  EXPECT_EQ(backend_.Dialogs().size(), 6u);
  EXPECT_EQ(DocumentBytes(), before);
}

}  // namespace
