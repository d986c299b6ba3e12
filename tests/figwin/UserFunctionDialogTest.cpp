// The FNLIB dialog on a headless figure: entering, editing, copying and deleting user functions, played as a
// user on the headless back end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figure/FigureModel.h"
#include "figwin/TFuncDlg.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessDialog.h"
#include "resources/ControlIds.h"
#include "resources/ExpressionText.h"
#include "base/StatusCodes.h"
#include "tests/figure/ExprTestResolver.h"
#include "tests/figure/LentMeasureTexts.h"
#include "tests/support/WindowAnswers.h"

namespace {

// A figure that counts its rebuilds.
class CountingFigure : public FigureModel {
 public:
  // Starts at 0 and is never reset, so tests compare it with the total since the fixture was made.
  int rebuilds = 0;

 protected:
  // Clearing the tables stands for one rebuild. The base version must still run, or old table
  // entries would stay in the figure.
  void ClearFigureTables() override {
    ++rebuilds;
    FigureModel::ClearFigureTables();
  }
};

// One open dialog on one figure per test. Input goes through the native dialog's controls as a
// user would give it, and results are read from the list, the message boxes and the figure's
// evaluator.
class UserFunctionDialogTest : public ::testing::Test {
 protected:
  // The back end must be current before Create, since the native dialog that NativeOf looks up is
  // made there. The resolver gives expressions a point A at (3, 4) to refer to.
  UserFunctionDialogTest() : dialog_(nullptr, figure_) {
    SetCurrentBackend(&backend_);
    resolver_.SetPoint('A', 3, 4);
    figure_.Evaluator().SetResolver(&resolver_);
    EXPECT_TRUE(dialog_.Create());
    native_ = backend_.NativeOf(dialog_);
  }
  // The dialog is destroyed while its back end is still current; only then is the back end
  // withdrawn.
  ~UserFunctionDialogTest() override {
    dialog_.Destroy();
    SetCurrentBackend(nullptr);
  }

  // Typing replaces what a field held, so text left by a refused entry does not mix with the next
  // one.
  void Enter(const std::string& name, const std::string& body) {
    native_->Type(FNLIB::NAME, name);
    native_->Type(FNLIB::BODY, body);
    native_->Press(FNLIB::ENTER);
  }
  std::vector<std::string> Lines() const { return native_->Control(FNLIB::FUNCTIONS)->items; }
  int Selected() const { return native_->Control(FNLIB::FUNCTIONS)->selected; }
  std::size_t Boxes() const { return backend_.MessageBoxes().size(); }
  // A status above 0 is an error; 0 and negative values count as evaluated.
  Real Value(const char* text) {
    ExprValue value;
    EXPECT_LE(figure_.Evaluator().EvaluateExpression(std::string_view(text), value), 0) << text;
    return value.x;
  }

  // Members are destroyed in reverse order, so the back end outlives the dialog, and the figure,
  // which the dialog is constructed with, exists before it.
  HeadlessBackend backend_;
  CountingFigure figure_;
  TestResolver resolver_;
  TFuncDlg dialog_;
  HeadlessDialog* native_ = nullptr;
};

TEST_F(UserFunctionDialogTest, EnteringAFunctionListsItAndEveryExpressionCallsIt) {
  ASSERT_NE(native_, nullptr);
  Enter("f", "x^2");
  EXPECT_EQ(Boxes(), 0u);
  // Names and bodies typed in small letters are stored and listed in capitals.
  EXPECT_EQ(Lines(), std::vector<std::string>{"F(X) = X^2"});
  EXPECT_NEAR(static_cast<double>(Value("[F](3)")), 9, 1e-12);
  EXPECT_EQ(native_->ControlText(FNLIB::NAME), "");
  EXPECT_EQ(native_->ControlText(FNLIB::BODY), "");
  EXPECT_EQ(native_->FocusedControl(), FNLIB::NAME);
  EXPECT_TRUE(figure_.Modified());
  EXPECT_TRUE(figure_.NeedsSaving());
  EXPECT_EQ(figure_.rebuilds, 0);  // a new function changes no construction
}

TEST_F(UserFunctionDialogTest, RefusalsShowTheirMessageAndKeepEverything) {
  Enter("F", "X^2");
  struct Refusal {
    const char* name;
    const char* body;
    short status;
    ControlId focus;
  };
  // Each row fails one check, and the focus goes to the field to be corrected. Built-in and
  // reserved names count as existing ones, also in small letters. 1/(X-X) parses but divides by
  // zero for every X, so the test evaluation refuses it. The first name with a byte above 127 is
  // split into two literals, because A and B would otherwise be read as further hex digits.
  for (const Refusal& r : {
           Refusal{"F", "X+1", ERR_LABEL_EXISTS, FNLIB::NAME},
           Refusal{"sin", "X", ERR_LABEL_EXISTS, FNLIB::NAME},
           Refusal{"T", "X", ERR_LABEL_EXISTS, FNLIB::NAME},
           Refusal{"TIME", "X", ERR_LABEL_EXISTS, FNLIB::NAME},
           Refusal{"", "X", ERR_MISSING_DATA, FNLIB::NAME},
           Refusal{"G", "", ERR_MISSING_DATA, FNLIB::BODY},
           Refusal{"G(X)", "X", ERR_UNINTELLIGIBLE, FNLIB::NAME},
           Refusal{"\x8E" "AB", "X", ERR_UNINTELLIGIBLE, FNLIB::NAME},  // Ž
           Refusal{"G", "X+", ERR_EXPRESSION_SYNTAX, FNLIB::BODY},
           Refusal{"G", "X+\x9A", ERR_UNINTELLIGIBLE, FNLIB::BODY},     // š
           Refusal{"G", "[G](X)", ERR_UNINTELLIGIBLE, FNLIB::BODY},     // not yet known
           Refusal{"G", "[F](X", ERR_UNINTELLIGIBLE, FNLIB::BODY},      // a call without its ")"
           Refusal{"G", "(X", ERR_WRONG_MATCH, FNLIB::BODY},
           Refusal{"G", "1/(X-X)", ERR_EXPRESSION_DOMAIN, FNLIB::BODY},
       }) {
    // Counted anew for each row, so that exactly one message per refusal is proved.
    const std::size_t before = Boxes();
    Enter(r.name, r.body);
    ASSERT_EQ(Boxes(), before + 1) << r.name << " " << r.body;
    EXPECT_EQ(LastBoxText(backend_), StatusBoxText(r.status)) << r.name << " " << r.body;
    // Guards the comparison above, which two empty texts would also pass.
    EXPECT_FALSE(LastBoxText(backend_).empty()) << r.status;
    EXPECT_EQ(native_->FocusedControl(), r.focus) << r.name << " " << r.body;
    EXPECT_EQ(Lines().size(), 1u);
    // The refused body stays in its field for correction, and the list still holds F alone.
    EXPECT_EQ(native_->ControlText(FNLIB::BODY), r.body);
  }
}

// The missing variable is a warning and not a refusal: one box appears and the function is listed
// all the same.
TEST_F(UserFunctionDialogTest, ABodyWithoutXIsStoredAfterTheWarning) {
  Enter("C", "2[PI]");
  ASSERT_EQ(Boxes(), 1u);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NO_X));
  EXPECT_EQ(Lines(), std::vector<std::string>{"C(X) = 2[PI]"});
  // [EXP] and [X] hold an X that is not the variable.
  Enter("E", "[EXP](1)+[X](A)");
  EXPECT_EQ(Boxes(), 2u);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_NO_X));
}

// For the test evaluation the variable X becomes # and the coordinate function [X] becomes [Y], so
// that putting a value in place of the variable cannot touch a function name. The X inside [EXP]
// is left alone too.
TEST_F(UserFunctionDialogTest, TheCoordinateFunctionIsTestedApartFromTheVariable) {
  std::string tested;
  bool hasVariable = false;
  ASSERT_EQ(BodyForTestEvaluation("[X](A)+X*[EXP](X)", figure_.Evaluator(), tested, hasVariable), 0);
  EXPECT_EQ(tested, "[Y](A)+#*[EXP](#)");
  EXPECT_TRUE(hasVariable);
  Enter("P", "[X](A)+X");
  // X occurs as the variable beside [X], so no warning comes.
  EXPECT_EQ(Boxes(), 0u);
  EXPECT_EQ(Lines(), std::vector<std::string>{"P(X) = [X](A)+X"});
}

TEST_F(UserFunctionDialogTest, CopyMakesANewFunctionUnderANewName) {
  Enter("F", "X^2");
  native_->Press(FNLIB::COPY);
  EXPECT_EQ(native_->ControlText(FNLIB::NAME), "F");
  EXPECT_EQ(native_->ControlText(FNLIB::BODY), "X^2");
  // An edited index of -1 means the next entry is appended, so the copied name still clashes with
  // F until it is changed.
  EXPECT_EQ(dialog_.EditedIndex(), -1);
  native_->Press(FNLIB::ENTER);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_LABEL_EXISTS));
  native_->Type(FNLIB::NAME, "G");
  native_->Press(FNLIB::ENTER);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"F(X) = X^2", "G(X) = X^2"}));
}

// While editing, the function's own name is allowed, but the name of another function or a
// built-in one is not. Expressions may already call the function, so a changed body has the figure
// rebuilt.
TEST_F(UserFunctionDialogTest, EditReplacesTheFunctionAndRebuildsTheFigure) {
  Enter("F", "X^2");
  Enter("G", "X+1");
  native_->Select(FNLIB::FUNCTIONS, 0);
  native_->Press(FNLIB::EDIT);
  EXPECT_EQ(dialog_.EditedIndex(), 0);
  // Another function's name or a built-in one is refused while editing too.
  native_->Type(FNLIB::NAME, "G");
  native_->Press(FNLIB::ENTER);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_LABEL_EXISTS));
  native_->Type(FNLIB::NAME, "COS");
  native_->Press(FNLIB::ENTER);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_LABEL_EXISTS));
  // Taken after the two refusals, so an unchanged count shows that the accepted entry raised no
  // message.
  const std::size_t boxes = Boxes();
  native_->Type(FNLIB::NAME, "F");
  native_->Type(FNLIB::BODY, "X^3");
  native_->Press(FNLIB::ENTER);
  EXPECT_EQ(Boxes(), boxes);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"F(X) = X^3", "G(X) = X+1"}));
  // Only the accepted entry rebuilt the figure; the refused ones did not.
  EXPECT_EQ(figure_.rebuilds, 1);
  EXPECT_NEAR(static_cast<double>(Value("[F](2)")), 8, 1e-12);
  EXPECT_EQ(dialog_.EditedIndex(), -1);
  // A renamed function keeps its place.
  native_->Select(FNLIB::FUNCTIONS, 1);
  native_->Press(FNLIB::EDIT);
  native_->Type(FNLIB::NAME, "H");
  native_->Press(FNLIB::ENTER);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"F(X) = X^3", "H(X) = X+1"}));
}

TEST_F(UserFunctionDialogTest, DeleteSelectsTheSameRowOrTheFirstAndMarksTheFigureModified) {
  Enter("F", "X");
  Enter("G", "X");
  Enter("H", "X");
  // Entering the functions marked the figure modified, so the mark is cleared to see what deleting
  // does by itself.
  figure_.ClearModified();
  // Without a selection among several lines the user is asked to choose.
  native_->Press(FNLIB::DELETE);
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_CHOOSE));
  EXPECT_EQ(Lines().size(), 3u);
  EXPECT_FALSE(figure_.Modified());

  native_->Select(FNLIB::FUNCTIONS, 2);
  native_->Press(FNLIB::DELETE);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"F(X) = X", "G(X) = X"}));
  // Row 2 no longer exists after the deletion, so the selection falls back to row 0.
  EXPECT_EQ(Selected(), 0);
  EXPECT_TRUE(figure_.Modified());
  EXPECT_EQ(figure_.rebuilds, 1);
  EXPECT_EQ(native_->FocusedControl(), FNLIB::NAME);

  native_->Press(FNLIB::DELETE);  // row 0 is selected
  EXPECT_EQ(Lines(), std::vector<std::string>{"G(X) = X"});
  EXPECT_EQ(Selected(), 0);
  native_->Press(FNLIB::DELETE);  // a single line needs no selection
  EXPECT_TRUE(Lines().empty());
  native_->Press(FNLIB::DELETE);  // nothing left: nothing happens
  // One rebuild for each of the three functions deleted; the press on the empty list adds none.
  EXPECT_EQ(figure_.rebuilds, 3);
}

// Rows above the edited one shift it: G is edited at index 1, and deleting row 0 must bring that
// index to 0, or the entry would go to a row that no longer exists.
TEST_F(UserFunctionDialogTest, DeletingAnotherFunctionKeepsTheEditedOne) {
  Enter("F", "X");
  Enter("G", "X+1");
  native_->Select(FNLIB::FUNCTIONS, 1);
  native_->Press(FNLIB::EDIT);
  native_->Select(FNLIB::FUNCTIONS, 0);
  native_->Press(FNLIB::DELETE);
  EXPECT_EQ(dialog_.EditedIndex(), 0);
  native_->Type(FNLIB::BODY, "X+2");
  native_->Press(FNLIB::ENTER);
  EXPECT_EQ(Lines(), std::vector<std::string>{"G(X) = X+2"});
  // Deleting the edited function ends the editing: the next entry is a new function.
  native_->Press(FNLIB::EDIT);
  native_->Press(FNLIB::DELETE);
  EXPECT_EQ(dialog_.EditedIndex(), -1);
}

// Each symbol takes one byte in the stored text, 0xFD for the square and 0xE3 for pi, and
// converting the listed line back gives the same symbols. The function evaluates them too: at 3 it
// is 9 + pi.
TEST_F(UserFunctionDialogTest, SymbolsAreTypedAndListedAsTheirTokenBytes) {
  Enter("S", ExpressionTextFromUtf8("X\u00B2+\u03C0"));
  EXPECT_EQ(Boxes(), 0u);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0], "S(X) = X\xFD+\xE3");
  EXPECT_EQ(ExpressionTextToUtf8(Lines()[0]), "S(X) = X\u00B2+\u03C0");
  EXPECT_NEAR(static_cast<double>(Value("[S](3)")), 9 + 3.141592653589793, 1e-12);
  // A Croatian letter never stands for a symbol.
  Enter("D", ExpressionTextFromUtf8("X+\u010D"));
  EXPECT_EQ(LastBoxText(backend_), StatusBoxText(ERR_UNINTELLIGIBLE));
}

// Closing only hides the dialog; it stays created and can be shown again.
TEST_F(UserFunctionDialogTest, CloseHidesTheDialog) {
  dialog_.Show();
  native_->Press(kCancelButton);
  EXPECT_TRUE(dialog_.IsHidden());
  EXPECT_TRUE(dialog_.IsCreated());
}

// The triangle has its right angle at B. The angle at A is atan(3/4) = 36.87 degrees, so the first
// sum is 126.87; the angle at C is 53.13, doubled by DBL to 106.26; the sine of 90 degrees is
// 1.00.
TEST(HeadlessFigure, EvaluatesAndFormatsItsMeasureTexts) {
  FigureModel figure;
  TestResolver resolver;
  resolver.SetPoint('A', 0, 0);
  resolver.SetPoint('B', 4, 0);
  resolver.SetPoint('C', 4, 3);
  figure.Evaluator().SetResolver(&resolver);
  figure.Evaluator().SetNumberFormat(1, 2);
  figure.Evaluator().Functions().Append("DBL", "2*X");
  LentMeasureTexts measures(figure);
  measures.texts = {"<BAC+<ABC", "[DBL](<ACB)", "[SIN](<ABC)", "Q"};
  EXPECT_EQ(figure.MeasureTextValue(0), " = 126.87");
  EXPECT_EQ(figure.MeasureTextValue(1), " = 106.26");
  EXPECT_EQ(figure.MeasureTextValue(2), " = 1.00");
  // A text that cannot be evaluated still gives a readable value, while an index past the last
  // text gives an empty string.
  EXPECT_EQ(figure.MeasureTextValue(3), " = nedefinirana");
  EXPECT_EQ(figure.MeasureTextValue(9), "");
  figure.Evaluator().ToggleShowUnits();
  EXPECT_EQ(figure.MeasureTextValue(0), " = 126.87\xB0");
  // Clearing the document drops the user functions as well, so DBL does not pass into the next
  // figure.
  figure.ClearDocument();
  EXPECT_TRUE(figure.Evaluator().Functions().Empty());
}

}  // namespace
