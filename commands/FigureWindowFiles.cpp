/*
 * Carries a window's state to and from two stores: the settings arrays of a figure document, and
 * the integer areas in which settings are kept by slot number. Each Collect or Store function has
 * a counterpart that puts the values back, but the pairs are not exact mirrors.
 * TakeOverPlaneSphereSettings leaves the view, the panels, the mouse tool and the sense of angles
 * to its caller, and RestoreSharedSettings only reports whether the tool palette was open.
 * Document values are taken over without range checks here, while stored slots are checked as they
 * are read.
 */
#include "commands/FigureWindowFiles.h"

#include "base/PaletteSize.h"
#include "docwin/NumberFormat.h"
#include "figwin/TSlideDlg.h"
#include "figwin/TToolDlg.h"

namespace {

constexpr std::size_t kFirstSliderShownFlag = 10;
constexpr std::size_t kToolPaletteShownFlag = 13;
constexpr int32_t kFirstTool = 120;
constexpr int32_t kLastTool = 128;

}  // namespace

// The two groups of sliders are recorded with opposite meanings: sliders 0..2 set a flag when
// shown, sliders 3..5 set one when hidden. With slider 1 open and slider 4 closed, flag 11 and
// flag `hiddenFlag` + 1 both become 1. A panel that does not exist counts as closed.
void CollectOpenPanels(const TMacWin& window, std::array<uint8_t, FIGURE_FILE_FLAGS>& flags, int hiddenFlag) {
  for (int p = 0; p < 3; ++p) {
    const TSlideDlg* low = window.ParameterSlider(p);
    const TSlideDlg* high = window.ParameterSlider(p + 3);
    flags[kFirstSliderShownFlag + static_cast<std::size_t>(p)] = low != nullptr && low->IsVisible() ? 1 : 0;
    flags[static_cast<std::size_t>(hiddenFlag + p)] = high != nullptr && high->IsVisible() ? 0 : 1;
  }
  const TToolDlg* palette = window.ToolPalette();
  flags[kToolPaletteShownFlag] = palette != nullptr && palette->IsVisible() ? 1 : 0;
}

// Opens panels but closes none, and does nothing before the window is created. Zeroed flags would
// open sliders 3..5, as 0 means shown for them.
void ReopenPanels(TMacWin& window, const std::array<uint8_t, FIGURE_FILE_FLAGS>& flags, int hiddenFlag) {
  if (!window.IsCreated()) return;
  const auto open = [&window](int p) {
    // No slider may come back from the call, and then there is no value to show.
    if (TSlideDlg* slider = window.OpenParameterSlider(p)) slider->ShowSliderValue();
  };
  for (int p = 0; p < 3; ++p) {
    if (flags[kFirstSliderShownFlag + static_cast<std::size_t>(p)] == 1) open(p);
    if (flags[static_cast<std::size_t>(hiddenFlag + p)] == 0) open(p + 3);
  }
  if (flags[kToolPaletteShownFlag] == 1) window.ShowToolPalette();
}

void CollectDocumentView(const TMacWin& window, FigureFileReals& reals) {
  const View& view = window.GetView();
  reals[FIGURE_REAL_VIEW_X] = view.Centre().x;
  reals[FIGURE_REAL_VIEW_Y] = view.Centre().y;
  // Only the horizontal half size is kept; TakeOverDocumentView hands it back with the centre and
  // then has the view recomputed.
  reals[FIGURE_REAL_HALF_WIDTH] = view.HalfSizes().x;
}

void TakeOverDocumentView(TMacWin& window, const FigureFileReals& reals) {
  window.GetView().SetViewCentre(reals[FIGURE_REAL_VIEW_X], reals[FIGURE_REAL_VIEW_Y], reals[FIGURE_REAL_HALF_WIDTH]);
  window.RecomputeView();
}

// Overwrites only the entries named here. Others, such as the decimals, the zoom and the last
// point, keep what `settings` already held and have to be filled in elsewhere.
void CollectPlaneSphereSettings(TMacWin& window, FigureSettingsArrays& settings) {
  auto& shorts = settings.shorts;
  auto& flags = settings.flags;
  auto& reals = settings.reals;
  shorts[FIGURE_SHORT_MOUSE_TOOL] = window.MouseToolMode();
  shorts[PLANE_SPHERE_SHORT_FILL_MODE] = window.figureOptions.fillMode;
  // Only the low 16 bits fit the short, so a mode of 65537 would be stored as 1.
  shorts[PLANE_SPHERE_SHORT_PICTEX_FORM] = static_cast<int16_t>(window.pictexSettings.mode & 0xFFFF);
  shorts[PLANE_SPHERE_SHORT_THICKER_PRINT] = window.PrinterPenWidth();
  flags[PLANE_SPHERE_FLAG_GRID_POINTS] = window.axes.gridDots ? 1 : 0;
  flags[PLANE_SPHERE_FLAG_TICKS] = window.tickSettings.ticks ? 1 : 0;
  flags[PLANE_SPHERE_FLAG_AXIS_ARROWS] = window.axes.arrows ? 1 : 0;
  CollectOpenPanels(window, flags, PLANE_SPHERE_FLAG_SLIDER_3_HIDDEN);
  flags[FIGURE_FLAG_COPY_PROPERTIES] = window.Figure().CopyImageProperties() ? 1 : 0;
  flags[FIGURE_FLAG_FILL_IMAGE] = window.transformOptions.fillImages ? 1 : 0;
  flags[PLANE_SPHERE_FLAG_REVIEW_TRACES] = window.animationOptions.reviewTraces ? 1 : 0;
  // This flag and the next one store the opposite of the window's option, so 1 stands for no
  // erasing and for clockwise angles.
  flags[PLANE_SPHERE_FLAG_NO_ERASE_ON_REDRAW] = window.figureOptions.eraseOnRedraw ? 0 : 1;
  flags[PLANE_SPHERE_FLAG_CLOCKWISE_ANGLES] = window.CounterclockwiseAngles() ? 0 : 1;
  CollectDocumentView(window, reals);
  reals[FIGURE_REAL_ANIMATION_RATE] = window.Animation().Settings().speed;
  reals[PLANE_SPHERE_REAL_X_TICK] = window.tickSettings.interval.x;
  reals[PLANE_SPHERE_REAL_Y_TICK] = window.tickSettings.interval.y;
  reals[PLANE_SPHERE_REAL_SLIDER_STEPS] = window.sliderScale.steps;
  reals[PLANE_SPHERE_REAL_SLIDER_PAGE] = window.sliderScale.pageStep;
}

// Expects settings that are already checked and repaired, since the values go into the window as
// they stand. Any flag other than 0 counts as set, unlike in ReopenPanels, where a shown flag must
// be exactly 1.
void TakeOverPlaneSphereSettings(TMacWin& window, const FigureSettingsArrays& settings) {
  const auto& shorts = settings.shorts;
  const auto& flags = settings.flags;
  const auto& reals = settings.reals;
  window.figureOptions.fillMode = shorts[PLANE_SPHERE_SHORT_FILL_MODE];
  window.pictexSettings.mode = shorts[PLANE_SPHERE_SHORT_PICTEX_FORM];
  window.SetPrinterPenWidth(shorts[PLANE_SPHERE_SHORT_THICKER_PRINT]);
  window.axes.gridDots = flags[PLANE_SPHERE_FLAG_GRID_POINTS] != 0;
  window.tickSettings.ticks = flags[PLANE_SPHERE_FLAG_TICKS] != 0;
  window.axes.arrows = flags[PLANE_SPHERE_FLAG_AXIS_ARROWS] != 0;
  window.Figure().SetCopyImageProperties(flags[FIGURE_FLAG_COPY_PROPERTIES] != 0);
  window.transformOptions.fillImages = flags[FIGURE_FLAG_FILL_IMAGE] != 0;
  window.animationOptions.reviewTraces = flags[PLANE_SPHERE_FLAG_REVIEW_TRACES] != 0;
  window.figureOptions.eraseOnRedraw = flags[PLANE_SPHERE_FLAG_NO_ERASE_ON_REDRAW] == 0;
  window.Animation().Settings().speed = reals[FIGURE_REAL_ANIMATION_RATE];
  window.tickSettings.interval = {reals[PLANE_SPHERE_REAL_X_TICK], reals[PLANE_SPHERE_REAL_Y_TICK]};
  // The conversion is defined only for values that fit 32 bits, which is one reason for the upper
  // limit in RepairSliderCalibration.
  window.sliderScale.steps = static_cast<int32_t>(reals[PLANE_SPHERE_REAL_SLIDER_STEPS]);
  window.sliderScale.pageStep = static_cast<int32_t>(reals[PLANE_SPHERE_REAL_SLIDER_PAGE]);
}

// Changes a copy of the window's format, so its other fields survive, and hands it back through
// SetNumberFormat. The field width follows the decimals: 4 decimals give a width of 6.
void SetShownDecimals(TMacWin& window, int16_t decimals) {
  NumberFormat format = window.GetNumberFormat();
  format.decimals = decimals;
  format.fieldWidth = static_cast<int16_t>(decimals + 2);
  window.SetNumberFormat(format);
}

// Treats the two areas as one run of slots: `kSettingsAreaSize` - 1 is the last slot of `b`, and
// `kSettingsAreaSize` is the first of `c`. The result refers into `areas`, so it can be assigned
// to and lives no longer than they do. A negative `k` is not allowed.
int32_t& SettingsIntSlot(SettingsAreas& areas, int k) {
  return k < kSettingsAreaSize ? areas.b[static_cast<std::size_t>(k)]
                               : areas.c[static_cast<std::size_t>(k - kSettingsAreaSize)];
}

// `slots` says where this kind of window keeps each value, and slots it does not name stay
// unchanged. The numbers index area `b` directly, without the step into `c` that SettingsIntSlot
// makes, so they must lie within `b`.
void StoreSharedSettings(TMacWin& window, SettingsAreas& areas, const SharedSettingSlots& slots) {
  const auto slot = [&areas](int k) -> int32_t& { return areas.b[static_cast<std::size_t>(k)]; };
  slot(slots.mouseTool) = window.MouseToolMode();
  slot(slots.opaqueLabels) = window.drawing.opaqueLabels ? 1 : 0;
  slot(slots.colouredDottedLines) = window.drawing.coloredDottedLines ? 1 : 0;
  slot(slots.dottedLineColour) = window.drawing.dottedLineColor;
  slot(slots.decimals) = window.GetNumberFormat().decimals;
  slot(slots.showUnits) = window.Evaluator().ShowUnits() ? 1 : 0;
  const TToolDlg* palette = window.ToolPalette();
  slot(slots.toolPalette) = palette != nullptr && palette->IsVisible() ? 1 : 0;
}

// A number out of range is skipped and the window keeps its present value, whereas the switches
// accept any value and take all but 0 as on. The result tells the caller whether the tool palette
// was showing; it is not opened here.
bool RestoreSharedSettings(TMacWin& window, const SettingsAreas& areas, const SharedSettingSlots& slots) {
  const auto slot = [&areas](int k) { return areas.b[static_cast<std::size_t>(k)]; };
  const auto asShort = [](int32_t value) { return static_cast<int16_t>(value); };
  const int32_t tool = slot(slots.mouseTool);
  // A stored 0 means no tool, and it is applied only for windows whose slots allow that; for the
  // others the present tool stays.
  if ((tool == 0 && slots.noToolComesBack) || InSettingsRange(tool, kFirstTool, kLastTool)) {
    window.SetMouseToolMode(asShort(tool));
  }
  window.drawing.opaqueLabels = slot(slots.opaqueLabels) != 0;
  window.drawing.coloredDottedLines = slot(slots.colouredDottedLines) != 0;
  const int32_t colour = slot(slots.dottedLineColour);
  if (InSettingsRange(colour, 0, kPaletteColorCount - 1)) window.drawing.dottedLineColor = asShort(colour);
  const int32_t decimals = slot(slots.decimals);
  // The check comes before the narrowing to 16 bits, so a large stored number cannot wrap round
  // into a plausible one.
  if (InSettingsRange(decimals, 0, kMostDecimals)) SetShownDecimals(window, asShort(decimals));
  window.Evaluator().SetShowUnits(slot(slots.showUnits) != 0);
  return slot(slots.toolPalette) != 0;
}
