// What the space document window adds to the view layers below it: the selected face of the faces dialog drawn
// highlighted over the picture, printing, the mouse on points with the vertex tool, and the face colour picked
// for the faces dialog turned into a step.
#include <climits>
#include <cstdlib>

#include "base/StatusCodes.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "platform/Input.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "space/RoundSurfaceDialogs.h"
#include "space/model/RoundSurfaces.h"
#include "space/SpacePainter.h"
#include "space/TFaceDlg.h"
#include "space/TKestRMWin.h"

namespace {

// A click takes the nearest point within this many pixels (each way).
constexpr int kPickPixels = 5;
// The face the faces dialog has selected is outlined in palette colour 4 (red), two pixels wide.
constexpr short kHighlightColour = 4;
constexpr short kHighlightWidth = 2;
// The colour picker reports a face colour, a round surface's fill and its outline colour with these kinds.
constexpr int32_t kFaceColourKind = 4;
constexpr int32_t kSurfaceFillKind = 5;
constexpr int32_t kSurfacePenKind = 6;

// Sets a flag for as long as it lives, then gives it back its value.
class ScopedFlag {
 public:
  explicit ScopedFlag(bool& flag) : flag_(flag), kept_(flag) { flag_ = true; }
  ~ScopedFlag() { flag_ = kept_; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

 private:
  bool& flag_;
  bool kept_;
};

}  // namespace

void TKestRMWin::PaintOverlay(Canvas& canvas, int flags) {
  // The faces dialog's face is marked on the screen only, never on paper or in an exported picture.
  if (!exportingPicture_ && !History().DoneList().empty() && FaceDialogShown()) {
    const int selected = faceDlg_->CurrentFace();
    if (faceDlg_->ValidFace(selected)) {
      Face& face = Space().FaceAt(selected);
      const Face kept = face;
      face.flag = 1;
      face.pen = PenSpec{kHighlightColour, kHighlightWidth, 0};
      PrepareVisibility();
      SpacePainter(*this, canvas).DrawFaceFilled(selected);
      face = kept;
    }
  }
  TKestQWin::PaintOverlay(canvas, flags);
}

void TKestRMWin::DrawOnMetafile(DeviceContext& dc) {
  const ScopedFlag exporting(exportingPicture_);
  ProjectAllPoints(-1);
  TKestQWin::DrawOnMetafile(dc);
}

void TKestRMWin::DrawPointsAndTexts(Canvas& canvas) {
  const ScopedFlag exporting(exportingPicture_);
  TKestQWin::DrawPointsAndTexts(canvas);
}

bool TKestRMWin::DrawOnPrinter(DeviceContext& dc, const PicturePlacement& picture) {
  // An empty figure prints nothing and is still a page well printed.
  if (History().DoneList().empty()) return true;
  const ScopedFlag exporting(exportingPicture_);
  ProjectAllPoints(-1);
  return TKestQWin::DrawOnPrinter(dc, picture);
}

void TKestRMWin::PopView() {
  TKestQWin::PopView();
  ProjectAllPoints(-1);
  InvalidateLayer(kFigureLayer);
  Invalidate();
}

int TKestRMWin::PointAtPixel(int x, int y) const {
  int best = -1;
  int bestDistance = INT_MAX;
  for (int i = 0; i <= Points().LastPoint(); ++i) {
    if (!Space().PointExists(i)) continue;
    int32_t px = 0, py = 0;
    ProjectToPixel(Space().Position(i), px, py);
    const int distance = std::max(std::abs(px - x), std::abs(py - y));
    if (distance <= kPickPixels && distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

void TKestRMWin::OnMouseDown(const MouseEvent& event) {
  // A click while the solids turn only stops them: the tools work on the figure as it stands.
  if (rotating_) {
    EndRotation(true);
    return;
  }
  if (MouseToolMode() != CM_TOOL_DRAG_VERTEX) {
    TKestQWin::OnMouseDown(event);
    return;
  }
  const int point = PointAtPixel(event.x, event.y);
  if (point < 0) return;
  if (event.button == MouseButton::Left) {
    // A point of no unit is placed by its construction and cannot be moved by hand.
    if (Points().Definition(point).group < 0) {
      ShowStatus(ERR_CANNOT_MOVE_POINT);
      return;
    }
    EditPointCoordinates(point);
  } else if (event.button == MouseButton::Right) {
    const short status = EditAbsolutePointCoordinates(point);
    if (status > 0) ShowStatus(status);
  }
}

void TKestRMWin::ColorSlotChanged(int32_t refreshKind) {
  if (refreshKind == kSurfaceFillKind || refreshKind == kSurfacePenKind) {
    RoundSurfaceColourPicked(refreshKind == kSurfaceFillKind);
    return;
  }
  if (refreshKind != kFaceColourKind) {
    TKestQWin::ColorSlotChanged(refreshKind);
    return;
  }
  // A colour picked while the faces dialog is hidden only changes the colour slot.
  if (!FaceDialogShown() || !faceDlg_->ValidFace(faceDlg_->CurrentFace())) return;
  const int index = faceDlg_->CurrentFace();
  const Face& face = Space().FaceAt(index);
  ConstructionStep step;
  NewConstructionStep(step, STEP_FACE_COLOUR, static_cast<short>(index), *faceDlg_->CurrentColour());
  // The vertices follow the face index and the colour, their count in the last operand.
  for (int k = 0; k < face.vertexCount && 2 + k < kFaceCountOperand; ++k) step.operands[2 + k] = face.vertices[k];
  step.operands[kFaceCountOperand] = face.vertexCount;
  char labelsText[256];
  TextBuffer labels(labelsText);
  Points().AppendFaceLabels(labels, face, 0);
  SetStepTextPiece(step, 0, std::string(labels.View()));
  SetStepTextPiece(step, 1, ColorName(*faceDlg_->CurrentColour()));
  RunCreatingStep(step, Needs(0, 0, 0), AfterStep::Repaint, true);
}

void TKestRMWin::PickRoundSurfaceColour(int surface, bool fill) {
  if (surface < 0 || surface > Space().LastRoundSurface()) return;
  const RoundSurface& s = Space().RoundSurfaceAt(surface);
  surfaceColour_ = fill ? s.fillColour : s.pen.color;
  OpenColorPicker(fill ? STR_FILL_CAPTION : STR_PEN_COLOUR_CAPTION, &surfaceColour_,
                  fill ? kSurfaceFillKind : kSurfacePenKind, nullptr);
}

void TKestRMWin::RoundSurfaceColourPicked(bool fill) {
  // A pick while the curved-surface editor is hidden changes no surface.
  if (curvesDialog_ == nullptr || !curvesDialog_->IsCreated() || curvesDialog_->IsHidden()) return;
  const int index = curvesDialog_->Selected();
  if (index < 0) return;
  const RoundSurface& s = Space().RoundSurfaceAt(index);
  if (s.exists == 0) return;
  ConstructionStep step;
  // The surface is found again by its id, whatever its index is at a later replay.
  NewConstructionStep(step, fill ? STEP_FILL_COLOUR : STEP_TRACE_COLOUR, static_cast<short>(index), surfaceColour_,
                      static_cast<short>(RoundSurfaceId(s)));
  if (!fill) {
    // The outline step also names the surface by its defining points and radii.
    for (int k = 0; k < 4; ++k) step.operands[3 + k] = s.points[k];
    for (int k = 1; k < 4; ++k) step.reals[k - 1] = s.r[k];
  }
  RunCreatingStep(step, Needs(0, 0, 0), AfterStep::Repaint, true);
}
