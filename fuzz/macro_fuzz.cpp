// Documents loaded into a macro window and applied to its target, then taken back: the macro window either refuses
// the document and stays as it was, or takes it; a macro it defines is applied to the target with the targets the
// window proposes, and F6 takes the application back. Whatever happens, the target's document comes back byte for
// byte as it was (a failed application puts it back itself), and the target stays the macro window's target.
// The first byte picks the plane or the hyperbolic pair of windows.
#include "fuzz/support/FuzzSupport.h"
#include "figure/ConstructionStep.h"
#include "figure/StepCodes.h"
#include "plane/TKest2Win.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct MacroPair {
  TKest2Win* target = nullptr;
  TKest2Win* macro = nullptr;
};

HeadlessBackend& Headless() { return static_cast<HeadlessBackend&>(CurrentBackend()); }

ConstructionStep Step(StepCode code, std::initializer_list<short> operands, std::initializer_list<const char*> texts) {
  ConstructionStep step;
  NewConstructionStep(step, code);
  int k = 0;
  for (short operand : operands) step.operands[k++] = operand;
  int piece = 0;
  for (const char* text : texts) SetStepTextPiece(step, piece++, text);
  return step;
}

// A target with five points (a triangle, a point on a side and one more) and its macro window, in a frame that
// owns both as the main frame does.
MacroPair MakePair(int hyperbolic) {
  static Window* frame = [] {
    UseHeadlessProgram();
    auto* made = new Window(nullptr, "fuzz", WindowKind::Frame);
    made->Create();
    return made;
  }();
  MacroPair pair;
  pair.target = frame->Adopt(std::make_unique<TKest2Win>(frame, "fuzz", hyperbolic));
  pair.target->readSettings = false;
  pair.target->SetWriteSettings(false);
  pair.target->Create();
  pair.target->SetFrame({0, 0, 200, 160});
  const char* xs[] = {"0", "0.4", "0.1", "-0.3", "0.2"};
  const char* ys[] = {"0", "0", "0.5", "0.2", "-0.4"};
  for (int i = 0; i < 5; ++i) {
    Require(pair.target->ExecuteStep(Step(STEP_POINT_FROM_COORDINATES, {-1}, {xs[i], ys[i]})) == 0,
            "the target's figure is built");
  }
  Require(pair.target->ExecuteStep(Step(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0}, {})) == 0, "the target's segment");
  pair.target->ExecuteCommand(CM_OPEN_MACRO_WINDOW);
  for (const auto& child : frame->Children()) {
    auto* window = dynamic_cast<TKest2Win*>(child.get());
    if (window != nullptr && window->IsMacroWindow() && window->MacroTarget() == pair.target) pair.macro = window;
  }
  Require(pair.macro != nullptr, "the target opens its macro window");
  pair.macro->readSettings = false;
  pair.macro->SetWriteSettings(false);
  return pair;
}

std::vector<uint8_t> Saved(TKest2Win& window, const std::string& path) {
  window.SetDocumentPath(path, true);
  Require(window.WriteDocument(), "the window's document is saved");
  return FileBytes(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const MacroPair pairs[] = {MakePair(0), MakePair(1)};
  if (size < 1) return 0;
  const MacroPair& pair = pairs[data[0] & 1u];
  const std::string input = ScratchFile("input");
  PutFile(input, data + 1, size - 1);

  const std::vector<uint8_t> target = Saved(*pair.target, ScratchFile("target"));
  const std::vector<uint8_t> before = Saved(*pair.macro, ScratchFile("before"));
  const std::string title = pair.macro->Title();
  pair.macro->SetDocumentPath(input, true);
  if (pair.macro->LoadDocument() != 0) {
    Require(pair.macro->Title() == title, "a refused document leaves the caption as it was");
    Require(Saved(*pair.macro, ScratchFile("after")) == before, "a refused document leaves the window as it was");
  } else {
    Require(pair.macro->IsMacroWindow() && pair.macro->MacroTarget() == pair.target,
            "a macro window keeps its target whatever it reads");
    // F5 with the targets proposed (the target's last points), then F6.
    Headless().QueueDialog(DialogScript("ONEINPUT").Press(1));
    if (pair.macro->PrepareMacroMapping(false) == 0 && pair.macro->ApplyMacro() == 0) {
      Require(pair.macro->UndoMacro() == 0, "F6 takes back an application just made");
    }
    Headless().ForgetPromptRecords();
  }
  Require(Saved(*pair.target, ScratchFile("target")) == target, "the target's document is as it was");
  Require(pair.macro->MacroMarks().empty(), "no application is left standing");
  return 0;
}
