#pragma once
// The construction history of a figure window: the done list of committed steps (in sequence order, numbered
// 0, 1, 2, ... without gaps), the redo list of undone steps and the current step (the one being built,
// executed or replayed). Undo and redo move one step between the lists and let the window rebuild the whole
// figure by replaying the done list.
#include <memory>

#include "base/StatusCodes.h"
#include "figure/ConstructionStep.h"
#include "figure/LabelCode.h"

// Step numbers are int16 and so is the step count of the history block: the history holds steps 0 .. 32766
// (32767 steps, the largest count a file can say) and refuses a commit beyond them.
inline constexpr int LAST_STEP_SEQUENCE = 32766;

// Protection mask of the operations on the history (showing, undoing and redoing it).
inline constexpr int HISTORY_PERMISSION_MASK = 2;

// What the history needs from its window. The defaults allow everything and do nothing, so the history works
// on its own; the window plugs in its protection check, the measure texts and its repaint.
class HistoryHost {
 public:
  virtual ~HistoryHost() = default;
  // The figure protection: false refuses undo and redo.
  virtual bool CheckPermission(int /*mask*/) { return true; }
  // Renames a label in the window's measure texts (undo and redo of a relabel step).
  virtual void RenameLabelInMeasureTexts(LabelCode /*from*/, LabelCode /*to*/) {}
  // Replays the done list (no history text).
  virtual void RebuildFigure() {}
  // After the rebuild of an undo or redo: project or fit the view, repaint, refresh the dialogs and menus.
  virtual void AfterUndoRedo() {}
  // After a commit: refresh the menu check marks.
  virtual void AfterCommit() {}
  // After FinishStep committed a step: mark the figure layer stale and repaint.
  virtual void AfterFinishStep() {}
  // The document's modified flag.
  virtual void SetModified() {}

 protected:
  HistoryHost() = default;
  HistoryHost(const HistoryHost&) = default;
  HistoryHost& operator=(const HistoryHost&) = default;
};

class ConstructionHistory {
 public:
  explicit ConstructionHistory(HistoryHost& host) : host_(&host) {}
  ConstructionHistory(const ConstructionHistory&) = delete;
  ConstructionHistory& operator=(const ConstructionHistory&) = delete;

  // Starts a new step (NewConstructionStep with the code) and makes it the current step. A step begun before
  // and not finished is dropped.
  ConstructionStep& BeginStep(StepCode code);
  // The current step: the one begun, or the committed step being replayed; null when there is none.
  ConstructionStep* CurrentStep() { return current_; }
  const ConstructionStep* CurrentStep() const { return current_; }
  // The replay walks the done list through this; an index outside the list ends the replay (no current step;
  // a step begun by a command stays begun).
  void SetCurrentToDone(int index);
  // Drops a begun step; no current step.
  void ClearCurrent();

  // Appends the begun step to the done list with the next sequence number; sets the again flag for the
  // transformations, the modified flag, refreshes the menus and clears the redo list. False when no step was
  // begun.
  bool CommitStep();
  // Status 0 commits the begun step (and lets the window repaint); any other status drops it. True when
  // committed.
  bool FinishStep(short status);
  // kind 0 undoes the last step; kind > 0 undoes it only when its code equals kind; kind < 0 redoes. Returns 1
  // when something was done, else 0 (nothing changed).
  int UndoRedoStep(int kind);
  void ClearHistory();
  void ClearRedoList() { redo_.clear(); }

  // The history block of a document: the steps are renumbered 0, 1, ... in file order; the redo list empties.
  void ReplaceDoneList(StepList steps);
  // Everything a run of commits changes, so that a caller can put the history back exactly as it was (a macro
  // application that failed half-way).
  struct Snapshot {
    StepList done;
    StepList redo;
    bool again = false;
  };
  Snapshot TakeSnapshot() const { return {done_, redo_, again_}; }
  void RestoreSnapshot(Snapshot snapshot);

  const StepList& DoneList() const { return done_; }
  // The redo list, most recently undone step last.
  const StepList& RedoList() const { return redo_; }
  bool AgainFlag() const { return again_; }
  short FixedPrefix() const { return fixedPrefix_; }
  void SetFixedPrefix(short sequence) { fixedPrefix_ = sequence; }
  bool KeepLabels() const { return keepLabels_; }
  void SetKeepLabels(bool keep) { keepLabels_ = keep; }

 private:
  HistoryHost* host_;
  StepList done_;
  StepList redo_;
  std::unique_ptr<ConstructionStep> pending_;
  ConstructionStep* current_ = nullptr;
  bool again_ = false;
  short fixedPrefix_ = -1;
  bool keepLabels_ = true;
};

// True for the steps that CM_AGAIN may apply once more: the plane and space transformations.
bool IsRepeatableTransformation(StepCode code);
// True for the steps whose operand 39 holds the label mode, which redo rewrites from the keep-labels setting.
bool HasLabelModeOperand(StepCode code);
