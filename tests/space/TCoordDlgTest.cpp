// The point coordinate dialog with its slider, on a real space window: the slider moves the point along the
// chosen axis between the bounds, typed values move it and widen the range, the bound buttons keep the range
// from becoming empty.
#include <gtest/gtest.h>

#include <memory>

#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/TCoordDlg.h"
#include "tests/space/SpaceScenes.h"
#include "tests/space/SpaceWindowFixture.h"

namespace {

class CoordinateDialog : public SpaceWindowFixture {
 protected:
  CoordinateDialog() {
    AddScenePoint(*window_, {1, 2, 3});
    window_->sliderScale.steps = 100;
    window_->coordinateSliderLeft = {0, -10, -10};
    window_->coordinateSliderRight = {10, 10, 10};
    dialog_ = std::make_unique<TCoordDlg>(*window_, 0);
    EXPECT_TRUE(dialog_->Create());
    shown_ = OpenDialog("XYZSLIDE");
  }
  ~CoordinateDialog() override {
    dialog_->Destroy();
    dialog_.reset();
  }

  Point3 P() const { return window_->Space().Position(0); }

  std::unique_ptr<TCoordDlg> dialog_;
  HeadlessDialog* shown_ = nullptr;
};

TEST_F(CoordinateDialog, TheSliderMovesThePointAlongTheChosenAxis) {
  ASSERT_NE(shown_, nullptr);
  EXPECT_EQ(shown_->Title(), "koordinate od " + window_->Space().Points().PointLabelText(0));
  EXPECT_EQ(shown_->ScrollPosition(XYZSLIDE::SLIDER), 10);  // x = 1 in 0 .. 10
  shown_->Scroll(XYZSLIDE::SLIDER, 25);
  EXPECT_EQ(P(), (Point3{2.5L, 2, 3}));
  EXPECT_EQ(window_->History().DoneList().size(), 1u);
  // Switching to z puts the slider where z = 3 stands in -10 .. 10.
  shown_->Check(XYZSLIDE::AXES.At(0), false);
  shown_->Check(XYZSLIDE::AXES.At(2));
  EXPECT_EQ(dialog_->CurrentAxis(), 2);
  EXPECT_EQ(shown_->ScrollPosition(XYZSLIDE::SLIDER), 65);
  shown_->Scroll(XYZSLIDE::SLIDER, 0);
  EXPECT_EQ(P(), (Point3{2.5L, 2, -10}));
}

TEST_F(CoordinateDialog, TypedValuesWidenTheRangeAndBoundsKeepItOpen) {
  ASSERT_NE(shown_, nullptr);
  shown_->Type(XYZSLIDE::COORDINATES.At(0), "12");
  shown_->Press(XYZSLIDE::APPLY);
  EXPECT_EQ(P(), (Point3{12, 2, 3}));
  EXPECT_EQ(dialog_->RangeOf(0).right, 12);
  EXPECT_EQ(shown_->ScrollPosition(XYZSLIDE::SLIDER), 100);
  // "post. Lij" with the value at the right end would leave no range: nothing changes.
  shown_->Press(XYZSLIDE::SET_LOWER);
  EXPECT_EQ(dialog_->RangeOf(0).left, 0);
  // "post. Des" at 6 makes 6 the right end.
  shown_->Type(XYZSLIDE::COORDINATES.At(0), "6");
  shown_->Press(XYZSLIDE::SET_UPPER);
  EXPECT_EQ(dialog_->RangeOf(0).right, 6);
  EXPECT_EQ(shown_->ScrollPosition(XYZSLIDE::SLIDER), 100);
  // A text that does not evaluate: its message from "apply", and the point stays.
  const std::size_t boxes = backend_.MessageBoxes().size();
  shown_->Type(XYZSLIDE::COORDINATES.At(1), "(");
  shown_->Press(XYZSLIDE::APPLY);
  EXPECT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(P(), (Point3{6, 2, 3}));
}

}  // namespace
