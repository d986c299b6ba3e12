/*
 * Binds step rows to their codes and runs the figure's current step through its row. DispatchStep
 * finds the row, checks the operands, asks the figure for room and only then calls the executor;
 * the first stage that gives a nonzero status skips the later ones. CheckStepOperands also
 * collects the parsed numbers and the list length that the executor receives through StepRun. On a
 * positive status the tables are still filled up to the step's share, so that objects of later
 * steps keep their numbers.
 */
#include "figure/StepDispatcher.h"

#include <algorithm>
#include <string>

#include "figure/FigureModel.h"
#include "figure/TextBuffer.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

bool OperandNames(const FigureModel& figure, const OperandSlot& slot, int value) {
  switch (slot.kind) {
    // These kinds name no object that could be missing, so any value passes; a Number is parsed
    // separately in CheckStepOperands.
    case OperandKind::PointName:
    case OperandKind::Pen:
    case OperandKind::Text:
    case OperandKind::LineText:
    case OperandKind::Number:
      return true;
    case OperandKind::Value:
      // A slot with low above high has no range and takes any value.
      return slot.low > slot.high || (value >= slot.low && value <= slot.high);
    case OperandKind::Point:
      return figure.Points().PointExists(value);
    default:
      return figure.NamesObject(slot.kind, value);
  }
}

// The status of an entry the slot refuses.
short Refusal(const StepRow& row, const OperandSlot& slot) {
  // The slot's own status comes first, then ERR_UNINTELLIGIBLE for a number that cannot be read,
  // then the row's general status.
  if (slot.status != 0) return slot.status;
  return slot.kind == OperandKind::Number ? ERR_UNINTELLIGIBLE : row.refused;
}

// The figure's tables topped up to the step's share: what the failed executor did not add is reserved.
void KeepReservation(FigureModel& figure, const StepShare& share, const ObjectCounts& before) {
  const ObjectCounts after = figure.CountObjects();
  int missing[OBJECT_TABLES] = {};
  bool any = false;
  for (int k = 0; k < OBJECT_TABLES; ++k) {
    // If the share is 3 points and the executor added 1 before it failed, 2 are missing. A table
    // that grew by more than its share counts as 0, so nothing is taken away.
    missing[k] = std::max(0, share.counts[k] - (after.last[k] - before.last[k]));
    any = any || missing[k] > 0;
  }
  if (any) figure.AdjustObjectCounts(missing[0], missing[1], missing[2], missing[3], missing[4]);
}

// Whether every operand the row's slots name lies within the step (texts within its three pieces).
bool SlotsFitTheStep(const OperandSpec& spec) {
  for (int s = 0; s < spec.count; ++s) {
    const OperandSlot& slot = spec.items[s];
    // For a list this is the operand of its last possible entry, so that the longest list is
    // tested too.
    const int last = slot.list == OperandList::One ? slot.first : slot.Entry(slot.MostEntries() - 1);
    // A pen takes three operands in a row, hence the 2 added to its first.
    if (slot.IsText() ? last >= STEP_TEXT_PIECES
                      : last + (slot.kind == OperandKind::Pen ? 2 : 0) >= STEP_OPERAND_COUNT) {
      return false;
    }
    if (slot.ifOperand >= STEP_OPERAND_COUNT) return false;
    const int lastGuard = slot.guard + (slot.most - 1) * slot.stride;
    if (slot.list == OperandList::WhileGuard && (slot.guard < 0 || lastGuard >= STEP_OPERAND_COUNT)) return false;
    if (slot.list == OperandList::Counted && (slot.counter < 0 || slot.counter >= STEP_OPERAND_COUNT)) return false;
  }
  return true;
}

}  // namespace

const char* StepRow::Name() const {
  const StepCodeEntry* entry = FindStepCode(code);
  return entry ? entry->name : "";
}

bool StepRegistry::Bind(const StepFamily& family) {
  for (std::size_t i = 0; i < family.count; ++i) {
    // Only Rebind may replace a bound row: one code already taken refuses the whole family before
    // anything is stored.
    if (Find(family.rows[i].code)) return false;
  }
  return Rebind(family);
}

bool StepRegistry::Rebind(const StepFamily& family) {
  for (std::size_t i = 0; i < family.count; ++i) {
    const StepRow& row = family.rows[i];
    // Every row is tested before the first is stored, so a refused family leaves the registry as
    // it was.
    if (!FindStepCode(row.code) || !row.execute || !SlotsFitTheStep(row.operands)) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (family.rows[j].code == row.code) return false;
    }
  }
  for (std::size_t i = 0; i < family.count; ++i) {
    // The registry keeps pointers into the family's array, so the rows must outlive it. Code 11
    // goes to index 0; FindStepCode has already ruled out codes outside the table.
    rows_[static_cast<std::size_t>(family.rows[i].code - STEP_CODE_FIRST)] = &family.rows[i];
  }
  return true;
}

int StepRegistry::Count() const {
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const StepRow* row) { return row; }));
}

short CheckStepOperands(FigureModel& figure, const StepRow& row, const ConstructionStep& step,
                        CheckedOperands& checked) {
  checked = CheckedOperands{};
  const short* op = step.operands;
  // The registry bound only rows whose operands lie within the step.
  for (int c = 0; c < row.operands.checkedCount; ++c) {
    // Slots are tested in the order of the checked list, not of the operands, and the first
    // refusal decides the status.
    const OperandSlot& slot = row.operands.items[row.operands.checked[c]];
    if (!slot.AppliesTo(step)) continue;
    if (slot.kind == OperandKind::Number) {
      const int piece = slot.first;
      // The parsed value is stored under its text piece, so the executor need not read the text
      // again.
      if (!ReadStepNumber(figure, step, piece, slot.form, checked.numbers[piece])) return Refusal(row, slot);
      checked.read[piece] = true;
      continue;
    }
    if (slot.list == OperandList::One) {
      if (!OperandNames(figure, slot, op[slot.first])) return Refusal(row, slot);
      continue;
    }
    int n = 0;
    if (slot.list == OperandList::Counted) {
      const int count = slot.counter >= 0 && slot.counter < STEP_OPERAND_COUNT ? op[slot.counter] : -1;
      if (count < 0 || count > slot.most) return Refusal(row, slot);
      // A count of 3 with perCount 2 and extra 1 gives 7 entries.
      n = count * slot.perCount + slot.extra;
    } else {
      // A WhileGuard list ends by the sign of separate guard operands; the other lists are ended
      // by their own entries.
      const int guard = slot.list == OperandList::WhileGuard ? slot.guard : slot.first;
      while (n < slot.most && slot.Entry(n) < STEP_OPERAND_COUNT) {
        const int at = guard + n * slot.stride;
        if (at < 0 || at >= STEP_OPERAND_COUNT) break;
        // Operands 4, 7, -1 with stride 1 give n = 2. An UntilMinusOne list ends at -1 alone, so
        // another negative value counts as an entry and is tested below.
        if (slot.list == OperandList::UntilMinusOne ? op[at] == -1 : op[at] < 0) break;
        ++n;
      }
      if (n < slot.least) return Refusal(row, slot);
    }
    for (int k = 0; k < n; ++k) {
      const int at = slot.Entry(k);
      if (at >= STEP_OPERAND_COUNT || !OperandNames(figure, slot, op[at])) return Refusal(row, slot);
    }
    // There is one length for the whole step: if several lists are checked, the last one's stays.
    checked.listLength = n;
  }
  return 0;
}

short DispatchStep(FigureModel& figure, StepCode code, TextBuffer* historyLine) {
  // Only handled codes are bound.
  const StepRow* row = figure.Steps().Find(code);
  if (!row) {
    if (historyLine) historyLine->Assign(ResourceStringOrEmpty(STR_IMPOSSIBLE_STEP));
    // Both cases write the same line; the status tells a known code that this figure has no row
    // for from a code that is not in the table.
    return FindStepCode(code) ? ERR_NO_EXECUTOR : ERR_UNKNOWN_KIND;
  }
  ConstructionStep* step = figure.History().CurrentStep();
  // Without a current step there is no share to work out, so this refusal reserves nothing.
  if (!step) return row->refused;
  // Taken before the checks and the executor, so that the growth caused by this step can be
  // measured afterwards.
  const ObjectCounts before = figure.CountObjects();
  CheckedOperands checked;
  short status = row->operands.checkedCount > 0 ? CheckStepOperands(figure, *row, *step, checked) : short{0};
  if (status == 0) status = figure.RoomFor(ShareOf(row->reserves, *step), row->reserves);
  if (status == 0) {
    StepRun run(figure, *step, *row, historyLine, checked);
    // An executor that writes its own line leaves it changed; one that renders nothing gets the row's template.
    const std::string lineBefore = historyLine ? std::string(historyLine->View()) : std::string();
    status = row->execute(run);
    // The template is used only if the executor succeeded, did not render and left the text as it
    // was.
    if (status == 0 && historyLine && !run.Rendered() && row->history != HT_COUNT &&
        historyLine->View() == lineBefore) {
      run.Render();
    }
  }
  // Refused operands and lack of room arrive here as well. The executor has then added nothing, so
  // the whole share counts as missing.
  if (status > 0) {
    // A replay keeps the numbers of its first run.
    if (row->reserves.storedCounts && step->sequence >= 0) figure.KeepStoredCounts(*step, before);
    // Read after the executor ran: a first run may count into the step what its replays make.
    KeepReservation(figure, ShareOf(row->reserves, *step), before);
  }
  return status;
}
