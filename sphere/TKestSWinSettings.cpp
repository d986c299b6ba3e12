// The spherical window's set-up and its values in the settings file "quelmars.ini": restored when a window opens
// with the file read, stored back when it closes. Every value read is checked; one out of range or not a number
// keeps the window's own.
#include <cmath>
#include <cstdint>

#include "base/PaletteSize.h"
#include "docwin/NumberFormat.h"
#include "docwin/SettingsFile.h"
#include "figwin/PointDrawingColours.h"
#include "figwin/TToolDlg.h"
#include "sphere/TKestSWin.h"

namespace {

// The window's slots in the second int area and the second real area of the settings record.
enum SphereSettingsSlot : int {
  SLOT_MOUSE_TOOL = 0,
  SLOT_OPAQUE_LABELS = 1,
  SLOT_GRAIN_SIZE = 2,
  SLOT_DISPLAY_MODE = 3,
  SLOT_COLOURED_DOTTED_LINES = 4,
  SLOT_DOTTED_LINE_COLOUR = 5,
  SLOT_DECIMALS = 6,
  SLOT_SHOW_UNITS = 7,
  SLOT_TOOL_PALETTE = 9,
  SLOT_LABELS_IN_DOTTED_VIEW = 17,
  SLOT_HIGH_RESOLUTION = 19,
};
enum SphereSettingsReal : int { REAL_EYE_X = 0, REAL_EYE_Y = 1, REAL_EYE_Z = 2, REAL_ZOOM = 3, REAL_TURNING_STEP = 4 };
// The slots written -1 and 0 whatever the window holds.
constexpr int kSlotsWrittenMinusOne[] = {8, 14, 15, 16};
constexpr int kSlotsWrittenZero[] = {10, 11, 12, 13, 18};

constexpr int32_t kFirstTool = 120;
constexpr int32_t kLastTool = 128;
constexpr int32_t kMostGrain = 100;
constexpr Real kSmallestZoom = 1e-13L;
constexpr Real kLargestTurn = 7;

int32_t& IntSlot(SettingsAreas& areas, int k) { return areas.b[static_cast<std::size_t>(k)]; }
Real& RealSlot(SettingsAreas& areas, int k) { return areas.e[static_cast<std::size_t>(k)]; }
bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace

void TKestSWin::SetupWindow() {
  TSpaceViewWin::SetupWindow();
  const bool palette = SettingsRead() && RestoreSettings();
  if (!IsMacroWindow()) OpenStartupFile();
  int16_t derivedFrom = -1;
  DeriveContrastColor(*this, derivedFrom);
  AvoidBackgroundColor(*this, kValueTextColourSlot);
  if (palette) ShowToolPalette();
  SetupProjection();
  FitViewToSceneBox();
  referenceHalfWidth_ = GetView().HalfSizes().x;
  RefreshMenuChecks(true);
  ReprojectAndRedraw(false);
}

void TKestSWin::CleanupWindow() {
  StoreSettings();
  TSpaceViewWin::CleanupWindow();
}

void TKestSWin::StoreSettings() {
  SettingsAreas& areas = Areas();
  const SpaceRenderSettings& render = RenderSettings();
  IntSlot(areas, SLOT_MOUSE_TOOL) = MouseToolMode();
  IntSlot(areas, SLOT_OPAQUE_LABELS) = drawing.opaqueLabels ? 1 : 0;
  IntSlot(areas, SLOT_GRAIN_SIZE) = figureOptions.grainSize;
  IntSlot(areas, SLOT_DISPLAY_MODE) = render.displayMode;
  IntSlot(areas, SLOT_COLOURED_DOTTED_LINES) = drawing.coloredDottedLines ? 1 : 0;
  IntSlot(areas, SLOT_DOTTED_LINE_COLOUR) = drawing.dottedLineColor;
  IntSlot(areas, SLOT_DECIMALS) = GetNumberFormat().decimals;
  IntSlot(areas, SLOT_SHOW_UNITS) = Evaluator().ShowUnits() ? 1 : 0;
  IntSlot(areas, SLOT_TOOL_PALETTE) = ToolPalette() != nullptr && ToolPalette()->IsVisible() ? 1 : 0;
  IntSlot(areas, SLOT_LABELS_IN_DOTTED_VIEW) = render.labelsInDottedView ? 1 : 0;
  IntSlot(areas, SLOT_HIGH_RESOLUTION) = HighResolution() ? 1 : 0;
  for (int k : kSlotsWrittenMinusOne) IntSlot(areas, k) = -1;
  for (int k : kSlotsWrittenZero) IntSlot(areas, k) = 0;
  const Point3& eye = Camera().eye;
  RealSlot(areas, REAL_EYE_X) = eye.x;
  RealSlot(areas, REAL_EYE_Y) = eye.y;
  RealSlot(areas, REAL_EYE_Z) = eye.z;
  RealSlot(areas, REAL_ZOOM) = viewSteps.zoomFactor;
  RealSlot(areas, REAL_TURNING_STEP) = Camera().rotationStep;
}

bool TKestSWin::RestoreSettings() {
  SettingsAreas& areas = Areas();
  const auto slot = [&areas](int k) { return IntSlot(areas, k); };
  const auto asShort = [](int32_t value) { return static_cast<int16_t>(value); };
  const int32_t tool = slot(SLOT_MOUSE_TOOL);
  if (InRange(tool, kFirstTool, kLastTool)) SetMouseToolMode(asShort(tool));
  drawing.opaqueLabels = slot(SLOT_OPAQUE_LABELS) != 0;
  if (InRange(slot(SLOT_GRAIN_SIZE), 1, kMostGrain)) figureOptions.grainSize = asShort(slot(SLOT_GRAIN_SIZE));
  SpaceRenderSettings& render = RenderSettings();
  // Every display mode comes back as stored, the shaded one included.
  if (InRange(slot(SLOT_DISPLAY_MODE), DISPLAY_COLOURED, DISPLAY_COLOURED_DOTTED)) {
    render.displayMode = asShort(slot(SLOT_DISPLAY_MODE));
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
  render.labelsInDottedView = slot(SLOT_LABELS_IN_DOTTED_VIEW) != 0;
  SetHighResolution(slot(SLOT_HIGH_RESOLUTION) != 0);
  const Point3 eye{RealSlot(areas, REAL_EYE_X), RealSlot(areas, REAL_EYE_Y), RealSlot(areas, REAL_EYE_Z)};
  if (std::isfinite(eye.x) && std::isfinite(eye.y) && std::isfinite(eye.z) && !EyeTooClose(eye) && !EyeTooFar(eye)) {
    Camera().eye = eye;
  }
  const Real zoom = RealSlot(areas, REAL_ZOOM);
  if (std::isfinite(zoom) && zoom >= kSmallestZoom) viewSteps.zoomFactor = zoom;
  const Real step = RealSlot(areas, REAL_TURNING_STEP);
  if (std::isfinite(step) && std::fabs(step) >= kSmallestZoom && std::fabs(step) < kLargestTurn) {
    Camera().rotationStep = step;
  }
  return slot(SLOT_TOOL_PALETTE) != 0;
}
