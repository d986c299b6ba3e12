// The space window's transformations: dilation, rotation, translation, reflection, translation along the normal
// of a plane and the repetition of the last one. Each command gathers and checks the texts of its dialog (the
// dilation and the translations through their typed-construction rows) and builds one step; the copy itself is the step's (space/model/steps/Transforms.cpp).
#include <string>

#include "base/StatusCodes.h"
#include "figwin/InputDialogs.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "resources/ControlIds.h"
#include "shell/TRadBtDlg.h"
#include "base/TextUtilities.h"
#include "space/model/CreatingStep.h"
#include "space/TCrossPDlg.h"
#include "space/model/SpaceSteps.h"
#include "space/SpaceTypedRows.h"
#include "space/TKestRMWin.h"

namespace {

constexpr std::size_t kFieldBuffer = 41;  // 40 characters a field
constexpr int kAxisModes = 4;
constexpr int kMostAxisPoints = 5;

// The rotation dialog opens with its fourth way of giving the axis chosen.
class TRotation3DDlg : public TRadBtDlg {
 public:
  TRotation3DDlg(Window* parent, int32_t* choice, std::string* texts)
      : TRadBtDlg(parent, DialogName{"ROT3D"}, choice, kFieldBuffer, {&texts[0], &texts[1], &texts[2]}) {}

 protected:
  void SetupDialog() override {
    TRadBtDlg::SetupDialog();
    SetChecked(ROT3D::AXIS_KINDS.At(0), false);
    SetChecked(ROT3D::AXIS_KINDS.At(kAxisModes - 1), true);
  }
};

}  // namespace

std::string TKestRMWin::FirstPointLabels(int n) const {
  char text[kFieldBuffer * 2] = {};
  TextBuffer out(text);
  Points().ListPointLabels(out, n);
  return out.Str();
}

std::string TKestRMWin::LastPointLabel() const { return Points().PointLabelText(Points().LastPoint()); }

int TKestRMWin::ReadTypedPoints(std::string text, short* out, int most) const {
  return Points().ParseExistingPoints(text, out, most);
}

short TKestRMWin::RunTransformStep(ConstructionStep& step) {
  // The images snap onto the points they meet unless the labels of the images are not to be kept.
  step.operands[TRANSFORM_SNAP_OPERAND] = static_cast<short>(History().KeepLabels() ? -1 : 1);
  return RunCreatingStep(step, StepNeeds{}, AfterStep::FitView, true);
}

short TKestRMWin::RunTransformRow(const TypedConstruction& row, int verticesField) {
  std::string texts[kTypedFieldsMax];
  ProposeTypedTexts(Figure(), row, texts);
  texts[verticesField] = DefaultVertexText();
  return RunTypedConstruction(*this, row, texts, [this](const ConstructionStep& typed) {
    ConstructionStep step = typed;
    return RunTransformStep(step);
  });
}

// An unknown centre is named, not passed over in silence.
void TKestRMWin::AskStretch() { RunTransformRow(SpaceTypedRows::kStretch, 0); }

void TKestRMWin::AskRotation() {
  if (Points().LastPoint() < 1) return;
  std::string texts[3] = {DefaultVertexText(), "72.0", FirstPointLabels(2)};
  int32_t mode = kAxisModes;
  TRotation3DDlg dialog(this, &mode, texts);
  if (dialog.Execute() != kIdOk) return;
  short axis[kMostAxisPoints + 1];
  const int found = ReadTypedPoints(texts[2], axis, kMostAxisPoints);
  // Ways 1, 2, 3 need 2, 3, 4 points, way 4 needs four.
  if ((mode < kAxisModes && found <= mode) || (mode == kAxisModes && found < kAxisModes)) {
    ShowStatus(ERR_UNINTELLIGIBLE);
    return;
  }
  ConstructionStep step;
  NewConstructionStep(step, STEP_ROTATION_3D, static_cast<short>(mode), axis[0], axis[1], found > 2 ? axis[2] : -1,
                      found > 3 ? axis[3] : -1);
  SetStepTextPiece(step, 0, texts[1]);
  SetStepTextPiece(step, 1, texts[0]);
  RunTransformStep(step);
}

void TKestRMWin::AskTranslation() {
  if (Points().LastPoint() < 1) return;
  RunTransformRow(SpaceTypedRows::kTranslation, 2);
}

void TKestRMWin::CmTranslateAlongNormal() {
  if (Points().LastPoint() < 2) return;
  RunTransformRow(SpaceTypedRows::kTranslationAlongNormal, 2);
}

void TKestRMWin::CmMirror3D() {
  if (Points().LastPoint() < 2) return;
  ShowInputDialog(InputDialogId::Mirror, {FirstPointLabels(3), DefaultVertexText(), "", "", ""});
}

void TKestRMWin::CmAgainSpace() {
  const StepList& done = History().DoneList();
  if (done.empty()) return;
  const StepCode code = done.back().code;
  if (code < STEP_TRANSLATE_ALONG_NORMAL || code > STEP_REFLECTION_3D) return;
  // The last transformation once more, on its own image. A repeat that fails is not kept.
  ConstructionStep step = done.back();
  step.sequence = -1;
  step.variant = 1;
  step.pointMark = -1;
  step.operands[TRANSFORM_SURFACE_ID_OPERAND] = -1;
  RunCreatingStep(step, StepNeeds{}, AfterStep::FitView, true);
}

void TKestRMWin::CmAltitudes3D() {
  const std::string line = Points().LastPoint() >= 1 ? FirstPointLabels(2) : "XX";
  ShowInputDialog(InputDialogId::SpaceAltitude, {line, LastPointLabel(), "", "", ""});
}

void TKestRMWin::CmPerpendicularToFaces() {
  const std::string plane = Points().LastPoint() >= 2 ? FirstPointLabels(3) : "XXX";
  ShowInputDialog(InputDialogId::PerpendicularToFace, {plane, LastPointLabel(), "", "", ""});
}

void TKestRMWin::CeAgainSpace(CommandState& state) const {
  const StepList& done = History().DoneList();
  state.enabled = !done.empty() && done.back().code >= STEP_TRANSLATE_ALONG_NORMAL &&
                  done.back().code <= STEP_REFLECTION_3D;
}

void TKestRMWin::CmNormalToPlane() {
  if (Points().LastPoint() < 2) return;
  std::string plane = FirstPointLabels(3);
  std::string length = "1.0";
  int choice = 2;
  TCrossPDlg dialog(this, &plane, &length, &choice, static_cast<int>(kFieldBuffer) - 1);
  if (dialog.Execute() != kIdOk) return;
  UpperCaseText(plane);
  short points[4];
  if (ReadTypedPoints(plane, points, 3) != 3) {
    ShowStatus(ERR_UNINTELLIGIBLE);
    return;
  }
  // Choice 1 erects BD of the typed length, choice 2 takes the cross product BC x BA as it is.
  ConstructionStep step;
  NewConstructionStep(step, STEP_PLANE_NORMAL, points[0], points[1], points[2], static_cast<short>(choice - 1));
  SetStepTextPiece(step, 0, length);
  SetStepTextPiece(step, 2, plane);
  if (RunCreatingStep(step, Needs(1, 1, 0), AfterStep::FitView, true) == 0) RefreshFaceDialog();
}

void TKestRMWin::OpenPiercingPointDialog() {
  if (!Space().HasRoomForPoints(1)) {
    ShowStatus(ERR_DOMAIN_EXHAUSTED);
    return;
  }
  const int n = Points().LastPoint();
  if (n < 2) return;
  // The segment between the two newest points, the plane of the first three.
  ShowInputDialog(InputDialogId::LinePlaneIntersection,
                  {Points().PointLabelText(n) + Points().PointLabelText(n - 1), FirstPointLabels(3), "", "", ""});
}

void TKestRMWin::CmCommonPerpendicular3D() {
  // The first and the newest segment (two-vertex faces) are offered as the two lines.
  std::string lines[2];
  int found = 0;
  for (int f = 0; f <= Space().LastFace() && found == 0; ++f) {
    const Face& face = Space().FaceAt(f);
    if (face.exists != 0 && face.vertexCount == 2) {
      lines[0] = Points().PointLabelText(face.vertices[0]) + Points().PointLabelText(face.vertices[1]);
      found = 1;
    }
  }
  for (int f = Space().LastFace(); f >= 0 && found == 1; --f) {
    const Face& face = Space().FaceAt(f);
    if (face.exists != 0 && face.vertexCount == 2) {
      lines[1] = Points().PointLabelText(face.vertices[0]) + Points().PointLabelText(face.vertices[1]);
      found = 2;
    }
  }
  ShowInputDialog(InputDialogId::CommonPerpendicular, {lines[0], lines[1], "", "", ""});
}

void TKestRMWin::CePiercingPoint(CommandState& state) const { state.enabled = Points().LastPoint() > 3; }

void TKestRMWin::CeCommonPerpendicular3D(CommandState& state) const { state.enabled = Space().LastFace() > 0; }
