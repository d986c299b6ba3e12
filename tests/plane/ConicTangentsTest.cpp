// Tangents from a point to the conics of the plane window's lists, run as the window runs a new step and reached
// through "Ravne crte > Tangente > 3 Toč-konika...": touch points checked against the polar line of the point
// (worked out here from the conic's equation, not by the program's conic routines), the one tangent at a point of
// the conic, the refusals, the slots a tangent keeps when a drag moves its point inside the conic, and the history
// lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "commands/TNonLinDlg.h"
#include "figure/ObjectLookup.h"
#include "figure/RecordIo.h"
#include "figure/StepCodes.h"
#include "kernel/Vector2.h"
#include "plane/model/Conics.h"
#include "plane/TConicDlgs.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/PlaneMenus.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"

namespace {

// The conic a x^2 + b y^2 + c x + d y + e = 0 (axes parallel to the coordinate axes), in which the touch points
// of the tangents from P lie on P's polar line a x0 x + b y0 y + c (x + x0) / 2 + d (y + y0) / 2 + e = 0.
struct Equation {
  Real a, b, c, d, e;
  Real At(Point2 p) const { return a * p.x * p.x + b * p.y * p.y + c * p.x + d * p.y + e; }
  Real Polar(Point2 P, Point2 p) const {
    return a * P.x * p.x + b * P.y * p.y + c * (p.x + P.x) / 2 + d * (p.y + P.y) / 2 + e;
  }
};

struct Conic;

class ConicTangents : public PlaneWindowsTest {
 protected:
  // A shown window with the free points of the named conic, then P.
  struct Placed {
    TKest2Win& w;
    const Conic* conic;  // null when no conic has the name
    std::vector<int> points;
    int p;
  };
  Placed Place(const char* conic, Point2 P);

  // A conic of list A (two points, kind 4) or B (three points) at the head of its list.
  static void AddConic(TKestEWin& w, std::vector<short> points, short kind, const char* text) {
    ConicNode node;
    node.a = points[0];
    node.b = points[1];
    node.c = points.size() > 2 ? points[2] : points[1];
    node.kind = kind;
    std::strncpy(node.text, text, CONIC_NODE_TEXT_SIZE - 1);
    uint8_t record[kConicNodeSize] = {};
    EncodeConicNode(node, record);
    (points.size() == 2 ? w.PlaneLists().conicsA : w.PlaneLists().conicsB).Prepend(record);
  }
  static void AddConic5(TKestEWin& w, const short (&points)[5]) {
    Conic5Node node;
    for (int k = 0; k < 5; ++k) node.points[k] = points[k];
    uint8_t record[CONIC5_NODE_FILE_SIZE] = {};
    EncodeConic5Node(node, record);
    w.PlaneLists().conicsC.Prepend(record);
  }
  // The step from P to the conic of `count` points (list kind, points), pen in operands 8..10.
  static ConstructionStep Step(short count, short kind, int p, std::vector<int> conic, const std::string& text) {
    std::vector<short> ops = {count, kind, static_cast<short>(p)};
    for (int q : conic) ops.push_back(static_cast<short>(q));
    ops.resize(8, -1);
    ops.insert(ops.end(), {0, 0, 0});
    return MakeFigureStep(STEP_CONIC_TANGENTS_FROM_POINT, ops, {text});
  }
  // The two point and two segment slots after point p, all dead.
  static void ExpectDeadSlots(TKestEWin& w, int p) {
    EXPECT_EQ(w.Points().LastPoint(), p + 2);
    for (int i = p + 1; i <= w.Points().LastPoint(); ++i) EXPECT_FALSE(w.Points().PointExists(i)) << i;
    EXPECT_EQ(w.Figure().Objects().segments.Last(), 1);
    for (int i = 0; i <= w.Figure().Objects().segments.Last(); ++i) {
      EXPECT_FALSE(w.Figure().Objects().segments[i].alive) << i;
    }
  }
  // The last line without its number and the pen's words.
  std::string Described(TKestEWin& w) {
    const std::string line = LastLine(w);
    const std::size_t from = line.find(' ') + 1;
    return line.substr(from, line.find(" (boja") - from);
  }
  std::string LastLine(TKestEWin& w) {
    const std::string text = Cp1250ToUtf8(w.Figure().HistoryText());
    std::string lines = text.substr(0, text.find_last_not_of("\r\n") + 1);
    return lines.substr(lines.find_last_of('\n') + 1);
  }
};

struct Conic {
  const char* name;
  short count;
  short kind;
  std::vector<Point2> points;
  const char* text;
  Equation equation;
};

// x^2 / 25 + y^2 / 9 = 1 by its foci (+-4, 0) and a vertex, by its foci and e = 0.8, through five points; the
// hyperbola x^2 / 9 - y^2 / 16 = 1; the parabola x^2 = 4 y by its directrix y = -1 and focus (0, 1) and through
// five points; the circle x^2 + y^2 = 25 through five points (its foci coincide).
const Equation kEllipse{9, 25, 0, 0, -225};
const Equation kHyperbola{16, -9, 0, 0, -144};
const Equation kParabola{1, 0, 0, -4, 0};
const Equation kCircle{1, 1, 0, 0, -25};
const std::vector<Conic> kConics = {
    {"ellipse by foci and a point", 3, 0, {{-4, 0}, {4, 0}, {5, 0}}, "1.0", kEllipse},
    {"ellipse by foci and eccentricity", 2, 4, {{-4, 0}, {4, 0}}, "0.8", kEllipse},
    {"ellipse through five points", 5, 0, {{5, 0}, {-5, 0}, {0, 3}, {-4, -1.8L}, {3, 2.4L}}, "0.0", kEllipse},
    {"hyperbola by foci and a point", 3, 2, {{-5, 0}, {5, 0}, {3, 0}}, "1.0", kHyperbola},
    {"hyperbola by foci and eccentricity", 2, 4, {{-5, 0}, {5, 0}}, "5/3", kHyperbola},
    {"parabola by directrix and focus", 3, 1, {{-1, -1}, {1, -1}, {0, 1}}, "1", kParabola},
    {"parabola through five points", 5, 0, {{0, 0}, {2, 1}, {-2, 1}, {4, 4}, {-4, 4}}, "0.0", kParabola},
    {"circle through five points", 5, 0, {{5, 0}, {0, 5}, {-5, 0}, {3, 4}, {4, -3}}, "0.0", kCircle},
};

const Conic* Named(const char* name) {
  for (const Conic& k : kConics) {
    if (std::string(k.name) == name) return &k;
  }
  return nullptr;
}

ConicTangents::Placed ConicTangents::Place(const char* name, Point2 P) {
  const Conic* conic = Named(name);
  TKest2Win& w = ShownWindow();
  std::vector<int> points;
  if (conic != nullptr) {
    for (const Point2 q : conic->points) points.push_back(Free(w, q));
  }
  const int p = Free(w, P);
  return {w, conic, points, p};
}

// From a point outside: two touch points, each on the conic and on P's polar line, two segments from P.
TEST_F(ConicTangents, FromAPointOutsideTheTwoTouchPointsLieOnTheConicAndOnThePolar) {
  const struct {
    const char* conic;
    Point2 P;
  } cases[] = {
      {"ellipse by foci and a point", {0, 5}},        {"ellipse by foci and eccentricity", {7, 1}},
      {"ellipse through five points", {0, 5}},        {"hyperbola by foci and a point", {1, 0}},
      {"hyperbola by foci and eccentricity", {0, 2}}, {"parabola by directrix and focus", {0, -1}},
      {"parabola through five points", {3, 0}},       {"circle through five points", {0, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.conic);
    auto [w, conic, points, p] = Place(c.conic, c.P);
    ASSERT_NE(conic, nullptr);
    ASSERT_EQ(w.ExecuteStep(Step(conic->count, conic->kind, p, points, conic->text)), 0);
    ASSERT_EQ(w.Points().LastPoint(), p + 2);
    ASSERT_EQ(w.Figure().Objects().segments.Last(), 1);
    const Real scale = std::fabs(conic->equation.e) + 1;
    Point2 touch[2];
    for (int k = 0; k < 2; ++k) {
      touch[k] = w.Figure().Plane(p + 1 + k);
      EXPECT_NEAR(static_cast<double>(conic->equation.At(touch[k]) / scale), 0, 1e-9) << k;
      EXPECT_NEAR(static_cast<double>(conic->equation.Polar(c.P, touch[k]) / scale), 0, 1e-9) << k;
      const SegmentRecord& s = w.Figure().Objects().segments[k];
      EXPECT_EQ(s.points[1], p);
      EXPECT_EQ(SegmentLastPoint(s), p + 1 + k);
    }
    EXPECT_GT(static_cast<double>(Distance2(touch[0], touch[1])), 0.1);
  }
}

// A point on the conic: one point on the tangent line through it (open at both ends), the second point and
// segment slots dead.
TEST_F(ConicTangents, FromAPointOnTheConicOneWholeTangentLineAndTheSecondSlotsKept) {
  const struct {
    const char* conic;
    Point2 P;
  } cases[] = {
      {"ellipse by foci and a point", {3, 2.4L}},
      {"hyperbola by foci and a point", {5, 16.0L / 3}},
      {"parabola by directrix and focus", {2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.conic);
    auto [w, conic, points, p] = Place(c.conic, c.P);
    ASSERT_NE(conic, nullptr);
    ASSERT_EQ(w.ExecuteStep(Step(conic->count, conic->kind, p, points, conic->text)), 0);
    ASSERT_EQ(w.Points().LastPoint(), p + 2);
    EXPECT_TRUE(w.Points().PointExists(p + 1));
    EXPECT_FALSE(w.Points().PointExists(p + 2));
    ASSERT_EQ(w.Figure().Objects().segments.Last(), 1);
    const SegmentRecord& line = w.Figure().Objects().segments[0];
    EXPECT_TRUE(line.alive);
    EXPECT_EQ(line.extendsBeforeFirst, 1);
    EXPECT_EQ(line.extendsAfterLast, 1);
    EXPECT_FALSE(w.Figure().Objects().segments[1].alive);
    // The tangent at P is P's polar line.
    const Point2 T = w.Figure().Plane(p + 1);
    EXPECT_NEAR(static_cast<double>(conic->equation.Polar(c.P, T) / (std::fabs(conic->equation.e) + 1)), 0, 1e-9);
    EXPECT_GT(static_cast<double>(Distance2(T, c.P)), 0.1);
  }
}

TEST_F(ConicTangents, RefusalsLeaveTheFigureAsItWas) {
  const struct {
    const char* name;
    const char* conic;
    Point2 P;
    const char* text;  // null: the conic's own
    short status;
  } cases[] = {
      {"inside an ellipse", "ellipse by foci and a point", {1, 1}, nullptr, ERR_NOTHING_TO_DO},
      {"at a focus of an ellipse", "ellipse by foci and a point", {4, 0}, nullptr, ERR_NOTHING_TO_DO},
      {"inside a branch of a hyperbola", "hyperbola by foci and a point", {6, 0}, nullptr, ERR_NOTHING_TO_DO},
      {"inside a parabola", "parabola by directrix and focus", {0, 3}, nullptr, ERR_NOTHING_TO_DO},
      {"eccentricity 0", "ellipse by foci and eccentricity", {7, 1}, "0", ERR_CONTRADICTORY_DATA},
      {"eccentricity 1 by two foci", "ellipse by foci and eccentricity", {7, 1}, "1", ERR_CONTRADICTORY_DATA},
      {"negative eccentricity by a directrix", "parabola by directrix and focus", {0, -1}, "-1",
       ERR_CONTRADICTORY_DATA},
      {"eccentricity that is no number", "parabola by directrix and focus", {0, -1}, "e(", ERR_UNINTELLIGIBLE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [w, conic, points, p] = Place(c.conic, c.P);
    ASSERT_NE(conic, nullptr);
    const std::size_t steps = w.History().DoneList().size();
    EXPECT_EQ(w.ExecuteStep(Step(conic->count, conic->kind, p, points, c.text ? c.text : conic->text)), c.status);
    // Nothing made, and the step's two point and two segment slots kept dead.
    ExpectDeadSlots(w, p);
    EXPECT_EQ(w.History().DoneList().size(), steps);
  }
  // Five points on two crossing lines fix no proper conic; a conic point that is gone is not found.
  TKest2Win& w = ShownWindow();
  std::vector<int> lines;
  for (const Point2 q : std::vector<Point2>{{0, 0}, {1, 1}, {2, 2}, {1, -1}, {2, -2}}) lines.push_back(Free(w, q));
  const int p = Free(w, {5, 0});
  EXPECT_EQ(w.ExecuteStep(Step(5, 0, p, lines, "0.0")), ERR_CONTRADICTORY_DATA);
  ExpectDeadSlots(w, p);
  TKest2Win& other = ShownWindow();
  const int q = Free(other, {5, 0});
  EXPECT_EQ(other.ExecuteStep(Step(3, 0, q, {0, 1, 40}, "1.0")), ERR_NOT_FOUND);
  ExpectDeadSlots(other, q);
}

// A drag that moves P inside the ellipse, or onto it, keeps the step's two point and two segment slots, so the
// objects of later steps keep their numbers; moved out again, both tangents come back.
TEST_F(ConicTangents, ATangentFromAPointDraggedInsideKeepsItsSlots) {
  TKest2Win& w = ShownWindow();
  const int f1 = Free(w, {-4, 0});
  const int f2 = Free(w, {4, 0});
  const int v = Free(w, {5, 0});
  const int p = Free(w, {0, 5});
  ASSERT_EQ(w.ExecuteStep(Step(3, 0, p, {f1, f2, v}, "1.0")), 0);
  const int a = Free(w, {8, 8});
  const int b = Free(w, {9, 9});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {static_cast<short>(a), static_cast<short>(b), -1, 0, 0, 0})),
            0);
  ASSERT_EQ(a, p + 3);
  ASSERT_EQ(w.Figure().Objects().segments.Last(), 2);
  for (const Point2 place : {Point2{0, 1}, Point2{0, 3}, Point2{0, 6}}) {
    SCOPED_TRACE(static_cast<double>(place.y));
    ASSERT_TRUE(w.MoveFreePoint(p, place));
    EXPECT_EQ(w.Points().LastPoint(), b);
    EXPECT_NEAR(static_cast<double>(w.Figure().Plane(a).x), 8, 1e-12);
    EXPECT_EQ(w.Figure().Objects().segments.Last(), 2);
    const SegmentRecord& last = w.Figure().Objects().segments[2];
    EXPECT_TRUE(last.alive);
    EXPECT_EQ(last.points[1], a);
    const int alive = w.Points().PointExists(p + 1) + w.Points().PointExists(p + 2);
    EXPECT_EQ(alive, place.y == 1 ? 0 : place.y == 3 ? 1 : 2);
  }
}

TEST_F(ConicTangents, HistoryLinesNameThePointAndTheConic) {
  TKest2Win& w = ShownWindow();
  std::vector<int> ellipse;
  for (const Point2 q : std::vector<Point2>{{-4, 0}, {4, 0}, {5, 0}}) ellipse.push_back(Free(w, q));  // A B C
  const int p = Free(w, {0, 5});                                                                     // D
  ASSERT_EQ(w.ExecuteStep(Step(3, 0, p, ellipse, "1.0")), 0);                                        // E F
  EXPECT_EQ(Described(w), "DF,DE tangenta na ABC");
  ASSERT_EQ(w.ExecuteStep(Step(2, 4, p, {0, 1}, "0.8")), 0);  // G H
  EXPECT_EQ(Described(w), "DH,DG tangenta na(AB)");
  std::vector<int> five;
  for (const Point2 q : std::vector<Point2>{{-5, 0}, {0, 3}, {-4, -1.8L}, {3, 2.4L}}) five.push_back(Free(w, q));
  // I J K L
  ASSERT_EQ(w.ExecuteStep(Step(5, 0, p, {ellipse[2], five[0], five[1], five[2], five[3]}, "0.0")), 0);  // M N
  EXPECT_EQ(Described(w), "DN,DM tangenta na(CIJKL)");
  const int on = Free(w, {3, -2.4L});                           // O
  ASSERT_EQ(w.ExecuteStep(Step(3, 0, on, ellipse, "1.0")), 0);  // P, and a dead slot
  EXPECT_EQ(Described(w), "OP tangenta na ABC");
}

// Through the menus: a conic of list B made in its dialog, then "Ravne crte > Tangente > 3 Toč-konika..." with the
// conic picked and the point typed; the command is disabled while no conic exists.
TEST_F(ConicTangents, ThroughTheMenusFromTheConicDialogToTheTangents) {
  TKest2Win& w = ShownWindow();
  for (const Point2 q : std::vector<Point2>{{-4, 0}, {4, 0}, {5, 0}, {0, 5}}) Free(w, q);  // A B C D
  const int command = MenuCommand("KES2MENU", {"Ravne crte", "Tangente", "3 Toč-konika..."});
  ASSERT_EQ(command, CM_TANGENTS_POINT_CONIC);
  CommandState state;
  w.QueryCommand(command, state);
  EXPECT_FALSE(state.enabled);

  ASSERT_TRUE(w.HandleCommand(MenuCommand("KES2MENU", {"Kružnice", "Konike kroz tri točke ..."})));
  HeadlessDialog& conics = *backend_.NativeOf(*w.ConicDialogOf(TKestEWin::kConicsByThreePoints));
  conics.Check(CONIC_LIST::ELLIPSE);
  conics.Type(CONIC_LIST::FIRST_POINTS, "AB");
  conics.Type(CONIC_LIST::SECOND_POINTS, "C");
  conics.Press(CONIC_LIST::DRAW_CONIC);
  ASSERT_EQ(w.PlaneLists().conicsB.Count(), 1);
  w.QueryCommand(command, state);
  EXPECT_TRUE(state.enabled);

  ASSERT_TRUE(w.HandleCommand(command));
  HeadlessDialog& tangents = *backend_.NativeOf(*w.PointConicTangentDialog());
  EXPECT_EQ(tangents.ListCount(CURVE_LISTS::FIRST_LIST), 1);
  EXPECT_EQ(tangents.ControlText(CURVE_LISTS::EDIT), "D");
  tangents.Press(CURVE_LISTS::DRAW);
  ASSERT_EQ(w.History().DoneList().back().code, STEP_CONIC_TANGENTS_FROM_POINT);
  ASSERT_EQ(w.Points().LastPoint(), 5);
  for (int k = 4; k <= 5; ++k) {
    const Point2 t = w.Figure().Plane(k);
    EXPECT_NEAR(static_cast<double>(std::fabs(t.x)), 4, 1e-9);
    EXPECT_NEAR(static_cast<double>(t.y), 1.8, 1e-9);
  }
  // From inside the ellipse: "nemam što činiti", nothing made.
  const std::size_t boxes = backend_.MessageBoxes().size();
  tangents.Type(CURVE_LISTS::EDIT, "A");
  tangents.Press(CURVE_LISTS::DRAW);
  ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(Cp1250ToUtf8(backend_.MessageBoxes().back().text), "nemam što činiti");
  EXPECT_EQ(w.Points().LastPoint(), 5);
}

}  // namespace
