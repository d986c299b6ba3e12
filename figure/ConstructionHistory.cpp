/*
 * Moves steps between a done list and a redo list while at most one new step is being built.
 * BeginStep creates the pending step; FinishStep drops it on a non-zero status or has CommitStep
 * number it, append it and empty the redo list. UndoRedoStep moves one step across and lets the
 * host rebuild the figure from the done list. The current step is a plain pointer to the pending
 * step or into the done list, so each change to them sets or clears it.
 */
#include "figure/ConstructionHistory.h"

#include <utility>

#include "figure/StepCodes.h"

bool IsRepeatableTransformation(StepCode code) {
  switch (code) {
    case STEP_TRANSLATION: case STEP_ROTATE_DILATE: case STEP_REFLECTION: case STEP_INVERSION:
    case STEP_GLIDE_REFLECTION: case STEP_TRANSLATE_ALONG_NORMAL: case STEP_DILATE_3D: case STEP_TRANSLATION_3D:
    case STEP_ROTATION_3D: case STEP_REFLECTION_3D:
      return true;
    default:
      return false;
  }
}

bool HasLabelModeOperand(StepCode code) {
  switch (code) {
    case STEP_SCALED_COPY: case STEP_TRANSLATION: case STEP_ROTATE_DILATE: case STEP_REFLECTION:
    case STEP_INVERSION: case STEP_REGULAR_POLYGON_ON_SEGMENT: case STEP_GLIDE_REFLECTION: case STEP_ATTACH_COPY:
    case STEP_DIVIDED_FACE:
      return true;
    default:
      return false;
  }
}

ConstructionStep& ConstructionHistory::BeginStep(StepCode code) {
  pending_ = std::make_unique<ConstructionStep>();
  NewConstructionStep(*pending_, code);
  current_ = pending_.get();
  return *pending_;
}

void ConstructionHistory::SetCurrentToDone(int index) {
  current_ = (index >= 0 && index < static_cast<int>(done_.size())) ? &done_[static_cast<size_t>(index)] : nullptr;
}

void ConstructionHistory::ClearCurrent() {
  current_ = nullptr;
  pending_.reset();
}

bool ConstructionHistory::CommitStep() {
  if (!pending_) return false;
  const ConstructionStep* last = LastStep(done_);
  if (last && last->sequence >= LAST_STEP_SEQUENCE) {
    ClearCurrent();
    return false;
  }
  ConstructionStep step = *pending_;
  step.sequence = last ? static_cast<short>(last->sequence + 1) : 0;
  again_ = IsRepeatableTransformation(step.code);
  done_.push_back(step);
  pending_.reset();
  // Taken only after push_back, which may move the whole list in memory and leave older pointers
  // into it dangling.
  current_ = &done_.back();
  host_->SetModified();
  host_->AfterCommit();
  ClearRedoList();
  return true;
}

bool ConstructionHistory::FinishStep(short status) {
  if (status != 0) {
    ClearCurrent();
    return false;
  }
  if (!CommitStep()) return false;
  host_->AfterFinishStep();
  return true;
}

int ConstructionHistory::UndoRedoStep(int kind) {
  const bool redo = kind < 0;
  if (done_.empty()) return 0;
  if (redo && redo_.empty()) return 0;
  if (!host_->CheckPermission(HISTORY_PERMISSION_MASK)) return 0;
  const ConstructionStep& last = done_.back();
  if (kind > 0 && last.code != kind) return 0;
  // With a fixed prefix of 4, steps 0 to 4 cannot be undone and step 5 can; redo is not held back
  // by it.
  if (!redo && last.sequence <= fixedPrefix_) return 0;

  if (redo) {
    ConstructionStep step = redo_.back();
    redo_.pop_back();
    if (step.code == STEP_RELABEL) host_->RenameLabelInMeasureTexts(step.operands[0], step.operands[2]);
    // The redone step follows the keep-labels setting of now, not the one in force when it was
    // first made.
    if (HasLabelModeOperand(step.code)) step.operands[STEP_LABEL_MODE_OPERAND] = keepLabels_ ? -1 : 1;
    done_.push_back(step);
  } else {
    if (last.sequence == 0) return 0;  // the first step is never undone
    if (last.code == STEP_RELABEL) host_->RenameLabelInMeasureTexts(last.operands[2], last.operands[0]);
    // Copied before pop_back, because last refers to the element that is about to be destroyed.
    redo_.push_back(last);
    done_.pop_back();
    again_ = false;
  }
  current_ = nullptr;
  pending_.reset();

  host_->RebuildFigure();
  host_->AfterUndoRedo();
  host_->SetModified();
  return 1;
}

void ConstructionHistory::ClearHistory() {
  done_.clear();
  ClearCurrent();
  ClearRedoList();
  again_ = false;
  // A new history has no steps hidden from the user.
  fixedPrefix_ = -1;
}

void ConstructionHistory::ReplaceDoneList(StepList steps) {
  ClearHistory();
  done_ = std::move(steps);
  for (size_t i = 0; i < done_.size(); ++i) done_[i].sequence = static_cast<short>(i);
}

// The fixed prefix and the keep-labels setting are not part of a snapshot and stay as they are.
void ConstructionHistory::RestoreSnapshot(Snapshot snapshot) {
  ClearCurrent();
  done_ = std::move(snapshot.done);
  redo_ = std::move(snapshot.redo);
  again_ = snapshot.again;
}
