// The hyperbolic document window's own commands: the change between the disk and the upper half-plane (the figure
// carried over, the view and the menu item following, a document saved in either model), the equidistant-curve and
// horocycle dialogs with their typed input, the free copy of a point, and the horocycle's ideal point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "figwin/TDoUndoDlg.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/plane/ModelWindows.h"
#include "tests/support/WindowAnswers.h"

namespace {

class HyperbolicWindow : public ModelWindowsTest {
 protected:
  // A shown hyperbolic document window on the disk's default view.
  TKest2Win& Disk() {
    TKest2Win& w = ShownWindow(1);
    w.SetDefaultHyperbolicView();
    return w;
  }

  static void Run(TKestEWin& w, StepCode code, std::vector<short> operands) {
    operands.resize(6, 0);
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(code, operands)), 0);
  }

  static std::string MenuText(TKestEWin& w, int id) {
    const MenuNode* item = w.GetMenu().Find(id);
    return item == nullptr ? std::string("<none>") : Cp1250ToUtf8(item->text);
  }
};

// Four free points, two segments crossing, their meeting and a point sliding on the first segment: after the
// change to the half-plane every point is the disk's point carried by the isometry onto the half-plane (the derived
// ones computed anew there), and the change back returns them.
TEST_F(HyperbolicWindow, SwitchingTheModelCarriesTheFigureThereAndBack) {
  TKest2Win& w = Disk();
  const short a = static_cast<short>(Free(w, {-0.6L, -0.1L}));
  const short b = static_cast<short>(Free(w, {0.5L, 0.2L}));
  const short c = static_cast<short>(Free(w, {0.1L, -0.5L}));
  const short d = static_cast<short>(Free(w, {-0.1L, 0.6L}));
  Run(w, STEP_SEGMENTS, {a, b, -1});
  Run(w, STEP_SEGMENTS, {c, d, -1});
  Run(w, STEP_LINE_LINE_INTERSECTION, {a, b, c, d, 0, 1});
  w.Points().Definition(w.Points().LastPoint() + 1).parameter = 0.3L;
  Run(w, STEP_MOVABLE_POINT_ON_SEGMENT, {a, b, 0});
  const int last = w.Points().LastPoint();
  ASSERT_GE(last, 5);
  std::vector<Point2> disk;
  for (int i = 0; i <= last; ++i) disk.push_back(P(w, i));
  EXPECT_EQ(MenuText(w, CM_UPPER_HALF_PLANE), "Gornja poluravnina");

  ASSERT_TRUE(w.ExecuteCommand(CM_UPPER_HALF_PLANE));
  EXPECT_TRUE(w.HalfPlaneFlag());
  EXPECT_EQ(w.Figure().Geometry(), FigureGeometry::HyperbolicHalfPlane);
  EXPECT_EQ(MenuText(w, CM_UPPER_HALF_PLANE), "Unutrašnjost diska");
  ExpectNear(w.GetView().Centre(), {0, 2}, 1e-12L);
  EXPECT_GE(w.GetView().HalfSizes().x, 2.3L - 1e-9L);
  EXPECT_GE(w.GetView().HalfSizes().y, 2 - 1e-9L);
  ASSERT_EQ(w.Points().LastPoint(), last);
  for (int i = 0; i <= last; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(w.Points().PointExists(i));
    ExpectNear(P(w, i), ToHalfPlane(disk[static_cast<std::size_t>(i)]), 1e-12L);
  }
  // Every point of the half-plane lies above its edge.
  for (int i = 0; i <= last; ++i) EXPECT_GT(P(w, i).y, 0);

  ASSERT_TRUE(w.ExecuteCommand(CM_UPPER_HALF_PLANE));
  EXPECT_FALSE(w.HalfPlaneFlag());
  EXPECT_EQ(MenuText(w, CM_UPPER_HALF_PLANE), "Gornja poluravnina");
  ExpectNear(w.GetView().Centre(), {0, 0}, 1e-12L);
  for (int i = 0; i <= last; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(P(w, i), disk[static_cast<std::size_t>(i)], 1e-12L);
  }
}

TEST_F(HyperbolicWindow, TheEuclideanPlaneHasNoModelToSwitch) {
  TKest2Win& w = ShownWindow(0);
  Free(w, {1, 2});
  EXPECT_FALSE(w.ExecuteCommand(CM_UPPER_HALF_PLANE));
  w.SwitchHyperbolicModel(true);
  EXPECT_EQ(w.Figure().Geometry(), FigureGeometry::Euclidean);
  ExpectNear(P(w, 0), {1, 2}, 0);
}

// A document keeps the disk's coordinates whichever model the window shows: saved from the half-plane it opens in
// a new (disk) window with the figure where the disk had it, and opened into a window that shows the half-plane it
// comes in mapped.
TEST_F(HyperbolicWindow, ADocumentSavedFromTheHalfPlaneOpensInTheDisk) {
  TKest2Win& w = Disk();
  const short a = static_cast<short>(Free(w, {-0.4L, 0.3L}));
  const short b = static_cast<short>(Free(w, {0.2L, -0.5L}));
  Run(w, STEP_SEGMENTS, {a, b, -1});
  const Point2 disk[2] = {P(w, a), P(w, b)};
  w.SwitchHyperbolicModel(true);
  const std::string path = Save(w, "polu.qlh");

  TKest2Win& reopened = Disk();
  reopened.SetDocumentPath(path, true);
  ASSERT_EQ(reopened.ReadDocument(), 0);
  EXPECT_FALSE(reopened.HalfPlaneFlag());
  ASSERT_EQ(reopened.Points().LastPoint(), 1);
  ExpectNear(P(reopened, 0), disk[0], 1e-12L);
  ExpectNear(P(reopened, 1), disk[1], 1e-12L);
  ExpectNear(reopened.GetView().Centre(), {0, 0}, 1e-12L);

  TKest2Win& halfPlane = Disk();
  halfPlane.SwitchHyperbolicModel(true);
  halfPlane.SetDocumentPath(path, true);
  ASSERT_EQ(halfPlane.ReadDocument(), 0);
  EXPECT_TRUE(halfPlane.HalfPlaneFlag());
  ExpectNear(P(halfPlane, 0), ToHalfPlane(disk[0]), 1e-12L);
  ExpectNear(P(halfPlane, 1), ToHalfPlane(disk[1]), 1e-12L);
  ExpectNear(halfPlane.GetView().Centre(), {0, 2}, 1e-12L);
}

// The typed line and point of the three hyperbolic constructions: the checks before a step is made, in their
// order, and the step made from good texts.
TEST_F(HyperbolicWindow, TheLineAndPointInputsCheckTheirLabels) {
  struct Case {
    const char* line;
    const char* point;
    short status;
  };
  // A, B and C exist; only A and B are joined.
  const Case cases[] = {
      {"AB", "X", ERR_NOT_FOUND},       {"A", "C", ERR_NOT_FOUND},         {"AX", "C", ERR_NOT_FOUND},
      {"AA", "C", ERR_LABEL_EXISTS},    {"AC", "B", ERR_NO_SUCH_SEGMENT},  {"BC", "A", ERR_NO_SUCH_SEGMENT},
  };
  struct Handler {
    const char* name;
    InputKind kind;
    StepCode code;
    const char* goodPoint;
  };
  const Handler handlers[] = {{"parallels", INPUT_HYPERBOLIC_PARALLEL, STEP_HYPERBOLIC_PARALLELS, "C"},
                              {"equidistant curve", INPUT_EQUIDISTANT, STEP_EQUIDISTANT_CURVE, "C"},
                              {"horocycle", INPUT_HOROCYCLE, STEP_HOROCYCLE, "A"}};
  for (const Handler& h : handlers) {
    SCOPED_TRACE(h.name);
    TKest2Win& w = Disk();
    const short a = static_cast<short>(Free(w, {-0.5L, -0.1L}));
    const short b = static_cast<short>(Free(w, {0.5L, 0.1L}));
    Free(w, {0.1L, 0.5L});
    Run(w, STEP_SEGMENTS, {a, b, -1});
    const std::size_t steps = w.History().DoneList().size();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.line) + " / " + c.point);
      InputTexts typed;
      typed.text[0] = c.line;
      typed.text[1] = c.point;
      const std::size_t boxes = backend_.MessageBoxes().size();
      EXPECT_FALSE(w.DispatchInput(h.kind, typed));
      ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
      EXPECT_EQ(LastBoxText(backend_), Cp1250ToUtf8(ResourceStringOrEmpty(StatusMessageId(c.status))));
      EXPECT_EQ(w.History().DoneList().size(), steps);
    }
    InputTexts typed;
    typed.text[0] = "AB";
    typed.text[1] = h.goodPoint;
    ASSERT_TRUE(w.DispatchInput(h.kind, typed));
    ASSERT_EQ(w.History().DoneList().size(), steps + 1);
    EXPECT_EQ(w.History().DoneList().back().code, h.code);
  }
}

TEST_F(HyperbolicWindow, EachConstructionMakesItsObject) {
  TKest2Win& w = Disk();
  const short a = static_cast<short>(Free(w, {-0.5L, 0}));
  const short b = static_cast<short>(Free(w, {0.5L, 0}));
  Free(w, {0, 0.3L});
  Run(w, STEP_SEGMENTS, {a, b, -1});
  const FigureObjectTables& objects = w.Figure().Objects();
  PlaneFigure& figure = static_cast<PlaneFigure&>(w.Figure());
  InputArgs args;
  args.text[0] = "AB";
  args.text[1] = "C";
  ASSERT_EQ(figure.InputEquidistantCurve(args), 0);
  ASSERT_EQ(objects.hypercycles.Last(), 0);
  // Through (0, 0.3), with the ends of the base line (-1, 0) and (1, 0): the circle's centre (0, (0.09 - 1) / 0.6).
  const HyperbolicCurve& curve = objects.hypercycleCurves[0];
  ExpectNear(curve.points[2], {0, (0.09L - 1) / 0.6L}, 1e-12L);
  ASSERT_EQ(figure.InputHyperbolicParallel(args), 0);
  // Two limiting parallels: two new points and two rays from C.
  EXPECT_EQ(w.Points().LastPoint(), 4);
  EXPECT_EQ(objects.segments.Last(), 2);
  args.text[1] = "A";
  ASSERT_EQ(figure.InputHorocycle(args), 0);
  ASSERT_EQ(objects.horocycles.Last(), 0);
  // Touching AB at A = (-0.5, 0): a Euclidean circle through A with its centre straight above or below A.
  EXPECT_NEAR(static_cast<double>(objects.horocycleCurves[0].points[1].x), -0.5, 1e-12);
}

TEST_F(HyperbolicWindow, TheCurveDialogsOpenWithASuggestedLineAndPoint) {
  TKest2Win& w = Disk();
  EXPECT_FALSE(w.ExecuteCommand(CM_EQUIDISTANT_CURVE));
  EXPECT_FALSE(w.ExecuteCommand(CM_HOROCYCLE));
  const short a = static_cast<short>(Free(w, {-0.5L, 0}));
  const short b = static_cast<short>(Free(w, {0.5L, 0}));
  Free(w, {0, 0.3L});
  Run(w, STEP_SEGMENTS, {a, b, -1});
  ASSERT_TRUE(w.ExecuteCommand(CM_EQUIDISTANT_CURVE));
  TDoUndoDlg* equidistant = w.InputDialog(InputDialogId::Equidistant);
  ASSERT_NE(equidistant, nullptr);
  EXPECT_TRUE(equidistant->IsVisible());
  EXPECT_EQ(equidistant->ControlText(INPUT::EDITS.At(0)), "AB");
  EXPECT_EQ(equidistant->ControlText(INPUT::EDITS.At(1)), "C");
  ASSERT_TRUE(w.ExecuteCommand(CM_HOROCYCLE));
  TDoUndoDlg* horocycle = w.InputDialog(InputDialogId::Horocycle);
  ASSERT_NE(horocycle, nullptr);
  EXPECT_EQ(horocycle->ControlText(INPUT::EDITS.At(0)), "AB");
  EXPECT_EQ(horocycle->ControlText(INPUT::EDITS.At(1)), "B");
}

// With the table of equidistant curves full the command opens nothing.
TEST_F(HyperbolicWindow, TheEquidistantCurveCommandDoesNothingWithTheTableFull) {
  TKest2Win& w = Disk();
  const short a = static_cast<short>(Free(w, {-0.5L, 0}));
  const short b = static_cast<short>(Free(w, {0.5L, 0}));
  const short c = static_cast<short>(Free(w, {0, 0.3L}));
  Run(w, STEP_SEGMENTS, {a, b, -1});
  for (int k = 0; k < HYPERCYCLE_CAPACITY; ++k) Run(w, STEP_EQUIDISTANT_CURVE, {0, c});
  ASSERT_TRUE(w.Figure().Objects().hypercycles.Full());
  w.ExecuteCommand(CM_EQUIDISTANT_CURVE);
  EXPECT_EQ(w.InputDialog(InputDialogId::Equidistant), nullptr);
}

// The slider's free copy of a point: a free point with the lowest free label where the point is, which then moves
// on its own.
TEST_F(HyperbolicWindow, ADuplicatedPointIsAFreePointOfItsOwn) {
  for (const int model : {kEuclidean, kDisk}) {
    SCOPED_TRACE(model);
    TKestEWin& w = Open(model);
    const int a = Free(w, {0.2L, 0.1L});
    const int b = Free(w, {-0.3L, 0.4L});
    Run(w, STEP_SEGMENTS, {static_cast<short>(a), static_cast<short>(b), -1});
    const std::size_t steps = w.History().DoneList().size();
    w.DuplicatePoint(b);
    ASSERT_EQ(w.Points().LastPoint(), 2);
    EXPECT_EQ(w.History().DoneList().size(), steps + 1);
    EXPECT_EQ(w.History().DoneList().back().code, STEP_FREE_POINT);
    EXPECT_EQ(w.Points().PointLabelText(2), "C");
    EXPECT_EQ(w.Points().Definition(2).group, 0);
    ExpectNear(P(w, 2), P(w, b), 0);
    ASSERT_TRUE(w.MoveFreePoint(2, {0.1L, -0.2L}));
    ExpectNear(P(w, 2), {0.1L, -0.2L}, 0);
    ExpectNear(P(w, b), {-0.3L, 0.4L}, 0);
  }
}

// The horocycle touching AB at A = (0, 0), B = (0.5, 0), is the circle of radius 1/2 about (0, 1/2); it meets the
// rim at (0, 1), its ideal point. In the half-plane the ideal point lies on the edge below the drawn circle.
TEST_F(HyperbolicWindow, AHorocycleKeepsItsIdealPoint) {
  {
    TKestEWin& w = Open(kDisk);
    const short a = static_cast<short>(Free(w, {0, 0}));
    const short b = static_cast<short>(Free(w, {0.5L, 0}));
    Run(w, STEP_SEGMENTS, {a, b, -1});
    Run(w, STEP_HOROCYCLE, {a, b, 0, a});
    const HyperbolicCurve& curve = w.Figure().Objects().horocycleCurves[0];
    ExpectNear(curve.points[1], {0, 0.5L}, 1e-12L);
    ExpectNear(curve.points[2], {0, 1}, 1e-12L);
  }
  {
    TKestEWin& w = Open(kHalfPlane);
    const short a = static_cast<short>(Free(w, ToHalfPlane({0, 0})));
    const short b = static_cast<short>(Free(w, ToHalfPlane({0.5L, 0.2L})));
    Run(w, STEP_SEGMENTS, {a, b, -1});
    Run(w, STEP_HOROCYCLE, {a, b, 0, a});
    const HyperbolicCurve& curve = w.Figure().Objects().horocycleCurves[0];
    EXPECT_NEAR(static_cast<double>(curve.points[2].y), 0, 1e-12);
    EXPECT_NEAR(static_cast<double>(curve.points[2].x), static_cast<double>(curve.points[1].x), 1e-12);
    // On the drawn circle.
    const Real r = std::hypot(curve.points[0].x - curve.points[1].x, curve.points[0].y - curve.points[1].y);
    EXPECT_NEAR(static_cast<double>(std::hypot(curve.points[2].x - curve.points[1].x,
                                               curve.points[2].y - curve.points[1].y)),
                static_cast<double>(r), 1e-12);
  }
}

// A point on a horocycle belongs to the rigid group of the horocycle's first defining point, and to none when that
// point is free.
TEST_F(HyperbolicWindow, APointOnAHorocycleTakesTheGroupOfItsFirstDefiningPoint) {
  {
    TKestEWin& w = Open(kDisk);
    const short a = static_cast<short>(Free(w, {0, 0}));
    const short b = static_cast<short>(Free(w, {0.5L, 0}));
    Run(w, STEP_SEGMENTS, {a, b, -1});
    Run(w, STEP_HOROCYCLE, {a, b, 0, a});
    w.Points().Definition(2).parameter = 0.5L;
    Run(w, STEP_MOVABLE_POINT_ON_HOROCYCLE, {0});
    EXPECT_EQ(w.Points().Definition(2).group, -1);
    EXPECT_EQ(w.Points().Definition(2).references[0], 20000);
  }
  {
    // A random isosceles triangle's vertices are a rigid group; its first side holds its first two vertices.
    TKestEWin& w = Open(kDisk);
    Run(w, STEP_RANDOM_ISOSCELES_TRIANGLE, {0, 0, 0, 0, 0, 0});
    ASSERT_EQ(w.Points().LastPoint(), 2);
    const short group = w.Points().Definition(0).group;
    ASSERT_GT(group, 0);
    const int side = FindSegment(w.Figure(), 0, 1);
    ASSERT_GE(side, 0);
    Run(w, STEP_HOROCYCLE, {0, 1, static_cast<short>(side), 0});
    w.Points().Definition(3).parameter = 0.5L;
    Run(w, STEP_MOVABLE_POINT_ON_HOROCYCLE, {0});
    EXPECT_EQ(w.Points().Definition(3).group, group);
    // Still a point that slides on its horocycle.
    EXPECT_EQ(w.Points().Definition(3).references[0], 20000);
  }
}

// The automatic extension of lines is the document's: saved on, it comes back on; a new figure starts without.
TEST_F(HyperbolicWindow, TheAutomaticExtensionIsKeptInTheDocument) {
  TKest2Win& w = ShownWindow(0);
  Free(w, {1, 1});
  ASSERT_TRUE(w.ExecuteCommand(CM_AUTO_EXTEND));
  const std::string path = Save(w, "produlji.ql2");
  TKest2Win& reopened = ShownWindow(0);
  EXPECT_FALSE(static_cast<PlaneFigure&>(reopened.Figure()).AutoExtendLines());
  reopened.SetDocumentPath(path, true);
  ASSERT_EQ(reopened.ReadDocument(), 0);
  EXPECT_TRUE(static_cast<PlaneFigure&>(reopened.Figure()).AutoExtendLines());
  reopened.ClearDocument();
  EXPECT_FALSE(static_cast<PlaneFigure&>(reopened.Figure()).AutoExtendLines());
}

}  // namespace
