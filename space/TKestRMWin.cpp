#include "space/TKestRMWin.h"

#include <cmath>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "resources/Resources.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "shell/TGenDlg.h"
#include "space/SpaceSteps.h"

namespace {

constexpr std::size_t kTextBuffer = STEP_TEXT_PIECE_SIZE;
constexpr int kFirstRadio = 251;
constexpr int kRadios = 3;

// The pyramid dialog: three edits and the radio buttons that say what the third one gives.
class TPyramidDlg : public TGenDlg {
 public:
  TPyramidDlg(Window* parent, std::string* texts, int* mode)
      : TGenDlg(parent, DialogName{"PYRAM"}, kTextBuffer, {&texts[0], &texts[1], &texts[2]}), mode_(mode) {}

 protected:
  void SetupDialog() override {
    TGenDlg::SetupDialog();
    for (int k = 0; k < kRadios; ++k) SetChecked(kFirstRadio + k, *mode_ == k + 1);
  }
  void TransferOut() override {
    TGenDlg::TransferOut();
    for (int k = 0; k < kRadios; ++k) {
      if (IsChecked(kFirstRadio + k)) *mode_ = k + 1;
    }
  }

 private:
  int* mode_;
};

}  // namespace

TKestRMWin::TKestRMWin(Window* parent, const std::string& title) : CommandLayer(parent, title) {
  AssignMenu(MenuName{"KES3MENU"});
  LoadAccelerators(AcceleratorName{"KES3MENU"});
  SetMainHelpName("QL3HELP");
  SetFileKind(SPACE_FILE_KIND, SPACE_FILE_VERSION);
  SetSettingsFileName("quelmar3.ini");
  SetDocumentFilter(ResourceStringOrEmpty(STR_SPACE_FILE_FILTER), "ql3");
  keptTitle_ = Figure().Title();
}

TKestRMWin::~TKestRMWin() = default;

CommandTable<TKestRMWin> TKestRMWin::Commands() {
  static constexpr CommandEntry<TKestRMWin> kTable[] = {
      {CM_CUBOID, &TKestRMWin::CmCuboid, nullptr},
      {CM_PRISM, &TKestRMWin::CmPrism, nullptr},
      {CM_PYRAMID, &TKestRMWin::CmPyramid, nullptr},
  };
  return kTable;
}

void TKestRMWin::CmCuboid() {
  constexpr int kPoints = 8;
  constexpr int kFaces = 6;
  if (!Space().HasRoomForPoints(kPoints) || !Space().HasRoomForFaces(kFaces)) {
    ShowStatus(ERR_DOMAIN_EXHAUSTED);
    return;
  }
  std::string edges[3] = {"3.0", "2.0", "6.0"};
  TGenDlg dialog(this, DialogName{"BLOCK"}, kTextBuffer, {&edges[0], &edges[1], &edges[2]});
  if (dialog.Execute() != kIdOk) return;
  ConstructionStep step;
  NewConstructionStep(step, STEP_CUBOID);
  step.operands[3] = SolidColour();
  for (int k = 0; k < 3; ++k) SetStepTextPiece(step, k, edges[k]);
  RunNewStep(step);
}

void TKestRMWin::CmPrism() { RunPrismOrPyramid(false); }

void TKestRMWin::CmPyramid() { RunPrismOrPyramid(true); }

short TKestRMWin::ReadSides(const std::string& text, int& n) {
  Real value = 0;
  if (Evaluator().EvaluateNumber(std::string_view(text), value) != 0 || !std::isfinite(value) ||
      std::fabs(value - std::round(value)) > 1e-9L) {
    return ERR_UNINTELLIGIBLE;
  }
  if (value < SOLID_MIN_SIDES || value > SOLID_MAX_SIDES) return ERR_DOMAIN_EXHAUSTED;
  n = static_cast<int>(std::lround(value));
  return 0;
}

void TKestRMWin::RunPrismOrPyramid(bool pyramid) {
  std::string* texts = pyramid ? pyramidTexts_ : prismTexts_;
  std::string typed[3] = {texts[0], texts[1], texts[2]};
  int mode = pyramidMode_;
  if (pyramid) {
    TPyramidDlg dialog(this, typed, &mode);
    if (dialog.Execute() != kIdOk) return;
  } else {
    TGenDlg dialog(this, DialogName{"PRISM"}, kTextBuffer, {&typed[0], &typed[1], &typed[2]});
    if (dialog.Execute() != kIdOk) return;
  }
  for (int k = 0; k < 3; ++k) texts[k] = typed[k];
  if (pyramid) pyramidMode_ = mode;
  int n = 0;
  short status = ReadSides(typed[0], n);
  if (status == 0) {
    const int points = pyramid ? n + 1 : 2 * n;
    const int faces = pyramid ? n + 1 : n + 2;
    if (!Space().HasRoomForPoints(points) || !Space().HasRoomForFaces(faces)) status = ERR_DOMAIN_EXHAUSTED;
  }
  if (status != 0) {
    ShowStatus(status);
    return;
  }
  ConstructionStep step;
  NewConstructionStep(step, pyramid ? STEP_PYRAMID : STEP_PRISM, static_cast<short>(n));
  step.operands[3] = SolidColour();
  if (pyramid && mode == 2) step.variant = 1;
  if (pyramid && mode == 3) step.operands[1] = 1;
  SetStepTextPiece(step, 0, typed[1]);
  SetStepTextPiece(step, 1, typed[2]);
  RunNewStep(step);
}
