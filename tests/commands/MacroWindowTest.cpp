// Macros through the real plane windows: the macro window opened from a figure's menu, the macro defined in the
// dialog MACDEF, applied with F5, applied again with F4 and taken back with F6; failures that leave the target as
// it was; the target closing under the macro window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/KeyCodes.h"
#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "commands/TMacDlg.h"
#include "figure/StepCodes.h"
#include "figure/RecordIo.h"
#include "plane/model/Conics.h"
#include "plane/TKest2Win.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowAnswers.h"

namespace {

class MacroWindowTest : public ::testing::Test {
 protected:
  MacroWindowTest() {
    SetCurrentBackend(&backend_);
    // The document windows stand in a frame, which owns them (and the macro windows) as the main frame does.
    frame_ = std::make_unique<Window>(nullptr, "okvir", WindowKind::Frame);
    frame_->Create();
    target_ = frame_->Adopt(std::make_unique<TKest2Win>(frame_.get(), "lik", 0));
    target_->Create();
    target_->SetFrame({600, 100, 400, 400});
    target_->Show();
  }
  ~MacroWindowTest() override {
    frame_->Destroy();
    backend_.ProcessEvents();
    frame_.reset();
    SetCurrentBackend(nullptr);
  }

  static ConstructionStep PointAt(const char* x, const char* y) {
    return MakeFigureStep(STEP_POINT_FROM_COORDINATES, {-1}, {x, y});
  }
  static ConstructionStep Segment(short a, short b) { return MakeFigureStep(STEP_SEGMENTS, {a, b, -1, 0, 0, 0}); }

  // The target figure: A (0, 0), B (4, 0) and the segment AB.
  void BuildTargetSegment() {
    ASSERT_EQ(target_->ExecuteStep(PointAt("0", "0")), 0);
    ASSERT_EQ(target_->ExecuteStep(PointAt("4", "0")), 0);
    ASSERT_EQ(target_->ExecuteStep(Segment(0, 1)), 0);
  }

  // Opens the macro window from the target's menu command.
  TKest2Win* OpenMacroWindow() {
    if (!target_->ExecuteCommand(CM_OPEN_MACRO_WINDOW)) return nullptr;
    for (const auto& child : frame_->Children()) {
      auto* window = dynamic_cast<TKest2Win*>(child.get());
      if (window != nullptr && window->IsMacroWindow()) return window;
    }
    return nullptr;
  }

  // The midpoint macro: A (0, 0), B (2, 2), the segment AB and its midpoint C (step 3), defined in MACDEF with
  // the variables A B mapping onto B C.
  TKest2Win* MidpointMacro() {
    TKest2Win* macro = OpenMacroWindow();
    if (macro == nullptr) return nullptr;
    EXPECT_EQ(macro->ExecuteStep(PointAt("0", "0")), 0);
    EXPECT_EQ(macro->ExecuteStep(PointAt("2", "2")), 0);
    EXPECT_EQ(macro->ExecuteStep(Segment(0, 1)), 0);
    EXPECT_EQ(macro->ExecuteStep(MakeFigureStep(STEP_POINT_ON_SEGMENT, {0, 1, 0}, {"0.5"})), 0);
    backend_.QueueDialog(DialogScript("MACDEF")
                             .Select(MACDEF::HISTORY, 3)
                             .Press(MACDEF::START)
                             .Press(MACDEF::STOP)
                             .Type(MACDEF::VARIABLES, "A B")
                             .Type(MACDEF::MAP_ONTO, "b c")
                             .Press(kOkButton));
    EXPECT_TRUE(macro->ExecuteCommand(CM_DEFINE_MACRO));
    return macro;
  }

  void PressKey(Window& window, int key) {
    backend_.PressKey(window, key, 0, 0);
    backend_.ProcessEvents();
  }
  // F5 with the proposed targets accepted (or with `typed` in their place).
  void ApplyWithF5(TKest2Win& macro, const std::string& typed = {}) {
    DialogScript script("ONEINPUT");
    if (!typed.empty()) script.Type(ONEINPUT::VALUE, typed);
    backend_.QueueDialog(script.Press(kOkButton));
    PressKey(macro, kKeyF5);
  }

  Point2 At(int i) const { return target_->Points().Arrays().plane[i]; }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<Window> frame_;
  TKest2Win* target_ = nullptr;
};

TEST_F(MacroWindowTest, TheMacroWindowOpensBesideItsTarget) {
  EXPECT_FALSE(CommandEnabled(*target_, CM_OPEN_MACRO_WINDOW));  // nothing to build a macro for yet
  BuildTargetSegment();
  TKest2Win* macro = OpenMacroWindow();
  ASSERT_NE(macro, nullptr);
  EXPECT_EQ(macro->MacroTarget(), target_);
  EXPECT_EQ(Cp1250ToUtf8(macro->Title()), "nedefiniran makro");
  const ScreenRect frame = macro->Frame();
  EXPECT_EQ(frame.x, 600);
  EXPECT_EQ(frame.width, 450);  // three quarters of the target's left edge
  EXPECT_EQ(frame.height, 450);
  EXPECT_FALSE(macro->WriteSettings());
  // A macro window opens no macro window of its own; the target applies nothing itself.
  EXPECT_FALSE(CommandEnabled(*macro, CM_OPEN_MACRO_WINDOW));
  EXPECT_FALSE(CommandEnabled(*target_, CM_APPLY_MACRO));
}

TEST_F(MacroWindowTest, AHyperbolicFigureGetsAMacroWindowOfItsModel) {
  TKest2Win* hyperbolic = frame_->Adopt(std::make_unique<TKest2Win>(frame_.get(), "lik", 1));
  hyperbolic->Create();
  hyperbolic->SwitchHyperbolicModel(true);
  ASSERT_EQ(hyperbolic->ExecuteStep(PointAt("0", "1")), 0);
  ASSERT_TRUE(hyperbolic->ExecuteCommand(CM_OPEN_MACRO_WINDOW));
  TKest2Win* macro = nullptr;
  for (const auto& child : frame_->Children()) {
    auto* window = dynamic_cast<TKest2Win*>(child.get());
    if (window != nullptr && window->MacroTarget() == hyperbolic) macro = window;
  }
  ASSERT_NE(macro, nullptr);
  EXPECT_TRUE(macro->IsHyperbolic());
  EXPECT_TRUE(macro->HalfPlaneFlag());
}

TEST_F(MacroWindowTest, AMacroWindowAtTheScreensLeftEdgeIsStillUsable) {
  // Three quarters of a left edge at 0 would be no window at all.
  for (int x : {0, 10, 400, 1000}) {
    const ScreenRect frame = TMacWin::MacroWindowFrame({x, 50, 500, 400}, 40);
    EXPECT_EQ(frame.x, x);
    EXPECT_EQ(frame.y, 90);
    EXPECT_EQ(frame.width, std::max(x * 3 / 4, TMacWin::kSmallestMacroWindow)) << x;
    EXPECT_EQ(frame.height, frame.width);
  }
}

TEST_F(MacroWindowTest, TheMidpointMacroAppliedAgainAndTakenBack) {
  BuildTargetSegment();
  TKest2Win* macro = MidpointMacro();
  ASSERT_NE(macro, nullptr);
  EXPECT_EQ(macro->Macro().firstStep, 3);
  EXPECT_EQ(macro->Macro().lastStep, 3);
  EXPECT_EQ(Cp1250ToUtf8(macro->Title()), "makro(AB)-->(BC)");
  EXPECT_FALSE(CommandEnabled(*macro, CM_REAPPLY_MACRO));  // nothing applied yet
  EXPECT_FALSE(CommandEnabled(*macro, CM_UNDO_MACRO));

  // F5 proposes the target's last two points, A and B: their midpoint C.
  ApplyWithF5(*macro);
  ASSERT_EQ(backend_.Dialogs().back().resource, "ONEINPUT");
  EXPECT_EQ(backend_.Dialogs().back().shown.at(ONEINPUT::VALUE).text, "A B");
  ASSERT_EQ(target_->Points().LastPoint(), 2);
  EXPECT_EQ(target_->Points().PointLabelText(2), "C");
  EXPECT_NEAR(static_cast<double>(At(2).x), 2, 1e-15);
  EXPECT_NEAR(static_cast<double>(At(2).y), 0, 1e-15);
  EXPECT_EQ(target_->History().DoneList().size(), 4u);
  EXPECT_EQ(macro->MacroMarks(), (std::vector<short>{2, 3}));
  // The macro figure is whole again.
  EXPECT_EQ(macro->Points().LastPoint(), 2);

  // F4: A and B map onto B and C, whose images are B and the new C: the midpoint D of BC.
  PressKey(*macro, kKeyF4);
  ASSERT_EQ(target_->Points().LastPoint(), 3);
  EXPECT_NEAR(static_cast<double>(At(3).x), 3, 1e-15);
  PressKey(*macro, kKeyF4);
  ASSERT_EQ(target_->Points().LastPoint(), 4);
  EXPECT_NEAR(static_cast<double>(At(4).x), 2.5, 1e-15);
  EXPECT_EQ(macro->MacroMarks(), (std::vector<short>{2, 3, 3, 4, 4, 5}));

  // F6 twice takes back the last two applications; the third one finds the first.
  PressKey(*macro, kKeyF6);
  PressKey(*macro, kKeyF6);
  EXPECT_EQ(target_->Points().LastPoint(), 2);
  EXPECT_EQ(target_->History().DoneList().size(), 4u);
  PressKey(*macro, kKeyF6);
  EXPECT_EQ(target_->Points().LastPoint(), 1);
  EXPECT_EQ(target_->History().DoneList().size(), 3u);
  EXPECT_TRUE(macro->MacroMarks().empty());
  const std::size_t boxes = backend_.MessageBoxes().size();
  EXPECT_EQ(macro->UndoMacro(), ERR_NOTHING_TO_DO);
  macro->ExecuteCommand(CM_UNDO_MACRO);  // disabled with no application left
  EXPECT_EQ(backend_.MessageBoxes().size(), boxes);
}

TEST_F(MacroWindowTest, FillsAndConicsWhosePointsHaveImagesComeAlong) {
  BuildTargetSegment();
  TKest2Win* macro = OpenMacroWindow();
  ASSERT_NE(macro, nullptr);
  // A (0, 0), B (2, 2), C (5, 5), the segment AB and its midpoint D; the macro is the midpoint, on A and B.
  for (auto [x, y] : {std::pair{"0", "0"}, {"2", "2"}, {"5", "5"}}) ASSERT_EQ(macro->ExecuteStep(PointAt(x, y)), 0);
  ASSERT_EQ(macro->ExecuteStep(Segment(0, 1)), 0);
  ASSERT_EQ(macro->ExecuteStep(MakeFigureStep(STEP_POINT_ON_SEGMENT, {0, 1, 0}, {"0.5"})), 0);
  macro->Macro().variables = {0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  macro->Macro().mapOnto = {1, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  macro->Macro().firstStep = 4;
  macro->Macro().lastStep = 4;
  // Fills and conics on A, B, D come along; those on C, which is no variable, stay behind.
  macro->Fills().push_back(MakePointFill({0, 1, 3}, 5, 2));
  macro->Fills().push_back(MakePointFill({0, 1, 2}, 6));
  for (short third : {short{3}, short{2}}) {
    ConicNode node;
    node.a = 0;
    node.b = 1;
    node.c = third;
    node.colour = 4;
    node.kind = CONIC_B_HYPERBOLA;
    uint8_t record[kConicNodeSize] = {};
    EncodeConicNode(node, record);
    macro->PlaneLists().conicsB.Prepend(record);
  }
  Conic5Node five;
  InitConic5Node(five);
  for (short k = 0; k < 5; ++k) five.points[k] = static_cast<short>(k % 2 == 0 ? 0 : 3);
  five.colour = 7;
  uint8_t record5[CONIC5_NODE_FILE_SIZE] = {};
  EncodeConic5Node(five, record5);
  macro->PlaneLists().conicsC.Prepend(record5);

  ApplyWithF5(*macro);
  ASSERT_EQ(target_->Points().LastPoint(), 2);
  ASSERT_EQ(target_->Fills().size(), 1u);
  const FillPolygon& fill = target_->Fills()[0];
  EXPECT_EQ(fill.points[0], 0);
  EXPECT_EQ(fill.points[1], 1);
  EXPECT_EQ(fill.points[2], 2);
  EXPECT_EQ(fill.points[3], -1);
  EXPECT_EQ(fill.color, 5);
  EXPECT_EQ(fill.hatch, 2);
  ASSERT_EQ(target_->PlaneLists().conicsB.Count(), 1);
  const ConicNode carried = DecodeConicNode(target_->PlaneLists().conicsB.Record(0));
  EXPECT_EQ(carried.a, 0);
  EXPECT_EQ(carried.b, 1);
  EXPECT_EQ(carried.c, 2);
  EXPECT_EQ(carried.colour, 4);
  EXPECT_EQ(carried.kind, CONIC_B_HYPERBOLA);
  ASSERT_EQ(target_->PlaneLists().conicsC.Count(), 1);
  const Conic5Node carried5 = DecodeConic5Node(target_->PlaneLists().conicsC.Record(0));
  EXPECT_EQ(carried5.points[0], 0);
  EXPECT_EQ(carried5.points[1], 2);
  EXPECT_EQ(carried5.colour, 7);

  // Without "Popuni sliku" in the macro window no fill comes along.
  ASSERT_TRUE(macro->ExecuteCommand(CM_FILL_IMAGE));
  ASSERT_FALSE(macro->transformOptions.fillImages);
  PressKey(*macro, kKeyF4);
  EXPECT_EQ(target_->Points().LastPoint(), 3);
  EXPECT_EQ(target_->Fills().size(), 1u);
}

TEST_F(MacroWindowTest, TypedTargetsAreUsed) {
  BuildTargetSegment();
  ASSERT_EQ(target_->ExecuteStep(PointAt("0", "4")), 0);  // C
  ASSERT_EQ(target_->ExecuteStep(Segment(0, 2)), 0);
  TKest2Win* macro = MidpointMacro();
  ASSERT_NE(macro, nullptr);
  ApplyWithF5(*macro, "a c");
  ASSERT_EQ(target_->Points().LastPoint(), 3);
  EXPECT_NEAR(static_cast<double>(At(3).x), 0, 1e-15);
  EXPECT_NEAR(static_cast<double>(At(3).y), 2, 1e-15);
}

TEST_F(MacroWindowTest, AStepAddedByHandAfterwardsCannotBeTakenBack) {
  BuildTargetSegment();
  TKest2Win* macro = MidpointMacro();
  ASSERT_NE(macro, nullptr);
  ApplyWithF5(*macro);
  ASSERT_EQ(target_->ExecuteStep(PointAt("7", "7")), 0);
  PressKey(*macro, kKeyF6);
  EXPECT_EQ(LastBoxText(backend_), "ovo ne može poništiti");
  EXPECT_EQ(target_->Points().LastPoint(), 3);
  EXPECT_EQ(target_->History().DoneList().size(), 5u);
  EXPECT_EQ(macro->MacroMarks().size(), 2u);
}

TEST_F(MacroWindowTest, AnUndoThatUndoesNothingEndsTheTakingBack) {
  BuildTargetSegment();
  TKest2Win* macro = MidpointMacro();
  ASSERT_NE(macro, nullptr);
  ApplyWithF5(*macro);
  PressKey(*macro, kKeyF4);
  ASSERT_EQ(target_->History().DoneList().size(), 5u);
  // The steps up to the first application's are hidden now, as the guessing exercise hides its figure: the
  // second application can be taken back, the first cannot.
  target_->History().SetFixedPrefix(3);
  PressKey(*macro, kKeyF6);
  EXPECT_EQ(target_->History().DoneList().size(), 4u);
  PressKey(*macro, kKeyF6);
  EXPECT_EQ(LastBoxText(backend_), "ovo ne može poništiti");
  EXPECT_EQ(target_->History().DoneList().size(), 4u);
  EXPECT_EQ(macro->MacroMarks(), (std::vector<short>{2, 3}));
  // Once the steps are shown again, the rest goes back.
  target_->History().SetFixedPrefix(-1);
  PressKey(*macro, kKeyF6);
  EXPECT_EQ(target_->History().DoneList().size(), 3u);
  EXPECT_TRUE(macro->MacroMarks().empty());
}

// Everything of the target that a failed application must leave alone.
struct TargetState {
  StepList done;
  StepList redo;
  std::vector<FillPolygon> fills;
  int lastPoint;
  int lastSegment;
  int lastCircle;
  bool modified;

  static TargetState Of(TKest2Win& window) {
    return {window.History().DoneList(), window.History().RedoList(), window.Fills(),
            window.Points().LastPoint(), window.Objects().segments.Last(), window.Objects().circles.Last(),
            window.IsModified()};
  }
  void ExpectSame(TKest2Win& window) const {
    EXPECT_EQ(window.History().DoneList(), done);
    EXPECT_EQ(window.History().RedoList(), redo);
    ASSERT_EQ(window.Fills().size(), fills.size());
    for (std::size_t k = 0; k < fills.size(); ++k) {
      EXPECT_EQ(window.Fills()[k].ordinal, fills[k].ordinal);
      EXPECT_EQ(window.Fills()[k].color, fills[k].color);
    }
    EXPECT_EQ(window.Points().LastPoint(), lastPoint);
    EXPECT_EQ(window.Objects().segments.Last(), lastSegment);
    EXPECT_EQ(window.Objects().circles.Last(), lastCircle);
    EXPECT_EQ(window.IsModified(), modified);
  }
};

TEST_F(MacroWindowTest, AReferenceTheTargetCannotGiveChangesNothing) {
  // The target's A, B, C with only the segment AB; the macro takes a point on the segment of its B and C.
  BuildTargetSegment();
  ASSERT_EQ(target_->ExecuteStep(PointAt("0", "3")), 0);
  target_->Fills().push_back(MakePointFill({0, 1, 2}, 5));
  ASSERT_EQ(target_->UndoRedoStep(0), 1);  // C waits in the redo list
  ASSERT_EQ(target_->UndoRedoStep(-1), 1);
  ASSERT_EQ(target_->ExecuteStep(PointAt("1", "3")), 0);
  ASSERT_EQ(target_->UndoRedoStep(0), 1);
  target_->ClearModified();
  const TargetState before = TargetState::Of(*target_);

  TKest2Win* macro = OpenMacroWindow();
  ASSERT_NE(macro, nullptr);
  for (const char* y : {"0", "1", "2"}) ASSERT_EQ(macro->ExecuteStep(PointAt("0", y)), 0);
  ASSERT_EQ(macro->ExecuteStep(Segment(0, 1)), 0);
  ASSERT_EQ(macro->ExecuteStep(Segment(1, 2)), 0);
  ASSERT_EQ(macro->ExecuteStep(MakeFigureStep(STEP_POINT_ON_SEGMENT, {0, 1, 0}, {"0.5"})), 0);
  ASSERT_EQ(macro->ExecuteStep(MakeFigureStep(STEP_POINT_ON_SEGMENT, {1, 2, 1}, {"0.5"})), 0);
  macro->Macro().variables = {0, 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  macro->Macro().firstStep = 5;
  macro->Macro().lastStep = 6;

  // The first step (the midpoint of AB) carries over, the second does not: nothing of either stays.
  ApplyWithF5(*macro, "A B C");
  EXPECT_EQ(LastBoxText(backend_), "nerazumljivo");
  before.ExpectSame(*target_);
  EXPECT_TRUE(macro->MacroMarks().empty());
  EXPECT_EQ(macro->Points().LastPoint(), 4);  // the macro figure is whole again
}

TEST_F(MacroWindowTest, AStepThatFailsInTheTargetChangesNothing) {
  // A circumcircle of three points that lie on one line in the target.
  ASSERT_EQ(target_->ExecuteStep(PointAt("0", "0")), 0);
  ASSERT_EQ(target_->ExecuteStep(PointAt("1", "0")), 0);
  ASSERT_EQ(target_->ExecuteStep(PointAt("2", "0")), 0);
  target_->ClearModified();
  const TargetState before = TargetState::Of(*target_);

  TKest2Win* macro = OpenMacroWindow();
  ASSERT_NE(macro, nullptr);
  for (auto [x, y] : {std::pair{"0", "0"}, {"4", "0"}, {"0", "3"}}) ASSERT_EQ(macro->ExecuteStep(PointAt(x, y)), 0);
  ASSERT_EQ(macro->ExecuteStep(Segment(0, 1)), 0);
  ASSERT_EQ(macro->ExecuteStep(MakeFigureStep(STEP_CIRCUMCIRCLE, {0, 1, 2, -1, 0, 0, 0})), 0);
  macro->Macro().variables = {0, 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  macro->Macro().firstStep = 3;
  macro->Macro().lastStep = 4;

  ApplyWithF5(*macro);
  EXPECT_FALSE(backend_.MessageBoxes().empty());
  before.ExpectSame(*target_);
  EXPECT_TRUE(macro->MacroMarks().empty());
  for (const ConstructionStep& step : target_->History().DoneList()) EXPECT_NE(step.code, STEP_CIRCUMCIRCLE);
}

TEST_F(MacroWindowTest, TheMacroWindowLeavesAClosedTargetAlone) {
  BuildTargetSegment();
  TKest2Win* macro = MidpointMacro();
  ASSERT_NE(macro, nullptr);
  ApplyWithF5(*macro);
  ASSERT_TRUE(CommandEnabled(*macro, CM_UNDO_MACRO));

  target_->Destroy();
  backend_.ProcessEvents();  // the frame lets go of the closed window: its object is gone
  target_ = nullptr;
  EXPECT_EQ(macro->MacroTarget(), nullptr);
  for (int id : {CM_APPLY_MACRO, CM_REAPPLY_MACRO, CM_UNDO_MACRO}) EXPECT_FALSE(CommandEnabled(*macro, id)) << id;
  for (int key : {kKeyF5, kKeyF4, kKeyF6}) PressKey(*macro, key);
  EXPECT_EQ(backend_.PendingDialogScripts(), 0u);
  // Asked directly, the commands answer instead of touching the window that is gone.
  EXPECT_EQ(macro->PrepareMacroMapping(false), ERR_NOTHING_TO_DO);
  EXPECT_EQ(macro->ApplyMacro(), ERR_NOTHING_TO_DO);
  EXPECT_EQ(macro->UndoMacro(), ERR_NOTHING_TO_DO);
}

TEST_F(MacroWindowTest, TheDefinitionRefusesARangeAMacroCannotReplay) {
  struct Case {
    std::vector<StepCode> codes;
    short status;
  };
  const Case cases[] = {
      {{STEP_SEGMENTS, STEP_POINT_ON_SEGMENT}, 0},
      {{STEP_SEGMENTS, STEP_RELABEL}, ERR_MACRO_RELABELS},
      {{STEP_FREE_POINT}, ERR_MACRO_MOUSE_DATA},
      {{STEP_DELETE_ALL_SEGMENTS}, ERR_MACRO_DELETES_ALL_LINES},
      {{80}, ERR_MACRO_RANDOM},
      {{STEP_RANDOM_POINT_ON_SEGMENT}, 0},
      {{STEP_SCALED_COPY}, ERR_MACRO_RANDOM},
      {{STEP_FREE_POINT, STEP_RELABEL}, ERR_MACRO_RELABELS},  // the last one decides
      {{STEP_RELABEL, STEP_FREE_POINT}, ERR_MACRO_MOUSE_DATA},
  };
  for (const Case& c : cases) {
    StepList steps;
    steps.push_back(MakeFigureStep(STEP_RELABEL, {}));  // step 0, outside the range
    for (StepCode code : c.codes) steps.push_back(MakeFigureStep(code, {}));
    steps.push_back(MakeFigureStep(STEP_FREE_POINT, {}));  // after the range
    for (std::size_t k = 0; k < steps.size(); ++k) steps[k].sequence = static_cast<short>(k);
    EXPECT_EQ(TMacDlg::RangeRefusal(steps, 1, static_cast<int>(c.codes.size())), c.status) << c.codes.front();
  }
}

TEST_F(MacroWindowTest, TheDialogStaysOpenOnARefusedRangeAndChangesNothing) {
  BuildTargetSegment();
  // Step 3 is a relabelling (the user's new label Z for A).
  ASSERT_EQ(target_->Figure().SwapOrRenameLabels("A", "Z"), 0);
  ASSERT_EQ(target_->History().DoneList().back().code, STEP_RELABEL);
  backend_.QueueDialog(DialogScript("MACDEF")
                           .Select(MACDEF::HISTORY, 3)
                           .Press(MACDEF::START)
                           .Press(MACDEF::STOP)
                           .Type(MACDEF::VARIABLES, "B")
                           .Press(kOkButton));
  ASSERT_TRUE(target_->ExecuteCommand(CM_DEFINE_MACRO));
  EXPECT_EQ(LastBoxText(backend_), "makro mijenja oznake");
  EXPECT_EQ(backend_.Dialogs().back().result, kIdCancel);  // still open until the script closed it
  EXPECT_EQ(target_->Macro().lastStep, 0);
  EXPECT_EQ(target_->Macro().variables[0], -1);
}

TEST_F(MacroWindowTest, ADefinitionWithoutAnyKnownVariableSaysSoAndKeepsTheRest) {
  BuildTargetSegment();
  backend_.QueueDialog(DialogScript("MACDEF")
                           .Select(MACDEF::HISTORY, 2)
                           .Press(MACDEF::STOP)
                           .Type(MACDEF::VARIABLES, "X Y")
                           .Type(MACDEF::MAP_ONTO, "A")
                           .Press(kOkButton));
  ASSERT_TRUE(target_->ExecuteCommand(CM_DEFINE_MACRO));
  EXPECT_EQ(LastBoxText(backend_), "nedefiniran makro");
  EXPECT_EQ(target_->Macro().variables[0], -1);
  EXPECT_EQ(target_->Macro().mapOnto[0], 0);
  EXPECT_EQ(target_->Macro().lastStep, 2);
  EXPECT_TRUE(target_->IsModified());
}

TEST_F(MacroWindowTest, TheDefinitionTravelsWithTheDocument) {
  BuildTargetSegment();
  ASSERT_EQ(target_->ExecuteStep(MakeFigureStep(STEP_POINT_ON_SEGMENT, {0, 1, 0}, {"0.5"})), 0);
  MacroDefinition& macro = target_->Macro();
  macro.variables = {0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  macro.mapOnto = {1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  macro.firstStep = 3;
  macro.lastStep = 3;
  const std::string path = folders_.Dir().File("makro.ql2");
  target_->SetDocumentPath(path, true);
  ASSERT_TRUE(target_->WriteDocument());

  auto reader = std::make_unique<TKest2Win>(nullptr, "lik", 0);
  reader->Create();
  reader->SetDocumentPath(path, true);
  ASSERT_EQ(reader->ReadDocument(), 0);
  EXPECT_EQ(reader->Macro().variables, macro.variables);
  EXPECT_EQ(reader->Macro().mapOnto, macro.mapOnto);
  EXPECT_EQ(reader->Macro().firstStep, 3);
  EXPECT_EQ(reader->Macro().lastStep, 3);
  EXPECT_EQ(reader->MacroCaptionText(), "makro(AB)-->(BC)");
  // The window that opens it shows the macro it defines.
  EXPECT_EQ(reader->Title(), "makro.ql2  makro(AB)-->(BC)");
  reader->ClearDocument();
  EXPECT_EQ(reader->Macro().lastStep, 0);
  EXPECT_EQ(reader->Macro().variables[0], -1);
  reader->Destroy();
}

// "Uredi > Makro > Definiraj" in a figure window: its caption shows the macro at once, the user is told once
// where a macro is applied (a macro window, then F5), and F5 in the figure window says it again instead of doing
// nothing.
TEST_F(MacroWindowTest, DefiningAMacroInAFigureWindowShowsItAndTellsHowToApplyIt) {
  BuildTargetSegment();
  ASSERT_EQ(target_->ExecuteStep(MakeFigureStep(STEP_POINT_ON_SEGMENT, {0, 1, 0}, {"0.5"})), 0);
  const std::string hint =
      "Makro se primjenjuje iz makro prozora na lik koji ga je otvorio: u tom liku Uredi > Makro > Otvori makro "
      "prozor, u makro prozoru Datoteka > Otvori lik s makroom, pa F5.";
  EXPECT_FALSE(CommandEnabled(*target_, CM_APPLY_MACRO));  // no macro yet
  const auto define = [&](const char* variables) {
    backend_.QueueDialog(DialogScript("MACDEF")
                             .Select(MACDEF::HISTORY, 3)
                             .Press(MACDEF::START)
                             .Press(MACDEF::STOP)
                             .Type(MACDEF::VARIABLES, variables)
                             .Type(MACDEF::MAP_ONTO, "B C")
                             .Press(kOkButton));
    ASSERT_TRUE(target_->ExecuteCommand(CM_DEFINE_MACRO));
  };
  define("A B");
  EXPECT_EQ(target_->Title(), "lik  makro(AB)-->(BC)");
  ASSERT_EQ(BoxTexts(backend_), (std::vector<std::string>{hint}));
  EXPECT_EQ(Cp1250ToUtf8(backend_.MessageBoxes().back().caption), "makro");
  // Told once: a second definition only changes the caption.
  define("B A");
  EXPECT_EQ(target_->Title(), "lik  makro(BA)-->(BC)");
  EXPECT_EQ(BoxTexts(backend_).size(), 1u);
  // F5 in the figure window answers with the way, and changes nothing.
  const std::size_t steps = target_->History().DoneList().size();
  PressKey(*target_, kKeyF5);
  EXPECT_EQ(BoxTexts(backend_), (std::vector<std::string>{hint, hint}));
  EXPECT_EQ(target_->History().DoneList().size(), steps);
}

// A macro step that sets a line's pen carries the line over: the target's line through the images of its end
// points gets the pen (the line's number was taken for a point's, and another line of the target was coloured).
TEST_F(MacroWindowTest, ALinesPenGoesToTheImageOfTheLine) {
  // The target: A (0, 0), B (4, 0), C (4, 3), D (0, 3); lines AB (0), CD (1) and BC (2).
  BuildTargetSegment();
  ASSERT_EQ(target_->ExecuteStep(PointAt("4", "3")), 0);
  ASSERT_EQ(target_->ExecuteStep(PointAt("0", "3")), 0);
  ASSERT_EQ(target_->ExecuteStep(Segment(2, 3)), 0);
  ASSERT_EQ(target_->ExecuteStep(Segment(1, 2)), 0);
  const PenSpec bc = target_->Objects().segments[2].pen;
  // The macro: A (0, 0), B (2, 0), C (2, 2); lines BC (0), CA (1) and AB (2); then AB drawn in colour 4.
  TKest2Win* macro = OpenMacroWindow();
  ASSERT_NE(macro, nullptr);
  ASSERT_EQ(macro->ExecuteStep(PointAt("0", "0")), 0);
  ASSERT_EQ(macro->ExecuteStep(PointAt("2", "0")), 0);
  ASSERT_EQ(macro->ExecuteStep(PointAt("2", "2")), 0);
  ASSERT_EQ(macro->ExecuteStep(Segment(1, 2)), 0);
  ASSERT_EQ(macro->ExecuteStep(Segment(2, 0)), 0);
  ASSERT_EQ(macro->ExecuteStep(Segment(0, 1)), 0);
  ASSERT_EQ(macro->SetObjectAttributes(true, "AB", {2}, 4, 0, 1), 0);
  ASSERT_EQ(macro->Objects().segments[2].pen.color, 4);
  backend_.QueueDialog(DialogScript("MACDEF")
                           .Select(MACDEF::HISTORY, 6)
                           .Press(MACDEF::START)
                           .Press(MACDEF::STOP)
                           .Type(MACDEF::VARIABLES, "A B C")
                           .Press(kOkButton));
  ASSERT_TRUE(macro->ExecuteCommand(CM_DEFINE_MACRO));
  ApplyWithF5(*macro, "A B C");
  EXPECT_TRUE(BoxTexts(backend_).empty()) << LastBoxText(backend_);
  EXPECT_EQ(target_->History().DoneList().back().code, STEP_SET_ATTRIBUTES);
  EXPECT_EQ(target_->Objects().segments[0].pen.color, 4);  // AB, the image of the macro's AB
  EXPECT_EQ(target_->Objects().segments[2].pen.color, bc.color);
}

}  // namespace
