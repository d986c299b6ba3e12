/*
 * Keeps a figure as a list of construction steps and derives its tables by running them. A new
 * step passes through BeginStep, DispatchStep and FinishStep of the history; a rebuild clears the
 * tables and dispatches the done steps again from the first, at once or one by one. Both use the
 * history's current step, so a replay under way is finished before a new step starts. Count
 * corrections keep object numbers steady between runs, and label changes are steps whose effect is
 * then carried into the measure texts.
 */
#include "figure/FigureModel.h"

#include <algorithm>
#include <cstdio>

#include "figure/HistoryText.h"
#include "figure/LabelParser.h"
#include "figure/LabelRename.h"
#include "figure/StepCodes.h"
#include "figure/StepDispatcher.h"
#include "figure/StepFamilies.h"
#include "figure/TextBuffer.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

// One less than the 60 bytes a figure file has for the title.
constexpr size_t kTitleMaxLength = 59;

// The result points into the vectors' storage, so they must not be resized while the point tables
// use it. The vector of the unused dimension is empty and is passed as null.
PointArrays MakeArrays(std::vector<Point2>& plane, std::vector<Point3>& space, std::vector<unsigned char>& alive) {
  PointArrays arrays;
  arrays.plane = plane.empty() ? nullptr : plane.data();
  arrays.space = space.empty() ? nullptr : space.data();
  arrays.alive = alive.data();
  return arrays;
}

// The first LabelCode that a typed text names, or -1.
int FirstLabelCode(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  short codes[LABEL_CODE_COUNT + 1];
  const int last = ParseLabelCodes(SplitLabelRuns(upper), codes, LABEL_CODE_COUNT + 1);
  // A text that starts with a group end names no label in its first place and counts as
  // unreadable.
  if (last < 0 || codes[0] == LABEL_GROUP_END) return -1;
  return codes[0];
}

}  // namespace

// Only one of the two position vectors gets room: dimension 3 fills the space vector, any other
// value the plane one.
FigureModel::FigureModel(int dimension)
    : dimension_(dimension),
      planePoints_(dimension == 3 ? 0 : POINT_CAPACITY),
      spacePoints_(dimension == 3 ? POINT_CAPACITY : 0),
      alive_(POINT_CAPACITY, 0),
      points_(MakeArrays(planePoints_, spacePoints_, alive_)),
      history_(*this),
      evaluator_(dimension) {
  title_ = std::string(ResourceStringOrEmpty(STR_UNTITLED_FIGURE)).substr(0, kTitleMaxLength);
  BindSteps(LabelSteps());
}

void FigureModel::SetTitle(const std::string& title) { title_ = title.substr(0, kTitleMaxLength); }

void FigureModel::ClearDocument() {
  title_ = std::string(ResourceStringOrEmpty(STR_UNTITLED_FIGURE)).substr(0, kTitleMaxLength);
  // A replay under way is dropped, not finished: its steps are about to be cleared, and the text
  // it writes to belongs to the caller.
  replay_.underWay = false;
  replay_.text = nullptr;
  history_.ClearHistory();
  evaluator_.Functions().Clear();
  otherContent_ = FigureContent{};
  points_.ResetForNewDocument(DEFAULT_LABEL_OFFSET);
  modified_ = false;
  randomFigure_ = false;
}

short FigureModel::ExecuteNewStep(const ConstructionStep& step) {
  // The step is copied before a new one is begun: a command may hand over the step it began itself, which
  // beginning the new step frees.
  const ConstructionStep given = step;
  // A new step is computed on the whole figure, never on the part a slow replay has shown so far.
  if (replay_.underWay) FinishReplay();
  // A full history takes no step, so nothing is computed that the figure could not keep.
  if (!history_.DoneList().empty() && history_.DoneList().back().sequence >= LAST_STEP_SEQUENCE) {
    return ERR_HISTORY_FULL;
  }
  ConstructionStep& current = history_.BeginStep(given.code);
  current = given;
  // The copied step may carry a sequence of its own; -1 marks it as a first run for code such as
  // SyncStepObjectCounts.
  current.sequence = -1;
  firstRun_ = true;
  const short status = DispatchStep(*this, current.code, nullptr);
  firstRun_ = false;
  history_.FinishStep(status);
  return status;
}

// Runs a step and, if it fails with a positive status, takes back the objects it left behind. A
// status of zero or below leaves the tables alone.
short FigureModel::ExecuteCreatingStep(const ConstructionStep& step) {
  const ObjectCounts before = CountObjects();
  const short status = ExecuteNewStep(step);
  if (status <= 0) return status;
  const ObjectCounts after = CountObjects();
  int back[OBJECT_TABLES];
  // The differences are negative for added objects: last point 7 before and 10 after gives -3,
  // which drops three points.
  for (int k = 0; k < OBJECT_TABLES; ++k) back[k] = before.last[k] - after.last[k];
  AdjustObjectCounts(back[RESERVED_POINTS], back[RESERVED_SEGMENTS], back[RESERVED_CIRCLES],
                     back[RESERVED_HYPERCYCLES], back[RESERVED_HOROCYCLES]);
  return status;
}

short FigureModel::RoomFor(const StepShare& share, const Reservation& reservation) const {
  // LastPoint is an index, not a count. With the last point at LAST_POINT_SLOT - 2, a step of two
  // points still fits and one of three does not.
  if (points_.LastPoint() + share.counts[RESERVED_POINTS] > LAST_POINT_SLOT) {
    return reservation.FullStatusOf(RESERVED_POINTS);
  }
  return 0;
}

void FigureModel::ClearFigureTables() { points_.ClearForReplay(); }

// A Point must exist, while a PointSlot may also be dead as long as it lies within the table.
// Kinds without a case here name nothing.
bool FigureModel::NamesObject(OperandKind kind, int value) const {
  switch (kind) {
    case OperandKind::Point: return points_.PointExists(value);
    case OperandKind::PointSlot: return value >= 0 && value <= points_.LastPoint();
    case OperandKind::Label: return IsLabelCode(value);
    default: return false;
  }
}

// A positive count appends dead, labelled slots; a negative one removes points from the end. Only
// points are handled here, and the other counts are ignored.
void FigureModel::AdjustObjectCounts(int points, int /*segments*/, int /*circles*/, int /*hypercycles*/,
                                     int /*horocycles*/) {
  for (int k = 0; k < points; ++k) {
    const int slot = points_.LastPoint() + 1;
    // Stops quietly when slots or labels run out, so a caller that needs to know must compare
    // LastPoint before and after.
    if (slot > LAST_POINT_SLOT || points_.LowestFreeLabel() < 0) break;
    // The slot keeps the position parameter that a replay of the failed step may still need.
    const Real parameter = points_.Definition(slot).parameter;
    points_.AddLabelledPoints(1, -1, false, 0, 0);
    points_.SetAlive(slot, false);
    points_.Definition(slot).parameter = parameter;
  }
  for (int k = 0; k < -points && points_.LastPoint() >= 0; ++k) {
    const int last = points_.LastPoint();
    const short code = points_.LabelRecord(last).code;
    // The label may belong to another point by now, whose map entry must stay.
    if (points_.PointOfLabel(code) == last) points_.SetLabelMapEntry(code, -1);
    points_.SetAlive(last, false);
    points_.SetLastPoint(last - 1);
  }
}

// Brings a replay to the counts its step stored. With a stored last point of 12 and 10 now, slots
// 11 and 12 are added dead; with 14 now, the last two points go. If the step began at 8 and the
// stored value is 5, 8 is the target.
void FigureModel::KeepStoredCounts(const ConstructionStep& step, const ObjectCounts& start) {
  const ObjectCounts now = CountObjects();
  // A stored count below where the step began (a damaged file) would take objects of earlier steps away.
  const int points = std::max<int>(step.pointMark, start.last[RESERVED_POINTS]);
  const int segments = std::max<int>(step.segmentMark, start.last[RESERVED_SEGMENTS]);
  const int circles = std::max<int>(step.circleMark, start.last[RESERVED_CIRCLES]);
  AdjustObjectCounts(0, segments - now.last[RESERVED_SEGMENTS], circles - now.last[RESERVED_CIRCLES], 0, 0);
  const int nowPoints = now.last[RESERVED_POINTS];
  if (points <= nowPoints) {
    AdjustObjectCounts(points - nowPoints, 0, 0, 0, 0);
    return;
  }
  // The slots of images this run did not make stay dead and without a label: the labels that later points take
  // are then those of the first run.
  for (int k = nowPoints; k < points; ++k) {
    const int before = points_.LastPoint();
    // Slots are added one at a time, because each takes a label that is released below before the
    // next is added. Added together, they would use up several labels.
    AdjustObjectCounts(1, 0, 0, 0, 0);
    const int slot = points_.LastPoint();
    if (slot == before) break;
    points_.SetLabelMapEntry(points_.LabelRecord(slot).code, -1);
    points_.LabelRecord(slot).code = -1;
  }
}

void FigureModel::RebuildFigure(std::string* historyText) {
  BeginReplay(historyText);
  FinishReplay();
}

// Leaves the figure as it stood after the first count steps. The history keeps all its steps, but
// the replay is closed, so ReplayNextStep will not go on from here.
void FigureModel::RebuildFirstSteps(std::size_t count) {
  BeginReplay(nullptr);
  for (std::size_t k = 0; k < count && ReplayNextStep(); ++k) {
  }
  replay_.underWay = false;
  history_.SetCurrentToDone(-1);
}

// Keeps firstRun_ set through the whole replay, where ExecuteNewStep sets it for a single new
// step.
void FigureModel::RebuildWithNewRandomValues() {
  firstRun_ = true;
  RebuildFigure(nullptr);
  firstRun_ = false;
}

void FigureModel::BeginReplay(std::string* historyText) {
  const StepList& done = history_.DoneList();
  replay_.underWay = true;
  replay_.next = 0;
  replay_.text = historyText;
  // The last sequence number sets the width of the number column, so that all lines of the text
  // align. An empty history uses 2.
  replay_.width = done.empty() ? 2 : HistoryNumberWidth(done.back().sequence);
  // Changes at each start, so a replay begun anew can be told from the one it replaced.
  ++replay_.generation;
  history_.SetCurrentToDone(-1);
  ClearFigureTables();
}

bool FigureModel::ReplayNextStep() {
  const StepList& done = history_.DoneList();
  if (!replay_.underWay || replay_.next >= done.size()) return false;
  // The cursor moves on before the step runs, so ReplayStepsLeft no longer counts the step in
  // hand.
  const std::size_t i = replay_.next++;
  // Step code reads its operands from the history's current step, as CopyPens does, so this must
  // come before the dispatch.
  history_.SetCurrentToDone(static_cast<int>(i));
  char line[HISTORY_LINE_SIZE];
  TextBuffer buffer(line);
  // The line starts as the notice of an impossible step, which stays if the step fails before it
  // writes its own text.
  if (replay_.text) buffer.Assign(ResourceStringOrEmpty(STR_IMPOSSIBLE_STEP));
  DispatchStep(*this, done[i].code, replay_.text ? &buffer : nullptr);  // a replay goes on whatever the status
  // Steps of the fixed prefix are run but not listed: with a prefix of 3, the text begins after
  // sequence 3.
  if (replay_.text && done[i].sequence > history_.FixedPrefix()) {
    AppendHistoryLine(*replay_.text, replay_.width, done[i].sequence, buffer.View());
  }
  history_.SetCurrentToDone(-1);
  return true;
}

void FigureModel::FinishReplay() {
  while (ReplayNextStep()) {
  }
  replay_.underWay = false;
  // The string belongs to the caller and may be a local one, as in HistoryText, so the pointer is
  // not kept.
  replay_.text = nullptr;
  history_.SetCurrentToDone(-1);
}

// With 10 steps done and the cursor at 4, six are left. Outside a replay the answer is 0.
int FigureModel::ReplayStepsLeft() const {
  const std::size_t size = history_.DoneList().size();
  return replay_.underWay && replay_.next < size ? static_cast<int>(size - replay_.next) : 0;
}

// Not a plain read: the text comes from rebuilding the whole figure, which also replaces any slow
// replay under way.
std::string FigureModel::HistoryText() {
  std::string text;
  RebuildFigure(&text);
  return text;
}

// Both the callback and the window must agree, and one that is not set does not object. The window
// is not asked once the callback has refused.
bool FigureModel::CheckPermission(int mask) {
  if (permission_ && !permission_(mask)) return false;
  return window_ ? window_->CheckPermission(mask) : true;
}

void FigureModel::AfterUndoRedo() {
  if (window_) window_->AfterUndoRedo();
}

void FigureModel::AfterCommit() {
  if (window_) window_->AfterCommit();
}

void FigureModel::AfterFinishStep() {
  if (window_) window_->AfterFinishStep();
}

void FigureModel::SetModified() {
  modified_ = true;
  if (window_) window_->SetModified();
}

void FigureModel::ForEachMeasureText(const std::function<void(std::string&)>& visit) {
  if (measureLender_) measureLender_(visit);
}

int FigureModel::MeasureTextCount() const {
  if (!measureLender_) return 0;
  int count = 0;
  measureLender_([&count](std::string&) { ++count; });
  return count;
}

// A text that would grow too long is counted and the visit goes on, so the other texts are still
// renamed.
int FigureModel::RenameMeasureTexts(LabelCode from, LabelCode to) {
  int tooLong = 0;
  ForEachMeasureText([&](std::string& text) {
    if (RenameLabelInText(text, from, to) == RenameResult::TooLong) ++tooLong;
  });
  return tooLong;
}

int FigureModel::SwapMeasureTexts(LabelCode a, LabelCode b) {
  int tooLong = 0;
  ForEachMeasureText([&](std::string& text) {
    if (SwapLabelsInText(text, a, b) == RenameResult::TooLong) ++tooLong;
  });
  return tooLong;
}

void FigureModel::RenameLabelInMeasureTexts(LabelCode from, LabelCode to) { RenameMeasureTexts(from, to); }

short FigureModel::CommitLabelStep(StepCode code, short a0, short a1, short a2) {
  if (replay_.underWay) FinishReplay();
  ConstructionStep& step = history_.BeginStep(code);
  NewConstructionStep(step, code, a0, a1, a2);
  const short status = DispatchStep(*this, code, nullptr);
  history_.FinishStep(status);
  return status;
}

// Swaps the labels when both texts name points. When only one does, that point takes the label the
// other text names, in whichever order they were given.
short FigureModel::SwapOrRenameLabels(const std::string& text1, const std::string& text2) {
  const int p1 = points_.FindPointByLabel(text1);
  const int p2 = points_.FindPointByLabel(text2);
  if (p1 < 0 && p2 < 0) return ERR_NOT_FOUND;
  if (p1 == p2) return ERR_NOTHING_TO_DO;
  int tooLong = 0;
  short status = 0;
  if (p1 >= 0 && p2 >= 0) {
    // The codes are read before the step runs, since it changes the labels and the measure texts
    // still use the old ones.
    const LabelCode a = points_.LabelRecord(p1).code;
    const LabelCode b = points_.LabelRecord(p2).code;
    status = CommitLabelStep(STEP_SWAP_LABELS, static_cast<short>(p1), static_cast<short>(p2), -1);
    if (status == 0) tooLong = SwapMeasureTexts(a, b);
  } else {
    const int point = p1 >= 0 ? p1 : p2;
    const int newCode = FirstLabelCode(p1 >= 0 ? text2 : text1);
    if (newCode < 0) return ERR_UNINTELLIGIBLE;
    const LabelCode oldCode = points_.LabelRecord(point).code;
    status = CommitLabelStep(STEP_RELABEL, oldCode, static_cast<short>(point), static_cast<short>(newCode));
    if (status == 0) tooLong = RenameMeasureTexts(oldCode, static_cast<LabelCode>(newCode));
  }
  if (status != 0) return status;
  // The label step stays in the history even if a measure text could not follow; the status only
  // reports it.
  return tooLong > 0 ? ERR_COMPUTATION_TOO_LONG : short{0};
}

short FigureModel::RelabelPointTo(int point, const std::string& answer) {
  if (!points_.PointExists(point)) return ERR_NOT_FOUND;
  const int newCode = FirstLabelCode(answer);
  if (newCode < 0) return ERR_UNINTELLIGIBLE;
  const LabelCode oldCode = points_.LabelRecord(point).code;
  if (newCode == oldCode) return -2;
  // A label already in use is refused here, where SwapOrRenameLabels would exchange the two.
  if (points_.PointOfLabel(newCode) >= 0) return ERR_LABEL_IN_USE;
  const short status = CommitLabelStep(STEP_RELABEL, oldCode, static_cast<short>(point), static_cast<short>(newCode));
  if (status != 0) return status;
  return RenameMeasureTexts(oldCode, static_cast<LabelCode>(newCode)) > 0 ? ERR_COMPUTATION_TOO_LONG : short{0};
}

bool FigureModel::NeedsSaving() const {
  // otherContent_ supplies the remaining entries; steps, measure texts and user functions are
  // counted afresh at each call.
  FigureContent content = otherContent_;
  content.steps = static_cast<int>(history_.DoneList().size());
  content.measureTexts = MeasureTextCount();
  content.userFunctions = evaluator_.Functions().Count();
  return FigureNeedsSaving(modified_, content);
}

// Visits the texts in the lender's order and evaluates only number i, counted from 0. An index
// past the end gives an empty string.
std::string FigureModel::MeasureTextValue(std::size_t i) {
  std::string value;
  std::size_t k = 0;
  ForEachMeasureText([&](std::string& text) {
    if (k++ == i) value = evaluator_.FormatExpressionValue(text);
  });
  return value;
}

// Steps may have computed with the old functions, so the whole figure is run again.
void FigureModel::UserFunctionsChanged() { RebuildFigure(nullptr); }
