// The measurements dialog of the figure windows, run through "Mjere" in a plane document window on the headless
// back end with scripts for its edit, its list and its buttons. Values are checked against the geometry of the
// free points A(0, 0), B(3, 0), C(3, 4), worked out here, before and after C is dragged.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "commands/MeasureDialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/commands/FigureWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

class MeasureDialogTest : public FigureWindowTest {
 protected:
  MeasureDialogTest() {
    for (Point2 p : {Point2{0, 0}, Point2{3, 0}, Point2{3, 4}}) {
      BaseFigure& f = Window().Figure();
      f.Points().Arrays().plane[f.Points().LastPoint() + 1] = p;
      EXPECT_EQ(Window().ExecuteStep(MakeFigureStep(STEP_FREE_POINT, {-1})), 0);
    }
  }
  // Runs "Mjere" with the script's actions, then closes the dialog.
  void Measure(DialogScript script) {
    backend_.QueueDialog(script.Press(kCancelButton));
    ASSERT_TRUE(Window().ExecuteCommand(CM_MEASUREMENTS));
  }
  std::vector<std::string> Formulas() {
    std::vector<std::string> out;
    for (const TextItem& item : Window().ValueTexts()) out.push_back(item.text);
    return out;
  }
  // The value the window shows for measure text k.
  double Value(std::size_t k) {
    const std::string shown = Window().Evaluator().FormatExpressionValue(Window().ValueTexts()[k].text);
    EXPECT_EQ(shown.rfind(" = ", 0), 0u) << shown;
    return std::stod(shown.substr(3));
  }
};

TEST_F(MeasureDialogTest, TypedFormulasBecomeMeasuresThatFollowADrag) {
  CommandState state;
  Window().QueryCommand(CM_MEASUREMENTS, state);
  EXPECT_TRUE(state.enabled);
  Measure(DialogScript("MEAS").Type(MEAS::FORMULA, "<abc").Press(MEAS::APPLY).Type(MEAS::FORMULA, "AC").Press(MEAS::APPLY).Type(MEAS::FORMULA, "").Press(MEAS::APPLY));
  ASSERT_EQ(Formulas(), (std::vector<std::string>{"<ABC", "AC"}));
  EXPECT_TRUE(backend_.MessageBoxes().empty());
  EXPECT_NEAR(Value(0), 90, 1e-4);
  EXPECT_NEAR(Value(1), 5, 1e-4);
  EXPECT_TRUE(Window().IsModified());
  // C dragged to (8, 4): the angle at B between BA = (-3, 0) and BC = (5, 4), and AC from (0, 0) to (8, 4).
  ASSERT_TRUE(Window().MoveFreePoint(2, {8, 4}));
  const double angle = std::acos(-15 / (3 * std::sqrt(41.0))) * 180 / M_PI;
  EXPECT_NEAR(Value(0), angle, 1e-4);
  EXPECT_NEAR(Value(1), std::sqrt(80.0), 1e-4);
}

TEST_F(MeasureDialogTest, UnreadableFormulaChangesNothing) {
  for (const char* bad : {"A+", "AZ", "<AB", "ABC("}) {
    SCOPED_TRACE(bad);
    const std::size_t boxes = backend_.MessageBoxes().size();
    Measure(DialogScript("MEAS").Type(MEAS::FORMULA, bad).Press(MEAS::APPLY));
    EXPECT_EQ(backend_.MessageBoxes().size(), boxes + 1);
    EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_UNINTELLIGIBLE));
    EXPECT_TRUE(Window().ValueTexts().empty());
  }
}

TEST_F(MeasureDialogTest, ChosenLinesAreDeletedShownAndCopied) {
  Measure(DialogScript("MEAS")
              .Type(MEAS::FORMULA, "AB").Press(MEAS::APPLY).Type(MEAS::FORMULA, "BC").Press(MEAS::APPLY).Type(MEAS::FORMULA, "AC").Press(MEAS::APPLY)
              .Type(MEAS::FORMULA, "<ABC").Press(MEAS::APPLY).Type(MEAS::FORMULA, "<BCA").Press(MEAS::APPLY));
  ASSERT_EQ(Formulas().size(), 5u);
  // Nothing chosen: "odaberi".
  Measure(DialogScript("MEAS").Press(MEAS::DELETE));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_CHOOSE));
  // Three lines chosen out of order, then deleted: exactly those go.
  Measure(DialogScript("MEAS").Select(MEAS::MEASURES, 3).Select(MEAS::MEASURES, 0).Select(MEAS::MEASURES, 2).Press(MEAS::DELETE));
  EXPECT_EQ(Formulas(), (std::vector<std::string>{"BC", "<BCA"}));
  // A line chosen twice is let go again.
  Measure(DialogScript("MEAS").Select(MEAS::MEASURES, 0).Select(MEAS::MEASURES, 0).Press(MEAS::SHOW));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_CHOOSE));
  // "pokaži" hides and shows; "formula" twice restores the display code.
  const int16_t mode = Window().ValueTexts()[1].displayMode;
  Measure(DialogScript("MEAS").Select(MEAS::MEASURES, 1).Press(MEAS::SHOW).Press(MEAS::FORMULA_BUTTON));
  EXPECT_EQ(Window().ValueTexts()[1].visible, 0);
  EXPECT_EQ(Window().ValueTexts()[1].displayMode, mode + 1000);
  Measure(DialogScript("MEAS").Select(MEAS::MEASURES, 1).Press(MEAS::SHOW).Press(MEAS::FORMULA_BUTTON));
  EXPECT_EQ(Window().ValueTexts()[1].visible, 1);
  EXPECT_EQ(Window().ValueTexts()[1].displayMode, mode);
  // "kopiraj" with both lines chosen takes the first line's formula into the edit.
  Measure(DialogScript("MEAS").Select(MEAS::MEASURES, 1).Select(MEAS::MEASURES, 0).Press(MEAS::COPY).Press(MEAS::APPLY));
  EXPECT_EQ(Formulas(), (std::vector<std::string>{"BC", "<BCA", "BC"}));
}

TEST_F(MeasureDialogTest, SymbolButtonsAndLowerCase) {
  Measure(DialogScript("MEAS").Press(MEAS::SYMBOLS.At(0)).Press(MEAS::APPLY).Type(MEAS::FORMULA, "ab*2").Press(MEAS::APPLY));
  ASSERT_EQ(Formulas().size(), 2u);
  EXPECT_EQ(Formulas()[0], std::string(1, static_cast<char>(227)));
  EXPECT_NEAR(Value(0), M_PI, 1e-4);
  EXPECT_EQ(Formulas()[1], "AB*2");
  EXPECT_NEAR(Value(1), 6, 1e-4);
  EXPECT_EQ(TMeasDlg::ReadFormula(std::string(70, 'a')), std::string(59, 'A'));
  EXPECT_EQ(TMeasDlg::ReadFormula("\xE3x\xFB(b)"), "\xE3X\xFB(B)");
}

}  // namespace
