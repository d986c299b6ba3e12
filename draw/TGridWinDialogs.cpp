// Filling and reading the grid window's grid and view dialogs.
#include <cmath>
#include <string>

#include "base/NumberText.h"
#include "base/StatusCodes.h"
#include "draw/GridLines.h"
#include "draw/TGridWin.h"
#include "kernel/Constants.h"
#include "resources/ControlIds.h"

namespace {

constexpr int kLongText = 20;  // intervals, tick length, sector count
// Nine characters hold at most 999999999, which fits in int32_t.
constexpr int kShortText = 9;  // the other whole numbers
constexpr int kViewText = 30;

std::string TextOf(const Dialog& dialog, ControlId id, int limit) {
  std::string text = dialog.ControlText(id);
  if (text.size() > static_cast<size_t>(limit)) text.resize(static_cast<size_t>(limit));
  return text;
}

// A whole number typed into an edit; false when the text does not begin with one.
bool ReadWholeNumber(const Dialog& dialog, ControlId id, int limit, int32_t& value) {
  const std::string text = TextOf(dialog, id, limit);
  // Leading blanks and one sign are passed over, but a digit must follow at once: "  -12" goes on
  // to the parser, while "- 5" and an empty text are refused and value keeps what it held.
  size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return false;
  if (text[at] == '-' || text[at] == '+') ++at;
  if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
  value = ParseLeadingInteger(text);
  return true;
}

void SetWholeNumber(Dialog& dialog, ControlId id, int32_t value) { dialog.SetControlText(id, std::to_string(value)); }

std::string FixedText(Real value, int width, int decimals) {
  std::string text;
  FormatReal(value, width, decimals, text);
  return text;
}

bool Differs(Real a, Real b) { return std::fabs(a - b) > EPS_ZERO; }

}  // namespace

void TGridWin::FillGridDialog(TGridDlg& dialog) {
  dialog.SetChecked(GRID::AXES_SHOWN, axes.shown);
  dialog.SetChecked(GRID::BOTH_AXES, axes.kind == kAxesBoth);
  dialog.SetChecked(GRID::X_AXIS, axes.kind == kAxesXOnly);
  dialog.SetChecked(GRID::Y_AXIS, axes.kind == kAxesYOnly);
  dialog.SetChecked(GRID::POLAR_AXES, axes.kind == kAxesPolar);
  dialog.SetChecked(GRID::TICKS, tickSettings.ticks);
  dialog.SetChecked(GRID::ARROWS, axes.arrows);
  dialog.SetChecked(GRID::GRID_DOTS, axes.gridDots);
  dialog.SetChecked(GRID::AXIS_NAMES, axes.namesShown);
  for (ControlId id : {GRID::TICK_LENGTH, GRID::X_INTERVAL, GRID::Y_INTERVAL, GRID::SECTOR_COUNT}) {
    dialog.SetTextLimit(id, kLongText);
  }
  for (ControlId id : {GRID::X_DECIMALS, GRID::X_FREQUENCY, GRID::Y_DECIMALS, GRID::Y_FREQUENCY}) {
    dialog.SetTextLimit(id, kShortText);
  }
  // The tick length is kept in pixels but shown as a percentage of the screen width: 16 pixels on
  // a screen 1600 wide show as 1.0.
  dialog.SetControlText(GRID::TICK_LENGTH, FixedText(Real(axes.tickLength) * 100 / dialog.ScreenWidth(), 3, 1));
  const int16_t labels = tickSettings.labelFlags;
  dialog.SetChecked(GRID::X_LABELS, (labels & kXLabels) != 0);
  dialog.SetChecked(GRID::Y_LABELS, (labels & kYLabels) != 0);
  // One flag drives both buttons, so exactly one of them is checked; ApplyGridDialog reads only
  // the border button back.
  dialog.SetChecked(GRID::LABELS_AT_AXES, (labels & kLabelsOnBorder) == 0);
  dialog.SetChecked(GRID::LABELS_ON_BORDER, (labels & kLabelsOnBorder) != 0);
  SetWholeNumber(dialog, GRID::X_DECIMALS, tickSettings.xDecimals);
  SetWholeNumber(dialog, GRID::X_FREQUENCY, tickSettings.xLabelFrequency);
  SetWholeNumber(dialog, GRID::Y_DECIMALS, tickSettings.yDecimals);
  SetWholeNumber(dialog, GRID::Y_FREQUENCY, tickSettings.yLabelFrequency);
  SetWholeNumber(dialog, GRID::SECTOR_COUNT, axes.sectorCount);
  dialog.SetChecked(GRID::X_PI, axes.xPiLabels);
  dialog.SetChecked(GRID::Y_PI, axes.yPiLabels);
  const int16_t grid = axes.gridFlags;
  dialog.SetChecked(GRID::DOTTED_GRID, (grid & kGridDotted) != 0);
  dialog.SetChecked(GRID::POLAR_GRID, (grid & kGridPolar) != 0);
  dialog.SetChecked(GRID::RECTANGULAR_GRID, (grid & kGridRectangular) != 0);
  // Bits 0 to 3 of the grid flags belong to the four quadrant boxes: flags ending in binary 0101
  // check boxes 0 and 2.
  for (int q = 0; q < 4; ++q) dialog.SetChecked(GRID::QUADRANTS.At(q), (grid & (1 << q)) != 0);
  dialog.SetControlText(GRID::X_INTERVAL, FixedText(tickSettings.interval.x, 8, 6));
  dialog.SetControlText(GRID::Y_INTERVAL, FixedText(tickSettings.interval.y, 8, 6));
}

void TGridWin::ShowTickIntervals() {
  if (gridDialog_ == nullptr) return;
  gridDialog_->SetControlText(GRID::X_INTERVAL, FixedText(tickSettings.interval.x, 8, 6));
  gridDialog_->SetControlText(GRID::Y_INTERVAL, FixedText(tickSettings.interval.y, 8, 6));
}

// Each control is compared with its setting before the setting is overwritten, and redraw gathers
// whether a difference would show. An accepted value is stored even when the change is invisible
// at present, so it is there once the ticks, labels or axes it belongs to are turned on.
bool TGridWin::ApplyGridDialog() {
  if (gridDialog_ == nullptr || !gridDialog_->IsCreated()) return false;
  const TGridDlg& d = *gridDialog_;
  TickSettings& t = tickSettings;
  bool redraw = false;

  const bool shown = d.IsChecked(GRID::AXES_SHOWN);
  int16_t kind = kAxesNone;
  if (d.IsChecked(GRID::BOTH_AXES)) {
    kind = kAxesBoth;
  } else if (d.IsChecked(GRID::X_AXIS)) {
    kind = kAxesXOnly;
  } else if (d.IsChecked(GRID::Y_AXIS)) {
    kind = kAxesYOnly;
  } else if (d.IsChecked(GRID::POLAR_AXES)) {
    kind = kAxesPolar;
  }
  // Axes that were hidden and stay hidden need no redraw whatever their kind, nor does turning on
  // kind kAxesNone. Axes already shown need one when they are hidden or change kind. The test must
  // come before the two assignments that follow, which overwrite the old state.
  if ((shown && !axes.shown && kind != kAxesNone) || (axes.shown && (!shown || kind != axes.kind))) redraw = true;
  axes.shown = shown;
  axes.kind = kind;

  const bool ticks = d.IsChecked(GRID::TICKS);
  redraw = redraw || ticks != t.ticks;
  t.ticks = ticks;

  // The interval also spaces the grid, which must follow it whether or not ticks are shown.
  const bool gridShown = (axes.gridFlags & (kGridRectangular | kGridPolar)) != 0 || axes.gridDots;
  // t.ticks is already the new value here, while gridShown still tells of the old grid. That is
  // enough: a grid turned on in the same pass sets redraw further down, where the flags and dots
  // are compared.
  for (auto [id, interval] : {std::pair{GRID::X_INTERVAL, &t.interval.x}, std::pair{GRID::Y_INTERVAL, &t.interval.y}}) {
    Real value = 0;
    if (ParseNumber(TextOf(d, id, kLongText), value) == 0 && value > EPS_ZERO && Differs(value, *interval)) {
      *interval = value;
      redraw = redraw || t.ticks || gridShown;
    }
  }

  const int16_t labels = static_cast<int16_t>((d.IsChecked(GRID::X_LABELS) ? kXLabels : 0) +
                                              (d.IsChecked(GRID::Y_LABELS) ? kYLabels : 0) +
                                              (d.IsChecked(GRID::LABELS_ON_BORDER) ? kLabelsOnBorder : 0));
  redraw = redraw || labels != t.labelFlags;
  t.labelFlags = labels;
  const bool xLabels = (labels & kXLabels) != 0;
  const bool yLabels = (labels & kYLabels) != 0;

  const bool xPi = d.IsChecked(GRID::X_PI);
  redraw = redraw || (xPi != axes.xPiLabels && xLabels);
  axes.xPiLabels = xPi;
  const bool yPi = d.IsChecked(GRID::Y_PI);
  redraw = redraw || (yPi != axes.yPiLabels && yLabels);
  axes.yPiLabels = yPi;

  int32_t n = 0;
  // Accepts 1 to 98; anything else leaves the frequency as it was. The range also keeps the cast
  // to int16_t lossless.
  if (ReadWholeNumber(d, GRID::X_FREQUENCY, kShortText, n) && n > 0 && n < 99) {
    redraw = redraw || (n != t.xLabelFrequency && t.ticks && xLabels);
    t.xLabelFrequency = static_cast<int16_t>(n);
  }
  if (ReadWholeNumber(d, GRID::Y_FREQUENCY, kShortText, n) && n > 0 && n < 99) {
    redraw = redraw || (n != t.yLabelFrequency && t.ticks && yLabels);
    t.yLabelFrequency = static_cast<int16_t>(n);
  }

  Real percent = 0;
  if (ParseNumber(TextOf(d, GRID::TICK_LENGTH, kLongText), percent) == 0 && percent > 0.2L && percent < 98) {
    // Turns the percentage back into pixels: 1.0 on a screen 1600 wide gives 16.
    const int16_t length = static_cast<int16_t>(RoundToInt(percent * 0.01L * d.ScreenWidth()));
    redraw = redraw || (length != axes.tickLength && t.ticks);
    axes.tickLength = length;
    // The arrowhead follows the tick length at seven tenths, in whole numbers: 16 gives 112 / 10 =
    // 11.
    axes.arrowheadLength = static_cast<int16_t>(length * 7 / 10);
  }

  const bool arrows = d.IsChecked(GRID::ARROWS);
  redraw = redraw || (arrows != axes.arrows && axes.shown);
  axes.arrows = arrows;
  const bool dots = d.IsChecked(GRID::GRID_DOTS);
  redraw = redraw || dots != axes.gridDots;
  axes.gridDots = dots;

  // The flag word is built afresh, so one comparison covers the quadrants, both grid kinds and the
  // dotted style: boxes 0 and 2 checked give 1 | 4 = 5 before the kGrid flags are added.
  int16_t grid = 0;
  for (int q = 0; q < 4; ++q) grid = static_cast<int16_t>(grid | (d.IsChecked(GRID::QUADRANTS.At(q)) ? 1 << q : 0));
  if (d.IsChecked(GRID::RECTANGULAR_GRID)) grid |= kGridRectangular;
  if (d.IsChecked(GRID::POLAR_GRID)) grid |= kGridPolar;
  if (d.IsChecked(GRID::DOTTED_GRID)) grid |= kGridDotted;
  redraw = redraw || grid != axes.gridFlags;
  axes.gridFlags = grid;

  const bool names = d.IsChecked(GRID::AXIS_NAMES);
  redraw = redraw || (names != axes.namesShown && axes.shown);
  axes.namesShown = names;

  if (ReadWholeNumber(d, GRID::X_DECIMALS, kShortText, n) && n >= 0 && n < 10) {
    redraw = redraw || (n != t.xDecimals && xLabels);
    t.xDecimals = static_cast<int16_t>(n);
  }
  if (ReadWholeNumber(d, GRID::Y_DECIMALS, kShortText, n) && n >= 0 && n < 10) {
    redraw = redraw || (n != t.yDecimals && yLabels);
    t.yDecimals = static_cast<int16_t>(n);
  }
  if (ReadWholeNumber(d, GRID::SECTOR_COUNT, kLongText, n) && n > 3 && n < 101 && n != axes.sectorCount) {
    axes.sectorCount = static_cast<int16_t>(n);
    redraw = true;
  }
  return redraw;
}

// The intervals are written back after applying, so an entry that was refused gives way to the
// value still in use.
void TGridWin::CmApplyGridDialog() {
  if (ApplyGridDialog()) MarkAxesChanged();
  ShowTickIntervals();
}

// RecomputeView passes select as false, so that a view change refreshes the numbers without taking
// the focus; CmView passes true.
void TGridWin::FillViewDialog(bool select) {
  if (viewDialog_ == nullptr || !viewDialog_->IsCreated()) return;
  TViewDlg& d = *viewDialog_;
  const View& view = GetView();
  d.SetChecked(VIEW::SET_ENDS, view.CornerMode());
  d.SetChecked(VIEW::SET_CENTRE, !view.CornerMode());
  const WorldRect& c = view.Corners();
  // The view keeps half sizes but the dialog shows the full width: a half width of 5 appears as
  // 10.
  const std::pair<ControlId, Real> fields[] = {{VIEW::X_MIN, c.xmin},
                                               {VIEW::X_MAX, c.xmax},
                                               {VIEW::Y_MIN, c.ymin},
                                               {VIEW::Y_MAX, c.ymax},
                                               {VIEW::CENTRE_X, view.Centre().x},
                                               {VIEW::CENTRE_Y, view.Centre().y},
                                               {VIEW::WIDTH, 2 * view.HalfSizes().x}};
  for (const auto& [id, value] : fields) {
    d.SetTextLimit(id, kViewText);
    std::string text;
    FormatMeasure(value, text);
    d.SetControlText(id, text);
  }
  if (select) d.FocusControl(VIEW::CENTRE_X);
}

// Parses the fields of the checked mode only, either the four ends or the centre and width, and
// hands back a centre and half sizes for both. These two outputs are filled only when status stays
// 0.
bool TGridWin::ReadViewDialog(Point2& centre, Point2& halfSizes, bool& exact) {
  if (viewDialog_ == nullptr || !viewDialog_->IsCreated()) return false;
  const TViewDlg& d = *viewDialog_;
  const View& view = GetView();
  exact = d.IsChecked(VIEW::SET_ENDS);
  int16_t status = 0;
  // The first failure sticks: once status is nonzero, later calls parse nothing and return 0, so
  // the message tells of the first bad field.
  auto read = [&](ControlId id) {
    Real value = 0;
    if (status == 0) status = ParseNumber(TextOf(d, id, kViewText), value);
    return value;
  };
  bool changed = false;
  if (exact) {
    const Real xmin = read(VIEW::X_MIN);
    const Real xmax = read(VIEW::X_MAX);
    // The negated >= refuses a NaN as well. The upper end must exceed the lower by at least
    // EPS_ZERO, so the half sizes made from them are positive.
    if (status == 0 && !(xmax >= xmin + EPS_ZERO)) status = ERR_CONTRADICTORY_DATA;
    const Real ymin = read(VIEW::Y_MIN);
    const Real ymax = read(VIEW::Y_MAX);
    if (status == 0 && !(ymax >= ymin + EPS_ZERO)) status = ERR_CONTRADICTORY_DATA;
    if (status == 0) {
      const WorldRect& c = view.Corners();
      // Switching from centre to corner mode counts as a change even when the numbers are equal.
      changed = !view.CornerMode() || Differs(xmin, c.xmin) || Differs(xmax, c.xmax) || Differs(ymin, c.ymin) ||
                Differs(ymax, c.ymax);
      centre = {(xmin + xmax) / 2, (ymin + ymax) / 2};
      halfSizes = {(xmax - xmin) / 2, (ymax - ymin) / 2};
    }
  } else {
    const Real cx = read(VIEW::CENTRE_X);
    const Real cy = read(VIEW::CENTRE_Y);
    const Real width = read(VIEW::WIDTH);
    if (status == 0 && !(width >= EPS_ZERO)) status = ERR_NOT_POSITIVE;
    if (status == 0) {
      changed = view.CornerMode() || Differs(cx, view.Centre().x) || Differs(cy, view.Centre().y) ||
                Differs(width / 2, view.HalfSizes().x);
      centre = {cx, cy};
      // The half height can stay 0 because SetView ignores it when exact is false.
      halfSizes = {width / 2, 0};
    }
  }
  // Only a positive status brings a message; a negative one returns false silently.
  if (status > 0) {
    ErrorBox(status);
    return false;
  }
  return status == 0 && changed;
}

// An unchanged or refused request stops here, so it neither repaints the window nor marks it
// modified.
void TGridWin::ApplyViewDialog() {
  Point2 centre;
  Point2 halfSizes;
  bool exact = false;
  if (ReadViewDialog(centre, halfSizes, exact)) SetView(centre.x, centre.y, halfSizes.x, halfSizes.y, exact);
}
