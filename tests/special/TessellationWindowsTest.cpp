// The tessellation windows on the headless back end: every classical tiling built by its command, whose periods
// map its points onto themselves; the slant; endless panning and zoom held inside the covered box; the snub
// tiling's two hands; the hyperbolic dialog, its refusals and the fill colour.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "special/tessellations/TKestTWin.h"
#include "special/tessellations/TKestUWin.h"
#include "tests/special/SpecialMenus.h"
#include "tests/special/SpecialWindowsFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

// Drives the two tessellation windows by commands, dialogs and direct calls, then reads back
// points, fills, periods, view and history. A classical tiling is built by its own command from
// the slant in force at that moment, so tests set the slant first and then run the command.
// PointGrid turns the figure into a set of rounded places, which lets the period test ask whether
// a moved point lands on another one. View tests compare the visible rectangle with the covered
// box after each step. The hyperbolic test goes from refused orders to an accepted triple, so it
// also shows that refusals leave nothing behind.
class TessellationWindows : public SpecialWindowsTest {
 protected:
  // The fixture's list owns the window, so the reference stays good until the test ends.
  TKestTWin& Classical() { return Shown<TKestTWin>("bezimena.ql2"); }
  TKestUWin& Hyperbolic() { return Shown<TKestUWin>("bezimena.qlh"); }
};

// The figure's points on a grid of a millionth, for looking points up by place.
class PointGrid {
 public:
  // The grid is a snapshot: it copies the places once, so a new one is needed after each command
  // that rebuilds the figure. Indices without an existing point are skipped.
  explicit PointGrid(const TKestEWin& window) {
    for (int i = 0; i <= window.Points().LastPoint(); ++i) {
      if (window.Points().PointExists(i)) cells_.insert(Cell(window.Figure().Plane(i)));
    }
  }
  // Looks in the cell of p and its eight neighbours, because two nearly equal coordinates can
  // round apart: 0.0000014999 falls in cell 1 and 0.0000015001 in cell 2. A hit therefore means a
  // difference below two millionths in each coordinate.
  bool Has(Point2 p) const {
    const auto [x, y] = Cell(p);
    for (long long dx = -1; dx <= 1; ++dx) {
      for (long long dy = -1; dy <= 1; ++dy) {
        if (cells_.count({x + dx, y + dy}) != 0) return true;
      }
    }
    return false;
  }

 private:
  // Rounds to the nearest millionth, so 0.5 becomes 500000. Integer pairs give the set an exact
  // order, which raw coordinates with rounding errors would not.
  static std::pair<long long, long long> Cell(Point2 p) {
    return {std::llround(p.x * 1e6L), std::llround(p.y * 1e6L)};
  }
  std::set<std::pair<long long, long long>> cells_;
};

// Strict on all four sides: a point exactly at the margin counts as outside.
bool Inside(const WorldRect& box, Point2 p, Real margin) {
  return p.x > box.xmin + margin && p.x < box.xmax - margin && p.y > box.ymin + margin && p.y < box.ymax - margin;
}

}  // namespace

// No command is run here, so the tiling must come from making and showing the window.
TEST_F(TessellationWindows, ANewWindowShowsTheSquareTiling) {
  TKestTWin& window = Classical();
  EXPECT_EQ(window.TilingCode(), STEP_TILING_SEED_4444);
  EXPECT_EQ(Cp1250ToUtf8(window.DocumentTitle()), "opl4444.ql2");
  std::set<int> colours;
  // The set drops repeats, so the check is that exactly these two colours occur, however many
  // regions carry them.
  for (const FillPolygon& fill : window.Fills()) colours.insert(fill.color);
  EXPECT_EQ(colours, (std::set<int>{3, 24}));
  for (int i = 0; i <= window.Points().LastPoint(); ++i) EXPECT_EQ(window.Points().LabelRecord(i).shown, 0) << i;
  EXPECT_TRUE(ViewInsideBox(window.GetView().Corners(), window.CoveredBox()));
  EXPECT_TRUE(window.CanClose());
}

TEST_F(TessellationWindows, EveryTilingsPeriodsMapItsPointsOntoThemselves) {
  TKestTWin& window = Classical();
  // A nonzero slant makes the check stronger: periods that did not turn along with the points
  // would miss the grid.
  window.SetSlant(17 * RADIANS_PER_DEGREE);
  for (const ClassicalTiling& tiling : ClassicalTilings()) {
    SCOPED_TRACE("command " + std::to_string(tiling.command));
    // One window serves all the tilings, so each command must also replace what the previous one
    // built.
    ASSERT_TRUE(window.ExecuteCommand(tiling.command));
    ASSERT_EQ(window.TilingCode(), tiling.seed);
    // The table lists the fills of one base piece; more fills than that in the window means copies
    // were made.
    EXPECT_GT(window.Fills().size(), tiling.fills.size());
    EXPECT_GT(window.Points().LastPoint(), 100);
    const PointGrid grid(window);
    // The copies cover the box about the first point; away from its border every point has its translates.
    const WorldRect box = window.CoveredBox();
    // Taking 0.3 of the width from each side keeps the middle 40 percent: a box 16 wide has a
    // margin of 4.8 and leaves 6.4. The same margin is used for the height.
    const Real margin = 0.3L * (box.xmax - box.xmin);
    int checked = 0;
    for (const Point2& t : window.Periods()) {
      for (int i = 0; i <= window.Points().LastPoint(); ++i) {
        if (!window.Points().PointExists(i)) continue;
        const Point2 p = window.Figure().Plane(i);
        // Both the point and its translate must be well inside, since near the border the
        // translate may lie where no copy was drawn.
        if (!Inside(box, p, margin) || !Inside(box, p + t, margin)) continue;
        ++checked;
        EXPECT_TRUE(grid.Has(p + t)) << "point " << i << " at " << ::testing::PrintToString(p) << " moved by " << ::testing::PrintToString(t);
      }
    }
    // Guards against an empty pass: if the margin filtered out nearly everything, the loop above
    // would succeed without testing anything.
    EXPECT_GT(checked, 20);
  }
}

TEST_F(TessellationWindows, TheSlantTurnsTheNextTilingByItsReducedAngle) {
  TKestTWin& window = Classical();
  // An expression the user types is evaluated; a text that is none is refused and changes nothing.
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "50*2").Press(kOkButton));
  ASSERT_TRUE(window.ExecuteCommand(CM_TILING_SLANT));
  EXPECT_NEAR(static_cast<double>(window.Slant() * DEGREES_PER_RADIAN), 100, 1e-12);
  // The missing bracket makes the text unreadable as an expression. The command still returns
  // true, which means it was handled and not that the value was taken; the message box and the
  // unchanged slant show the refusal.
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "50*(2").Press(kOkButton));
  ASSERT_TRUE(window.ExecuteCommand(CM_TILING_SLANT));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_UNINTELLIGIBLE));
  EXPECT_NEAR(static_cast<double>(window.Slant() * DEGREES_PER_RADIAN), 100, 1e-12);
  // The picture is not changed until the next tiling; the square tiling turned by 100 degrees is turned by 10.
  EXPECT_EQ(window.Figure().Plane(1), (Point2{1, 0}));
  ASSERT_TRUE(window.ExecuteCommand(CM_TILING_4_4_4_4));
  const Point2 b = window.Figure().Plane(1);
  // The angle is taken from the origin, as point 1 stood at (1, 0) before: turned by 10 degrees it
  // is at (cos 10, sin 10).
  EXPECT_NEAR(static_cast<double>(std::atan2(b.y, b.x) * DEGREES_PER_RADIAN), 10, 1e-12);
}

TEST_F(TessellationWindows, TheTwoSnubTilingsAreMirrorImages) {
  TKestTWin& window = Classical();
  ASSERT_TRUE(window.ExecuteCommand(CM_TILING_3_3_3_3_6_L));
  std::vector<Point2> left;
  // The places are copied out because the next command rebuilds the figure in the same window.
  for (int i = 0; i < 20; ++i) left.push_back(window.Figure().Plane(i));
  EXPECT_EQ(Cp1250ToUtf8(window.DocumentTitle()), "opl33336l.ql2");
  ASSERT_TRUE(window.ExecuteCommand(CM_TILING_3_3_3_3_6_R));
  EXPECT_EQ(Cp1250ToUtf8(window.DocumentTitle()), "opl33336r.ql2");
  for (int i = 0; i < 20; ++i) {
    const Point2 right = window.Figure().Plane(i);
    // The mirror is the y axis, and points are compared index by index, so both hands must also
    // number their points alike: left (x, y) is right (-x, y).
    EXPECT_NEAR(static_cast<double>(right.x), static_cast<double>(-left[static_cast<std::size_t>(i)].x), 1e-15) << i;
    EXPECT_NEAR(static_cast<double>(right.y), static_cast<double>(left[static_cast<std::size_t>(i)].y), 1e-15) << i;
  }
}

TEST_F(TessellationWindows, PanningGoesOnWithoutEndAndZoomStopsAtTheCoveredBox) {
  TKestTWin& window = Classical();
  ASSERT_TRUE(window.ExecuteCommand(CM_TILING_HEXAGONAL));
  // Each direction runs 400 steps in a row, and the box is read afresh after each one, so a single
  // step that leaves it fails at once with its number.
  for (int command : {CM_PAN_RIGHT, CM_PAN_UP, CM_PAN_LEFT, CM_PAN_DOWN}) {
    for (int k = 0; k < 400; ++k) {
      ASSERT_TRUE(window.ExecuteCommand(command));
      ASSERT_TRUE(ViewInsideBox(window.GetView().Corners(), window.CoveredBox())) << command << " step " << k;
    }
  }
  const Real before = window.GetView().HalfSizes().x;
  // The command must keep returning true after the limit is reached, when it can no longer widen
  // the view.
  for (int k = 0; k < 2000; ++k) ASSERT_TRUE(window.ExecuteCommand(CM_ZOOM_OUT));
  EXPECT_TRUE(ViewInsideBox(window.GetView().Corners(), window.CoveredBox()));
  // The two bounds together show that zooming out did work and then stopped: wider than at the
  // start, yet narrower than the covered box.
  EXPECT_GT(window.GetView().HalfSizes().x, before);
  EXPECT_LT(window.GetView().HalfSizes().x, (window.CoveredBox().xmax - window.CoveredBox().xmin) / 2);
}

TEST_F(TessellationWindows, TheRectangularTilingShowsItsCornersAndItsPeriodsFollowThem) {
  TKestTWin& window = Classical();
  window.SetSlant(33 * RADIANS_PER_DEGREE);
  ASSERT_TRUE(window.ExecuteCommand(CM_TILING_RECTANGULAR));
  // Only the four corners of the quadrilateral, points 0 to 3, carry a marker; points 4 and 5 are
  // checked as the first ones without.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(window.Points().LabelRecord(i).marker, i < 4 ? 1 : 0) << i;
  // The slant is ignored: the first side's direction is the random quadrilateral's.
  EXPECT_EQ(Cp1250ToUtf8(window.DocumentTitle()), "kvadopl.ql2");
  // Moving a corner changes the shape of the tile, so periods kept from before the move would no
  // longer fit.
  ASSERT_TRUE(window.MoveFreePoint(2, window.Figure().Plane(2) + Point2{0.5L, 0.25L}));
  ASSERT_TRUE(window.ExecuteCommand(CM_PAN_RIGHT));
  // Both corners are read after the pan, so they and the periods belong to the same state. The
  // comparison below is exact, without a tolerance.
  const Point2 p0 = window.Figure().Plane(0);
  const Point2 p2 = window.Figure().Plane(2);
  ASSERT_FALSE(window.Periods().empty());
  EXPECT_EQ(window.Periods()[0], p2 - p0);
}

TEST_F(TessellationWindows, TheClassicalMenuHoldsEveryTilingAndTheSlant) {
  TKestTWin& window = Classical();
  std::vector<MenuPathCase> items;
  const char* texts[] = {"Šesterokutna",    "1 : 4-8-8",        "2 : 4-6-12",      "3 : 4-4-4-4",
                         "4 : 3-12-12",     "5 : 3-6-3-6",      "6 : 3-4-6-4",     "7 : 3-3-3-3-6 L",
                         "8 : 3-3-3-3-6 R", "9 : 3-3-4-3-4",    "A : 3-3-3-4-4",   "B : 3-3-3-3-3-3",
                         "Pravokutna"};
  // Relies on the thirteen command numbers being consecutive and in menu order: k = 3 pairs "3 :
  // 4-4-4-4" with the third number after the hexagonal one. A number inserted between them would
  // break the pairing.
  for (int k = 0; k < 13; ++k) items.push_back({{"Konstrukcije", texts[k]}, CM_TILING_HEXAGONAL + k});
  items.push_back({{"Konstrukcije", "Nagib ..."}, CM_TILING_SLANT});
  items.push_back({{"Izgled", "Miči", "Desno"}, CM_PAN_RIGHT});
  items.push_back({{"Izgled", "Zoom", "Umanji"}, CM_ZOOM_OUT});
  ExpectMenuItems(window, "TESSMENU", items);
  ExpectAccelerator("TESSMENU", kKeyRight, 0, CM_PAN_RIGHT);
}

TEST_F(TessellationWindows, TheHyperbolicDialogChecksTheOrdersAndBuildsTheTessellation) {
  TKestUWin& window = Hyperbolic();
  EXPECT_EQ(window.Points().LastPoint(), -1);
  // Cancelled: nothing.
  backend_.QueueDialog(DialogScript("HTESS").Press(kCancelButton));
  ASSERT_TRUE(window.ExecuteCommand(CM_HYPERBOLIC_TESSELLATION));
  EXPECT_EQ(window.Points().LastPoint(), -1);
  // The dialog shows the current orders.
  EXPECT_EQ(backend_.Dialogs().back().shown.at(GENERIC::EDITS.At(0)).text, "5");
  EXPECT_EQ(backend_.Dialogs().back().shown.at(GENERIC::EDITS.At(1)).text, "4");
  EXPECT_EQ(backend_.Dialogs().back().shown.at(GENERIC::EDITS.At(2)).text, "3");

  // 1/2 + 1/3 + 1/6 is exactly 1, a flat triangle, so no hyperbolic one has these orders.
  backend_.QueueDialog(DialogScript("HTESS").Type(GENERIC::EDITS.At(0), "2").Type(GENERIC::EDITS.At(1), "3").Type(GENERIC::EDITS.At(2), "6").Press(kOkButton));
  ASSERT_TRUE(window.ExecuteCommand(CM_HYPERBOLIC_TESSELLATION));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_CONTRADICTORY_DATA));
  EXPECT_EQ(window.Points().LastPoint(), -1);
  // 1/9 + 1/9 + 1/9 is below 1, so the triangle exists, and the refusal is for the range alone.
  backend_.QueueDialog(DialogScript("HTESS").Type(GENERIC::EDITS.At(0), "9").Type(GENERIC::EDITS.At(1), "9").Type(GENERIC::EDITS.At(2), "9").Press(kOkButton));
  ASSERT_TRUE(window.ExecuteCommand(CM_HYPERBOLIC_TESSELLATION));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_OUT_OF_RANGE));

  backend_.QueueDialog(DialogScript("HTESS").Type(GENERIC::EDITS.At(0), "2").Type(GENERIC::EDITS.At(1), "3").Type(GENERIC::EDITS.At(2), "7").Press(kOkButton));
  ASSERT_TRUE(window.ExecuteCommand(CM_HYPERBOLIC_TESSELLATION));
  EXPECT_EQ(Cp1250ToUtf8(window.DocumentTitle()), "hiperboličko opločenje(2,3,7)");
  // A single step in the history: the cancelled and the two refused dialogs recorded none.
  ASSERT_EQ(window.History().DoneList().size(), 1u);
  const ConstructionStep& step = window.History().DoneList().front();
  EXPECT_EQ(step.code, STEP_HYPERBOLIC_TILING_SEED);
  EXPECT_EQ(step.operands[3], 4);  // the depth
  EXPECT_GT(window.Points().LastPoint(), 50);
  ASSERT_FALSE(window.Fills().empty());
  // The test accepts a starting colour anywhere from 4 to 10, so the fills are compared with the
  // slot's own value and not with a fixed one.
  const int16_t fill = window.ColorSlotAt(TKestUWin::kFillSlot).index;
  EXPECT_GE(fill, 4);
  EXPECT_LE(fill, 10);
  for (const FillPolygon& f : window.Fills()) EXPECT_EQ(f.color, fill);
  // The disk fills the view.
  EXPECT_NEAR(static_cast<double>(window.GetView().Corners().xmax - window.GetView().Corners().xmin), 2.14, 0.5);

  // A new fill colour recolours every region at once.
  window.ColorSlotAt(TKestUWin::kFillSlot).index = 12;
  // Setting the index only changes the slot; this call tells the window to carry it over to the
  // fills already there.
  window.ColorSlotChanged(TKestUWin::kFillRefresh);
  for (const FillPolygon& f : window.Fills()) EXPECT_EQ(f.color, 12);

  const MenuPathCase items[] = {{{"Opločenje"}, CM_HYPERBOLIC_TESSELLATION},
                                {{"Izgled", "Ispuna ..."}, CM_COLOR_SLOT5},
                                {{"Izgled", "Sakrij crte"}, CM_HIDE_LINES}};
  ExpectMenuItems(window, "HTESSMENU", items);
  EXPECT_TRUE(window.CanClose());
}
