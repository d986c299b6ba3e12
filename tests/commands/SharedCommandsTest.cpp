// The shared construction commands of the figure windows, run as a user runs them: through the menu command of a
// real plane or hyperbolic document window on the headless back end, its modal dialogs answered by scripts and its
// construction-input dialogs typed into. Expected positions are worked out by hand for the triangle A(0, 0),
// B(3, 0), C(3, 4) that the side lengths 3, 4, 5 give (right angle at B).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "figwin/TDoUndoDlg.h"
#include "commands/TKest11Win.h"
#include "docwin/TNoteWin.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "plane/model/PlaneFigure.h"
#include "plane/TKest2Win.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowAnswers.h"

namespace {

constexpr Real kTight = 1e-12L;

class SharedCommandsTest : public ::testing::Test {
 protected:
  SharedCommandsTest() { SetCurrentBackend(&backend_); }
  ~SharedCommandsTest() override {
    for (auto& w : windows_) {
      if (w->IsCreated()) w->Destroy();
    }
    windows_.clear();
    SetCurrentBackend(nullptr);
  }

  TKest2Win& NewWindow(int hyperbolic = 0, bool notebook = false) {
    windows_.push_back(std::make_unique<TKest2Win>(nullptr, "lik", hyperbolic));
    TKest2Win& w = *windows_.back();
    w.notebookEnabled = notebook;
    w.Create();
    w.SetFrame({0, 0, 400, 400});
    w.Show();
    w.PaintPicture();
    return w;
  }

  // The triangle 3, 4, 5 through "Konstrukcije > Trokut > Tri stranice ...".
  TKest2Win& TriangleWindow() {
    TKest2Win& w = NewWindow();
    backend_.QueueDialog(DialogScript("SSSDATA").Type(SSSDATA::SIDE_AB, "3").Type(SSSDATA::SIDE_BC, "4").Type(SSSDATA::SIDE_CA, "5").Press(kOkButton));
    EXPECT_TRUE(w.ExecuteCommand(CM_TRIANGLE_SSS));
    EXPECT_EQ(w.Points().LastPoint(), 2);
    return w;
  }

  // Runs a menu command whose one-value dialog gets `text`.
  bool RunWithText(TKest2Win& w, int command, const std::string& text) {
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, text).Press(kOkButton));
    return w.ExecuteCommand(command);
  }

  // The construction-input dialog a command opened, with its texts typed over and "do" pressed.
  HeadlessDialog& Apply(TKest2Win& w, InputDialogId id, const std::vector<std::string>& texts) {
    TDoUndoDlg* dialog = w.InputDialog(id);
    EXPECT_NE(dialog, nullptr);
    HeadlessDialog& native = *backend_.NativeOf(*dialog);
    for (std::size_t k = 0; k < texts.size(); ++k) native.Type(INPUT::EDITS.At(static_cast<int>(k)), texts[k]);
    native.Press(INPUT::DO);
    return native;
  }

  static Point2 P(TKest2Win& w, int i) { return w.Figure().Plane(i); }
  std::size_t Boxes() const { return backend_.MessageBoxes().size(); }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::vector<std::unique_ptr<TKest2Win>> windows_;
};

void ExpectAt(Point2 got, Point2 want, Real tolerance = kTight) {
  EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), static_cast<double>(tolerance));
  EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), static_cast<double>(tolerance));
}

// The commands of the shared set, in the plane windows' menus.
const int kSharedCommands[] = {
    CM_INTERSECT_LINE_LINE, CM_POINT_ON_CIRCLE, CM_CIRCUMCENTER, CM_INCENTER, CM_ORTHOCENTER,
    CM_POLYGON_CENTROID, CM_VERTEX_CENTROID, CM_VECTOR_SUM, CM_SEGMENTS, CM_LINES, CM_RAYS, CM_NEW_ANGLE,
    CM_ALTITUDES, CM_PERPENDICULAR, CM_PERPENDICULAR_BISECTORS, CM_CIRCUMCIRCLE, CM_INCIRCLE,
    CM_NINE_POINT_CIRCLE, CM_TRIANGLE_AAA, CM_TRIANGLE_ASA, CM_TRIANGLE_SAS, CM_TRIANGLE_SSS,
    CM_TRIANGLE_HYPOTENUSE_LEG, CM_DELETE_LINES, CM_DELETE_ALL_LINES, CM_AGAIN, CM_INTERSECT_CIRCLE_CIRCLE,
    CM_INTERSECT_LINE_CIRCLE, CM_INTERSECT_LINE_CONIC, CM_TANGENTS_POINT_CIRCLE, CM_TANGENTS_CIRCLE_CIRCLE,
    CM_TANGENTS_POINT_CONIC, CM_SODDY_CIRCLES, CM_DELETE_CIRCLES, CM_POINT_ON_POLYGON, CM_RELATIVE_POINT1,
    CM_RELATIVE_POINT2, CM_COMMON_PERPENDICULAR, CM_POLAR_TRIANGLE, CM_HEADER, CM_LETTERS, CM_POINT_SHAPE,
    CM_COVER_VERTICES, CM_SHOW_VERTICES, CM_GRAIN_SIZE, CM_REVIEW_TRACES, CM_CALIBRATE_SLIDER, CM_AUTOPILOT_LINK,
    CM_PASTE_POINTS, CM_USER_FUNCTIONS, CM_SHOW_UNITS,
};

TEST_F(SharedCommandsTest, EveryFigureWindowMenuOffersTheSharedSetWithHandlers) {
  for (int hyperbolic : {0, 1}) {
    TKest2Win& w = NewWindow(hyperbolic);
    const std::vector<int> ids = w.GetMenu().CommandIds();
    const std::set<int> offered(ids.begin(), ids.end());
    for (int id : kSharedCommands) {
      EXPECT_EQ(offered.count(id), 1u) << "menu of window kind " << hyperbolic << " lacks " << id;
      EXPECT_TRUE(w.HasCommandHandler(id)) << id;
      CommandState state;
      // Every command of the set answers its enabler (a row without one is always enabled).
      w.QueryCommand(id, state);
    }
    // And every command of the menu has its handler.
    for (int id : offered) EXPECT_TRUE(w.HasCommandHandler(id)) << id;
  }
}

// The enabling rules against an empty figure, three free points and the triangle with its sides.
TEST_F(SharedCommandsTest, EnablingRulesFollowTheFigure) {
  struct Rule {
    int id;
    bool empty;
    bool points;    // three free points, no segment
    bool triangle;  // the triangle 3, 4, 5 with its three sides
  } rules[] = {
      {CM_INTERSECT_LINE_LINE, false, false, true},  // two segments
      {CM_POINT_ON_CIRCLE, false, false, false},     // a circle
      {CM_CIRCUMCENTER, true, true, true},
      {CM_ORTHOCENTER, true, true, true},
      {CM_VECTOR_SUM, false, true, true},            // three points
      {CM_SEGMENTS, false, true, true},              // two points
      {CM_RAYS, false, true, true},
      {CM_NEW_ANGLE, true, true, true},
      {CM_ALTITUDES, false, true, true},             // a point
      {CM_PERPENDICULAR, false, true, true},
      {CM_PERPENDICULAR_BISECTORS, false, false, true},  // a segment
      {CM_CIRCUMCIRCLE, false, true, true},          // three points
      {CM_INCIRCLE, false, false, true},             // three points and three segments
      {CM_NINE_POINT_CIRCLE, false, false, true},
      {CM_TRIANGLE_SSS, true, true, true},
      {CM_DELETE_LINES, false, false, true},
      {CM_DELETE_ALL_LINES, false, false, true},
      {CM_AGAIN, false, false, false},               // no transformation was made
  };
  TKest2Win& empty = NewWindow();
  TKest2Win& points = NewWindow();
  Free(points, {0, 0});
  Free(points, {1, 0});
  Free(points, {0, 1});
  TKest2Win& triangle = TriangleWindow();
  for (const Rule& rule : rules) {
    CommandState state;
    empty.QueryCommand(rule.id, state);
    EXPECT_EQ(state.enabled, rule.empty) << rule.id << " on an empty figure";
    state = {};
    points.QueryCommand(rule.id, state);
    EXPECT_EQ(state.enabled, rule.points) << rule.id << " with three points";
    state = {};
    triangle.QueryCommand(rule.id, state);
    EXPECT_EQ(state.enabled, rule.triangle) << rule.id << " on the triangle";
  }
  // A grayed command does not run from its menu.
  EXPECT_FALSE(empty.ExecuteCommand(CM_DELETE_LINES));
}

// Triangle centres through their menu commands and the triangle-list dialog.
TEST_F(SharedCommandsTest, TriangleCentresFromTheMenu) {
  struct Case {
    int command;
    const char* caption;  // UTF-8
    Point2 want;
  } cases[] = {
      {CM_CIRCUMCENTER, "sred. trok. opis. kruž.", {1.5L, 2}},  // the midpoint of the hypotenuse AC
      {CM_INCENTER, "sred. trok. upis. kruž.", {2, 1}},          // r = (3 + 4 - 5) / 2 from both legs
      {CM_ORTHOCENTER, "ortocentar", {3, 0}},                    // the vertex of the right angle
  };
  for (const Case& c : cases) {
    TKest2Win& w = TriangleWindow();
    const std::size_t steps = w.History().DoneList().size();
    ASSERT_TRUE(RunWithText(w, c.command, "ABC"));
    const auto& dialog = backend_.Dialogs().back();
    EXPECT_EQ(Cp1250ToUtf8(dialog.title), c.caption);
    EXPECT_EQ(dialog.shown.at(ONEINPUT::VALUE).text, "ABC");  // the first three labels are proposed
    ASSERT_EQ(w.History().DoneList().size(), steps + 1) << c.caption;
    ExpectAt(P(w, 3), c.want);
  }
}

// Three collinear points bound no triangle: every centre of "Točka > Posebne" that needs one refuses them, the
// incentre among them (it gave the middle point).
TEST_F(SharedCommandsTest, TriangleCentresRefuseCollinearPoints) {
  for (const int command : {CM_CIRCUMCENTER, CM_INCENTER, CM_ORTHOCENTER, CM_BROCARD_POINT}) {
    TKest2Win& w = NewWindow();
    Free(w, {1, 2});
    Free(w, {3, 5});
    Free(w, {5, 8});
    const std::size_t boxes = Boxes();
    ASSERT_TRUE(RunWithText(w, command, "ABC"));
    EXPECT_EQ(w.History().DoneList().size(), 3u) << command;
    EXPECT_EQ(w.Points().LastPoint(), 2) << command;
    ASSERT_EQ(Boxes(), boxes + 1) << command;
    EXPECT_EQ(LastBoxText(backend_), "kolinearne točke") << command;
  }
}

TEST_F(SharedCommandsTest, TriangleListsMakeOneStepPerTripleAndReportBadLists) {
  TKest2Win& w = TriangleWindow();
  Free(w, {0, 4});  // D
  // Two triples in one text: ABC and ACD.
  ASSERT_TRUE(RunWithText(w, CM_CIRCUMCENTER, "ABC ACD"));
  EXPECT_EQ(w.History().DoneList().size(), 4u);
  ExpectAt(P(w, 4), {1.5L, 2});
  ExpectAt(P(w, 5), {1.5L, 2});  // A, C, D lie on the same circle (the rectangle's)
  struct Bad {
    int command;
    const char* text;
    short status;
  } bad[] = {
      {CM_CIRCUMCENTER, "AB", ERR_UNINTELLIGIBLE},   // fewer than three labels
      {CM_CIRCUMCENTER, "XYZ", ERR_NOT_FOUND},       // three labels, no points
      {CM_INCIRCLE, "ACD", ERR_NO_SUCH_LINE},        // CD and DA are no segments
  };
  for (const Bad& b : bad) {
    const std::size_t steps = w.History().DoneList().size();
    const int last = w.Points().LastPoint();
    const std::size_t boxes = Boxes();
    ASSERT_TRUE(RunWithText(w, b.command, b.text));
    EXPECT_EQ(w.History().DoneList().size(), steps) << b.text;
    EXPECT_EQ(w.Points().LastPoint(), last) << b.text;
    ASSERT_EQ(Boxes(), boxes + 1) << b.text;
    EXPECT_EQ(LastBoxText(backend_), StatusBoxText(b.status)) << b.text;
  }
}

// A failed creating command leaves the tables and the history as they were: points, segments, circles, the done
// and the redo list, and shows its message once.
TEST_F(SharedCommandsTest, FailedCommandsLeaveTablesAndHistoryUnchanged) {
  struct Case {
    const char* name;
    int command;
    const char* dialog;
    std::vector<std::string> texts;
    short status;
  } cases[] = {
      {"sides that leave no triangle", CM_TRIANGLE_SSS, "SSSDATA", {"1", "1", "5"}, 6},
      {"a side that does not evaluate", CM_TRIANGLE_SAS, "SASDATA", {"1+", "60", "2"}, 0},
      {"centre of collinear points", CM_CIRCUMCENTER, "ONEINPUT", {"ABD"}, 0},
      {"centroid of no vertex", CM_POLYGON_CENTROID, "ONEINPUT", {"XYZ"}, 0},
  };
  for (const Case& c : cases) {
    TKest2Win& w = TriangleWindow();
    Free(w, {1.5L, 0});  // D on AB
    // One step waits on the redo list: a failed command leaves it there.
    ASSERT_TRUE(RunWithText(w, CM_ORTHOCENTER, "ABC"));
    ASSERT_EQ(w.UndoRedoStep(0), 1);
    const BaseFigure& f = w.Figure();
    const int points = f.Points().LastPoint();
    const int segments = f.Objects().segments.Last();
    const int circles = f.Objects().circles.Last();
    const StepList done = w.History().DoneList();
    const std::size_t redo = w.History().RedoList().size();
    const std::size_t boxes = Boxes();
    DialogScript script(c.dialog);
    for (std::size_t k = 0; k < c.texts.size(); ++k) script.Type(GENERIC::EDITS.At(static_cast<int>(k)), c.texts[k]);
    backend_.QueueDialog(script.Press(kOkButton));
    ASSERT_TRUE(w.ExecuteCommand(c.command)) << c.name;
    EXPECT_EQ(f.Points().LastPoint(), points) << c.name;
    EXPECT_EQ(f.Objects().segments.Last(), segments) << c.name;
    EXPECT_EQ(f.Objects().circles.Last(), circles) << c.name;
    ASSERT_EQ(w.History().DoneList().size(), done.size()) << c.name;
    for (std::size_t k = 0; k < done.size(); ++k) EXPECT_TRUE(w.History().DoneList()[k] == done[k]) << c.name;
    EXPECT_EQ(w.History().RedoList().size(), redo) << c.name;
    EXPECT_EQ(Boxes(), boxes + 1) << c.name;  // its message, once
    if (c.status != 0) {
      EXPECT_EQ(LastBoxText(backend_), StatusBoxText(c.status)) << c.name;
    }
    // The figure still takes the next step at the next numbers.
    ASSERT_TRUE(RunWithText(w, CM_CIRCUMCENTER, "ABC"));
    EXPECT_EQ(f.Points().LastPoint(), points + 1) << c.name;
  }
}

// The defaults of the triangle dialogs in each geometry, and what the Euclidean one builds.
TEST_F(SharedCommandsTest, TriangleDialogsProposeTheDefaultsOfTheirGeometry) {
  struct Case {
    int command;
    const char* dialog;
    int hyperbolic;
    std::vector<std::string> values;
  } cases[] = {
      {CM_TRIANGLE_SSS, "SSSDATA", 0, {"4.0", "5.0", "6.0"}},
      {CM_TRIANGLE_SSS, "SSSDATA", 1, {"1.0", "1.3", "1.6"}},
      {CM_TRIANGLE_SAS, "SASDATA", 0, {"5.0", "60.0", "8.0"}},
      {CM_TRIANGLE_SAS, "SASDATA", 1, {"1.0", "60.0", "1.6"}},
      {CM_TRIANGLE_ASA, "ASADATA", 1, {"45.0", "5.0", "60.0"}},
      {CM_TRIANGLE_AAA, "AAADATA", 0, {"30.0", "40.0", "50.0"}},
      {CM_TRIANGLE_HYPOTENUSE_LEG, "HLDATA", 0, {"29.0", "1.0", "20.0"}},
      {CM_TRIANGLE_HYPOTENUSE_LEG, "HLDATA", 1, {"1.6", "1.0", "1.0"}},
  };
  for (const Case& c : cases) {
    TKest2Win& w = NewWindow(c.hyperbolic);
    backend_.QueueDialog(DialogScript(c.dialog).Dismiss());
    ASSERT_TRUE(w.ExecuteCommand(c.command));
    const auto& shown = backend_.Dialogs().back();
    ASSERT_EQ(shown.resource, c.dialog);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(shown.shown.at(GENERIC::EDITS.At(k)).text, c.values[static_cast<std::size_t>(k)]) << c.dialog << " " << k;
    }
    EXPECT_TRUE(w.History().DoneList().empty());  // cancelled: nothing made
  }
  // Sides 4, 5, 6 as given: AB = 4, BC = 5, CA = 6.
  TKest2Win& w = NewWindow();
  backend_.QueueDialog(DialogScript("SSSDATA").Press(kOkButton));
  ASSERT_TRUE(w.ExecuteCommand(CM_TRIANGLE_SSS));
  ASSERT_EQ(w.Points().LastPoint(), 2);
  auto length = [&](int a, int b) { return std::hypot(P(w, a).x - P(w, b).x, P(w, a).y - P(w, b).y); };
  EXPECT_NEAR(static_cast<double>(length(0, 1)), 4.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(length(1, 2)), 5.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(length(2, 0)), 6.0, 1e-12);
  EXPECT_EQ(w.Figure().Objects().segments.Last(), 2);
}

// The vector sum checks its text in a fixed order; the last check that fails decides the message.
TEST_F(SharedCommandsTest, VectorSumChecksItsTextInOrder) {
  struct Case {
    const char* text;
    short status;
  } cases[] = {
      {"AB AC B", ERR_NOT_FOUND},        // no ";"
      {"A", ERR_MISSING_DATA},           // no ";", then fewer than four entries: the later check decides
      {"A;", ERR_MISSING_DATA},          // an anchor and no vector
      {"AB;", ERR_CONTRADICTORY_DATA},   // too few entries, and no anchor after the vector: the count decides
      {"AB C; B", ERR_CONTRADICTORY_DATA},  // a vector of one point
      {"AB AZ; C", ERR_CONTRADICTORY_DATA}, // Z names no point
      {"", ERR_CONTRADICTORY_DATA},         // every check fails; the count decides
  };
  TKest2Win& w = TriangleWindow();
  for (const Case& c : cases) {
    const std::size_t boxes = Boxes();
    ASSERT_TRUE(RunWithText(w, CM_VECTOR_SUM, c.text));
    ASSERT_EQ(Boxes(), boxes + 1) << c.text;
    EXPECT_EQ(LastBoxText(backend_), StatusBoxText(c.status)) << c.text;
    EXPECT_EQ(w.History().DoneList().size(), 1u) << c.text;
    EXPECT_EQ(w.Points().LastPoint(), 2) << c.text;
  }
  // The dialog proposes "AB CD; E"; a well-formed text passes every check (whatever its step then does).
  backend_.QueueDialog(DialogScript("ONEINPUT").Dismiss());
  ASSERT_TRUE(w.ExecuteCommand(CM_VECTOR_SUM));
  EXPECT_EQ(backend_.Dialogs().back().shown.at(ONEINPUT::VALUE).text, "AB CD; E");
  const std::size_t boxes = Boxes();
  ASSERT_TRUE(RunWithText(w, CM_VECTOR_SUM, "ab bc; a"));
  if (Boxes() > boxes) {
    for (short status : {ERR_NOT_FOUND, ERR_MISSING_DATA, ERR_CONTRADICTORY_DATA}) EXPECT_NE(LastBoxText(backend_), StatusBoxText(status));
  }
}

// Lines through a point: parallels, perpendiculars and feet, to a line of the figure or to an axis ("XX", "YY").
TEST_F(SharedCommandsTest, PerpendicularsAndAltitudesToLinesAndAxes) {
  struct Case {
    const char* name;
    int command;
    InputDialogId dialog;
    const char* line;
    const char* point;
    Point2 want;       // the new point
    const char* text;  // the step's third text
  } cases[] = {
      // The foot of C(3, 4) on the x-axis and on the y-axis.
      {"foot on the x-axis", CM_ALTITUDES, InputDialogId::Altitude, "XX", "C", {3, 0}, "os x"},
      {"foot on the y-axis", CM_ALTITUDES, InputDialogId::Altitude, "YY", "C", {0, 4}, "os y"},
      // The foot of B(3, 0) on AC: B projected on the direction (3, 4) / 5 is 9/5 along it.
      {"foot on AC", CM_ALTITUDES, InputDialogId::Altitude, "AC", "B", {1.08L, 1.44L}, "AC"},
  };
  for (const Case& c : cases) {
    TKest2Win& w = TriangleWindow();
    ASSERT_TRUE(w.ExecuteCommand(c.command)) << c.name;
    Apply(w, c.dialog, {c.line, c.point});
    ASSERT_EQ(w.History().DoneList().size(), 2u) << c.name << ": " << LastBoxText(backend_);
    ExpectAt(P(w, 3), c.want);
    const ConstructionStep& step = w.History().DoneList().back();
    EXPECT_EQ(step.code, STEP_PERPENDICULAR);
    EXPECT_EQ(StepTextPiece(step, 2), c.text) << c.name;
  }
  // The perpendicular through C to the x-axis is the vertical line x = 3; to AC it runs along (-4, 3).
  TKest2Win& w = TriangleWindow();
  ASSERT_TRUE(w.ExecuteCommand(CM_PERPENDICULAR));
  HeadlessDialog& perp = Apply(w, InputDialogId::Perpendicular, {"XX", "C"});
  ASSERT_EQ(w.Points().LastPoint(), 3);
  EXPECT_NEAR(static_cast<double>(P(w, 3).x), 3.0, 1e-12);
  EXPECT_GT(std::fabs(static_cast<double>(P(w, 3).y - 4)), 1e-6);
  perp.Type(INPUT::EDITS.At(0), "AC");
  perp.Type(INPUT::EDITS.At(1), "B");
  perp.Press(INPUT::DO);
  ASSERT_EQ(w.Points().LastPoint(), 4);
  const Point2 d = P(w, 4) - P(w, 1);
  EXPECT_NEAR(static_cast<double>(d.x * 3 + d.y * 4), 0.0, 1e-9);
}

TEST_F(SharedCommandsTest, LineThroughPointRefusesBadInput) {
  struct Case {
    const char* line;
    const char* point;
    short status;
  } cases[] = {
      {"AB", "Z", ERR_NOT_FOUND},            // unknown point
      {"A", "C", ERR_NOT_FOUND},             // a line of one point
      {"AZ", "C", ERR_NOT_FOUND},            // a line through a point that does not exist
      {"AA", "C", ERR_LABEL_EXISTS},         // the same point twice
      {"AD", "C", ERR_NO_SUCH_SEGMENT},      // no segment joins A and D
      {"AB", "B", ERR_COLLINEAR_POINTS},     // the foot of a point of the line
      {"AB", "E", ERR_COLLINEAR_POINTS},     // E lies on AB without being listed on it
      {"XX", "A", ERR_COLLINEAR_POINTS},     // A lies on the x-axis
  };
  TKest2Win& w = TriangleWindow();
  Free(w, {0, 4});    // D
  Free(w, {1.5L, 0});  // E
  ASSERT_TRUE(w.ExecuteCommand(CM_ALTITUDES));
  for (const Case& c : cases) {
    const std::size_t boxes = Boxes();
    Apply(w, InputDialogId::Altitude, {c.line, c.point});
    EXPECT_EQ(w.Points().LastPoint(), 4) << c.line << " " << c.point;
    ASSERT_EQ(Boxes(), boxes + 1) << c.line << " " << c.point;
    EXPECT_EQ(LastBoxText(backend_), StatusBoxText(c.status)) << c.line << " " << c.point;
  }
  // The perpendicular through a point of the line is fine.
  ASSERT_TRUE(w.ExecuteCommand(CM_PERPENDICULAR));
  Apply(w, InputDialogId::Perpendicular, {"AB", "B"});
  EXPECT_EQ(w.Points().LastPoint(), 5);
  ExpectAt({P(w, 5).x, 0}, {3, 0});
}

// Segments, lines and rays through typed lists: every consecutive pair; a pair already joined is reported only
// when it is the last one.
TEST_F(SharedCommandsTest, LinesFromLabelLists) {
  struct Case {
    int command;
    const char* text;
    int made;          // new segment records
    short status;      // the message shown, 0 for none
  } cases[] = {
      {CM_SEGMENTS, "ABD", 1, 0},                // AB is there, BD is new: no message
      {CM_SEGMENTS, "DAB", 1, ERR_ALREADY_DRAWN},  // DA is made, AB (the last pair) is there
      {CM_LINES, "AD CD", 2, 0},
      {CM_RAYS, "A", 0, ERR_UNINTELLIGIBLE},
      {CM_RAYS, "AZ", 0, ERR_NOT_FOUND},
      {CM_RAYS, "DD", 0, ERR_LABEL_EXISTS},
  };
  for (const Case& c : cases) {
    TKest2Win& w = TriangleWindow();
    Free(w, {0, 4});  // D
    const int before = w.Figure().Objects().segments.Last();
    const std::size_t boxes = Boxes();
    ASSERT_TRUE(RunWithText(w, c.command, c.text));
    EXPECT_EQ(w.Figure().Objects().segments.Last(), before + c.made) << c.text;
    if (c.status == 0) {
      EXPECT_EQ(Boxes(), boxes) << c.text << ": " << LastBoxText(backend_);
    } else {
      ASSERT_EQ(Boxes(), boxes + 1) << c.text;
      EXPECT_EQ(LastBoxText(backend_), StatusBoxText(c.status)) << c.text;
    }
  }
  // A line is open at both ends, a ray at its end only.
  TKest2Win& w = TriangleWindow();
  Free(w, {0, 4});
  ASSERT_TRUE(RunWithText(w, CM_LINES, "AD"));
  ASSERT_TRUE(RunWithText(w, CM_RAYS, "BD"));
  const auto& segments = w.Figure().Objects().segments;
  EXPECT_EQ(segments[3].extendsAfterLast, 1);
  EXPECT_EQ(segments[3].extendsBeforeFirst, 1);
  EXPECT_EQ(segments[4].extendsAfterLast, 1);
  EXPECT_EQ(segments[4].extendsBeforeFirst, 0);
}

// Two points of the hyperbolic plane at one place give no line: "Ravne crte" refuses them with a message and adds
// no segment (it reported success with a broken curve); in the Euclidean plane the segment of length 0 stays.
TEST_F(SharedCommandsTest, AHyperbolicLineThroughPointsAtOnePlaceIsRefused) {
  for (const int command : {CM_SEGMENTS, CM_LINES, CM_RAYS}) {
    TKest2Win& w = NewWindow(1);
    Free(w, {0.2L, 0.3L});
    Free(w, {0.2L, 0.3L});
    const std::size_t boxes = Boxes();
    ASSERT_TRUE(RunWithText(w, command, "AB"));
    EXPECT_EQ(w.Figure().Objects().segments.Last(), -1) << command;
    EXPECT_EQ(w.History().DoneList().size(), 2u) << command;
    ASSERT_EQ(Boxes(), boxes + 1) << command;
    EXPECT_EQ(LastBoxText(backend_), "koincidentne točke") << command;
  }
  TKest2Win& plane = NewWindow();
  Free(plane, {2, 3});
  Free(plane, {2, 3});
  ASSERT_TRUE(RunWithText(plane, CM_SEGMENTS, "AB"));
  EXPECT_EQ(plane.Figure().Objects().segments.Last(), 0);
}

// "Točka > na Mnogokutu" puts a point on a polygon that it can follow round when dragged: one seen whole from the
// average of its vertices. A chevron, whose vertex average lies outside it, is refused (the point jumped to
// another side when dragged); a square and a pentagram's outline are taken, in both plane models.
TEST_F(SharedCommandsTest, APointOnAPolygonNeedsThePolygonSeenWholeFromItsCentre) {
  std::vector<Point2> star;
  for (int k = 0; k < 10; ++k) {
    const Real angle = 2 * 3.14159265358979323846L * (0.25L + k / 10.0L);
    const Real radius = k % 2 == 0 ? 1 : 0.382L;
    star.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  struct Case {
    const char* name;
    std::vector<Point2> vertices;
    bool taken;
  };
  const Case cases[] = {
      {"chevron", {{0, 0}, {4, 2}, {0, 4}, {2, 2}}, false},
      {"square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true},
      {"pentagram outline", star, true},
  };
  for (const int hyperbolic : {0, 1}) {
    for (const Case& c : cases) {
      TKest2Win& w = NewWindow(hyperbolic);
      std::string labels;
      for (const Point2& v : c.vertices) {
        const Real scale = hyperbolic ? 0.15L : 1;
        labels += w.Points().PointLabelText(Free(w, {v.x * scale, v.y * scale}));
      }
      const int last = w.Points().LastPoint();
      const std::size_t boxes = Boxes();
      ASSERT_TRUE(w.ExecuteCommand(CM_POINT_ON_POLYGON)) << c.name;
      Apply(w, InputDialogId::PointOnPolygon, {labels});
      if (c.taken) {
        EXPECT_EQ(Boxes(), boxes) << c.name << ": " << LastBoxText(backend_);
        EXPECT_EQ(w.Points().LastPoint(), last + 1) << c.name;
      } else {
        ASSERT_EQ(Boxes(), boxes + 1) << c.name << " " << hyperbolic;
        EXPECT_EQ(LastBoxText(backend_), "mnogokut je prekonkavan") << c.name;
        EXPECT_EQ(w.Points().LastPoint(), last) << c.name;
        EXPECT_EQ(w.History().DoneList().size(), c.vertices.size()) << c.name;
      }
    }
  }
}

TEST_F(SharedCommandsTest, BisectorsCentroidsAnglesAndPointsOnCircles) {
  TKest2Win& w = TriangleWindow();
  // The perpendicular bisector of AC: the midpoint (1.5, 2), then a line through it across AC.
  ASSERT_TRUE(RunWithText(w, CM_PERPENDICULAR_BISECTORS, "AC"));
  ASSERT_EQ(w.Points().LastPoint(), 4);
  ExpectAt(P(w, 3), {1.5L, 2});
  const Point2 across = P(w, 4) - P(w, 3);
  EXPECT_NEAR(static_cast<double>(across.x * 3 + across.y * 4), 0.0, 1e-9);
  // A pair without a segment ends the list (D, the midpoint, is on AC; B and D are not joined).
  const std::size_t boxes = Boxes();
  ASSERT_TRUE(RunWithText(w, CM_PERPENDICULAR_BISECTORS, "BD"));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_UNINTELLIGIBLE));
  EXPECT_EQ(Boxes(), boxes + 1);
  // The centroid of the triangle's vertices: ((0 + 3 + 3) / 3, (0 + 0 + 4) / 3).
  ASSERT_TRUE(RunWithText(w, CM_VERTEX_CENTROID, "ABC"));
  ExpectAt(P(w, 5), {2, 4.0L / 3});
  // A ray at 90 degrees to AB from A runs along the y-axis.
  ASSERT_TRUE(w.ExecuteCommand(CM_NEW_ANGLE));
  Apply(w, InputDialogId::Angle, {"AB", "90"});
  ASSERT_EQ(w.Points().LastPoint(), 6);
  EXPECT_NEAR(static_cast<double>(P(w, 6).x), 0.0, 1e-9);
  EXPECT_GT(static_cast<double>(std::fabs(P(w, 6).y)), 1e-3);
  // The circle about A through B, and the point on it 60 degrees on from B: 3 (cos 60, sin 60) either way round.
  ASSERT_EQ(w.MakeCircleOrArc(1, "A", "B", ""), 0);
  ASSERT_TRUE(w.ExecuteCommand(CM_POINT_ON_CIRCLE));
  TDoUndoDlg* dialog = w.InputDialog(InputDialogId::CircleDivision);
  ASSERT_NE(dialog, nullptr);
  HeadlessDialog& native = *backend_.NativeOf(*dialog);
  EXPECT_EQ(native.Control(INPUT::EDITS.At(0))->text, "AB");  // the last circle's centre and first point
  EXPECT_EQ(native.Control(INPUT::EDITS.At(1))->text, "60.0");
  native.Press(INPUT::DO);
  ASSERT_EQ(w.Points().LastPoint(), 7);
  EXPECT_NEAR(static_cast<double>(P(w, 7).x), 1.5, 1e-12);
  EXPECT_NEAR(static_cast<double>(std::fabs(P(w, 7).y)), 1.5 * std::sqrt(3.0), 1e-12);
  // A centre with a point that is not on its circle.
  Apply(w, InputDialogId::CircleDivision, {"AC", "60.0"});
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NO_SUCH_SEGMENT));
  EXPECT_EQ(w.Points().LastPoint(), 7);
}

TEST_F(SharedCommandsTest, DeletingLines) {
  TKest2Win& w = TriangleWindow();
  ASSERT_TRUE(RunWithText(w, CM_DELETE_LINES, "AB"));
  const auto& segments = w.Figure().Objects().segments;
  EXPECT_EQ(segments[0].alive, 0);
  EXPECT_EQ(segments[1].alive, 1);
  EXPECT_EQ(w.History().DoneList().back().code, STEP_DELETE_LINE);
  // A list that names no line says so and makes no step.
  const std::size_t steps = w.History().DoneList().size();
  ASSERT_TRUE(RunWithText(w, CM_DELETE_LINES, "AB"));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NO_SUCH_SEGMENT));
  EXPECT_EQ(w.History().DoneList().size(), steps);
  ASSERT_TRUE(w.ExecuteCommand(CM_DELETE_ALL_LINES));
  for (int i = 0; i <= segments.Last(); ++i) EXPECT_EQ(segments[i].alive, 0) << i;
  CommandState state;
  w.QueryCommand(CM_DELETE_LINES, state);
  EXPECT_TRUE(state.enabled);  // the records stay; the enabler goes by the table
}

// The figure of the finished session: a triangle, its centres, a perpendicular and its circles through the menus
// and typed labels, undone to the triangle and redone to the same places.
// Every command of the shared set, chosen from the menu of a figure that enables most of them (the triangle
// 3, 4, 5 with its sides, circumcircle and incircle): a command whose dialog the user closes without an answer
// changes neither the history nor the points. The deletion of all lines, which asks nothing, is left out.
TEST_F(SharedCommandsTest, EveryCommandClosedWithoutAnAnswerChangesNothing) {
  TKest2Win& w = TriangleWindow();
  ASSERT_TRUE(RunWithText(w, CM_CIRCUMCIRCLE, "ABC"));
  ASSERT_TRUE(RunWithText(w, CM_INCIRCLE, "ABC"));
  ASSERT_EQ(w.Figure().Objects().circles.Last(), 1);
  int enabled = 0;
  for (int id : kSharedCommands) {
    if (id == CM_DELETE_ALL_LINES) continue;
    CommandState state;
    w.QueryCommand(id, state);
    if (!state.enabled) continue;
    ++enabled;
    if (backend_.PendingDialogScripts() == 0) backend_.QueueDialog(DialogScript().Dismiss());
    const std::size_t steps = w.History().DoneList().size();
    const int points = w.Points().LastPoint();
    EXPECT_TRUE(w.ExecuteCommand(id)) << id;
    EXPECT_EQ(w.History().DoneList().size(), steps) << id;
    EXPECT_EQ(w.Points().LastPoint(), points) << id;
  }
  // Most of the set is open to this figure.
  EXPECT_GT(enabled, 30);
}

TEST_F(SharedCommandsTest, BuildUndoAndRedoThroughTheMenus) {
  TKest2Win& w = TriangleWindow();
  ASSERT_TRUE(RunWithText(w, CM_CIRCUMCENTER, "ABC"));
  ASSERT_TRUE(RunWithText(w, CM_INCENTER, "ABC"));
  ASSERT_TRUE(RunWithText(w, CM_POLYGON_CENTROID, "ABC"));
  ASSERT_TRUE(w.ExecuteCommand(CM_ALTITUDES));
  Apply(w, InputDialogId::Altitude, {"AC", "B"});
  ASSERT_EQ(w.History().DoneList().size(), 5u) << LastBoxText(backend_);
  std::vector<Point2> before;
  for (int i = 0; i <= w.Points().LastPoint(); ++i) before.push_back(P(w, i));
  ExpectAt(before[3], {1.5L, 2});
  ExpectAt(before[4], {2, 1});
  ExpectAt(before[5], {2, 4.0L / 3});
  ExpectAt(before[6], {1.08L, 1.44L});
  // The circumcircle about the hypotenuse's midpoint with radius 2.5, the incircle about (2, 1) with radius 1.
  ASSERT_TRUE(RunWithText(w, CM_CIRCUMCIRCLE, "ABC"));
  ASSERT_TRUE(RunWithText(w, CM_INCIRCLE, "ABC"));
  const auto& circles = w.Figure().Objects().circles;
  ASSERT_EQ(circles.Last(), 1) << LastBoxText(backend_);
  struct Circle {
    Point2 centre;
    Real radius;
  } want[] = {{{1.5L, 2}, 2.5L}, {{2, 1}, 1}};
  auto expectCircles = [&] {
    for (int k = 0; k < 2; ++k) {
      const CircleRecord& c = circles[k];
      ExpectAt(P(w, c.centre), want[k].centre);
      const Point2 r = P(w, c.points[0]) - P(w, c.centre);
      EXPECT_NEAR(static_cast<double>(std::hypot(r.x, r.y)), static_cast<double>(want[k].radius), 1e-12) << k;
    }
  };
  expectCircles();
  const int last = w.Points().LastPoint();
  for (int i = 7; i <= last; ++i) before.push_back(P(w, i));
  const std::size_t steps = w.History().DoneList().size();
  for (std::size_t k = 1; k < steps; ++k) ASSERT_TRUE(w.ExecuteCommand(CM_UNDO));
  EXPECT_EQ(w.Points().LastPoint(), 2);
  EXPECT_EQ(circles.Last(), -1);
  for (std::size_t k = 1; k < steps; ++k) ASSERT_TRUE(w.ExecuteCommand(CM_REDO));
  ASSERT_EQ(w.Points().LastPoint(), last);
  for (int i = 0; i <= last; ++i) ExpectAt(P(w, i), before[static_cast<std::size_t>(i)]);
  expectCircles();
}

// F7 repeats the last transformation only when the repeat works: a failed repeat commits nothing and gives back
// what it reserved. The transformation here is a stand-in that moves nothing and makes one point.
short StandInTranslation(StepRun& run) {
  if (run.step.variant == 1 && run.step.reals[0] > 0) return ERR_CONTRADICTORY_DATA;
  return run.Figure().AddPointAt(AsPosition(Point2{1, 1}), -1) >= 0 ? short{0} : short{6};
}
constexpr StepRow kTranslationStandIn[] = {
    {.code = STEP_TRANSLATION, .history = HT_COUNT, .reserves = Reserves(1), .execute = StandInTranslation},
};

// A figure of the shared steps only (a plane figure computes real translations).
class TranslatingFigure : public BaseFigure {
 public:
  TranslatingFigure() : BaseFigure(FigureGeometry::Euclidean) {
    EXPECT_TRUE(BindSteps(MakeStepFamily("stand-in", kTranslationStandIn)));
  }
};

TEST_F(SharedCommandsTest, AgainRepeatsOnlyAWorkingTransformation) {
  TKest11Win w(nullptr, "lik", std::make_unique<TranslatingFigure>());
  w.Create();
  w.SetFrame({0, 0, 400, 400});
  w.Show();
  ConstructionStep step;
  NewConstructionStep(step, STEP_TRANSLATION);
  step.reals[0] = 1;  // its repeats fail
  ASSERT_EQ(w.ExecuteStep(step), 0);
  CommandState state;
  w.QueryCommand(CM_AGAIN, state);
  EXPECT_TRUE(state.enabled);
  const std::size_t boxes = Boxes();
  ASSERT_TRUE(w.ExecuteCommand(CM_AGAIN));
  EXPECT_EQ(w.History().DoneList().size(), 1u);
  EXPECT_EQ(w.Points().LastPoint(), 0);  // the point the failed repeat reserved is given back
  EXPECT_EQ(Boxes(), boxes + 1);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_CONTRADICTORY_DATA));
  // A transformation that repeats: one more step, marked as a repeat.
  NewConstructionStep(step, STEP_TRANSLATION);
  ASSERT_EQ(w.ExecuteStep(step), 0);
  ASSERT_TRUE(w.ExecuteCommand(CM_AGAIN));
  ASSERT_EQ(w.History().DoneList().size(), 3u);
  EXPECT_EQ(w.History().DoneList().back().variant, 1);
  EXPECT_EQ(w.Points().LastPoint(), 2);
  w.Destroy();
}

// The save question comes for a modified figure whatever work it holds, points or not: a figure of texts, measure
// texts, fills, user functions or a notebook text alone is not dropped unasked.
TEST_F(SharedCommandsTest, SaveQuestionForEveryKindOfWork) {
  struct Case {
    const char* name;
    void (*add)(TKest2Win&);
    bool asks;
  } cases[] = {
      {"a free text", [](TKest2Win& w) { w.Texts().push_back(TextItem{}); }, true},
      {"a measure text", [](TKest2Win& w) { w.ValueTexts().push_back(TextItem{}); }, true},
      {"a fill", [](TKest2Win& w) { w.Fills().push_back(FillPolygon{}); }, true},
      {"a user function", [](TKest2Win& w) { w.Figure().Evaluator().Functions().Append("F", "X*X"); }, true},
      {"a notebook text",
       [](TKest2Win& w) {
         ASSERT_NE(w.NoteWindow(), nullptr);
         w.NoteWindow()->SetNotebookText("bilješka");
       },
       true},
      {"a point", [](TKest2Win& w) { Free(w, {1, 1}); }, true},
  };
  for (const Case& c : cases) {
    TKest2Win& w = NewWindow(0, true);
    c.add(w);
    w.SetModified();
    const std::size_t questions = backend_.Dialogs().size();
    if (c.asks) backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::NO));
    EXPECT_TRUE(w.QuerySaveChanges()) << c.name;  // "ne": the work may go
    ASSERT_EQ(backend_.Dialogs().size(), questions + (c.asks ? 1 : 0)) << c.name;
  }
}

}  // namespace
