// The typed inputs of the space window, through the window itself: the point at typed coordinates from its
// dialog and from the clipboard, the circles and points of a sphere, the solids of the construction-input
// dialogs. A refused or failed input leaves the document's bytes, the tables and the history as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figwin/InputDialogs.h"
#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/model/RoundSurfaces.h"
#include "tests/space/SpaceScenes.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class SpaceInputBuilders : public SpaceWindowFixture {
 protected:
  // The sphere of centre A = (0, 0, 0) and north pole B = (0, 0, 2), and C = (2, 0, 0) on its zero meridian.
  void AddSphereFrame() {
    AddScenePoint(*window_, {0, 0, 0});
    AddScenePoint(*window_, {0, 0, 2});
    AddScenePoint(*window_, {2, 0, 0});
  }

  bool Dispatch(InputKind kind, std::vector<std::string> texts, int choice = 0) {
    InputTexts input;
    for (std::size_t k = 0; k < texts.size() && k < 5; ++k) input.text[k] = texts[k];
    input.choice = choice;
    return window_->DispatchInput(kind, input);
  }

  void ExpectNear(const Point3& p, const Point3& q) {
    EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(q.x), 1e-12);
    EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(q.y), 1e-12);
    EXPECT_NEAR(static_cast<double>(p.z), static_cast<double>(q.z), 1e-12);
  }
};

// "Točka > Koordinate (apsolutne) ..." opens the construction-input dialog with "0.0" three times; "do" makes the
// point, a fixed one (radio 2) keeps its texts as its definition, a movable one (radio 1) keeps where it is moved,
// one of a unit (radio 3) joins the unit of the labelled point.
TEST_F(SpaceInputBuilders, ThePointAtTypedCoordinatesFromItsDialog) {
  ASSERT_TRUE(window_->ExecuteCommand(CM_POINT_COORDINATES));
  HeadlessDialog* dialog = OpenDialog("XYZINPUT");
  ASSERT_NE(dialog, nullptr);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(dialog->ControlText(INPUT::EDITS.At(k)), "0.0") << k;

  dialog->Type(INPUT::EDITS.At(0), "1");
  dialog->Type(INPUT::EDITS.At(1), "2/4");
  dialog->Type(INPUT::EDITS.At(2), "-3");
  dialog->Check(INPUT::RADIOS.At(1));
  dialog->Press(INPUT::DO);
  SpaceFigure& figure = window_->Space();
  ASSERT_EQ(figure.Points().LastPoint(), 0);
  EXPECT_TRUE(BoxTexts(backend_).empty());
  const ConstructionStep& fixed = window_->History().DoneList().back();
  EXPECT_EQ(fixed.code, STEP_POINT_XYZ);
  EXPECT_EQ(fixed.operands[0], -1);
  EXPECT_EQ(StepTextPiece(fixed, 1), "2/4");
  ExpectNear(figure.Position(0), {1, 0.5L, -3});
  EXPECT_EQ(figure.Points().LabelRecord(0).shown, 1);
  EXPECT_EQ(figure.Points().LabelRecord(0).marker, 2);
  EXPECT_TRUE(AllPointsInView());

  dialog->Type(INPUT::EDITS.At(0), "4");
  dialog->Type(INPUT::EDITS.At(1), "5");
  dialog->Type(INPUT::EDITS.At(2), "6");
  dialog->Check(INPUT::RADIOS.At(0));
  dialog->Press(INPUT::DO);
  ASSERT_EQ(figure.Points().LastPoint(), 1);
  EXPECT_EQ(window_->History().DoneList().back().operands[0], 0);
  EXPECT_EQ(figure.Points().Definition(1).group, 0);

  // A replay evaluates the fixed point's texts again and keeps the movable point where it was moved.
  figure.SetPosition(0, {9, 9, 9});
  figure.SetPosition(1, {7, 8, 9});
  window_->RebuildAndRepaint();
  ExpectNear(figure.Position(0), {1, 0.5L, -3});
  ExpectNear(figure.Position(1), {7, 8, 9});

  // Radio 3: the unit of a vertex of a cuboid, typed into the fourth edit.
  backend_.QueueDialog(DialogScript("BLOCK").Press(kOkButton));
  ASSERT_TRUE(window_->ExecuteCommand(CM_CUBOID));
  ASSERT_EQ(figure.Points().LastPoint(), 9);
  const short unit = figure.Points().Definition(2).group;
  ASSERT_GT(unit, 0);
  dialog->Type(INPUT::EDITS.At(0), "0");
  dialog->Type(INPUT::EDITS.At(1), "0");
  dialog->Type(INPUT::EDITS.At(2), "0");
  dialog->Type(INPUT::EDITS.At(3), figure.Points().PointLabelText(2));
  dialog->Check(INPUT::RADIOS.At(2));
  dialog->Press(INPUT::DO);
  ASSERT_EQ(figure.Points().LastPoint(), 10);
  EXPECT_EQ(figure.Points().Definition(10).group, unit);
  EXPECT_TRUE(BoxTexts(backend_).empty());

  // A coordinate that is no number: the message, and nothing of the step stays.
  const std::vector<uint8_t> before = DocumentBytes();
  const Tables tables = Snapshot();
  struct Bad {
    const char* text;
    const char* message;  // empty: the evaluator's own
  };
  for (const Bad& bad : {Bad{"x", ""}, Bad{"(1", "pogrešno usklađeno"}, Bad{"1/0", ""}}) {
    SCOPED_TRACE(bad.text);
    const std::size_t boxes = backend_.MessageBoxes().size();
    dialog->Type(INPUT::EDITS.At(1), bad.text);
    dialog->Press(INPUT::DO);
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
    if (*bad.message != '\0') {
      EXPECT_EQ(LastBoxText(backend_), bad.message);
    }
    EXPECT_EQ(Snapshot(), tables);
  }
  EXPECT_EQ(DocumentBytes(), before);
}

// Points pasted from the clipboard's text are fixed points at those coordinates, and the view shows them.
TEST_F(SpaceInputBuilders, PointsPastedFromTheClipboard) {
  backend_.SetClipboardText("1 2 3\n40 -50 60\n0.5;0.25;0.125\n");
  ASSERT_TRUE(window_->ExecuteCommand(CM_PASTE_POINTS));
  EXPECT_TRUE(BoxTexts(backend_).empty());
  const SpaceFigure& figure = window_->Space();
  ASSERT_EQ(figure.Points().LastPoint(), 2);
  ExpectNear(figure.Position(0), {1, 2, 3});
  ExpectNear(figure.Position(1), {40, -50, 60});
  ExpectNear(figure.Position(2), {0.5L, 0.25L, 0.125L});
  for (const ConstructionStep& step : window_->History().DoneList()) {
    EXPECT_EQ(step.code, STEP_POINT_XYZ);
    EXPECT_EQ(step.operands[0], -1);
  }
  EXPECT_TRUE(AllPointsInView());

  // Text without numbers makes nothing and says so.
  const Tables tables = Snapshot();
  backend_.SetClipboardText("abc");
  ASSERT_TRUE(window_->ExecuteCommand(CM_PASTE_POINTS));
  EXPECT_EQ(LastBoxText(backend_), "nemam što činiti");
  EXPECT_EQ(Snapshot(), tables);
}

// The circles and points of a sphere typed by labels, as a table: what each builds and what each refuses. A
// refused or failed input leaves nothing behind.
TEST_F(SpaceInputBuilders, CirclesAndPointsOfASphere) {
  AddSphereFrame();
  const Real s = std::sqrt(Real{0.5});
  struct Case {
    const char* what;
    InputKind kind;
    std::vector<std::string> texts;
    int choice;
    const char* message;  // nullptr: built
    short surfaceKind;    // of the new surface, -1 for none
    bool newPoint;
    Point3 point;  // where the new point lies
  };
  const Case cases[] = {
      {"great circle", INPUT_GREAT_CIRCLE, {"A", "B", "C"}, 1, nullptr, ROUND_GREAT_CIRCLE, false, {}},
      {"minor arc", INPUT_GREAT_CIRCLE, {"A", "B", "C"}, 2, nullptr, ROUND_MINOR_ARC, false, {}},
      {"major arc", INPUT_GREAT_CIRCLE, {"A", "B", "C"}, 3, nullptr, ROUND_MINOR_ARC + 1, false, {}},
      {"great circle, unknown label", INPUT_GREAT_CIRCLE, {"A", "Q", "C"}, 1, "ne može naći", -1, false, {}},
      {"meridian 90", INPUT_MERIDIAN, {"A", "B", "C", "90"}, 0, nullptr, ROUND_MERIDIAN, true, {0, 2, 0}},
      {"meridian 200", INPUT_MERIDIAN, {"A", "B", "C", "200"}, 0, "izvan def. raspona", -1, false, {}},
      {"latitude 45", INPUT_LATITUDE, {"A", "B", "45"}, 0, nullptr, ROUND_LATITUDE, true, {0, 0, 2 * s}},
      {"latitude x", INPUT_LATITUDE, {"A", "B", "x"}, 0, "nerazumljivo", -1, false, {}},
      {"point 0, 90", INPUT_LATLONG_POINT, {"A", "B", "C", "0", "90"}, 0, nullptr, -1, true, {0, 2, 0}},
      {"point 45, 180", INPUT_LATLONG_POINT, {"A", "B", "C", "45", "180"}, 0, nullptr, -1, true, {-2 * s, 0, 2 * s}},
      {"point, unknown centre", INPUT_LATLONG_POINT, {"Z", "B", "C", "0", "0"}, 0, "ne može naći", -1, false, {}},
      {"point, latitude x", INPUT_LATLONG_POINT, {"A", "B", "C", "x", "0"}, 0, "nerazumljivo", -1, false, {}},
  };
  SpaceFigure& figure = window_->Space();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Tables before = Snapshot();
    const std::vector<uint8_t> bytes = c.message != nullptr ? DocumentBytes() : std::vector<uint8_t>{};
    const std::size_t boxes = backend_.MessageBoxes().size();
    const bool built = Dispatch(c.kind, c.texts, c.choice);
    if (c.message != nullptr) {
      EXPECT_FALSE(built);
      ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
      EXPECT_EQ(LastBoxText(backend_), c.message);
      EXPECT_EQ(Snapshot(), before);
      EXPECT_EQ(DocumentBytes(), bytes);
      continue;
    }
    ASSERT_TRUE(built);
    EXPECT_EQ(backend_.MessageBoxes().size(), boxes);
    EXPECT_EQ(window_->History().DoneList().size(), before.history.size() + 1);
    EXPECT_EQ(figure.Points().LastPoint(), before.lastPoint + (c.newPoint ? 1 : 0));
    if (c.newPoint) {
      ExpectNear(figure.Position(figure.Points().LastPoint()), c.point);
      EXPECT_EQ(figure.Points().LabelRecord(figure.Points().LastPoint()).shown, 1);
    }
    if (c.surfaceKind >= 0) {
      ASSERT_EQ(figure.LastRoundSurface(), before.lastSurface + 1);
      EXPECT_EQ(figure.RoundSurfaceAt(figure.LastRoundSurface()).kind, c.surfaceKind);
      EXPECT_EQ(figure.SurfaceIdCounter(), before.surfaceIds + 1);
    } else {
      EXPECT_EQ(figure.LastRoundSurface(), before.lastSurface);
    }
  }
}

// With the round-surface table full a circle is refused before its step is built.
TEST_F(SpaceInputBuilders, AFullSurfaceTableRefusesCircles) {
  AddSphereFrame();
  SpaceFigure& figure = window_->Space();
  while (figure.LastRoundSurface() < LAST_ROUND_SURFACE_SLOT) {
    ASSERT_TRUE(Dispatch(INPUT_GREAT_CIRCLE, {"A", "B", "C"}, 1)) << figure.LastRoundSurface();
  }
  const Tables before = Snapshot();
  EXPECT_FALSE(Dispatch(INPUT_GREAT_CIRCLE, {"A", "B", "C"}, 1));
  EXPECT_EQ(LastBoxText(backend_), "iscrpljena domena");
  EXPECT_FALSE(Dispatch(INPUT_LATITUDE, {"A", "B", "10"}));
  EXPECT_EQ(LastBoxText(backend_), "iscrpljena domena");
  EXPECT_EQ(Snapshot(), before);
}

// The solids of the construction-input dialogs: sides 3..24, in the colour of new solids, each refusal before a
// step is built.
TEST_F(SpaceInputBuilders, PrismsPyramidsAndAntiprisms) {
  struct Case {
    const char* what;
    InputKind kind;
    std::vector<std::string> texts;
    int choice;
    const char* message;  // nullptr: built
    int points;
    int faces;
  };
  const Case cases[] = {
      {"prism 5", INPUT_REGULAR_PRISM, {"5", "1", "2"}, 0, nullptr, 10, 7},
      {"pyramid 6 by height", INPUT_REGULAR_PYRAMID, {"6", "1", "2"}, 1, nullptr, 7, 7},
      {"pyramid 4 by lateral edge", INPUT_REGULAR_PYRAMID, {"4", "1", "2"}, 2, nullptr, 5, 5},
      {"random prism 24", INPUT_RANDOM_PRISM, {"24"}, 3, nullptr, 48, 26},
      {"random pyramid 3", INPUT_RANDOM_PYRAMID, {"3"}, 2, nullptr, 4, 4},
      {"antiprism 8", INPUT_ANTIPRISM, {"8", "1", "1.5"}, 0, nullptr, 16, 18},
      {"random prism 25", INPUT_RANDOM_PRISM, {"25"}, 1, "iscrpljena domena", 0, 0},
      {"prism 2", INPUT_REGULAR_PRISM, {"2", "1", "1"}, 0, "iscrpljena domena", 0, 0},
      {"antiprism 3.5", INPUT_ANTIPRISM, {"3.5", "1", "1"}, 0, "nerazumljivo", 0, 0},
      {"prism of no edge", INPUT_REGULAR_PRISM, {"5", "-1", "1"}, 0, "pozitivna vrijednost?", 0, 0},
      {"pyramid of lateral edge too short", INPUT_REGULAR_PYRAMID, {"6", "2", "1"}, 2, "", 0, 0},
  };
  window_->ColorSlotAt(TKestPWin::kSolidColourSlot).index = 5;
  const SpaceFigure& figure = window_->Space();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Tables before = Snapshot();
    const std::size_t boxes = backend_.MessageBoxes().size();
    const bool built = Dispatch(c.kind, c.texts, c.choice);
    if (c.message != nullptr) {
      EXPECT_FALSE(built);
      ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
      if (*c.message != '\0') {
        EXPECT_EQ(LastBoxText(backend_), c.message);
      }
      EXPECT_EQ(Snapshot(), before);
      continue;
    }
    ASSERT_TRUE(built);
    EXPECT_EQ(figure.Points().LastPoint() - before.lastPoint, c.points);
    EXPECT_EQ(figure.LastFace() - before.lastFace, c.faces);
    EXPECT_EQ(figure.FaceAt(figure.LastFace()).fillColor, 5);
    EXPECT_TRUE(AllPointsInView());
  }
}

// What the dialog's radio buttons and the window's colour of new solids choose lands in the step the history keeps:
// the pyramid's second length read as height, lateral edge or slant height, the random base's form.
TEST_F(SpaceInputBuilders, TheSolidsKeepTheirChoicesInTheirSteps) {
  struct Case {
    const char* what;
    InputKind kind;
    std::vector<std::string> texts;
    int choice;
    StepCode code;
    int variant;
    short operands[4];  // sides, the form or the slant-height flag, -1, the colour
  };
  const Case cases[] = {
      {"prism", INPUT_REGULAR_PRISM, {"5", "1", "2"}, 0, STEP_PRISM, 0, {5, -1, -1, 4}},
      {"pyramid by height", INPUT_REGULAR_PYRAMID, {"6", "1", "2"}, 1, STEP_PYRAMID, 0, {6, -1, -1, 4}},
      {"pyramid by lateral edge", INPUT_REGULAR_PYRAMID, {"4", "1", "2"}, 2, STEP_PYRAMID, 1, {4, -1, -1, 4}},
      {"pyramid by slant height", INPUT_REGULAR_PYRAMID, {"4", "1", "2"}, 3, STEP_PYRAMID, 0, {4, 1, -1, 4}},
      {"antiprism", INPUT_ANTIPRISM, {"2+1", "1", "1.5"}, 0, STEP_ANTIPRISM, 0, {3, -1, -1, 4}},
      {"random prism, regular", INPUT_RANDOM_PRISM, {"7"}, 0, STEP_RANDOM_PRISM, 0, {7, 0, -1, 4}},
      {"random prism, turned", INPUT_RANDOM_PRISM, {"7"}, 2, STEP_RANDOM_PRISM, 0, {7, 1, -1, 4}},
      {"random pyramid, stretched", INPUT_RANDOM_PYRAMID, {"3"}, 3, STEP_RANDOM_PRISM, 1, {3, 2, -1, 4}},
  };
  window_->ColorSlotAt(TKestPWin::kSolidColourSlot).index = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Dispatch(c.kind, c.texts, c.choice));
    const ConstructionStep& step = window_->History().DoneList().back();
    EXPECT_EQ(step.code, c.code);
    EXPECT_EQ(step.variant, c.variant);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(step.operands[k], c.operands[k]) << k;
    if (c.texts.size() == 3) {
      EXPECT_EQ(StepTextPiece(step, 0), c.texts[1]);
      EXPECT_EQ(StepTextPiece(step, 1), c.texts[2]);
    }
  }
}

// The perpendicular onto a line or a plane is offered by the space window's altitude dialogs: its label checks
// come first and build nothing.
TEST_F(SpaceInputBuilders, PerpendicularsRefuseWhatTheyCannotBuild) {
  AddSphereFrame();
  struct Case {
    InputKind kind;
    std::vector<std::string> texts;
    const char* message;
  };
  const Case cases[] = {
      {INPUT_PERPENDICULAR_TO_LINE3, {"AB", "Q"}, "ne može naći"},
      {INPUT_PERPENDICULAR_TO_LINE3, {"AQ", "C"}, "ne može naći"},
      {INPUT_PERPENDICULAR_TO_LINE3, {"AA", "C"}, "oznaka već postoji "},
      {INPUT_PERPENDICULAR_TO_PLANE, {"ABA", "C"}, "oznaka već postoji "},
  };
  const Tables before = Snapshot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts[0]);
    EXPECT_FALSE(Dispatch(c.kind, c.texts));
    EXPECT_EQ(LastBoxText(backend_), c.message);
    EXPECT_EQ(Snapshot(), before);
  }
}

// Each perpendicular that can be built adds its foot and the segment to it: onto the line AB (the z axis), the
// z axis typed as "zz", the plane ABC (y = 0), and the coordinate plane across the x axis (x = 0).
TEST_F(SpaceInputBuilders, PerpendicularsAddTheFootAndTheSegmentToIt) {
  AddSphereFrame();
  const short D = static_cast<short>(AddScenePoint(*window_, {1, 3, 1}));
  struct Case {
    InputKind kind;
    std::vector<std::string> texts;
    Point3 foot;
  };
  const Case cases[] = {
      {INPUT_PERPENDICULAR_TO_LINE3, {"AB", "D"}, {0, 0, 1}},
      {INPUT_PERPENDICULAR_TO_LINE3, {"zz", "D"}, {0, 0, 1}},
      {INPUT_PERPENDICULAR_TO_PLANE, {"ABC", "D"}, {1, 0, 1}},
      {INPUT_PERPENDICULAR_TO_PLANE, {"xx", "D"}, {0, 3, 1}},
  };
  SpaceFigure& figure = window_->Space();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts[0]);
    const int last = figure.Points().LastPoint();
    EXPECT_TRUE(Dispatch(c.kind, c.texts));
    ASSERT_EQ(figure.Points().LastPoint(), last + 1);
    ExpectNear(figure.Position(last + 1), c.foot);
    const Face& segment = figure.FaceAt(figure.LastFace());
    EXPECT_EQ(segment.vertexCount, 2);
    EXPECT_EQ(segment.vertices[0], D);
    EXPECT_EQ(segment.vertices[1], last + 1);
  }
}

}  // namespace
