// The space document window's values in its settings file (quelmar3.ini): restored when a window opens with the
// file read, stored back when it closes. Every value read is checked; one that is out of range or not a number
// keeps the window's own.
#include <cstdint>

#include "commands/FigureWindowFiles.h"
#include "docwin/SettingsFile.h"
#include "space/CameraSettings.h"
#include "space/TKestRMWin.h"

namespace {

// The window's int slots run through the second and third int areas; the camera's slots are in the second real
// area (TSpaceViewWin::StoreCameraSettings).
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

// A space window writes this into its slot 3: a file without it was not written by one.
constexpr int32_t kWindowValue = 3;
constexpr int32_t kMostGrain = 100;

constexpr SharedSettingSlots kSharedSlots{SLOT_MOUSE_TOOL, SLOT_OPAQUE_LABELS, SLOT_COLOURED_DOTTED_LINES,
                                          SLOT_DOTTED_LINE_COLOUR, SLOT_DECIMALS, SLOT_SHOW_UNITS, SLOT_TOOL_PALETTE, true};

}  // namespace

void TKestRMWin::StoreSettings() {
  SettingsAreas& areas = Areas();
  const SpaceRenderSettings& render = RenderSettings();
  StoreSharedSettings(*this, areas, kSharedSlots);
  SettingsIntSlot(areas, SLOT_GRAIN_SIZE) = figureOptions.grainSize;
  SettingsIntSlot(areas, SLOT_WINDOW_VALUE) = kWindowValue;
  SettingsIntSlot(areas, SLOT_DISPLAY_MODE) = render.displayMode;
  SettingsIntSlot(areas, SLOT_EDGES_SHOWN) = render.edgesShown ? 1 : 0;
  SettingsIntSlot(areas, SLOT_ASSUMED_CONVEXITY) = render.assumedConvexity ? 1 : 0;
  SettingsIntSlot(areas, SLOT_LABELS_IN_DOTTED_VIEW) = render.labelsInDottedView ? 1 : 0;
  SettingsIntSlot(areas, SLOT_FIELD_WIDTH) = GetNumberFormat().fieldWidth;
  StoreCameraSettings(*this, areas);
}

bool TKestRMWin::RestoreSettings() {
  SettingsAreas& areas = Areas();
  auto slot = [&areas](int k) { return SettingsIntSlot(areas, k); };
  if (slot(SLOT_WINDOW_VALUE) != kWindowValue) return false;
  auto asShort = [](int32_t value) { return static_cast<int16_t>(value); };
  const bool palette = RestoreSharedSettings(*this, areas, kSharedSlots);
  if (InSettingsRange(slot(SLOT_GRAIN_SIZE), 1, kMostGrain)) figureOptions.grainSize = asShort(slot(SLOT_GRAIN_SIZE));
  SpaceRenderSettings& render = RenderSettings();
  // The shaded display is slow to paint: a window never opens in it.
  const int32_t mode = slot(SLOT_DISPLAY_MODE);
  if (InSettingsRange(mode, DISPLAY_COLOURED, DISPLAY_COLOURED_DOTTED)) {
    render.displayMode = mode == DISPLAY_SHADED ? asShort(DISPLAY_COLOURED) : asShort(mode);
  }
  render.edgesShown = slot(SLOT_EDGES_SHOWN) != 0;
  render.assumedConvexity = slot(SLOT_ASSUMED_CONVEXITY) != 0;
  render.labelsInDottedView = slot(SLOT_LABELS_IN_DOTTED_VIEW) != 0;
  RestoreCameraSettings(*this, areas);
  return palette;
}
