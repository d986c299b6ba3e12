// The commands that put a point at a random place on a segment (730, asked for by two of its labels) or on a
// circle (731, chosen in the circle chooser), reached through the plane menus: the dialogs as they open, the
// place of the new point, the refusals and the messages that say why, and the enablers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/Vector2.h"
#include "plane/model/PlaneFigure.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/PlaneMenus.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"
#include "tests/support/WindowAnswers.h"

namespace {

// Always the same fraction.
class FixedFraction : public RandomRealSource {
 public:
  explicit FixedFraction(Real fraction) : fraction_(fraction) {}
  Real RandomReal(Real a, Real b) override { return a + (b - a) * fraction_; }

 private:
  Real fraction_;
};

const std::vector<std::string> kOnSegment = {"Konstrukcije", "Slučajno odabran(a)", "Točka na dužini ..."};
const std::vector<std::string> kOnCircle = {"Konstrukcije", "Slučajno odabran(a)", "Točka na kružnici ..."};

class RandomPointCommands : public PlaneWindowsTest {
 protected:
  // A: (0, 0), B: (4, 2), segment AB; C: (1, 1), D: (4, 1), circle about C through D (radius 3); E: (-3, 0) alone.
  TKest2Win& Figure(int hyperbolic = 0) {
    TKest2Win& w = ShownWindow(hyperbolic);
    if (hyperbolic != 0) w.SetDefaultHyperbolicView();
    const Real k = hyperbolic != 0 ? 0.2L : 1;
    Free(w, {0, 0});
    Free(w, {4 * k, 2 * k});
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0})), 0);
    Free(w, {k, k});
    Free(w, {4 * k, k});
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {2, 3, -1, 0, 0, 0})), 0);
    Free(w, {-3 * k, 0});
    return w;
  }
  // The messages of the statuses, as the user reads them.
  static std::string Message(short status) {
    switch (status) {
      case ERR_UNINTELLIGIBLE: return "nerazumljivo";
      case ERR_NOT_FOUND: return "ne može naći";
      case ERR_DOMAIN_EXHAUSTED: return "iscrpljena domena";
      default: return "?";
    }
  }
  bool Run(TKestEWin& w, const std::vector<std::string>& path, const char* menu = "KES2MENU") {
    const int id = MenuCommand(menu, path);
    EXPECT_GT(id, 0);
    return w.HandleCommand(id);
  }
};

TEST_F(RandomPointCommands, TheMenusReachBothCommands) {
  for (const char* menu : {"KES2MENU", "KESHMENU"}) {
    SCOPED_TRACE(menu);
    EXPECT_EQ(MenuCommand(menu, kOnSegment), CM_RANDOM_POINT_ON_SEGMENT);
    EXPECT_EQ(MenuCommand(menu, kOnCircle), CM_RANDOM_POINT_ON_CIRCLE);
  }
}

TEST_F(RandomPointCommands, OnASegmentTheTypedLabelsDecide) {
  const struct {
    const char* name;
    const char* typed;
    short status;      // -1: the point is made
    bool reversed;     // made from B towards A
  } cases[] = {
      {"the segment's end points", "AB", -1, false},
      {"in the other order, lower case", "ba", -1, true},
      {"one label only", "A", ERR_UNINTELLIGIBLE, false},
      {"a label of no point", "AZ", ERR_NOT_FOUND, false},
      {"two points that no segment joins", "AE", ERR_NOT_FOUND, false},
      {"the same point twice", "AA", ERR_NOT_FOUND, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKest2Win& w = Figure();
    FixedFraction fraction(0.37126L);  // kept as whole ten-thousandths: 0.3712
    w.Figure().SetRandomSource(&fraction);
    const std::size_t boxes = backend_.MessageBoxes().size();
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, c.typed).Press(kOkButton));
    ASSERT_TRUE(Run(w, kOnSegment));
    ASSERT_FALSE(backend_.Dialogs().empty());
    const auto& asked = backend_.Dialogs().back();
    EXPECT_EQ(Cp1250ToUtf8(asked.title), "slučajno odabrana točka");
    EXPECT_EQ(Cp1250ToUtf8(asked.shown.at(ONEINPUT::PROMPT).text), "na dužina");
    EXPECT_EQ(asked.shown.at(ONEINPUT::VALUE).text, "AB");  // the labels of the first two points
    const BaseFigure& f = w.Figure();
    if (c.status < 0) {
      EXPECT_EQ(backend_.MessageBoxes().size(), boxes);
      ASSERT_EQ(f.Points().LastPoint(), 5);
      const Point2 from = c.reversed ? Point2{4, 2} : Point2{0, 0};
      const Point2 to = c.reversed ? Point2{0, 0} : Point2{4, 2};
      const Point2 p = f.Plane(5);
      EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(from.x + 0.3712L * (to.x - from.x)), 1e-15);
      EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(from.y + 0.3712L * (to.y - from.y)), 1e-15);
      EXPECT_GE(FindSegmentPoint(f.Objects().segments[0], 5), 0);
      EXPECT_EQ(w.History().DoneList().size(), 8u);
      EXPECT_EQ(f.Points().PointLabelText(5), "F");
    } else {
      EXPECT_EQ(f.Points().LastPoint(), 4);
      EXPECT_EQ(w.History().DoneList().size(), 7u);
      ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
      EXPECT_EQ(LastBoxText(backend_), Message(c.status));
    }
  }
}

TEST_F(RandomPointCommands, CancellingMakesNothingAndSaysNothing) {
  TKest2Win& w = Figure();
  for (const std::vector<std::string>* path : {&kOnSegment, &kOnCircle}) {
    backend_.QueueDialog(DialogScript().Press(kCancelButton));
    ASSERT_TRUE(Run(w, *path));
  }
  EXPECT_EQ(w.Figure().Points().LastPoint(), 4);
  EXPECT_TRUE(backend_.MessageBoxes().empty());
}

// A segment whose list holds 50 points takes no more: "4", and nothing is made.
TEST_F(RandomPointCommands, AFullSegmentIsRefused) {
  TKest2Win& w = Figure();
  BaseFigure& f = w.Figure();
  while (f.Objects().segments[0].count < OBJECT_POINT_LIST_MAX) {
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_RANDOM_POINT_ON_SEGMENT, {0, 1, 0})), 0);
  }
  const int last = f.Points().LastPoint();
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "AB").Press(kOkButton));
  ASSERT_TRUE(Run(w, kOnSegment));
  EXPECT_EQ(f.Points().LastPoint(), last);
  EXPECT_EQ(LastBoxText(backend_), Message(ERR_DOMAIN_EXHAUSTED));
}

TEST_F(RandomPointCommands, OnTheOnlyCircleOkNeedsNoSelection) {
  TKest2Win& w = Figure();
  FixedFraction quarter(0.25L);
  w.Figure().SetRandomSource(&quarter);
  w.FontSlotAt(6).font.SetFaceName("Lists Face");
  backend_.QueueDialog(DialogScript("SELCIRC").Press(kOkButton));
  ASSERT_TRUE(Run(w, kOnCircle));
  const auto& chooser = backend_.Dialogs().back();
  // The circles are listed in the window's font of tables and lists.
  ASSERT_TRUE(chooser.shown.at(SELCIRC::CIRCLES).ownFont);
  EXPECT_EQ(chooser.shown.at(SELCIRC::CIRCLES).font.FaceName(), "Lists Face");
  ASSERT_EQ(chooser.shown.at(SELCIRC::CIRCLES).items.size(), 1u);
  EXPECT_NE(Cp1250ToUtf8(chooser.shown.at(SELCIRC::CIRCLES).items[0]).find("središte C"), std::string::npos)
      << Cp1250ToUtf8(chooser.shown.at(SELCIRC::CIRCLES).items[0]);
  const BaseFigure& f = w.Figure();
  ASSERT_EQ(f.Points().LastPoint(), 5);
  // A quarter turn from D = (4, 1) about C = (1, 1), radius 3: (1, 4).
  EXPECT_NEAR(static_cast<double>(f.Plane(5).x), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(f.Plane(5).y), 4, 1e-15);
  EXPECT_GT(FindCirclePoint(f.Objects().circles[0], 5), 0);
}

TEST_F(RandomPointCommands, AmongSeveralCirclesTheSelectedOneIsUsed) {
  TKest2Win& w = Figure();
  BaseFigure& f = w.Figure();
  // Circle 1 about E = (-3, 0) through F = (-3, -2); circle 2 about A through E, deleted.
  Free(w, {-3, -2});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {4, 5, -1, 0, 0, 0})), 0);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 4, -1, 0, 0, 0})), 0);
  f.Objects().circles[2].alive = 0;
  FixedFraction half(0.5L);
  f.SetRandomSource(&half);

  // No selection: the chooser stays open until it is closed, and nothing is made.
  backend_.QueueDialog(DialogScript("SELCIRC").Press(kOkButton));
  ASSERT_TRUE(Run(w, kOnCircle));
  EXPECT_EQ(backend_.Dialogs().back().result, kIdCancel);
  EXPECT_EQ(f.Points().LastPoint(), 5);
  const auto& lines = backend_.Dialogs().back().shown.at(SELCIRC::CIRCLES).items;
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].find("[brisano]"), std::string::npos);
  EXPECT_NE(lines[2].find(" [brisano]"), std::string::npos) << lines[2];

  // Line 1: half a turn from F about E gives (-3, 2).
  backend_.QueueDialog(DialogScript("SELCIRC").Select(SELCIRC::CIRCLES, 1).Press(kOkButton));
  ASSERT_TRUE(Run(w, kOnCircle));
  ASSERT_EQ(f.Points().LastPoint(), 6);
  EXPECT_NEAR(static_cast<double>(f.Plane(6).x), -3, 1e-15);
  EXPECT_NEAR(static_cast<double>(f.Plane(6).y), 2, 1e-15);
  EXPECT_GT(FindCirclePoint(f.Objects().circles[1], 6), 0);

  // The deleted circle is refused with "ne može naći".
  backend_.QueueDialog(DialogScript("SELCIRC").Select(SELCIRC::CIRCLES, 2).Press(kOkButton));
  ASSERT_TRUE(Run(w, kOnCircle));
  EXPECT_EQ(f.Points().LastPoint(), 6);
  EXPECT_EQ(LastBoxText(backend_), Message(ERR_NOT_FOUND));
}

// In the disk the point lies on the hyperbolic segment and is rebuilt in the same place, also after undo and redo.
TEST_F(RandomPointCommands, InTheDiskThePointKeepsItsPlaceThroughReplays) {
  TKest2Win& w = Figure(1);
  BaseFigure& f = w.Figure();
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "AB").Press(kOkButton));
  ASSERT_TRUE(Run(w, kOnSegment, "KESHMENU"));
  backend_.QueueDialog(DialogScript("SELCIRC").Press(kOkButton));
  ASSERT_TRUE(Run(w, kOnCircle, "KESHMENU"));
  ASSERT_EQ(f.Points().LastPoint(), 6);
  const Point2 onSegment = f.Plane(5);
  const Point2 onCircle = f.Plane(6);
  EXPECT_GE(FindSegmentPoint(f.Objects().segments[0], 5), 0);
  EXPECT_GT(FindCirclePoint(f.Objects().circles[0], 6), 0);
  ASSERT_EQ(w.UndoRedoStep(0), 1);
  ASSERT_EQ(w.UndoRedoStep(0), 1);
  EXPECT_EQ(f.Points().LastPoint(), 4);
  ASSERT_EQ(w.UndoRedoStep(-1), 1);
  ASSERT_EQ(w.UndoRedoStep(-1), 1);
  EXPECT_NEAR(static_cast<double>(Distance2(f.Plane(5), onSegment)), 0, 1e-15);
  EXPECT_NEAR(static_cast<double>(Distance2(f.Plane(6), onCircle)), 0, 1e-15);
}

TEST_F(RandomPointCommands, EnabledOnlyWhileTheirObjectsExist) {
  TKest2Win& w = ShownWindow();
  CommandState state;
  for (int id : {CM_RANDOM_POINT_ON_SEGMENT, CM_RANDOM_POINT_ON_CIRCLE}) {
    ASSERT_TRUE(w.QueryCommand(id, state));
    EXPECT_FALSE(state.enabled) << id;
  }
  Free(w, {0, 0});
  Free(w, {1, 0});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0})), 0);
  ASSERT_TRUE(w.QueryCommand(CM_RANDOM_POINT_ON_SEGMENT, state));
  EXPECT_TRUE(state.enabled);
  ASSERT_TRUE(w.QueryCommand(CM_RANDOM_POINT_ON_CIRCLE, state));
  EXPECT_FALSE(state.enabled);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
  ASSERT_TRUE(w.QueryCommand(CM_RANDOM_POINT_ON_CIRCLE, state));
  EXPECT_TRUE(state.enabled);
}

}  // namespace
