// The plane and hyperbolic windows keep their own values in their settings files ("quelmar2.ini",
// "quelmarh.ini"): a window closed with its values changed gives them to the next window of its kind, through the
// real window's set-up and clean-up on the headless back end; values a damaged or older file holds are replaced
// by their defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "base/Paths.h"
#include "figwin/TToolDlg.h"
#include "tests/plane/PlaneWindowsFixture.h"

namespace {

// The settings file: the 858-byte header, then three areas of 21 int32, three of 21 reals, three of 21 bytes and
// the last document's path. The window's int slots 0-41 are the second and third int areas, its real slots the
// second real area.
constexpr std::size_t kIntAreaB = 858 + 84;
// Three int areas of 84 bytes and one real area of 210 come first, so this area starts at 858 +
// 252 + 210 = 1320, and real slot 2, at ten bytes a slot, stands at 1340.
constexpr std::size_t kRealAreaE = 858 + 3 * 84 + 210;
// Slots 21 to 41 need no case of their own, since the third int area follows the second without a
// gap: slot 21 is at 942 + 84 = 1026.
constexpr std::size_t IntSlotAt(int k) { return kIntAreaB + 4 * static_cast<std::size_t>(k); }
constexpr std::size_t RealSlotAt(int k) { return kRealAreaE + 10 * static_cast<std::size_t>(k); }
static_assert(IntSlotAt(21) == 858 + 2 * 84);

class PlaneSettingsFile : public PlaneWindowsTest {
 protected:
  // A window of the kind made and set up (reading its settings file); Close destroys it (writing the file).
  TKest2Win& Opened(int hyperbolic) { return NewWindow(hyperbolic); }
  // Finds the window by its address among those in windows_ and does nothing if it is not there.
  // The erase frees the object, so the caller's reference must not be used afterwards; it also
  // invalidates the iterator, hence the return at once.
  void Close(TKest2Win& window) {
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
      if (it->get() == &window) {
        (*it)->Destroy();
        windows_.erase(it);
        return;
      }
    }
  }
  std::string SettingsPath(int hyperbolic) {
    return UserSettingsDirectory() + (hyperbolic ? "quelmarh.ini" : "quelmar2.ini");
  }
};

// Each turn changes the values of one window, closes it, looks at the raw slots of the file and
// only then opens a second window, so that a failure in writing can be told from one in reading.
TEST_F(PlaneSettingsFile, AClosedWindowsValuesOpenTheNextWindowOfItsKind) {
  for (int hyperbolic : {0, 1}) {
    SCOPED_TRACE(hyperbolic);
    TKest2Win& first = Opened(hyperbolic);
    first.SetMouseToolMode(125);
    first.drawing.opaqueLabels = false;
    first.drawing.coloredDottedLines = true;
    first.drawing.dottedLineColor = 9;
    NumberFormat format = first.GetNumberFormat();
    format.decimals = 2;
    format.fieldWidth = 9;
    first.SetNumberFormat(format);
    first.Evaluator().SetShowUnits(true);
    first.MarkSizeSettings()[2] = 17;
    first.axes.tickLength = 6;
    first.tickSettings.xDecimals = 3;
    first.axes.gridFlags = 32 | 15;
    first.tickSettings.labelFlags = 4 | 1;
    first.figureOptions.specialCharacters = {176, 112, 178, 86, 102};
    first.axes.piCharacter = 80;
    first.figureOptions.eraseOnRedraw = true;
    first.Animation().Settings().speed = 0.45L;
    first.viewSteps.zoomFactor = 1.25L;
    first.viewSteps.panStep = 0.03L;
    // The palette has to be up before the close, because the second window is expected to open
    // with its own already visible.
    ASSERT_NE(first.ShowToolPalette(), nullptr);
    Close(first);
    const std::vector<uint8_t> file = Bytes(SettingsPath(hyperbolic));
    EXPECT_EQ(I32At(file, IntSlotAt(0)), 125);
    EXPECT_EQ(I32At(file, IntSlotAt(6)), 2);
    EXPECT_EQ(I32At(file, IntSlotAt(17)), 9);  // the field width: written, never read
    EXPECT_EQ(I32At(file, IntSlotAt(9)), 1);
    // Square, pi, golden ratio, root, degree.
    const int32_t characters[] = {178, 112, 102, 86, 176};
    // The order in the file is not that of the array: slots 25 to 29 hold entries 2, 1, 4, 3 and 0
    // of specialCharacters.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(I32At(file, IntSlotAt(25 + k)), characters[k]) << k;
    // The pan step is stored as its difference from 0.05, so 0.03 goes out as about -0.02. The
    // same long double subtraction is made here to get the same rounding.
    EXPECT_TRUE(Real80BytesAt(file, RealSlotAt(2), 0.03L - 0.05L));

    TKest2Win& second = Opened(hyperbolic);
    EXPECT_EQ(second.MouseToolMode(), 125);
    EXPECT_FALSE(second.drawing.opaqueLabels);
    EXPECT_TRUE(second.drawing.coloredDottedLines);
    EXPECT_EQ(second.drawing.dottedLineColor, 9);
    EXPECT_EQ(second.GetNumberFormat().decimals, 2);
    // The 9 in slot 17 is not taken over: the new window has the width 4.
    EXPECT_EQ(second.GetNumberFormat().fieldWidth, 4);
    EXPECT_TRUE(second.Evaluator().ShowUnits());
    EXPECT_EQ(second.MarkSizeSettings()[2], 17);
    EXPECT_EQ(second.axes.tickLength, 6);
    EXPECT_EQ(second.tickSettings.xDecimals, 3);
    EXPECT_EQ(second.axes.gridFlags, 47);
    EXPECT_EQ(second.tickSettings.labelFlags, 5);
    EXPECT_EQ(second.figureOptions.specialCharacters, (std::array<int16_t, 5>{176, 112, 178, 86, 102}));
    EXPECT_EQ(second.axes.piCharacter, 80);
    EXPECT_TRUE(second.figureOptions.eraseOnRedraw);
    EXPECT_EQ(second.Animation().Settings().speed, 0.45L);
    EXPECT_EQ(second.viewSteps.zoomFactor, 1.25L);
    EXPECT_EQ(second.viewSteps.panStep, 0.03L);
    ASSERT_NE(second.ToolPalette(), nullptr);
    EXPECT_TRUE(second.ToolPalette()->IsVisible());
    Close(second);
  }
}

// The file of an untouched window is the base, and every case damages a fresh copy of it, so one
// row's damage never carries over into the next.
TEST_F(PlaneSettingsFile, ValuesThatCannotBeUsedBecomeTheirDefaults) {
  TKest2Win& first = Opened(0);
  Close(first);
  const std::vector<uint8_t> written = Bytes(SettingsPath(0));
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    std::function<void(TKest2Win&)> check;
  };
  // For character codes the boundary lies between 31, which is replaced, and 32, which is kept.
  // The pi code of the axes has a slot and a default of its own, 112 where the figure's pi falls
  // back to 227. An animation rate of 1e-17 is refused although it is above zero.
  const Case cases[] = {
      {"pi code 0", [](auto& b) { PutI32(b, IntSlotAt(26), 0); },
       [](TKest2Win& w) { EXPECT_EQ(w.figureOptions.specialCharacters[1], 227); }},
      {"square code 31", [](auto& b) { PutI32(b, IntSlotAt(25), 31); },
       [](TKest2Win& w) { EXPECT_EQ(w.figureOptions.specialCharacters[2], 253); }},
      {"golden ratio code 32 kept", [](auto& b) { PutI32(b, IntSlotAt(27), 32); },
       [](TKest2Win& w) { EXPECT_EQ(w.figureOptions.specialCharacters[4], 32); }},
      {"root and degree code 0",
       [](auto& b) {
         // Slots 28 and 29 are entries 3 and 0; they are damaged together to show that each gets
         // its own default, 251 and 248.
         PutI32(b, IntSlotAt(28), 0);
         PutI32(b, IntSlotAt(29), 0);
       },
       [](TKest2Win& w) {
         EXPECT_EQ(w.figureOptions.specialCharacters[3], 251);
         EXPECT_EQ(w.figureOptions.specialCharacters[0], 248);
       }},
      {"scale pi code 5", [](auto& b) { PutI32(b, IntSlotAt(32), 5); },
       [](TKest2Win& w) { EXPECT_EQ(w.axes.piCharacter, 112); }},
      {"zoom factor 0", [](auto& b) { PutReal80(b, RealSlotAt(1), 0); },
       [](TKest2Win& w) { EXPECT_EQ(w.viewSteps.zoomFactor, 1.01L); }},
      {"animation rate 1e-17", [](auto& b) { PutReal80(b, RealSlotAt(0), 1e-17L); },
       [](TKest2Win& w) { EXPECT_EQ(w.Animation().Settings().speed, 0.2L); }},
      {"animation rate no number",
       [](auto& b) { PutReal80(b, RealSlotAt(0), std::numeric_limits<long double>::quiet_NaN()); },
       [](TKest2Win& w) { EXPECT_EQ(w.Animation().Settings().speed, 0.2L); }},
      {"decimals 40 leave the number format", [](auto& b) { PutI32(b, IntSlotAt(6), 40); },
       [](TKest2Win& w) { EXPECT_EQ(w.GetNumberFormat().decimals, NumberFormat{}.decimals); }},
      {"mouse tool 7 leaves the tool", [](auto& b) { PutI32(b, IntSlotAt(0), 7); },
       [](TKest2Win& w) { EXPECT_NE(w.MouseToolMode(), 7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = written;
    c.damage(bytes);
    ASSERT_TRUE(WriteFileAtomically(SettingsPath(0), bytes));
    TKest2Win& window = Opened(0);
    c.check(window);
    // Writing is switched off before the close, so that this window does not put its repaired
    // values over the damaged file.
    window.SetWriteSettings(false);
    Close(window);
  }
}

TEST_F(PlaneSettingsFile, AFileWrittenBeforeTheWindowKeptItsValuesLeavesTheDefaults) {
  TKest2Win& first = Opened(0);
  first.viewSteps.zoomFactor = 1.5L;
  first.axes.tickLength = 3;
  Close(first);
  // Earlier builds left the areas empty: slot 3 is not the 4 that every plane window writes.
  std::vector<uint8_t> bytes = Bytes(SettingsPath(0));
  // The cleared range runs from byte 942 up to, but not including, 1350: the second and third int
  // areas, the first real area and real slots 0 to 2. It takes in slot 3, which now reads 0, and
  // the zoom factor 1.5 saved above.
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(IntSlotAt(0)),
            bytes.begin() + static_cast<std::ptrdiff_t>(RealSlotAt(3)), 0);
  ASSERT_TRUE(WriteFileAtomically(SettingsPath(0), bytes));
  TKest2Win& second = Opened(0);
  EXPECT_EQ(second.viewSteps.zoomFactor, 1.01L);
  EXPECT_EQ(second.axes.tickLength, AxesSettings{}.tickLength);
  EXPECT_EQ(second.GetNumberFormat().decimals, NumberFormat{}.decimals);
}

TEST_F(PlaneSettingsFile, AWindowThatDoesNotReadItsSettingsKeepsItsOwnValues) {
  TKest2Win& first = Opened(0);
  first.viewSteps.zoomFactor = 1.5L;
  Close(first);
  windows_.push_back(std::make_unique<TKest2Win>(nullptr, "lik", 0));
  TKest2Win& second = *windows_.back();
  // This must stand between the construction and Create, so the window is made by hand instead of
  // through Opened. The file holds the zoom factor 1.5 from the first window, and finding 1.01
  // below shows that it was not taken.
  second.readSettings = false;
  second.Create();
  EXPECT_EQ(second.viewSteps.zoomFactor, 1.01L);
}

}  // namespace
