#pragma once
// The executor contract. Every handled StepCode that a kind of figure computes has one registry row there: what
// its operands are, the history template its line is rendered from, what it reserves when it fails, and the
// function that computes it. The dispatcher (StepDispatcher.h) checks the step's operands against the row before
// the function runs and does the failure bookkeeping from the row, so an executor starts from operands that name
// what they should and only computes, adds its objects and renders its line.
//
// Rows are grouped in families, one file each (figure/steps/ for the steps every geometry shares, plane/model/steps/
// for the plane windows' own); each kind of figure binds the families it computes when it is made.
#include <cstddef>

#include "base/StatusCodes.h"
#include "figure/ConstructionStep.h"
#include "figure/HistoryTemplate.h"
#include "figure/HistoryTemplateTable.h"

class BaseFigure;
class FigureModel;
class Geometry;
class TextBuffer;

// What an operand of a step names.
enum class OperandKind : unsigned char {
  Point,         // an existing point
  PointSlot,     // a point number up to the last point, existing or a reserved placeholder
  PointName,     // a point named only in the history line (not checked)
  Label,         // a LabelCode
  Segment,       // an alive segment, ray or line
  Circle,        // an alive circle
  SegmentWithEnds,   // an alive segment, ray or line whose first and last points exist
  CircleWithPoints,  // an alive circle whose centre and first point exist
  Hypercycle,    // an alive equidistant curve whose base line and point exist
  Horocycle,     // an alive horocycle
  SegmentEntry,  // a segment of the table, deleted ones included
  CircleEntry,   // a circle of the table, deleted ones included
  Pen,           // colour, width and style in three operands, each stored minus one
  Value,         // a number or flag read as it is (checked against a range when the slot gives one)
  Text,          // a text piece (0..2) that the executor reads: an expression or a label list
  LineText,      // a text piece (0..2) that the executor fills for the history line
  Number,        // a text piece (0..2) that must read as a number (run.Number gives it); 1 when it does not
};

// How a Number slot reads its text.
enum class NumberForm : unsigned char {
  Number,  // any kind of number (a length, an angle, an area ...), never a point or a line
  Value,   // the value of any expression but a point
  Plain,   // a plain number only
  ValueOrPointX,  // the value of any expression, a point giving its first coordinate
};

// How many operands a slot covers.
enum class OperandList : unsigned char {
  One,        // the operand `first`
  UntilMinusOne,  // entries from `first` up to the first -1, at most `most`
  WhileGuard,     // entries every `stride` operands while the guard operand of the entry is not negative
  Counted,        // perCount entries for each the operand `counter` says (0..most), and `extra` more
};

struct OperandSlot {
  OperandKind kind = OperandKind::Value;
  unsigned char first = 0;  // operand index; text piece for the text kinds
  OperandList list = OperandList::One;
  unsigned char most = 1;
  unsigned char least = 0;   // a list with fewer entries is refused
  unsigned char stride = 1;
  signed char guard = -1;    // WhileGuard: the guard operand of the first entry
  signed char counter = -1;  // Counted: the operand that holds the count
  short low = 0;             // Value: the range, when low <= high
  short high = -1;
  short variant = -1;        // the slot applies only to steps of this variant; -1 all; -2 - v all but v
  signed char ifOperand = -1;  // the slot applies only while this operand lies in ifLow..ifHigh (-1: always)
  short ifLow = 0;
  short ifHigh = -1;
  short status = 0;          // the status of a refused entry; 0 the row's (ERR_UNINTELLIGIBLE for a Number)
  unsigned char perCount = 1;  // Counted: entries per unit of the count, and the entries beyond them
  unsigned char extra = 0;
  NumberForm form = NumberForm::Number;

  // The slot for the steps of one variant only, or for every other one.
  constexpr OperandSlot When(int v) const {
    OperandSlot s = *this;
    s.variant = static_cast<short>(v);
    return s;
  }
  constexpr OperandSlot Unless(int v) const {
    OperandSlot s = *this;
    s.variant = static_cast<short>(-2 - v);
    return s;
  }
  // The slot only while operand `operand` lies in from..to: the operands a mode of the step needs (a point the
  // mode reads, a negative operand where the mode reads none).
  constexpr OperandSlot If(int operand, int from, int to) const {
    OperandSlot s = *this;
    s.ifOperand = static_cast<signed char>(operand);
    s.ifLow = static_cast<short>(from);
    s.ifHigh = static_cast<short>(to);
    return s;
  }
  // The same refused with a status of its own.
  constexpr OperandSlot Refusing(int refusal) const {
    OperandSlot s = *this;
    s.status = static_cast<short>(refusal);
    return s;
  }
  constexpr bool AppliesTo(int v) const { return variant == -1 || variant == v || (variant < -1 && -2 - variant != v); }
  // Whether the slot applies to the step: its variant and, for a slot of a mode, the mode's operand.
  constexpr bool AppliesTo(const ConstructionStep& step) const {
    if (!AppliesTo(static_cast<int>(step.variant))) return false;
    if (ifOperand < 0) return true;
    const short mode = step.operands[ifOperand];
    return mode >= ifLow && mode <= ifHigh;
  }
  // The operand of entry k (the text piece for the text kinds).
  constexpr int Entry(int k) const { return first + k * stride; }
  // The most entries the slot covers.
  constexpr int MostEntries() const { return list == OperandList::Counted ? most * perCount + extra : most; }
  constexpr bool IsText() const {
    return kind == OperandKind::Text || kind == OperandKind::LineText || kind == OperandKind::Number;
  }
};

// The slots of the common operands, for the registry rows (family files write `namespace op = operands;`).
namespace operands {
constexpr OperandSlot Of(OperandKind kind, int i) { return {kind, static_cast<unsigned char>(i)}; }
constexpr OperandSlot Point(int i) { return Of(OperandKind::Point, i); }
constexpr OperandSlot PointSlot(int i) { return Of(OperandKind::PointSlot, i); }
constexpr OperandSlot PointName(int i) { return Of(OperandKind::PointName, i); }
constexpr OperandSlot Label(int i) { return Of(OperandKind::Label, i); }
constexpr OperandSlot Segment(int i) { return Of(OperandKind::Segment, i); }
constexpr OperandSlot Circle(int i) { return Of(OperandKind::Circle, i); }
// A line or a circle the executor reads by its points: by its first and last points, by its centre and first point.
constexpr OperandSlot SegmentWithEnds(int i) { return Of(OperandKind::SegmentWithEnds, i); }
constexpr OperandSlot CircleWithPoints(int i) { return Of(OperandKind::CircleWithPoints, i); }
constexpr OperandSlot Hypercycle(int i) { return Of(OperandKind::Hypercycle, i); }
constexpr OperandSlot Horocycle(int i) { return Of(OperandKind::Horocycle, i); }
constexpr OperandSlot Pen(int i) { return Of(OperandKind::Pen, i); }
constexpr OperandSlot Value(int i) { return Of(OperandKind::Value, i); }
// A number that must lie in low..high.
constexpr OperandSlot Count(int i, int low, int high) {
  OperandSlot s = Of(OperandKind::Value, i);
  s.low = static_cast<short>(low);
  s.high = static_cast<short>(high);
  return s;
}
constexpr OperandSlot Text(int piece) { return Of(OperandKind::Text, piece); }
// A text piece that must read as a number in the form given (1 when it does not, unless Refusing says otherwise).
constexpr OperandSlot Number(int piece, NumberForm form = NumberForm::Number) {
  OperandSlot s = Of(OperandKind::Number, piece);
  s.form = form;
  return s;
}
// An operand that must be negative (no point) or not, refused with the row's status: the operands that say which
// mode a step is in.
constexpr OperandSlot Negative(int i) { return Count(i, -32768, -1); }
constexpr OperandSlot NotNegative(int i) { return Count(i, 0, 32767); }
constexpr OperandSlot LineText(int piece) { return Of(OperandKind::LineText, piece); }
// Points from operand first up to the first -1: at least one, at most most.
constexpr OperandSlot PointList(int first, int most) {
  OperandSlot s = Point(first);
  s.list = OperandList::UntilMinusOne;
  s.most = static_cast<unsigned char>(most);
  s.least = 1;
  return s;
}
// Operands first, first + stride, ... of kind, while the operand guard (guard + stride, ...) is not negative.
constexpr OperandSlot Guarded(OperandKind kind, int first, int stride, int guard, int most) {
  OperandSlot s = Of(kind, first);
  s.list = OperandList::WhileGuard;
  s.stride = static_cast<unsigned char>(stride);
  s.guard = static_cast<signed char>(guard);
  s.most = static_cast<unsigned char>(most);
  return s;
}
// As many operands of kind from first as the operand counter says (0..most), or perCount of them for each it
// says and extra more (the n tails and heads and the start of a vector sum: 2n + 1).
constexpr OperandSlot Counted(OperandKind kind, int first, int counter, int most, int perCount = 1, int extra = 0) {
  OperandSlot s = Of(kind, first);
  s.list = OperandList::Counted;
  s.counter = static_cast<signed char>(counter);
  s.most = static_cast<unsigned char>(most);
  s.perCount = static_cast<unsigned char>(perCount);
  s.extra = static_cast<unsigned char>(extra);
  return s;
}
}  // namespace operands

inline constexpr int OPERAND_SLOTS_MAX = 12;

// Whether the dispatcher has anything to check or count in a slot (texts, pens, point names and plain values it
// leaves to the executor; a number it reads).
constexpr bool SlotIsChecked(const OperandSlot& slot) {
  if (slot.list != OperandList::One) return true;
  switch (slot.kind) {
    case OperandKind::PointName:
    case OperandKind::Pen:
    case OperandKind::Text:
    case OperandKind::LineText: return false;
    case OperandKind::Value: return slot.low <= slot.high;
    default: return true;
  }
}

struct OperandSpec {
  OperandSlot items[OPERAND_SLOTS_MAX] = {};
  int count = 0;
  // Whether the row states its operands (Operands(...), with no slot for a step that reads none).
  bool given = false;
  // The slots the dispatcher checks, in order (the others describe the step for its readers).
  unsigned char checked[OPERAND_SLOTS_MAX] = {};
  int checkedCount = 0;
};

template <typename... Slots>
constexpr OperandSpec Operands(Slots... given) {
  static_assert(sizeof...(Slots) <= OPERAND_SLOTS_MAX, "too many operand slots for one row");
  OperandSpec spec;
  spec.given = true;
  ((spec.items[spec.count++] = given), ...);
  for (int s = 0; s < spec.count; ++s) {
    if (SlotIsChecked(spec.items[s])) spec.checked[spec.checkedCount++] = static_cast<unsigned char>(s);
  }
  return spec;
}

// The tables a step adds to, in the order of AdjustObjectCounts.
enum ReservedTable : int { RESERVED_POINTS, RESERVED_SEGMENTS, RESERVED_CIRCLES, RESERVED_HYPERCYCLES,
                           RESERVED_HOROCYCLES };
inline constexpr int OBJECT_TABLES = 5;

// The last index of each table (-1 when empty).
struct ObjectCounts {
  int last[OBJECT_TABLES] = {-1, -1, -1, -1, -1};
};

// Tables of the space figures that a step needs room in but that keep no dead entries for a failed step.
enum RoomOnlyTable : int { ROOM_FACES, ROOM_ROUND_SURFACES };
inline constexpr int ROOM_ONLY_TABLES = 2;

// What one step makes at most: entries of the object tables, and faces and round surfaces.
struct StepShare {
  int counts[OBJECT_TABLES] = {0, 0, 0, 0, 0};
  int roomOnly[ROOM_ONLY_TABLES] = {0, 0};
};
// A share that depends on the step in a way the counts below cannot say.
using ShareFunction = StepShare (*)(const ConstructionStep& step);

// What a step makes: the dispatcher checks that the tables have room for it before the executor runs (a table
// without room refuses the step with its `full` status), and a step that fails keeps what it would have made as
// dead entries, so that the objects of later steps keep their numbers. A count with an operand is read from that
// operand of the step, at most the count given; a share function computes the counts from the step instead.
struct Reservation {
  short counts[OBJECT_TABLES] = {0, 0, 0, 0, 0};
  signed char operands[OBJECT_TABLES] = {-1, -1, -1, -1, -1};
  short roomOnly[ROOM_ONLY_TABLES] = {0, 0};
  // The status of a table without room, in the order points, segments, circles, equidistant curves, horocycles,
  // faces, round surfaces; 0 for ERR_TABLE_FULL.
  short full[OBJECT_TABLES + ROOM_ONLY_TABLES] = {};
  ShareFunction share = nullptr;
  // Whether the row states what it makes (a row that makes nothing says so too).
  bool given = false;
  // Whether a replay of the step that fails is brought to the counts its first run stored in the step
  // (FigureModel::KeepStoredCounts), so that later steps keep the numbers of the first run.
  bool storedCounts = false;

  // The same refused with other statuses when the points or the segments have no room.
  constexpr Reservation FullStatus(short points, short segments = ERR_TABLE_FULL) const {
    Reservation r = *this;
    r.full[RESERVED_POINTS] = points;
    r.full[RESERVED_SEGMENTS] = segments;
    return r;
  }
  // The same refused with one status whatever table has no room.
  constexpr Reservation AllFull(short status) const {
    Reservation r = *this;
    for (short& f : r.full) f = status;
    return r;
  }
  // The same needing room for faces and round surfaces too.
  constexpr Reservation WithFaces(int faces, int surfaces = 0) const {
    Reservation r = *this;
    r.roomOnly[ROOM_FACES] = static_cast<short>(faces);
    r.roomOnly[ROOM_ROUND_SURFACES] = static_cast<short>(surfaces);
    return r;
  }
  short FullStatusOf(int table) const { return full[table] != 0 ? full[table] : ERR_TABLE_FULL; }
};

constexpr Reservation Reserves(int points, int segments = 0, int circles = 0, int hypercycles = 0,
                               int horocycles = 0) {
  Reservation r;
  const int counts[OBJECT_TABLES] = {points, segments, circles, hypercycles, horocycles};
  for (int k = 0; k < OBJECT_TABLES; ++k) r.counts[k] = static_cast<short>(counts[k]);
  r.given = true;
  return r;
}
// A step that makes nothing: no room to check, nothing to keep when it fails.
constexpr Reservation MakesNothing() { return Reserves(0); }
// A step whose every run brings the tables to the counts its first run stored in the step (the transformations,
// copies and cuts, whose images depend on which of the chosen points exist): a replay that fails is brought to
// them by the dispatcher; beyond them the step makes nothing to check or keep.
constexpr Reservation KeepsStoredCounts() {
  Reservation r = Reserves(0);
  r.storedCounts = true;
  return r;
}
// The same with the count of table read from operand (at most most).
constexpr Reservation FromOperand(Reservation r, ReservedTable table, int operand, int most) {
  r.counts[table] = static_cast<short>(most);
  r.operands[table] = static_cast<signed char>(operand);
  return r;
}
// The counts computed from the step by a share function.
constexpr Reservation ReservesBy(ShareFunction share) {
  Reservation r = Reserves(0);
  r.share = share;
  return r;
}
// What the row's step makes: its counts (those read from operands clamped to 0 .. the count given), or its share
// function's.
StepShare ShareOf(const Reservation& reservation, const ConstructionStep& step);

// Text piece `piece` of the step as a number in the form given: false (the value 0) when it reads as none.
bool ReadStepNumber(FigureModel& figure, const ConstructionStep& step, int piece, NumberForm form, Real& out);

class StepRun;
using StepFunction = short (*)(StepRun& run);

struct StepRow {
  StepCode code = 0;
  OperandSpec operands{};
  HistoryTemplateId history = HT_COUNT;  // the template of its line; HT_COUNT: the executor writes the line
  Reservation reserves{};
  short refused = ERR_NOT_FOUND;  // the status of a step whose operands name nothing of their kind
  StepFunction execute = nullptr;

  // The STEP_ name of the code (StepCodeTable).
  const char* Name() const;
};

// A row written without its executor (figure/SharedStepRows.h), with the family's.
constexpr StepRow Bound(StepRow row, StepFunction execute) {
  row.execute = execute;
  return row;
}

// The rows of one family, as a family file defines them.
struct StepFamily {
  const char* name = "";
  const StepRow* rows = nullptr;
  std::size_t count = 0;
};

template <std::size_t N>
constexpr StepFamily MakeStepFamily(const char* name, const StepRow (&rows)[N]) {
  return {name, rows, N};
}

// What the dispatcher found checking a step's operands against its row: the entries of the row's list operand
// and the numbers its Number slots read.
struct CheckedOperands {
  int listLength = 0;
  Real numbers[STEP_TEXT_PIECES] = {};
  bool read[STEP_TEXT_PIECES] = {};
};

// What an executor is given: the step with its operands checked against its row, the figure, its geometry and
// the history line (null when none is wanted).
class StepRun {
 public:
  StepRun(FigureModel& figure, ConstructionStep& current, const StepRow& bound, TextBuffer* historyLine,
          const CheckedOperands& checked)
      : step(current), row(bound), line(historyLine), figure_(figure), checked_(checked) {}

  ConstructionStep& step;
  const StepRow& row;
  TextBuffer* line;

  short Operand(int i) const { return step.operands[i]; }
  // The number of entries of the row's list operand (0 when it has none).
  int ListLength() const { return checked_.listLength; }
  bool FirstRun() const;
  // Text piece 0..2 as a number (as its Number slot read it, when the row has one); false when it is no number.
  bool Number(int piece, Real& out) const;

  FigureModel& Model() const { return figure_; }
  // The figure of the families bound by BaseFigure and the kinds made from it.
  BaseFigure& Figure() const;
  // The same as the figure class the family was bound by.
  template <typename F>
  F& As() const {
    return static_cast<F&>(figure_);
  }
  const Geometry& Geo() const;

  // Renders the row's template, or another, into the line (nothing when no line is wanted). An executor that
  // renders nothing has the row's template rendered by the dispatcher after it succeeds.
  void Render() const;
  void Render(HistoryTemplate tpl) const;
  bool Rendered() const { return rendered_; }
  // What the step makes when only its run can tell (a count its data decide): 0 when the tables have room for
  // it, else the row's status for the first table without room. What the row states is checked before the run.
  short Makes(int points, int segments = 0, int circles = 0, int hypercycles = 0, int horocycles = 0) const;
  short MakesFaces(int points, int faces, int surfaces = 0) const;
  // Keeps the next entries as dead ones in place of objects the step does not make this time (a meeting that is
  // not there, a vertex that falls on a point the figure has, circles a replay cannot make), so that its later
  // objects keep their numbers.
  void KeepSlots(int points, int segments = 0, int circles = 0) const;
  void KeepPointSlot() const { KeepSlots(1); }
  // The row's template with the word of its first string code set (the case words of shared templates).
  void RenderWithWord(StringId word) const;
  void RenderWithWord(int word) const = delete;

 private:
  FigureModel& figure_;
  CheckedOperands checked_;
  mutable bool rendered_ = false;
};
