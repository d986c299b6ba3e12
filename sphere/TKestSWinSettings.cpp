// The spherical window's set-up and its values in the settings file "quelmars.ini": restored when a window opens
// with the file read, stored back when it closes. Every value read is checked; one out of range or not a number
// keeps the window's own.
#include <cstdint>

#include "commands/FigureWindowFiles.h"
#include "docwin/SettingsFile.h"
#include "figwin/PointDrawingColours.h"
#include "space/CameraSettings.h"
#include "sphere/TKestSWin.h"

namespace {

// The window's slots in the second int area of the settings record; the camera's are in the second real area
// (TSpaceViewWin::StoreCameraSettings).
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
// The slots written -1 and 0 whatever the window holds.
constexpr int kSlotsWrittenMinusOne[] = {8, 14, 15, 16};
constexpr int kSlotsWrittenZero[] = {10, 11, 12, 13, 18};

constexpr int32_t kMostGrain = 100;


// The stored mouse tool comes back only as one of the tools: the sphere always has one.
constexpr SharedSettingSlots kSharedSlots{SLOT_MOUSE_TOOL, SLOT_OPAQUE_LABELS, SLOT_COLOURED_DOTTED_LINES,
                                          SLOT_DOTTED_LINE_COLOUR, SLOT_DECIMALS, SLOT_SHOW_UNITS, SLOT_TOOL_PALETTE, false};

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
  StoreSharedSettings(*this, areas, kSharedSlots);
  SettingsIntSlot(areas, SLOT_GRAIN_SIZE) = figureOptions.grainSize;
  SettingsIntSlot(areas, SLOT_DISPLAY_MODE) = render.displayMode;
  SettingsIntSlot(areas, SLOT_LABELS_IN_DOTTED_VIEW) = render.labelsInDottedView ? 1 : 0;
  SettingsIntSlot(areas, SLOT_HIGH_RESOLUTION) = HighResolution() ? 1 : 0;
  for (int k : kSlotsWrittenMinusOne) SettingsIntSlot(areas, k) = -1;
  for (int k : kSlotsWrittenZero) SettingsIntSlot(areas, k) = 0;
  StoreCameraSettings(*this, areas);
}

bool TKestSWin::RestoreSettings() {
  SettingsAreas& areas = Areas();
  const auto slot = [&areas](int k) { return SettingsIntSlot(areas, k); };
  const auto asShort = [](int32_t value) { return static_cast<int16_t>(value); };
  const bool palette = RestoreSharedSettings(*this, areas, kSharedSlots);
  if (InSettingsRange(slot(SLOT_GRAIN_SIZE), 1, kMostGrain)) figureOptions.grainSize = asShort(slot(SLOT_GRAIN_SIZE));
  SpaceRenderSettings& render = RenderSettings();
  // Every display mode comes back as stored, the shaded one included.
  if (InSettingsRange(slot(SLOT_DISPLAY_MODE), DISPLAY_COLOURED, DISPLAY_COLOURED_DOTTED)) {
    render.displayMode = asShort(slot(SLOT_DISPLAY_MODE));
  }
  render.labelsInDottedView = slot(SLOT_LABELS_IN_DOTTED_VIEW) != 0;
  SetHighResolution(slot(SLOT_HIGH_RESOLUTION) != 0);
  RestoreCameraSettings(*this, areas);
  return palette;
}
