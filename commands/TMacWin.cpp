/*
 * Defines macros as ranges of a figure's history and replays them from a macro window into the
 * target window it was opened for. PrepareMacroMapping first ties the macro's variables to target
 * points; ApplyMacro then rewrites each step through that mapping and executes it in the target,
 * so it relies on a mapping just prepared. Each successful application leaves two entries in
 * macroMarks_ and one kept state in applied_, which UndoMacro consumes from the back. The target
 * is reached through a weak token and is looked up anew for each operation, since it may close in
 * between.
 */
#include "commands/TMacWin.h"

#include <algorithm>

#include "base/Random.h"
#include "base/StatusCodes.h"
#include "commands/TMacDlg.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "figure/TextBuffer.h"
#include "platform/MessageBox.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/TInpDlg.h"

namespace {

// The labels of the proposed targets take at most this much room in the question.
constexpr std::size_t kTargetTextSize = 256;
// The most history text the definition dialog lists.
constexpr std::size_t kHistoryTextLimit = 64000;

// The sequence number of the last step of a figure's history, -1 for none.
short LastSequence(const TMacWin& window) {
  const StepList& done = window.History().DoneList();
  return done.empty() ? short{-1} : done.back().sequence;
}

// A macro window opens this much lower than its target per step of the random offset (0 to 4 steps).
constexpr int kMacroWindowDrop = 20;
constexpr int kDropSteps = 5;

// Holds only while the step codes from translation to glide reflection form one unbroken run of
// transformations.
bool TransformsPoints(StepCode code) { return code >= STEP_TRANSLATION && code <= STEP_GLIDE_REFLECTION; }

}  // namespace

TMacWin::TMacWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure)
    : CommandLayer(parent, title, std::move(figure)) {}

TMacWin::~TMacWin() { *lifetime_ = nullptr; }

CommandTable<TMacWin> TMacWin::Commands() {
  using Row = CommandEntry<TMacWin>;
  using W = TMacWin;
  static constexpr Row kTable[] = {
      {CM_DEFINE_MACRO, &W::CmDefineMacro, &W::CeDefineMacro},
      {CM_OPEN_MACRO_WINDOW, &W::CmOpenMacroWindow, &W::CeOpenMacroWindow},
      {CM_APPLY_MACRO, &W::CmApplyMacro, &W::CeApplyMacro},
      {CM_REAPPLY_MACRO, &W::CmReapplyMacro, &W::CeReapplyMacro},
      {CM_UNDO_MACRO, &W::CmUndoMacro, &W::CeUndoMacro},
  };
  return CommandTable<TMacWin>(kTable);
}

void TMacWin::CleanupWindow() {
  // Macro windows that target this window leave it alone from now on.
  *lifetime_ = nullptr;
  // The token is cleared before the base class cleans up, so a macro window that looks for its
  // target meanwhile already finds none.
  TKest11Win::CleanupWindow();
}

void TMacWin::ClearDocument() {
  TKest11Win::ClearDocument();
  macro_ = MacroDefinition();
  if (isMacroWindow_) UpdateMacroCaption();
}

void TMacWin::UpdateMacroCaption() {
  if (isMacroWindow_) {
    SetTitle(MacroCaptionText());
  } else {
    UpdateCaption(false);
  }
}

void TMacWin::UpdateCaption(bool saving, const char* extra) {
  if (isMacroWindow_ && !saving && extra == nullptr) {
    SetTitle(MacroCaptionText());
    return;
  }
  // An extra text given by the caller takes the place of the macro text. The base class is called
  // directly here, as this override would otherwise be entered again.
  if (!isMacroWindow_ && !saving && extra == nullptr && DefinesMacro()) {
    const std::string macro = "  " + MacroCaptionText();
    TKest11Win::UpdateCaption(false, macro.c_str());
    return;
  }
  TKest11Win::UpdateCaption(saving, extra);
}

void TMacWin::ShowHowMacrosApply() {
  MessageBox(this, ResourceStringOrEmpty(STR_MACRO_FROM_MACRO_WINDOW), ResourceStringOrEmpty(STR_MACRO),
             MessageBoxButtons::Ok);
}

void TMacWin::BecomeMacroWindowOf(TMacWin& target) {
  isMacroWindow_ = true;
  // The token is held weakly, so a macro window never keeps its target's token alive.
  target_ = target.lifetime_;
  // A macro window keeps no settings of its own.
  SetWriteSettings(false);
  SetTitle(ResourceStringOrEmpty(STR_MACRO));
}

TMacWin* TMacWin::MacroTarget() const {
  if (!isMacroWindow_) return nullptr;
  const std::shared_ptr<TMacWin*> target = target_.lock();
  // A target that was closed is gone for the macro window, even while its object still waits to be deleted.
  return target && *target != nullptr && (*target)->IsCreated() ? *target : nullptr;
}

TMacWin* TMacWin::ShowMacroWindow(std::unique_ptr<TMacWin> window,
                                  const std::function<void(TMacWin&)>& prepare) {
  // The parent is read before the window is moved away; from Adopt on the owner holds it, and only
  // the plain pointer is used here.
  Window* owner = window->Parent() != nullptr ? window->Parent() : this;
  window->BecomeMacroWindowOf(*this);
  window->notebookEnabled = true;
  TMacWin* made = owner->Adopt(std::move(window));
  if (!made->Create()) return nullptr;
  if (prepare) prepare(*made);
  // Clearing comes after the preparation, so that what it puts into the window does not count as a
  // change by the user.
  made->ClearModified();
  const int drop = kMacroWindowDrop * static_cast<int>(NextRandom() % kDropSteps);
  made->SetFrame(MacroWindowFrame(Frame(), drop));
  made->UpdateMacroCaption();
  made->Show();
  return made;
}

ScreenRect TMacWin::MacroWindowFrame(const ScreenRect& target, int lowerBy) {
  // Three quarters of the room left of the target, as long as that makes a usable window.
  const int size = std::max(target.x * 3 / 4, kSmallestMacroWindow);
  // A target at x = 800 gives a size of 600; at x = 300 three quarters would be 225, so the size
  // stays at 320. A target partly off the screen at the left or top is counted from 0 for the
  // position.
  return {std::max(target.x, 0), std::max(target.y, 0) + lowerBy, size, size};
}

void TMacWin::DefineMacro() {
  if (!CheckPermission(HISTORY_PERMISSION_MASK)) return;
  std::string history = Figure().HistoryText();
  // Only the listing is cut: steps beyond the limit stay in the history but cannot be picked from
  // the list.
  if (history.size() > kHistoryTextLimit) history.resize(kHistoryTextLimit);
  std::string variables = MacroListLabels(macro_.variables, Points());
  std::string mapOnto = MacroListLabels(macro_.mapOnto, Points());
  short range[2] = {macro_.firstStep, macro_.lastStep};
  TMacDlg dialog(*this, history, range, &variables, &mapOnto);
  // Cancelling leaves the macro as it was, since the dialog worked on the local texts and range.
  if (dialog.Execute() != kIdOk) return;
  macro_.variables = ParseMacroList(variables, Points());
  if (MacroDefinition::Count(macro_.variables) == 0) ErrorBox(ERR_UNDEFINED_MACRO);
  macro_.mapOnto = ParseMacroList(mapOnto, Points());
  macro_.firstStep = range[0];
  macro_.lastStep = range[1];
  SetModified();
  UpdateMacroCaption();
  Invalidate();
  // A new user would look for the macro's application here: once, the way to it.
  if (!isMacroWindow_ && DefinesMacro() && !toldHowMacrosApply_) {
    toldHowMacrosApply_ = true;
    ShowHowMacrosApply();
  }
}

bool TMacWin::AutomaticTargetsExist() const {
  if (macroMarks_.empty()) return false;
  const int n = MacroDefinition::Count(macro_.variables);
  if (n == 0) return false;
  for (int k = 0; k < n; ++k) {
    const short onto = macro_.mapOnto[static_cast<std::size_t>(k)];
    // One variable without a labelled map-onto point, or whose point got no image, is enough to
    // rule out the automatic targets.
    if (onto < 0 || mapping_.Point(onto) < 0) return false;
  }
  return true;
}

short TMacWin::PrepareMacroMapping(bool reapply) {
  const int n = MacroDefinition::Count(macro_.variables);
  // Asked for F5 as well as F4: after an earlier application F5 proposes the resulting images in
  // its question, while F4 takes them without asking.
  const bool automatic = AutomaticTargetsExist();
  if (n == 0 || macro_.lastStep == 0) return ERR_UNDEFINED_MACRO;
  if (reapply && !automatic) return ERR_CONTRADICTORY_DATA;
  TMacWin* target = MacroTarget();
  if (target == nullptr) return ERR_NOTHING_TO_DO;
  const PointTables& goal = target->Points();
  // Points are numbered from 0, so the last number plus one is the count.
  if (goal.LastPoint() + 1 < n) return ERR_TOO_FEW_VERTICES;

  FigurePointList targets = MacroDefinition::EmptyList();
  for (int k = 0; k < n; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    // The old images must be read here, before mapping_ is reset below. Without them the last n
    // points are proposed in order: with last point 6 and three variables these are 4, 5 and 6.
    targets[slot] = automatic ? mapping_.Point(macro_.mapOnto[slot]) : static_cast<short>(goal.LastPoint() - n + 1 + k);
  }
  if (!reapply) {
    char data[kTargetTextSize];
    TextBuffer proposed(data);
    goal.JoinPointLabels(targets.data(), n, proposed);
    std::string typed = proposed.Str();
    TInpDlg dialog(this, std::string(ResourceStringOrEmpty(STR_APPLY_MACRO)) + " " + MacroCaptionText(),
                   ResourceStringOrEmpty(STR_MACRO_TARGETS), &typed, kTargetTextSize);
    if (dialog.Execute() != kIdOk) return kSilentStop;
    // The target may have gone while the question was open.
    target = MacroTarget();
    if (target == nullptr) return ERR_NOTHING_TO_DO;
    // The typed labels are read against the target looked up again after the question, not against
    // the earlier reference to its points, which may no longer be valid.
    targets = ParseMacroList(typed, target->Points());
    if (MacroDefinition::Count(targets) == 0) return ERR_CONTRADICTORY_DATA;
  }

  mapping_.Reset();
  // Only the first n targets are used, so surplus labels typed by the user have no effect.
  for (int k = 0; k < n; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    const short variable = macro_.variables[slot];
    if (targets[slot] < 0) return kSilentStop;  // fewer targets than variables
    mapping_.points[static_cast<std::size_t>(variable)] = targets[slot];
  }
  return 0;
}

short TMacWin::ApplyMacro() {
  TMacWin* target = MacroTarget();
  if (target == nullptr) return ERR_NOTHING_TO_DO;
  BaseFigure& macro = Figure();
  BaseFigure& goal = target->Figure();
  const StepList& steps = History().DoneList();
  // The range is given in sequence numbers, while the steps are reached by index, so the first
  // index has to be searched for.
  std::size_t first = 0;
  while (first < steps.size() && steps[first].sequence < macro_.firstStep) ++first;
  const int wanted = macro_.lastStep - macro_.firstStep + 1;
  // The range may reach past the end of the history: steps 3 to 7 ask for five, but if only two
  // are left from there, two are copied. An empty or reversed range ends below, before anything in
  // the target is touched.
  const int count = std::min<int>(wanted, static_cast<int>(steps.size() - first));
  if (count <= 0) return ERR_UNDEFINED_MACRO;

  // Everything the application may change in the target, to put it back when a step fails or F6 takes it back.
  ConstructionHistory::Snapshot history = target->History().TakeSnapshot();
  TargetBefore before = KeepTarget(*target);
  // The opening mark of the pair; the closing one follows only after success, and a failure
  // removes this one again.
  macroMarks_.push_back(LastSequence(*target));

  // The macro figure as it stood before its first step: the points after its last one are made by the macro and
  // land behind the target's last point.
  macro.RebuildFirstSteps(first);
  const int macroLastPoint = macro.Points().LastPoint();
  // The offsets carry the numbers of new objects over. With last point 2 in the macro figure and 9
  // in the target the offset is 7, so the macro's first new point, 3, becomes 10.
  mapping_.pointOffset = static_cast<short>(goal.Points().LastPoint() - macroLastPoint);
  mapping_.segmentOffset = static_cast<short>(goal.Objects().segments.Last() - macro.Objects().segments.Last());
  mapping_.circleOffset = static_cast<short>(goal.Objects().circles.Last() - macro.Objects().circles.Last());
  // Points up to macroLastPoint keep what PrepareMacroMapping gave them, so only variables have
  // images there. An image beyond the capacity becomes -1, which means none.
  for (int p = macroLastPoint + 1; p < POINT_CAPACITY; ++p) {
    const int image = p + mapping_.pointOffset;
    mapping_.points[static_cast<std::size_t>(p)] = image >= 0 && image < POINT_CAPACITY ? static_cast<short>(image)
                                                                                      : short{-1};
  }

  short status = 0;
  for (int k = 0; k < count && status == 0; ++k) {
    // A copy, because the step is rewritten for the target and the macro's own history must stay
    // as it is.
    ConstructionStep step = steps[first + static_cast<std::size_t>(k)];
    // The references are resolved while the macro figure stands just before this step;
    // RunMacroStep then moves it on by one. Swapping the two would look them up in the wrong
    // state.
    status = RemapStep(step, macro, goal, mapping_);
    if (status != 0) break;
    status = RunMacroStep(*target, step, first + static_cast<std::size_t>(k));
    if (status != 0) break;
    if (TransformsPoints(step.code)) target->TransformFills();
  }

  if (status != 0) {
    // The steps go back first, because PutBackTarget rebuilds the target's figure. The macro
    // figure, left partway through its history, is rebuilt whole as well.
    target->History().RestoreSnapshot(std::move(history));
    PutBackTarget(*target, before);
    macroMarks_.pop_back();
    macro.RebuildFigure(nullptr);
    return status;
  }

  // Fills and lists are carried over while the macro figure still stands after its last copied
  // step, hence before both figures are rebuilt.
  if (transformOptions.fillImages) CarryFills(*target);
  if (macro.Dimension() == 2) CarryMacroLists(*target);
  macro.RebuildFigure(nullptr);
  goal.RebuildFigure(nullptr);
  target->ProjectAllPoints(-1);
  // Closes the pair: an application of four steps onto a target ending at step 12 leaves the marks
  // 12 and 16, if the new steps are numbered on.
  macroMarks_.push_back(LastSequence(*target));
  applied_.push_back(std::move(before));
  target->InvalidateLayer(kBackgroundLayer);
  target->Invalidate();
  target->RefreshDialogs();
  target->RefreshMenuChecks(false);
  return 0;
}

short TMacWin::RunMacroStep(TMacWin& target, ConstructionStep& step, std::size_t index) {
  // After a failure the macro figure is not moved on; ApplyMacro then rebuilds it.
  const short status = target.Figure().ExecuteNewStep(step);
  // The next step's references are looked up in the macro figure as it stood after this one.
  if (status == 0) Figure().RebuildFirstSteps(index + 1);
  return status;
}

void TMacWin::CarryFills(TMacWin& target) const {
  std::vector<FillPolygon>& goal = target.Fills();
  const std::size_t before = goal.size();
  for (const FillPolygon& fill : Fills()) {
    FillPolygon carried;
    carried.color = fill.color;
    carried.hatch = fill.hatch;
    if (!IsCircleFill(fill)) {
      const int n = std::min(FillVertexCount(fill), FILL_MAX_VERTICES);
      std::vector<int16_t> vertices;
      for (int v = 0; v < n; ++v) {
        const short image = mapping_.Point(fill.points[v]);
        // Stopping early leaves fewer vertices than n, and the check below then drops the polygon:
        // a fill is carried over whole or not at all.
        if (image < 0) break;
        vertices.push_back(image);
      }
      if (n <= 0 || static_cast<int>(vertices.size()) != n) continue;
      SetFillVertices(carried, vertices);
    } else {
      if (!Objects().circles.InTable(fill.circle)) continue;
      const CircleRecord& circle = Objects().circles[fill.circle];
      // The target's circle is found by its centre and one point on it, so the first listed point
      // with an image is enough. Without either, or when the target has no such circle, the fill
      // is skipped.
      const short centre = mapping_.Point(circle.centre);
      short through = -1;
      for (int j = 0; j < circle.count && j < OBJECT_POINT_LIST_MAX && through < 0; ++j) {
        through = mapping_.Point(circle.points[j]);
      }
      if (centre < 0 || through < 0) continue;
      const int image = FindCircle(target.Figure(), centre, through);
      if (image < 0) continue;
      carried.circle = static_cast<int16_t>(image);
      SetFillVertices(carried, {centre, through});
    }
    goal.push_back(carried);
  }
  // When nothing was added, the target is neither renumbered nor marked as changed.
  if (goal.size() == before) return;
  RenumberFills(goal);
  target.BindFills();
  target.SetModified();
  target.RefreshFillDialog();
}

short TMacWin::UndoMacro() {
  if (macroMarks_.size() < 2) return ERR_NOTHING_TO_DO;
  TMacWin* target = MacroTarget();
  if (target == nullptr) return ERR_NOTHING_TO_DO;
  // The target must still end at the step where the last application ended; a step added or undone
  // there since then blocks the undo.
  if (LastSequence(*target) != macroMarks_.back()) return ERR_CANNOT_UNDO;
  const short below = macroMarks_[macroMarks_.size() - 2];
  // An undo that undoes nothing (a protected history, hidden steps) ends the taking back.
  while (LastSequence(*target) > below && target->UndoRedoStep(0) != 0) {
  }
  target->RebuildAndRepaint();
  target->RefreshMenuChecks(false);
  if (LastSequence(*target) != below) {
    // Part of the application is still there: a later F6 may take back the rest.
    macroMarks_.back() = LastSequence(*target);
    return ERR_CANNOT_UNDO;
  }
  macroMarks_.pop_back();
  macroMarks_.pop_back();
  if (!applied_.empty()) {
    // The undo has removed the steps; this brings back what they do not cover, such as fills, view
    // and lists.
    PutBackTarget(*target, applied_.back());
    applied_.pop_back();
  }
  return 0;
}

TMacWin::TargetBefore TMacWin::KeepTarget(TMacWin& target) {
  TargetBefore before;
  before.fills = target.Fills();
  before.view = target.GetView();
  before.surfaceIds = target.MacroSurfaceIds();
  before.windowModified = target.IsModified();
  before.figureModified = target.Figure().Modified();
  // The window kind hands over a function that restores its lists, so this layer need not know
  // what they hold. It may be empty, which PutBackTarget checks.
  before.putBackLists = target.KeepMacroLists();
  return before;
}

void TMacWin::PutBackTarget(TMacWin& target, const TargetBefore& before) {
  // The fills are replaced as a whole and must be bound again before the figure is rebuilt and
  // painted.
  target.Fills() = before.fills;
  target.BindFills();
  target.SetMacroSurfaceIds(before.surfaceIds);
  if (before.putBackLists) before.putBackLists();
  target.GetView() = before.view;
  target.RecomputeView();
  target.RebuildAndRepaint();
  // The marks of change are cleared last, so that one set while putting things back does not
  // remain. They are only ever cleared here: a target that was already modified before the
  // application stays so.
  if (!before.windowModified) target.ClearModified();
  if (!before.figureModified) target.Figure().ClearModified();
  target.RefreshDialogs();
  target.RefreshMenuChecks(false);
}

void TMacWin::ShowApplicationResult(short status) {
  // A negative status, kSilentStop, falls through both tests: the user cancelled or typed too few
  // labels, and no message appears.
  if (status > 0) {
    ErrorBox(status);
    return;
  }
  if (status == 0) BringToTop();
}

void TMacWin::CmApplyMacro() {
  if (!isMacroWindow_) {
    ShowHowMacrosApply();
    return;
  }
  short status = PrepareMacroMapping(false);
  // The application runs only on a complete mapping; any other status goes straight to the report.
  if (status == 0) status = ApplyMacro();
  ShowApplicationResult(status);
}

void TMacWin::CmReapplyMacro() {
  short status = PrepareMacroMapping(true);
  if (status == 0) status = ApplyMacro();
  ShowApplicationResult(status);
}

void TMacWin::CeApplyMacro(CommandState& state) const {
  // In the window that defines a macro, F5 answers with the way to its application.
  if (!isMacroWindow_) {
    state.enabled = DefinesMacro();
    return;
  }
  const TMacWin* target = MacroTarget();
  // Both histories need at least one step: the macro's to have something to copy, the target's to
  // have something to build on.
  state.enabled = target != nullptr && !History().DoneList().empty() && !target->History().DoneList().empty();
}

void TMacWin::CeReapplyMacro(CommandState& state) const {
  state.enabled = MacroTarget() != nullptr && AutomaticTargetsExist();
}

void TMacWin::CeUndoMacro(CommandState& state) const {
  // Whether the target has changed since is not asked here; UndoMacro finds that out and answers
  // with a status.
  state.enabled = MacroTarget() != nullptr && !macroMarks_.empty();
}
