#pragma once
// Dialog control ids as a type of their own. Every control that code or a test reaches is named in its dialog's
// resource ("edit THICKNESS 211"), and the resource compiler writes the names into resources/ControlIds.h, one
// namespace per dialog (ATTRIBUTES::THICKNESS). A bare number is no ControlId, so a control cannot be reached by
// number, and tests/resources fails on a control id made from a number outside the generated names and the few
// places that read ids from the resource tables.
enum class ControlId : int {};

// Buttons 1 and 2 of every dialog: OK and cancel.
inline constexpr ControlId kOkButton{1};
inline constexpr ControlId kCancelButton{2};
// No control: what a run hands out for an index outside it. No resource has a control 0.
inline constexpr ControlId kNoControl{0};

// The number of a control in the resource tables, for the back ends and for a button that ends a dialog with its
// own id.
constexpr int ControlNumber(ControlId id) { return static_cast<int>(id); }

// Consecutive controls named together in a dialog ("run QUADRANTS 282 285") that code walks by index: the edits of
// a generic dialog, a row of radio buttons chosen by number.
struct ControlRun {
  ControlId first;
  ControlId last;

  constexpr int Count() const { return ControlNumber(last) - ControlNumber(first) + 1; }
  constexpr bool Holds(int index) const { return index >= 0 && index < Count(); }
  // The index-th control of the run; kNoControl for an index outside it.
  constexpr ControlId At(int index) const {
    return Holds(index) ? ControlId{ControlNumber(first) + index} : kNoControl;
  }
  // Where the control stands in the run; -1 for one outside it.
  constexpr int IndexOf(ControlId id) const {
    const int index = ControlNumber(id) - ControlNumber(first);
    return Holds(index) ? index : -1;
  }
};

