// The colour demonstration on the headless back end: the figure a new window builds, the values dialog and the
// brightness slider, drags that would take the mixing point out of its triangle, the menu, and the mixed colour in
// the SVG export.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/FileIo.h"
#include "base/StatusCodes.h"
#include "figwin/TSlideDlg.h"
#include "platform/headless/HeadlessDialog.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "special/colours/TRGBDlg.h"
#include "special/colours/TRGBWin.h"
#include "tests/special/SpecialMenus.h"
#include "tests/special/SpecialWindowsFixture.h"
#include "tests/support/RecordedCanvas.h"
#include "tests/support/WindowAnswers.h"

namespace {

class ColourWindow : public SpecialWindowsTest {
 protected:
  TRGBWin& Window() { return Shown<TRGBWin>("DoZeVu demo"); }

  // The window must already have its values dialog, because the pointer is dereferenced to find
  // the headless counterpart that takes typing and button presses.
  HeadlessDialog& ValuesDialog(TRGBWin& window) {
    HeadlessDialog* native = backend_.NativeOf(*window.RgbDialog());
    EXPECT_NE(native, nullptr);
    return *native;
  }

  // Fills all three fields before pressing APPLY, so the window is given a complete triple. Text
  // left by an earlier call is replaced.
  void TypeValues(TRGBWin& window, const char* red, const char* green, const char* blue) {
    HeadlessDialog& dialog = ValuesDialog(window);
    dialog.Type(RGB::RED, red);
    dialog.Type(RGB::GREEN, green);
    dialog.Type(RGB::BLUE, blue);
    dialog.Press(RGB::APPLY);
  }

  // Uses EXPECT_TRUE because gtest's ASSERT macros return without a value and cannot stand in a
  // function that returns a colour.
  static MixedColour ColourOf(TRGBWin& window) {
    MixedColour colour;
    EXPECT_TRUE(window.CurrentColour(colour));
    return colour;
  }
};

}  // namespace

TEST_F(ColourWindow, ANewWindowShowsTheFigureBothDialogsAndTheMixedColour) {
  TRGBWin& window = Window();
  // The last index is 7, so there are eight points: 0 to 2 are the corners and 3 is the mixing
  // point. The loops below rely on this count, so a mismatch ends the test here.
  ASSERT_EQ(window.Points().LastPoint(), 7);
  const Point2 corners[3] = {{-2, -3.5L}, {4.3L, -3.5L}, {3, 4}};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(window.Figure().Plane(i), corners[i]);
  // The x coordinate is 5.3 / 3, about 1.77, and y is (-3.5 - 3.5 + 4) / 3 = -1. The starting
  // point need only lie within 0.2 of this in both directions.
  const Point2 centroid{(-2 + 4.3L + 3) / 3, -1};
  EXPECT_LE(std::fabs(window.MixingPoint().x - centroid.x), 0.2L);
  EXPECT_LE(std::fabs(window.MixingPoint().y - centroid.y), 0.2L);
  for (int i = 0; i <= 7; ++i) {
    EXPECT_EQ(window.Points().LabelRecord(i).shown, 0) << i;
    // Labels are hidden for all eight points, and the mixing point alone has marker 2.
    EXPECT_EQ(window.Points().LabelRecord(i).marker, i == 3 ? 2 : 0) << i;
  }
  ASSERT_NE(window.RgbDialog(), nullptr);
  EXPECT_FALSE(window.RgbDialog()->IsHidden());
  ASSERT_NE(window.BrightnessSlider(), nullptr);
  EXPECT_FALSE(window.BrightnessSlider()->IsHidden());
  // The title is held in code page 1250 and is converted before it is compared with the literal.
  EXPECT_EQ(Cp1250ToUtf8(window.BrightnessSlider()->Title()), "DoZeVu sjaj");

  // The square in the mixed colour, then pure red, green and blue.
  const MixedColour mixed = ColourOf(window);
  RecordedCanvas recorded(window.GetView());
  window.PaintFigureLayer(recorded.canvas);
  const std::vector<DrawRecord> fills = recorded.dc.RecordsOf(DrawKind::Polygon);
  // The fills are read by position below, so both their number and their painting order matter:
  // the mixed square first, then red, green and blue.
  ASSERT_EQ(fills.size(), 4u);
  EXPECT_EQ(ColorHex(fills[0].brush.color), ColorHex(MakeRgb(mixed.red, mixed.green, mixed.blue)));
  EXPECT_EQ(ColorHex(fills[1].brush.color), "#ff0000");
  EXPECT_EQ(ColorHex(fills[2].brush.color), "#00ff00");
  EXPECT_EQ(ColorHex(fills[3].brush.color), "#0000ff");
  // The dialog shows the channels.
  const HeadlessDialog& dialog = ValuesDialog(window);
  EXPECT_EQ(dialog.Control(RGB::RED)->text, std::to_string(mixed.red));
  EXPECT_EQ(dialog.Control(RGB::GREEN)->text, std::to_string(mixed.green));
  EXPECT_EQ(dialog.Control(RGB::BLUE)->text, std::to_string(mixed.blue));
}

TEST_F(ColourWindow, TypedValuesMoveThePointAndSetTheBrightness) {
  TRGBWin& window = Window();
  TypeValues(window, "100", "100", "100");
  // The largest value sets the brightness, 100/255, and equal values put the point at the
  // centroid. Mixing there has to give back the same three numbers.
  EXPECT_NEAR(static_cast<double>(window.BrightnessFraction()), 100.0 / 255, 1e-15);
  EXPECT_EQ(ColourOf(window), (MixedColour{100, 100, 100}));

  TypeValues(window, "255", "0", "0");
  // One non-zero channel gives that corner the whole share, so the point equals corner 0 exactly
  // and no tolerance is needed.
  EXPECT_EQ(window.MixingPoint(), window.Figure().Plane(0));
  EXPECT_EQ(window.BrightnessFraction(), 1);
  EXPECT_EQ(ColourOf(window), (MixedColour{255, 0, 0}));
  // The slider shows the new brightness: its bar at the top of its range.
  const TSlideDlg& slider = *window.BrightnessSlider();
  EXPECT_GT(slider.BarPosition(), 0);
  // Compares the position the slider object reports with that of its scroll bar control, so the
  // two must have moved together.
  EXPECT_EQ(slider.ScrollPosition(SLIDER::BAR), slider.BarPosition());

  // Three zeros: black, and the point stays where it was.
  const Point2 before = window.MixingPoint();
  TypeValues(window, "0", "0", "0");
  // Three zeros have no ratio between them and so name no point; the point stays on the red corner
  // from the previous step.
  EXPECT_EQ(window.MixingPoint(), before);
  EXPECT_EQ(window.BrightnessFraction(), 0);
  EXPECT_EQ(ColourOf(window), (MixedColour{0, 0, 0}));

  // A negative value is refused and changes nothing; the dialog stays.
  TypeValues(window, "50", "-1", "0");
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_OUT_OF_RANGE));
  EXPECT_EQ(window.MixingPoint(), before);
  // The 50 typed before the -1 is not applied either: taken alone it would make the brightness
  // 50/255 instead of the 0 left by the three zeros.
  EXPECT_EQ(window.BrightnessFraction(), 0);
  EXPECT_FALSE(window.RgbDialog()->IsHidden());
}

TEST_F(ColourWindow, DragsThatWouldTakeTheMixingPointOutAreRefused) {
  TRGBWin& window = Window();
  const Point2 inside = window.MixingPoint();
  EXPECT_FALSE(window.MoveFreePoint(3, {-5, 0}));
  EXPECT_EQ(window.MixingPoint(), inside);
  // The blue corner at y = -3 would leave the mixing point, near y = -1, above the whole triangle.
  // The move is refused and the corner keeps its place.
  EXPECT_FALSE(window.MoveFreePoint(2, {1.5L, -3}));
  EXPECT_EQ(window.Figure().Plane(2), (Point2{3, 4}));
  EXPECT_TRUE(window.MoveFreePoint(2, {3, 6}));
  // The triangle now has its top at (3, 6), and (2, -2) lies inside it. The mouse drag below
  // starts from this place.
  EXPECT_TRUE(window.MoveFreePoint(3, {2, -2}));

  // The mouse: the point dragged towards a place outside stays at its last place inside.
  DevicePoint at;
  ASSERT_TRUE(window.GetView().WorldToScreen(window.MixingPoint(), at));
  DevicePoint outside;
  ASSERT_TRUE(window.GetView().WorldToScreen({-3.5L, -3}, outside));
  // The drag passes through the halfway place, near (-0.75, -2.5) in figure coordinates, which is
  // still inside, before it reaches (-3.5, -3) outside the left edge. An accepted step is thus
  // followed by a refused one.
  backend_.DragMouse(window, {at, {(at.x + outside.x) / 2, (at.y + outside.y) / 2}, outside});
  backend_.ProcessEvents();
  // Checks the triangle as it now stands, with the moved corner, and not an exact resting place,
  // which depends on pixel rounding.
  EXPECT_TRUE(InsideColourTriangle(window.Corners(), window.MixingPoint()));
}

TEST_F(ColourWindow, TheMenuShowsTheDialogsAgainAndClosingAsksNothing) {
  TRGBWin& window = Window();
  const MenuPathCase items[] = {
      {{"DoZeVu", "Vrijednosti DoZeVu ..."}, CM_RGB_VALUES},
      {{"DoZeVu", "Sjaj ..."}, CM_SLIDER_HASH},
      {{"Datoteka", "SVG datoteka ..."}, CM_SVG_FILE},
      {{"Datoteka", "Ispis ..."}, CM_PRINT},
      {{"Pomoć"}, CM_HELP},
  };
  ExpectMenuItems(window, "RGBMENU", items);

  // Cancel hides the dialog but does not destroy it, so the window's pointer stays usable and the
  // command can show it again. The brightness slider behaves the same way below.
  ValuesDialog(window).Press(kCancelButton);
  EXPECT_TRUE(window.RgbDialog()->IsHidden());
  ASSERT_TRUE(window.ExecuteCommand(CM_RGB_VALUES));
  EXPECT_FALSE(window.RgbDialog()->IsHidden());
  backend_.NativeOf(*window.BrightnessSlider())->Press(kCancelButton);
  EXPECT_TRUE(window.BrightnessSlider()->IsHidden());
  ASSERT_TRUE(window.ExecuteCommand(CM_SLIDER_HASH));
  EXPECT_FALSE(window.BrightnessSlider()->IsHidden());
  EXPECT_EQ(backend_.NativeOf(*window.BrightnessSlider())->ResourceName(), "BRITE");

  EXPECT_TRUE(window.CanClose());
  // Covers the whole test: neither hiding and showing the dialogs nor asking to close has put up a
  // message box.
  EXPECT_TRUE(backend_.MessageBoxes().empty());
}

TEST_F(ColourWindow, TheSvgExportWritesTheMixedColourExactly) {
  TRGBWin& window = Window();
  TypeValues(window, "200", "120", "40");
  const MixedColour mixed = ColourOf(window);
  // The values go in as a point and a brightness of 200/255 and must come back unchanged.
  // Asserting this first keeps a mixing error apart from an export error.
  ASSERT_EQ(mixed, (MixedColour{200, 120, 40}));
  const std::string path = folders_.Dir().File("boje.svg");
  // Both answers are queued before the command runs, because the export dialog and the file dialog
  // take them while the command is still executing.
  backend_.QueueDialog(DialogScript("SVG").Press(kOkButton));
  backend_.QueueFileDialogAnswer(path);
  ASSERT_TRUE(window.ExecuteCommand(CM_SVG_FILE));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  const std::string svg(bytes.begin(), bytes.end());
  // The typed channels in hexadecimal: 200 is c8, 120 is 78 and 40 is 28. The red found next
  // belongs to the red corner's fill, which does not follow the mixture.
  EXPECT_NE(svg.find("#c87828"), std::string::npos);
  EXPECT_NE(svg.find("#ff0000"), std::string::npos);
}
