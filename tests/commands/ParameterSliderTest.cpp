#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "base/TextEncoding.h"
#include "figwin/TSlideDlg.h"
#include "figure/AnimationParameters.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/commands/FigureWindowFixture.h"

namespace {

// The value as the slider's edit shows it with five decimals.
std::string Shown(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%7.5f", value);
  return text;
}

// A plane window whose points A = (#, 1) and B = (2#, -#) move with the parameter "#", which runs from 0 to 4.
class ParameterSliderTest : public FigureWindowTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(Window().ExecuteStep(MakeFigureStep(STEP_POINT_FROM_COORDINATES, {-1}, {"#", "1"})), 0);
    ASSERT_EQ(Window().ExecuteStep(MakeFigureStep(STEP_POINT_FROM_COORDINATES, {-1}, {"2*#", "-#"})), 0);
    SetRange(0, 4, 0);
    Window().ClearModified();
  }
  AnimationParameter& Hash() { return Window().Evaluator().Parameters()[PARAM_HASH]; }
  void SetRange(double lower, double upper, double value) {
    Hash().lower = lower;
    Hash().upper = upper;
    Hash().value = value;
    Window().Figure().RebuildFigure(nullptr);
  }
  HeadlessDialog& Slider() {
    EXPECT_TRUE(Window().ExecuteCommand(CM_SLIDER_HASH));
    TSlideDlg* slider = Window().ParameterSlider(PARAM_HASH);
    EXPECT_NE(slider, nullptr);
    return *backend_.NativeOf(*slider);
  }
  Point2 At(int i) { return Window().Points().Arrays().plane[i]; }
  void RunUntilStill() {
    for (int k = 0; k < 5000 && Window().Animating(); ++k) Tick(20);
    ASSERT_FALSE(Window().Animating());
  }
};

TEST_F(ParameterSliderTest, OpensFromTheMenuWithTheBarAtTheValue) {
  Hash().value = 1;
  HeadlessDialog& dialog = Slider();
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_EQ(Cp1250ToUtf8(dialog.Title()), "sadašnja vrijednost od #");
  const HeadlessControl& bar = *dialog.Control(SLIDER::BAR);
  EXPECT_EQ(bar.scrollMaximum, 100);
  EXPECT_EQ(bar.scrollPage, 10);
  EXPECT_EQ(bar.scrollPosition, 25);  // 1 of 0 to 4
  EXPECT_EQ(dialog.Control(SLIDER::VALUE)->text, Shown(1));
  EXPECT_EQ(dialog.Control(SLIDER::POINT)->text, "A");
  EXPECT_EQ(dialog.Control(SLIDER::STOP_VALUE)->text, Shown(8));  // the parameter's stop-at value
  EXPECT_TRUE(Window().IsModified());
  // "zatvori" hides it; the command shows the same dialog again.
  dialog.Press(kCancelButton);
  EXPECT_FALSE(dialog.IsVisible());
  EXPECT_TRUE(Window().ParameterSlider(PARAM_HASH)->IsHidden());
  HeadlessDialog& again = Slider();
  EXPECT_EQ(&again, &dialog);
  EXPECT_TRUE(again.IsVisible());
  EXPECT_FALSE(Window().ParameterSlider(PARAM_HASH)->IsHidden());
  // Each parameter has its own; the time slider is "[t]".
  ASSERT_TRUE(Window().ExecuteCommand(CM_SLIDER_TIME));
  ASSERT_NE(Window().ParameterSlider(PARAM_TIME), nullptr);
  EXPECT_EQ(Cp1250ToUtf8(backend_.NativeOf(*Window().ParameterSlider(PARAM_TIME))->Title()),
            "sadašnja vrijednost od [t]");
}

// The bar moved through the range: after each move the parameter, the figure and the shown value follow.
TEST_F(ParameterSliderTest, TheFigureFollowsTheBar) {
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "A").Press(kOkButton));
  Window().CmTemporaryTrace();  // A leaves a trail
  HeadlessDialog& dialog = Slider();
  const int positions[] = {25, 50, 100, 0, 73, 1, 99};
  std::size_t moves = 0;
  for (int position : positions) {
    dialog.Scroll(SLIDER::BAR, position);
    ++moves;
    const double value = 4.0 * position / 100;  // L + position (D - L) / steps
    EXPECT_NEAR(static_cast<double>(Hash().value), value, 1e-15) << position;
    EXPECT_NEAR(static_cast<double>(At(0).x), value, 1e-15) << position;
    EXPECT_NEAR(static_cast<double>(At(0).y), 1, 1e-15) << position;
    EXPECT_NEAR(static_cast<double>(At(1).x), 2 * value, 1e-15) << position;
    EXPECT_NEAR(static_cast<double>(At(1).y), -value, 1e-15) << position;
    EXPECT_EQ(dialog.Control(SLIDER::VALUE)->text, Shown(value)) << position;
    EXPECT_EQ(Window().Trail().size(), moves) << position;  // one trail point of A per move
  }
  EXPECT_TRUE(Window().IsModified());
  EXPECT_EQ(Window().History().DoneList().size(), 2u);  // moving a parameter adds no step
}

// The trail is cleared by the first move after opening and after the bar lost the focus, by no other move.
TEST_F(ParameterSliderTest, AMoveAfterTheBarLostTheFocusStartsAFreshTrail) {
  backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, "A").Press(kOkButton));
  Window().CmTemporaryTrace();
  HeadlessDialog& dialog = Slider();
  dialog.Scroll(SLIDER::BAR, 10);
  dialog.Scroll(SLIDER::BAR, 20);
  EXPECT_EQ(Window().Trail().size(), 2u);
  dialog.LoseFocus(SLIDER::BAR);
  EXPECT_EQ(Window().Trail().size(), 2u);  // losing the focus alone keeps the trail
  dialog.Scroll(SLIDER::BAR, 30);
  EXPECT_EQ(Window().Trail().size(), 1u);
  dialog.Scroll(SLIDER::BAR, 40);
  EXPECT_EQ(Window().Trail().size(), 2u);
}

TEST_F(ParameterSliderTest, BarPositionsRoundHalvesTowardZeroAndAnEmptyRangeCountsAsOne) {
  struct Case {
    const char* name;
    double lower, upper, value;
    int position;
  } cases[] = {
      {"a quarter", 0, 4, 1, 25},
      {"an eighth: 12.5 rounds down", 0, 1, 0.125, 12},
      {"seven eighths: 87.5 rounds down", 0, 1, 0.875, 87},
      {"below the range", 0, 1, -0.5, -50},
      {"empty range", 3, 3, 3.5, 50},
      {"reversed range", 4, 0, 1, 75},
  };
  TSlideDlg* slider = nullptr;
  for (const Case& c : cases) {
    SetRange(c.lower, c.upper, c.value);
    if (slider == nullptr) {
      Slider();
      slider = Window().ParameterSlider(PARAM_HASH);
    }
    EXPECT_EQ(slider->BarPosition(), c.position) << c.name;
  }
  // With L equal to D the bar still moves: the value stays L.
  SetRange(3, 3, 3);
  HeadlessDialog& dialog = *backend_.NativeOf(*slider);
  dialog.Scroll(SLIDER::BAR, 40);
  EXPECT_EQ(Hash().value, 3);
  EXPECT_NEAR(static_cast<double>(At(0).x), 3, 1e-15);
}

TEST_F(ParameterSliderTest, EnterTakesTheTypedValueAndWidensTheRange) {
  HeadlessDialog& dialog = Slider();
  struct Case {
    const char* name;
    const char* typed;
    double lower, value, upper;
    int position;
    bool message;
  } cases[] = {
      {"inside", "3", 0, 3, 4, 75, false},
      {"above the upper bound", "12", 0, 12, 12, 100, false},
      {"below the lower bound", "-6", -6, -6, 12, 0, false},
      {"an expression", "2*3/4", -6, 1.5, 12, 42, false},
      {"no number", "2*", -6, 1.5, 12, 42, true},
      {"a point is no value", "A", -6, 1.5, 12, 42, true},
  };
  for (const Case& c : cases) {
    const std::size_t boxes = backend_.MessageBoxes().size();
    dialog.Type(SLIDER::VALUE, c.typed);
    dialog.Press(kOkButton);
    EXPECT_TRUE(dialog.IsVisible()) << c.name;
    EXPECT_DOUBLE_EQ(static_cast<double>(Hash().lower), c.lower) << c.name;
    EXPECT_DOUBLE_EQ(static_cast<double>(Hash().value), c.value) << c.name;
    EXPECT_DOUBLE_EQ(static_cast<double>(Hash().upper), c.upper) << c.name;
    EXPECT_NEAR(static_cast<double>(At(0).x), c.value, 1e-15) << c.name;
    EXPECT_EQ(dialog.Control(SLIDER::BAR)->scrollPosition, c.position) << c.name;
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + (c.message ? 1 : 0)) << c.name;
    if (c.message) {
      EXPECT_EQ(backend_.MessageBoxes().back().text, "nerazumljivo") << c.name;
    }
  }
}

TEST_F(ParameterSliderTest, BoundsComeFromTheTypedValueWhenTheyLeaveARange) {
  HeadlessDialog& dialog = Slider();
  struct Case {
    const char* name;
    const char* typed;
    ControlId button;
    double lower, value, upper;
    int position;
  } cases[] = {
      {"L above D does nothing", "5", SLIDER::SET_LOWER, 0, 0, 4, 0},
      {"L equal to D does nothing", "4", SLIDER::SET_LOWER, 0, 0, 4, 0},
      {"L below D", "1", SLIDER::SET_LOWER, 1, 1, 4, 0},
      {"D below L does nothing", "0.5", SLIDER::SET_UPPER, 1, 1, 4, 0},
      {"D above L", "3", SLIDER::SET_UPPER, 1, 3, 3, 100},
      {"no number does nothing", "x(", SLIDER::SET_UPPER, 1, 3, 3, 100},
      {"a point is no plain number", "A", SLIDER::SET_LOWER, 1, 3, 3, 100},
  };
  for (const Case& c : cases) {
    dialog.Type(SLIDER::VALUE, c.typed);
    dialog.Press(c.button);
    EXPECT_DOUBLE_EQ(static_cast<double>(Hash().lower), c.lower) << c.name;
    EXPECT_DOUBLE_EQ(static_cast<double>(Hash().value), c.value) << c.name;
    EXPECT_DOUBLE_EQ(static_cast<double>(Hash().upper), c.upper) << c.name;
    EXPECT_EQ(dialog.Control(SLIDER::BAR)->scrollPosition, c.position) << c.name;
  }
  EXPECT_TRUE(backend_.MessageBoxes().empty());
}

TEST_F(ParameterSliderTest, StopAtHidesTheEndlessRunsAndForwardStopsThere) {
  HeadlessDialog& dialog = Slider();
  dialog.Check(SLIDER::STOP_AT);
  dialog.Press(SLIDER::STOP_AT);
  EXPECT_FALSE(dialog.Control(SLIDER::BACK_AND_FORTH)->shown);
  EXPECT_FALSE(dialog.Control(SLIDER::CYCLE)->shown);
  EXPECT_TRUE(dialog.Control(SLIDER::FORWARD)->shown);

  // Forward from 1 to the stop value 5, beyond the upper bound 4, which is raised to it.
  SetRange(0, 4, 1);
  dialog.Type(SLIDER::STOP_VALUE, "5");
  dialog.Press(SLIDER::FORWARD);
  EXPECT_FALSE(dialog.IsVisible());  // out of the way while it runs
  EXPECT_TRUE(Window().Animating());
  RunUntilStill();
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_EQ(Hash().value, 5);
  EXPECT_EQ(Hash().upper, 5);
  EXPECT_NEAR(static_cast<double>(At(0).x), 5, 1e-15);
  EXPECT_EQ(dialog.Control(SLIDER::VALUE)->text, Shown(5));

  // "3<": back to where the previous forward run started (1), then forward to 3.
  dialog.Type(SLIDER::STOP_VALUE, "3<");
  dialog.Press(SLIDER::FORWARD);
  EXPECT_EQ(Hash().value, 1);
  RunUntilStill();
  EXPECT_EQ(Hash().value, 3);
  EXPECT_EQ(Hash().upper, 5);

  // A stop value already passed: nothing runs and the dialog stays.
  dialog.Type(SLIDER::STOP_VALUE, "2");
  dialog.Press(SLIDER::FORWARD);
  EXPECT_FALSE(Window().Animating());
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_EQ(Hash().value, 3);

  dialog.Check(SLIDER::STOP_AT, false);
  dialog.Press(SLIDER::STOP_AT);
  EXPECT_TRUE(dialog.Control(SLIDER::BACK_AND_FORTH)->shown);
  EXPECT_TRUE(dialog.Control(SLIDER::CYCLE)->shown);
}

TEST_F(ParameterSliderTest, UndoOfAFreeCopyOnlyAfterAFreePoint) {
  HeadlessDialog& dialog = Slider();
  EXPECT_FALSE(dialog.Control(SLIDER::UNDO_FREE_COPY)->enabled);  // the last step is a typed point
  dialog.Press(SLIDER::UNDO_FREE_COPY);
  EXPECT_EQ(Window().History().DoneList().size(), 2u);
}

}  // namespace
