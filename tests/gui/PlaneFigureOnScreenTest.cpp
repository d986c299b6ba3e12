// A plane figure on the Qt back end (offscreen): its fill, lines, circle, labelled points and a free text appear
// in the window's picture, which matches its reference image; so does a figure of the hyperbolic disk.
#include "docwin/Palette.h"
#include "figure/StepCodes.h"
#include "figure/TriangleFromData.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"
#include "tests/support/QtPlaneWindowTest.h"
#include "tests/support/ReferenceImage.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

bool DarkAround(const Bitmap& picture, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const ColorRef c = picture.Pixel(x, y);
      if (c != kNoColor && ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) < 200) return true;
    }
  }
  return false;
}

std::string Reference(const std::string& name) {
  return std::string(QUELMAR_SOURCE_DIR) + "/tests/gui/reference/" + name;
}

}  // namespace

using PlaneFigureOnScreen = QtPlaneWindowTest;

TEST_F(PlaneFigureOnScreen, ShowsTheFillLinesCircleLabelsAndText) {
  {
    TKest2Win& window = OpenWindow(0, {40, 40, 400, 400}, 5);
    // The triangle A (0,0), B (3,0), C (3,4), the circle about A through B, a red fill of the triangle.
    ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"3", "4", "5"})), 0);
    ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
    window.Fills().push_back(MakePointFill({0, 1, 2}, 4));
    TextItem note;
    note.text = "kut";
    note.leftX = -4;
    note.topY = 4;
    window.Texts().push_back(note);
    RepaintWindow();

    const Bitmap& picture = window.Picture();
    const View& view = window.GetView();
    DevicePoint at;
    // Inside the triangle, away from its sides: the fill's colour.
    view.WorldToScreen(Point2{2.4L, 1}, at);
    EXPECT_EQ(picture.Pixel(at.x, at.y), PaletteColor(4));
    // The circle passes through (0, -3), the label "A" stands right of and below the origin, the text at (-4, 4).
    view.WorldToScreen(Point2{0, -3}, at);
    EXPECT_TRUE(DarkAround(picture, at.x - 1, at.y - 1, at.x + 1, at.y + 1)) << "no circle";
    view.WorldToScreen(Point2{0, 0}, at);
    EXPECT_TRUE(DarkAround(picture, at.x + 4, at.y + 2, at.x + 16, at.y + 20)) << "no label";
    view.WorldToScreen(Point2{-4, 4}, at);
    EXPECT_TRUE(DarkAround(picture, at.x, at.y, at.x + 30, at.y + 20)) << "no free text";
    // Far from everything: the white background.
    view.WorldToScreen(Point2{-3, -4}, at);
    EXPECT_EQ(picture.Pixel(at.x, at.y), PaletteColor(1));

    EXPECT_EQ(reference_image::CompareWithReference(reference_image::ToImage(picture), Reference("plane-figure.png"),
                                                    QUELMAR_BUILD_DIR, "plane-figure"),
              "");
  }
}

// The model's unit disk, outlined in black and filled white (slot 10), under a triangle whose sides through A are
// straight and whose third side is an arc of the model, the circle about A through B (about the disk's centre, so
// a Euclidean circle), an equidistant curve of the side AB through C ending on the disk's rim and the horocycle at
// B tangent to BA, all in black; the labelled points.
TEST_F(PlaneFigureOnScreen, AHyperbolicFigureMatchesItsReferenceImage) {
  {
    TKest2Win& window = OpenWindow(1, {40, 40, 400, 400}, 1.07L);
    // The triangle of sides AB 0.5, BC 0.6, CA 0.7 with A at the disk's centre and B on the positive x axis, from
    // three free points and its sides.
    Point2 vertices[3];
    TriangleFromSidesHyperbolic(HyperbolicModel::Disk, 0.5L, 0.6L, 0.7L, vertices);
    for (const Point2& v : vertices) Free(window, v);
    for (short k = 0; k < 3; ++k) {
      ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {k, static_cast<short>((k + 1) % 3), -1, -1, 0, -1})),
                0);
    }
    ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, -1, 0, -1})), 0);
    window.Objects().hypercycles.Append()->alive = 1;
    ASSERT_TRUE(window.Figure().ComputeHypercycle(window.Objects().hypercycleCurves[0], 0, 2));
    window.Objects().horocycles.Append()->alive = 1;
    ASSERT_TRUE(window.Figure().ComputeHorocycle(window.Objects().horocycleCurves[0], 1, 1, 0));
    RepaintWindow();
    EXPECT_EQ(reference_image::CompareWithReference(reference_image::ToImage(window.Picture()),
                                                    Reference("hyperbolic-figure.png"), QUELMAR_BUILD_DIR,
                                                    "hyperbolic-figure"),
              "");
  }
}
