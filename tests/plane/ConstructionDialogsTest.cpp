// The attribute, copy, ring and arc dialogs of a plane window, played on the headless back end: the pens of lines
// and circles (and those pens saved and read back), the ring's options and refusals, the circle-or-arc dialog and
// its undo, and the copy dialog's texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "commands/TConstructionDlgs.h"
#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"
#include "tests/support/WindowAnswers.h"

namespace {

class ConstructionDialogs : public PlaneWindowsTest {
 protected:
  // A(0, 0), B(3, 0), C(0, 4), the sides AB and BC, the circle about A through B.
  TKest2Win& Figure(int hyperbolic = 0) {
    TKest2Win& w = ShownWindow(hyperbolic);
    const Real s = hyperbolic ? 0.1L : 1;
    for (const Point2 p : {Point2{0, 0}, {3 * s, 0}, {0, 4 * s}}) Free(w, p);
    // Colour 1, one pixel, solid (each stored minus one).
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, -1})), 0);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {1, 2, -1, 0, 0, -1})), 0);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
    return w;
  }
};

// "Izgled ravne crte": the lines of the typed pairs get the thickness, the style and colour slot 7; a thick dashed
// line is drawn solid; a pair that is no line gives "nemam što činiti"; a negative thickness "pozitivna vrijednost?".
// The pens survive save and reload; the dialog's undo takes the step back.
TEST_F(ConstructionDialogs, LineAttributes) {
  TKest2Win& w = Figure();
  w.ColorSlotAt(TAttrDlg::kColourSlot).index = 4;
  struct Case {
    const char* name;
    const char* lines;
    const char* thickness;
    int styleClicks;
    short status;
    short width, style;  // of AB afterwards
  };
  const Case cases[] = {
      {"no such line", "AC", "1", 0, ERR_NOTHING_TO_DO, 1, 0},
      {"negative", "AB", "-2", 0, ERR_NOT_POSITIVE, 1, 0},
      {"dotted thin", "AB", "1", 1, 0, 1, 1},
      {"dashed thick is solid", "AB", "3", 2, 0, 3, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::size_t steps = w.History().DoneList().size();
    const std::size_t boxes = backend_.MessageBoxes().size();
    DialogScript script("LINEATT");
    script.Type(ATTRIBUTES::LINES, k.lines).Type(ATTRIBUTES::THICKNESS, k.thickness);
    for (int c = 0; c < k.styleClicks; ++c) script.Press(ATTRIBUTES::STYLE);
    backend_.QueueDialog(script.Press(ATTRIBUTES::APPLY).Press(kCancelButton));
    ASSERT_TRUE(w.ExecuteCommand(CM_LINE_ATTRIBUTES));
    if (k.status > 0) {
      EXPECT_EQ(w.History().DoneList().size(), steps);
      ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
      EXPECT_EQ(LastBoxText(backend_), StatusBoxText(k.status));
    } else {
      EXPECT_EQ(w.History().DoneList().size(), steps + 1);
      EXPECT_EQ(w.History().DoneList().back().code, STEP_SET_ATTRIBUTES);
    }
    const PenSpec& pen = w.Objects().segments[0].pen;
    EXPECT_EQ(pen.width, k.width);
    EXPECT_EQ(pen.style, k.style);
    if (k.status == 0) {
      EXPECT_EQ(pen.color, 4);
    }
    EXPECT_EQ(w.Objects().segments[1].pen.width, 1);
  }
  const std::string path = Save(w, "pero.ql2");
  TKest2Win& read = NewWindow();
  read.SetDocumentPath(path, true);
  ASSERT_EQ(read.ReadDocument(), 0);
  EXPECT_EQ(read.Objects().segments[0].pen.width, 3);
  EXPECT_EQ(read.Objects().segments[0].pen.color, 4);
  EXPECT_EQ(read.Objects().segments[0].pen.style, 0);
  // The dialog's undo: the last attribute step goes.
  backend_.QueueDialog(DialogScript("LINEATT").Press(ATTRIBUTES::UNDO).Press(kCancelButton));
  ASSERT_TRUE(w.ExecuteCommand(CM_LINE_ATTRIBUTES));
  EXPECT_EQ(w.Objects().segments[0].pen.width, 1);
  EXPECT_EQ(w.Objects().segments[0].pen.style, 1);
}

// "Izgled kružnice": the chosen circle gets the pen; none chosen gives "odaberi".
TEST_F(ConstructionDialogs, CircleAttributes) {
  TKest2Win& w = Figure();
  w.ColorSlotAt(TAttrDlg::kColourSlot).index = 6;
  TCircAttrDlg dialog(w);
  ASSERT_TRUE(dialog.Create());
  HeadlessDialog& d = *backend_.NativeOf(dialog);
  ASSERT_EQ(d.Control(ATTRIBUTES::CIRCLES)->items.size(), 1u);
  d.Type(ATTRIBUTES::THICKNESS, "2");
  d.Press(ATTRIBUTES::APPLY);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_CHOOSE));
  d.Select(ATTRIBUTES::CIRCLES, 0);
  d.Press(ATTRIBUTES::APPLY);
  EXPECT_EQ(w.Objects().circles[0].pen.width, 2);
  EXPECT_EQ(w.Objects().circles[0].pen.color, 6);
  dialog.Destroy();
}

// Both attribute dialogs open the colour picker on their colour slot, and the picker goes with the dialog however
// it is closed: by its close button, or by the close box (Escape).
TEST_F(ConstructionDialogs, TheAttributeDialogsTakeTheirColourPickerWithThem) {
  TKest2Win& w = Figure();
  struct Case {
    const char* dialog;
    int command;
    bool closeBox;
  };
  const Case cases[] = {{"LINEATT", CM_LINE_ATTRIBUTES, false},
                        {"CIRCATT", CM_CIRCLE_ATTRIBUTES, false},
                        {"LINEATT", CM_LINE_ATTRIBUTES, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.dialog) + (k.closeBox ? " close box" : " close button"));
    DialogScript script(k.dialog);
    if (k.closeBox) {
      script.Dismiss();
    } else {
      script.Press(kCancelButton);
    }
    backend_.QueueDialog(script);
    ASSERT_TRUE(w.ExecuteCommand(k.command));
    ASSERT_NE(w.ColorPicker(), nullptr);
    EXPECT_FALSE(w.ColorPickerShown());
  }
}

// "Lanac ...": in the Euclidean plane the congruent option is never shown, the outer radius only for an open chain;
// a closed ring of 3 circles is made, of 2 refused; the undo takes the ring back.
TEST_F(ConstructionDialogs, Ring) {
  TKest2Win& w = Figure();
  ASSERT_TRUE(w.ExecuteCommand(CM_CIRCLE_CHAIN));
  ASSERT_NE(w.RingDialog(), nullptr);
  HeadlessDialog& d = *backend_.NativeOf(*w.RingDialog());
  EXPECT_FALSE(d.Control(CIRRING::CONGRUENT)->shown);
  EXPECT_TRUE(d.IsChecked(CIRRING::CLOSED));
  EXPECT_TRUE(d.Control(CIRRING::INNER)->shown);
  EXPECT_FALSE(d.Control(CIRRING::OUTER)->shown);
  EXPECT_EQ(d.SelectedListItem(CIRRING::COUNT), 5);
  d.Check(CIRRING::CLOSED, false);
  d.Press(CIRRING::CLOSED);
  EXPECT_TRUE(d.Control(CIRRING::OUTER)->shown);
  d.Check(CIRRING::CLOSED, true);
  d.Press(CIRRING::CLOSED);
  EXPECT_FALSE(d.Control(CIRRING::OUTER)->shown);
  const int circles = w.Objects().circles.Last();
  d.Select(CIRRING::COUNT, 1);  // 2 circles
  d.Press(CIRRING::DRAW);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_TOO_FEW_CIRCLES));
  EXPECT_EQ(w.Objects().circles.Last(), circles);
  d.Select(CIRRING::COUNT, 2);  // 3 circles about the inner one
  d.Press(CIRRING::DRAW);
  ASSERT_EQ(w.History().DoneList().back().code, STEP_CIRCLE_RING);
  EXPECT_EQ(w.Objects().circles.Last(), circles + 4);
  d.Press(CIRRING::UNDO);
  EXPECT_EQ(w.Objects().circles.Last(), circles);
  EXPECT_NE(w.History().DoneList().back().code, STEP_CIRCLE_RING);
}

// In the hyperbolic plane the congruent ring needs at least 7 circles; checking it closes the ring and hides both
// radii.
TEST_F(ConstructionDialogs, HyperbolicCongruentRing) {
  TKest2Win& w = Figure(1);
  ASSERT_TRUE(w.ExecuteCommand(CM_CIRCLE_CHAIN));
  HeadlessDialog& d = *backend_.NativeOf(*w.RingDialog());
  EXPECT_TRUE(d.Control(CIRRING::CONGRUENT)->shown);
  EXPECT_FALSE(d.IsChecked(CIRRING::CONGRUENT));
  d.Check(CIRRING::CLOSED, false);
  d.Press(CIRRING::CLOSED);
  d.Check(CIRRING::CONGRUENT, true);
  d.Press(CIRRING::CONGRUENT);
  EXPECT_TRUE(d.IsChecked(CIRRING::CLOSED));
  EXPECT_FALSE(d.Control(CIRRING::INNER)->shown);
  EXPECT_FALSE(d.Control(CIRRING::OUTER)->shown);
  const std::size_t steps = w.History().DoneList().size();
  d.Select(CIRRING::COUNT, 5);  // 6 circles
  d.Press(CIRRING::DRAW);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_TOO_FEW_CIRCLES));
  EXPECT_EQ(w.History().DoneList().size(), steps);
}

// "Polumjer-središte": the dialog proposes the last point as the centre and point 0 as the arc's start; a circle by
// its radius, then an arc of 90 degrees; the undo takes the arc back first, then the circle; an unknown label is
// "ne može naći".
TEST_F(ConstructionDialogs, CircleOrArc) {
  TKest2Win& w = Figure();
  ASSERT_TRUE(w.ExecuteCommand(CM_CIRCLE_RADIUS_CENTER));
  ASSERT_NE(w.ArcDialog(), nullptr);
  HeadlessDialog& d = *backend_.NativeOf(*w.ArcDialog());
  EXPECT_EQ(d.ControlText(CENRAD::CENTRE), "C");
  EXPECT_EQ(d.ControlText(CENRAD::START), "A");
  EXPECT_EQ(d.ControlText(CENRAD::RADIUS), "1.00");
  EXPECT_EQ(d.ControlText(CENRAD::ANGLE), "120.00");
  EXPECT_TRUE(d.IsChecked(CENRAD::MODE_RADIUS));
  const int circles = w.Objects().circles.Last();
  d.Type(CENRAD::RADIUS, "2");
  d.Press(CENRAD::DRAW);
  ASSERT_EQ(w.Objects().circles.Last(), circles + 1);
  EXPECT_NEAR(static_cast<double>(w.Objects().circleRadii[static_cast<std::size_t>(circles + 1)]), 2.0, 1e-15);
  d.Check(CENRAD::MODE_ANGLE);
  EXPECT_EQ(d.FocusedControl(), CENRAD::ANGLE);
  d.Type(CENRAD::CENTRE, "a");
  d.Type(CENRAD::START, "b");
  d.Type(CENRAD::ANGLE, "90");
  d.Press(CENRAD::DRAW);
  ASSERT_EQ(w.Objects().circles.Last(), circles + 2);
  const int end = w.Points().LastPoint();
  EXPECT_NEAR(static_cast<double>(w.Figure().Plane(end).x), 0.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(w.Figure().Plane(end).y), 3.0, 1e-15);
  ASSERT_EQ(w.ArcDialog()->Made().size(), 2u);
  d.Type(CENRAD::CENTRE, "X");
  d.Press(CENRAD::DRAW);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NOT_FOUND));
  EXPECT_EQ(w.ArcDialog()->Made().size(), 2u);
  d.Press(CENRAD::UNDO);
  EXPECT_EQ(w.History().DoneList().back().code, STEP_CIRCLE_CENTRE_RADIUS);
  d.Press(CENRAD::UNDO);
  EXPECT_EQ(w.Objects().circles.Last(), circles);
  d.Press(CENRAD::UNDO);
  EXPECT_EQ(w.Objects().circles.Last(), circles);
}

// "Ponovno nacrtaj ...": the dialog proposes the label range, the factor 1.0 and a turned copy; a factor of no size
// is refused with "pozitivna vrijednost?" and nothing is made.
TEST_F(ConstructionDialogs, CopyDialogTexts) {
  TKest2Win& w = Figure();
  ASSERT_TRUE(w.ExecuteCommand(CM_COPY));
  ASSERT_NE(w.CopyDialog(), nullptr);
  HeadlessDialog& d = *backend_.NativeOf(*w.CopyDialog());
  EXPECT_EQ(d.ControlText(COPY::VERTICES), "A-C");
  EXPECT_EQ(d.ControlText(COPY::FACTOR), "1.0");
  EXPECT_TRUE(d.IsChecked(COPY::ROTATE));
  const std::size_t steps = w.History().DoneList().size();
  d.Type(COPY::FACTOR, "0");
  d.Press(COPY::COPY);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NOT_POSITIVE));
  EXPECT_EQ(w.History().DoneList().size(), steps);
}

}  // namespace
