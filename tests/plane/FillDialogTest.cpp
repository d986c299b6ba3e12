// The fill dialog of a plane window ("Uredi > Izgled crteža > Popuni područja ..."), played as a user plays it on
// the headless back end: polygons typed or clicked, circle regions, the place of a new fill in the list, deletion,
// the hatch names, the list's lines; and the rule that a fill is never painted over objects it was not made on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "commands/TFillDlg.h"
#include "figure/FillPolygon.h"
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

class FillDialog : public PlaneWindowsTest {
 protected:
  // Points P(0, 0), Q(2, 0), R(0, 2), S(2, 2) (labels given as typed), the circle about P through Q, the sides PQ,
  // QR, RP.
  TKest2Win& Figure() {
    TKest2Win& w = ShownWindow();
    for (const Point2 p : {Point2{0, 0}, {2, 0}, {0, 2}, {2, 2}}) Free(w, p);
    const char* labels[] = {"P", "Q", "R", "S"};
    for (short i = 0; i < 4; ++i) EXPECT_EQ(w.Figure().RelabelPointTo(i, labels[i]), 0);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
    for (const auto& [a, b] : {std::pair<short, short>{0, 1}, {1, 2}, {2, 0}}) {
      EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {a, b, -1, 0, 0, 0})), 0);
    }
    return w;
  }

  HeadlessDialog& Open(TKest2Win& w) {
    EXPECT_TRUE(w.ExecuteCommand(CM_FILL_AREAS));
    TFillDlg* dialog = w.FillDialog();
    EXPECT_NE(dialog, nullptr);
    return *backend_.NativeOf(*dialog);
  }

  static std::string Line(HeadlessDialog& d, int k) { return Cp1250ToUtf8(d.Control(FILLDLG::FILLS)->items.at(k)); }
  static int Lines(HeadlessDialog& d) { return static_cast<int>(d.Control(FILLDLG::FILLS)->items.size()); }
  static std::vector<int16_t> Vertices(const FillPolygon& fill) {
    std::vector<int16_t> v;
    for (int k = 0; k < FILL_VERTEX_SLOTS && fill.points[k] >= 0; ++k) v.push_back(fill.points[k]);
    return v;
  }
};

// The leading run of labels that name points makes the polygon; a label that names none ends it, and fewer than three
// vertices are refused with "izvan oznaka".
TEST_F(FillDialog, PolygonFromTypedLabels) {
  TKest2Win& w = Figure();
  HeadlessDialog& d = Open(w);
  struct Case {
    const char* text;
    std::vector<int16_t> vertices;  // empty: refused
  };
  const Case cases[] = {
      {"PQR", {0, 1, 2}},
      {"p q r x", {0, 1, 2}},
      {"PQRS", {0, 1, 2, 3}},
      {"P X Q R", {}},
      {"PQ", {}},
      {"", {}},
  };
  std::size_t fills = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    d.Type(FILLDLG::VERTICES, k.text);
    d.Press(FILLDLG::APPLY);
    if (k.vertices.empty()) {
      EXPECT_EQ(w.Fills().size(), fills);
      EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_OUT_OF_LABELS));
      continue;
    }
    ASSERT_EQ(w.Fills().size(), ++fills);
    // Nothing chosen and "poslije odabira": at the end.
    EXPECT_EQ(Vertices(w.Fills().back()), k.vertices);
    EXPECT_EQ(w.Fills().back().color, w.ColorSlotAt(FILL_COLOUR_SLOT).index);
    EXPECT_EQ(w.Fills().back().ordinal, static_cast<int16_t>(fills - 1));
    EXPECT_EQ(d.ControlText(FILLDLG::VERTICES), "");
  }
  EXPECT_TRUE(w.IsModified());
}

// A new fill goes before or after the chosen line, at the head or the end without one; deleting the last line
// chooses the first; deleting without a choice asks for one; "sve" empties the list after the question.
TEST_F(FillDialog, OrderAndDeletion) {
  TKest2Win& w = Figure();
  HeadlessDialog& d = Open(w);
  const auto add = [&](const char* text) {
    d.Type(FILLDLG::VERTICES, text);
    d.Press(FILLDLG::APPLY);
  };
  add("PQR");  // [PQR]
  d.Select(FILLDLG::FILLS, -1);
  d.Check(FILLDLG::BEFORE);
  add("QRS");  // no choice, "prije": at the head: [QRS, PQR]
  ASSERT_EQ(w.Fills().size(), 2u);
  EXPECT_EQ(Vertices(w.Fills()[0]), (std::vector<int16_t>{1, 2, 3}));
  d.Select(FILLDLG::FILLS, 1);
  d.Check(FILLDLG::AFTER);
  add("PRS");  // after line 1: [QRS, PQR, PRS]
  d.Select(FILLDLG::FILLS, 1);
  d.Check(FILLDLG::BEFORE);
  add("PQS");  // before line 1: [QRS, PQS, PQR, PRS]
  ASSERT_EQ(w.Fills().size(), 4u);
  const std::vector<std::vector<int16_t>> order = {{1, 2, 3}, {0, 1, 3}, {0, 1, 2}, {0, 2, 3}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Vertices(w.Fills()[static_cast<std::size_t>(k)]), order[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(w.Fills()[static_cast<std::size_t>(k)].ordinal, k);
  }
  EXPECT_EQ(Line(d, 1).substr(0, 13), "mnogokut PQS ");
  // No line chosen: "odaberi".
  d.Select(FILLDLG::FILLS, -1);
  d.Press(FILLDLG::DELETE_ONE);
  EXPECT_EQ(w.Fills().size(), 4u);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_CHOOSE));
  // The last line goes; the first is chosen.
  d.Select(FILLDLG::FILLS, 3);
  d.Press(FILLDLG::DELETE_ONE);
  ASSERT_EQ(w.Fills().size(), 3u);
  EXPECT_EQ(d.SelectedListItem(FILLDLG::FILLS), 0);
  // A middle line goes; the next one takes its place and is chosen.
  d.Select(FILLDLG::FILLS, 1);
  d.Press(FILLDLG::DELETE_ONE);
  ASSERT_EQ(w.Fills().size(), 2u);
  EXPECT_EQ(Vertices(w.Fills()[1]), (std::vector<int16_t>{0, 1, 2}));
  EXPECT_EQ(d.SelectedListItem(FILLDLG::FILLS), 1);
  // "sve": "no" keeps them, "yes" empties the list.
  backend_.QueueDialog(DialogScript("YNMBOX").Press(MESSAGE_BOX::NO));
  d.Press(FILLDLG::DELETE_ALL);
  EXPECT_EQ(w.Fills().size(), 2u);
  backend_.QueueDialog(DialogScript("YNMBOX").Press(MESSAGE_BOX::YES));
  d.Press(FILLDLG::DELETE_ALL);
  EXPECT_TRUE(w.Fills().empty());
  EXPECT_EQ(Lines(d), 0);
}

// The hatch goes round its seven names; a circle region takes the chosen circle; the list line names the region,
// the hatch and the colour.
TEST_F(FillDialog, CircleRegionsAndHatches) {
  TKest2Win& w = Figure();
  HeadlessDialog& d = Open(w);
  const char* names[] = {"jednoliko ispunjeno", "dijagonalno gore", "prekriženo vod-uspr", "prekriženo dijag.",
                         "dijagonalno dolje", "vodoravno", "uspravno", "jednoliko ispunjeno"};
  for (const char* name : names) {
    EXPECT_EQ(Cp1250ToUtf8(d.ControlText(FILLDLG::PATTERN_NAME)), name);
    if (std::string(name) != "vodoravno") d.Press(FILLDLG::PATTERN);
    if (std::string(name) == "vodoravno") break;
  }
  // "vodoravno" (5) chosen; the circle list holds the one circle.
  d.Check(FILLDLG::CIRCLE_MODE);
  ASSERT_EQ(d.Control(FILLDLG::CIRCLES)->items.size(), 1u);
  d.Press(FILLDLG::APPLY);
  ASSERT_EQ(w.Fills().size(), 1u);
  EXPECT_EQ(w.Fills()[0].circle, 0);
  EXPECT_EQ(w.Fills()[0].hatch, 5);
  EXPECT_EQ(Vertices(w.Fills()[0]), (std::vector<int16_t>{0, 1}));
  const std::string colour = Cp1250ToUtf8(ResourceStringOrEmpty(STR_COLOUR_NAMES.At(w.Fills()[0].color)));
  EXPECT_TRUE(Line(d, 0).ends_with(" s(a) vodoravno " + colour)) << Line(d, 0);
}

// With "miš" checked a left click on a point puts its label into the vertex text, whatever the mouse tool; off, the
// click does what the tool does.
TEST_F(FillDialog, VerticesPickedWithTheMouse) {
  TKest2Win& w = Figure();
  HeadlessDialog& d = Open(w);
  d.Type(FILLDLG::VERTICES, "");
  d.Check(FILLDLG::MOUSE);
  d.Press(FILLDLG::MOUSE);
  const int points = w.Points().LastPoint();
  for (const Point2 p : {Point2{0, 0}, {2, 0}, {2, 2}, {3.5L, 3.5L}}) {
    DevicePoint at;
    w.GetView().WorldToScreen(p, at);
    backend_.PressMouse(w, at.x + 2, at.y - 1, MouseButton::Left);
    backend_.ReleaseMouse(w, at.x + 2, at.y - 1, MouseButton::Left);
    backend_.ProcessEvents();
  }
  EXPECT_EQ(d.ControlText(FILLDLG::VERTICES), "PQS");
  EXPECT_EQ(w.Points().LastPoint(), points);
  d.Press(FILLDLG::APPLY);
  ASSERT_EQ(w.Fills().size(), 1u);
  EXPECT_EQ(Vertices(w.Fills()[0]), (std::vector<int16_t>{0, 1, 3}));
}

// A fill stands on the objects it was made on: undone, it is not painted; redone, it is again; when its points were
// undone and others made in their places, it is never painted over those.
TEST_F(FillDialog, FillsStayOnTheirObjects) {
  TKest2Win& w = Figure();
  Free(w, {1, 3});  // T, point 4, under the lowest free label
  const std::string t = w.Points().PointLabelText(4);
  HeadlessDialog& d = Open(w);
  d.Type(FILLDLG::VERTICES, "PQ" + t);
  d.Press(FILLDLG::APPLY);
  d.Type(FILLDLG::VERTICES, "PQR");
  d.Press(FILLDLG::APPLY);
  ASSERT_EQ(w.Fills().size(), 2u);
  const auto painted = [&w](std::size_t k) {
    w.PrepareFillPaint();
    return w.FillPaintable(w.Fills()[k]);
  };
  EXPECT_TRUE(painted(0));
  EXPECT_TRUE(painted(1));
  // Undo T: the first fill waits, the second stays; redo brings it back.
  ASSERT_TRUE(w.ExecuteCommand(CM_UNDO));
  EXPECT_FALSE(painted(0));
  EXPECT_TRUE(painted(1));
  ASSERT_TRUE(w.ExecuteCommand(CM_REDO));
  EXPECT_TRUE(painted(0));
  // Undo T and make a circle: point 4 is gone for good, a later point 4 is another object.
  ASSERT_TRUE(w.ExecuteCommand(CM_UNDO));
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_RADIUS, {1, 0, -1, 0, 0, 0}, {"1"})), 0);
  ASSERT_TRUE(w.Points().PointExists(4));
  EXPECT_FALSE(painted(0));
  EXPECT_TRUE(painted(1));
  EXPECT_TRUE(Line(d, 0).ends_with(" (-)")) << Line(d, 0);
  // Saved and read back: the fill that lost its objects is kept without vertices (the document cannot say that
  // its point 4 is not the new one); the other is painted as before.
  const std::string path = Save(w, "ispune.ql2");
  TKest2Win& read = NewWindow();
  read.SetDocumentPath(path, true);
  ASSERT_EQ(read.ReadDocument(), 0);
  ASSERT_EQ(read.Fills().size(), 2u);
  EXPECT_TRUE(Vertices(read.Fills()[0]).empty());
  EXPECT_EQ(read.Fills()[0].color, w.Fills()[0].color);
  EXPECT_EQ(Vertices(read.Fills()[1]), (std::vector<int16_t>{0, 1, 2}));
  read.PrepareFillPaint();
  EXPECT_FALSE(read.FillPaintable(read.Fills()[0]));
  EXPECT_TRUE(read.FillPaintable(read.Fills()[1]));
}

}  // namespace
