#pragma once
// A construction typed into one dialog. The dialog proposes its texts (fixed values, or labels of the figure's
// points), the user types labels and values, the labels become the step's point operands and the values its text
// pieces, and the step runs. Each such command is one row (TypedConstruction) of its window kind's table; the one
// command body asks, builds and runs any row, and the window kind says how its steps run.
//
// A row says where each answer goes; the step's registry row says what the step reads there, and the tables'
// tests check that the two agree (a label goes to an operand the step reads as a point).
#include <cstddef>
#include <functional>
#include <string>

#include "base/StringId.h"
#include "figure/ConstructionStep.h"

class BaseFigure;
class TKest10Win;

// Where a dialog text's proposal comes from.
struct Proposal {
  enum Kind : unsigned char { Text, LabelFromLast, SlotLabelFromLast, FirstLabels };
  Kind kind = Text;
  const char* text = "";
  int n = 0;
};
// A fixed text.
constexpr Proposal Proposed(const char* text) { return {Proposal::Text, text, 0}; }
// The label of the point `back` places before the last one (0: the last point); empty when that point is gone.
constexpr Proposal LabelFromLast(int back) { return {Proposal::LabelFromLast, "", back}; }
// The label the point slot `back` places before the last one holds, whether or not its point exists.
constexpr Proposal SlotLabelFromLast(int back) { return {Proposal::SlotLabelFromLast, "", back}; }
// The labels of the first n existing points, one after another.
constexpr Proposal FirstLabels(int n) { return {Proposal::FirstLabels, "", n}; }

// Where a typed answer goes in the step.
struct Destination {
  enum Kind : unsigned char { Nothing, Point, Points, Piece };
  Kind kind = Nothing;
  unsigned char index = 0;
  unsigned char count = 1;  // Points: how many
};
// The point a typed label names, into that operand.
constexpr Destination ToPoint(int operand) { return {Destination::Point, static_cast<unsigned char>(operand)}; }
// The `count` existing points the labels of one text name, into the operands from `first`; a text that names
// fewer gives ERR_UNINTELLIGIBLE (labels past the first `count` points are not read).
constexpr Destination ToPoints(int first, int count) {
  return {Destination::Points, static_cast<unsigned char>(first), static_cast<unsigned char>(count)};
}
inline constexpr int kTypedPointsMax = 4;
// The typed text, into that text piece (0..2).
constexpr Destination ToPiece(int piece) { return {Destination::Piece, static_cast<unsigned char>(piece)}; }

struct TypedField {
  Proposal proposal;
  Destination to;
};

// How a typed label is read.
enum class LabelReading : unsigned char {
  Exact,  // the text is one label as written; a text that names no existing point gives ERR_NOT_FOUND
  Typed,  // the labels typed (lower case read as upper) must be exactly one, of an existing point; else
          // ERR_UNINTELLIGIBLE
};

// An operand the command sets itself.
struct FixedOperand {
  signed char operand = -1;
  short value = 0;
};

inline constexpr int kTypedFieldsMax = 5;
inline constexpr int kFixedOperandsMax = 3;

struct TypedConstruction {
  StepCode code = 0;
  // The dialog: the many-value dialog of this resource (the check box of a CheckedDialog sets the step's
  // variant), or, without a resource, the one-value dialog with this caption and prompt.
  const char* dialog = nullptr;
  bool checkSetsVariant = false;
  StringId caption;
  StringId prompt;
  std::size_t length = STEP_TEXT_PIECE_SIZE;
  // The dialog's texts in order; a field without a destination ends the list.
  TypedField fields[kTypedFieldsMax] = {};
  FixedOperand fixed[kFixedOperandsMax] = {};
  // The current pen goes into three operands from this one; -1: the step has no pen.
  signed char penAt = -1;
  LabelReading reading = LabelReading::Exact;

  int FieldCount() const;
};

// Runs a built step the way its window kind runs its creating steps; returns the status.
using TypedStepRun = std::function<short(const ConstructionStep& step)>;

// The texts the row's dialog proposes in the figure as it stands.
void ProposeTypedTexts(const BaseFigure& figure, const TypedConstruction& row, std::string* texts);
// A new step of the row from the typed texts: its fixed operands, each label's point in its operand (read as the
// row says), each value in its text piece, the current pen, and `variant`. 0, or the status of the first label
// that names no point (the step is then unfinished).
short BuildTypedStep(const BaseFigure& figure, const TypedConstruction& row, const std::string* texts,
                     unsigned char variant, ConstructionStep& step);
// The command: proposes, asks (0 when the user cancels), builds (a refused label is shown and returned) and runs.
short RunTypedConstruction(TKest10Win& window, const TypedConstruction& row, const TypedStepRun& run);
// The same with the dialog's texts proposed by the caller (one per field).
short RunTypedConstruction(TKest10Win& window, const TypedConstruction& row, std::string* texts,
                           const TypedStepRun& run);

