// The grid window: its grid and view dialogs on the scripted headless back end, the last view with its enabler,
// equal scales, the default view and random points in the view.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "docwin/Palette.h"
#include "base/TextEncoding.h"
#include "draw/GridLines.h"
#include "draw/TGridWin.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowAnswers.h"

namespace {


// A grid window whose picture is always 200 x 200 pixels.
class TTestGridWin : public TGridWin {
 public:
  using TGridWin::TGridWin;
  // With the default view 10 units wide this makes 0.05 units per pixel in both directions, and
  // the expected values below do not depend on the size of a real window.
  DeviceSize ClientPictureSize() const override { return {200, 200}; }
};

// Gives each test a fresh headless back end and one grid window. Dialogs are driven through the
// back end's native objects, while the results are read from the window itself.
class GridWinTest : public testing::Test {
 protected:
  // The back end must be current before MakeWindow runs, because creating the window uses it. The
  // screen width of 1024 also enters the tick lengths, which the dialog shows as a percentage of
  // it.
  GridWinTest() : backend_(ScreenSize{1024, 768}) {
    SetCurrentBackend(&backend_);
    window_ = MakeWindow();
  }
  // The window goes first, while the back end is still current. The back end object itself
  // outlives this body, as members are destroyed after it.
  ~GridWinTest() override {
    window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  // Static, so that the table test can make a window of its own for each row. The view is
  // recomputed here so that the window has valid corners and scales before a test uses them.
  static std::unique_ptr<TTestGridWin> MakeWindow() {
    auto window = std::make_unique<TTestGridWin>(nullptr, "mreža");
    window->Create();
    window->RecomputeView();
    return window;
  }

  // Sends the command only when there is no dialog yet. For a hidden dialog it returns the same
  // native object without showing it again, so a test that wants it visible must send the command
  // itself.
  HeadlessDialog& GridDialogOf(TTestGridWin& window) {
    if (window.GridDialog() == nullptr) window.HandleCommand(CM_GRID_SETTINGS);
    return *backend_.NativeOf(*window.GridDialog());
  }
  // Sends the command on each call, which shows a hidden dialog again and fills its fields from
  // the current view.
  HeadlessDialog& ViewDialog() {
    window_->HandleCommand(CM_VIEW);
    return *backend_.NativeOf(*window_->ViewDialog());
  }
  // Formats a number the way the window does, so that the expected texts follow its measure format
  // instead of repeating it.
  std::string Measure(Real value) const {
    std::string text;
    window_->FormatMeasure(value, text);
    return text;
  }

  // Declared first, so the isolated folders exist before the back end and the window are made and
  // go away after them.
  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TTestGridWin> window_;
};

TEST_F(GridWinTest, GridDialogShowsTheSettingsOnceWhenItIsMade) {
  // Set before the dialog exists, because the settings are copied into the controls only when it
  // is made.
  window_->axes.kind = kAxesPolar;
  window_->tickSettings.labelFlags = kXLabels | kLabelsOnBorder;
  HeadlessDialog& dialog = GridDialogOf(*window_);
  EXPECT_TRUE(dialog.IsVisible());
  // Whether the axes are shown and which kind they are is kept apart: polar is checked although
  // the axes are off.
  EXPECT_FALSE(dialog.Control(GRID::AXES_SHOWN)->checked);
  EXPECT_TRUE(dialog.Control(GRID::POLAR_AXES)->checked);
  EXPECT_FALSE(dialog.Control(GRID::BOTH_AXES)->checked);
  EXPECT_TRUE(dialog.Control(GRID::X_LABELS)->checked);
  EXPECT_TRUE(dialog.Control(GRID::LABELS_ON_BORDER)->checked);
  EXPECT_EQ(dialog.Control(GRID::TICK_LENGTH)->text, "1.0");  // 10 pixels of 1024
  EXPECT_EQ(dialog.Control(GRID::X_INTERVAL)->text, "1.000000");
  EXPECT_EQ(dialog.Control(GRID::SECTOR_COUNT)->text, "12");
  EXPECT_FALSE(dialog.Control(GRID::RECTANGULAR_GRID)->checked);
  EXPECT_TRUE(dialog.Control(GRID::QUADRANTS.At(3))->checked);

  dialog.Press(kCancelButton);  // "zatvori" hides it
  EXPECT_FALSE(dialog.IsVisible());
  EXPECT_TRUE(window_->GridDialog()->IsHidden());
  // Changed behind the hidden dialog's back. The dialog must still show 12 afterwards, which
  // proves that showing it again does not copy the settings.
  window_->axes.sectorCount = 20;
  HeadlessDialog& again = GridDialogOf(*window_);
  // The helper above found an existing dialog and sent nothing, so this command is what makes it
  // visible.
  window_->HandleCommand(CM_GRID_SETTINGS);
  EXPECT_EQ(&again, &dialog);
  EXPECT_TRUE(again.IsVisible());
  EXPECT_EQ(again.Control(GRID::SECTOR_COUNT)->text, "12");  // not filled again
  again.Press(kOkButton);  // Enter does nothing here
  EXPECT_TRUE(again.IsVisible());
}

TEST_F(GridWinTest, ApplyGridDialogTakesWhatIsValidAndReportsARedraw) {
  // One case of the table: `before` prepares the window ahead of the dialog's creation, `user`
  // edits the controls, `redraw` is the result expected from ApplyGridDialog and `after` checks
  // the stored settings.
  struct Row {
    const char* name;
    std::function<void(TGridWin&)> before;
    std::function<void(HeadlessDialog&)> user;
    bool redraw;
    std::function<bool(const TGridWin&)> after;
  };
  const auto none = [](TGridWin&) {};
  // A false result does not mean that nothing was stored: polar axes, arrows, pi labels and 0
  // decimals are taken even while they are not drawn. A value that is refused leaves the old one
  // in place. Tick lengths are percentages of the screen width, so 5 percent of 1024 is 51.2,
  // stored as 51. Sector counts are tried on both sides of their limits, 4 and 100.
  const Row rows[] = {
      {"nothing changed", none, [](HeadlessDialog&) {}, false, [](const TGridWin&) { return true; }},
      {"axes turned on", none, [](HeadlessDialog& d) { d.Check(GRID::AXES_SHOWN); }, true,
       [](const TGridWin& w) { return w.axes.shown && w.axes.kind == kAxesBoth; }},
      {"x to polar with the axes on",
       [](TGridWin& w) {
         // The same change of kind as in the next row, but with the axes shown, so here the
         // picture has to be redrawn.
         w.axes.shown = true;
         w.axes.kind = kAxesXOnly;
       },
       [](HeadlessDialog& d) { d.Check(GRID::POLAR_AXES); }, true,
       [](const TGridWin& w) { return w.axes.kind == kAxesPolar; }},
      {"x to polar with the axes off", [](TGridWin& w) { w.axes.kind = kAxesXOnly; },
       [](HeadlessDialog& d) { d.Check(GRID::POLAR_AXES); }, false,
       [](const TGridWin& w) { return w.axes.kind == kAxesPolar; }},
      {"tick length of 5 percent", none, [](HeadlessDialog& d) { d.Type(GRID::TICK_LENGTH, "5"); }, true,
       [](const TGridWin& w) { return w.axes.tickLength == 51 && w.axes.arrowheadLength == 35; }},
      {"tick length of 98 percent ignored", none, [](HeadlessDialog& d) { d.Type(GRID::TICK_LENGTH, "98"); }, false,
       [](const TGridWin& w) { return w.axes.tickLength == 10; }},
      {"sector count 3 ignored", none, [](HeadlessDialog& d) { d.Type(GRID::SECTOR_COUNT, "3"); }, false,
       [](const TGridWin& w) { return w.axes.sectorCount == 12; }},
      {"sector count 101 ignored", none, [](HeadlessDialog& d) { d.Type(GRID::SECTOR_COUNT, "101"); }, false,
       [](const TGridWin& w) { return w.axes.sectorCount == 12; }},
      {"sector count 4", none, [](HeadlessDialog& d) { d.Type(GRID::SECTOR_COUNT, "4"); }, true,
       [](const TGridWin& w) { return w.axes.sectorCount == 4; }},
      {"sector count 100", none, [](HeadlessDialog& d) { d.Type(GRID::SECTOR_COUNT, "100"); }, true,
       [](const TGridWin& w) { return w.axes.sectorCount == 100; }},
      {"interval 2.5", none, [](HeadlessDialog& d) { d.Type(GRID::X_INTERVAL, " 2.5"); }, true,
       [](const TGridWin& w) { return w.tickSettings.interval.x == 2.5L; }},
      {"interval 0 ignored", none, [](HeadlessDialog& d) { d.Type(GRID::Y_INTERVAL, "0"); }, false,
       [](const TGridWin& w) { return w.tickSettings.interval.y == 1; }},
      {"interval that is no number ignored", none, [](HeadlessDialog& d) { d.Type(GRID::Y_INTERVAL, "jedan"); }, false,
       [](const TGridWin& w) { return w.tickSettings.interval.y == 1; }},
      {"decimals that are no number ignored", none, [](HeadlessDialog& d) { d.Type(GRID::X_DECIMALS, "x"); }, false,
       [](const TGridWin& w) { return w.tickSettings.xDecimals == 1; }},
      {"decimals 10 ignored", none, [](HeadlessDialog& d) { d.Type(GRID::X_DECIMALS, "10"); }, false,
       [](const TGridWin& w) { return w.tickSettings.xDecimals == 1; }},
      {"decimals 0 without labels", none, [](HeadlessDialog& d) { d.Type(GRID::X_DECIMALS, "0"); }, false,
       [](const TGridWin& w) { return w.tickSettings.xDecimals == 0; }},
      {"frequency 99 ignored", none, [](HeadlessDialog& d) { d.Type(GRID::Y_FREQUENCY, "99"); }, false,
       [](const TGridWin& w) { return w.tickSettings.yLabelFrequency == 1; }},
      {"labels on the border", none,
       [](HeadlessDialog& d) {
         // Both boxes set a bit of their own in the same flags, 1 and 4, which gives 5.
         d.Check(GRID::X_LABELS);
         d.Check(GRID::LABELS_ON_BORDER);
       },
       true, [](const TGridWin& w) { return w.tickSettings.labelFlags == 5; }},
      {"pi labels without labels", none, [](HeadlessDialog& d) { d.Check(GRID::Y_PI); }, false,
       [](const TGridWin& w) { return w.axes.yPiLabels; }},
      {"arrows with the axes off", none, [](HeadlessDialog& d) { d.Check(GRID::ARROWS); }, false,
       [](const TGridWin& w) { return w.axes.arrows; }},
      {"dotted rectangular grid", none,
       [](HeadlessDialog& d) {
         d.Check(GRID::RECTANGULAR_GRID);
         d.Check(GRID::DOTTED_GRID);
         // The four quadrant boxes start checked, as the bits 1 + 2 + 4 + 8 = 15. Clearing box 1
         // removes the 2 and leaves the 13 expected below.
         d.Check(GRID::QUADRANTS.At(1), false);
       },
       true, [](const TGridWin& w) { return w.axes.gridFlags == (kGridDotted | kGridRectangular | 13); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new window for each row, so that a value taken in one row cannot be the starting value of
    // the next.
    auto window = MakeWindow();
    row.before(*window);
    HeadlessDialog& dialog = GridDialogOf(*window);
    row.user(dialog);
    // Called directly, because pressing the button would not hand back the result that tells
    // whether to redraw.
    EXPECT_EQ(window->ApplyGridDialog(), row.redraw);
    EXPECT_TRUE(row.after(*window));
    // Destroyed explicitly before the pointer frees it, in the same order as in the fixture.
    window->Destroy();
  }
}

TEST_F(GridWinTest, ApplyButtonMarksTheAxesChangedAndShowsTheIntervals) {
  HeadlessDialog& dialog = GridDialogOf(*window_);
  dialog.Check(GRID::AXES_SHOWN);
  dialog.Type(GRID::X_INTERVAL, "0.25");
  dialog.Press(GRID::APPLY);
  EXPECT_TRUE(window_->axesChanged);
  EXPECT_TRUE(window_->IsModified());
  // The accepted interval is written back in the dialog's own format, so the typed 0.25 gains its
  // trailing zeros.
  EXPECT_EQ(dialog.Control(GRID::X_INTERVAL)->text, "0.250000");
  // Half of the default tick length of 10 pixels, turned into world units: 5 * 0.05 = 0.25.
  EXPECT_EQ(window_->HalfTick().x, 5 * window_->GetView().UnitsPerPixel().x);
}

TEST_F(GridWinTest, ViewDialogShowsTheDefaultView) {
  HeadlessDialog& dialog = ViewDialog();
  EXPECT_TRUE(dialog.Control(VIEW::SET_CENTRE)->checked);
  EXPECT_FALSE(dialog.Control(VIEW::SET_ENDS)->checked);
  EXPECT_EQ(dialog.Control(VIEW::X_MIN)->text, Measure(-5));
  EXPECT_EQ(dialog.Control(VIEW::X_MAX)->text, Measure(5));
  EXPECT_EQ(dialog.Control(VIEW::Y_MIN)->text, Measure(-5));
  EXPECT_EQ(dialog.Control(VIEW::Y_MAX)->text, Measure(5));
  EXPECT_EQ(dialog.Control(VIEW::CENTRE_X)->text, Measure(0));
  EXPECT_EQ(dialog.Control(VIEW::WIDTH)->text, Measure(10));
  EXPECT_EQ(dialog.FocusedControl(), VIEW::CENTRE_X);

  // It follows zooming while it is shown, and not once "zatvori" has hidden it.
  window_->HandleCommand(CM_ZOOM_OUT);
  // The dialog shows the full width, while the view stores half of it.
  EXPECT_EQ(dialog.Control(VIEW::WIDTH)->text, Measure(2 * window_->GetView().HalfSizes().x));
  dialog.Press(kCancelButton);
  // Closing only hides the dialog; it still exists, so its controls can be read below.
  EXPECT_TRUE(window_->ViewDialog()->IsCreated());
  // Taken after hiding and before the next zoom, so the comparison fails if a hidden dialog is
  // still updated.
  const std::string shown = dialog.Control(VIEW::WIDTH)->text;
  window_->HandleCommand(CM_ZOOM_OUT);
  EXPECT_EQ(dialog.Control(VIEW::WIDTH)->text, shown);
}

TEST_F(GridWinTest, ReadViewDialogChecksWhatWasTyped) {
  struct Row {
    const char* name;
    bool ends;
    const char* texts[3];  // x-min, x-max and y-min or centre x, centre y and width (the rest left as shown)
    bool taken;
    const char* message;
  };
  // A null text leaves the field as the dialog filled it. The last row types nothing but is taken
  // all the same, because going from centre to ends is itself a change. It follows a row that
  // typed 3 twice, so it also needs the fields to have been filled anew.
  const Row rows[] = {
      {"unchanged centre", false, {nullptr, nullptr, nullptr}, false, nullptr},
      {"new centre", false, {"1", "2", nullptr}, true, nullptr},
      {"width 0", false, {nullptr, nullptr, "0"}, false, "pozitivna vrijednost?"},
      {"width that is no number", false, {nullptr, nullptr, "široko"}, false, "pozitivna vrijednost?"},
      {"x-max equal to x-min", true, {"3", "3", nullptr}, false, "proturječni podaci"},
      {"the same ends from centre mode", true, {nullptr, nullptr, nullptr}, true, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The back end gathers message boxes over the whole loop, so each row compares with the count
    // before it.
    const size_t boxes = backend_.MessageBoxes().size();
    HeadlessDialog& dialog = ViewDialog();
    dialog.Check(row.ends ? VIEW::SET_ENDS : VIEW::SET_CENTRE);
    // The three typed texts go to different fields depending on the mode, in the order given in
    // Row.
    const ControlId ids[3] = {row.ends ? VIEW::X_MIN : VIEW::CENTRE_X, row.ends ? VIEW::X_MAX : VIEW::CENTRE_Y,
                              row.ends ? VIEW::Y_MIN : VIEW::WIDTH};
    for (int i = 0; i < 3; ++i) {
      if (row.texts[i] != nullptr) dialog.Type(ids[i], row.texts[i]);
    }
    Point2 centre;
    Point2 half;
    bool exact = false;
    EXPECT_EQ(window_->ReadViewDialog(centre, half, exact), row.taken);
    // The flag follows the chosen mode even when the input is refused, as in the row with equal
    // ends.
    EXPECT_EQ(exact, row.ends);
    if (row.message != nullptr) {
      ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
      // The window's texts are in code page 1250 and this source is in UTF-8, so the expected
      // message has to be converted before comparing.
      EXPECT_EQ(backend_.MessageBoxes().back().text, Utf8ToCp1250(row.message));
    } else {
      EXPECT_EQ(backend_.MessageBoxes().size(), boxes);
    }
  }
}

TEST_F(GridWinTest, EndsSetCornerModeAndEqualScalesKeepTheBoxInView) {
  HeadlessDialog& dialog = ViewDialog();
  dialog.Check(VIEW::SET_ENDS);
  dialog.Type(VIEW::X_MIN, "0");
  dialog.Type(VIEW::X_MAX, "10");
  dialog.Type(VIEW::Y_MIN, "0");
  dialog.Type(VIEW::Y_MAX, "5");
  // Typing alone does not touch the view, whose scales are still equal, so there is nothing to
  // equalise yet.
  EXPECT_FALSE(CommandEnabled(*window_, CM_EQUAL_SCALES));
  dialog.Press(kOkButton);
  // A reference, so the checks below see the view after each later command.
  const View& view = window_->GetView();
  EXPECT_TRUE(view.CornerMode());
  // 10 units across 200 pixels is 0.05 per pixel and 5 units down 200 pixels is 0.025, so the
  // aspect is 0.025 / 0.05 = 0.5.
  EXPECT_EQ(view.Aspect(), 0.5L);
  EXPECT_EQ(view.StackDepth(), 1u);
  EXPECT_TRUE(dialog.IsVisible());

  // Pressing "postavi" again without a change pushes nothing.
  dialog.Press(kOkButton);
  EXPECT_EQ(view.StackDepth(), 1u);

  ASSERT_TRUE(CommandEnabled(*window_, CM_EQUAL_SCALES));
  window_->HandleCommand(CM_EQUAL_SCALES);
  EXPECT_FALSE(view.CornerMode());
  EXPECT_EQ(view.Aspect(), 1);
  // Equalising may only widen the view: the box typed above, 0 to 10 by 0 to 5, must still fit
  // inside.
  EXPECT_LE(view.Corners().xmin, 0);
  EXPECT_GE(view.Corners().xmax, 10);
  EXPECT_LE(view.Corners().ymin, 0);
  EXPECT_GE(view.Corners().ymax, 5);
  EXPECT_EQ(view.UnitsPerPixel().x, view.UnitsPerPixel().y);
}

TEST_F(GridWinTest, LastViewWalksBackAndItsEnablerFollowsTheStack) {
  EXPECT_FALSE(CommandEnabled(*window_, CM_LAST_VIEW));
  window_->HandleCommand(CM_ZOOM_IN);
  window_->HandleCommand(CM_ZOOM_IN);
  EXPECT_TRUE(CommandEnabled(*window_, CM_LAST_VIEW));
  EXPECT_LT(window_->GetView().HalfSizes().x, 5);
  window_->HandleCommand(CM_LAST_VIEW);
  // Two zooms stored two views, so after one step back there is still one left and the command
  // stays enabled.
  EXPECT_TRUE(CommandEnabled(*window_, CM_LAST_VIEW));
  window_->HandleCommand(CM_LAST_VIEW);
  EXPECT_FALSE(CommandEnabled(*window_, CM_LAST_VIEW));
  // Compared exactly: the stored view comes back as it was, not by zooming out again with
  // rounding.
  EXPECT_EQ(window_->GetView().HalfSizes().x, 5);
  EXPECT_FALSE(window_->ExecuteCommand(CM_LAST_VIEW));  // grayed: nothing runs
}

TEST_F(GridWinTest, DefaultViewEmptiesTheStackAndResetsTheIntervals) {
  window_->HandleCommand(CM_ZOOM_OUT);
  window_->HandleCommand(CM_PAN_UP);
  window_->tickSettings.interval = {10, 0.5L};
  window_->HandleCommand(CM_DEFAULT_VIEW);
  const View& view = window_->GetView();
  // The default view drops the stored views and does not store the one it replaces, so there is no
  // way back from it.
  EXPECT_EQ(view.StackDepth(), 0u);
  EXPECT_EQ(view.Corners().xmin, -5);
  EXPECT_EQ(view.Corners().ymax, 5);
  EXPECT_EQ(window_->tickSettings.interval.x, 1);
  EXPECT_EQ(window_->tickSettings.interval.y, 1);
  EXPECT_TRUE(window_->IsModified());
}

TEST_F(GridWinTest, RandomPointsLieInTheView) {
  // Centre (100, -3) and half width 2 in a square picture give x from 98 to 102 and y from -5 to
  // -1. Being off the origin, this catches points drawn around 0.
  window_->SetViewCentre(100, -3, 2);
  const WorldRect& c = window_->GetView().Corners();
  Point2 first = window_->RandomPointInView();
  bool varied = false;
  for (int i = 0; i < 200; ++i) {
    const Point2 p = window_->RandomPointInView();
    EXPECT_GE(p.x, c.xmin);
    // The lower edge may be hit but the upper one may not.
    EXPECT_LT(p.x, c.xmax);
    EXPECT_GE(p.y, c.ymin);
    EXPECT_LT(p.y, c.ymax);
    varied = varied || p.x != first.x;
  }
  // Without this check a function that always returned the same point in the view would pass.
  EXPECT_TRUE(varied);
}

TEST_F(GridWinTest, PaintShowsTheAxesOverTheBackground) {
  // Slot 0 is used for the background and slot 3 for the axes; the other slots keep the window's
  // own colours.
  std::array<int16_t, kColorSlotCount> slots = window_->ColorSlots();
  slots[0] = 1;  // white
  slots[3] = 6;  // blue
  window_->SetColorSlotIndices(slots);
  window_->axes.shown = true;
  window_->Show();
  window_->PaintPicture();
  const Bitmap& picture = window_->Picture();
  // An empty picture stops the test here, before its pixels are read.
  ASSERT_GT(picture.Width(), 0);
  const int cx = window_->GetView().WorldToScreenX(0);
  const int cy = window_->GetView().WorldToScreenY(0);
  // With a 200 pixel picture the origin is at (100, 100), so this reads (100, 50).
  EXPECT_EQ(picture.Pixel(cx, cy / 2), PaletteColor(6));  // on the y axis, above the origin
  // At (53, 53), well away from both axes, only the background may show.
  EXPECT_EQ(picture.Pixel(cx / 2 + 3, cy / 2 + 3), PaletteColor(1));
}

}  // namespace
