#pragma once
// Checks a table of typed constructions (figwin/TypedConstruction.h) against the step rows of the figure kind
// that runs them: the figure computes each row's step, a typed label goes to an operand that the step reads as a
// point (an existing one, a slot, or one it only names), and a typed value to a text piece that the step reads (not
// one its executor writes for the line).
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "figwin/TypedConstruction.h"
#include "figure/FigureModel.h"
#include "figure/StepExecutor.h"

// The kind of the slot of `row` that covers operand `operand` (`text`: text piece), or false when none does. Of
// several slots of one operand (a mode's check that it is given, then the point) the one that reads a point or a
// text is the one.
inline bool SlotKindOf(const StepRow& row, int operand, bool text, OperandKind& kind) {
  bool found = false;
  for (int s = 0; s < row.operands.count; ++s) {
    const OperandSlot& slot = row.operands.items[s];
    if (slot.IsText() != text) continue;
    const int entries = slot.list == OperandList::One ? 1 : slot.MostEntries();
    for (int k = 0; k < entries; ++k) {
      if (slot.Entry(k) != operand) continue;
      const bool reads = slot.kind == OperandKind::Point || slot.kind == OperandKind::PointSlot ||
                         slot.kind == OperandKind::PointName || slot.kind == OperandKind::Text ||
                         slot.kind == OperandKind::Number;
      if (!found || reads) kind = slot.kind;
      found = true;
      if (reads) return true;
    }
  }
  return found;
}

inline void ExpectTypedRowsAgreeWithSteps(const FigureModel& figure, std::span<const TypedConstruction* const> rows) {
  for (const TypedConstruction* typed : rows) {
    SCOPED_TRACE("step " + std::to_string(typed->code));
    const StepRow* row = figure.Steps().Find(typed->code);
    ASSERT_NE(row, nullptr) << "the figure computes no such step";
    ASSERT_GT(typed->FieldCount(), 0);
    for (int k = 0; k < typed->FieldCount(); ++k) {
      const Destination& to = typed->fields[k].to;
      OperandKind kind = OperandKind::Value;
      switch (to.kind) {
        case Destination::Point:
        case Destination::Points:
        case Destination::DistinctPoints:
          for (int i = 0; i < to.count; ++i) {
            if (!SlotKindOf(*row, to.index + i, false, kind)) continue;
            EXPECT_TRUE(kind == OperandKind::Point || kind == OperandKind::PointSlot ||
                        kind == OperandKind::PointName)
                << "field " << k << ", operand " << to.index + i;
          }
          break;
        case Destination::Piece:
        case Destination::LabelsPiece:
          if (SlotKindOf(*row, to.index, true, kind)) {
            EXPECT_TRUE(kind == OperandKind::Text || kind == OperandKind::Number)
                << "field " << k << " writes a piece the executor fills";
          }
          break;
        case Destination::Whole:
          // A count goes to an operand the step reads as a number, never as an object.
          if (SlotKindOf(*row, to.index, false, kind)) {
            EXPECT_EQ(kind, OperandKind::Value) << "field " << k << ", operand " << static_cast<int>(to.index);
          }
          break;
        case Destination::Joined:
          // The joined texts run through the pieces from the first: the step reads it as text.
          EXPECT_TRUE(SlotKindOf(*row, 0, true, kind) && kind == OperandKind::Text) << "field " << k;
          break;
        case Destination::Nothing:
        case Destination::Completion:
          break;
      }
    }
  }
}
