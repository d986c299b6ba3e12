// The conic lists' dialogs of the plane windows, opened through the plane menus on the headless back end: adding
// conics to lists A, B and C and the refusals with their messages, deleting one or all, and points placed on a
// conic at a typed parameter, checked against the focal properties of the conic (worked out here, not by the
// program's conic routines), with the refusal of a conic whose points are gone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/Vector2.h"
#include "plane/model/Conics.h"
#include "plane/TConicDlgs.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/PlaneMenus.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"
#include "tests/support/WindowAnswers.h"

namespace {

// The distance of P from the line through D1 and D2.
Real DistanceToLine(Point2 P, Point2 D1, Point2 D2) {
  const Point2 d = D2 - D1;
  return std::fabs(d.x * (P.y - D1.y) - d.y * (P.x - D1.x)) / std::sqrt(d.x * d.x + d.y * d.y);
}

TEST(PointsOnConics, PlacesOnTheCurves) {
  // The ellipse about (1, 1) with semi-axes (3, 0) and (0, 2); the hyperbola with the same axes.
  const Point2 axes[3] = {{1, 1}, {3, 0}, {0, 2}};
  const struct {
    const char* name;
    Real t;
    bool ellipse;
    Point2 expected;
  } cases[] = {
      {"ellipse at 0: the vertex C + U", 0, true, {4, 1}},
      {"ellipse at a quarter: C + V", 0.25L, true, {1, 3}},
      {"ellipse at a half: C - U", 0.5L, true, {-2, 1}},
      {"hyperbola at 0: the vertex C + U", 0, false, {4, 1}},
      {"hyperbola at a half: the other vertex", 0.5L, false, {-2, 1}},
      {"hyperbola at a quarter: the far point", 0.25L, false, {INFINITE_DISTANCE, INFINITE_DISTANCE}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Point2 p = PointOnCentralConic(axes, c.t, c.ellipse);
    EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(c.expected.x), 1e-12);
    EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(c.expected.y), 1e-12);
  }
  // Any other parameter: on the hyperbola ((x - 1) / 3)^2 - ((y - 1) / 2)^2 = 1.
  const Point2 h = PointOnCentralConic(axes, 0.1L, false);
  EXPECT_NEAR(static_cast<double>((h.x - 1) * (h.x - 1) / 9 - (h.y - 1) * (h.y - 1) / 4), 1, 1e-12);
}

TEST(PointsOnConics, OnAParabolaEveryPointIsAsFarFromTheFocusAsFromTheDirectrix) {
  // The directrix y = -2 through (-1, -2) and (5, -2), the focus (1, 2): w = (0, -2), the vertex (1, 0).
  const Point2 D1{-1, -2};
  const Point2 D2{5, -2};
  const Point2 F{1, 2};
  const Point2 vertex = PointOnParabola(D1, D2, F, 0);
  EXPECT_NEAR(static_cast<double>(vertex.x), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(vertex.y), 0, 1e-15);
  for (const Real t : {-3.0L, -0.5L, 0.25L, 2.0L, 7.0L}) {
    SCOPED_TRACE(static_cast<double>(t));
    const Point2 p = PointOnParabola(D1, D2, F, t);
    EXPECT_NEAR(static_cast<double>(Distance2(p, F)), static_cast<double>(DistanceToLine(p, D1, D2)), 1e-12);
  }
  // At t = 2 the point lies 2 |w| = 4 from the axis x = 1.
  EXPECT_NEAR(static_cast<double>(std::fabs(PointOnParabola(D1, D2, F, 2).x - 1)), 4, 1e-12);
  // A directrix of coinciding points gives its point.
  const Point2 same = PointOnParabola(D1, D1, F, 1);
  EXPECT_EQ(same.x, D1.x);
  EXPECT_EQ(same.y, D1.y);
}

const std::vector<std::string> kByFoci = {"Kružnice", "Konike kroz dvije točke ..."};
const std::vector<std::string> kByThree = {"Kružnice", "Konike kroz tri točke ..."};
const std::vector<std::string> kByFive = {"Kružnice", "Konike kroz pet točaka ..."};

class ConicDialogs : public PlaneWindowsTest {
 protected:
  // A (-2, 0), B (2, 0), C (0, 3) and the further free points given.
  TKest2Win& Figure(std::vector<Point2> more = {}) {
    TKest2Win& w = ShownWindow();
    std::vector<Point2> places = {{-2, 0}, {2, 0}, {0, 3}};
    places.insert(places.end(), more.begin(), more.end());
    for (const Point2 p : places) Free(w, p);
    return w;
  }
  HeadlessDialog& Open(TKest2Win& w, const std::vector<std::string>& path) {
    const int id = MenuCommand("KES2MENU", path);
    EXPECT_TRUE(w.HandleCommand(id));
    const TKestEWin::ConicDialog which = id == CM_CONIC_TWO_POINTS     ? TKestEWin::kConicsByFoci
                                         : id == CM_CONIC_THREE_POINTS ? TKestEWin::kConicsByThreePoints
                                                                       : TKestEWin::kConicsByFivePoints;
    TConicListDlg* dialog = w.ConicDialogOf(which);
    EXPECT_NE(dialog, nullptr);
    HeadlessDialog* native = backend_.NativeOf(*dialog);
    EXPECT_NE(native, nullptr);
    EXPECT_TRUE(native->IsVisible());
    return *native;
  }
  std::string Text(const HeadlessDialog& d, ControlId id) { return Cp1250ToUtf8(d.Control(id)->text); }
  std::size_t Messages() const { return backend_.MessageBoxes().size(); }
  static std::vector<ConicNode> NodesOf(const KeptRecordList& list) {
    std::vector<ConicNode> nodes;
    for (int i = 0; i < list.Count(); ++i) nodes.push_back(DecodeConicNode(list.Record(i)));
    return nodes;
  }
};

TEST_F(ConicDialogs, ByTwoFociTheDialogOpensWithItsDefaultsAndAddsNewestFirst) {
  TKest2Win& w = Figure();
  w.ColorSlotAt(4).index = 9;
  HeadlessDialog& d = Open(w, kByFoci);
  EXPECT_EQ(Cp1250ToUtf8(d.Title()), "Popis konika kroz dvije točke");
  EXPECT_EQ(Text(d, CONIC_LIST::SECOND_POINTS), "BC");  // the last two points
  EXPECT_EQ(Text(d, CONIC_LIST::ECCENTRICITY), "0.6");
  EXPECT_EQ(Text(d, CONIC_LIST::PARAMETER), "1.0");
  EXPECT_EQ(Text(d, CONIC_LIST::SECOND_PROMPT), "žarišne točke");
  EXPECT_FALSE(d.Control(CONIC_LIST::FIRST_POINTS)->shown);
  EXPECT_TRUE(d.IsChecked(CONIC_LIST::ECCENTRICITY_MODE));

  d.Type(CONIC_LIST::SECOND_POINTS, "ab");
  d.Type(CONIC_LIST::ECCENTRICITY, "2/4");  // an expression
  d.Press(CONIC_LIST::DRAW_CONIC);
  d.Type(CONIC_LIST::SECOND_POINTS, "BC");
  d.Type(CONIC_LIST::ECCENTRICITY, "1.5");
  d.Press(CONIC_LIST::DRAW_CONIC);
  const std::vector<ConicNode> nodes = NodesOf(w.PlaneLists().conicsA);
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0].a, 1);  // BC, the newest, first
  EXPECT_EQ(nodes[0].b, 2);
  EXPECT_EQ(nodes[1].a, 0);
  EXPECT_EQ(nodes[1].b, 1);
  EXPECT_EQ(nodes[1].c, 1);
  EXPECT_EQ(nodes[1].kind, 4);
  EXPECT_STREQ(nodes[1].text, "2/4");
  EXPECT_EQ(nodes[1].value, 0.5L);
  EXPECT_EQ(nodes[1].colour, 9);
  EXPECT_EQ(d.ListCount(CONIC_LIST::CONICS), 2);
  EXPECT_TRUE(w.IsModified());
}

TEST_F(ConicDialogs, ByTwoFociBadInputIsRefusedWithItsMessage) {
  const struct {
    const char* name;
    const char* foci;
    const char* eccentricity;
    const char* message;
  } cases[] = {
      {"one focus", "A", "0.5", "proturječni podaci"},
      {"three foci", "ABC", "0.5", "proturječni podaci"},
      {"a missing point", "AZ", "0.5", "ne može naći"},
      {"the same point twice", "AA", "0.5", "oznaka već postoji "},
      {"a negative eccentricity", "AB", "-1", "pozitivna vrijednost?"},
  };
  TKest2Win& w = Figure();
  HeadlessDialog& d = Open(w, kByFoci);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = Messages();
    d.Type(CONIC_LIST::SECOND_POINTS, c.foci);
    d.Type(CONIC_LIST::ECCENTRICITY, c.eccentricity);
    d.Press(CONIC_LIST::DRAW_CONIC);
    EXPECT_EQ(w.PlaneLists().conicsA.Count(), 0);
    ASSERT_EQ(Messages(), before + 1);
    EXPECT_EQ(LastBoxText(backend_), c.message);
  }
  EXPECT_TRUE(d.IsVisible());
}

// Points placed on a list-A conic lie on it: the sum (ellipse) or the difference (hyperbola) of their focal
// distances is 2a = c / e * 2 with c = 2, half the focal distance.
TEST_F(ConicDialogs, APointOnAConicByFociLiesOnIt) {
  const struct {
    const char* name;
    const char* eccentricity;
    const char* parameter;
    bool ellipse;
    Real twoA;
  } cases[] = {
      {"ellipse at its vertex", "0.5", "0", true, 8},
      {"ellipse elsewhere", "0.5", "0.3", true, 8},
      {"ellipse at a parameter read as an expression", "1/2", "1/8", true, 8},
      {"hyperbola", "2", "0.1", false, 2},
      {"hyperbola, other branch", "2", "0.45", false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKest2Win& w = Figure();
    HeadlessDialog& d = Open(w, kByFoci);
    d.Type(CONIC_LIST::SECOND_POINTS, "AB");
    d.Type(CONIC_LIST::ECCENTRICITY, c.eccentricity);
    d.Press(CONIC_LIST::DRAW_CONIC);
    d.Type(CONIC_LIST::PARAMETER, c.parameter);
    d.Press(CONIC_LIST::APPLY);  // the only conic needs no selection
    ASSERT_EQ(w.Points().LastPoint(), 3);
    const Point2 p = w.Figure().Plane(3);
    const Real d1 = Distance2(p, {-2, 0});
    const Real d2 = Distance2(p, {2, 0});
    EXPECT_NEAR(static_cast<double>(c.ellipse ? d1 + d2 : std::fabs(d1 - d2)), static_cast<double>(c.twoA), 1e-12);
    EXPECT_NE(w.Figure().HistoryText().find(std::string("D na konika(ABB) u ") + c.parameter), std::string::npos)
        << w.Figure().HistoryText();
  }
}

TEST_F(ConicDialogs, ByThreePointsEachKindCarriesItsPoints) {
  TKest2Win& w = Figure();
  HeadlessDialog& d = Open(w, kByThree);
  EXPECT_EQ(Text(d, CONIC_LIST::FIRST_POINTS), "AB");
  EXPECT_EQ(Text(d, CONIC_LIST::SECOND_POINTS), "C");
  EXPECT_EQ(Text(d, CONIC_LIST::FIRST_PROMPT), "direktrisa (ravnalica)");
  EXPECT_EQ(Text(d, CONIC_LIST::SECOND_PROMPT), "žarište");
  d.Check(CONIC_LIST::ELLIPSE);
  EXPECT_EQ(Text(d, CONIC_LIST::FIRST_PROMPT), "žarišne točke");
  EXPECT_EQ(Text(d, CONIC_LIST::SECOND_PROMPT), "točka na koniki");

  const Point2 A{-2, 0}, B{2, 0}, C{0, 3};
  const struct {
    const char* name;
    ControlId radio;
    const char* eccentricity;
    const char* parameter;
    const char* word;
  } cases[] = {
      {"ellipse through C", CONIC_LIST::ELLIPSE, "1.0", "0.2", "elipsa"},
      {"hyperbola through C", CONIC_LIST::HYPERBOLA, "1.0", "0.1", "hiperbola"},
      {"parabola: directrix AB, focus C", CONIC_LIST::ECCENTRICITY_MODE, "1", "1.5", "parabola"},
      {"eccentricity conic: ellipse", CONIC_LIST::ECCENTRICITY_MODE, "0.5", "0.3", "konika"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    d.Check(c.radio);
    d.Type(CONIC_LIST::FIRST_POINTS, "AB");
    d.Type(CONIC_LIST::SECOND_POINTS, "C");
    d.Type(CONIC_LIST::ECCENTRICITY, c.eccentricity);
    d.Press(CONIC_LIST::DRAW_CONIC);
    d.Select(CONIC_LIST::CONICS, 0);  // the newest
    d.Type(CONIC_LIST::PARAMETER, c.parameter);
    const int before = w.Points().LastPoint();
    d.Press(CONIC_LIST::APPLY);
    ASSERT_EQ(w.Points().LastPoint(), before + 1);
    const Point2 p = w.Figure().Plane(before + 1);
    if (c.radio == CONIC_LIST::ELLIPSE) {
      EXPECT_NEAR(static_cast<double>(Distance2(p, A) + Distance2(p, B)),
                  static_cast<double>(Distance2(C, A) + Distance2(C, B)), 1e-12);
    } else if (c.radio == CONIC_LIST::HYPERBOLA) {
      EXPECT_NEAR(static_cast<double>(std::fabs(Distance2(p, A) - Distance2(p, B))),
                  static_cast<double>(std::fabs(Distance2(C, A) - Distance2(C, B))), 1e-12);
    } else {
      // Eccentricity e: the distance from the focus C is e times the distance from the directrix AB.
      const Real e = std::string(c.eccentricity) == "1" ? 1 : 0.5L;
      EXPECT_NEAR(static_cast<double>(Distance2(p, C)), static_cast<double>(e * DistanceToLine(p, A, B)), 1e-12);
    }
    const std::string history = Cp1250ToUtf8(w.Figure().HistoryText());
    EXPECT_NE(history.find(std::string(" na ") + c.word + "(ABC) u " + c.parameter), std::string::npos) << history;
  }
  EXPECT_EQ(w.PlaneLists().conicsB.Count(), 4);
}

// Malformed points add nothing and say nothing.
TEST_F(ConicDialogs, ByThreePointsMalformedPointsAreIgnoredSilently) {
  TKest2Win& w = Figure();
  HeadlessDialog& d = Open(w, kByThree);
  const struct {
    const char* first;
    const char* second;
  } cases[] = {{"A", "C"}, {"AB", "CA"}, {"AZ", "C"}, {"AB", "A"}, {"AA", "C"}};
  for (const auto& c : cases) {
    d.Type(CONIC_LIST::FIRST_POINTS, c.first);
    d.Type(CONIC_LIST::SECOND_POINTS, c.second);
    d.Press(CONIC_LIST::DRAW_CONIC);
  }
  EXPECT_EQ(w.PlaneLists().conicsB.Count(), 0);
  EXPECT_TRUE(backend_.MessageBoxes().empty());
}

// A conic whose points are gone is still listed, but a point placed on it is refused and nothing is made.
TEST_F(ConicDialogs, APointOnAConicWhosePointsAreGoneIsRefused) {
  TKest2Win& w = Figure();
  HeadlessDialog& d = Open(w, kByThree);
  d.Check(CONIC_LIST::ELLIPSE);
  d.Press(CONIC_LIST::DRAW_CONIC);  // ellipse, foci A and B, through C
  ASSERT_EQ(w.PlaneLists().conicsB.Count(), 1);
  ASSERT_EQ(w.UndoRedoStep(0), 1);  // C goes
  ASSERT_FALSE(w.Points().PointExists(2));
  d.Press(CONIC_LIST::APPLY);
  EXPECT_EQ(w.Points().LastPoint(), 1);
  EXPECT_EQ(w.History().DoneList().size(), 2u);
  EXPECT_EQ(LastBoxText(backend_), "ne može naći");
  EXPECT_EQ(w.PlaneLists().conicsB.Count(), 1);
}

TEST_F(ConicDialogs, DeletingOneNeedsASelectionOnlyAmongSeveralAndAllAfterAsking) {
  TKest2Win& w = Figure();
  HeadlessDialog& d = Open(w, kByFoci);
  d.Type(CONIC_LIST::SECOND_POINTS, "AB");
  d.Press(CONIC_LIST::DRAW_CONIC);
  d.Press(CONIC_LIST::DELETE);  // the only one
  EXPECT_EQ(w.PlaneLists().conicsA.Count(), 0);
  for (const char* foci : {"AB", "BC", "CA"}) {
    d.Type(CONIC_LIST::SECOND_POINTS, foci);
    d.Press(CONIC_LIST::DRAW_CONIC);
  }
  d.Press(CONIC_LIST::DELETE);
  EXPECT_EQ(LastBoxText(backend_), "odaberi");
  EXPECT_EQ(w.PlaneLists().conicsA.Count(), 3);
  d.Select(CONIC_LIST::CONICS, 2);
  d.Press(CONIC_LIST::DELETE);  // AB, the oldest: the selection moves to the first line
  const std::vector<ConicNode> left = NodesOf(w.PlaneLists().conicsA);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].a, 2);
  EXPECT_EQ(left[1].a, 1);
  EXPECT_EQ(d.SelectedListItem(CONIC_LIST::CONICS), 0);
  d.Select(CONIC_LIST::CONICS, 0);
  d.Press(CONIC_LIST::DELETE);
  EXPECT_EQ(d.SelectedListItem(CONIC_LIST::CONICS), 0);
  EXPECT_EQ(NodesOf(w.PlaneLists().conicsA)[0].a, 1);

  backend_.QueueMessageBoxAnswer(kIdNo);
  d.Press(CONIC_LIST::DELETE_ALL);
  EXPECT_EQ(w.PlaneLists().conicsA.Count(), 1);
  backend_.QueueMessageBoxAnswer(kIdYes);
  d.Press(CONIC_LIST::DELETE_ALL);
  EXPECT_EQ(w.PlaneLists().conicsA.Count(), 0);
  EXPECT_EQ(Cp1250ToUtf8(backend_.MessageBoxes().back().text), "brisati sve stavke?");
  EXPECT_EQ(d.ListCount(CONIC_LIST::CONICS), 0);
}

// "poništi" takes back a last point on a conic, and nothing else.
TEST_F(ConicDialogs, UndoTakesBackOnlyAPointOnAConic) {
  TKest2Win& w = Figure();
  HeadlessDialog& d = Open(w, kByFoci);
  d.Type(CONIC_LIST::SECOND_POINTS, "AB");
  d.Press(CONIC_LIST::DRAW_CONIC);
  d.Press(CONIC_LIST::APPLY);
  ASSERT_EQ(w.Points().LastPoint(), 3);
  d.Press(CONIC_LIST::UNDO);
  EXPECT_EQ(w.Points().LastPoint(), 2);
  d.Press(CONIC_LIST::UNDO);  // the last step now makes C
  EXPECT_EQ(w.Points().LastPoint(), 2);
}

TEST_F(ConicDialogs, ThroughFivePointsTheListTakesFiveDifferentExistingPoints) {
  TKest2Win& w = Figure({{3, 2}, {-1, -2}});
  HeadlessDialog& d = Open(w, kByFive);
  EXPECT_EQ(Text(d, CONIC_LIST::POINTS), "ABCDE");
  const struct {
    const char* name;
    const char* typed;
    const char* message;  // null: added
  } cases[] = {
      {"four points", "ABCD", "nema dovoljno vrhova"},
      {"a missing point", "ABCDZ", "nema dovoljno vrhova"},
      {"a point twice", "ABCDA", "oznaka već postoji "},
      {"five points", "EDCBA", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = Messages();
    d.Type(CONIC_LIST::POINTS, c.typed);
    d.Press(CONIC_LIST::APPLY);
    if (c.message == nullptr) {
      EXPECT_EQ(Messages(), before);
    } else {
      ASSERT_EQ(Messages(), before + 1);
      EXPECT_EQ(LastBoxText(backend_), c.message);
    }
  }
  ASSERT_EQ(w.PlaneLists().conicsC.Count(), 1);
  const Conic5Node node = DecodeConic5Node(w.PlaneLists().conicsC.Record(0));
  EXPECT_EQ(node.points[0], 4);
  EXPECT_EQ(node.points[4], 0);
  EXPECT_EQ(node.kind, 7);
  EXPECT_EQ(d.ListCount(CONIC_LIST::CONICS), 1);
  EXPECT_EQ(Cp1250ToUtf8(d.Control(CONIC_LIST::CONICS)->items[0]), "EDCBA");
}

TEST_F(ConicDialogs, TheCommandsNeedEnoughPoints) {
  TKest2Win& w = ShownWindow();
  const struct {
    int id;
    int points;  // the fewest points that enable it
  } cases[] = {{CM_CONIC_TWO_POINTS, 2}, {CM_CONIC_THREE_POINTS, 3}, {CM_CONIC_FIVE_POINTS, 5}};
  for (int n = 0; n <= 5; ++n) {
    for (const auto& c : cases) {
      CommandState state;
      ASSERT_TRUE(w.QueryCommand(c.id, state));
      EXPECT_EQ(state.enabled, n >= c.points) << c.id << " with " << n;
    }
    w.Points().Arrays().plane[n] = {static_cast<Real>(n), 1};
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_FREE_POINT, {-1})), 0);
  }
}

}  // namespace
