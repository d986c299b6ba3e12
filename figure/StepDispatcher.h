#pragma once
// The registry of the steps a figure computes, and the dispatcher that runs a step through it. Runs on the first
// execution of a step (by its creating command) and on every replay of the history.
//
// For the step being executed the dispatcher finds the figure's row of its code, checks the operands against the
// row's operand slots, runs the executor, and when the step fails (status above 0) tops the figure's tables up
// to the row's reservation: whatever the executor did not add of the objects the step would have made is
// reserved as dead entries, so later object numbers stay valid in a replay. A failed replay of a row that keeps
// its stored counts is first brought to the counts its first run stored.
#include <array>

#include "base/StatusCodes.h"
#include "figure/StepCodeTable.h"
#include "figure/StepExecutor.h"

class FigureModel;
class TextBuffer;

class StepRegistry {
 public:
  // Binds every row of the family. False, with nothing bound, when a row's code is no handled StepCode, has no
  // executor, or is bound already (a code belongs to one family of a figure).
  bool Bind(const StepFamily& family);
  // Binds every row of the family in place of whatever is bound for its codes: a kind of figure that computes
  // shared steps in a way of its own. False, with nothing changed, under the conditions of Bind except that a
  // code may be bound already.
  bool Rebind(const StepFamily& family);
  // The row of a code, null when the figure does not compute it.
  const StepRow* Find(StepCode code) const {
    const int index = code - STEP_CODE_FIRST;
    return index >= 0 && index < STEP_CODE_TABLE_SIZE ? rows_[static_cast<std::size_t>(index)] : nullptr;
  }
  // The bound rows in code order.
  template <typename Visit>
  void ForEachRow(Visit visit) const {
    for (const StepRow* row : rows_) {
      if (row) visit(*row);
    }
  }
  int Count() const;

 private:
  std::array<const StepRow*, STEP_CODE_TABLE_SIZE> rows_{};
};

// Checks the operands of the step against the row's slots, in the row's order (the slots of another variant or
// mode left out): 0 with the number of entries of its list operand and the numbers its Number slots read, or the
// refusal status of the first slot that refuses an entry (the slot's own, else 1 for a number and the row's for
// an operand that names nothing of its kind).
short CheckStepOperands(FigureModel& figure, const StepRow& row, const ConstructionStep& step,
                        CheckedOperands& checked);


// Runs the figure's executor of code on its current step with the history line (null: no text wanted) and
// returns its status. A code that is not handled at all gives ERR_UNKNOWN_KIND, a handled code that this figure
// does not compute ERR_NO_EXECUTOR; neither runs anything, and both leave "nemoguć korak" in the line.
short DispatchStep(FigureModel& figure, StepCode code, TextBuffer* historyLine);
