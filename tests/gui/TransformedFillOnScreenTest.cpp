// The image of a turned triangle, filled, on the Qt back end (offscreen): its fill lies where the turn put the
// image, a hatched fill leaves gaps of the background between its lines, and a fill whose points were undone and
// replaced by other objects is not painted.
#include "docwin/Palette.h"
#include "figure/FillPolygon.h"
#include "figure/StepCodes.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"
#include "tests/support/QtPlaneWindowTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TransformedFillOnScreen = QtPlaneWindowTest;

// The share of the pixels of a 21 by 21 square about the world point that have the colour.
double ShareOf(TKest2Win& w, Point2 p, ColorRef colour) {
  DevicePoint at;
  w.GetView().WorldToScreen(p, at);
  int hits = 0;
  for (int y = at.y - 10; y <= at.y + 10; ++y) {
    for (int x = at.x - 10; x <= at.x + 10; ++x) hits += w.Picture().Pixel(x, y) == colour ? 1 : 0;
  }
  return hits / 441.0;
}

TEST_F(TransformedFillOnScreen, TheImageIsFilledWhereTheTurnPutIt) {
  TKest2Win& w = OpenWindow(0, {40, 40, 400, 400}, 5);
  // A(1, 0), B(4, 0), C(1, 3) and D(0, 0); ABC turned a quarter about D gives A'(0, 1), B'(0, 4), C'(-3, 1).
  for (const Point2 p : {Point2{1, 0}, {4, 0}, {1, 3}, {0, 0}}) Free(w, p);
  ConstructionStep turn = MakeFigureStep(STEP_ROTATE_DILATE, {3}, {"90", "1", "ABC"});
  turn.operands[STEP_LABEL_MODE_OPERAND] = 1;
  ASSERT_EQ(w.ExecuteStep(turn), 0);
  ASSERT_EQ(w.Points().LastPoint(), 6);
  FillPolygon solid, hatched;
  SetFillVertices(solid, {4, 5, 6});
  solid.color = 4;
  SetFillVertices(hatched, {0, 1, 2});
  hatched.color = 6;
  hatched.hatch = 5;  // horizontal lines
  w.Fills() = {solid, hatched};
  RepaintWindow();
  // Inside the image, off its sides: the fill's colour all over; the original triangle is not filled in it.
  EXPECT_EQ(ShareOf(w, {-0.8L, 1.8L}, PaletteColor(4)), 1.0);
  EXPECT_EQ(ShareOf(w, {1.8L, 0.8L}, PaletteColor(4)), 0.0);
  // The hatched original: lines of its colour with the background between them.
  const double lines = ShareOf(w, {1.8L, 0.8L}, PaletteColor(6));
  EXPECT_GT(lines, 0.05);
  EXPECT_LT(lines, 0.6);
  // Outside both: the background.
  EXPECT_EQ(ShareOf(w, {-3, -3}, PaletteColor(4)), 0.0);
  EXPECT_EQ(ShareOf(w, {-3, -3}, PaletteColor(6)), 0.0);

  // Undo the turn and make three other points in the image's places: the image's fill is not painted on them.
  ASSERT_EQ(w.UndoRedoStep(0), 1);
  for (const Point2 p : {Point2{0, 1}, {0, 4}, {-3, 1}}) Free(w, p);
  ASSERT_EQ(w.Points().LastPoint(), 6);
  RepaintWindow();
  EXPECT_EQ(ShareOf(w, {-0.8L, 1.8L}, PaletteColor(4)), 0.0);
  EXPECT_GT(ShareOf(w, {1.8L, 0.8L}, PaletteColor(6)), 0.05);
}

}  // namespace
