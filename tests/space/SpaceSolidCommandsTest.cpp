// The solid commands of the space document window run through its menu on the headless back end: the regular
// polygon standing in space and the sphere approximation of its modeless dialog, what they build and what they
// refuse with a message.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "figwin/TDoUndoDlg.h"
#include "figure/StepCodes.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/TKestRMWin.h"
#include "tests/space/SolidChecks.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

// Feeds typed texts to the solid commands and compares the resulting step history, point and face
// counts and distances with values worked out by hand. For the commands that ask through a modal
// dialog, a DialogScript is queued before ExecuteCommand, because the dialog is answered inside
// that call; the sphere dialog stays open and is driven directly. Refused input must leave the
// history and the figure as they were and show a message box. Within a test, figure and history
// mostly carry over from one command to the next, so the expected counts depend on the order of
// the commands. LastPoint and LastFace are last indices, one less than the count.
class SpaceSolidCommands : public SpaceWindowFixture {};

TEST_F(SpaceSolidCommands, TheRegularPolygonOffersFiveToSevenSidesAndStandsInSpace) {
  backend_.QueueDialog(DialogScript("REGPOLY").Type(REGPOLY::COUNT, "6").Type(REGPOLY::SIDE, "2").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_REGULAR_POLYGON));
  ASSERT_EQ(backend_.Dialogs().size(), 1u);
  // The recorded dialog keeps the texts it showed before the script typed into it: the side still
  // reads 1.0 here although 2 was entered. The offered count is checked as a range because it need
  // not be the same on each run.
  const int offered = std::stoi(backend_.Dialogs()[0].shown.at(REGPOLY::COUNT).text);
  EXPECT_GE(offered, 5);
  EXPECT_LE(offered, 7);
  EXPECT_EQ(backend_.Dialogs()[0].shown.at(REGPOLY::SIDE).text, "1.0");
  EXPECT_TRUE(BoxTexts(backend_).empty());
  const SpaceFigure& figure = window_->Space();
  ASSERT_EQ(window_->History().DoneList().size(), 1u);
  EXPECT_EQ(window_->History().DoneList()[0].code, STEP_REGULAR_POLYGON_3D);
  ASSERT_EQ(figure.Points().LastPoint(), 5);
  ASSERT_EQ(figure.LastFace(), 0);
  for (int i = 0; i < 6; ++i) {
    // The modulo closes the ring, so side 5 runs from point 5 back to point 0. In a regular
    // hexagon the opposite corner, three places on, lies two side lengths away: 4 for a side of 2.
    EXPECT_NEAR(static_cast<double>(Length(figure.Position(i) - figure.Position((i + 1) % 6))), 2, 1e-15) << i;
    EXPECT_NEAR(static_cast<double>(Length(figure.Position(i) - figure.Position((i + 3) % 6))), 4, 1e-15) << i;
  }
  EXPECT_TRUE(AllPointsInView());

  struct Case {
    const char* sides;
    const char* message;
  };
  // The messages are Croatian: "izvan def. raspona" is out of range, "nerazumljivo" is
  // unintelligible. A fraction such as 4.5 counts as unreadable, not as out of range.
  const Case refused[] = {{"2", "izvan def. raspona"}, {"25", "izvan def. raspona"}, {"x", "nerazumljivo"},
                          {"4.5", "nerazumljivo"}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.sides);
    backend_.QueueDialog(DialogScript("REGPOLY").Type(REGPOLY::COUNT, c.sides).Press(kOkButton));
    // ExecuteCommand returns true for a refusal as well, so the outcome has to be read from the
    // history, the point count and the last box.
    ASSERT_TRUE(window_->ExecuteCommand(CM_REGULAR_POLYGON));
    EXPECT_EQ(window_->History().DoneList().size(), 1u);
    EXPECT_EQ(figure.Points().LastPoint(), 5);
    // Calling back() on an empty list is undefined, so the test must stop here if no box appeared.
    ASSERT_FALSE(BoxTexts(backend_).empty());
    EXPECT_EQ(BoxTexts(backend_).back(), c.message);
  }
  // A side that is no length: the step's own message, and nothing of it stays.
  backend_.QueueDialog(DialogScript("REGPOLY").Type(REGPOLY::COUNT, "5").Type(REGPOLY::SIDE, "0").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_REGULAR_POLYGON));
  EXPECT_EQ(window_->History().DoneList().size(), 1u);
  EXPECT_EQ(figure.Points().LastPoint(), 5);
  EXPECT_EQ(BoxTexts(backend_).back(), "pozitivna vrijednost?");
}

// The modeless sphere approximation builds on every "do", hides the labels of its points, fits the view, refuses
// zones below 2 and lunes below 3, and its "undo" takes its step back.
TEST_F(SpaceSolidCommands, TheSphereApproximationDialogBuildsAndTakesBack) {
  ASSERT_TRUE(window_->ExecuteCommand(CM_SPHERE_APPROXIMATION));
  HeadlessDialog* dialog = OpenDialog("SPHPOLY");
  // The command returns with the dialog still open; the test stops here if it was not found, since
  // the pointer is dereferenced from now on.
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->ControlText(INPUT::EDITS.At(0)), "12");
  EXPECT_EQ(dialog->ControlText(INPUT::EDITS.At(1)), "20");
  EXPECT_EQ(dialog->ControlText(INPUT::EDITS.At(2)), "1.0");
  dialog->Press(INPUT::DO);
  const SpaceFigure& figure = window_->Space();
  ASSERT_EQ(window_->History().DoneList().size(), 1u);
  // Twelve zones are parted by 11 circles of 20 points each, and the two poles make it 222. Each
  // zone has one face per lune, hence 12 * 20 = 240 faces.
  EXPECT_EQ(figure.Points().LastPoint() + 1, 11 * 20 + 2);
  EXPECT_EQ(figure.LastFace() + 1, 240);
  for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
    EXPECT_EQ(figure.Points().LabelRecord(i).shown, 0) << i;
    EXPECT_EQ(figure.Points().LabelRecord(i).marker, 0) << i;
  }
  EXPECT_TRUE(AllPointsInView());
  // The same texts build another one beside it.
  dialog->Type(INPUT::EDITS.At(0), "3");
  dialog->Type(INPUT::EDITS.At(1), "4");
  // Two presses give two separate bodies. With 3 zones and 4 lunes each has 2 * 4 + 2 = 10 points
  // and 3 * 4 = 12 faces.
  dialog->Press(INPUT::DO);
  dialog->Press(INPUT::DO);
  ASSERT_EQ(window_->History().DoneList().size(), 3u);
  EXPECT_EQ(figure.Points().LastPoint() + 1, 222 + 10 + 10);
  EXPECT_TRUE(AllPointsInView());
  // Faces 0 to 239 belong to the first ball and 240 to 251 to the second, so 252 is where the
  // third body starts.
  ExpectClosedSurface(FacesOf(figure, 240 + 12));
  EXPECT_TRUE(BoxTexts(backend_).empty());

  struct Case {
    const char* zones;
    const char* lunes;
    const char* radius;
    const char* message;
  };
  // The 50 by 30 case clears both minimums and is still out of range; it would need 49 * 30 + 2 =
  // 1472 points and 1500 faces.
  const Case refused[] = {
      {"1", "20", "1", "izvan def. raspona"},   {"12", "2", "1", "izvan def. raspona"},
      {"50", "30", "1", "izvan def. raspona"},  {"z", "20", "1", "nerazumljivo"},
      {"3", "4", "-1", "pozitivna vrijednost?"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(testing::Message() << c.zones << " " << c.lunes << " " << c.radius);
    // The same dialog serves all the cases and keeps its texts, so all three fields are typed
    // again each time; otherwise a bad value from the case before would decide the result.
    dialog->Type(INPUT::EDITS.At(0), c.zones);
    dialog->Type(INPUT::EDITS.At(1), c.lunes);
    dialog->Type(INPUT::EDITS.At(2), c.radius);
    dialog->Press(INPUT::DO);
    EXPECT_EQ(window_->History().DoneList().size(), 3u);
    EXPECT_EQ(figure.Points().LastPoint() + 1, 242);
    ASSERT_FALSE(BoxTexts(backend_).empty());
    EXPECT_EQ(BoxTexts(backend_).back(), c.message);
  }
  // The fields still hold the refused radius -1, which must not hinder the undo. The last accepted
  // step goes with its 10 points: 242 - 10 = 232.
  dialog->Press(INPUT::UNDO);
  EXPECT_EQ(window_->History().DoneList().size(), 2u);
  EXPECT_EQ(figure.Points().LastPoint() + 1, 232);
}

// Six edges typed in the order AB, AC, BC, CD, BD, AD: the distances of the four points built.
TEST_F(SpaceSolidCommands, TheTetrahedronTakesItsSixEdges) {
  struct Case {
    const char* name;
    std::vector<std::string> edges;
    std::vector<Real> expected;  // AB, AC, BC, CD, BD, AD; empty: refused
    const char* message;
  };
  // In the disphenoid opposite edges are equal (AB and CD 4, AC and BD 5, BC and AD 6), so each
  // face is a 4, 5, 6 triangle. In the third case face ABC would have sides 1, 1 and 3, and 1 + 1
  // falls short of 3.
  const Case cases[] = {
      {"defaults", {}, {1, 1, 1, 1, 1, 1}, nullptr},
      {"disphenoid", {"4", "5", "6", "4", "5", "6"}, {4, 5, 6, 4, 5, 6}, nullptr},
      {"a face that cannot close", {"1", "1", "3", "1", "1", "1"}, {}, "proturječni podaci"},
      {"an edge that is no number", {"1", "x", "1", "1", "1", "1"}, {}, ""},  // the evaluator's own message
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case expects points and faces numbered from 0 and an otherwise empty history, so the
    // previous tetrahedron has to go first.
    window_->ClearDocument();
    DialogScript script("GENTET");
    // The edges in the order of their controls: AB, AC, BC, CD, BD, AD.
    const ControlId edges[] = {GENTET::AB, GENTET::AC, GENTET::BC, GENTET::CD, GENTET::BD, GENTET::AD};
    for (std::size_t k = 0; k < c.edges.size(); ++k) script.Type(edges[k], c.edges[k]);
    backend_.QueueDialog(script.Press(kOkButton));
    // Boxes pile up over the cases, so the count is taken before the command and compared
    // afterwards.
    const std::size_t boxes = backend_.MessageBoxes().size();
    ASSERT_TRUE(window_->ExecuteCommand(CM_TETRAHEDRON));
    const SpaceFigure& figure = window_->Space();
    if (c.expected.empty()) {
      EXPECT_TRUE(window_->History().DoneList().empty());
      EXPECT_EQ(figure.Points().LastPoint(), -1);
      ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
      if (*c.message != '\0') {
        EXPECT_EQ(BoxTexts(backend_).back(), c.message);
      }
      continue;
    }
    EXPECT_EQ(backend_.MessageBoxes().size(), boxes);
    ASSERT_EQ(figure.Points().LastPoint(), 3);
    ASSERT_EQ(figure.LastFace(), 3);
    // Points 0 to 3 are A to D, and the pairs follow the same edge order as the expected lengths;
    // changing one order without the other would compare the wrong edges.
    const int pairs[6][2] = {{0, 1}, {0, 2}, {1, 2}, {2, 3}, {1, 3}, {0, 3}};
    for (int k = 0; k < 6; ++k) {
      EXPECT_NEAR(static_cast<double>(Length(figure.Position(pairs[k][0]) - figure.Position(pairs[k][1]))),
                  static_cast<double>(c.expected[static_cast<std::size_t>(k)]), 1e-14) << k;
    }
    ExpectClosedSurface(FacesOf(figure));
  }
}

TEST_F(SpaceSolidCommands, TheVertexConfigurationOrdersItsSidesAndChecksTheCorner) {
  // The defaults: five triangles, the corner of an icosahedron.
  backend_.QueueDialog(DialogScript("ONEV").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_VERTEX_CONFIGURATION));
  ASSERT_EQ(window_->History().DoneList().size(), 1u);
  const ConstructionStep& corner = window_->History().DoneList()[0];
  EXPECT_EQ(corner.operands[0], 5);
  // Operand 10 agrees with the number of points built: the corner itself plus one new point for
  // each of the five triangles.
  EXPECT_EQ(corner.operands[10], 6);
  // The far ends of the five unit edges form a regular pentagon of side 1, whose circumradius is
  // 0.5 / sin(36°), about 0.851.
  EXPECT_NEAR(static_cast<double>(corner.reals[0]), 0.5 / std::sin(3.14159265358979323846 / 5), 1e-15);
  const SpaceFigure& figure = window_->Space();
  EXPECT_EQ(figure.Points().LastPoint(), 5);
  EXPECT_EQ(figure.LastFace(), 4);
  for (const Real length : EdgeLengths(FacesOf(figure))) EXPECT_NEAR(static_cast<double>(length), 1, 1e-14);

  // A square, a hexagon and a triangle: stored from just after the hexagon, so the hexagon comes last.
  backend_.QueueDialog(DialogScript("ONEV").Type(ONEV::FACE_COUNT, "3").Type(ONEV::SIDES.At(0), "4").Type(ONEV::SIDES.At(1), "6").Type(ONEV::SIDES.At(2), "3").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_VERTEX_CONFIGURATION));
  ASSERT_EQ(window_->History().DoneList().size(), 2u);
  const ConstructionStep& mixed = window_->History().DoneList()[1];
  EXPECT_EQ(mixed.operands[1], 3);
  EXPECT_EQ(mixed.operands[2], 4);
  EXPECT_EQ(mixed.operands[3], 6);
  // Each face shares the corner and one neighbouring point, so an n-gon adds n - 2 points: 1 for
  // the triangle, 2 for the square, 4 for the hexagon, 8 in all with the corner.
  EXPECT_EQ(mixed.operands[10], 1 + 1 + 2 + 4);
  EXPECT_TRUE(BoxTexts(backend_).empty());

  struct Case {
    const char* name;
    std::vector<std::string> texts;  // k, then the sides
    const char* message;
  };
  // A side of 24 passes the range check and fails on geometry: its angle of 165° exceeds the 60° +
  // 60° of the two triangles. Four squares (4 * 90°) and three hexagons (3 * 120°) add up to
  // exactly 360°, which leaves no solid corner.
  const Case refused[] = {
      {"six faces", {"6"}, "izvan def. raspona"},
      {"two faces", {"2"}, "izvan def. raspona"},
      {"a side of 25", {"3", "25", "3", "3"}, "izvan def. raspona"},
      {"a 3.3.24 corner cannot close", {"3", "3", "3", "24"}, "proturječni podaci"},
      {"four squares lie flat", {"4", "4", "4", "4", "4"}, "proturječni podaci"},
      {"three hexagons lie flat", {"3", "6", "6", "6"}, "proturječni podaci"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    DialogScript script("ONEV");
    // The first text is the face count, so text k goes to side control k - 1; sides that are not
    // listed keep what the dialog offers.
    for (std::size_t k = 0; k < c.texts.size(); ++k) script.Type(k == 0 ? ONEV::FACE_COUNT : ONEV::SIDES.At(static_cast<int>(k) - 1), c.texts[k]);
    backend_.QueueDialog(script.Press(kOkButton));
    ASSERT_TRUE(window_->ExecuteCommand(CM_VERTEX_CONFIGURATION));
    EXPECT_EQ(window_->History().DoneList().size(), 2u);
    ASSERT_FALSE(BoxTexts(backend_).empty());
    EXPECT_EQ(BoxTexts(backend_).back(), c.message);
  }
}

TEST_F(SpaceSolidCommands, ThePyramidOfCubesChecksItsLayers) {
  backend_.QueueDialog(DialogScript("CUBEPYR").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CUBE_PYRAMID));
  const SpaceFigure& figure = window_->Space();
  ASSERT_EQ(window_->History().DoneList().size(), 1u);
  // Three layers: 7 * 9 + 1 points and 5 * 9 + 1 faces.
  EXPECT_EQ(figure.Points().LastPoint() + 1, 64);
  // The same formulas give 8 points and 6 faces for one layer, which is a single cube.
  EXPECT_EQ(figure.LastFace() + 1, 46);
  EXPECT_TRUE(AllPointsInView());
  struct Case {
    const char* layers;
    const char* message;
  };
  // Zero and negative layers get "nothing to do", and "preveliko" means too large: 34 layers would
  // take 5 * 1156 + 1 = 5781 faces.
  const Case refused[] = {{"0", "nemam što činiti"}, {"-2", "nemam što činiti"}, {"34", "preveliko"},
                          {"5000", "preveliko"}, {"q", "nerazumljivo"}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.layers);
    backend_.QueueDialog(DialogScript("CUBEPYR").Type(CUBEPYR::LAYERS, c.layers).Press(kOkButton));
    ASSERT_TRUE(window_->ExecuteCommand(CM_CUBE_PYRAMID));
    EXPECT_EQ(window_->History().DoneList().size(), 1u);
    ASSERT_FALSE(BoxTexts(backend_).empty());
    EXPECT_EQ(BoxTexts(backend_).back(), c.message);
  }
  // Eleven layers take faces 46 .. 651 (5 * 121 + 1 = 606); another eleven would pass face 1000.
  backend_.QueueDialog(DialogScript("CUBEPYR").Type(CUBEPYR::LAYERS, "11").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CUBE_PYRAMID));
  EXPECT_EQ(figure.LastFace() + 1, 46 + 606);
  backend_.QueueDialog(DialogScript("CUBEPYR").Type(CUBEPYR::LAYERS, "11").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CUBE_PYRAMID));
  // Eleven layers were accepted a moment ago, so this refusal comes from the room left: 652 + 606
  // = 1258 faces.
  EXPECT_EQ(window_->History().DoneList().size(), 2u);
  EXPECT_EQ(BoxTexts(backend_).back(), "preveliko");
}

}  // namespace
