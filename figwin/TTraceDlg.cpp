/*
 * Keeps the window's list of traces and edits one trace at a time. The list dialog hands the
 * editor a local copy of a trace; the editor fills it only when all its fields are valid, and the
 * list dialog stores it only after the editor was accepted. Each change to the list then marks the
 * figure modified, clears the trails, makes the background layer stale and refills the list box.
 * Rows stand in the order of the traces, so a row index is also an index into the trace list.
 */
#include "figwin/TTraceDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/StatusCodes.h"
#include "base/RealText.h"
#include "figwin/TKest10Win.h"
#include "figure/AnimationParameters.h"
#include "platform/MessageBox.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/MessageBoxes.h"

namespace {

constexpr int kTypedLimit = 29;
constexpr int kTraceColourSlot = 6;

std::string Typed(const Dialog& dialog, ControlId id) { return dialog.ControlText(id).substr(0, kTypedLimit); }

// A whole decimal number, alone in the text (blanks around it allowed).
bool ParseWhole(const std::string& text, long& out) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return false;
  const std::size_t end = text.find_last_not_of(' ') + 1;
  bool negative = false;
  // One sign is consumed here, whichever it is; a sign with no digits after it is refused by the
  // next test.
  if (text[at] == '-' || text[at] == '+') negative = text[at++] == '-';
  if (at == end) return false;
  long value = 0;
  for (; at < end; ++at) {
    if (text[at] < '0' || text[at] > '9') return false;
    // Tested before multiplying, so the value never exceeds 10,000,009 and cannot overflow a
    // 32-bit long. Callers check their own, narrower ranges.
    if (value > 1'000'000) return false;
    value = value * 10 + (text[at] - '0');
  }
  out = negative ? -value : value;
  return true;
}

std::string FixedText(Real value) {
  std::string text;
  FormatReal(value, 6, 4, text);
  return text;
}

}  // namespace

// The starting values for a new trace when no row of the list is selected: a point locus driven by
// an animation parameter.
TraceNode DefaultTraceNode() {
  TraceNode node;
  InitTraceNode(node, static_cast<int16_t>(TraceMode::PointLocus), kTraceDriverAnimationParameter, PARAM_HASH, 0, 0,
                1, 100, 4, 0);
  return node;
}

// The editor.

TTrEditDlg::TTrEditDlg(TKest10Win& window, TraceNode& trace)
    : ColourDialog(window, DialogName{"TRACEEDIT"}), trace_(trace) {}

DialogButtons<TTrEditDlg> TTrEditDlg::Buttons() {
  static constexpr DialogButton<TTrEditDlg> kButtons[] = {{TRACEEDIT::COLOUR, &TTrEditDlg::EditColour},
                                                          {TRACEEDIT::POINT_DRIVER, &TTrEditDlg::FocusDriverPoint}};
  return kButtons;
}

void TTrEditDlg::SetupDialog() {
  TDlg::SetupDialog();
  for (const ControlId id : {TRACEEDIT::DRIVER, TRACEEDIT::FROM, TRACEEDIT::TO, TRACEEDIT::TRACED_POINT}) SetTextLimit(id, kTypedLimit);
  const PointTables& points = window_.Points();
  if (trace_.driverKind == kTraceDriverAnimationParameter) {
    // Driver numbers above 5 select the time button, and a negative one falls back to the first
    // parameter, so the index into the buttons stays valid.
    SetChecked(trace_.driver > 5 ? TRACEEDIT::TIME : TRACEEDIT::PARAMETERS.At(std::max<int>(trace_.driver, 0)), true);
  } else {
    SetChecked(TRACEEDIT::POINT_DRIVER, true);
    SetControlText(TRACEEDIT::DRIVER, points.PointLabelText(trace_.driver));
  }
  if (trace_.mode == static_cast<int16_t>(TraceMode::PointLocus)) {
    SetChecked(TRACEEDIT::POINT, true);
    SetControlText(TRACEEDIT::TRACED_POINT, points.PointLabelText(trace_.tracedPoint));
  } else {
    SetChecked(TRACEEDIT::FIGURE, true);
    SetChecked(TRACEEDIT::LABELS, trace_.mode == static_cast<int16_t>(TraceMode::FigureAndPoints));
  }
  SetControlText(TRACEEDIT::FROM, FixedText(trace_.start));
  SetControlText(TRACEEDIT::TO, FixedText(trace_.end));
  SetControlText(TRACEEDIT::POSITIONS, std::to_string(trace_.steps));
  SetControlText(TRACEEDIT::THICKNESS, std::to_string(trace_.width == 0 ? 1 : trace_.width));
  // A space figure's traces are driven by the animation parameters only.
  if (window_.Figure().Dimension() == 3) {
    ShowControl(TRACEEDIT::POINT_DRIVER, false);
    ShowControl(TRACEEDIT::DRIVER, false);
  }
}

bool TTrEditDlg::TakeInput() {
  const PointTables& points = window_.Points();
  // All input goes into a copy, and trace_ is assigned only at the end, so a bad field leaves the
  // caller's trace untouched. Fields not read here, such as the number, carry over.
  TraceNode typed = trace_;
  typed.driverKind = kTraceDriverAnimationParameter;
  typed.driver = -1;
  for (int p = 0; p < 6; ++p) {
    if (IsChecked(TRACEEDIT::PARAMETERS.At(p))) typed.driver = static_cast<int16_t>(p);
  }
  if (IsChecked(TRACEEDIT::TIME)) typed.driver = PARAM_TIME;
  // Still -1 means that no parameter button and not the time button was checked, so the driver
  // must be a point, and the label typed for it has to name an existing one.
  if (typed.driver < 0) {
    const int point = points.FindPointByLabel(Typed(*this, TRACEEDIT::DRIVER));
    if (!points.PointExists(point)) return false;
    typed.driverKind = kTraceDriverPointParameter;
    typed.driver = static_cast<int16_t>(point);
  }
  ExpressionEvaluator& evaluator = window_.Evaluator();
  if (evaluator.EvaluateNumber(Typed(*this, TRACEEDIT::FROM), typed.start) != 0 || !std::isfinite(typed.start)) return false;
  if (evaluator.EvaluateNumber(Typed(*this, TRACEEDIT::TO), typed.end) != 0 || !std::isfinite(typed.end)) return false;
  long positions = 0;
  // At least two positions are required, and the upper limit is what the 16-bit steps field can
  // hold.
  if (!ParseWhole(ControlText(TRACEEDIT::POSITIONS), positions) || positions < 2 || positions > INT16_MAX) return false;
  typed.steps = static_cast<int16_t>(positions);
  // Equal ends are accepted; only a range that runs backwards is refused.
  if (typed.end < typed.start) return false;
  if (IsChecked(TRACEEDIT::POINT)) {
    const int point = points.FindPointByLabel(Typed(*this, TRACEEDIT::TRACED_POINT));
    if (!points.PointExists(point)) return false;
    typed.mode = static_cast<int16_t>(TraceMode::PointLocus);
    typed.tracedPoint = static_cast<int16_t>(point);
  } else {
    typed.mode = static_cast<int16_t>(IsChecked(TRACEEDIT::LABELS) ? TraceMode::FigureAndPoints : TraceMode::WholeFigure);
  }
  long thickness = 0;
  if (!ParseWhole(ControlText(TRACEEDIT::THICKNESS), thickness) || thickness < 0 || thickness > TRACE_THICKEST) return false;
  // Zero is accepted as typed but stored as 1, in line with SetupDialog, which shows a stored 0 as
  // 1.
  typed.width = static_cast<uint8_t>(thickness == 0 ? 1 : thickness);
  // The colour comes from the window's slot at the moment of acceptance, so an edited trace takes
  // the slot's current colour whatever it had before.
  typed.colour = static_cast<uint8_t>(window_.ColorSlots()[kTraceColourSlot]);
  trace_ = typed;
  return true;
}

bool TTrEditDlg::CanClose() {
  // TakeInput stores as well as checks, so the caller's trace is already filled in when closing is
  // allowed.
  if (TakeInput()) return true;
  ErrorBox(this->Parent(), ERR_UNINTELLIGIBLE);
  return false;
}

void TTrEditDlg::EditColour() { window_.EditColorSlot(kTraceColourSlot); }

void TTrEditDlg::FocusDriverPoint() { FocusControl(TRACEEDIT::DRIVER); }

// The list.

TTraceDlg::TTraceDlg(TKest10Win& window) : WindowDialog(window, DialogName{"TRACEINV"}) {}

DialogButtons<TTraceDlg> TTraceDlg::Buttons() {
  static constexpr DialogButton<TTraceDlg> kButtons[] = {{TRACEINV::NEW, &TTraceDlg::NewTrace},
                                                         {TRACEINV::EDIT, &TTraceDlg::EditTrace},
                                                         {TRACEINV::DELETE, &TTraceDlg::DeleteTrace},
                                                         {TRACEINV::DELETE_ALL, &TTraceDlg::DeleteAllTraces}};
  return kButtons;
}

void TTraceDlg::SetupDialog() {
  TDlg::SetupDialog();
  ShowList(-1);
}

void TTraceDlg::ShowList(int selected) {
  ClearList(TRACEINV::TRACES);
  for (const TraceNode& node : window_.Traces()) AddListItem(TRACEINV::TRACES, DescribeTrace(node, window_.Points()));
  // An index outside the list, such as -1 or 0 in an empty list, leaves no row selected.
  if (selected >= 0 && selected < ListCount(TRACEINV::TRACES)) SelectListItem(TRACEINV::TRACES, selected);
}

// Drops what was drawn for the old list. It does not mark the figure modified; callers do that
// themselves.
void TTraceDlg::TracesChanged() {
  window_.ClearTrail();
  window_.ClearLinkedGraphTrail();
  window_.InvalidateLayer(TKest10Win::kBackgroundLayer);
  window_.Invalidate();
}

void TTraceDlg::NewTrace() {
  TraceList& traces = window_.Traces();
  const int selected = SelectedListItem(TRACEINV::TRACES);
  // A selected trace serves as the template for the new one. The node is a copy, so cancelling the
  // editor leaves both the list and the template as they were.
  TraceNode node = selected >= 0 && selected < static_cast<int>(traces.size())
                       ? traces[static_cast<std::size_t>(selected)]
                       : DefaultTraceNode();
  TTrEditDlg editor(window_, node);
  if (editor.Execute() != kIdOk) return;
  // The number equals the trace's index, taken before the push: with three traces in the list, the
  // new one gets 3.
  node.number = static_cast<int16_t>(traces.size());
  traces.push_back(node);
  window_.SetModified();
  TracesChanged();
  ShowList(static_cast<int>(traces.size()) - 1);
}

void TTraceDlg::EditTrace() {
  TraceList& traces = window_.Traces();
  int selected = SelectedListItem(TRACEINV::TRACES);
  // With a single trace there is nothing to choose, so it is edited without being selected.
  if (selected < 0 && traces.size() == 1) selected = 0;
  if (selected < 0 || selected >= static_cast<int>(traces.size())) {
    ErrorBox(Parent(), ERR_CHOOSE);
    return;
  }
  TraceNode node = traces[static_cast<std::size_t>(selected)];
  TTrEditDlg editor(window_, node);
  if (editor.Execute() != kIdOk) return;
  traces[static_cast<std::size_t>(selected)] = node;
  window_.SetModified();
  TracesChanged();
  ShowList(selected);
}

void TTraceDlg::DeleteTrace() {
  TraceList& traces = window_.Traces();
  const int selected = SelectedListItem(TRACEINV::TRACES);
  if (selected < 0 || selected >= static_cast<int>(traces.size())) {
    ErrorBox(Parent(), ERR_CHOOSE);
    return;
  }
  traces.erase(traces.begin() + selected);
  // Numbers must go on matching indexes after a removal: deleting number 1 of 0, 1, 2 turns the
  // old 2 into 1.
  for (std::size_t k = 0; k < traces.size(); ++k) traces[k].number = static_cast<int16_t>(k);
  window_.SetModified();
  TracesChanged();
  // The selection stays on the trace that moved into the gap, or goes to the first one when the
  // last row was deleted.
  ShowList(selected < static_cast<int>(traces.size()) ? selected : 0);
}

void TTraceDlg::DeleteAllTraces() {
  if (AskBox(Parent(), ResourceStringOrEmpty(STR_CAREFUL), ResourceStringOrEmpty(STR_DELETE_ALL_ITEMS), 1) != 6) return;
  window_.Traces().clear();
  window_.SetModified();
  TracesChanged();
  ShowList(-1);
}
