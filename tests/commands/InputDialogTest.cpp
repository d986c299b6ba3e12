#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "figwin/TDoUndoDlg.h"
#include "figwin/TKest10Win.h"
#include "figure/StepCodes.h"
#include "figure/StepExecutor.h"
#include "plane/model/PlaneFigure.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/ResourceControls.h"
#include "resources/StringIds.h"
#include "tests/commands/FigureWindowFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowAnswers.h"

namespace {

// The table against the kind table of the input dispatcher, which names the dialog of every input kind.

TEST(InputDialogTable, EachDialogIsTheOneItsKindNames) {
  std::set<std::string> seen;
  for (const InputDialogRow& row : InputDialogTable()) {
    const InputKindEntry* kind = FindInputKind(row.kind);
    ASSERT_NE(kind, nullptr) << row.resource;
    // The piercing point of the space window shares the intersection's kind.
    if (row.id != InputDialogId::LinePlaneIntersection) {
      EXPECT_STREQ(kind->dialog, row.resource) << row.resource;
    }
    if (row.hyperbolicKind != 0) {
      ASSERT_NE(FindInputKind(row.hyperbolicKind), nullptr);
      EXPECT_STREQ(FindInputKind(row.hyperbolicKind)->dialog, row.resource);
    }
    // Every text the kind's handler reads has its edit; the filled edits are among them.
    EXPECT_GE(row.edits, kind->texts) << row.resource;
    EXPECT_LE(row.bound, row.edits) << row.resource;
    seen.insert(std::string(row.resource) + (row.id == InputDialogId::SpaceAltitude ? " (space)" : ""));
  }
  EXPECT_EQ(seen.size(), 34u);
}

// A sample of rows as they are listed for the dialog, with the captions whose typing slips were corrected.
TEST(InputDialogTable, RowsReadAsListed) {
  struct Row {
    InputDialogId id;
    const char* resource;
    const char* caption;  // UTF-8
    InputKind kind;
    StepCode undo;
    int bound;
    bool same;
  } rows[] = {
      {InputDialogId::LineIntersection, "INTLL", "presjek", 9, 103, 2, false},
      {InputDialogId::CircleDivision, "CDIVIS", "dijeli kružnicu", 8, 102, 2, false},
      {InputDialogId::RelativeInTriangle, "RELCOO2", "nova točka", 6, 106, 4, false},
      {InputDialogId::Parallel, "PARA", "crtaj paralelu", 2, 115, 2, false},
      {InputDialogId::PointXYZ, "XYZINPUT", "koordinate nove točke", 31, 422, 3, false},
      {InputDialogId::Antiprism, "ANTIP", "pravilna antiprizma", 52, 306, 3, true},
      {InputDialogId::RandomPyramid, "RNDPYR", "piramida", 51, 307, 1, true},
      {InputDialogId::Hinge, "HINGE", "pripoji mnogokut u prostoru", 35, 456, 3, false},
      {InputDialogId::LatitudeLongitudePoint, "LATLONG", "točka na sferi", 47, 370, 5, false},
      {InputDialogId::GreatCircle, "GREAT", "velika kružnica", 44, 359, 3, false},
  };
  for (const Row& expected : rows) {
    const InputDialogRow& row = InputDialogRowOf(expected.id);
    EXPECT_STREQ(row.resource, expected.resource);
    EXPECT_EQ(Cp1250ToUtf8(ResourceStringOrEmpty(row.caption)), expected.caption) << expected.resource;
    EXPECT_EQ(row.kind, expected.kind) << expected.resource;
    EXPECT_EQ(row.undo, expected.undo) << expected.resource;
    EXPECT_EQ(row.bound, expected.bound) << expected.resource;
    EXPECT_EQ(row.sameInputAgain, expected.same) << expected.resource;
  }
  EXPECT_EQ(InputDialogRowOf(InputDialogId::Mirror).spaceUndo, 447);
  EXPECT_EQ(InputDialogRowOf(InputDialogId::Parallel).hyperbolicKind, 19);
  EXPECT_EQ(InputDialogRowOf(InputDialogId::Parallel).hyperbolicUndo, 119);
  EXPECT_EQ(Cp1250ToUtf8(ResourceStringOrEmpty(InputDialogRowOf(InputDialogId::PointXYZ).radios[2])),
            "pripada jedinici");
}

// Every text a user reads on the dialogs: no doubled blank, no letter doubled at the start of a word.
TEST(InputDialogTable, TextsHaveNoTypingSlips) {
  for (const InputDialogRow& row : InputDialogTable()) {
    std::vector<StringId> ids = {row.caption};
    for (StringId id : row.prompts) ids.push_back(id);
    for (StringId id : row.radios) ids.push_back(id);
    for (StringId id : ids) {
      if (id == StringId()) continue;
      const std::string text = ResourceStringOrEmpty(id);
      ASSERT_FALSE(text.empty()) << row.resource << " string " << id.Number();
      EXPECT_EQ(text.find("  "), std::string::npos) << Cp1250ToUtf8(text);
      for (std::size_t k = 0; k + 1 < text.size(); ++k) {
        if (k == 0 || text[k - 1] == ' ') {
          EXPECT_NE(text[k], text[k + 1]) << Cp1250ToUtf8(text);
        }
      }
    }
  }
}

// The one builder: every dialog has its edits from the first on, its radio buttons where it has captions, a prompt
// on the row of its edit, then "do" and "undo" on the last row.
TEST(InputDialogTable, OneLayoutForEveryDialog) {
  for (const InputDialogRow& row : InputDialogTable()) {
    const DialogResource& resource = InputDialogResource(row.id);
    EXPECT_STREQ(resource.name, row.resource);
    EXPECT_STREQ(resource.caption, ResourceStringOrEmpty(row.caption));
    std::vector<ControlId> edits, radios, buttons;
    int lastRow = -1;
    for (int i = 0; i < resource.count; ++i) {
      const DialogControlResource& c = resource.controls[i];
      EXPECT_GE(c.row, lastRow) << row.resource;
      lastRow = c.row;
      if (c.kind == ControlKind::Edit) {
        edits.push_back(IdOfControl(c));
        EXPECT_EQ(c.row, INPUT::EDITS.IndexOf(IdOfControl(c))) << row.resource;
      }
      if (c.kind == ControlKind::Radio) radios.push_back(IdOfControl(c));
      if (c.kind == ControlKind::Button) buttons.push_back(IdOfControl(c));
      if (c.kind == ControlKind::Static) {
        ASSERT_LT(i + 1, resource.count);
        EXPECT_EQ(resource.controls[i + 1].kind, ControlKind::Edit) << row.resource;
        EXPECT_EQ(resource.controls[i + 1].row, c.row) << row.resource;
      }
    }
    std::vector<ControlId> expectedEdits, expectedRadios;
    for (int i = 0; i < row.edits; ++i) expectedEdits.push_back(INPUT::EDITS.At(i));
    for (int i = 0; i < 3; ++i) {
      if (row.radios[static_cast<std::size_t>(i)] != StringId()) expectedRadios.push_back(INPUT::RADIOS.At(i));
    }
    EXPECT_EQ(edits, expectedEdits) << row.resource;
    EXPECT_EQ(radios, expectedRadios) << row.resource;
    EXPECT_EQ(buttons, (std::vector<ControlId>{INPUT::DO, INPUT::UNDO})) << row.resource;
    // The buttons stand alone on the last row, below the edits and the radio buttons.
    EXPECT_EQ(lastRow, row.edits + (radios.empty() ? 0 : 1)) << row.resource;
    EXPECT_EQ(resource.controls[resource.count - 2].row, lastRow);
    EXPECT_NE(resource.controls[resource.count - 3].row, lastRow);
  }
}

// A plane figure whose input handlers of a few kinds write down what reaches them and then build a step of the
// dialog's undo code (a stand-in step that only takes its place in the history), or give the status asked for.
short AcceptStep(StepRun&) { return 0; }
constexpr StepRow kStandIns[] = {
    {.code = STEP_LINE_EQUIDISTANT_INTERSECTION, .history = HT_COUNT, .execute = AcceptStep},
    {.code = STEP_POINT_XYZ, .history = HT_COUNT, .execute = AcceptStep},
    {.code = STEP_PRISM, .history = HT_COUNT, .execute = AcceptStep},
};

class RecordingFigure : public PlaneFigure {
 public:
  RecordingFigure() : PlaneFigure(FigureGeometry::Euclidean) {
    EXPECT_TRUE(BindSteps(MakeStepFamily("stand-ins", kStandIns)));
  }
  short InputIntersection(const InputArgs& args) override { return Record(args, STEP_LINE_EQUIDISTANT_INTERSECTION); }
  short InputPointXYZ(const InputArgs& args) override { return Record(args, STEP_POINT_XYZ); }
  short InputRegularPrismOrPyramid(const InputArgs& args) override { return Record(args, STEP_PRISM); }

  std::vector<InputArgs> calls;
  short answer = 0;

 private:
  short Record(const InputArgs& args, StepCode code) {
    calls.push_back(args);
    if (answer != 0) return answer;
    ConstructionStep step;
    NewConstructionStep(step, code);
    return ExecuteNewStep(step);
  }
};

class InputDialogTest : public ::testing::Test {
 protected:
  InputDialogTest() {
    SetCurrentBackend(&backend_);
    auto figure = std::make_unique<RecordingFigure>();
    figure_ = figure.get();
    window_ = std::make_unique<TKest10Win>(nullptr, "lik", std::move(figure));
    window_->Create();
    window_->SetFrame({0, 0, 400, 400});
    window_->Show();
    EXPECT_EQ(window_->ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"3", "4", "5"})), 0);
  }
  ~InputDialogTest() override {
    window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  HeadlessDialog& Open(InputDialogId id, const InputDialogTexts& texts) {
    TDoUndoDlg* dialog = window_->ShowInputDialog(id, texts);
    EXPECT_NE(dialog, nullptr);
    return *backend_.NativeOf(*dialog);
  }
  std::size_t Steps() const { return window_->History().DoneList().size(); }
  std::size_t Boxes() const { return backend_.MessageBoxes().size(); }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  RecordingFigure* figure_ = nullptr;
  std::unique_ptr<TKest10Win> window_;
};

TEST_F(InputDialogTest, OnlyTheFilledEditsAreReadAndTheTextsAreUpperCased) {
  // Three coordinates given, the label of the fourth edit not: what is typed there never reaches the handler.
  HeadlessDialog& dialog = Open(InputDialogId::PointXYZ, {"0.0", "0.0", "0.0", "", ""});
  EXPECT_EQ(dialog.Title(), ResourceStringOrEmpty(STR_INPUT_NEW_POINT_COORDINATES));
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_EQ(dialog.Control(INPUT::EDITS.At(0))->text, "0.0");
  EXPECT_EQ(dialog.Control(INPUT::EDITS.At(3))->text, "");
  EXPECT_TRUE(dialog.Control(INPUT::RADIOS.At(0))->checked);  // the first radio button starts checked
  EXPECT_FALSE(dialog.Control(INPUT::RADIOS.At(1))->checked);
  dialog.Type(INPUT::EDITS.At(0), "a+1");
  dialog.Type(INPUT::EDITS.At(3), "B");
  dialog.Check(INPUT::RADIOS.At(2));
  dialog.Press(INPUT::DO);
  ASSERT_EQ(figure_->calls.size(), 1u);
  const InputArgs& args = figure_->calls[0];
  EXPECT_EQ(args.text[0], "A+1");
  EXPECT_EQ(args.text[1], "0.0");
  EXPECT_EQ(args.text[2], "0.0");
  EXPECT_EQ(args.text[3], "");
  EXPECT_EQ(args.choice, 3);
  EXPECT_EQ(Steps(), 2u);
  EXPECT_TRUE(dialog.IsVisible());  // it stays open for the next point
}

TEST_F(InputDialogTest, TypedLabelsReachTheHandlerInCapitals) {
  HeadlessDialog& dialog = Open(InputDialogId::LineIntersection, {"AB", "BC", "", "", ""});
  dialog.Type(INPUT::EDITS.At(0), "ab");
  dialog.Type(INPUT::EDITS.At(1), "cA");
  dialog.Press(INPUT::DO);
  ASSERT_EQ(figure_->calls.size(), 1u);
  EXPECT_EQ(figure_->calls[0].text[0], "AB");
  EXPECT_EQ(figure_->calls[0].text[1], "CA");
  EXPECT_EQ(figure_->calls[0].choice, 0);  // this kind takes no choice
  // The edits take 39 characters: a longer paste is cut there, never beyond.
  dialog.Type(INPUT::EDITS.At(0), std::string(60, 'a'));
  EXPECT_EQ(dialog.Control(INPUT::EDITS.At(0))->text.size(), 39u);
  dialog.Press(INPUT::DO);
  ASSERT_EQ(figure_->calls.size(), 2u);
  EXPECT_EQ(figure_->calls[1].text[0], std::string(39, 'A'));
}

TEST_F(InputDialogTest, UnchangedInputIsRefusedUnlessTheDialogAllowsIt) {
  HeadlessDialog& dialog = Open(InputDialogId::LineIntersection, {"AB", "BC", "", "", ""});
  dialog.Press(INPUT::DO);
  ASSERT_EQ(figure_->calls.size(), 1u);
  const std::size_t boxes = Boxes();
  dialog.Press(INPUT::DO);  // the same texts again
  EXPECT_EQ(figure_->calls.size(), 1u);
  ASSERT_EQ(Boxes(), boxes + 1);
  EXPECT_EQ(LastBoxText(backend_), "nemam što činiti");
  EXPECT_EQ(Steps(), 2u);
  dialog.Type(INPUT::EDITS.At(1), "ca");  // a change goes through
  dialog.Press(INPUT::DO);
  EXPECT_EQ(figure_->calls.size(), 2u);
  EXPECT_EQ(Steps(), 3u);

  // The prisms allow it: three presses build three.
  HeadlessDialog& prism = Open(InputDialogId::RegularPrism, {"7", "1.00", "2.00", "", ""});
  EXPECT_TRUE(window_->InputDialog(InputDialogId::RegularPrism)->AllowSameInput());
  for (int k = 0; k < 3; ++k) prism.Press(INPUT::DO);
  EXPECT_EQ(figure_->calls.size(), 5u);
  EXPECT_EQ(Steps(), 6u);
  EXPECT_EQ(Boxes(), boxes + 1);
}

TEST_F(InputDialogTest, AFailedInputCanBeAppliedAgainAtOnce) {
  HeadlessDialog& dialog = Open(InputDialogId::LineIntersection, {"AB", "BC", "", "", ""});
  figure_->answer = 2;
  const std::size_t boxes = Boxes();
  dialog.Press(INPUT::DO);
  ASSERT_EQ(Boxes(), boxes + 1);
  EXPECT_EQ(LastBoxText(backend_), "ne može naći");
  EXPECT_EQ(Steps(), 1u);
  figure_->answer = 0;
  dialog.Press(INPUT::DO);  // the same texts: not "nothing to do", since nothing was built
  EXPECT_EQ(figure_->calls.size(), 2u);
  EXPECT_EQ(Steps(), 2u);
  EXPECT_EQ(Boxes(), boxes + 1);
}

TEST_F(InputDialogTest, ApplyUndoApplyAndUndoOfAnotherCode) {
  // A dialog whose undo code is its stand-in step's own (the line intersection now has its real executor).
  HeadlessDialog& dialog = Open(InputDialogId::PointXYZ, {"1", "2", "3", "", ""});
  dialog.Press(INPUT::DO);
  ASSERT_EQ(Steps(), 2u);
  dialog.Press(INPUT::UNDO);
  EXPECT_EQ(Steps(), 1u);
  EXPECT_EQ(window_->InputDialog(InputDialogId::PointXYZ)->LastApplied(0), "");
  const std::size_t boxes = Boxes();
  dialog.Press(INPUT::DO);  // the same texts build it again: undo forgot them
  EXPECT_EQ(Steps(), 2u);
  EXPECT_EQ(Boxes(), boxes);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_POINT_XYZ);

  // A step of another code after it: the dialog's undo leaves it alone.
  ASSERT_EQ(window_->ExecuteStep(MakeFigureStep(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0})), 0);
  dialog.Press(INPUT::UNDO);
  EXPECT_EQ(Steps(), 3u);
  EXPECT_EQ(window_->History().DoneList().back().code, STEP_SEGMENTS);
  EXPECT_EQ(Boxes(), boxes);
}

// A kind whose handler this window does not have reports success without building anything: the dialog says
// there was nothing to do, and does not take the texts as applied.
TEST_F(InputDialogTest, AHandlerThatBuildsNothingIsNotTakenForSuccess) {
  HeadlessDialog& dialog = Open(InputDialogId::CommonPerpendicular, {"AB", "BC", "", "", ""});
  const std::size_t boxes = Boxes();
  dialog.Press(INPUT::DO);
  ASSERT_EQ(Boxes(), boxes + 1);
  EXPECT_EQ(LastBoxText(backend_), "nemam što činiti");
  EXPECT_EQ(window_->InputDialog(InputDialogId::CommonPerpendicular)->LastApplied(0), "");
  EXPECT_EQ(Steps(), 1u);
}

TEST_F(InputDialogTest, EnterDoesNothingEscapeHidesAndTheCommandShowsItAsLeft) {
  HeadlessDialog& dialog = Open(InputDialogId::LineIntersection, {"AB", "BC", "", "", ""});
  dialog.Type(INPUT::EDITS.At(0), "ca");
  dialog.Press(kOkButton);  // Enter
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_TRUE(figure_->calls.empty());
  dialog.Dismiss();  // Escape
  EXPECT_FALSE(dialog.IsVisible());
  TDoUndoDlg* kept = window_->InputDialog(InputDialogId::LineIntersection);
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->IsHidden());
  // Shown again by its command with other suggestions: it is the same dialog, with what the user left in it.
  HeadlessDialog& again = Open(InputDialogId::LineIntersection, {"XY", "ZW", "", "", ""});
  EXPECT_EQ(&again, &dialog);
  EXPECT_TRUE(again.IsVisible());
  EXPECT_FALSE(kept->IsHidden());
  EXPECT_EQ(again.Control(INPUT::EDITS.At(0))->text, "ca");
  EXPECT_EQ(again.Control(INPUT::EDITS.At(1))->text, "BC");
}

// Every dialog of the table opens on a figure window with its edits, radio buttons and buttons.
TEST_F(InputDialogTest, EveryDialogOfTheTableOpens) {
  for (const InputDialogRow& row : InputDialogTable()) {
    InputDialogTexts texts;
    for (int i = 0; i < row.bound; ++i) texts[static_cast<std::size_t>(i)] = "A";
    HeadlessDialog& dialog = Open(row.id, texts);
    EXPECT_EQ(dialog.ResourceName(), row.resource);
    EXPECT_TRUE(dialog.IsVisible()) << row.resource;
    for (int i = 0; i < row.edits; ++i) {
      ASSERT_NE(dialog.Control(INPUT::EDITS.At(i)), nullptr) << row.resource;
      EXPECT_EQ(dialog.Control(INPUT::EDITS.At(i))->text, i < row.bound ? "A" : "") << row.resource;
    }
    EXPECT_EQ(dialog.Control(INPUT::EDITS.At(row.edits)), nullptr) << row.resource;
    EXPECT_NE(dialog.Control(INPUT::DO), nullptr);
    EXPECT_NE(dialog.Control(INPUT::UNDO), nullptr);
    const TDoUndoDlg* made = window_->InputDialog(row.id);
    EXPECT_EQ(made->Kind(), row.kind) << row.resource;  // a Euclidean plane window takes the plane forms
    EXPECT_EQ(made->UndoCode(), row.undo) << row.resource;
  }
}

// The scenario of a user: in a plane window the label swap dialog comes from the menu, two labels are typed and
// swapped, and the dialog's undo takes the swap back; the point-on-polygon dialog makes a point and takes it back.
TEST_F(FigureWindowTest, InputDialogsFromTheMenuBuildAndUndo) {
  BuildTriangleAndSegments(0);
  const PointTables& points = Window().Points();
  ASSERT_TRUE(Window().ExecuteCommand(CM_SWAP_LABELS));
  TDoUndoDlg* swap = Window().InputDialog(InputDialogId::SwapLabels);
  ASSERT_NE(swap, nullptr);
  HeadlessDialog& dialog = *backend_.NativeOf(*swap);
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_EQ(dialog.Title(), "zamijeni oznake");
  EXPECT_EQ(dialog.Control(INPUT::EDITS.At(0))->text, "A");  // the first and the last point
  EXPECT_EQ(dialog.Control(INPUT::EDITS.At(1))->text, "C");
  dialog.Type(INPUT::EDITS.At(0), "a");
  dialog.Type(INPUT::EDITS.At(1), "b");
  dialog.Press(INPUT::DO);
  EXPECT_EQ(points.PointLabelText(0), "B");
  EXPECT_EQ(points.PointLabelText(1), "A");
  EXPECT_EQ(Window().History().DoneList().size(), 2u);
  dialog.Press(INPUT::UNDO);
  EXPECT_EQ(points.PointLabelText(0), "A");
  EXPECT_EQ(points.PointLabelText(1), "B");
  EXPECT_EQ(Window().History().DoneList().size(), 1u);

  HeadlessDialog& polygon =
      *backend_.NativeOf(*Window().ShowInputDialog(InputDialogId::PointOnPolygon, {"ABC", "0.72", "", "", ""}));
  EXPECT_EQ(Cp1250ToUtf8(polygon.Control(INPUT::RADIOS.At(0))->text), "pomiči je mišem");
  polygon.Press(INPUT::DO);
  ASSERT_EQ(points.LastPoint(), 3);
  EXPECT_EQ(Window().History().DoneList().back().code, STEP_POINT_ON_POLYGON);
  polygon.Press(INPUT::UNDO);
  EXPECT_EQ(points.LastPoint(), 2);
  EXPECT_EQ(Window().History().DoneList().size(), 1u);
}

// On an empty figure the swap dialog has no labels to suggest; its edits are still read.
TEST_F(FigureWindowTest, SwapDialogOnAnEmptyFigureStillReadsItsEdits) {
  ASSERT_TRUE(Window().ExecuteCommand(CM_SWAP_LABELS));
  TDoUndoDlg* swap = Window().InputDialog(InputDialogId::SwapLabels);
  ASSERT_NE(swap, nullptr);
  EXPECT_TRUE(swap->EditBound(0));
  EXPECT_TRUE(swap->EditBound(1));
  EXPECT_FALSE(swap->EditBound(2));
  HeadlessDialog& dialog = *backend_.NativeOf(*swap);
  dialog.Type(INPUT::EDITS.At(0), "a");
  dialog.Type(INPUT::EDITS.At(1), "b");
  const std::size_t boxes = backend_.MessageBoxes().size();
  dialog.Press(INPUT::DO);  // neither label names a point
  ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(Cp1250ToUtf8(backend_.MessageBoxes().back().text), "ne može naći");
}

}  // namespace
