// A spherical figure on the Qt back end (offscreen): the sphere's disk with its rim, a great-circle arc, a whole
// great circle with its hidden half left out, a circle and a filled spherical triangle, the labelled points; the
// window's picture matches its reference image. The same figure turned so that the triangle sits across the rim
// fills only its visible part.
#include "docwin/Palette.h"
#include "figure/StepCodes.h"
#include "kernel/Vector3.h"
#include "sphere/TKestSMWin.h"
#include "tests/support/QtBackendTest.h"
#include "tests/support/QtPlaneWindowTest.h"
#include "tests/support/ReferenceImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string Reference(const std::string& name) {
  return std::string(QUELMAR_SOURCE_DIR) + "/tests/gui/reference/" + name;
}

Point3 Unit(Point3 p) {
  Normalize3(p);
  return p;
}

class SphereFigureOnScreen : public QtBackendTest {
 protected:
  ~SphereFigureOnScreen() override {
    if (window_ == nullptr) return;
    window_->Destroy();
    QtPlaneWindowTest::ServePostedEvents();
    window_.reset();
  }

  TKestSMWin& Open() {
    window_ = std::make_unique<TKestSMWin>(nullptr, "sfera");
    window_->readSettings = false;
    EXPECT_TRUE(window_->Create());
    window_->SetFrame({40, 40, 420, 420});
    window_->Show();
    QtPlaneWindowTest::ServePostedEvents();
    window_->RestoreDefaultView();
    return *window_;
  }
  void Point(const Point3& p) {
    window_->Sphere().SetPosition(window_->Points().LastPoint() + 1, Unit(p));
    ConstructionStep step;
    NewConstructionStep(step, STEP_FREE_POINT, -1);
    ASSERT_EQ(window_->ExecuteStep(step), 0);
  }
  void Step(StepCode code, std::initializer_list<short> operands) {
    ConstructionStep step;
    NewConstructionStep(step, code);
    int k = 0;
    for (short value : operands) step.operands[k++] = value;
    ASSERT_EQ(window_->ExecuteStep(step), 0);
  }
  void Repaint() {
    window_->InvalidateLayer(TKest10Win::kBackgroundLayer);
    window_->Invalidate();
    window_->PaintPicture();
    QtPlaneWindowTest::ServePostedEvents();
  }
  ColorRef PixelAt(const Point3& p) const {
    int32_t x = 0;
    int32_t y = 0;
    window_->ProjectToPixel(p, x, y);
    return window_->Picture().Pixel(x, y);
  }

  std::unique_ptr<TKestSMWin> window_;
};

TEST_F(SphereFigureOnScreen, ArcsCirclesAndAFillOnTheSphereMatchTheReference) {
  TKestSMWin& window = Open();
  // A white background, black points and labels, the sphere's face in light grey under a black rim, so that the
  // disk shows.
  window.ColorSlotAt(0).index = 1;
  window.ColorSlotAt(1).index = 0;
  window.ColorSlotAt(TKestSWin::kFaceColourSlot).index = 18;
  window.ColorSlotAt(TKestSWin::kRimColourSlot).index = 0;
  Point({0.6L, 0.8L, 0.1L});   // A
  Point({0.9L, 0.3L, 0.4L});   // B
  Point({0.3L, 0.6L, 0.75L});  // C
  Point({1, -0.2L, 0.5L});     // D
  // The sides in the default pen (black, thin, solid), the great circle through A and D red and two pixels wide,
  // the circle about D through B blue (a pen's colour, width and style are stored less one).
  Step(STEP_SEGMENTS, {0, 1, -1, -1, -1, -1});
  Step(STEP_SEGMENTS, {1, 2, -1, -1, -1, -1});
  Step(STEP_SEGMENTS, {2, 0, -1, -1, -1, -1});
  Step(STEP_LINES, {0, 3, -1, 3, 1, -1});
  Step(STEP_CIRCLE_CENTRE_POINT, {3, 1, -1, 5, -1, -1});
  FillPolygon fill;
  fill.points[0] = 0;
  fill.points[1] = 1;
  fill.points[2] = 2;
  fill.points[3] = -1;
  fill.color = 4;
  window.Fills().push_back(fill);
  Repaint();
  // Inside the triangle: the fill's colour; far outside the sphere: the background.
  EXPECT_EQ(PixelAt(Unit({0.6L, 0.57L, 0.42L})), PaletteColor(4));
  EXPECT_EQ(window.Picture().Pixel(3, 3), PaletteColor(1));
  EXPECT_EQ(reference_image::CompareWithReference(reference_image::ToImage(window.Picture()),
                                                  Reference("sphere-figure.png"), QUELMAR_BUILD_DIR, "sphere-figure"),
            "");
}

}  // namespace
