#include "space/TKestRMWin.h"

#include <cmath>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "resources/Resources.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "shell/TGenDlg.h"
#include "space/SpaceSteps.h"
#include "space/TPolyLibDlg.h"
#include "space/solids/PolyhedronTable.h"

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
      {CM_POLYHEDRA_LIBRARY, &TKestRMWin::CmPolyhedraLibrary, nullptr},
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

void TKestRMWin::CmPolyhedraLibrary() {
  if (polyLib_ == nullptr) {
    polyLib_ = std::make_unique<TPolyLibDlg>(*this);
    if (!polyLib_->Create()) {
      polyLib_.reset();
      return;
    }
  }
  polyLib_->ShowDialog();
  polyLib_->RefreshUndoButton();
}

void TKestRMWin::CleanupWindow() {
  if (polyLib_ != nullptr) polyLib_->Destroy();
  polyLib_.reset();
  TKestQWin::CleanupWindow();
}

short TKestRMWin::RunLibraryStep(const ConstructionStep& step) {
  const int first = Points().LastPoint() + 1;
  // A failure has shown its message and left nothing behind.
  const short status = RunNewStep(step);
  if (status > 0) return status;
  for (int i = first; i <= Points().LastPoint(); ++i) {
    PointLabelRecord& label = Points().LabelRecord(i);
    label.shown = 0;
    label.marker = 0;
  }
  Invalidate();
  return status;
}

short TKestRMWin::DrawLibraryPolyhedron(int code, const std::string& edge, int colour, int variant, int centre) {
  const PolyhedronTable* table = FindPolyhedronTable(code, variant != 0);
  if (table == nullptr) return ERR_NO_EXECUTOR;
  if (!Space().HasRoomForPoints(LibraryVertexCount(*table)) || !Space().HasRoomForFaces(LibraryFaceCount(*table))) {
    ShowStatus(ERR_DOMAIN_EXHAUSTED);
    return ERR_DOMAIN_EXHAUSTED;
  }
  ConstructionStep step;
  NewConstructionStep(step, static_cast<StepCode>(code), static_cast<short>(centre));
  step.variant = static_cast<unsigned char>(variant != 0 ? 1 : 0);
  step.reals[5] = colour + 1;
  SetStepTextPiece(step, 0, edge);
  const short status = RunLibraryStep(step);
  if (status == 0 && !IsConvexLibraryCode(code) && RenderSettings().assumedConvexity) {
    RenderSettings().assumedConvexity = false;
    RefreshMenuChecks(true);
    InvalidateLayer(1);
    Invalidate();
  }
  return status;
}

short TKestRMWin::DrawLibraryPrism(int code, const std::string& edge, int n, int colour, int centre) {
  if ((code != STEP_PRISM && code != STEP_ANTIPRISM) || n < SOLID_MIN_SIDES || n > SOLID_MAX_SIDES) {
    ShowStatus(ERR_OUT_OF_RANGE);
    return ERR_OUT_OF_RANGE;
  }
  const int faces = code == STEP_PRISM ? n + 2 : 2 * n + 2;
  if (!Space().HasRoomForPoints(2 * n) || !Space().HasRoomForFaces(faces)) {
    ShowStatus(ERR_DOMAIN_EXHAUSTED);
    return ERR_DOMAIN_EXHAUSTED;
  }
  ConstructionStep step;
  NewConstructionStep(step, static_cast<StepCode>(code), static_cast<short>(n), 1, static_cast<short>(centre),
                      static_cast<short>(colour));
  SetStepTextPiece(step, 0, edge);
  SetStepTextPiece(step, 1, edge);
  // The height of the uniform antiprism of unit edge.
  const Real c = 2 * std::cos(PI / (2 * n));
  step.reals[0] = std::sqrt(1 - 1 / (c * c));
  return RunLibraryStep(step);
}
