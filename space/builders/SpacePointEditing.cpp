// Moving a point with its unit and editing the typed coordinates of a point made from them.
#include <string>

#include "figure/StepCodes.h"
#include "resources/Resources.h"
#include "shell/TGenDlg.h"
#include "space/TCoordDlg.h"
#include "space/TKestQWin.h"

namespace {

// The three coordinates of XYZEDIT, each at most 40 characters.
constexpr std::size_t kCoordinateBuffer = STEP_TEXT_PIECE_SIZE;

// XYZEDIT with its caption: "koordinate od" and the point's label.
class TPointTextsDlg : public TGenDlg {
 public:
  TPointTextsDlg(Window* parent, std::string caption, std::string* texts)
      : TGenDlg(parent, DialogName{"XYZEDIT"}, kCoordinateBuffer, {&texts[0], &texts[1], &texts[2]}),
        caption_(std::move(caption)) {}

 protected:
  void SetupDialog() override {
    TGenDlg::SetupDialog();
    SetTitle(caption_);
  }

 private:
  std::string caption_;
};

}  // namespace

short TKestQWin::MovePointTo(int point, const Point3& target) {
  SpaceFigure& figure = Space();
  if (!figure.PointExists(point)) return ERR_NOT_FOUND;
  const Point3 shift = target - figure.Position(point);
  const short group = Points().Definition(point).group;
  for (int i = 0; i <= Points().LastPoint(); ++i) {
    if (!figure.PointExists(i)) continue;
    const bool moves = group == 0 ? i == point : (group < 0 || Points().Definition(i).group == group);
    if (moves) figure.SetPosition(i, figure.Position(i) + shift);
  }
  // The replay reads the moved positions back from the slots of free points and solid anchors.
  figure.RebuildFigure(nullptr);
  ReprojectAndRedraw(false);
  return 0;
}

short TKestQWin::EditAbsolutePointCoordinates(int point) {
  SpaceFigure& figure = Space();
  if (!figure.PointExists(point) || Points().Definition(point).group > 0) return ERR_CANNOT_EDIT;
  // The step that made the point: the figure replayed a step at a time until the point is there.
  figure.BeginReplay(nullptr);
  int maker = -1;
  for (int index = 0; !figure.PointExists(point) && figure.ReplayNextStep(); ++index) maker = index;
  figure.FinishReplay();
  const StepList& done = History().DoneList();
  if (maker < 0 || maker >= static_cast<int>(done.size()) || done[static_cast<std::size_t>(maker)].code != STEP_POINT_XYZ) {
    return ERR_CANNOT_EDIT;
  }
  const ConstructionStep& made = done[static_cast<std::size_t>(maker)];
  std::string texts[3] = {StepTextPiece(made, 0), StepTextPiece(made, 1), StepTextPiece(made, 2)};
  const std::string caption = CaptionWithLabel(DialogName{"XYZEDIT"}, Points().PointLabelText(point));
  TPointTextsDlg dialog(this, caption, texts);
  if (dialog.Execute() != kIdOk) return 0;
  bool changed = false;
  History().SetCurrentToDone(maker);
  ConstructionStep* step = History().CurrentStep();
  if (step != nullptr && texts[0].empty() && texts[1].empty() && texts[2].empty()) {
    // No texts: the point becomes movable where it is.
    step->operands[0] = 0;
    changed = true;
  } else if (step != nullptr) {
    short status = 0;
    for (int k = 0; k < 3 && status == 0; ++k) {
      Real value = 0;
      status = Evaluator().EvaluateNumber(std::string_view(texts[k]), value);
      if (status < 0) status = ERR_UNINTELLIGIBLE;
    }
    if (status == 0) {
      for (int k = 0; k < 3; ++k) SetStepTextPiece(*step, k, texts[k]);
      step->operands[0] = -1;
      changed = true;
    } else {
      ShowStatus(status);
    }
  }
  History().ClearCurrent();
  if (changed) SetModified();
  figure.RebuildFigure(nullptr);
  if (changed) {
    ProjectAllPoints(point);
    InvalidateLayer(kBackgroundLayer);
    Invalidate();
  }
  return 0;
}

void TKestQWin::EditPointCoordinates(int point) {
  if (!Space().PointExists(point)) return;
  TCoordDlg dialog(*this, point);
  dialog.Execute();
}
