/*
 * Connects the controls of the round surface dialogs with the space window, which does the
 * constructing, deleting and repainting. The dialogs read labels or list selections, check them
 * against the figure and call the window, or report a status code when the input does not fit. In
 * the surface lists a line's number is the surface's index in the figure, so a list has to be
 * refilled when the surfaces change. The intersection dialogs keep the step codes of what they
 * made in order to undo it, while the surface editor searches the window's list of done steps.
 */
#include "space/RoundSurfaceDialogs.h"

#include <string>

#include "base/StatusCodes.h"
#include "docwin/TColWin.h"
#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "space/model/RoundSurfaces.h"
#include "space/TKestRMWin.h"

namespace {

// Each typed label or radius is read as at most 39 characters, the segment as at most 19.
constexpr int kEditLength = 39;
constexpr int kSegmentLength = 19;
// The list lines are as wide as a description.
constexpr std::size_t kLineLength = 255;

// The chosen surface drawn over the window in red; a deleted one is not drawn.
void ShowChosenSurface(TKestRMWin& window, int surface) {
  // The range test has to come before the lookup: it turns away a negative selection and a line
  // left over from a longer list.
  if (surface < 0 || surface > window.Space().LastRoundSurface()) return;
  if (window.Space().RoundSurfaceAt(surface).exists == 0) return;
  window.RedrawWithSurfaceHighlighted(surface);
}

}  // namespace

TSphDlg::TSphDlg(TKestRMWin& window) : TDlg(&window, DialogName{"SPHERE"}), window_(window) {}

void TSphDlg::SetupDialog() {
  TDlg::SetupDialog();
  for (const ControlId id : {SPHERE::CENTRE, SPHERE::RADIUS, SPHERE::POLE}) SetTextLimit(id, kEditLength);
  const int last = window_.Points().LastPoint();
  // The point with the highest number is offered as the centre; without points last is -1 and the
  // field stays empty.
  SetControlText(SPHERE::CENTRE, last >= 0 ? window_.Points().PointLabelText(last) : "");
  SetControlText(SPHERE::RADIUS, "1.00");
  SetControlText(SPHERE::POLE, "");
  SetChecked(SPHERE::BY_RADIUS, true);
  SetChecked(SPHERE::BY_POLE, false);
}

bool TSphDlg::HandleButton(ControlId id) {
  if (id == SPHERE::APPLY) {
    window_.MakeSphereFromCentre(ControlText(SPHERE::CENTRE), ControlText(SPHERE::RADIUS), ControlText(SPHERE::POLE),
                                 IsChecked(SPHERE::BY_RADIUS));
    return true;
  }
  if (id == SPHERE::UNDO) {
    // No record is kept here of the spheres made; the window is only given the kind of step to
    // undo.
    window_.UndoRedoStep(STEP_SPHERE_CENTRE_RADIUS);
    return true;
  }
  return false;
}

void TSphDlg::OnControlChanged(ControlId id) {
  // Only the button that has just been checked is acted on. Clearing the other one below therefore
  // cannot set the first one back, even if it is reported as a change too.
  if ((id != SPHERE::BY_RADIUS && id != SPHERE::BY_POLE) || !IsChecked(id)) return;
  // The two choices stand in rows of their own: one excludes the other.
  const bool radius = id == SPHERE::BY_RADIUS;
  SetChecked(radius ? SPHERE::BY_POLE : SPHERE::BY_RADIUS, false);
  FocusControl(radius ? SPHERE::RADIUS : SPHERE::POLE);
}

TInterDlg::TInterDlg(TKestRMWin& window, const char* resource)
    : TDlg(&window, DialogName{resource}), window_(window) {
  // A starting set only: a derived constructor that calls Accept replaces it.
  Accept({ROUND_CYLINDER, ROUND_SPHERE});
}

// Replaces the whole set instead of adding to it. The kinds index the array unchecked, so each
// must lie in 0 to kKinds - 1.
void TInterDlg::Accept(std::initializer_list<short> kinds) {
  accepted_.fill(false);
  for (const short kind : kinds) accepted_[static_cast<std::size_t>(kind)] = true;
}

void TInterDlg::SetupDialog() {
  TDlg::SetupDialog();
  Refill();
}

void TInterDlg::FillList(ControlId list) {
  ClearList(list);
  const SpaceFigure& figure = window_.Space();
  for (int i = 0; i <= figure.LastRoundSurface(); ++i) {
    const bool accepted = Accepts(figure.RoundSurfaceAt(i).kind);
    AddListItem(list, accepted ? DescribeRoundSurface(figure, i, kLineLength)
                               : std::string(ResourceString(STR_NOT_APPLICABLE)));
  }
}

void TInterDlg::Refill() { FillList(SURFACE_PICK::SURFACES); }

void TInterDlg::OnControlChanged(ControlId id) {
  if (id == SURFACE_PICK::SURFACES || id == SURFACE_PICK::SECOND_SURFACES) ShowChosenSurface(window_, SelectedListItem(id));
}

bool TInterDlg::HandleButton(ControlId id) {
  if (id == SURFACE_PICK::APPLY) {
    Apply();
    return true;
  }
  if (id == SURFACE_PICK::UNDO) {
    // The newest step made from this dialog is undone first. With an empty stack the button does
    // nothing but still counts as handled.
    if (!undo_.empty()) {
      window_.UndoRedoStep(undo_.back());
      undo_.pop_back();
    }
    return true;
  }
  return id == SURFACE_PICK::HELP;
}

TSegIntDlg::TSegIntDlg(TKestRMWin& window) : TInterDlg(window, "SEGSURF") {
  Accept({ROUND_CYLINDER, ROUND_FRUSTUM, ROUND_CONE, ROUND_SPHERE, ROUND_HEMISPHERE, ROUND_SPHERE_SEGMENT, ROUND_DISK});
}

void TSegIntDlg::Apply() {
  std::string text = ControlText(SURFACE_PICK::SEGMENT).substr(0, kSegmentLength);
  // The parser gets a copy, so the window later receives the text as it was typed, apart from the
  // cut in length.
  std::string parsed = text;
  short ends[3] = {-1, -1, -1};
  const int found = window_.Points().ParseExistingPoints(parsed, ends, 2);
  short status = 0;
  int surface = -1;
  if (ListCount(SURFACE_PICK::SURFACES) == 0) {
    status = ERR_NOTHING_TO_DO;
  } else {
    status = found == 2 ? short{0} : ERR_NOT_FOUND;
    // A single surface needs no selection. With more, a missing selection replaces a label error:
    // an unknown label and no chosen line report ERR_CHOOSE, not ERR_NOT_FOUND.
    surface = ListCount(SURFACE_PICK::SURFACES) == 1 ? 0 : SelectedListItem(SURFACE_PICK::SURFACES);
    if (surface < 0) status = ERR_CHOOSE;
  }
  // A status of 0 guarantees surface >= 0 here, which the lookup needs.
  if (status == 0 && !Accepts(window_.Space().RoundSurfaceAt(surface).kind)) status = ERR_WRONG_MATCH;
  if (status != 0) {
    window_.ReportStatus(status);
    return;
  }
  const StepCode code = window_.MakeSegmentSurfaceIntersection(text, ends[0], ends[1], surface);
  // Only a positive code is remembered, so undo skips attempts that gave no step.
  if (code > 0) undo_.push_back(code);
}

TSurfIntDlg::TSurfIntDlg(TKestRMWin& window) : TInterDlg(window, "SURFINT") {
  Accept({ROUND_CYLINDER, ROUND_FRUSTUM, ROUND_CONE, ROUND_SPHERE, ROUND_DISK});
}

void TSurfIntDlg::Refill() {
  FillList(SURFACE_PICK::SURFACES);
  FillList(SURFACE_PICK::SECOND_SURFACES);
}

void TSurfIntDlg::Apply() {
  int a = SelectedListItem(SURFACE_PICK::SURFACES);
  int b = SelectedListItem(SURFACE_PICK::SECOND_SURFACES);
  const SpaceFigure& figure = window_.Space();
  short status = a < 0 || b < 0 ? ERR_CHOOSE_TWO : short{0};
  // Puts the sphere in a, as the calls below expect. With a cylinder as a = 3 and a sphere as b =
  // 1, the swap gives a = 1 and b = 3. If a is still no sphere afterwards, neither of the two was
  // one. The status test keeps negative selections away from the lookups.
  if (status == 0 && figure.RoundSurfaceAt(a).kind != ROUND_SPHERE) std::swap(a, b);
  if (status == 0 && figure.RoundSurfaceAt(a).kind != ROUND_SPHERE) status = ERR_SPHERE_NEEDED;
  if (status == 0 && !Accepts(figure.RoundSurfaceAt(b).kind)) status = ERR_WRONG_MATCH;
  if (status != 0) {
    window_.ReportStatus(status);
    return;
  }
  const short kind = figure.RoundSurfaceAt(b).kind;
  // Each pairing has its own construction and step code, and the code is pushed only when the
  // construction reports success.
  if (IsMantleKind(kind)) {
    if (window_.MakeSphereCylinderIntersection(a, b)) undo_.push_back(STEP_SPHERE_CYLINDER_INTERSECTION);
  } else if (kind == ROUND_SPHERE) {
    if (window_.MakeSphereSphereIntersection(a, b)) undo_.push_back(STEP_SPHERE_SPHERE_INTERSECTION);
  } else if (kind == ROUND_DISK) {
    if (window_.MakeSphereDiskIntersection(a, b)) undo_.push_back(STEP_SPHERE_DISK_INTERSECTION);
  }
  window_.RefreshDialogs();
}

TCurvDlg::TCurvDlg(TKestRMWin& window) : WindowDialog(window, DialogName{"CURVS"}) {}

DialogButtons<TCurvDlg> TCurvDlg::Buttons() {
  // Static, so that the table still exists after the function returns.
  static constexpr DialogButton<TCurvDlg> kButtons[] = {{CURVS::FILL, &TCurvDlg::ChooseFillColour},
                                                        {CURVS::PEN, &TCurvDlg::ChoosePenColour},
                                                        {CURVS::TRANSPARENT, &TCurvDlg::ToggleTransparent},
                                                        {CURVS::DELETE, &TCurvDlg::DeleteSelected},
                                                        {CURVS::UNDO_DELETE, &TCurvDlg::UndoDelete},
                                                        {CURVS::LABELS, &TCurvDlg::ShowAllLabels}};
  return kButtons;
}

void TCurvDlg::SetupDialog() {
  TDlg::SetupDialog();
  Refill();
}

void TCurvDlg::Refill() {
  ClearList(CURVS::SURFACES);
  const SpaceFigure& figure = window_.Space();
  int first = -1;
  for (int i = 0; i <= figure.LastRoundSurface(); ++i) {
    const bool exists = figure.RoundSurfaceAt(i).exists != 0;
    std::string line = exists ? std::string() : std::string(ResourceString(STR_DELETED_MARK)) + ": ";
    AddListItem(CURVS::SURFACES, line + DescribeRoundSurface(figure, i, kLineLength));
    if (exists && first < 0) first = i;
  }
  if (ListCount(CURVS::SURFACES) > 0) SelectListItem(CURVS::SURFACES, first < 0 ? 0 : first);
  RefreshButtons();
}

int TCurvDlg::Selected() const {
  const int line = SelectedListItem(CURVS::SURFACES);
  // The list may be longer than the figure's surfaces until it is refilled, so a line past the
  // last surface counts as none.
  return line >= 0 && line <= window_.Space().LastRoundSurface() ? line : -1;
}

// Without a selection the buttons keep their state. For a deleted surface only the undoing of the
// deletion is enabled among these five, for an existing one the reverse, with the fill button also
// depending on kind and display mode.
void TCurvDlg::RefreshButtons() {
  const int i = Selected();
  if (i < 0) return;
  const RoundSurface& s = window_.Space().RoundSurfaceAt(i);
  const bool exists = s.exists != 0;
  const int16_t mode = window_.RenderSettings().displayMode;
  // Kinds numbered below ROUND_DISK can be filled, and a disk unless it is only its circle; this
  // relies on the order of the kind constants.
  const bool fillable = s.kind < ROUND_DISK || (s.kind == ROUND_DISK && s.variant != ROUND_DISK_CIRCLE_ONLY);
  EnableControl(CURVS::FILL, exists && mode != DISPLAY_HIDDEN_DOTTED && mode != DISPLAY_HIDDEN_SHOWN && fillable);
  EnableControl(CURVS::PEN, exists);
  EnableControl(CURVS::TRANSPARENT, exists);
  EnableControl(CURVS::DELETE, exists);
  EnableControl(CURVS::UNDO_DELETE, !exists);
}

void TCurvDlg::OnControlChanged(ControlId id) {
  if (id == CURVS::SURFACES) SelectRoundSurface();
}

void TCurvDlg::SelectRoundSurface() {
  const int i = Selected();
  if (i < 0) return;
  const RoundSurface& s = window_.Space().RoundSurfaceAt(i);
  // A deleted surface has no colours to pick, so the picker closes. For an existing one a picker
  // already on screen is redrawn, but none is opened.
  if (s.exists == 0) {
    window_.CloseColorPicker();
  } else {
    ShowChosenSurface(window_, i);
    if (TColWin* picker = window_.ColorPicker(); picker != nullptr && window_.ColorPickerShown()) {
      picker->InvalidateLayer(0);
      picker->Invalidate();
    }
  }
  RefreshButtons();
}

void TCurvDlg::ChooseFillColour() {
  if (const int i = Selected(); i >= 0) window_.PickRoundSurfaceColour(i, true);
}

void TCurvDlg::ChoosePenColour() {
  if (const int i = Selected(); i >= 0) window_.PickRoundSurfaceColour(i, false);
}

void TCurvDlg::DeleteSelected() {
  // The refill moves the selection to the first existing surface, so it runs only after a deletion
  // that succeeded.
  if (const int i = Selected(); i >= 0 && window_.DeleteRoundSurface(i)) Refill();
}

void TCurvDlg::ShowAllLabels() { window_.ShowAllLabels(0); }

void TCurvDlg::Cancel() {
  window_.CloseColorPicker();
  HideDialog();
  window_.Invalidate();
}

// Switching on goes through the window's MakeOpaque; switching off removes the recorded step
// instead. The step must match in code, variant 1 and surface index; if none does, nothing
// changes.
void TCurvDlg::ToggleTransparent() {
  const int i = Selected();
  if (i < 0 || window_.Space().RoundSurfaceAt(i).exists == 0) return;
  if (window_.Space().RoundSurfaceAt(i).transparent == 0) {
    window_.MakeOpaque(true, i);
    return;
  }
  const StepList& done = window_.History().DoneList();
  for (std::size_t k = 0; k < done.size(); ++k) {
    if (done[k].code == STEP_OPAQUE_FACES && done[k].variant == 1 && done[k].operands[0] == i) {
      window_.RemoveDoneStep(static_cast<int>(k));
      // Returns at once, since the removal may change the list being walked.
      return;
    }
  }
}

void TCurvDlg::UndoDelete() {
  const int i = Selected();
  if (i < 0 || window_.Space().RoundSurfaceAt(i).exists != 0) return;
  // Deletion steps are matched by the surface's id, not by its line as in ToggleTransparent. The
  // first match in the done list is removed, and the refill then shows the surface without its
  // mark.
  const int id = RoundSurfaceId(window_.Space().RoundSurfaceAt(i));
  const StepList& done = window_.History().DoneList();
  for (std::size_t k = 0; k < done.size(); ++k) {
    if (done[k].code == STEP_DELETE_ROUND_SURFACE && done[k].operands[0] == id) {
      window_.RemoveDoneStep(static_cast<int>(k));
      Refill();
      return;
    }
  }
}
