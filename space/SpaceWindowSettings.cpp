// The space document window's values in its settings file (quelmar3.ini): restored when a window opens with the
// file read, stored back when it closes. Every value read is checked; one that is out of range or not a number
// keeps the window's own.
#include <cmath>
#include <cstdint>

#include "base/PaletteSize.h"
#include "figwin/TToolDlg.h"
#include "docwin/NumberFormat.h"
#include "docwin/SettingsFile.h"
#include "space/TKestRMWin.h"

namespace {

// The window's int slots run through the second and third int areas, its real slots through the second real area.
enum SpaceSettingsSlot : int {
  SLOT_MOUSE_TOOL = 0,
  SLOT_OPAQUE_LABELS = 1,
  SLOT_GRAIN_SIZE = 2,
  SLOT_WINDOW_VALUE = 3,
  SLOT_DISPLAY_MODE = 4,
  SLOT_COLOURED_DOTTED_LINES = 5,
  SLOT_DOTTED_LINE_COLOUR = 6,
  SLOT_DECIMALS = 7,
  SLOT_SHOW_UNITS = 8,
  SLOT_TOOL_PALETTE = 9,
  SLOT_EDGES_SHOWN = 10,
  SLOT_ASSUMED_CONVEXITY = 11,
  SLOT_LABELS_IN_DOTTED_VIEW = 12,
  SLOT_FIELD_WIDTH = 13,
};
enum SpaceSettingsReal : int { REAL_EYE_X = 0, REAL_EYE_Y = 1, REAL_EYE_Z = 2, REAL_ZOOM = 3, REAL_TURNING_STEP = 4 };

// A space window writes this into its slot 3: a file without it was not written by one.
constexpr int32_t kWindowValue = 3;
constexpr int32_t kFirstTool = 120;
constexpr int32_t kLastTool = 128;
constexpr int32_t kMostGrain = 100;

int32_t& IntSlot(SettingsAreas& areas, int k) {
  return k < kSettingsAreaSize ? areas.b[static_cast<std::size_t>(k)]
                               : areas.c[static_cast<std::size_t>(k - kSettingsAreaSize)];
}

Real& RealSlot(SettingsAreas& areas, int k) { return areas.e[static_cast<std::size_t>(k)]; }

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace

void TKestRMWin::StoreSettings() {
  SettingsAreas& areas = Areas();
  const SpaceRenderSettings& render = RenderSettings();
  IntSlot(areas, SLOT_MOUSE_TOOL) = MouseToolMode();
  IntSlot(areas, SLOT_OPAQUE_LABELS) = drawing.opaqueLabels ? 1 : 0;
  IntSlot(areas, SLOT_GRAIN_SIZE) = figureOptions.grainSize;
  IntSlot(areas, SLOT_WINDOW_VALUE) = kWindowValue;
  IntSlot(areas, SLOT_DISPLAY_MODE) = render.displayMode;
  IntSlot(areas, SLOT_COLOURED_DOTTED_LINES) = drawing.coloredDottedLines ? 1 : 0;
  IntSlot(areas, SLOT_DOTTED_LINE_COLOUR) = drawing.dottedLineColor;
  IntSlot(areas, SLOT_DECIMALS) = GetNumberFormat().decimals;
  IntSlot(areas, SLOT_SHOW_UNITS) = Evaluator().ShowUnits() ? 1 : 0;
  IntSlot(areas, SLOT_TOOL_PALETTE) = ToolPalette() != nullptr && ToolPalette()->IsVisible() ? 1 : 0;
  IntSlot(areas, SLOT_EDGES_SHOWN) = render.edgesShown ? 1 : 0;
  IntSlot(areas, SLOT_ASSUMED_CONVEXITY) = render.assumedConvexity ? 1 : 0;
  IntSlot(areas, SLOT_LABELS_IN_DOTTED_VIEW) = render.labelsInDottedView ? 1 : 0;
  IntSlot(areas, SLOT_FIELD_WIDTH) = GetNumberFormat().fieldWidth;
  const Point3& eye = Camera().eye;
  RealSlot(areas, REAL_EYE_X) = eye.x;
  RealSlot(areas, REAL_EYE_Y) = eye.y;
  RealSlot(areas, REAL_EYE_Z) = eye.z;
  RealSlot(areas, REAL_ZOOM) = viewSteps.zoomFactor;
  RealSlot(areas, REAL_TURNING_STEP) = Camera().rotationStep;
}

bool TKestRMWin::RestoreSettings() {
  SettingsAreas& areas = Areas();
  auto slot = [&areas](int k) { return IntSlot(areas, k); };
  if (slot(SLOT_WINDOW_VALUE) != kWindowValue) return false;
  auto asShort = [](int32_t value) { return static_cast<int16_t>(value); };
  const int32_t tool = slot(SLOT_MOUSE_TOOL);
  if (tool == 0 || InRange(tool, kFirstTool, kLastTool)) SetMouseToolMode(asShort(tool));
  drawing.opaqueLabels = slot(SLOT_OPAQUE_LABELS) != 0;
  if (InRange(slot(SLOT_GRAIN_SIZE), 1, kMostGrain)) figureOptions.grainSize = asShort(slot(SLOT_GRAIN_SIZE));
  SpaceRenderSettings& render = RenderSettings();
  // The shaded display is slow to paint: a window never opens in it.
  const int32_t mode = slot(SLOT_DISPLAY_MODE);
  if (InRange(mode, DISPLAY_COLOURED, DISPLAY_COLOURED_DOTTED)) {
    render.displayMode = mode == DISPLAY_SHADED ? asShort(DISPLAY_COLOURED) : asShort(mode);
  }
  drawing.coloredDottedLines = slot(SLOT_COLOURED_DOTTED_LINES) != 0;
  if (InRange(slot(SLOT_DOTTED_LINE_COLOUR), 0, kPaletteColorCount - 1)) {
    drawing.dottedLineColor = asShort(slot(SLOT_DOTTED_LINE_COLOUR));
  }
  if (InRange(slot(SLOT_DECIMALS), 0, kMostDecimals)) {
    NumberFormat format = GetNumberFormat();
    format.decimals = asShort(slot(SLOT_DECIMALS));
    format.fieldWidth = static_cast<int16_t>(format.decimals + 2);
    SetNumberFormat(format);
  }
  Evaluator().SetShowUnits(slot(SLOT_SHOW_UNITS) != 0);
  render.edgesShown = slot(SLOT_EDGES_SHOWN) != 0;
  render.assumedConvexity = slot(SLOT_ASSUMED_CONVEXITY) != 0;
  render.labelsInDottedView = slot(SLOT_LABELS_IN_DOTTED_VIEW) != 0;
  const Point3 eye{RealSlot(areas, REAL_EYE_X), RealSlot(areas, REAL_EYE_Y), RealSlot(areas, REAL_EYE_Z)};
  if (std::isfinite(eye.x) && std::isfinite(eye.y) && std::isfinite(eye.z) && !EyeTooClose(eye) && !EyeTooFar(eye)) {
    Camera().eye = eye;
  }
  const Real zoom = RealSlot(areas, REAL_ZOOM);
  if (std::isfinite(zoom) && zoom >= 1e-13L) viewSteps.zoomFactor = zoom;
  const Real step = RealSlot(areas, REAL_TURNING_STEP);
  if (std::isfinite(step) && std::fabs(step) >= 1e-13L && std::fabs(step) < 7) Camera().rotationStep = step;
  return slot(SLOT_TOOL_PALETTE) != 0;
}
