#pragma once
// A construction typed into one dialog. The dialog proposes its texts (fixed values, or labels of the figure's
// points), the user types labels and values, the labels become the step's point operands, the counts its number
// operands and the values its text pieces, and the step runs. Each such command is one row (TypedConstruction) of its window kind's table; the one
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
class ExpressionEvaluator;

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
  enum Kind : unsigned char { Nothing, Point, Points, DistinctPoints, Piece, LabelsPiece, Whole, Joined, Completion };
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
// Exactly `count` different existing points named by one text, into the operands from `first`; any other text
// gives ERR_UNINTELLIGIBLE (or the row's own refusal).
constexpr Destination ToDistinctPoints(int first, int count) {
  return {Destination::DistinctPoints, static_cast<unsigned char>(first), static_cast<unsigned char>(count)};
}
// The typed text, into that text piece (0..2).
constexpr Destination ToPiece(int piece) { return {Destination::Piece, static_cast<unsigned char>(piece)}; }
// A list of labels, into that text piece with a..z made upper case (the step reads it again at every replay).
constexpr Destination ToLabelsPiece(int piece) {
  return {Destination::LabelsPiece, static_cast<unsigned char>(piece)};
}
// A whole number (an expression of one is accepted, at most 32767 either way), into that operand; any other text
// gives ERR_UNINTELLIGIBLE.
constexpr Destination ToWhole(int operand) { return {Destination::Whole, static_cast<unsigned char>(operand)}; }
// The text and a comma, appended to the step's text, which runs on through its pieces.
constexpr Destination ToJoinedText() { return {Destination::Joined}; }
// Read by the row's completion only.
constexpr Destination ToCompletion() { return {Destination::Completion}; }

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

inline constexpr int kTypedFieldsMax = 7;

// The row's own reading of what its fields cannot say (the texts its Completion fields leave, checks among the
// operands, operands computed from the typed ones): 0, or the status that refuses the step.
using TypedCompletion = short (*)(BaseFigure& figure, const std::string* texts, ConstructionStep& step);

// The row's own dialog: shows the texts, writes back what the user confirmed (a choice among its buttons as a
// text of its own field); false when the user cancelled.
using TypedAsk = bool (*)(TKest10Win& window, std::string* texts);

inline constexpr int kFixedOperandsMax = 3;

// A row's refusal of a label text that ends the command without a message.
inline constexpr short kRefusedQuietly = -1;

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
  // The step's variant when no check box sets it.
  unsigned char variant = 0;
  // The dialog shows the first `asked` fields; the later ones go to the step as proposed.
  int asked = kTypedFieldsMax;
  // The status of a refused text of point labels; 0: the reading's own; kRefusedQuietly: none shown.
  short refused = 0;
  TypedCompletion complete = nullptr;
  // In place of `dialog`: the row's own dialog.
  TypedAsk ask = nullptr;

  int FieldCount() const;
  int AskedCount() const;
  // The first field of that destination; -1 when none.
  int FieldTo(Destination::Kind kind) const;
};

// Runs a built step the way its window kind runs its creating steps; returns the status.
using TypedStepRun = std::function<short(const ConstructionStep& step)>;

// The texts the row's dialog proposes in the figure as it stands.
void ProposeTypedTexts(const BaseFigure& figure, const TypedConstruction& row, std::string* texts);
// A new step of the row from the typed texts: its fixed operands, each label's point in its operand (read as the
// row says), each count in its operand, each value in its text piece, the current pen, `variant`, then the
// row's completion. 0, or the status of the first text refused (the step is then unfinished).
short BuildTypedStep(BaseFigure& figure, const TypedConstruction& row, const std::string* texts,
                     unsigned char variant, ConstructionStep& step);
// A whole number typed as an expression: 0, or ERR_UNINTELLIGIBLE for a text that is none or lies beyond 32767.
short ReadTypedWhole(ExpressionEvaluator& evaluator, const std::string& text, int& n);
// The command for texts a dialog already asked (a modeless input that keeps them for a fix, or a dialog of the
// caller's own): builds the step, of the row's variant, and runs it. The status; a refused text is returned, not shown
// (the caller shows it), a failed run shows what `run` shows.
short RunTypedTexts(BaseFigure& figure, const TypedConstruction& row, const std::string* texts,
                    const TypedStepRun& run);
// The command: proposes, asks (0 when the user cancels), builds (a refused text is shown, unless the row refuses
// quietly, and returned) and runs.
short RunTypedConstruction(TKest10Win& window, const TypedConstruction& row, const TypedStepRun& run);
// The same with the dialog's texts proposed by the caller (one per field).
short RunTypedConstruction(TKest10Win& window, const TypedConstruction& row, std::string* texts,
                           const TypedStepRun& run);

