// The drawing windows under the mouse: the rubber box of drags over picture layer 0, the picker's cells picked
// with a click, and the layers going out of date when the window changes size.
#include "TestDocWin.h"

#include "docwin/Palette.h"
#include "docwin/RubberBoxDrag.h"
#include "docwin/TColWin.h"
#include "resources/CommandIds.h"

namespace {

class MouseInputTest : public DocWinTest {
 protected:
  // A window whose picture and layer 0 are 100 by 100 pixels of the background colour.
  TTestDocWin& WindowWithLayer() {
    TTestDocWin& window = NewWindow();
    window.SetFrame({0, 0, 100, 143});
    backend_.ProcessEvents();
    window.SetPicture(100, 100, {0, 0});
    Bitmap scratch(1, 1);
    std::unique_ptr<DeviceContext> dc = backend_.CreateBitmapContext(scratch);
    window.RebuildPictureBitmaps(0, *dc);
    return window;
  }
};

TEST_F(MouseInputTest, RubberBoxOutlinesFollowTheAngle) {
  struct Case {
    int angle;
    std::vector<DevicePoint> expected;
  } cases[] = {
      {0, {{10, 20}, {40, 20}, {40, 30}, {10, 30}, {10, 20}}},
      {900, {{10, 20}, {10, -10}, {20, -10}, {20, 20}, {10, 20}}},  // a quarter turn: the width runs upwards
      {450, {{10, 20}, {31, -1}, {38, 6}, {17, 27}, {10, 20}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RubberBoxOutline({10, 20}, {30, 10}, c.angle), c.expected) << c.angle;
  }
}

TEST_F(MouseInputTest, TheRubberBoxIsDrawnInvertedWhileHeldAndErasedAtTheEnd) {
  TTestDocWin& window = WindowWithLayer();
  const ColorRef background = window.LayerBitmap(0)->Pixel(50, 50);
  const ColorRef inverted = ~background & 0xFFFFFF;
  backend_.PressMouse(window, 30, 30);
  backend_.ProcessEvents();
  backend_.MoveMouse(window, 50, 40);
  // Runs once the move has been handled, while the button is still down.
  Bitmap during;
  backend_.Post([&] { during = window.Picture(); });
  const DevicePoint end = DragRubberBox(window, {25, 25}, {5, 5}, {20, 10}, 0);

  EXPECT_EQ(end, (DevicePoint{45, 35}));
  ASSERT_EQ(during.Width(), 100);
  struct Pixel {
    int x;
    int y;
    ColorRef color;
  } pixels[] = {
      {45, 35, inverted},   {64, 35, inverted},   {65, 44, inverted}, {46, 45, inverted}, {45, 40, inverted},
      {55, 40, background},                                                    // inside the box
      {35, 25, background}, {25, 30, background},                              // the first box, erased
      {66, 35, background}, {44, 35, background},                              // just outside
  };
  for (const Pixel& p : pixels) EXPECT_EQ(during.Pixel(p.x, p.y), p.color) << p.x << "," << p.y;
  for (const Pixel& p : pixels) EXPECT_EQ(window.Picture().Pixel(p.x, p.y), background) << p.x << "," << p.y;
  EXPECT_FALSE(window.HasCapture());
}

TEST_F(MouseInputTest, ADropOutsideThePictureKeepsTheStartPosition) {
  TTestDocWin& window = WindowWithLayer();
  struct Case {
    std::vector<DevicePoint> moves;
    DevicePoint expected;
  } cases[] = {
      {{{60, 60}}, {55, 55}},
      {{{60, 60}, {3, 60}}, {25, 25}},   // the corner would be left of the picture
      {{{60, 3}}, {25, 25}},             // above it
      {{{105, 60}}, {100, 55}},          // the right edge itself still counts
      {{{106, 60}}, {25, 25}},
  };
  for (const Case& c : cases) {
    backend_.PressMouse(window, 30, 30);
    backend_.ProcessEvents();
    for (const DevicePoint& p : c.moves) backend_.MoveMouse(window, p.x, p.y);
    backend_.ReleaseMouse(window, c.moves.back().x, c.moves.back().y);
    EXPECT_EQ(DragRubberBox(window, {25, 25}, {5, 5}, {20, 10}, 0), c.expected) << c.moves.back().x;
  }
}

TEST_F(MouseInputTest, AClickOnThePickerChangesTheColourSlot) {
  TTestDocWin& window = NewWindow();
  ASSERT_TRUE(window.ExecuteCommand(CM_COLOR_SLOT0 + 2));
  TColWin* picker = window.ColorPicker();
  ASSERT_NE(picker, nullptr);
  picker->SetFrame({0, 0, 160, 203});  // cells of 20 by 20
  backend_.ProcessEvents();
  struct Click {
    int x;
    int y;
    MouseButton button;
    int16_t expected;
  } clicks[] = {
      {130, 130, MouseButton::Left, 24}, {10, 70, MouseButton::Left, 24},  // column 0 holds no colour
      {30, 70, MouseButton::Right, 24},  {30, 70, MouseButton::Left, 1},
      {30, 50, MouseButton::Left, 0},    {50, 50, MouseButton::Left, 0},   // row 0 has one cell
  };
  for (const Click& c : clicks) {
    backend_.PressMouse(*picker, c.x, c.y, c.button);
    backend_.ReleaseMouse(*picker, c.x, c.y, c.button);
    backend_.ProcessEvents();
    EXPECT_EQ(window.ColorSlotAt(2).index, c.expected) << c.x << "," << c.y;
  }
  // The picker shows the new current colour at once.
  EXPECT_EQ(picker->Picture().Pixel(70, 30), PaletteColor(0));
}

TEST_F(MouseInputTest, ANewClientSizeMarksEveryLayerOutOfDate) {
  TTestDocWin& window = WindowWithLayer();
  for (int layer = 0; layer < kPictureLayerCount; ++layer) window.SetLayerUpToDate(layer);
  window.NoteClientSize({100, 100});  // the size it has: nothing to redraw
  for (int layer = 0; layer < kPictureLayerCount; ++layer) EXPECT_TRUE(window.LayerUpToDate(layer)) << layer;
  window.NoteClientSize({120, 100});
  for (int layer = 0; layer < kPictureLayerCount; ++layer) EXPECT_FALSE(window.LayerUpToDate(layer)) << layer;
}

}  // namespace
