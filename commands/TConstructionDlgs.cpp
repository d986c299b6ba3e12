/*
 * Reads the input of the attribute, copy, ring and arc dialogs and turns it into calls on the
 * figure window, which does the geometry and records the steps. SetupDialog puts starting values
 * into the controls; a button then cuts the typed texts to fixed lengths, checks what the dialog
 * can judge itself and passes the rest on. A status above 0 is a refusal. Circle lists are paired
 * with a vector of circle indices, so both must be filled together. The undo buttons name the step
 * code they want undone, and the arc dialog remembers its own codes for that.
 */
#include "commands/TConstructionDlgs.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "commands/TKest11Win.h"
#include "figure/ObjectLookup.h"
#include "figure/TextBuffer.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "resources/ControlIds.h"

namespace {

constexpr int kStyleCount = 6;
// The last of the six styles; its name is a string of its own, outside STR_LINE_STYLE_NAMES.
constexpr int kInvisibleStyle = 5;
constexpr std::size_t kThicknessLength = 8;
constexpr std::size_t kLineTextLength = 39;
constexpr std::size_t kCopyTextLength = 254;
constexpr std::size_t kRadiusTextLength = 39;
constexpr std::size_t kLabelTextLength = 8;
// The line attribute dialog reads at most 107 labels and changes at most 37 lines.
constexpr int kMostLabels = 107;
constexpr int kMostLines = 37;
constexpr int kMostRingCircles = 50;
constexpr int kDefaultRingLine = 5;
constexpr std::size_t kLabelRangeSize = 64;

// Drops whatever lies past the limit without a message, so the rest of an overlong text is simply
// ignored.
std::string Cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

}  // namespace

std::vector<int> FillCircleList(Dialog& dialog, ControlId listId, const BaseFigure& figure) {
  dialog.ClearList(listId);
  std::vector<int> circles;
  const FigureObjectTables& objects = figure.Objects();
  for (int c = 0; c <= objects.circles.Last(); ++c) {
    if (!objects.circles[c].alive) continue;
    std::string line;
    figure.DescribeCircle(c, line, false, false, false);
    dialog.AddListItem(listId, line);
    circles.push_back(c);
  }
  return circles;
}

// The attribute dialogs.

TAttrDlg::TAttrDlg(TKest11Win& window, const char* resource) : ColourDialog(window, DialogName{resource}) {}

DialogButtons<TAttrDlg> TAttrDlg::Buttons() {
  // Apply is virtual, so this one table reaches the line or the circle version, whichever dialog
  // is open.
  static constexpr DialogButton<TAttrDlg> kButtons[] = {{ATTRIBUTES::COLOUR, &TAttrDlg::EditColour},
                                                        {ATTRIBUTES::STYLE, &TAttrDlg::NextStyle},
                                                        {ATTRIBUTES::APPLY, &TAttrDlg::Apply},
                                                        {ATTRIBUTES::UNDO, &TAttrDlg::Undo}};
  return kButtons;
}

// The derived dialogs call this first and then fill their own controls.
void TAttrDlg::SetupDialog() {
  TDlg::SetupDialog();
  style_ = 0;
  ShowStyleName();
  SetControlText(ATTRIBUTES::THICKNESS, "1");
  window_.EditColorSlot(kColourSlot);
}

void TAttrDlg::ShowStyleName() {
  const StringId name = style_ == kInvisibleStyle ? STR_LINE_STYLE_INVISIBLE : STR_LINE_STYLE_NAMES.At(style_);
  SetControlText(ATTRIBUTES::STYLE_NAME, ResourceStringOrEmpty(name));
}

void TAttrDlg::NextStyle() {
  // Steps through 0 to 5 and wraps back to 0 after the invisible style.
  style_ = (style_ + 1) % kStyleCount;
  ShowStyleName();
}

// The whole text must be one number: "2.5" stops at the point, and an empty text or a leading
// space fails at once. Zero passes. The upper bound 32767 keeps the cast to short exact. On
// failure the message has already been shown and width keeps its old value, so callers just
// return.
bool TAttrDlg::ReadThickness(short& width) {
  const std::string text = Cut(ControlText(ATTRIBUTES::THICKNESS), kThicknessLength);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || at != end || value < 0 || value > 32767) {
    window_.ErrorBox(ERR_NOT_POSITIVE);
    return false;
  }
  width = static_cast<short>(value);
  return true;
}

void TAttrDlg::EditColour() { window_.EditColorSlot(kColourSlot); }

void TAttrDlg::Undo() { window_.UndoRedoStep(STEP_SET_ATTRIBUTES); }

void TLineAttrDlg::SetupDialog() {
  TAttrDlg::SetupDialog();
  SetControlText(ATTRIBUTES::LINES, "AB");
}

// Reads the labels as a path: each neighbouring pair names a segment, so "ABC" means AB and BC.
// Pairs that are no segment of the figure are skipped silently, and only a text that yields no
// segment at all is refused. Repeats are not removed: "ABAB" lists AB twice.
short TLineAttrDlg::Apply() {
  short width = 1;
  if (!ReadThickness(width)) return ERR_NOT_POSITIVE;
  const std::string text = Cut(ControlText(ATTRIBUTES::LINES), kLineTextLength);
  // The parser works on a copy, so the text as typed is still there for the step below.
  std::string parsed = text;
  std::vector<short> points(static_cast<std::size_t>(kMostLabels) + 1, -1);
  const int n = window_.Points().ParseExistingPoints(parsed, points.data(), kMostLabels);
  std::vector<short> lines;
  // With fewer than two points read there is no pair, the loop does not run and the empty list is
  // refused below.
  for (int k = 0; k + 1 < n && static_cast<int>(lines.size()) < kMostLines; ++k) {
    const short a = points[static_cast<std::size_t>(k)], b = points[static_cast<std::size_t>(k + 1)];
    // A doubled label such as "AAB" gives a pair without length; only AB remains.
    if (a == b) continue;
    const int s = FindSegment(window_.Figure(), a, b);
    if (s >= 0) lines.push_back(static_cast<short>(s));
  }
  if (lines.empty()) {
    window_.ErrorBox(ERR_NOTHING_TO_DO);
    return ERR_NOTHING_TO_DO;
  }
  std::string upper = text;
  // Only the letters a to z are raised; other characters pass unchanged.
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return window_.SetObjectAttributes(true, upper, lines, window_.ColorSlotAt(kColourSlot).index,
                                     static_cast<short>(Style()), width);
}

void TCircAttrDlg::SetupDialog() {
  TAttrDlg::SetupDialog();
  // Filled once, at setup. That suffices because the dialog is modal and its own buttons change
  // attributes, not the set of circles.
  circles_ = FillCircleList(*this, ATTRIBUTES::CIRCLES, window_.Figure());
}

short TCircAttrDlg::Apply() {
  short width = 1;
  if (!ReadThickness(width)) return ERR_NOT_POSITIVE;
  const int line = SelectedListItem(ATTRIBUTES::CIRCLES);
  // A negative line means that nothing is chosen; the upper test guards the index into circles_.
  if (line < 0 || line >= static_cast<int>(circles_.size())) {
    window_.ErrorBox(ERR_CHOOSE);
    return ERR_CHOOSE;
  }
  const int c = circles_[static_cast<std::size_t>(line)];
  const std::string text = window_.Figure().CircleLabelText(c) + " ";
  return window_.SetObjectAttributes(false, text, {static_cast<short>(c)}, window_.ColorSlotAt(kColourSlot).index,
                                     static_cast<short>(Style()), width);
}

// The copy dialog.

TCopyDlg::TCopyDlg(TKest11Win& window) : KeptWindowDialog(window, DialogName{"COPY"}) {}

DialogButtons<TCopyDlg> TCopyDlg::Buttons() {
  static constexpr DialogButton<TCopyDlg> kButtons[] = {{COPY::COPY, &TCopyDlg::MakeCopy},
                                                        {COPY::UNDO, &TCopyDlg::CmUndo}};
  return kButtons;
}

void TCopyDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetControlText(COPY::FACTOR, "1.0");
  SetChecked(COPY::ROTATE, true);
}

// Separate from SetupDialog because the kept dialog is set up once while the figure's labels go on
// changing; a call replaces whatever vertex text was there.
void TCopyDlg::ProposeVertices() {
  char range[kLabelRangeSize] = {};
  TextBuffer text(range);
  window_.Points().LabelRangeText(text);
  SetControlText(COPY::VERTICES, std::string(text.View()));
}

// Checks nothing itself: the vertices and the factor go to the window as text, and its status is
// handed back.
short TCopyDlg::MakeCopy() {
  const std::string vertices = Cut(ControlText(COPY::VERTICES), kCopyTextLength);
  const std::string factor = Cut(ControlText(COPY::FACTOR), kCopyTextLength);
  const short status = window_.MakeScaledCopy(vertices, factor, IsChecked(COPY::ROTATE) ? 1 : 0);
  return status;
}

void TCopyDlg::CmUndo() {
  // Copies in space and in the plane are recorded under different step codes, so the figure's
  // dimension decides which one to ask for.
  window_.UndoRedoStep(window_.Figure().Dimension() == 3 ? STEP_SCALED_COPY_3D : STEP_SCALED_COPY);
}

// The ring dialog.

TRingDlg::TRingDlg(TKest11Win& window) : KeptWindowDialog(window, DialogName{"CIRRING"}) {}

DialogButtons<TRingDlg> TRingDlg::Buttons() {
  // The check boxes arrive as buttons: each changes what the other allows.
  static constexpr DialogButton<TRingDlg> kButtons[] = {{CIRRING::CLOSED, &TRingDlg::UpdateRingOptions},
                                                        {CIRRING::CONGRUENT, &TRingDlg::UpdateRingOptions},
                                                        {CIRRING::DRAW, &TRingDlg::DrawRing},
                                                        {CIRRING::UNDO, &TRingDlg::CmUndo}};
  return kButtons;
}

void TRingDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetControlText(CIRRING::INNER, "1.0");
  SetControlText(CIRRING::OUTER, "1.0");
  ClearList(CIRRING::COUNT);
  for (int k = 1; k <= kMostRingCircles; ++k) AddListItem(CIRRING::COUNT, std::to_string(k));
  SelectListItem(CIRRING::COUNT, kDefaultRingLine);
  SetChecked(CIRRING::CLOSED, true);
  // The congruent ring is a ring of the hyperbolic plane and the sphere only.
  const bool curved = window_.KindOfFigure().curved;
  // Cleared even where the box is hidden: DrawRing reads it without asking for the kind of figure,
  // so a hidden check mark would still request a congruent ring.
  SetChecked(CIRRING::CONGRUENT, false);
  ShowControl(CIRRING::CONGRUENT, curved);
  // Must come last, since it derives the visible fields from the boxes set above.
  UpdateRingOptions();
}

// Congruent forces closed and hides both radii; closed alone hides only the outer one; an open
// chain shows both. Unchecking "closed" while "congruent" is checked therefore has no lasting
// effect, as this call checks it again.
void TRingDlg::UpdateRingOptions() {
  const bool curved = window_.KindOfFigure().curved;
  bool show = true;
  if (curved && IsChecked(CIRRING::CONGRUENT)) {
    SetChecked(CIRRING::CLOSED, true);
    show = false;
  }
  ShowControl(CIRRING::INNER, show);
  ShowControl(CIRRING::INNER_PROMPT, show);
  const bool outer = show && !IsChecked(CIRRING::CLOSED);
  ShowControl(CIRRING::OUTER, outer);
  ShowControl(CIRRING::OUTER_PROMPT, outer);
}

// Both radius texts are passed on even when their fields are hidden; the variant tells the window
// which ring is meant.
short TRingDlg::DrawRing() {
  const std::string inner = Cut(ControlText(CIRRING::INNER), kRadiusTextLength);
  const std::string outer = Cut(ControlText(CIRRING::OUTER), kRadiusTextLength);
  const int k = SelectedListItem(CIRRING::COUNT);
  // Congruent is tested first because UpdateRingOptions keeps "closed" checked along with it; the
  // other order would turn every such ring into variant 1.
  const int variant = IsChecked(CIRRING::CONGRUENT) ? 2 : IsChecked(CIRRING::CLOSED) ? 1 : 0;
  short status = 0;
  // Flag tests kept: a congruent ring needs at least 6 circles in the hyperbolic plane and has room for at most 5
  // on the sphere, limits of those two geometries alone.
  if (k < 0) {
    status = ERR_CHOOSE;
  } else if ((variant == 1 && k < 2) || (variant == 2 && window_.HyperbolicFlag() && k < 6)) {
    status = ERR_TOO_FEW_CIRCLES;
  } else if (variant == 2 && window_.SphericalFlag() && k + 1 > 5) {
    status = ERR_TOO_MANY_CIRCLES;
  } else if (window_.Points().LastPoint() + 3 * k + 4 > LAST_POINT_SLOT ||
             window_.Objects().circles.Last() + k + 2 > CIRCLE_CAPACITY - 1) {
    status = ERR_DOMAIN_EXHAUSTED;
  }
  if (status > 0) {
    window_.ErrorBox(status);
    return status;
  }
  return window_.DrawCircleRing(inner, outer, k + 1, variant);
}

// True only while the newest done step is a ring; a later step of another kind must be undone
// first.
bool TRingDlg::UndoEnabled() const {
  const StepList& done = window_.History().DoneList();
  return !done.empty() && done.back().code == STEP_CIRCLE_RING && done.back().sequence > 0;
}

void TRingDlg::CmUndo() {
  if (UndoEnabled()) window_.UndoRedoStep(STEP_CIRCLE_RING);
}

// The circle-or-arc dialog.

TArcDlg::TArcDlg(TKest11Win& window) : KeptWindowDialog(window, DialogName{"CENRAD"}) {}

DialogButtons<TArcDlg> TArcDlg::Buttons() {
  static constexpr DialogButton<TArcDlg> kButtons[] = {{CENRAD::DRAW, &TArcDlg::Draw}, {CENRAD::UNDO, &TArcDlg::Undo}};
  return kButtons;
}

void TArcDlg::SetupDialog() {
  TDlg::SetupDialog();
  const PointTables& points = window_.Points();
  // Proposes the newest point as centre and the first point of the figure as start.
  SetControlText(CENRAD::CENTRE, points.PointLabelText(points.LastPoint()));
  SetControlText(CENRAD::START, points.PointLabelText(0));
  SetControlText(CENRAD::RADIUS, "1.00");
  SetControlText(CENRAD::ANGLE, "120.00");
  SetChecked(CENRAD::MODE_RADIUS, true);
  SetChecked(CENRAD::COUNTERCLOCKWISE, false);
}

// Choosing a mode moves the focus to the field that mode reads, ready for typing.
void TArcDlg::OnControlChanged(ControlId id) {
  switch (id) {
    case CENRAD::MODE_THROUGH: FocusControl(CENRAD::THROUGH); break;
    case CENRAD::MODE_RADIUS: FocusControl(CENRAD::RADIUS); break;
    case CENRAD::MODE_END: FocusControl(CENRAD::END); break;
    case CENRAD::MODE_ANGLE: FocusControl(CENRAD::ANGLE); break;
    default: break;
  }
}

// The mode picks which texts count; the fields of the other modes are read but ignored. Mode 4,
// the angle, is what remains when none of the first three is checked.
short TArcDlg::Draw() {
  const int mode = IsChecked(CENRAD::MODE_THROUGH) ? 1 : IsChecked(CENRAD::MODE_RADIUS) ? 2 : IsChecked(CENRAD::MODE_END) ? 3 : 4;
  const std::string centre = Cut(ControlText(CENRAD::CENTRE), kLabelTextLength);
  const std::string through = Cut(ControlText(CENRAD::THROUGH), kLabelTextLength);
  const std::string radius = Cut(ControlText(CENRAD::RADIUS), kRadiusTextLength);
  const std::string start = Cut(ControlText(CENRAD::START), kLabelTextLength);
  const std::string end = Cut(ControlText(CENRAD::END), kLabelTextLength);
  const std::string angle = Cut(ControlText(CENRAD::ANGLE), kRadiusTextLength);
  short status = 0;
  switch (mode) {
    case 1: status = window_.MakeCircleOrArc(1, centre, through, ""); break;
    case 2: status = window_.MakeCircleOrArc(2, centre, radius, ""); break;
    case 3: status = window_.MakeCircleOrArc(3, centre, start, end, IsChecked(CENRAD::COUNTERCLOCKWISE) ? 1 : 0); break;
    default: status = window_.MakeCircleOrArc(4, centre, start, angle); break;
  }
  // Modes 1 to 4 are recorded as step codes 91 to 94, so a circle by radius (mode 2) stores 92.
  // Refused input is not stored; otherwise Undo would ask for a step that was never made.
  if (status <= 0) made_.push_back(static_cast<StepCode>(90 + mode));
  return status;
}

// Takes the codes newest first, so steps of different modes are undone in the reverse of the order
// they were made.
void TArcDlg::Undo() {
  if (made_.empty()) return;
  const StepCode code = made_.back();
  made_.pop_back();
  window_.UndoRedoStep(code);
}

