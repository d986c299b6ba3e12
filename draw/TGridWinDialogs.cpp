// Filling and reading the grid window's grid and view dialogs.
#include <cmath>
#include <string>

#include "base/NumberText.h"
#include "base/StatusCodes.h"
#include "draw/GridLines.h"
#include "draw/TGridWin.h"
#include "kernel/Constants.h"

namespace {

constexpr int kLongText = 20;  // intervals, tick length, sector count
constexpr int kShortText = 9;  // the other whole numbers
constexpr int kViewText = 30;

std::string TextOf(const Dialog& dialog, int id, int limit) {
  std::string text = dialog.ControlText(id);
  if (text.size() > static_cast<size_t>(limit)) text.resize(static_cast<size_t>(limit));
  return text;
}

// A whole number typed into an edit; false when the text does not begin with one.
bool ReadWholeNumber(const Dialog& dialog, int id, int limit, int32_t& value) {
  const std::string text = TextOf(dialog, id, limit);
  size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return false;
  if (text[at] == '-' || text[at] == '+') ++at;
  if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
  value = ParseLeadingInteger(text);
  return true;
}

void SetWholeNumber(Dialog& dialog, int id, int32_t value) { dialog.SetControlText(id, std::to_string(value)); }

std::string FixedText(Real value, int width, int decimals) {
  std::string text;
  FormatReal(value, width, decimals, text);
  return text;
}

bool Differs(Real a, Real b) { return std::fabs(a - b) > EPS_ZERO; }

}  // namespace

void TGridWin::FillGridDialog(TGridDlg& dialog) {
  namespace g = grid_dialog;
  dialog.SetChecked(g::kAxesShown, axes.shown);
  dialog.SetChecked(g::kBothAxes, axes.kind == kAxesBoth);
  dialog.SetChecked(g::kXAxis, axes.kind == kAxesXOnly);
  dialog.SetChecked(g::kYAxis, axes.kind == kAxesYOnly);
  dialog.SetChecked(g::kPolarAxes, axes.kind == kAxesPolar);
  dialog.SetChecked(g::kTicks, tickSettings.ticks);
  dialog.SetChecked(g::kArrows, axes.arrows);
  dialog.SetChecked(g::kGridDots, axes.gridDots);
  dialog.SetChecked(g::kAxisNames, axes.namesShown);
  for (int id : {g::kTickLength, g::kXInterval, g::kYInterval, g::kSectorCount}) dialog.SetTextLimit(id, kLongText);
  for (int id : {g::kXDecimals, g::kXFrequency, g::kYDecimals, g::kYFrequency}) dialog.SetTextLimit(id, kShortText);
  dialog.SetControlText(g::kTickLength, FixedText(Real(axes.tickLength) * 100 / dialog.ScreenWidth(), 3, 1));
  const int16_t labels = tickSettings.labelFlags;
  dialog.SetChecked(g::kXLabels, (labels & kXLabels) != 0);
  dialog.SetChecked(g::kYLabels, (labels & kYLabels) != 0);
  dialog.SetChecked(g::kLabelsAtAxes, (labels & kLabelsOnBorder) == 0);
  dialog.SetChecked(g::kLabelsOnBorder, (labels & kLabelsOnBorder) != 0);
  SetWholeNumber(dialog, g::kXDecimals, tickSettings.xDecimals);
  SetWholeNumber(dialog, g::kXFrequency, tickSettings.xLabelFrequency);
  SetWholeNumber(dialog, g::kYDecimals, tickSettings.yDecimals);
  SetWholeNumber(dialog, g::kYFrequency, tickSettings.yLabelFrequency);
  SetWholeNumber(dialog, g::kSectorCount, axes.sectorCount);
  dialog.SetChecked(g::kXPi, axes.xPiLabels);
  dialog.SetChecked(g::kYPi, axes.yPiLabels);
  const int16_t grid = axes.gridFlags;
  dialog.SetChecked(g::kDottedGrid, (grid & kGridDotted) != 0);
  dialog.SetChecked(g::kPolarGrid, (grid & kGridPolar) != 0);
  dialog.SetChecked(g::kRectangularGrid, (grid & kGridRectangular) != 0);
  for (int q = 0; q < 4; ++q) dialog.SetChecked(g::kQuadrant1 + q, (grid & (1 << q)) != 0);
  dialog.SetControlText(g::kXInterval, FixedText(tickSettings.interval.x, 8, 6));
  dialog.SetControlText(g::kYInterval, FixedText(tickSettings.interval.y, 8, 6));
}

void TGridWin::ShowTickIntervals() {
  if (gridDialog_ == nullptr) return;
  gridDialog_->SetControlText(grid_dialog::kXInterval, FixedText(tickSettings.interval.x, 8, 6));
  gridDialog_->SetControlText(grid_dialog::kYInterval, FixedText(tickSettings.interval.y, 8, 6));
}

bool TGridWin::ApplyGridDialog() {
  namespace g = grid_dialog;
  if (gridDialog_ == nullptr || !gridDialog_->IsCreated()) return false;
  const TGridDlg& d = *gridDialog_;
  TickSettings& t = tickSettings;
  bool redraw = false;

  const bool shown = d.IsChecked(g::kAxesShown);
  int16_t kind = kAxesNone;
  if (d.IsChecked(g::kBothAxes)) {
    kind = kAxesBoth;
  } else if (d.IsChecked(g::kXAxis)) {
    kind = kAxesXOnly;
  } else if (d.IsChecked(g::kYAxis)) {
    kind = kAxesYOnly;
  } else if (d.IsChecked(g::kPolarAxes)) {
    kind = kAxesPolar;
  }
  if ((shown && !axes.shown && kind != kAxesNone) || (axes.shown && (!shown || kind != axes.kind))) redraw = true;
  axes.shown = shown;
  axes.kind = kind;

  const bool ticks = d.IsChecked(g::kTicks);
  redraw = redraw || ticks != t.ticks;
  t.ticks = ticks;

  // The interval also spaces the grid, which must follow it whether or not ticks are shown.
  const bool gridShown = (axes.gridFlags & (kGridRectangular | kGridPolar)) != 0 || axes.gridDots;
  for (auto [id, interval] : {std::pair{g::kXInterval, &t.interval.x}, std::pair{g::kYInterval, &t.interval.y}}) {
    Real value = 0;
    if (ParseNumber(TextOf(d, id, kLongText), value) == 0 && value > EPS_ZERO && Differs(value, *interval)) {
      *interval = value;
      redraw = redraw || t.ticks || gridShown;
    }
  }

  const int16_t labels = static_cast<int16_t>((d.IsChecked(g::kXLabels) ? kXLabels : 0) +
                                              (d.IsChecked(g::kYLabels) ? kYLabels : 0) +
                                              (d.IsChecked(g::kLabelsOnBorder) ? kLabelsOnBorder : 0));
  redraw = redraw || labels != t.labelFlags;
  t.labelFlags = labels;
  const bool xLabels = (labels & kXLabels) != 0;
  const bool yLabels = (labels & kYLabels) != 0;

  const bool xPi = d.IsChecked(g::kXPi);
  redraw = redraw || (xPi != axes.xPiLabels && xLabels);
  axes.xPiLabels = xPi;
  const bool yPi = d.IsChecked(g::kYPi);
  redraw = redraw || (yPi != axes.yPiLabels && yLabels);
  axes.yPiLabels = yPi;

  int32_t n = 0;
  if (ReadWholeNumber(d, g::kXFrequency, kShortText, n) && n > 0 && n < 99) {
    redraw = redraw || (n != t.xLabelFrequency && t.ticks && xLabels);
    t.xLabelFrequency = static_cast<int16_t>(n);
  }
  if (ReadWholeNumber(d, g::kYFrequency, kShortText, n) && n > 0 && n < 99) {
    redraw = redraw || (n != t.yLabelFrequency && t.ticks && yLabels);
    t.yLabelFrequency = static_cast<int16_t>(n);
  }

  Real percent = 0;
  if (ParseNumber(TextOf(d, g::kTickLength, kLongText), percent) == 0 && percent > 0.2L && percent < 98) {
    const int16_t length = static_cast<int16_t>(RoundToInt(percent * 0.01L * d.ScreenWidth()));
    redraw = redraw || (length != axes.tickLength && t.ticks);
    axes.tickLength = length;
    axes.arrowheadLength = static_cast<int16_t>(length * 7 / 10);
  }

  const bool arrows = d.IsChecked(g::kArrows);
  redraw = redraw || (arrows != axes.arrows && axes.shown);
  axes.arrows = arrows;
  const bool dots = d.IsChecked(g::kGridDots);
  redraw = redraw || dots != axes.gridDots;
  axes.gridDots = dots;

  int16_t grid = 0;
  for (int q = 0; q < 4; ++q) grid = static_cast<int16_t>(grid | (d.IsChecked(g::kQuadrant1 + q) ? 1 << q : 0));
  if (d.IsChecked(g::kRectangularGrid)) grid |= kGridRectangular;
  if (d.IsChecked(g::kPolarGrid)) grid |= kGridPolar;
  if (d.IsChecked(g::kDottedGrid)) grid |= kGridDotted;
  redraw = redraw || grid != axes.gridFlags;
  axes.gridFlags = grid;

  const bool names = d.IsChecked(g::kAxisNames);
  redraw = redraw || (names != axes.namesShown && axes.shown);
  axes.namesShown = names;

  if (ReadWholeNumber(d, g::kXDecimals, kShortText, n) && n >= 0 && n < 10) {
    redraw = redraw || (n != t.xDecimals && xLabels);
    t.xDecimals = static_cast<int16_t>(n);
  }
  if (ReadWholeNumber(d, g::kYDecimals, kShortText, n) && n >= 0 && n < 10) {
    redraw = redraw || (n != t.yDecimals && yLabels);
    t.yDecimals = static_cast<int16_t>(n);
  }
  if (ReadWholeNumber(d, g::kSectorCount, kLongText, n) && n > 3 && n < 101 && n != axes.sectorCount) {
    axes.sectorCount = static_cast<int16_t>(n);
    redraw = true;
  }
  return redraw;
}

void TGridWin::CmApplyGridDialog() {
  if (ApplyGridDialog()) MarkAxesChanged();
  ShowTickIntervals();
}

void TGridWin::FillViewDialog(bool select) {
  namespace v = view_dialog;
  if (viewDialog_ == nullptr || !viewDialog_->IsCreated()) return;
  TViewDlg& d = *viewDialog_;
  const View& view = GetView();
  d.SetChecked(v::kSetEnds, view.CornerMode());
  d.SetChecked(v::kSetCentre, !view.CornerMode());
  const WorldRect& c = view.Corners();
  const std::pair<int, Real> fields[] = {{v::kXMin, c.xmin},          {v::kXMax, c.xmax},
                                         {v::kYMin, c.ymin},          {v::kYMax, c.ymax},
                                         {v::kCentreX, view.Centre().x}, {v::kCentreY, view.Centre().y},
                                         {v::kWidth, 2 * view.HalfSizes().x}};
  for (const auto& [id, value] : fields) {
    d.SetTextLimit(id, kViewText);
    std::string text;
    FormatMeasure(value, text);
    d.SetControlText(id, text);
  }
  if (select) d.FocusControl(v::kCentreX);
}

bool TGridWin::ReadViewDialog(Point2& centre, Point2& halfSizes, bool& exact) {
  namespace v = view_dialog;
  if (viewDialog_ == nullptr || !viewDialog_->IsCreated()) return false;
  const TViewDlg& d = *viewDialog_;
  const View& view = GetView();
  exact = d.IsChecked(v::kSetEnds);
  int16_t status = 0;
  auto read = [&](int id) {
    Real value = 0;
    if (status == 0) status = ParseNumber(TextOf(d, id, kViewText), value);
    return value;
  };
  bool changed = false;
  if (exact) {
    const Real xmin = read(v::kXMin);
    const Real xmax = read(v::kXMax);
    if (status == 0 && !(xmax >= xmin + EPS_ZERO)) status = ERR_CONTRADICTORY_DATA;
    const Real ymin = read(v::kYMin);
    const Real ymax = read(v::kYMax);
    if (status == 0 && !(ymax >= ymin + EPS_ZERO)) status = ERR_CONTRADICTORY_DATA;
    if (status == 0) {
      const WorldRect& c = view.Corners();
      changed = !view.CornerMode() || Differs(xmin, c.xmin) || Differs(xmax, c.xmax) || Differs(ymin, c.ymin) ||
                Differs(ymax, c.ymax);
      centre = {(xmin + xmax) / 2, (ymin + ymax) / 2};
      halfSizes = {(xmax - xmin) / 2, (ymax - ymin) / 2};
    }
  } else {
    const Real cx = read(v::kCentreX);
    const Real cy = read(v::kCentreY);
    const Real width = read(v::kWidth);
    if (status == 0 && !(width >= EPS_ZERO)) status = ERR_NOT_POSITIVE;
    if (status == 0) {
      changed = view.CornerMode() || Differs(cx, view.Centre().x) || Differs(cy, view.Centre().y) ||
                Differs(width / 2, view.HalfSizes().x);
      centre = {cx, cy};
      halfSizes = {width / 2, 0};
    }
  }
  if (status > 0) {
    ErrorBox(status);
    return false;
  }
  return status == 0 && changed;
}

void TGridWin::ApplyViewDialog() {
  Point2 centre;
  Point2 halfSizes;
  bool exact = false;
  if (ReadViewDialog(centre, halfSizes, exact)) SetView(centre.x, centre.y, halfSizes.x, halfSizes.y, exact);
}
