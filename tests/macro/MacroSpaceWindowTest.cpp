// Macros through the real space windows: the macro window opened from a space figure's menu, the macro defined in
// MACDEF, applied with F5 and F4 and taken back with F6; the round surfaces a macro makes get new ids in the target
// and the later steps follow them; a failing application leaves the target's document as it was; the space
// document keeps the macro definition.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "base/KeyCodes.h"
#include "base/StatusCodes.h"
#include "base/TextEncoding.h"
#include "commands/TMacDlg.h"
#include "figure/StepCodes.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "space/model/RoundSurfaces.h"
#include "space/model/SpaceSteps.h"
#include "space/TKestRMWin.h"
#include "tests/plane/PlaneMenus.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowAnswers.h"

namespace {

class MacroSpaceWindowTest : public ::testing::Test {
 protected:
  MacroSpaceWindowTest() {
    SetCurrentBackend(&backend_);
    // The document windows stand in a frame, which owns them and their macro windows, as the main frame does.
    frame_ = std::make_unique<Window>(nullptr, "okvir", WindowKind::Frame);
    frame_->Create();
    target_ = frame_->Adopt(std::make_unique<TKestRMWin>(frame_.get(), "prostor"));
    target_->Create();
    target_->SetFrame({600, 100, 400, 400});
    target_->Show();
  }
  ~MacroSpaceWindowTest() override {
    frame_->Destroy();
    backend_.ProcessEvents();
    frame_.reset();
    SetCurrentBackend(nullptr);
  }

  // A free point of the window at p, as its step; its number.
  static short AddPoint(TKestRMWin& window, const Point3& p) {
    const int slot = window.Space().Points().LastPoint() + 1;
    window.Space().SetPosition(slot, p);
    EXPECT_EQ(window.ExecuteStep(MakeFigureStep(STEP_FREE_POINT, {})), 0);
    return static_cast<short>(slot);
  }
  // The point of the segment ab at t of the way (a step of the space window).
  static ConstructionStep PointBetween(short a, short b, const char* t) {
    return MakeFigureStep(STEP_POINT_RELATIVE_3D, {1, a, b}, {t});
  }

  TKestRMWin* OpenMacroWindow() {
    if (!target_->ExecuteCommand(CM_OPEN_MACRO_WINDOW)) return nullptr;
    for (const auto& child : frame_->Children()) {
      auto* window = dynamic_cast<TKestRMWin*>(child.get());
      if (window != nullptr && window->IsMacroWindow()) return window;
    }
    return nullptr;
  }

  // Defines the macro of steps first..last in MACDEF (the history lines of those steps chosen).
  void Define(TKestRMWin& macro, int first, int last, const char* variables, const char* mapOnto) {
    backend_.QueueDialog(DialogScript("MACDEF")
                             .Select(MACDEF::HISTORY, first)
                             .Press(MACDEF::START)
                             .Select(MACDEF::HISTORY, last)
                             .Press(MACDEF::STOP)
                             .Type(MACDEF::VARIABLES, variables)
                             .Type(MACDEF::MAP_ONTO, mapOnto)
                             .Press(kOkButton));
    ASSERT_TRUE(macro.ExecuteCommand(CM_DEFINE_MACRO));
    ASSERT_EQ(macro.Macro().firstStep, first);
    ASSERT_EQ(macro.Macro().lastStep, last);
  }

  // The midpoint macro of a space figure: A (0, 0, 0), B (2, 2, 2) and the point C half way (step 2), with the
  // variables A B mapping onto B C.
  TKestRMWin* MidpointMacro() {
    TKestRMWin* macro = OpenMacroWindow();
    if (macro == nullptr) return nullptr;
    const short A = AddPoint(*macro, {0, 0, 0});
    const short B = AddPoint(*macro, {2, 2, 2});
    EXPECT_EQ(macro->ExecuteStep(PointBetween(A, B, "0.5")), 0);
    Define(*macro, 2, 2, "A B", "b c");
    return macro;
  }

  // The sphere macro: the variables O (0, 0, 0), N (0, 0, 2), E (0, 0, 5) and F (0, 0, -5), labelled A to D; the
  // sphere about O through N (step 4, its id 1 in the macro figure) and where the line EF pierces it (step 5).
  TKestRMWin* SphereMacro() {
    TKestRMWin* macro = OpenMacroWindow();
    if (macro == nullptr) return nullptr;
    const short O = AddPoint(*macro, {0, 0, 0});
    const short N = AddPoint(*macro, {0, 0, 2});
    const short E = AddPoint(*macro, {0, 0, 5});
    const short F = AddPoint(*macro, {0, 0, -5});
    EXPECT_EQ(macro->ExecuteStep(MakeFigureStep(STEP_SPHERE_CENTRE_RADIUS, {O, N, 0})), 0);
    const short sphereId = static_cast<short>(RoundSurfaceId(macro->Space().RoundSurfaceAt(0)));
    EXPECT_EQ(sphereId, 1);
    ConstructionStep pierce = MakeFigureStep(STEP_LINE_SPHERE_INTERSECTION, {E, F, O, N});
    pierce.operands[9] = sphereId;
    EXPECT_EQ(macro->ExecuteStep(pierce), 0);
    Define(*macro, 4, 5, "A B C D", "");
    return macro;
  }

  void PressKey(Window& window, int key) {
    backend_.PressKey(window, key, 0, 0);
    backend_.ProcessEvents();
  }
  // F5 with the proposed targets accepted.
  void ApplyWithF5(TKestRMWin& macro) {
    backend_.QueueDialog(DialogScript("ONEINPUT").Press(kOkButton));
    PressKey(macro, kKeyF5);
  }

  Point3 At(int i) const { return target_->Space().Position(i); }
  static void ExpectAt(const Point3& got, const Point3& want) {
    EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), 1e-12);
    EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), 1e-12);
    EXPECT_NEAR(static_cast<double>(got.z), static_cast<double>(want.z), 1e-12);
  }
  // The document of a window as it writes it now (always to the same path, so that the stored own path agrees).
  std::vector<uint8_t> DocumentBytes(TKestRMWin& window) {
    const std::string path = folders_.Dir().File("lik.ql3");
    window.SetDocumentPath(path, true);
    EXPECT_TRUE(window.WriteDocument());
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    return bytes;
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<Window> frame_;
  TKestRMWin* target_ = nullptr;
};

TEST_F(MacroSpaceWindowTest, TheSpaceMacroWindowOpensFromItsFigure) {
  EXPECT_FALSE(CommandEnabled(*target_, CM_OPEN_MACRO_WINDOW));  // nothing to build a macro for yet
  AddPoint(*target_, {0, 0, 0});
  // "Uredi > Makro" of the space menu holds the macro commands.
  EXPECT_EQ(MenuCommand("KES3MENU", {"Uredi", "Makro", "Definiraj ..."}), CM_DEFINE_MACRO);
  const int open = MenuCommand("KES3MENU", {"Uredi", "Makro", "Otvori makro prozor"});
  ASSERT_EQ(open, CM_OPEN_MACRO_WINDOW);
  ASSERT_TRUE(target_->ExecuteCommand(open));
  TKestRMWin* macro = nullptr;
  for (const auto& child : frame_->Children()) {
    auto* window = dynamic_cast<TKestRMWin*>(child.get());
    if (window != nullptr && window->IsMacroWindow()) macro = window;
  }
  ASSERT_NE(macro, nullptr);
  EXPECT_EQ(macro->MacroTarget(), target_);
  EXPECT_EQ(Cp1250ToUtf8(macro->Title()), "nedefiniran makro");
  EXPECT_EQ(macro->Frame().x, 600);
  EXPECT_EQ(macro->Frame().width, 450);  // three quarters of the target's left edge
  EXPECT_FALSE(macro->WriteSettings());
  EXPECT_FALSE(macro->IsModified());
  // A macro window opens no macro window of its own; the target applies nothing itself.
  AddPoint(*macro, {1, 1, 1});
  EXPECT_FALSE(CommandEnabled(*macro, CM_OPEN_MACRO_WINDOW));
  EXPECT_FALSE(CommandEnabled(*target_, CM_APPLY_MACRO));
  EXPECT_TRUE(CommandEnabled(*macro, CM_APPLY_MACRO));
  EXPECT_FALSE(CommandEnabled(*macro, CM_REAPPLY_MACRO));
  EXPECT_FALSE(CommandEnabled(*macro, CM_UNDO_MACRO));
}

TEST_F(MacroSpaceWindowTest, TheMidpointMacroIsAppliedAgainAndTakenBackInSpace) {
  const short P = AddPoint(*target_, {0, 0, 0});
  AddPoint(*target_, {4, 0, 0});
  TKestRMWin* macro = MidpointMacro();
  ASSERT_NE(macro, nullptr);
  EXPECT_EQ(Cp1250ToUtf8(macro->Title()), "makro(AB)-->(BC)");

  // F5 on P, Q (the target's last two points, proposed): R half way.
  ApplyWithF5(*macro);
  ASSERT_EQ(target_->Space().Points().LastPoint(), 2);
  ExpectAt(At(2), {2, 0, 0});
  EXPECT_EQ(target_->History().DoneList().back().code, STEP_POINT_RELATIVE_3D);
  // F4: the images of B and C (Q and R) are the next variables: the point half way from Q to R.
  PressKey(*macro, kKeyF4);
  ASSERT_EQ(target_->Space().Points().LastPoint(), 3);
  ExpectAt(At(3), {3, 0, 0});
  // The macro figure is as it was, and the target's new points are projected where the view shows them.
  EXPECT_EQ(macro->Space().Points().LastPoint(), 2);
  EXPECT_EQ(macro->History().DoneList().size(), 3U);

  PressKey(*macro, kKeyF6);
  EXPECT_EQ(target_->Space().Points().LastPoint(), 2);
  PressKey(*macro, kKeyF6);
  EXPECT_EQ(target_->Space().Points().LastPoint(), 1);
  ExpectAt(At(P), {0, 0, 0});
  EXPECT_FALSE(CommandEnabled(*macro, CM_UNDO_MACRO));
  EXPECT_TRUE(macro->MacroMarks().empty());
}

TEST_F(MacroSpaceWindowTest, TheSurfacesAMacroMakesGetNewIdsThatItsLaterStepsName) {
  // The target already has a sphere (id 1) before the points the macro is applied to.
  const short P = AddPoint(*target_, {0, 0, 0});
  const short Q = AddPoint(*target_, {1, 0, 0});
  ASSERT_EQ(target_->ExecuteStep(MakeFigureStep(STEP_SPHERE_CENTRE_RADIUS, {P, Q, 0})), 0);
  ASSERT_EQ(target_->Space().SurfaceIdCounter(), 1);
  AddPoint(*target_, {10, 0, 0});
  AddPoint(*target_, {10, 0, 1});
  AddPoint(*target_, {10, 0, 4});
  AddPoint(*target_, {10, 0, -4});

  TKestRMWin* macro = SphereMacro();
  ASSERT_NE(macro, nullptr);

  ApplyWithF5(*macro);
  const SpaceFigure& goal = target_->Space();
  // The new sphere took the target's next id; the old one kept its own.
  ASSERT_EQ(goal.LastRoundSurface(), 1);
  EXPECT_EQ(RoundSurfaceId(goal.RoundSurfaceAt(0)), 1);
  EXPECT_EQ(RoundSurfaceId(goal.RoundSurfaceAt(1)), 2);
  EXPECT_EQ(goal.SurfaceIdCounter(), 2);
  EXPECT_EQ(goal.RoundSurfaceAt(1).points[0], 2);
  // The piercing step names the new sphere, and its points lie on it.
  EXPECT_EQ(target_->History().DoneList().back().code, STEP_LINE_SPHERE_INTERSECTION);
  EXPECT_EQ(target_->History().DoneList().back().operands[9], 2);
  ASSERT_EQ(goal.Points().LastPoint(), 7);
  // GH pierces the new sphere at (10, 0, 1) and (10, 0, -1), in whichever order the step finds them.
  const bool upperFirst = At(6).z > At(7).z;
  ExpectAt(At(upperFirst ? 6 : 7), {10, 0, 1});
  ExpectAt(At(upperFirst ? 7 : 6), {10, 0, -1});
  // The ids survive the replay of the target (a read document, an undo elsewhere).
  target_->Figure().RebuildFigure(nullptr);
  EXPECT_EQ(RoundSurfaceId(goal.RoundSurfaceAt(1)), 2);
  // F6 takes the sphere and the points back.
  PressKey(*macro, kKeyF6);
  EXPECT_EQ(goal.LastRoundSurface(), 0);
  EXPECT_EQ(goal.Points().LastPoint(), 5);
}

TEST_F(MacroSpaceWindowTest, AFailingApplicationLeavesTheTargetsDocumentAsItWas) {
  // The target: the points C, D, G, H, where the line GH passes far from the sphere about C through D.
  AddPoint(*target_, {10, 0, 0});
  AddPoint(*target_, {10, 0, 1});
  AddPoint(*target_, {13, 0, 4});
  AddPoint(*target_, {13, 1, 4});
  TKestRMWin* macro = SphereMacro();
  ASSERT_NE(macro, nullptr);

  target_->ClearModified();
  const std::vector<uint8_t> before = DocumentBytes(*target_);
  ApplyWithF5(*macro);
  // The sphere was made and the piercing failed: neither stays, nor the id the sphere took.
  EXPECT_EQ(LastBoxText(backend_), "ne slažu se");
  EXPECT_EQ(target_->Space().LastRoundSurface(), -1);
  EXPECT_EQ(target_->Space().SurfaceIdCounter(), 0);
  EXPECT_EQ(target_->History().DoneList().size(), 4U);
  EXPECT_FALSE(target_->IsModified());
  EXPECT_TRUE(macro->MacroMarks().empty());
  EXPECT_EQ(DocumentBytes(*target_), before);
}

// F6 gives the target back its whole document as it was before the application: the steps, the surface ids, the
// view the application fitted to the new sphere and the modified flag.
TEST_F(MacroSpaceWindowTest, F6GivesBackTheTargetsDocumentViewIncluded) {
  AddPoint(*target_, {10, 0, 0});
  AddPoint(*target_, {10, 0, 1});
  AddPoint(*target_, {10, 0, 4});
  AddPoint(*target_, {10, 0, -4});
  TKestRMWin* macro = SphereMacro();
  ASSERT_NE(macro, nullptr);
  target_->ClearModified();
  const std::vector<uint8_t> before = DocumentBytes(*target_);
  target_->RecomputeView();  // the view as the window shows it now
  const View view = target_->GetView();

  ApplyWithF5(*macro);
  ASSERT_EQ(target_->Space().LastRoundSurface(), 0);
  ASSERT_TRUE(target_->IsModified());
  PressKey(*macro, kKeyF6);
  EXPECT_EQ(target_->Space().LastRoundSurface(), -1);
  EXPECT_EQ(target_->Space().SurfaceIdCounter(), 0);
  EXPECT_EQ(target_->GetView().HalfSizes().x, view.HalfSizes().x);
  EXPECT_EQ(target_->GetView().HalfSizes().y, view.HalfSizes().y);
  EXPECT_EQ(target_->GetView().Centre().x, view.Centre().x);
  EXPECT_FALSE(target_->IsModified());
  EXPECT_EQ(DocumentBytes(*target_), before);
}

TEST_F(MacroSpaceWindowTest, TheSpaceDocumentKeepsTheMacroDefinition) {
  AddPoint(*target_, {0, 0, 0});
  TKestRMWin* macro = MidpointMacro();
  ASSERT_NE(macro, nullptr);
  ASSERT_TRUE(macro->IsModified());
  const std::vector<uint8_t> written = DocumentBytes(*macro);

  // Read into a window of its own: the definition comes back, and is written again byte for byte.
  TKestRMWin* reader = frame_->Adopt(std::make_unique<TKestRMWin>(frame_.get(), "drugi"));
  reader->Create();
  // The header keeps the window's place.
  reader->SetFrame(macro->Frame());
  reader->SetDocumentPath(folders_.Dir().File("lik.ql3"), true);
  ASSERT_EQ(reader->ReadDocument(), 0);
  EXPECT_EQ(reader->Macro().firstStep, 2);
  EXPECT_EQ(reader->Macro().lastStep, 2);
  EXPECT_EQ(reader->Macro().variables, macro->Macro().variables);
  EXPECT_EQ(reader->Macro().mapOnto, macro->Macro().mapOnto);
  EXPECT_EQ(DocumentBytes(*reader), written);
  // A new document defines no macro.
  reader->ClearDocument();
  EXPECT_EQ(reader->Macro().lastStep, 0);
  EXPECT_EQ(reader->Macro().variables[0], -1);

  // A macro window that loads the document shows the loaded macro in its caption.
  reader->Destroy();
  TKestRMWin* second = nullptr;
  ASSERT_TRUE(target_->ExecuteCommand(CM_OPEN_MACRO_WINDOW));
  for (const auto& child : frame_->Children()) {
    auto* window = dynamic_cast<TKestRMWin*>(child.get());
    if (window != nullptr && window != macro && window->IsMacroWindow()) second = window;
  }
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Cp1250ToUtf8(second->Title()), "nedefiniran makro");
  second->SetDocumentPath(folders_.Dir().File("lik.ql3"), true);
  ASSERT_EQ(second->ReadDocument(), 0);
  EXPECT_EQ(Cp1250ToUtf8(second->Title()), "makro(AB)-->(BC)");
}

}  // namespace
