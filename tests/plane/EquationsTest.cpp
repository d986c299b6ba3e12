// Lines and circles from typed equations in the Euclidean window, through their menu items and dialogs on the
// headless back end: where the new points lie (checked against the typed equation), the history lines, the forms'
// prompts, equations that admit nothing, empty edits, undo, and coefficients that follow a parameter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "figure/AnimationParameters.h"
#include "figure/StepCodes.h"
#include "kernel/Vector2.h"
#include "plane/TEquationDlgs.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/PlaneMenus.h"
#include "tests/plane/PlaneWindowsFixture.h"

namespace {

// Captions from the outer menu inwards. MenuCommand finds the command id by them, so a caption
// changed in the menu must be changed here too.
const std::vector<std::string> kLineItem = {"Ravne crte", "Pravac zadan jednadžbom ..."};
const std::vector<std::string> kCircleItem = {"Kružnice", "Kružnica zadana jednadžbom ..."};

class Equations : public PlaneWindowsTest {
 protected:
  // Turns the axes on because both equation commands are disabled without them. The looping tests
  // call this once per case and count on an empty figure each time, as they expect the new points
  // to be 0 and 1.
  TKest2Win& Window() {
    TKest2Win& w = ShownWindow();
    w.axes.shown = true;
    return w;
  }
  // Goes through the menu command, then asks the window for its line or circle dialog and the back
  // end for the native side, where tests type and press. The two dialogs are separate, so one test
  // may hold both.
  HeadlessDialog& Open(TKest2Win& w, bool line) {
    EXPECT_TRUE(w.HandleCommand(MenuCommand("KES2MENU", line ? kLineItem : kCircleItem)));
    TEquationDlg* dialog = w.EquationDialogOf(line);
    EXPECT_NE(dialog, nullptr);
    HeadlessDialog* native = backend_.NativeOf(*dialog);
    EXPECT_NE(native, nullptr);
    return *native;
  }
  // The expected texts here are UTF-8 literals, so the Cp1250 history is converted before any
  // search.
  static std::string History(TKest2Win& w) { return Cp1250ToUtf8(w.Figure().HistoryText()); }
};

TEST_F(Equations, TheDefaultLineIsThreeXPlusFourYEqualsTwelve) {
  TKest2Win& w = Window();
  // Set before drawing, so the pen check below shows that the new line takes its colour from this
  // slot.
  w.ColorSlotAt(7).index = 5;
  HeadlessDialog& d = Open(w, true);
  EXPECT_EQ(d.Control(EQUATION::EDITS.At(0))->text, "3.0");
  EXPECT_EQ(d.Control(EQUATION::EDITS.At(1))->text, "4.0");
  EXPECT_EQ(d.Control(EQUATION::EDITS.At(2))->text, "12.0");
  EXPECT_EQ(d.Control(EQUATION::EDITS.At(3))->text, "1.0");
  EXPECT_EQ(d.Control(EQUATION::PROMPTS.At(2))->text, "c =");
  // This form needs only a, b and c. The fourth edit is hidden but still holds 1.0, which matters
  // because an empty edit stops the drawing even when hidden.
  EXPECT_FALSE(d.Control(EQUATION::EDITS.At(3))->shown);
  d.Press(EQUATION::DRAW);
  const BaseFigure& f = w.Figure();
  ASSERT_EQ(f.Points().LastPoint(), 1);
  for (int p = 0; p <= 1; ++p) {
    EXPECT_NEAR(static_cast<double>(3 * f.Plane(p).x + 4 * f.Plane(p).y), 12, 1e-12) << p;
  }
  // The first point lies 0.5 to 1 times |(-4, 3)| = 5 from the foot (1.44, 1.92) of the origin.
  const Real fromFoot = Distance2(f.Plane(0), {1.44L, 1.92L});
  // The foot is 12/25 of (3, 4). The place along the line is known only as a range, 0.5 * 5 = 2.5
  // to 5, hence two bounds with a little slack for rounding.
  EXPECT_GE(fromFoot, 2.5L - 1e-12L);
  EXPECT_LE(fromFoot, 5 + 1e-12L);
  const SegmentRecord& line = f.Objects().segments[0];
  // A line is stored as a segment record that runs on past both of its end points.
  EXPECT_EQ(line.extendsAfterLast, 1);
  EXPECT_EQ(line.extendsBeforeFirst, 1);
  EXPECT_EQ(line.pen.color, 5);
  // The space after 12.0 belongs to the search: it makes sure the number ends there.
  EXPECT_NE(History(w).find("pravac AB: 3.0x + 4.0y = 12.0 "), std::string::npos) << History(w);
}

TEST_F(Equations, EachLineFormGivesItsLine) {
  // The expected a, b, c are worked by hand. Slope form: y = 4 + 1(x - 3) gives -x + y = 1. Point
  // and direction: (1, 2) + t(3, -1) has the normal (1, 3), and 1 + 3 * 2 = 7. The history keeps
  // expressions as typed, so 2*3 is not shown as 6.
  const struct {
    const char* name;
    ControlId radio;
    const char* coefficients[4];
    // The line: a x + b y = c.
    Real a, b, c;
    const char* history;
  } cases[] = {
      {"slope form", EQUATION::FORMS.At(1), {"3.0", "4.0", "", "1.0"}, -1, 1, 1, "pravac AB:  y = 4.0 + (1.0)(x - 3.0)"},
      {"slope 0: a horizontal line", EQUATION::FORMS.At(1), {"3", "4", "", "0"}, 0, 1, 4, "pravac AB:  y = 4 + (0)(x - 3)"},
      {"point and direction", EQUATION::FORMS.At(2), {"1", "2", "3", "-1"}, 1, 3, 7, "pravac AB: (x,y) = (1 , 2) + t[3 , -1]"},
      {"normal form with expressions", EQUATION::FORMS.At(0), {"2*3", "-2", "4/2", "9"}, 6, -2, 2, "pravac AB: 2*3x + -2y = 4/2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKest2Win& w = Window();
    HeadlessDialog& d = Open(w, true);
    d.Check(c.radio);
    // An empty entry marks an edit the form does not use. It gets 9, since leaving it empty would
    // stop the drawing.
    for (int k = 0; k < 4; ++k) d.Type(EQUATION::EDITS.At(k), c.coefficients[k][0] != '\0' ? c.coefficients[k] : "9");
    d.Press(EQUATION::DRAW);
    const BaseFigure& f = w.Figure();
    ASSERT_EQ(f.Points().LastPoint(), 1);
    for (int p = 0; p <= 1; ++p) {
      EXPECT_NEAR(static_cast<double>(c.a * f.Plane(p).x + c.b * f.Plane(p).y), static_cast<double>(c.c), 1e-12);
    }
    // Two points at one place would also satisfy the equation, so they must be shown to lie apart.
    EXPECT_GT(Distance2(f.Plane(0), f.Plane(1)), 0.1L);
    EXPECT_NE(History(w).find(c.history), std::string::npos) << History(w);
  }
}

TEST_F(Equations, FormsShowTheirPrompts) {
  TKest2Win& w = Window();
  HeadlessDialog& d = Open(w, true);
  d.Check(EQUATION::FORMS.At(1));
  EXPECT_EQ(d.Control(EQUATION::PROMPTS.At(0))->text, "h =");
  EXPECT_EQ(d.Control(EQUATION::PROMPTS.At(3))->text, "m =");
  // The slope sits in the fourth edit, not the third, which is why the slope rows above leave
  // their third entry empty.
  EXPECT_FALSE(d.Control(EQUATION::EDITS.At(2))->shown);
  EXPECT_TRUE(d.Control(EQUATION::EDITS.At(3))->shown);
  d.Check(EQUATION::FORMS.At(2));
  EXPECT_EQ(d.Control(EQUATION::PROMPTS.At(2))->text, "a =");
  EXPECT_EQ(d.Control(EQUATION::PROMPTS.At(3))->text, "b =");
  EXPECT_TRUE(d.Control(EQUATION::EDITS.At(2))->shown);
  HeadlessDialog& circle = Open(w, false);
  // No form has been checked yet, so this also shows that centre and radius is the circle's
  // starting form.
  EXPECT_EQ(circle.Control(EQUATION::PROMPTS.At(2))->text, "r =");
  circle.Check(EQUATION::FORMS.At(1));
  EXPECT_EQ(circle.Control(EQUATION::PROMPTS.At(0))->text, "a =");
  EXPECT_EQ(circle.Control(EQUATION::PROMPTS.At(2))->text, "c =");
}

// Nothing is made, and nothing is said, for an equation of no line or circle or an empty edit (a hidden one too).
TEST_F(Equations, NothingIsMadeForBadOrMissingCoefficients) {
  // For "no real circle", x^2 + y^2 - 2x - 4y = -6 has its centre at (1, 2) and a squared radius
  // of -6 + 1 + 4 = -1.
  const struct {
    const char* name;
    bool line;
    ControlId radio;
    const char* coefficients[4];
  } cases[] = {
      {"no normal", true, EQUATION::FORMS.At(0), {"0", "0", "5", "1"}},
      {"no direction", true, EQUATION::FORMS.At(2), {"1", "1", "0", "0"}},
      {"no number", true, EQUATION::FORMS.At(0), {"3", "4*", "12", "1"}},
      {"an empty hidden edit", true, EQUATION::FORMS.At(0), {"3", "4", "12", ""}},
      {"no real circle", false, EQUATION::FORMS.At(1), {"-2", "-4", "-6", ""}},
      {"an empty radius", false, EQUATION::FORMS.At(0), {"0", "0", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKest2Win& w = Window();
    HeadlessDialog& d = Open(w, c.line);
    d.Check(c.radio);
    // Circles have three coefficients, so their fourth entry is never typed. For lines all four
    // are typed, the hidden one included.
    for (int k = 0; k < (c.line ? 4 : 3); ++k) d.Type(EQUATION::EDITS.At(k), c.coefficients[k]);
    d.Press(EQUATION::DRAW);
    EXPECT_EQ(w.Figure().Points().LastPoint(), -1);
    // A refused equation must not leave a step behind either, or undo would have something to take
    // back.
    EXPECT_TRUE(w.History().DoneList().empty());
  }
  EXPECT_TRUE(backend_.MessageBoxes().empty());
}

TEST_F(Equations, CirclesByCentreAndRadiusOrByEquation) {
  // Completing the square in the first case gives the centre (1, 2) and the squared radius -1 + 1
  // + 4 = 4. A negative radius counts by its size, while the history keeps the sign.
  const struct {
    const char* name;
    ControlId radio;
    const char* coefficients[3];
    Point2 centre;
    Real radius;
    const char* history;
  } cases[] = {
      {"x^2 + y^2 - 2x - 4y = -1", EQUATION::FORMS.At(1), {"-2", "-4", "-1"}, {1, 2}, 2, "kružnica AB: xx + yy + (-2)x + (-4)y = -1"},
      {"centre and radius", EQUATION::FORMS.At(0), {"1", "-1", "3"}, {1, -1}, 3, "kružnica AB: (1,-1); r = 3"},
      {"a negative radius is the same circle", EQUATION::FORMS.At(0), {"0", "0", "-2"}, {0, 0}, 2, "kružnica AB: (0,0); r = -2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKest2Win& w = Window();
    HeadlessDialog& d = Open(w, false);
    d.Check(c.radio);
    for (int k = 0; k < 3; ++k) d.Type(EQUATION::EDITS.At(k), c.coefficients[k]);
    d.Press(EQUATION::DRAW);
    const BaseFigure& f = w.Figure();
    ASSERT_EQ(f.Points().LastPoint(), 1);
    EXPECT_NEAR(static_cast<double>(f.Plane(0).x), static_cast<double>(c.centre.x), 1e-15);
    EXPECT_NEAR(static_cast<double>(f.Plane(0).y), static_cast<double>(c.centre.y), 1e-15);
    // Point 0 is the centre and point 1 lies on the circle, so their distance is the radius.
    EXPECT_NEAR(static_cast<double>(Distance2(f.Plane(0), f.Plane(1))), static_cast<double>(c.radius), 1e-12);
    ASSERT_EQ(f.Objects().circles.Last(), 0);
    EXPECT_EQ(f.Objects().circles[0].centre, 0);
    EXPECT_NE(History(w).find(c.history), std::string::npos) << History(w);
  }
}

// A coefficient that names a parameter: the line moves with it, its points keep their places along it.
TEST_F(Equations, ALineFollowsItsParameterAndUndoTakesOnlyItBack) {
  TKest2Win& w = Window();
  BaseFigure& f = w.Figure();
  // A free point first: the first step of a figure is never taken back.
  f.Points().Arrays().plane[0] = {-4, -4};
  // The step is given no coordinates: the place was written beforehand into slot 0, which the
  // first point takes.
  ConstructionStep point;
  NewConstructionStep(point, STEP_FREE_POINT);
  ASSERT_EQ(w.ExecuteStep(point), 0);
  w.Evaluator().Parameters()[PARAM_HASH].value = 1;
  HeadlessDialog& d = Open(w, true);
  // The other edits keep their defaults, so the line is 3x + 4y = 12#, drawn while # is 1.
  d.Type(EQUATION::EDITS.At(2), "12*#");
  d.Press(EQUATION::DRAW);
  ASSERT_EQ(f.Points().LastPoint(), 2);
  const Real along = Distance2(f.Plane(1), f.Plane(2));
  w.Evaluator().Parameters()[PARAM_HASH].value = 2;
  // With # = 2 the right side becomes 24. The normal (3, 4) is unchanged, so the line shifts
  // parallel to itself and the distance between its points must stay the same.
  f.RebuildFigure(nullptr);
  for (int p = 1; p <= 2; ++p) {
    EXPECT_NEAR(static_cast<double>(3 * f.Plane(p).x + 4 * f.Plane(p).y), 24, 1e-12) << p;
  }
  EXPECT_NEAR(static_cast<double>(Distance2(f.Plane(1), f.Plane(2))), static_cast<double>(along), 1e-12);

  HeadlessDialog& circle = Open(w, false);
  circle.Press(EQUATION::UNDO);  // the last step is a line: the circle dialog leaves it
  EXPECT_EQ(w.History().DoneList().size(), 2u);
  // The line dialog does take the line back, leaving only the free point's step.
  d.Press(EQUATION::UNDO);
  EXPECT_EQ(w.History().DoneList().size(), 1u);
}

TEST_F(Equations, TheCommandsWantTheAxesInTheEuclideanPlane) {
  // Taken from ShownWindow directly, because Window() would turn the axes on. Each window lacks
  // one condition: this one the axes, the other the Euclidean plane.
  TKest2Win& plane = ShownWindow();
  TKest2Win& disk = ShownWindow(1);
  disk.axes.shown = true;
  for (const int id : {CM_LINE_FROM_EQUATION, CM_CIRCLE_FROM_EQUATION}) {
    CommandState state;
    // The query succeeds for a disabled command too; whether it may run is told by the state
    // alone.
    ASSERT_TRUE(plane.QueryCommand(id, state));
    EXPECT_FALSE(state.enabled);
    ASSERT_TRUE(disk.QueryCommand(id, state));
    EXPECT_FALSE(state.enabled);
  }
  plane.axes.shown = true;
  CommandState state;
  ASSERT_TRUE(plane.QueryCommand(CM_LINE_FROM_EQUATION, state));
  EXPECT_TRUE(state.enabled);
}

}  // namespace
