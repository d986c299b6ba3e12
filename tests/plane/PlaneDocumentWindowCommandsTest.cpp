// The plane document window's coordinate command, its solids sent to space windows, and what its document keeps of
// the billiard ball and of the measurements dialog, each through the window's menus on the headless back end.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "figure/StepCodes.h"
#include "plane/TEdGridDlg.h"
#include "plane/TSolidDlg.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "frame/TKestFrame.h"
#include "space/model/SpaceFigure.h"
#include "space/TKestRMWin.h"
#include "tests/plane/ModelWindows.h"
#include "tests/plane/PlaneMenus.h"
#include "tests/support/WindowAnswers.h"

namespace {

class PlaneDocumentWindowCommands : public ModelWindowsTest {
 protected:
  ~PlaneDocumentWindowCommands() override {
    if (frame_ != nullptr) frame_->Destroy();
  }

  static void Run(TKestEWin& w, StepCode code, std::vector<short> operands) {
    operands.resize(6, 0);
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(code, operands)), 0);
  }
  // The triangle ABC with its sides and a fourth point D.
  static void Triangle(TKestEWin& w, const std::vector<Point2>& places) {
    for (const Point2& p : places) Free(w, p);
    for (short a = 0; a < 3; ++a) Run(w, STEP_SEGMENTS, {a, static_cast<short>((a + 1) % 3), -1});
  }

  // A plane document window of the program's frame, which sends the solids to space windows.
  TKest2Win& FramedPlaneWindow() {
    frame_ = std::make_unique<TKestFrame>(nullptr, "Quelmar");
    frame_->Create();
    frame_->Show();
    frame_->ExecuteCommand(CM_NEW_2D_WINDOW);
    return dynamic_cast<TKest2Win&>(*frame_->Children().back());
  }
  std::vector<TKestRMWin*> SpaceWindows() const {
    std::vector<TKestRMWin*> found;
    for (const auto& child : frame_->Children()) {
      if (auto* space = dynamic_cast<TKestRMWin*>(child.get())) found.push_back(space);
    }
    return found;
  }

  std::unique_ptr<TKestFrame> frame_;
};

// Hyperbolic distance in the disk, from the cross-ratio formula cosh d = 1 + 2|p - q|^2 / ((1 - |p|^2)(1 - |q|^2)).
double DiskDistance(Point2 p, Point2 q) {
  const std::complex<double> a(static_cast<double>(p.x), static_cast<double>(p.y));
  const std::complex<double> b(static_cast<double>(q.x), static_cast<double>(q.y));
  return std::acosh(1 + 2 * std::norm(a - b) / ((1 - std::norm(a)) * (1 - std::norm(b))));
}

double Turn(Point2 a, Point2 b, Point2 c) {
  return static_cast<double>((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// In the Euclidean plane "Uredi > Koordinate ..." puts the axes on and opens the coordinate editor, which moves a
// point to the typed place.
TEST_F(PlaneDocumentWindowCommands, TheEuclideanCommandOpensTheCoordinateEditorWithTheAxesOn) {
  TKest2Win& w = ShownWindow(0);
  Triangle(w, {{0, 0}, {3, 0}, {1, 2}, {-1, 1}});
  ASSERT_FALSE(w.axes.shown);
  const int id = MenuCommand("KES2MENU", {"Uredi", "Koordinate ..."});
  ASSERT_EQ(id, CM_EDIT_COORDINATES);
  backend_.QueueDialog(DialogScript("GRIDEDIT")
                           .Type(GRIDEDIT::LABEL, "b")
                           .Type(GRIDEDIT::X, "4")
                           .Type(GRIDEDIT::Y, "-1")
                           .Press(GRIDEDIT::MOVE)
                           .Press(kCancelButton));
  ASSERT_TRUE(w.HandleCommand(id));
  EXPECT_TRUE(w.axes.shown);
  ASSERT_EQ(backend_.Dialogs().back().resource, "GRIDEDIT");
  EXPECT_EQ(backend_.Dialogs().back().shown.at(GRIDEDIT::LABEL).text, "D");
  ExpectNear(P(w, 1), {4, -1}, 0);
}

// In the disk, the first point typed goes to the centre and the second onto the positive x-axis; the figure keeps
// its hyperbolic distances and its orientation.
TEST_F(PlaneDocumentWindowCommands, TheDiskIsRecentredOnTheFirstPointAndTurnedToTheSecond) {
  const std::vector<Point2> before = {{0.3L, 0.2L}, {0.5L, -0.4L}, {-0.2L, 0.1L}, {-0.1L, -0.6L}};
  struct Case {
    const char* typed;
    int centre;
    int onAxis;  // -1: none
  } cases[] = {{"a b", 0, 1}, {"C", 2, -1}, {"dA", 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TKestEWin& w = Open(kDisk);
    Triangle(w, before);
    w.ClearModified();
    const int id = MenuCommand("KESHMENU", {"Uredi", "Koordinate ..."});
    ASSERT_EQ(id, CM_EDIT_COORDINATES);
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, c.typed).Press(kOkButton));
    ASSERT_TRUE(w.HandleCommand(id));
    EXPECT_EQ(Cp1250ToUtf8(backend_.Dialogs().back().title), "unos");
    ExpectNear(P(w, c.centre), {0, 0}, 0);
    if (c.onAxis >= 0) {
      EXPECT_NEAR(static_cast<double>(P(w, c.onAxis).y), 0, 1e-15);
      EXPECT_GT(P(w, c.onAxis).x, 0);
    }
    for (int i = 0; i < 4; ++i) {
      for (int j = i + 1; j < 4; ++j) {
        EXPECT_NEAR(DiskDistance(P(w, i), P(w, j)), DiskDistance(before[i], before[j]), 1e-12) << i << " " << j;
      }
    }
    EXPECT_GT(Turn(P(w, 0), P(w, 1), P(w, 2)) * Turn(before[0], before[1], before[2]), 0);
    EXPECT_TRUE(w.IsModified());
  }
}

TEST_F(PlaneDocumentWindowCommands, TheDiskCommandRefusesUnknownLabelsAndLeavesACentredFigure) {
  TKestEWin& w = Open(kDisk);
  Triangle(w, {{0, 0}, {0.5L, 0}, {0, 0.5L}});
  w.ClearModified();
  ASSERT_FALSE(w.IsModified());
  EXPECT_EQ(w.RecentreDisk("Q"), ERR_NOT_FOUND);
  EXPECT_FALSE(w.IsModified());
  // A already is the centre: nothing moves, not even C onto the axis.
  EXPECT_EQ(w.RecentreDisk("A C"), 0);
  ExpectNear(P(w, 2), {0, 0.5L}, 0);
  EXPECT_FALSE(w.IsModified());
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "Z").Press(kOkButton));
  ASSERT_TRUE(w.HandleCommand(CM_EDIT_COORDINATES));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NOT_FOUND));
}

// The half-plane has no coordinate command.
TEST_F(PlaneDocumentWindowCommands, TheHalfPlaneOffersNoCoordinateCommand) {
  TKestEWin& w = Open(kHalfPlane);
  Triangle(w, {{0, 1}, {1, 2}, {-1, 1.5L}});
  CommandState state;
  ASSERT_TRUE(w.QueryCommand(CM_EDIT_COORDINATES, state));
  EXPECT_FALSE(state.enabled);
  const std::size_t dialogs = backend_.Dialogs().size();
  w.HandleCommand(CM_EDIT_COORDINATES);
  EXPECT_EQ(backend_.Dialogs().size(), dialogs);
  ExpectNear(P(w, 0), {0, 1}, 0);
}

// A pyramid over ABC with its apex above D, and a prism over ABC whose top is moved by (1.5, -0.5, 2), each in a
// new space window of the frame, titled after the solid, with the base's labels and a top vertex labelled one prime
// on.
TEST_F(PlaneDocumentWindowCommands, APyramidAndAPrismGoToNewSpaceWindows) {
  TKest2Win& w = FramedPlaneWindow();
  const std::vector<Point2> places = {{0, 0}, {3, 0}, {1, 2}, {1, 1}};
  Triangle(w, places);
  const int pyramid = MenuCommand("KES2MENU", {"Konstrukcije", "Piramida nad mnogokutom ..."});
  const int prism = MenuCommand("KES2MENU", {"Konstrukcije", "Prizma nad mnogokutom ..."});
  ASSERT_EQ(pyramid, CM_PYRAMID);
  ASSERT_EQ(prism, CM_PRISM);
  CommandState state;
  ASSERT_TRUE(w.QueryCommand(pyramid, state));
  EXPECT_TRUE(state.enabled);

  backend_.QueueDialog(DialogScript("SOLID").Press(kOkButton));
  ASSERT_TRUE(w.HandleCommand(pyramid));
  const auto& opened = backend_.Dialogs().back();
  EXPECT_EQ(opened.shown.at(SOLID::BASE).text, "ABC");
  EXPECT_EQ(opened.shown.at(SOLID::HEIGHT).text, "2.72");
  EXPECT_EQ(opened.shown.at(SOLID::FOOT).text, "D");
  ASSERT_EQ(SpaceWindows().size(), 1u);
  TKestRMWin& first = *SpaceWindows()[0];
  EXPECT_EQ(first.Title(), "piramida.ql3");
  const SpaceFigure& cone = first.Space();
  ASSERT_EQ(cone.Points().LastPoint(), 3);
  for (int i = 0; i < 3; ++i) {
    const Point3 p = cone.Position(i);
    ExpectNear(Point2{p.x, p.y}, places[static_cast<std::size_t>(i)], 0);
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(cone.Points().PointLabelText(i), w.Points().PointLabelText(i));
  }
  const Point3 apex = cone.Position(3);
  EXPECT_NEAR(static_cast<double>(apex.x), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(apex.y), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(apex.z), 2.72, 1e-15);
  EXPECT_EQ(cone.LastFace(), 3);  // the base and three sides
  EXPECT_NE(first.Figure().HistoryText().find("piramida(2D Quelmar)"), std::string::npos);

  backend_.QueueDialog(DialogScript("SOLID")
                           .Type(SOLID::HEIGHT, "2")
                           .Check(SOLID::MOVED_FROM_FIRST_VERTEX)
                           .Check(SOLID::OVER_FOOT, false)
                           .Type(SOLID::X, "1.5")
                           .Type(SOLID::Y, "-1/2")
                           .Press(kOkButton));
  ASSERT_TRUE(w.HandleCommand(prism));
  ASSERT_EQ(SpaceWindows().size(), 2u);
  TKestRMWin& second = *SpaceWindows()[1];
  EXPECT_EQ(second.Title(), "prizma.ql3");
  SpaceFigure& box = second.Space();
  ASSERT_EQ(box.Points().LastPoint(), 5);
  EXPECT_EQ(box.LastFace(), 4);  // base, top and three sides
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first run" : "replayed");
    for (int i = 0; i < 3; ++i) {
      const Point3 top = box.Position(3 + i);
      const Point2 base = places[static_cast<std::size_t>(i)];
      EXPECT_NEAR(static_cast<double>(top.x), static_cast<double>(base.x) + 1.5, 1e-15);
      EXPECT_NEAR(static_cast<double>(top.y), static_cast<double>(base.y) - 0.5, 1e-15);
      EXPECT_NEAR(static_cast<double>(top.z), 2, 1e-15);
      EXPECT_EQ(box.Points().LabelRecord(3 + i).code, box.Points().LabelRecord(i).code + 2626);
    }
    box.RebuildFigure(nullptr);
  }
}

// Every fault in the dialog's texts is reported as "nerazumljivo", and nothing opens.
TEST_F(PlaneDocumentWindowCommands, AFaultySolidIsReportedAsUnintelligible) {
  TKest2Win& w = FramedPlaneWindow();
  Triangle(w, {{0, 0}, {3, 0}, {1, 2}, {1, 1}});
  struct Case {
    const char* name;
    const char* base;
    const char* height;
    const char* foot;
    bool moved;
    const char* x;
  } cases[] = {
      {"two base points", "AB", "1", "D", false, "0"},
      {"an unknown base label", "ABQ", "1", "D", false, "0"},
      {"an unknown foot", "ABC", "1", "Q", false, "0"},
      {"no height", "ABC", "0", "D", false, "0"},
      {"a height that is no number", "ABC", "1+", "D", false, "0"},
      {"a shift that is no number", "ABC", "1", "D", true, "x?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t boxes = backend_.MessageBoxes().size();
    DialogScript script("SOLID");
    script.Type(SOLID::BASE, c.base).Type(SOLID::HEIGHT, c.height).Type(SOLID::FOOT, c.foot);
    if (c.moved) script.Check(SOLID::MOVED_FROM_FIRST_VERTEX).Check(SOLID::OVER_FOOT, false);
    backend_.QueueDialog(script.Type(SOLID::X, c.x).Press(kOkButton));
    ASSERT_TRUE(w.HandleCommand(CM_PYRAMID));
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
    EXPECT_EQ(LastBoxText(backend_), "nerazumljivo");
    EXPECT_TRUE(SpaceWindows().empty());
  }
  // Fewer than three points: the message without the dialog.
  TKest2Win& small = ShownWindow(0);
  Free(small, {0, 0});
  Free(small, {1, 0});
  const std::size_t dialogs = backend_.Dialogs().size();
  EXPECT_EQ(small.ExportSolid(true), ERR_UNINTELLIGIBLE);
  EXPECT_EQ(backend_.Dialogs().size(), dialogs);
}

// The billiard ball is kept in the document: a saved path comes back on, from the same points, with the same
// bounces, leaving the circle its start point lies on; a path switched off comes back off.
TEST_F(PlaneDocumentWindowCommands, TheBilliardBallIsSavedAndReopened) {
  TKest2Win& w = ShownWindow(0);
  for (const Point2 p : std::vector<Point2>{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}, {0, 0}, {1.5L, 0}, {0.3L, 0.7L}}) {
    Free(w, p);
  }
  for (short a = 0; a < 4; ++a) Run(w, STEP_SEGMENTS, {a, static_cast<short>((a + 1) % 4), -1});
  Run(w, STEP_CIRCLE_CENTRE_POINT, {4, 5});
  // The ball starts on the circle, at F.
  backend_.QueueDialog(DialogScript("BNCE").Check(BNCE::ON).Check(BNCE::OFF, false).Type(BNCE::START_AND_DIRECTION, "FG").Type(BNCE::BOUNCES, "3").Press(kOkButton));
  ASSERT_TRUE(w.HandleCommand(MenuCommand("KES2MENU", {"Razno", "Odskok ..."})));
  ASSERT_TRUE(w.Billiard().on);
  std::vector<Point2> path;
  ASSERT_EQ(w.TraceBilliard(path), 4);
  const std::string on = Save(w, "odskok.ql2");

  TKest2Win& reopened = ShownWindow(0);
  reopened.SetDocumentPath(on, true);
  ASSERT_EQ(reopened.ReadDocument(), 0);
  const TKestEWin::BilliardSettings& b = reopened.Billiard();
  EXPECT_TRUE(b.on);
  EXPECT_EQ(b.start, 5);
  EXPECT_EQ(b.direction, 6);
  EXPECT_EQ(b.bounces, 3);
  EXPECT_EQ(b.startKind, kBilliardCircle);
  EXPECT_EQ(b.startIndex, 0);
  std::vector<Point2> again;
  ASSERT_EQ(reopened.TraceBilliard(again), 4);
  for (std::size_t k = 0; k < path.size(); ++k) ExpectNear(again[k], path[k], 1e-12L);
  // Saved unchanged, the document is the same file.
  EXPECT_EQ(Bytes(Save(reopened, "odskok2.ql2")), Bytes(on));

  backend_.QueueDialog(DialogScript("BNCE").Press(kOkButton));  // "isklj"
  ASSERT_TRUE(reopened.HandleCommand(CM_BOUNCES));
  ASSERT_FALSE(reopened.Billiard().on);
  const std::string off = Save(reopened, "bez.ql2");
  TKest2Win& third = ShownWindow(0);
  third.SetDocumentPath(off, true);
  ASSERT_EQ(third.ReadDocument(), 0);
  EXPECT_FALSE(third.Billiard().on);
  EXPECT_EQ(third.TraceBilliard(again), 0);
}

// The measurements dialog opens where it was left, also in the window that reopens the document; a document that
// remembers no place lets it open beside the window.
TEST_F(PlaneDocumentWindowCommands, TheMeasurementsDialogKeepsItsPlaceInTheDocument) {
  TKest2Win& w = ShownWindow(0);
  Triangle(w, {{0, 0}, {3, 0}, {1, 2}});
  w.dialogPlaces.measurements = {123, 45};
  backend_.QueueDialog(DialogScript("MEAS").Press(kCancelButton));
  ASSERT_TRUE(w.HandleCommand(MenuCommand("KES2MENU", {"Mjere"})));
  EXPECT_EQ(backend_.Dialogs().back().frame.x, 123);
  EXPECT_EQ(backend_.Dialogs().back().frame.y, 45);
  const std::string path = Save(w, "mjere.ql2");

  TKest2Win& reopened = ShownWindow(0);
  reopened.SetDocumentPath(path, true);
  ASSERT_EQ(reopened.ReadDocument(), 0);
  EXPECT_EQ(reopened.dialogPlaces.measurements.x, 123);
  EXPECT_EQ(reopened.dialogPlaces.measurements.y, 45);
  backend_.QueueDialog(DialogScript("MEAS").Press(kCancelButton));
  ASSERT_TRUE(reopened.HandleCommand(CM_MEASUREMENTS));
  EXPECT_EQ(backend_.Dialogs().back().frame.x, 123);
  EXPECT_EQ(backend_.Dialogs().back().frame.y, 45);

  // A new figure saved before the dialog was ever shown keeps no place.
  TKest2Win& fresh = ShownWindow(0);
  Triangle(fresh, {{0, 0}, {3, 0}, {1, 2}});
  const std::string unplaced = Save(fresh, "nove.ql2");
  reopened.SetDocumentPath(unplaced, true);
  ASSERT_EQ(reopened.ReadDocument(), 0);
  EXPECT_FALSE(reopened.dialogPlaces.measurements.Known());
}

// "Izgled > Prozor" (and Ctrl+W) brings back the view of the window's kind fitted to the figure: in the Euclidean
// plane every point in sight again, in the disk the disk's own view.
TEST_F(PlaneDocumentWindowCommands, TheDefaultViewComesBackFromTheViewMenuAndCtrlW) {
  const int id = MenuCommand("KES2MENU", {"Izgled", "Prozor"});
  ASSERT_EQ(id, CM_RESTORE_WINDOW);
  ASSERT_EQ(MenuCommand("KESHMENU", {"Izgled", "Prozor"}), CM_RESTORE_WINDOW);
  const std::vector<Point2> places = {{0, 0}, {30, 0}, {10, 20}, {-15, 5}};
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Ctrl+W" : "menu");
    TKest2Win& w = ShownWindow(0);
    Free(w, places[0]);
    CommandState state;
    ASSERT_TRUE(w.QueryCommand(id, state));
    EXPECT_FALSE(state.enabled);  // one point: nothing to frame
    for (std::size_t k = 1; k < places.size(); ++k) Free(w, places[k]);
    w.GetView().SetViewCentre(500, 500, 1);
    w.RecomputeView();
    if (byKey) {
      backend_.PressKey(w, 'W', kModCtrl);
      backend_.ProcessEvents();
    } else {
      ASSERT_TRUE(w.HandleCommand(id));
    }
    const View& view = w.GetView();
    for (const Point2 p : places) {
      EXPECT_LE(std::fabs(static_cast<double>(p.x - view.Centre().x)), static_cast<double>(view.HalfSizes().x));
      EXPECT_LE(std::fabs(static_cast<double>(p.y - view.Centre().y)), static_cast<double>(view.HalfSizes().y));
    }
  }
  TKestEWin& disk = Open(kDisk);
  Triangle(disk, {{0.1L, 0.1L}, {0.5L, 0}, {0, 0.5L}});
  disk.GetView().SetViewCentre(0.4L, 0.3L, 0.2L);
  disk.RecomputeView();
  ASSERT_TRUE(disk.HandleCommand(CM_RESTORE_WINDOW));
  ExpectNear(disk.GetView().Centre(), {0, 0}, 1e-15L);
  EXPECT_NEAR(static_cast<double>(std::min(disk.GetView().HalfSizes().x, disk.GetView().HalfSizes().y)), 1.07,
              1e-12);
}

// While a point is dragged the list dialogs are not refreshed; they follow the figure when it is let go. An undo
// during the drag (Ctrl+Z) takes a circle away: the circle list shows it until the mouse is released.
TEST_F(PlaneDocumentWindowCommands, ListDialogsFollowTheFigureOnlyWhenTheDragEnds) {
  TKest2Win& w = ShownWindow(0);
  const short a = static_cast<short>(Free(w, {0, 0}));
  const short b = static_cast<short>(Free(w, {1, 0}));
  const short c = static_cast<short>(Free(w, {2, 2}));
  Run(w, STEP_CIRCLE_CENTRE_POINT, {a, b});
  Run(w, STEP_CIRCLE_CENTRE_POINT, {b, a});
  ASSERT_TRUE(w.HandleCommand(CM_DELETE_CIRCLES));
  HeadlessDialog* list = backend_.OpenDialogs().back();
  ASSERT_EQ(list->Control(CURVE_LISTS::FIRST_LIST)->items.size(), 2u);

  w.SetMouseToolMode(CM_TOOL_DRAG_VERTEX);
  const View& view = w.GetView();
  const DevicePoint at{view.WorldToScreenX(2), view.WorldToScreenY(2)};
  backend_.PressMouse(w, at.x, at.y);
  backend_.ProcessEvents();
  ASSERT_TRUE(w.MouseGestureUnderWay());
  ASSERT_TRUE(w.HandleCommand(CM_UNDO));
  ASSERT_EQ(w.Objects().circles.Last(), 0);
  EXPECT_EQ(list->Control(CURVE_LISTS::FIRST_LIST)->items.size(), 2u);
  backend_.MoveMouse(w, at.x + 10, at.y + 5);
  backend_.ReleaseMouse(w, at.x + 10, at.y + 5);
  backend_.ProcessEvents();
  EXPECT_FALSE(w.MouseGestureUnderWay());
  EXPECT_EQ(list->Control(CURVE_LISTS::FIRST_LIST)->items.size(), 1u);
  EXPECT_NE(P(w, c).x, 2);  // the point was dragged
}

}  // namespace
