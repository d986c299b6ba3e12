// The view commands every drawing window binds, with their input checks on the scripted one-input dialog.
#include <gtest/gtest.h>

#include <string>

#include "base/TextEncoding.h"
#include "docwin/Palette.h"
#include "draw/TOAKWing.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowAnswers.h"

namespace {

// Gives the window a fixed picture size, so the view does not depend on a real client area.
class TViewWin : public TOAKWing {
 public:
  using TOAKWing::TOAKWing;
  DeviceSize ClientPictureSize() const override { return {200, 200}; }
};

class ViewCommandsTest : public testing::Test {
 protected:
  // The backend must be current before the window is built and created, and the view has to be
  // computed before a command can pan or zoom it.
  ViewCommandsTest() {
    SetCurrentBackend(&backend_);
    window_ = std::make_unique<TViewWin>(nullptr, "pogled");
    window_->Create();
    window_->RecomputeView();
  }
  // Takes things down in reverse. The window is released by hand because members are destroyed
  // after this body, when no backend would be current any more.
  ~ViewCommandsTest() override {
    window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  // Runs the command with the one-input dialog answered by typing `text` and pressing OK (or cancelling when
  // `text` is null); returns what the dialog showed at first.
  std::string Answer(int command, const char* text) {
    DialogScript script("ONEINPUT");
    if (text != nullptr) {
      script.Type(ONEINPUT::VALUE, text).Press(kOkButton);
    } else {
      script.Press(kCancelButton);
    }
    // The script is queued first, since the command runs its dialog before HandleCommand returns.
    backend_.QueueDialog(script);
    window_->HandleCommand(command);
    // A script still pending would mean that the command opened no dialog, and it would then
    // answer the next one.
    EXPECT_EQ(backend_.PendingDialogScripts(), 0u);
    return backend_.Dialogs().back().shown.at(ONEINPUT::VALUE).text;
  }

  // Declared before the window, so the folders exist before it is built and last until after it is
  // gone.
  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TViewWin> window_;
};

// The default step is 1 percent of the view: 0.01 of a width of 10 moves the edges by 0.1. Each
// move puts a view on the stack, also one that leads back, so four moves leave a depth of 4.
TEST_F(ViewCommandsTest, PanKeysMoveByOneStepOfTheView) {
  window_->HandleCommand(CM_PAN_RIGHT);
  const View& view = window_->GetView();
  EXPECT_NEAR(static_cast<double>(view.Corners().xmin), -4.9, 1e-15);
  EXPECT_NEAR(static_cast<double>(view.Corners().xmax), 5.1, 1e-15);
  EXPECT_EQ(view.StackDepth(), 1u);
  window_->HandleCommand(CM_PAN_UP);
  EXPECT_NEAR(static_cast<double>(view.Centre().y), 0.1, 1e-15);
  window_->HandleCommand(CM_PAN_LEFT);
  window_->HandleCommand(CM_PAN_DOWN);
  EXPECT_NEAR(static_cast<double>(view.Centre().x), 0, 1e-15);
  EXPECT_NEAR(static_cast<double>(view.Centre().y), 0, 1e-15);
  EXPECT_EQ(view.StackDepth(), 4u);
}

// The dialog shows percent with two decimals, while panStep holds the fraction: 10 is stored as
// 0.1 and shown next time as 10.00. A refused 0 leaves the earlier step in place.
TEST_F(ViewCommandsTest, PanPercentMustBePositive) {
  EXPECT_EQ(Answer(CM_PAN_PERCENT, "10"), "1.00");
  EXPECT_NEAR(static_cast<double>(window_->viewSteps.panStep), 0.1, 1e-18);
  EXPECT_TRUE(window_->IsModified());
  EXPECT_EQ(Answer(CM_PAN_PERCENT, "0"), "10.00");
  EXPECT_EQ(LastBoxText(backend_), "pozitivna vrijednost?");
  EXPECT_NEAR(static_cast<double>(window_->viewSteps.panStep), 0.1, 1e-18);
  EXPECT_EQ(backend_.Dialogs().back().shown.at(ONEINPUT::PROMPT).text, "postotak promjena");
}

TEST_F(ViewCommandsTest, ZoomFactorTwoHalvesTheView) {
  Answer(CM_ZOOM_FACTOR, "2");
  EXPECT_EQ(window_->viewSteps.zoomFactor, 2);
  // False zooms in here: the half size 5 is divided by the factor 2.
  window_->ZoomView(false);
  EXPECT_EQ(window_->GetView().HalfSizes().x, 2.5L);
  Answer(CM_ZOOM_FACTOR, "-1");
  EXPECT_EQ(LastBoxText(backend_), "pozitivna vrijednost?");
  EXPECT_EQ(window_->viewSteps.zoomFactor, 2);
}

TEST_F(ViewCommandsTest, PiCharacterMustBeACodeFrom32To255) {
  struct Row {
    const char* typed;
    int16_t stored;
    bool refused;
  };
  // The rows share one window, so their order counts: 112 is typed after 185 to bring the first
  // value back before the last row. The letter x parses as 0 and is refused by the range check.
  for (const Row& row : {Row{"31", 112, true}, Row{"256", 112, true}, Row{"185", 185, false},
                         Row{"112", 112, false}, Row{"x", 112, true}}) {
    SCOPED_TRACE(row.typed);
    const size_t boxes = backend_.MessageBoxes().size();
    // Set by hand, so that a change can be seen to clear it and a refusal to leave it alone.
    window_->GetView().viewPainted = true;
    Answer(CM_PI_SYMBOL, row.typed);
    EXPECT_EQ(window_->axes.piCharacter, row.stored);
    EXPECT_EQ(backend_.MessageBoxes().size(), boxes + (row.refused ? 1 : 0));
    if (row.refused) {
      EXPECT_EQ(LastBoxText(backend_), "izvan def. raspona");
      EXPECT_TRUE(window_->GetView().viewPainted);
    } else {
      EXPECT_FALSE(window_->GetView().viewPainted);  // every layer is drawn anew
    }
  }
  EXPECT_FALSE(window_->IsModified());
}

TEST_F(ViewCommandsTest, MinusCharacterTurnsTheReplacementOnAndCancelTurnsItOff) {
  EXPECT_EQ(Answer(CM_MINUS_SIGN, "151"), "150");
  EXPECT_TRUE(window_->drawing.minusReplacement);
  // The cast matters where char is signed: 151 is then a negative value, and comparing with the
  // plain number would fail.
  EXPECT_EQ(window_->drawing.minusCharacter, static_cast<char>(151));
  Answer(CM_MINUS_SIGN, "20");
  EXPECT_EQ(LastBoxText(backend_), "izvan def. raspona");
  EXPECT_TRUE(window_->drawing.minusReplacement);
  // Cancelling is a command of its own here; it switches the replacement off instead of leaving
  // the settings alone.
  Answer(CM_MINUS_SIGN, nullptr);
  EXPECT_FALSE(window_->drawing.minusReplacement);
}

// Print widths have a minimum of 1 and raise a typed 0 without a message, while a screen width may
// be 0. Negative and too large numbers are refused with different messages, and the old width
// stays.
TEST_F(ViewCommandsTest, PenWidthsAreWholeNumbersFromZero) {
  struct Row {
    const char* name;
    int command;
    const char* typed;
    // A pointer to member lets one loop check a different setting in each row.
    int16_t AxesSettings::*field;
    int16_t stored;
    const char* message;
  };
  // The value 70000 must be refused before it is narrowed, because cut to 16 bits it would become
  // 4464 and look valid.
  const Row rows[] = {
      {"axes print width 0 is raised to 1", CM_AXES_PRINT_WIDTH, "0", &AxesSettings::axesPrintWidth, 1, nullptr},
      {"axes print width 4", CM_AXES_PRINT_WIDTH, "4", &AxesSettings::axesPrintWidth, 4, nullptr},
      {"axes screen width 0 stays", CM_AXES_SCREEN_WIDTH, "0", &AxesSettings::axesScreenWidth, 0, nullptr},
      {"negative grid width", CM_GRID_SCREEN_WIDTH, "-3", &AxesSettings::gridScreenWidth, 1,
       "pozitivna vrijednost?"},
      {"grid print width beyond 16 bits", CM_GRID_PRINT_WIDTH, "70000", &AxesSettings::gridPrintWidth, 2,
       "izvan def. raspona"},
      {"grid print width 0 is raised to 1", CM_GRID_PRINT_WIDTH, "0", &AxesSettings::gridPrintWidth, 1, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t boxes = backend_.MessageBoxes().size();
    Answer(row.command, row.typed);
    EXPECT_EQ(window_->axes.*row.field, row.stored);
    if (row.message != nullptr) {
      ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
      EXPECT_EQ(LastBoxText(backend_), row.message);
    } else {
      EXPECT_EQ(backend_.MessageBoxes().size(), boxes);
    }
  }
  EXPECT_EQ(backend_.Dialogs().back().shown.at(ONEINPUT::PROMPT).text, "debljina pera");
}

TEST_F(ViewCommandsTest, TogglesFlipTheirSettings) {
  window_->HandleCommand(CM_AXES);
  EXPECT_TRUE(window_->axes.shown);
  EXPECT_FALSE(window_->IsModified());  // the axes switch alone does not change the document
  window_->HandleCommand(CM_OPAQUE_LABELS);
  EXPECT_FALSE(window_->drawing.opaqueLabels);
  EXPECT_TRUE(window_->IsModified());
  window_->HandleCommand(CM_FILLED_ARROWHEADS);
  EXPECT_TRUE(window_->axes.filledArrowheads);
  window_->HandleCommand(CM_COLOR_DOTTED_LINES);
  EXPECT_TRUE(window_->drawing.coloredDottedLines);
  // With coloured dotted lines on, the pen comes out solid: it keeps the width 3 and takes the
  // dotted line colour from the settings.
  EXPECT_EQ(window_->MakePen({6, 3, 2}),
            (DevicePen{PenStyle::Solid, 3, PaletteColor(window_->drawing.dottedLineColor)}));
  window_->HandleCommand(CM_AXES);
  EXPECT_FALSE(window_->axes.shown);
}

// Leading blanks and a trailing unit are passed over. Text without a number still returns 0 and
// sets the value to 0, so callers need their own range check to refuse it.
TEST_F(ViewCommandsTest, ParseNumberTakesTheLeadingNumber) {
  Real value = 7;
  EXPECT_EQ(window_->ParseNumber("  2.5e1 cm", value), 0);
  EXPECT_EQ(value, 25);
  EXPECT_EQ(window_->ParseNumber("pet", value), 0);
  EXPECT_EQ(value, 0);
}

}  // namespace
