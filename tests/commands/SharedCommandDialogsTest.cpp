// The dialogs of the shared command set that stay open: the pick-a-curve dialogs and the construction-input
// dialogs of relative points and common perpendiculars, run as a user runs them: the menu command of a real plane
// (or hyperbolic) document window on the headless back end opens the dialog, lines of its lists are clicked,
// texts typed and its buttons pressed. Expected positions are worked out by hand in each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "figwin/TDoUndoDlg.h"
#include "commands/TKest11Win.h"
#include "commands/TNonLinDlg.h"
#include "figure/StepCodes.h"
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

constexpr double kNear = 1e-9;

class SharedCommandDialogsTest : public ::testing::Test {
 protected:
  SharedCommandDialogsTest() { SetCurrentBackend(&backend_); }
  ~SharedCommandDialogsTest() override {
    for (auto& w : windows_) {
      if (w->IsCreated()) w->Destroy();
    }
    windows_.clear();
    SetCurrentBackend(nullptr);
  }

  TKest2Win& NewWindow(int hyperbolic = 0) {
    windows_.push_back(std::make_unique<TKest2Win>(nullptr, "lik", hyperbolic));
    TKest2Win& w = *windows_.back();
    w.Create();
    w.SetFrame({0, 0, 400, 400});
    w.Show();
    w.PaintPicture();
    return w;
  }

  // The circle about c through p; its number.
  static int Circle(TKest2Win& w, short c, short p) {
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {c, p, -1, 0, 0, 0})), 0);
    return w.Figure().Objects().circles.Last();
  }
  static void Segment(TKest2Win& w, short a, short b) {
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {a, b, -1, 0, 0, 0})), 0);
  }

  HeadlessDialog& Native(Dialog* dialog) {
    EXPECT_NE(dialog, nullptr);
    return *backend_.NativeOf(*dialog);
  }
  std::size_t Boxes() const { return backend_.MessageBoxes().size(); }

  // Whether some alive point stands at p.
  static bool PointAt(TKest2Win& w, Point2 p) {
    const PointTables& points = w.Points();
    for (int i = 0; i <= points.LastPoint(); ++i) {
      if (!points.PointExists(i)) continue;
      const Point2 q = w.Figure().Plane(i);
      if (std::fabs(static_cast<double>(q.x - p.x)) < kNear && std::fabs(static_cast<double>(q.y - p.y)) < kNear) {
        return true;
      }
    }
    return false;
  }
  // The radii of the alive circles.
  static std::vector<double> Radii(TKest2Win& w) {
    std::vector<double> radii;
    const FigureObjectTables& objects = w.Figure().Objects();
    for (int k = 0; k <= objects.circles.Last(); ++k) {
      const CircleRecord& c = objects.circles[k];
      if (c.alive == 0) continue;
      const Point2 d = w.Figure().Plane(c.points[0]) - w.Figure().Plane(c.centre);
      radii.push_back(std::sqrt(static_cast<double>(d.x * d.x + d.y * d.y)));
    }
    return radii;
  }
  static bool HasRadius(TKest2Win& w, double r) {
    for (double x : Radii(w)) {
      if (std::fabs(x - r) < kNear) return true;
    }
    return false;
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::vector<std::unique_ptr<TKest2Win>> windows_;
};

// The line y = 3 through C(-10, 3) and D(10, 3) meets the circle about A(0, 0) through B(5, 0) at (-4, 3) and
// (4, 3); "poništi" takes the step back.
TEST_F(SharedCommandDialogsTest, LineCircleThroughTheMenuAndBack) {
  TKest2Win& w = NewWindow();
  const short a = Free(w, {0, 0});
  const short b = Free(w, {5, 0});
  Circle(w, a, b);
  const short c = Free(w, {-10, 3});
  const short d = Free(w, {10, 3});
  Segment(w, c, d);
  ASSERT_TRUE(w.ExecuteCommand(CM_INTERSECT_LINE_CIRCLE));
  HeadlessDialog& dialog = Native(w.LineCircleDialog());
  EXPECT_EQ(dialog.ResourceName(), "INTLC");
  // The first line is proposed, and the one circle needs no choice.
  EXPECT_EQ(dialog.ControlText(CURVE_LISTS::EDIT), "CD");
  EXPECT_EQ(dialog.ListCount(CURVE_LISTS::FIRST_LIST), 1);
  const std::size_t steps = w.History().DoneList().size();
  dialog.Press(CURVE_LISTS::DRAW);
  ASSERT_EQ(w.History().DoneList().size(), steps + 1);
  EXPECT_EQ(w.History().DoneList().back().code, STEP_LINE_CIRCLE_INTERSECTION);
  EXPECT_EQ(w.Points().LastPoint(), 5);
  EXPECT_TRUE(PointAt(w, {-4, 3}));
  EXPECT_TRUE(PointAt(w, {4, 3}));
  dialog.Press(CURVE_LISTS::UNDO);
  EXPECT_EQ(w.History().DoneList().size(), steps);
  EXPECT_EQ(w.Points().LastPoint(), 3);
}

// Refusals of the line-circle dialog: each leaves the figure and its history as they were and shows one message.
TEST_F(SharedCommandDialogsTest, LineCircleRefusalsChangeNothing) {
  TKest2Win& w = NewWindow();
  const short a = Free(w, {0, 0});
  const short b = Free(w, {5, 0});
  Circle(w, a, b);
  Circle(w, b, a);
  const short c = Free(w, {-10, 30});
  const short d = Free(w, {10, 30});
  Segment(w, c, d);
  ASSERT_TRUE(w.ExecuteCommand(CM_INTERSECT_LINE_CIRCLE));
  HeadlessDialog& dialog = Native(w.LineCircleDialog());
  struct Case {
    const char* name;
    int line;  // list line clicked, -1 none
    const char* text;
    short status;
  } cases[] = {
      {"two circles, none chosen", -1, "CD", ERR_CHOOSE},
      {"one label", 0, "C", ERR_UNINTELLIGIBLE},
      {"no segment joins the points", 0, "AC", ERR_UNINTELLIGIBLE},
      {"a label that names no point", 0, "CX", ERR_UNINTELLIGIBLE},
      {"the line misses the circle", 0, "CD", ERR_NOT_FOUND},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    dialog.Select(CURVE_LISTS::FIRST_LIST, k.line);
    dialog.Type(CURVE_LISTS::EDIT, k.text);
    const std::size_t steps = w.History().DoneList().size();
    const int points = w.Points().LastPoint();
    const std::size_t boxes = Boxes();
    dialog.Press(CURVE_LISTS::DRAW);
    EXPECT_EQ(w.History().DoneList().size(), steps);
    EXPECT_EQ(w.Points().LastPoint(), points);
    EXPECT_EQ(w.History().RedoList().size(), 0u);
    ASSERT_EQ(Boxes(), boxes + 1);
    EXPECT_EQ(LastBoxText(backend_), StatusBoxText(k.status));
  }
}

// A figure with a circle but no line: the command waits for a line, and the dialog (kept open while the lines
// were deleted, say) shows "ne može naći" in its line edit.
TEST_F(SharedCommandDialogsTest, LineCircleWithoutLinesSaysSo) {
  TKest2Win& w = NewWindow();
  Circle(w, Free(w, {0, 0}), Free(w, {1, 0}));
  CommandState state;
  w.QueryCommand(CM_INTERSECT_LINE_CIRCLE, state);
  EXPECT_FALSE(state.enabled);
  TLCIntDlg dialog(w, 0);
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(Cp1250ToUtf8(dialog.ControlText(CURVE_LISTS::EDIT)), StatusBoxText(ERR_NOT_FOUND));
  dialog.Destroy();
}

// Circles about A(0, 0) through B(5, 0) and about C(6, 0) through D(11, 0) meet at (3, 4) and (3, -4).
TEST_F(SharedCommandDialogsTest, CircleCircleThroughTheMenu) {
  TKest2Win& w = NewWindow();
  const int first = Circle(w, Free(w, {0, 0}), Free(w, {5, 0}));
  const int second = Circle(w, Free(w, {6, 0}), Free(w, {11, 0}));
  ASSERT_TRUE(w.ExecuteCommand(CM_INTERSECT_CIRCLE_CIRCLE));
  HeadlessDialog& dialog = Native(w.CircleCircleDialog());
  EXPECT_EQ(dialog.ResourceName(), "INTCC");
  ASSERT_EQ(dialog.ListCount(CURVE_LISTS::FIRST_LIST), 2);
  ASSERT_EQ(dialog.ListCount(CURVE_LISTS::SECOND_LIST), 2);
  // The same circle twice, and a list without a choice, are refused.
  dialog.Select(CURVE_LISTS::FIRST_LIST, first);
  dialog.Select(CURVE_LISTS::SECOND_LIST, first);
  dialog.Press(CURVE_LISTS::DRAW);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NOTHING_TO_DO));
  dialog.Select(CURVE_LISTS::SECOND_LIST, -1);
  dialog.Press(CURVE_LISTS::DRAW);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_CHOOSE));
  EXPECT_EQ(w.Points().LastPoint(), 3);
  dialog.Select(CURVE_LISTS::SECOND_LIST, second);
  dialog.Press(CURVE_LISTS::DRAW);
  EXPECT_EQ(w.History().DoneList().back().code, STEP_CIRCLE_CIRCLE_INTERSECTION);
  EXPECT_TRUE(PointAt(w, {3, 4}));
  EXPECT_TRUE(PointAt(w, {3, -4}));
  // Now they share two points: nothing more to make.
  const std::size_t boxes = Boxes();
  dialog.Press(CURVE_LISTS::DRAW);
  ASSERT_EQ(Boxes(), boxes + 1);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_POINT_ALREADY_LABELLED));
}

// Unit circles about (0, 0) and (4, 0): the outer tangents touch at (0, ±1) and (4, ±1); the inner ones cross at
// (2, 0) and touch the first circle at (1/2, ±√3/2).
TEST_F(SharedCommandDialogsTest, CommonTangentsOuterAndInner) {
  TKest2Win& w = NewWindow();
  const int first = Circle(w, Free(w, {0, 0}), Free(w, {1, 0}));
  const int second = Circle(w, Free(w, {4, 0}), Free(w, {5, 0}));
  ASSERT_TRUE(w.ExecuteCommand(CM_TANGENTS_CIRCLE_CIRCLE));
  HeadlessDialog& dialog = Native(w.CircleTangentDialog());
  EXPECT_EQ(dialog.ResourceName(), "TANCC");
  dialog.Select(CURVE_LISTS::FIRST_LIST, first);
  dialog.Select(CURVE_LISTS::SECOND_LIST, second);
  dialog.Press(CURVE_LISTS::DRAW);
  EXPECT_EQ(w.History().DoneList().back().code, STEP_COMMON_TANGENTS);
  for (Point2 p : {Point2{0, 1}, Point2{0, -1}, Point2{4, 1}, Point2{4, -1}}) EXPECT_TRUE(PointAt(w, p));
  dialog.Check(CURVE_LISTS::CHECK, true);
  dialog.Press(CURVE_LISTS::DRAW);
  const double h = std::sqrt(3.0) / 2;
  EXPECT_TRUE(PointAt(w, {0.5L, static_cast<Real>(h)}));
  EXPECT_TRUE(PointAt(w, {0.5L, static_cast<Real>(-h)}));
  EXPECT_TRUE(PointAt(w, {3.5L, static_cast<Real>(h)}));
  // "poništi" takes back the inner tangents only.
  dialog.Press(CURVE_LISTS::UNDO);
  EXPECT_FALSE(PointAt(w, {0.5L, static_cast<Real>(h)}));
  EXPECT_TRUE(PointAt(w, {0, 1}));
}

// From P(13, 0) to the circle of radius 5 about the origin: the touch points are (25/13, ±60/13). A point of the
// circle's list gets the tangent at it. "poništi" goes with the newest step of the dialog while it is the last.
TEST_F(SharedCommandDialogsTest, TangentsFromAPointAndTheirUndo) {
  TKest2Win& w = NewWindow();
  const short o = Free(w, {0, 0});
  const short b = Free(w, {5, 0});
  Circle(w, o, b);
  Free(w, {13, 0});
  ASSERT_TRUE(w.ExecuteCommand(CM_TANGENTS_POINT_CIRCLE));
  TCurvPtDlg* tangents = w.PointCircleTangentDialog();
  HeadlessDialog& dialog = Native(tangents);
  EXPECT_EQ(dialog.ControlText(CURVE_LISTS::EDIT), "C");  // the last point
  EXPECT_FALSE(tangents->CanUndo());
  dialog.Press(CURVE_LISTS::DRAW);
  EXPECT_EQ(w.History().DoneList().back().code, STEP_TANGENTS_FROM_POINT);
  EXPECT_TRUE(PointAt(w, {25.0L / 13, 60.0L / 13}));
  EXPECT_TRUE(PointAt(w, {25.0L / 13, -60.0L / 13}));
  // B lies on the circle: the one tangent at B.
  const int segments = w.Figure().Objects().segments.Last();
  dialog.Type(CURVE_LISTS::EDIT, "B");
  dialog.Press(CURVE_LISTS::DRAW);
  EXPECT_EQ(w.History().DoneList().back().code, STEP_TANGENT_AT_POINT);
  EXPECT_EQ(w.Figure().Objects().segments.Last(), segments + 1);
  ASSERT_EQ(tangents->MadeCodes().size(), 2u);
  EXPECT_TRUE(tangents->CanUndo());
  EXPECT_TRUE(dialog.Control(CURVE_LISTS::UNDO)->enabled);
  dialog.Press(CURVE_LISTS::UNDO);
  EXPECT_EQ(w.History().DoneList().back().code, STEP_TANGENTS_FROM_POINT);
  EXPECT_TRUE(tangents->CanUndo());
  // Another step on top: the dialog no longer offers to take back its own.
  Free(w, {20, 20});
  EXPECT_FALSE(tangents->CanUndo());
  const std::size_t steps = w.History().DoneList().size();
  dialog.Press(CURVE_LISTS::UNDO);
  EXPECT_EQ(w.History().DoneList().size(), steps);
  // Refusals: an unknown point, a point at the centre (no tangent).
  for (const char* text : {"X", "A"}) {
    const std::size_t boxes = Boxes();
    dialog.Type(CURVE_LISTS::EDIT, text);
    dialog.Press(CURVE_LISTS::DRAW);
    EXPECT_EQ(w.History().DoneList().size(), steps) << text;
    EXPECT_EQ(Boxes(), boxes + 1) << text;
  }
}

// "briši" deletes the circle, marks its line "brisano", refuses it a second time and "poništi brisanje" brings it
// back.
TEST_F(SharedCommandDialogsTest, DeleteCircleAndBringItBack) {
  TKest2Win& w = NewWindow();
  const int circle = Circle(w, Free(w, {0, 0}), Free(w, {2, 0}));
  ASSERT_TRUE(w.ExecuteCommand(CM_DELETE_CIRCLES));
  HeadlessDialog& dialog = Native(w.DeleteCircleDialog());
  dialog.Press(CURVE_LISTS::DELETE);
  EXPECT_EQ(w.Figure().Objects().circles[circle].alive, 0);
  EXPECT_EQ(w.History().DoneList().back().code, STEP_DELETE_CIRCLE);
  const std::string line = Cp1250ToUtf8(dialog.ListItem(CURVE_LISTS::FIRST_LIST, 0));
  EXPECT_NE(line.find("[brisano]"), std::string::npos) << line;
  dialog.Press(CURVE_LISTS::DELETE);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NOT_FOUND));
  dialog.Press(CURVE_LISTS::UNDO);
  EXPECT_NE(w.Figure().Objects().circles[circle].alive, 0);
  EXPECT_EQ(Cp1250ToUtf8(dialog.ListItem(CURVE_LISTS::FIRST_LIST, 0)).find("[brisano]"), std::string::npos);
}

// Circles of radii 2, 3 and 1 about (0, 0), (5, 0) and (9/5, 12/5) touch in pairs. By Descartes' theorem the
// curvatures of the Soddy circles are 1/2 + 1/3 + 1 ± 2·√(1/6 + 1/3 + 1/2) = 23/6 and -1/6: radii 6/23 and 6.
TEST_F(SharedCommandDialogsTest, SoddyCirclesOfThreeChosenCircles) {
  TKest2Win& w = NewWindow();
  const short a = Free(w, {0, 0});
  const short ab = Free(w, {2, 0});
  const short b = Free(w, {5, 0});
  const short c = Free(w, {1.8L, 2.4L});
  const short ca = Free(w, {1.2L, 1.6L});
  Circle(w, a, ab);
  Circle(w, b, ab);
  Circle(w, c, ca);
  ASSERT_TRUE(w.ExecuteCommand(CM_SODDY_CIRCLES));
  TSoddyDlg* soddy = w.SoddyDialog();
  HeadlessDialog& dialog = Native(soddy);
  // Two chosen: asked for three, nothing made.
  dialog.Select(CURVE_LISTS::FIRST_LIST, 0);
  dialog.Select(CURVE_LISTS::FIRST_LIST, 2);
  EXPECT_EQ(dialog.ListItem(CURVE_LISTS::FIRST_LIST, 0).rfind("* ", 0), 0u);
  const std::size_t steps = w.History().DoneList().size();
  dialog.Press(CURVE_LISTS::DRAW);
  EXPECT_EQ(w.History().DoneList().size(), steps);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_CHOOSE));
  // A click on a chosen line lets it go again.
  dialog.Select(CURVE_LISTS::FIRST_LIST, 2);
  EXPECT_EQ(soddy->Chosen(), std::vector<int>{0});
  dialog.Select(CURVE_LISTS::FIRST_LIST, 2);
  dialog.Select(CURVE_LISTS::FIRST_LIST, 1);
  dialog.Press(CURVE_LISTS::DRAW);
  ASSERT_EQ(w.History().DoneList().size(), steps + 1);
  EXPECT_EQ(w.History().DoneList().back().code, STEP_SODDY_CIRCLES);
  EXPECT_TRUE(HasRadius(w, 6.0 / 23.0));
  EXPECT_TRUE(HasRadius(w, 6.0));
}

// The enabling rules of the curve commands against the figure: no circle, one circle, two circles and a line.
TEST_F(SharedCommandDialogsTest, EnablingRulesFollowTheCurves) {
  struct Rule {
    int id;
    bool empty;
    bool oneCircle;
    bool twoCirclesAndLine;
  } rules[] = {
      {CM_INTERSECT_CIRCLE_CIRCLE, false, false, true},  {CM_INTERSECT_LINE_CIRCLE, false, false, true},
      {CM_INTERSECT_LINE_CONIC, false, false, false},    {CM_TANGENTS_POINT_CIRCLE, false, true, true},
      {CM_TANGENTS_CIRCLE_CIRCLE, false, false, true},   {CM_TANGENTS_POINT_CONIC, false, false, false},
      {CM_SODDY_CIRCLES, false, false, true},            {CM_DELETE_CIRCLES, false, true, true},
      // No plane window makes polar triangles (a construction of the sphere).
      {CM_POLAR_TRIANGLE, false, false, false},
  };
  for (int hyperbolic : {0, 1}) {
    TKest2Win& w = NewWindow(hyperbolic);
    const Real s = hyperbolic != 0 ? 0.1L : 1;
    auto expect = [&](int column) {
      for (const Rule& r : rules) {
        CommandState state;
        w.QueryCommand(r.id, state);
        const bool want = column == 0 ? r.empty : column == 1 ? r.oneCircle : r.twoCirclesAndLine;
        EXPECT_EQ(state.enabled, want) << "command " << r.id << ", figure " << column << ", kind " << hyperbolic;
      }
    };
    expect(0);
    const short a = Free(w, {0, 0});
    const short b = Free(w, {2 * s, 0});
    Circle(w, a, b);
    expect(1);
    Circle(w, b, a);
    Segment(w, Free(w, {-3 * s, s}), Free(w, {3 * s, s}));
    expect(2);
  }
}

// Points by relative coordinates in the triangle A(0, 0), B(4, 0), C(0, 3) with the side AB drawn: a quarter of
// the way from A to B is (1, 0); A + (B - A)/2 + (C - A)/3 is (2, 1).
TEST_F(SharedCommandDialogsTest, PointsByRelativeCoordinates) {
  TKest2Win& w = NewWindow();
  const short a = Free(w, {0, 0});
  const short b = Free(w, {4, 0});
  Free(w, {0, 3});
  Segment(w, a, b);
  ASSERT_TRUE(w.ExecuteCommand(CM_RELATIVE_POINT1));
  TDoUndoDlg* onSegment = w.InputDialog(InputDialogId::RelativeOnSegment);
  HeadlessDialog& first = Native(onSegment);
  EXPECT_EQ(first.ControlText(INPUT::EDITS.At(0)), "BC");  // the last two points
  EXPECT_EQ(first.ControlText(INPUT::EDITS.At(1)), "1/2");
  struct Case {
    const char* name;
    const char* labels;
    short status;
  } refusals[] = {
      {"no segment joins them", "AC", ERR_NO_SUCH_SEGMENT},
      {"the same point twice", "AA", ERR_LABEL_EXISTS},
      {"a label that names no point", "AX", ERR_NOT_FOUND},
  };
  for (const Case& k : refusals) {
    SCOPED_TRACE(k.name);
    const std::size_t steps = w.History().DoneList().size();
    first.Type(INPUT::EDITS.At(0), k.labels);
    first.Press(INPUT::DO);
    EXPECT_EQ(w.History().DoneList().size(), steps);
    EXPECT_EQ(w.Points().LastPoint(), 2);
    EXPECT_EQ(LastBoxText(backend_), StatusBoxText(k.status));
  }
  first.Type(INPUT::EDITS.At(0), "AB");
  first.Type(INPUT::EDITS.At(1), "1/4");
  first.Press(INPUT::DO);
  EXPECT_EQ(w.History().DoneList().back().code, STEP_POINT_ON_SEGMENT);
  EXPECT_TRUE(PointAt(w, {1, 0}));

  ASSERT_TRUE(w.ExecuteCommand(CM_RELATIVE_POINT2));
  HeadlessDialog& second = Native(w.InputDialog(InputDialogId::RelativeInTriangle));
  EXPECT_EQ(second.ControlText(INPUT::EDITS.At(1)), "1/3");
  second.Type(INPUT::EDITS.At(0), "ABC");
  second.Type(INPUT::EDITS.At(1), "1/2");
  second.Type(INPUT::EDITS.At(2), "1/3");
  second.Press(INPUT::DO);
  EXPECT_EQ(w.History().DoneList().back().code, STEP_POINT_IN_TRIANGLE);
  EXPECT_TRUE(PointAt(w, {2, 1}));
}

// In the Poincaré disk the lines through (±1/2, 3/10) and through (±1/2, -3/10) are arcs symmetric in both axes,
// so their common perpendicular lies on the y-axis. The first arc's circle has its centre (0, c) on the y-axis and
// meets the rim at right angles: c² = 1 + r² and 1/4 + (3/10 - c)² = r² give c = 1.34/0.6; the foot is (0, c - r).
TEST_F(SharedCommandDialogsTest, CommonPerpendicularInTheHyperbolicPlane) {
  TKest2Win& w = NewWindow(1);
  Segment(w, Free(w, {-0.5L, 0.3L}), Free(w, {0.5L, 0.3L}));
  Segment(w, Free(w, {-0.5L, -0.3L}), Free(w, {0.5L, -0.3L}));
  ASSERT_TRUE(w.ExecuteCommand(CM_COMMON_PERPENDICULAR));
  HeadlessDialog& dialog = Native(w.InputDialog(InputDialogId::CommonPerpendicular));
  // The two lines are proposed by their end points, in the order in which they stand along each arc.
  auto sorted = [](std::string text) {
    std::sort(text.begin(), text.end());
    return text;
  };
  EXPECT_EQ(sorted(dialog.ControlText(INPUT::EDITS.At(0))), "AB");
  EXPECT_EQ(sorted(dialog.ControlText(INPUT::EDITS.At(1))), "CD");
  // The same line twice has no common perpendicular; a pair that no segment joins is no line.
  for (const char* second : {"AB", "AC"}) {
    const std::size_t steps = w.History().DoneList().size();
    dialog.Type(INPUT::EDITS.At(1), second);
    dialog.Press(INPUT::DO);
    EXPECT_EQ(w.History().DoneList().size(), steps) << second;
  }
  dialog.Type(INPUT::EDITS.At(1), "CD");
  dialog.Press(INPUT::DO);
  EXPECT_EQ(w.History().DoneList().back().code, STEP_COMMON_PERPENDICULAR);
  const Real c = 1.34L / 0.6L;
  const Real foot = c - std::sqrt(c * c - 1);
  EXPECT_TRUE(PointAt(w, {0, foot}));
  EXPECT_TRUE(PointAt(w, {0, -foot}));
  // The Euclidean plane has no such construction: the command stays off.
  TKest2Win& plane = NewWindow();
  Segment(plane, Free(plane, {0, 0}), Free(plane, {1, 0}));
  Segment(plane, Free(plane, {0, 1}), Free(plane, {1, 2}));
  CommandState state;
  plane.QueryCommand(CM_COMMON_PERPENDICULAR, state);
  EXPECT_FALSE(state.enabled);
}

// The marker of every point follows the last point's through the five kinds; the letters are shown and hidden
// together; the label offsets of all points go to 0 (labels over the vertices) and back to 10.
TEST_F(SharedCommandDialogsTest, LabelsAndMarkersOfAllPoints) {
  TKest2Win& w = NewWindow();
  Free(w, {0, 0});
  CommandState cover;
  w.QueryCommand(CM_COVER_VERTICES, cover);
  EXPECT_FALSE(cover.enabled);  // one point: nothing to cover
  Free(w, {1, 0});
  Free(w, {0, 1});
  w.QueryCommand(CM_COVER_VERTICES, cover);
  EXPECT_TRUE(cover.enabled);
  PointTables& points = w.Points();
  points.LabelRecord(0).marker = 4;
  // The last point's marker (the default 2) decides: 3, 4, then round to 0.
  for (short want : {3, 4, 0}) {
    ASSERT_TRUE(w.ExecuteCommand(CM_POINT_SHAPE));
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(points.LabelRecord(i).marker, want) << i;
  }
  ASSERT_TRUE(w.ExecuteCommand(CM_LETTERS));
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(points.LabelRecord(i).shown, 0) << i;
  ASSERT_TRUE(w.ExecuteCommand(CM_LETTERS));
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(points.LabelRecord(i).shown, 1) << i;
  points.LabelRecord(1).offsetX = 25;
  ASSERT_TRUE(w.ExecuteCommand(CM_COVER_VERTICES));
  for (int i : {0, 1, 2, LAST_POINT_SLOT}) {
    EXPECT_EQ(points.LabelRecord(i).offsetX, 0) << i;
    EXPECT_EQ(points.LabelRecord(i).offsetY, 0) << i;
  }
  ASSERT_TRUE(w.ExecuteCommand(CM_SHOW_VERTICES));
  EXPECT_EQ(points.LabelRecord(1).offsetX, 10);
  EXPECT_EQ(points.LabelRecord(LAST_POINT_SLOT).offsetY, 10);
  EXPECT_TRUE(w.IsModified());
}

// The grain takes a positive whole number only; anything else is "pozitivna vrijednost?" and changes nothing.
TEST_F(SharedCommandDialogsTest, GrainSizeTakesPositiveWholeNumbers) {
  TKest2Win& w = NewWindow();
  EXPECT_EQ(w.figureOptions.grainSize, 2);
  struct Case {
    const char* typed;
    int16_t grain;  // afterwards
    bool refused;
  } cases[] = {{"5", 5, false}, {"0", 5, true}, {"-3", 5, true}, {"x", 5, true}, {" 7 ", 7, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    const std::size_t boxes = Boxes();
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, k.typed).Press(kOkButton));
    ASSERT_TRUE(w.ExecuteCommand(CM_GRAIN_SIZE));
    EXPECT_EQ(w.figureOptions.grainSize, k.grain);
    EXPECT_EQ(Boxes(), boxes + (k.refused ? 1 : 0));
    if (k.refused) {
      EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NOT_POSITIVE));
    }
  }
}

// The history's header: offered once the figure has a step, cut to 59 characters.
TEST_F(SharedCommandDialogsTest, HistoryHeader) {
  TKest2Win& w = NewWindow();
  CommandState state;
  w.QueryCommand(CM_HEADER, state);
  EXPECT_FALSE(state.enabled);
  Free(w, {0, 0});
  w.QueryCommand(CM_HEADER, state);
  EXPECT_TRUE(state.enabled);
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "trokut 3-4-5").Press(kOkButton));
  ASSERT_TRUE(w.ExecuteCommand(CM_HEADER));
  EXPECT_EQ(w.Figure().Title(), "trokut 3-4-5");
  // Cancel keeps it.
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "drugo").Press(kCancelButton));
  ASSERT_TRUE(w.ExecuteCommand(CM_HEADER));
  EXPECT_EQ(w.Figure().Title(), "trokut 3-4-5");
  w.Figure().SetTitle(std::string(70, 'a'));
  EXPECT_EQ(w.Figure().Title(), std::string(59, 'a'));
}

// The scale of the slider bars: small steps u and medium steps m with 2 <= u and 1 <= m <= u; a medium step is
// u / m small ones. Refusals are "izvan def. raspona" and leave the scale as it was.
TEST_F(SharedCommandDialogsTest, SliderCalibration) {
  TKest2Win& w = NewWindow();
  struct Case {
    const char* small;
    const char* medium;
    int32_t steps;  // afterwards
    int32_t page;
    bool refused;
  } cases[] = {
      {"2", "2", 2, 1, false},       {"1", "1", 2, 1, true},       {"100", "200", 2, 1, true},
      {"abc", "5", 2, 1, true},      {"100", "0", 2, 1, true},     {"100", "8", 100, 12, false},
      {"3000000000", "2", 100, 12, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.small) + " / " + k.medium);
    const std::size_t boxes = Boxes();
    backend_.QueueDialog(DialogScript("CALIB").Type(CALIB::SMALL_STEPS, k.small).Type(CALIB::MEDIUM_STEPS, k.medium).Press(kOkButton));
    ASSERT_TRUE(w.ExecuteCommand(CM_CALIBRATE_SLIDER));
    EXPECT_EQ(w.sliderScale.steps, k.steps);
    EXPECT_EQ(w.sliderScale.pageStep, k.page);
    EXPECT_EQ(Boxes(), boxes + (k.refused ? 1 : 0));
    if (k.refused) {
      EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_OUT_OF_RANGE));
    }
  }
}

// The parameters linked to the autopilot are those whose names the answer holds, and the menu item is checked
// while one is linked; "Pregledaj tragove" is a check mark that turns on and off.
TEST_F(SharedCommandDialogsTest, AutopilotLinkAndTraceReview) {
  TKest2Win& w = NewWindow();
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "# ?").Press(kOkButton));
  ASSERT_TRUE(w.ExecuteCommand(CM_AUTOPILOT_LINK));
  const std::array<bool, 6> linked{true, false, false, false, false, true};
  EXPECT_EQ(w.animationOptions.linkedSliders, linked);
  // The "Anim" menu shows the link by its check mark, as it opens.
  w.UpdateCommandStates();
  EXPECT_TRUE(w.GetMenu().IsChecked(CM_AUTOPILOT_LINK));
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "").Press(kOkButton));
  ASSERT_TRUE(w.ExecuteCommand(CM_AUTOPILOT_LINK));
  EXPECT_EQ(w.animationOptions.linkedSliders, (std::array<bool, 6>{}));
  w.UpdateCommandStates();
  EXPECT_FALSE(w.GetMenu().IsChecked(CM_AUTOPILOT_LINK));
  CommandState state;
  w.QueryCommand(CM_REVIEW_TRACES, state);
  EXPECT_EQ(state.checked, std::optional<bool>(false));
  ASSERT_TRUE(w.ExecuteCommand(CM_REVIEW_TRACES));
  w.QueryCommand(CM_REVIEW_TRACES, state);
  EXPECT_EQ(state.checked, std::optional<bool>(true));
}

}  // namespace
