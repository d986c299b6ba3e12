// The spherical tessellation window as a user meets it: opened from the frame's window menu, its menu and keys,
// each tessellation drawn by its command (the window emptied first), the order of (2, 2, n) asked and checked, the
// fill colour recolouring every triangle, the lines hidden until shown, and a drag turning the whole sphere.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "kernel/Vector3.h"
#include "platform/Keys.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "docwin/TColWin.h"
#include "docwin/TTextWin.h"
#include "sphere/tessellation/TKestWWin.h"
#include "tests/frame/FrameFixture.h"
#include "tests/plane/PlaneMenus.h"
#include "tests/special/SpecialMenus.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/RecordedCanvas.h"
#include "tests/support/WindowAnswers.h"

namespace {

// Every test calls Open first, then drives the window with commands, queued dialog answers or
// mouse events. Points, Segments and Fills count what the figure holds, while Paint counts what is
// drawn, so a test can tell a triangle that exists from one that is shown.
class TessellationWindow : public FrameTest {
 protected:
  // The window the user opens with Prozor > Opločenja > Sferna.
  TKestWWin& Open() {
    TKestFrame& frame = StartFrame();
    const int command = MenuCommand("KESTMENU", {"Prozor", "Opločenja", "Sferna"});
    EXPECT_EQ(command, CM_NEW_SPHERICAL_TESSELLATION_WINDOW);
    EXPECT_TRUE(frame.ExecuteCommand(command));
    const std::vector<TKestWWin*> windows = WindowsOf<TKestWWin>();
    EXPECT_EQ(windows.size(), 1u);
    TKestWWin& window = *windows.back();
    // A fixed frame keeps the projection, and so the pixels the drag test presses, the same from
    // run to run; the events are served before the caller uses the window.
    window.SetFrame({0, 0, 500, 500});
    backend_.ProcessEvents();
    return window;
  }
  // LastPoint is the index of the last point, so one more is the count; a new window counts 0.
  int Points(const TKestWWin& w) const { return w.Points().LastPoint() + 1; }
  int Segments(const TKestWWin& w) const { return w.Sphere().Objects().segments.Last() + 1; }
  int Fills(const TKestWWin& w) const { return static_cast<int>(w.Fills().size()); }
  // Titles are kept in code page 1250, and the tests compare them with UTF-8 literals.
  std::string Title(const TKestWWin& w) const { return Cp1250ToUtf8(w.Title()); }
  // The answer is queued before the command runs, because the command itself raises the question.
  // A true result means the command was handled, not that the order was accepted: refused orders
  // return true as well.
  void AskOrder(TKestWWin& window, const std::string& typed) {
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, typed).Press(kOkButton));
    ASSERT_TRUE(window.ExecuteCommand(CM_SPHERICAL_TESSELLATION_22N));
  }
  struct Drawn {
    std::size_t lines = 0;
    std::size_t fills = 0;
  };
  // Draws the figure layer into a recording canvas and sorts the records by kind. A polyline
  // counts as one line however many pieces it has, so the counts serve for none, some or a range,
  // not for exact numbers of edges.
  static Drawn Paint(TKestWWin& window) {
    RecordedCanvas recorded(window.GetView());
    window.PaintFigureLayer(recorded.canvas);
    Drawn out;
    for (const DrawRecord& r : recorded.dc.Records()) {
      if (r.kind == DrawKind::Line || r.kind == DrawKind::Polyline) ++out.lines;
      if (r.kind == DrawKind::Polygon) ++out.fills;
    }
    return out;
  }
};

TEST_F(TessellationWindow, OpensFromTheWindowMenuReadyToTurn) {
  TKestWWin& window = Open();
  EXPECT_TRUE(window.IsVisible());
  EXPECT_EQ(Title(window), "sferno opločenje");
  EXPECT_EQ(window.MainHelpName(), "STESSHELP");
  EXPECT_EQ(window.MouseToolMode(), CM_TOOL_DRAG_VERTEX);
  // Together with the vertex drag tool this makes a drag on one vertex turn the whole sphere.
  EXPECT_TRUE(window.wholeFigureDrag);
  EXPECT_TRUE(window.fillDisplay.hideLines);
  EXPECT_TRUE(window.CanClose());
  const int16_t fill = window.ColorSlotAt(TKestWWin::kFillSlot).index;
  // The starting fill is checked as a range, 4 to 10, so tests that recolour pick a number outside
  // it.
  EXPECT_GE(fill, 4);
  EXPECT_LE(fill, 10);
  EXPECT_EQ(Points(window), 0);
}

TEST_F(TessellationWindow, TheMenuHoldsEveryTessellationAndTheView) {
  TKestWWin& window = Open();
  const MenuPathCase items[] = {
      {{"Opločenje", "(2,2,n) ..."}, CM_SPHERICAL_TESSELLATION_22N},
      {{"Opločenje", "(2,3,3)"}, CM_SPHERICAL_TESSELLATION_233},
      {{"Opločenje", "(2,3,4)"}, CM_SPHERICAL_TESSELLATION_234},
      {{"Opločenje", "(2,3,5)"}, CM_SPHERICAL_TESSELLATION_235},
      {{"Izgled", "Sakrij crte"}, CM_HIDE_LINES},
      {{"Izgled", "Ispuna ..."}, CM_COLOR_SLOT5},
      {{"Izgled", "Miči", "Lijevo"}, CM_TURN_LEFT},
      {{"Izgled", "Vrati"}, CM_RESTORE_WINDOW},
      {{"Datoteka", "Zatvori"}, CM_CLOSE},
  };
  ExpectMenuItems(window, "STESSMENU", items);
  ExpectAccelerator("STESSMENU", kKeyLeft, 0, CM_TURN_LEFT);
  ExpectAccelerator("STESSMENU", 'W', kModCtrl, CM_RESTORE_WINDOW);
  const std::vector<int> offered = window.GetMenu().CommandIds();
  // The loop steps through the ids from the first tessellation command to the last, so these must
  // stay consecutive.
  for (int id = CM_SPHERICAL_TESSELLATION_22N; id <= CM_SPHERICAL_TESSELLATION_235; ++id) {
    EXPECT_NE(std::find(offered.begin(), offered.end(), id), offered.end()) << id;
  }
}

TEST_F(TessellationWindow, EachGroupsCommandDrawsItsTessellationInAnEmptiedWindow) {
  TKestWWin& window = Open();
  // The counts follow from the number T of triangles that cover the sphere, of which half are
  // filled. For (2,3,5) T is 120: 2k triangles meet at a vertex of angle pi/k, giving 120/4 +
  // 120/6 + 120/10 = 62 points, with 60 fills and 15 mirror circles. For (2,3,3) T is 24, and for
  // (2,3,4) it is 48.
  const struct {
    int command;
    int points, segments, fills;
    const char* title;
  } rows[] = {
      {CM_SPHERICAL_TESSELLATION_235, 62, 15, 60, "sferno opločenje(2,3,5)"},
      {CM_SPHERICAL_TESSELLATION_233, 14, 6, 12, "sferno opločenje(2,3,3)"},
      {CM_SPHERICAL_TESSELLATION_234, 26, 9, 24, "sferno opločenje(2,3,4)"},
  };
  // All rows run in the same window, the largest first, so points left over from the row before
  // would spoil the smaller counts.
  for (const auto& row : rows) {
    ASSERT_TRUE(window.ExecuteCommand(row.command));
    EXPECT_EQ(Points(window), row.points) << row.title;
    EXPECT_EQ(Segments(window), row.segments) << row.title;
    EXPECT_EQ(Fills(window), row.fills) << row.title;
    EXPECT_EQ(Title(window), row.title);
    // One step, not one more per row: each command replaces the history along with the figure.
    ASSERT_EQ(window.History().DoneList().size(), 1u);
    EXPECT_EQ(window.History().DoneList().front().code, STEP_SPHERICAL_TILING);
    for (int i = 0; i < row.points; ++i) EXPECT_EQ(window.Points().LabelRecord(i).shown, 0);
    for (const FillPolygon& f : window.Fills()) EXPECT_EQ(f.color, window.ColorSlotAt(TKestWWin::kFillSlot).index);
    EXPECT_FALSE(window.IsModified());
    EXPECT_TRUE(backend_.MessageBoxes().empty()) << LastBoxText(backend_);
  }
  // The window keeps the triangle of the last row drawn.
  EXPECT_EQ(window.Triangle(), (std::array<int, 3>{2, 3, 4}));
}

// The window gives no turn or mirror of its own, but a step run on its figure names its images with the lowest
// free labels: after the 26 points A..Z of (2,3,4) a turned D is label 26 and a mirrored E label 27, not D' or E'.
TEST_F(TessellationWindow, ImagesOfTurnsAndMirrorsTakeTheLowestFreeLabels) {
  TKestWWin& window = Open();
  ASSERT_TRUE(window.ExecuteCommand(CM_SPHERICAL_TESSELLATION_234));
  ASSERT_EQ(Points(window), 26);
  // MakeFigureStep fills the operands from slot 0 on, so the label mode is set here by its own
  // slot, on a copy of the step.
  const auto newPoints = [](ConstructionStep step) {
    step.operands[STEP_LABEL_MODE_OPERAND] = 1;
    return step;
  };
  ASSERT_EQ(window.Sphere().ExecuteNewStep(newPoints(MakeFigureStep(STEP_ROTATE_DILATE, {0}, {"30", "1", "D"}))), 0);
  ASSERT_EQ(window.Sphere().ExecuteNewStep(newPoints(MakeFigureStep(STEP_REFLECTION, {0, 2}, {"", "E"}))), 0);
  const PointTables& points = window.Points();
  ASSERT_EQ(Points(window), 28);
  EXPECT_EQ(points.PointOfLabel(26), 26);
  EXPECT_EQ(points.PointOfLabel(27), 27);
  // Label 3 is D, and adding LABEL_CODES_PER_PRIME gives D'; -1 says that no point bears that
  // label.
  EXPECT_EQ(points.PointOfLabel(3 + LABEL_CODES_PER_PRIME), -1);
  EXPECT_EQ(points.PointOfLabel(4 + LABEL_CODES_PER_PRIME), -1);
  // A new tessellation keeps the rule.
  ASSERT_TRUE(window.ExecuteCommand(CM_SPHERICAL_TESSELLATION_233));
  ASSERT_EQ(window.Sphere().ExecuteNewStep(newPoints(MakeFigureStep(STEP_ROTATE_DILATE, {0}, {"30", "1", "B"}))), 0);
  // The 14 points of (2,3,3) use labels 0 to 13, so the first image gets 14.
  EXPECT_EQ(window.Points().PointOfLabel(14), 14);
}

TEST_F(TessellationWindow, TheDihedralOrderIsAskedAndCheckedAndACancelKeepsTheTessellation) {
  TKestWWin& window = Open();
  AskOrder(window, "3");
  EXPECT_EQ(Cp1250ToUtf8(backend_.Dialogs().back().shown.at(ONEINPUT::PROMPT).text), "diedar [3...25]");
  // A new window's triangle is (2, 3, 4).
  EXPECT_EQ(backend_.Dialogs().back().shown.at(ONEINPUT::VALUE).text, "4");
  // For (2,2,n) there are 2n + 2 points, n + 1 segments and 2n fills: with n = 3 that is 8, 4 and
  // 6, and with n = 25 below it is 52, 26 and 50.
  EXPECT_EQ(Points(window), 8);
  EXPECT_EQ(Segments(window), 4);
  EXPECT_EQ(Fills(window), 6);
  EXPECT_EQ(Title(window), "sferno opločenje(2,2,3)");
  // The question shows the order drawn; refused orders and a cancel change nothing.
  for (const char* typed : {"2", "26", "-5", "x"}) {
    // The recorded boxes pile up over the loop, so each refusal is measured against the count just
    // before it.
    const std::size_t boxes = backend_.MessageBoxes().size();
    AskOrder(window, typed);
    // The value offered is still 3, so the order refused on the previous pass was not remembered.
    EXPECT_EQ(backend_.Dialogs().back().shown.at(ONEINPUT::VALUE).text, "3");
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1) << typed;
    EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_OUT_OF_RANGE)) << typed;
    EXPECT_EQ(Points(window), 8) << typed;
    EXPECT_EQ(Fills(window), 6) << typed;
    EXPECT_EQ(Title(window), "sferno opločenje(2,2,3)");
  }
  // 7 would be a valid order, so only the cancel can be what keeps the tessellation.
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "7").Press(kCancelButton));
  ASSERT_TRUE(window.ExecuteCommand(CM_SPHERICAL_TESSELLATION_22N));
  EXPECT_EQ(Points(window), 8);
  EXPECT_EQ(window.History().DoneList().size(), 1u);

  // 25 is the upper bound named in the prompt and is accepted, while 26 was refused above.
  AskOrder(window, "25");
  EXPECT_EQ(Points(window), 52);
  EXPECT_EQ(Segments(window), 26);
  EXPECT_EQ(Fills(window), 50);
  EXPECT_EQ(window.History().DoneList().size(), 1u);
  EXPECT_EQ(window.Triangle(), (std::array<int, 3>{2, 2, 25}));
}

TEST_F(TessellationWindow, TheFillColourRecoloursEveryTriangleAndTheLinesShowOnDemand) {
  TKestWWin& window = Open();
  ASSERT_TRUE(window.ExecuteCommand(CM_SPHERICAL_TESSELLATION_234));
  const Drawn hidden = Paint(window);
  EXPECT_EQ(hidden.lines, 0u);
  // About half of the 24 filled triangles face the eye.
  EXPECT_GE(hidden.fills, 8u);
  EXPECT_LE(hidden.fills, 24u);
  ASSERT_TRUE(window.ExecuteCommand(CM_HIDE_LINES));
  EXPECT_FALSE(window.fillDisplay.hideLines);
  EXPECT_GT(Paint(window).lines, 0u);

  // Writing the slot does not reach the fills by itself; ColorSlotChanged carries the colour to
  // them. 12 lies outside the starting range of 4 to 10, so the check cannot pass on the old
  // colour.
  window.ColorSlotAt(TKestWWin::kFillSlot).index = 12;
  window.ColorSlotChanged(TKestWWin::kFillRefresh);
  for (const FillPolygon& f : window.Fills()) EXPECT_EQ(f.color, 12);

  // The dihedral triangles, listed round the north pole one way and round the south pole the other, are painted
  // where they face the eye: the northern ones at least, the eye being above the equator.
  AskOrder(window, "6");
  const Drawn dihedral = Paint(window);
  // Order 6 gives 12 fills, 6 round each pole. Fewer than 6 would mean that northern triangles
  // were dropped as facing away.
  EXPECT_GE(dihedral.fills, 6u);
  EXPECT_LE(dihedral.fills, 12u);
}

TEST_F(TessellationWindow, DraggingAVertexTurnsTheWholeSphere) {
  TKestWWin& window = Open();
  ASSERT_TRUE(window.ExecuteCommand(CM_SPHERICAL_TESSELLATION_233));
  // The point that faces the eye most.
  Point3 eye = window.Camera().eye;
  Normalize3(eye);
  int grabbed = 0;
  // The largest dot product with the eye's direction picks a vertex on the near side, where a
  // press can reach it.
  for (int i = 1; i < Points(window); ++i) {
    if (Dot3(window.Sphere().Position(i), eye) > Dot3(window.Sphere().Position(grabbed), eye)) grabbed = i;
  }
  std::vector<Point3> before;
  for (int i = 0; i < Points(window); ++i) before.push_back(window.Sphere().Position(i));
  auto pixelOf = [&](const Point3& p) {
    int32_t x = 0;
    int32_t y = 0;
    window.ProjectToPixel(p, x, y);
    return DevicePoint{x, y};
  };
  // The pixel is worked out before the drag, while the vertex is still at its old place.
  const DevicePoint from = pixelOf(before[static_cast<std::size_t>(grabbed)]);
  // The right button shows the vertex's label.
  backend_.PressMouse(window, from.x, from.y, MouseButton::Right);
  backend_.ReleaseMouse(window, from.x, from.y, MouseButton::Right);
  backend_.ProcessEvents();
  EXPECT_EQ(window.Points().LabelRecord(grabbed).shown, 1);
  backend_.PressMouse(window, from.x, from.y);
  backend_.MoveMouse(window, from.x + 15, from.y + 5);
  backend_.MoveMouse(window, from.x + 30, from.y + 10);
  backend_.ReleaseMouse(window, from.x + 30, from.y + 10);
  backend_.ProcessEvents();

  EXPECT_GT(TaxicabDistance3(window.Sphere().Position(grabbed), before[static_cast<std::size_t>(grabbed)]), 0.01L);
  // Every point moved, and the angles between them are as they were: a turn of the whole figure.
  for (int i = 0; i < Points(window); ++i) {
    EXPECT_GT(TaxicabDistance3(window.Sphere().Position(i), before[static_cast<std::size_t>(i)]), 1e-6L) << i;
    // Each pair is compared once, 91 pairs for 14 points. Unchanged dot products mean unchanged
    // angles, which dragging one vertex alone would break.
    for (int j = 0; j < i; ++j) {
      EXPECT_NEAR(Dot3(window.Sphere().Position(i), window.Sphere().Position(j)),
                  Dot3(before[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(j)]), 1e-12L);
    }
  }
  // The turn adds no step to the history.
  EXPECT_EQ(window.History().DoneList().size(), 1u);
  EXPECT_EQ(Fills(window), 12);

  // The arrow keys turn the view, not the figure.
  const Point3 eyeBefore = window.Camera().eye;
  const Point3 grabbedNow = window.Sphere().Position(grabbed);
  EXPECT_TRUE(window.TranslateAccelerator(kKeyLeft, kModNone));
  EXPECT_GT(TaxicabDistance3(window.Camera().eye, eyeBefore), 1e-3L);
  // Exact equality is meant: the key moves the eye and must not touch the stored positions even by
  // rounding.
  EXPECT_EQ(TaxicabDistance3(window.Sphere().Position(grabbed), grabbedNow), 0);
}

TEST_F(TessellationWindow, TheColourPickerRecoloursEveryTriangle) {
  TKestWWin& window = Open();
  ASSERT_TRUE(window.ExecuteCommand(CM_SPHERICAL_TESSELLATION_235));
  ASSERT_TRUE(window.ExecuteCommand(CM_COLOR_SLOT5));
  TColWin* picker = window.ColorPicker();
  ASSERT_NE(picker, nullptr);
  picker->SetFrame({0, 0, 160, 203});  // cells of 20 by 20
  backend_.ProcessEvents();
  // Column 1 of row 3 holds palette colour 1.
  backend_.PressMouse(*picker, 30, 70);
  backend_.ReleaseMouse(*picker, 30, 70);
  backend_.ProcessEvents();
  EXPECT_EQ(window.ColorSlotAt(TKestWWin::kFillSlot).index, 1);
  // Asserting the count first keeps the loop from passing on an empty list.
  ASSERT_EQ(Fills(window), 60);
  for (const FillPolygon& f : window.Fills()) EXPECT_EQ(f.color, 1);
}

TEST_F(TessellationWindow, HelpTellsTheTessellations) {
  TKestWWin& window = Open();
  ASSERT_EQ(MenuCommand("STESSMENU", {"Pomoć"}), CM_HELP);
  ASSERT_TRUE(window.ExecuteCommand(CM_HELP));
  // A message box here would mean that the help could not be opened; its text is printed if there
  // is one.
  EXPECT_TRUE(backend_.MessageBoxes().empty()) << LastBoxText(backend_);
  ASSERT_NE(window.HelpWindow(), nullptr);
  EXPECT_TRUE(window.HelpWindow()->IsVisible());
  const std::string help = Cp1250ToUtf8(window.HelpWindow()->StoredText());
  for (const char* word : {"sferna opločenja", "(2,2,n)", "(2,3,5)", "Sakrij crte"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
}

}  // namespace
