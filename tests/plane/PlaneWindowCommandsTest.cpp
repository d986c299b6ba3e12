// The plane windows' own commands, each reached through its menu in a headless window: the dialog it opens, and
// what it makes of the answers (the sizes of the marks, packed circles, grids, lines that grow and stop growing).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "figure/StepCodes.h"
#include "figwin/TDoUndoDlg.h"
#include "commands/TNonLinDlg.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "plane/TPoincareDlg.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/PlaneMenus.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"
#include "tests/support/WindowAnswers.h"

namespace {

class PlaneWindowCommands : public PlaneWindowsTest {
 protected:
  // The triangle ABC with its three sides, and D.
  TKest2Win& Triangle(int hyperbolic = 0) {
    TKest2Win& w = ShownWindow(hyperbolic);
    if (hyperbolic != 0) w.SetDefaultHyperbolicView();
    const Real k = hyperbolic != 0 ? 0.2L : 1;
    for (const Point2 p : std::vector<Point2>{{0, 0}, {3 * k, 0}, {k, 2 * k}, {-k, k}}) Free(w, p);
    for (short a = 0; a < 3; ++a) {
      EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {a, static_cast<short>((a + 1) % 3), -1, 0, 0, 0})), 0);
    }
    return w;
  }
  const char* Menu(int hyperbolic) const { return hyperbolic != 0 ? "KESHMENU" : "KES2MENU"; }
};

// Every command of the plane windows' own menus that asks in a dialog opens it from its menu item; the modal ones
// are closed again, the modeless ones stay.
TEST_F(PlaneWindowCommands, EachCommandOpensItsDialogFromItsMenu) {
  const struct {
    std::vector<std::string> path;
    int command;
    const char* dialog;  // a modal dialog's resource; null: a construction-input dialog that stays
    bool hyperbolicToo;
  } cases[] = {
      {{"Točka", "Koordinate ..."}, CM_POINT_COORDINATES, nullptr, true},
      {{"Točka", "Posebne", "Fermatova točka ..."}, CM_FERMAT_POINT, "ONEINPUT", false},
      {{"Točka", "Posebne", "Brocardova točka ..."}, CM_BROCARD_POINT, "ONEINPUT", false},
      {{"Ravne crte", "Usporednice ..."}, CM_PARALLELS, nullptr, true},
      {{"Konstrukcije", "Slaganje kružnica", "U kvadrat ..."}, CM_CIRCLE_PACKING_RECTANGULAR, "CIRCRECT", false},
      {{"Konstrukcije", "Slaganje kružnica", "U trokut ..."}, CM_CIRCLE_PACKING_TRIANGULAR, "CIRCTRI", false},
      {{"Konstrukcije", "Mreža točaka ..."}, CM_CONSTRUCT_GRID, "GRIDSPX", false},
      {{"Uredi", "Izgled crteža", "Veličina obilježavanja", "Duljina crtice ..."}, CM_TICK_LENGTH, "ONEINPUT", true},
      {{"Uredi", "Izgled crteža", "Veličina obilježavanja", "Polumjer luka ..."}, CM_ARC_MARK_RADIUS, "ONEINPUT",
       true},
      {{"Uredi", "Izgled crteža", "Veličina obilježavanja", "Znak pravog kuta ..."}, CM_RIGHT_ANGLE_MARK_SIZE,
       "ONEINPUT", true},
      {{"Uredi", "Izgled crteža", "Veličina obilježavanja", "Duljina strelice ..."}, CM_ARROW_LENGTH, "ONEINPUT",
       true},
      {{"Razno", "Odskok ..."}, CM_BOUNCES, "BNCE", false},
  };
  for (int hyperbolic : {0, 1}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.path.back() + (hyperbolic != 0 ? " (hyperbolic)" : ""));
      TKest2Win& w = Triangle(hyperbolic);
      const int id = MenuCommand(Menu(hyperbolic), c.path);
      if (hyperbolic != 0 && !c.hyperbolicToo) {
        // Not offered, or offered and disabled.
        CommandState state;
        if (id == c.command) {
          w.QueryCommand(id, state);
          EXPECT_FALSE(state.enabled);
        }
        continue;
      }
      ASSERT_EQ(id, c.command);
      CommandState state;
      w.QueryCommand(id, state);
      EXPECT_TRUE(state.enabled);
      const std::size_t dialogs = backend_.Dialogs().size();
      if (c.dialog != nullptr) backend_.QueueDialog(DialogScript(c.dialog).Press(kCancelButton));
      ASSERT_TRUE(w.HandleCommand(id));
      if (c.dialog != nullptr) {
        ASSERT_EQ(backend_.Dialogs().size(), dialogs + 1);
        EXPECT_EQ(backend_.Dialogs().back().resource, c.dialog);
        EXPECT_FALSE(backend_.Dialogs().back().mismatched);
      } else {
        const InputDialogId which =
            id == CM_POINT_COORDINATES ? InputDialogId::PointXY : InputDialogId::Parallel;
        ASSERT_NE(w.InputDialog(which), nullptr);
        EXPECT_TRUE(backend_.NativeOf(*w.InputDialog(which))->IsVisible());
      }
      // A cancelled command adds nothing.
      EXPECT_EQ(w.Points().LastPoint(), 3);
    }
  }
}

// The sizes are typed in percent of the screen's width and kept in thousandths of it; a size outside 0.2 .. 99.8 is
// ignored without a word.
TEST_F(PlaneWindowCommands, MarkSizesAreTypedInPercentOfTheScreen) {
  const struct {
    const char* item;
    int index;
    const char* typed;
    short kept;  // -1: as before
  } cases[] = {
      {"Duljina crtice ...", 0, "2.5", 25},    {"Polumjer luka ...", 1, "4.04", 40},
      {"Znak pravog kuta ...", 2, "0.2", 2},   {"Duljina strelice ...", 3, "99.8", 998},
      {"Duljina crtice ...", 0, "0.1", -1},    {"Polumjer luka ...", 1, "99.9", -1},
      {"Znak pravog kuta ...", 2, "pet", -1},  {"Duljina strelice ...", 3, "2*3", 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + c.typed);
    TKest2Win& w = Triangle();
    w.ClearModified();
    const short before = w.MarkSizeSettings()[c.index];
    const std::size_t boxes = backend_.MessageBoxes().size();
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, c.typed).Press(kOkButton));
    ASSERT_TRUE(w.HandleCommand(MenuCommand("KES2MENU", {"Uredi", "Izgled crteža", "Veličina obilježavanja", c.item})));
    EXPECT_EQ(w.MarkSizeSettings()[c.index], c.kept < 0 ? before : c.kept);
    EXPECT_EQ(w.IsModified(), c.kept >= 0);
    EXPECT_EQ(backend_.MessageBoxes().size(), boxes);
  }
  // The dialog shows the size kept, in percent with three decimals, under its caption.
  TKest2Win& w = Triangle();
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kCancelButton));
  ASSERT_TRUE(w.HandleCommand(CM_ARC_MARK_RADIUS));
  const auto& record = backend_.Dialogs().back();
  EXPECT_EQ(Cp1250ToUtf8(record.title), "polumjer luka");
  EXPECT_EQ(Cp1250ToUtf8(record.shown.at(ONEINPUT::VALUE).text), "3.000");
}

TEST_F(PlaneWindowCommands, PackedCirclesAndTheirRefusals) {
  const struct {
    const char* name;
    int command;
    const char* dialog;
    const char* rows;
    const char* second;
    int circles;  // 0: refused
    const char* message;
  } cases[] = {
      {"a square of 3 x 4", CM_CIRCLE_PACKING_RECTANGULAR, "CIRCRECT", "3", "4", 12, ""},
      {"a triangle of 3 rows", CM_CIRCLE_PACKING_TRIANGULAR, "CIRCTRI", "3", "4", 6, ""},
      {"no rows", CM_CIRCLE_PACKING_RECTANGULAR, "CIRCRECT", "0", "4", 0, "nemam što činiti"},
      {"no columns", CM_CIRCLE_PACKING_TRIANGULAR, "CIRCTRI", "3", "-1", 0, "nemam što činiti"},
      {"more than the circle table holds", CM_CIRCLE_PACKING_RECTANGULAR, "CIRCRECT", "40", "30", 0,
       "preveliko"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKest2Win& w = Triangle();
    const int points = w.Points().LastPoint();
    const std::size_t steps = w.History().DoneList().size();
    backend_.QueueDialog(DialogScript(c.dialog).Type(CIRCLE_PACKING::ROWS, c.rows).Type(CIRCLE_PACKING::COLUMNS, c.second).Press(kOkButton));
    ASSERT_TRUE(w.HandleCommand(c.command));
    if (c.circles == 0) {
      EXPECT_EQ(LastBoxText(backend_), c.message);
      EXPECT_EQ(w.History().DoneList().size(), steps);
      EXPECT_EQ(w.Points().LastPoint(), points);
      continue;
    }
    ASSERT_EQ(w.History().DoneList().size(), steps + 1);
    EXPECT_EQ(w.Objects().circles.Last(), c.circles - 1);
    // A centre and a point per circle.
    EXPECT_EQ(w.Points().LastPoint(), points + 2 * c.circles);
    // Touching circles of radius 1: neighbouring centres 2 apart.
    const Real r = w.CircleRadius(0);
    EXPECT_NEAR(static_cast<double>(r), 1, 1e-12);
  }
}

TEST_F(PlaneWindowCommands, GridsOfTwoToFiftyPointsAcrossAndUp) {
  const struct {
    const char* across;
    const char* up;
    bool made;
  } cases[] = {{"2", "50", true}, {"3", "4", true}, {"1", "10", false}, {"51", "2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.across) + " x " + c.up);
    TKest2Win& w = Triangle();
    const int points = w.Points().LastPoint();
    backend_.QueueDialog(DialogScript("GRIDSPX").Type(GRIDSPX::ACROSS, c.across).Type(GRIDSPX::UP, c.up).Press(kOkButton));
    ASSERT_TRUE(w.HandleCommand(MenuCommand("KES2MENU", {"Konstrukcije", "Mreža točaka ..."})));
    if (!c.made) {
      EXPECT_EQ(w.Points().LastPoint(), points);
      EXPECT_EQ(LastBoxText(backend_), "izvan def. raspona");
      continue;
    }
    EXPECT_EQ(w.Points().LastPoint(), points + std::stoi(c.across) * std::stoi(c.up));
  }
}

// While lines grow, a point may slide beyond a segment's ends; switched off, such a point goes to the middle.
TEST_F(PlaneWindowCommands, LinesThatStopGrowingTakeTheirPointsBackToTheMiddle) {
  TKest2Win& w = ShownWindow();
  Free(w, {0, 0});
  Free(w, {4, 0});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0})), 0);
  const int item = MenuCommand("KES2MENU", {"Ravne crte", "Produljuj crte do presjeka"});
  ASSERT_EQ(item, CM_AUTO_EXTEND);
  ASSERT_TRUE(w.HandleCommand(item));
  EXPECT_TRUE(static_cast<PlaneFigure&>(w.Figure()).AutoExtendLines());
  CommandState state;
  w.QueryCommand(item, state);
  EXPECT_EQ(state.checked, std::optional<bool>(true));
  const Real parameters[] = {1.0000001L, -0.2L, 0.25L};
  for (const Real t : parameters) {
    w.Figure().Points().Definition(w.Figure().Points().LastPoint() + 1).parameter = t;
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_MOVABLE_POINT_ON_SEGMENT, {0, 1, 0})), 0);
  }
  ASSERT_TRUE(w.HandleCommand(item));
  EXPECT_FALSE(static_cast<PlaneFigure&>(w.Figure()).AutoExtendLines());
  EXPECT_NEAR(static_cast<double>(w.Figure().Plane(2).x), 2, 1e-12);
  EXPECT_NEAR(static_cast<double>(w.Figure().Plane(3).x), 2, 1e-12);
  EXPECT_NEAR(static_cast<double>(w.Figure().Plane(4).x), 1, 1e-12);
}

// The arc through C and D at right angles to the circle about A through B: its circle passes through both points
// and meets the given one at right angles (the squared distance of the centres is the sum of the squared radii).
TEST_F(PlaneWindowCommands, TheArcAtRightAnglesToACircleFromItsDialog) {
  TKest2Win& w = ShownWindow();
  for (const Point2 p : std::vector<Point2>{{0, 0}, {5, 0}, {1, 1}, {2, -1}}) Free(w, p);
  const int item = MenuCommand("KES2MENU", {"Kružnice", "Luk okomit na kružnicu ..."});
  ASSERT_EQ(item, CM_POINCARE_LINK);
  CommandState state;
  w.QueryCommand(item, state);
  EXPECT_FALSE(state.enabled);  // no circle yet
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
  w.QueryCommand(item, state);
  EXPECT_TRUE(state.enabled);
  ASSERT_TRUE(w.HandleCommand(item));
  ASSERT_NE(w.PoincareDialog(), nullptr);
  HeadlessDialog& d = *backend_.NativeOf(*w.PoincareDialog());
  EXPECT_TRUE(d.IsVisible());
  EXPECT_EQ(d.ControlText(CURVE_LISTS::EDIT), "CD");
  EXPECT_EQ(d.ListCount(CURVE_LISTS::FIRST_LIST), 1);
  d.Press(CURVE_LISTS::DRAW);
  ASSERT_EQ(w.History().DoneList().back().code, STEP_POINCARE_LINK);
  ASSERT_EQ(w.Objects().circles.Last(), 1);
  const CircleRecord& arc = w.Objects().circles[1];
  const Point2 Z = w.Figure().Plane(arc.centre);
  const Real r = Distance2(Z, {1, 1});
  EXPECT_NEAR(static_cast<double>(Distance2(Z, {2, -1})), static_cast<double>(r), 1e-9);
  EXPECT_NEAR(static_cast<double>(Dot2(Z, Z)), static_cast<double>(25 + r * r), 1e-9);
  // The same point twice is refused with its message; "poništi" takes the arc back.
  const std::size_t boxes = backend_.MessageBoxes().size();
  // Two circles listed now: the given one is picked.
  d.Select(CURVE_LISTS::FIRST_LIST, 0);
  d.Type(CURVE_LISTS::EDIT, "CC");
  d.Press(CURVE_LISTS::DRAW);
  ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(LastBoxText(backend_), "oznaka već postoji ");
  d.Press(CURVE_LISTS::UNDO);
  EXPECT_EQ(w.History().DoneList().back().code, STEP_CIRCLE_CENTRE_POINT);
  // Not offered in a hyperbolic window, where arcs at right angles to the model are its lines.
  TKest2Win& h = ShownWindow(1);
  w.QueryCommand(item, state);
  h.QueryCommand(item, state);
  EXPECT_FALSE(state.enabled);
}

}  // namespace
