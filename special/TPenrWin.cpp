/*
 * Runs the Penrose tiling window for kites and darts or for rhombs, the mode fixed at construction
 * choosing the menu, file kind and settings file. Commands change either the tiling or the display
 * switches, then invalidate the layers concerned and bring the menu marks up to date. The
 * switches, the mouse tool and the number format travel through numbered slots of the settings
 * areas, and are checked when they come back. Recolouring is tied to colour scheme 0, a rule kept
 * wherever the scheme changes.
 */
#include "special/TPenrWin.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "base/NumberText.h"
#include "base/PaletteSize.h"
#include "base/Random.h"
#include "docwin/NumberFormat.h"
#include "docwin/Palette.h"
#include "docwin/SettingsFile.h"
#include "platform/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/TInpDlg.h"

namespace {

// What the colour slots redraw when they change (ColorSlotChanged): the background, or the tiling layer.
constexpr int32_t kBackgroundRefresh = 0;
constexpr int32_t kTilingRefresh = 1;

// The slot the recolour tool paints with.
constexpr int kTileSlot = 6;

// The window's values in the second int area and the second real area of its settings file.
enum PenroseSettingsSlot : int {
  // Five consecutive slots, one for each bar family, so the next free number is 5.
  SLOT_FAMILY1 = 0,  // .. SLOT_FAMILY1 + 4
  SLOT_DOTTED_BARS = 5,
  SLOT_TILES_HIDDEN = 6,
  SLOT_FORCED_TILING = 7,
  SLOT_CURVES = 8,
  SLOT_MATCHING_CHECK = 9,
  SLOT_MOUSE_TOOL = 10,
  SLOT_DECIMALS = 11,
  SLOT_COLOUR_SCHEME = 12,
  SLOT_WINDOW_KIND = 13,  // the file kind: a file without it was not written by a Penrose window
};
enum PenroseSettingsReal : int { REAL_ZOOM = 0, REAL_PAN = 1 };

constexpr int kRotationTextLimit = 21;

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace

// Any mode but 1 becomes 0. The tiling is built from mode_, so mode_ has to be declared before
// tiling_ in the class.
TPenrWin::TPenrWin(Window* parent, const std::string& title, int mode)
    : CommandLayer(parent, title), mode_(mode == 1 ? 1 : 0), tiling_(mode_) {
  const bool rhombs = mode_ == 1;
  if (rhombs) {
    AssignMenu(MenuName{"RHOMBMENU"});
    LoadAccelerators(AcceleratorName{"RHOMBMENU"});
    SetFileKind(kRhombsFileKind, kTilingFormatVersion);
    SetSettingsFileName("rhomb.ini");
    SetDocumentFilter(ResourceStringOrEmpty(STR_RHOMBS_FILE_FILTER), "rho");
  } else {
    AssignMenu(MenuName{"KITEMENU"});
    LoadAccelerators(AcceleratorName{"KITEMENU"});
    SetFileKind(kKitesFileKind, kTilingFormatVersion);
    SetSettingsFileName("kite.ini");
    SetDocumentFilter(ResourceStringOrEmpty(STR_KITES_FILE_FILTER), "kit");
  }
  SetMainHelpName("QLPHELP");
  SetHelpTopic(0, "QL2FILEH");
  SetHelpTopic(1, "QLPVIEWH");
  SetHelpTopic(2, "QLPBTNSH");
  SetHelpTopic(3, "QLPMISCH");
  SetHelpTopic(4, "QLPLIBRH");

  struct SlotDefault {
    int slot;
    StringId name;
    int16_t index;
    int32_t refresh;
  };
  // A refresh kind of -1 is neither of this window's two kinds, so ColorSlotChanged hands such a
  // slot on to the base class.
  const SlotDefault slots[] = {
      {1, STR_KITE_SLOT, 8, -1},
      {2, STR_DART_SLOT, 7, -1},
      {3, STR_FIRST_CURVE_SLOT, 4, kTilingRefresh},
      {4, STR_SECOND_CURVE_SLOT, 6, kTilingRefresh},
      {5, STR_AMMANN_BARS_SLOT, 3, kTilingRefresh},
      {kTileSlot, STR_TILE_SLOT, 14, -1},
  };
  for (const SlotDefault& s : slots) {
    ColorSlot& slot = ColorSlotAt(s.slot);
    slot.caption = s.name;
    slot.index = s.index;
    slot.refreshKind = s.refresh;
  }
  // Slot 0 keeps its caption and colour from the base class; only its refresh kind is set here.
  ColorSlotAt(0).refreshKind = kBackgroundRefresh;
  SetBackgroundLayer(kTilingLayer);
  SetMouseToolMode(kPenroseToolAttach);
}

TPenrWin::~TPenrWin() = default;

CommandTable<TPenrWin> TPenrWin::Commands() {
  using Row = CommandEntry<TPenrWin>;
  static constexpr Row kTable[] = {
      Row::Range(CM_PATCH_SUN, CM_PATCH_NARROW_TILE, &TPenrWin::CmPatch, &TPenrWin::CePatch),
      {CM_UNDO, &TPenrWin::CmUndoPenrose, &TPenrWin::CeUndoPenrose},
      {CM_REDO, &TPenrWin::CmRedoPenrose, &TPenrWin::CeRedoPenrose},
      {CM_ROTATE, &TPenrWin::CmRotatePenrose, nullptr},
      {CM_RESTORE_WINDOW, &TPenrWin::CmRestoreWindowPenrose, nullptr},
      Row::Range(CM_AMMANN_FAMILY1, CM_AMMANN_FAMILY5, &TPenrWin::CmAmmannFamily, &TPenrWin::CeAmmannFamily),
      {CM_AMMANN_ALL_FAMILIES, &TPenrWin::CmAmmannAllFamilies, nullptr},
      {CM_HIDE_AMMANN_BARS, &TPenrWin::CmHideAmmannBars, nullptr},
      {CM_HIDE_TILING, &TPenrWin::CmHideTiling, &TPenrWin::CeHideTiling},
      {CM_CURVES, &TPenrWin::CmCurves, &TPenrWin::CeCurves},
      {CM_TILE_FILLS, &TPenrWin::CmTileFills, &TPenrWin::CeTileFills},
      Row::Exclusive(CM_FULLY_COLORED, CM_WHITE_TILES, &TPenrWin::ChosenScheme, &TPenrWin::ChooseScheme),
      {CM_FORCED_TILING, &TPenrWin::CmForcedTiling, &TPenrWin::CeForcedTiling},
      {CM_MATCHING_CHECK, &TPenrWin::CmMatchingCheck, &TPenrWin::CeMatchingCheck},
      {CM_TOOL_CIRCLES, &TPenrWin::CmToolAttachTiles, &TPenrWin::CeToolAttachTiles},
      {CM_TOOL_DRAG_VERTEX, &TPenrWin::CmToolRecolorTiles, &TPenrWin::CeToolRecolorTiles},
      {CM_TOOL_TEXT, &TPenrWin::CmToolTextPenrose, &TPenrWin::CeToolTextPenrose},
      {CM_TOOL_PASTE, &TPenrWin::CmToolPastePenrose, &TPenrWin::CeToolPastePenrose},
      {CM_EULER_COUNTS, &TPenrWin::CmTileCounts, nullptr},
      {CM_PICTEX_FILE, &TPenrWin::CmPictexFilePenrose, nullptr},
  };
  return kTable;
}

void TPenrWin::SetupWindow() {
  TFillWin::SetupWindow();
  // Settings come before the patch and the startup file, so both are loaded with the restored
  // switches in place. The menu marks come last because they show the outcome of all these steps.
  if (SettingsRead()) RestoreSettings();
  // A new window starts from one tile of either kind.
  LoadAtlasPatch(NextRandom() % 2 == 0 ? AtlasPatchId::WideTile : AtlasPatchId::NarrowTile);
  OpenStartupFile();
  RefreshMenuChecks(true);
}

void TPenrWin::CleanupWindow() {
  // The values are gathered while the window's state still stands, before the base class takes the
  // window down.
  StoreSettings();
  TFillWin::CleanupWindow();
}

void TPenrWin::StoreSettings() {
  SettingsAreas& areas = Areas();
  auto& slots = areas.b;
  // The switches are written as 0 or 1, and RestoreSettings takes any nonzero value as on. The two
  // functions must use the same slots.
  for (size_t f = 0; f < display_.families.size(); ++f) slots[SLOT_FAMILY1 + f] = display_.families[f] ? 1 : 0;
  slots[SLOT_DOTTED_BARS] = display_.dottedBars ? 1 : 0;
  slots[SLOT_TILES_HIDDEN] = display_.tilesHidden ? 1 : 0;
  slots[SLOT_FORCED_TILING] = display_.forcedTiling ? 1 : 0;
  slots[SLOT_CURVES] = display_.curves ? 1 : 0;
  slots[SLOT_MATCHING_CHECK] = display_.matchingCheck ? 1 : 0;
  slots[SLOT_MOUSE_TOOL] = MouseToolMode();
  slots[SLOT_DECIMALS] = GetNumberFormat().decimals;
  slots[SLOT_COLOUR_SCHEME] = display_.colourScheme;
  slots[SLOT_WINDOW_KIND] = FileKindCode();
  areas.e[REAL_ZOOM] = viewSteps.zoomFactor;
  areas.e[REAL_PAN] = viewSteps.panStep;
}

void TPenrWin::RestoreSettings() {
  const SettingsAreas& areas = Areas();
  const auto& slots = areas.b;
  // Values stored under another file kind would be misread, so nothing is taken from them and the
  // current settings stay. Rhombs and kites have different kinds and do not share values either.
  if (slots[SLOT_WINDOW_KIND] != FileKindCode()) return;
  for (size_t f = 0; f < display_.families.size(); ++f) display_.families[f] = slots[SLOT_FAMILY1 + f] != 0;
  display_.dottedBars = slots[SLOT_DOTTED_BARS] != 0;
  display_.tilesHidden = slots[SLOT_TILES_HIDDEN] != 0;
  display_.forcedTiling = slots[SLOT_FORCED_TILING] != 0;
  display_.curves = slots[SLOT_CURVES] != 0;
  display_.matchingCheck = slots[SLOT_MATCHING_CHECK] != 0;
  // A value outside its range is skipped by itself, and the rest of the settings are still
  // restored.
  if (InRange(slots[SLOT_MOUSE_TOOL], kPenroseToolAttach, kPenroseToolPictures)) {
    SetMouseToolMode(static_cast<int16_t>(slots[SLOT_MOUSE_TOOL]));
  }
  if (InRange(slots[SLOT_DECIMALS], 0, kMostDecimals)) {
    NumberFormat format = GetNumberFormat();
    format.decimals = static_cast<int16_t>(slots[SLOT_DECIMALS]);
    // The field width follows from the number of decimals, so it is worked out again here and is
    // not stored.
    format.fieldWidth = FieldWidthForDecimals(format.decimals, format.scientific);
    SetNumberFormat(format);
  }
  if (InRange(slots[SLOT_COLOUR_SCHEME], 0, 2)) display_.colourScheme = static_cast<int16_t>(slots[SLOT_COLOUR_SCHEME]);
  // Recolouring is offered only in the fully coloured scheme.
  if (display_.colourScheme != 0 && MouseToolMode() == kPenroseToolRecolour) SetMouseToolMode(kPenroseToolAttach);
  const Real zoom = areas.e[REAL_ZOOM];
  // Zero, negative, tiny and non-finite factors are refused, and the present zoom factor stays.
  if (std::isfinite(zoom) && zoom >= 1e-13L) viewSteps.zoomFactor = zoom;
  const Real pan = areas.e[REAL_PAN];
  // The pan step has to be above 0 and at most 1.
  if (std::isfinite(pan) && pan > 0 && pan <= 1) viewSteps.panStep = pan;
}

void TPenrWin::RefreshMenuChecks(bool redrawMenuBar) {
  Menu& menu = GetMenu();
  // The mark follows dottedBars, whatever the command's name suggests: it is set while the bars
  // are solid.
  menu.Check(CM_TILE_FILLS, !display_.dottedBars);
  menu.Check(CM_HIDE_TILING, display_.tilesHidden);
  menu.Check(CM_FORCED_TILING, display_.forcedTiling);
  menu.Check(CM_MATCHING_CHECK, display_.matchingCheck);
  menu.Check(CM_CURVES, display_.curves);
  // The tool modes serve directly as menu ids, so they must stay consecutive and equal to the
  // commands that choose them.
  for (int tool = kPenroseToolAttach; tool <= kPenroseToolPictures; ++tool) menu.Check(tool, MouseToolMode() == tool);
  for (size_t f = 0; f < display_.families.size(); ++f) {
    menu.Check(CM_AMMANN_FAMILY1 + static_cast<int>(f), display_.families[f]);
  }
  // The scheme number is the distance from the first command id: scheme 2 marks CM_FULLY_COLORED +
  // 2. ChosenScheme and ChooseScheme count the same way.
  for (int scheme = 0; scheme < 3; ++scheme) menu.Check(CM_FULLY_COLORED + scheme, display_.colourScheme == scheme);
  TFillWin::RefreshMenuChecks(redrawMenuBar);
}

void TPenrWin::ColorSlotChanged(int32_t refreshKind) {
  if (refreshKind == kBackgroundRefresh) {
    SetBackgroundColor(PaletteColor(ColorSlotAt(0).index));
    // The tiling layer is also the background layer, so a new background colour has to repaint it.
    TilingChanged();
  } else if (refreshKind == kTilingRefresh) {
    TilingChanged();
  } else {
    TFillWin::ColorSlotChanged(refreshKind);
  }
}

void TPenrWin::SetMouseToolMode(int16_t mode) {
  // This is tested before the base class stores the new mode, while MouseToolMode still gives the
  // old one. The picker closes only on leaving the recolour tool, not on choosing it again.
  if (MouseToolMode() == kPenroseToolRecolour && mode != kPenroseToolRecolour) CloseColorPicker();
  TFillWin::SetMouseToolMode(mode);
}

void TPenrWin::DisplayChanged() {
  RefreshMenuChecks(false);
  TilingChanged();
}

void TPenrWin::ToggleDisplay(bool& shown) {
  shown = !shown;
  DisplayChanged();
}

void TPenrWin::TilingChanged() {
  InvalidateLayer(kTilingLayer);
  // A changed tiling repaints the overlay as well, whereas OverlayChanged leaves the tiling layer
  // as it is.
  InvalidateLayer(kOverlayLayer);
  Invalidate();
}

void TPenrWin::OverlayChanged() {
  InvalidateLayer(kOverlayLayer);
  Invalidate();
}

// Commands.

void TPenrWin::CmPatch(int index) {
  // The user may back out when asked about unsaved changes, and then the present tiling stays. The
  // index is taken directly as an AtlasPatchId, so the command range and that enumeration must
  // keep the same order.
  if (!QuerySaveChanges()) return;
  LoadAtlasPatch(static_cast<AtlasPatchId>(index));
}

void TPenrWin::CePatch(int index, CommandState& state) const {
  // The rhombs have only their star and the two single tiles.
  state.enabled = !AtlasPatchFor(mode_, static_cast<AtlasPatchId>(index)).steps.empty();
}

void TPenrWin::CmUndoPenrose() {
  // When there is nothing to undo, the document must not be marked as modified.
  if (!tiling_.Undo()) return;
  TilingChanged();
  SetModified();
  RefreshMenuChecks(false);
}

// The last tile cannot be undone, so the patch never becomes empty this way.
void TPenrWin::CeUndoPenrose(CommandState& state) const { state.enabled = tiling_.Tiles().size() >= 2; }

void TPenrWin::CmRedoPenrose() {
  if (!tiling_.Redo()) return;
  TilingChanged();
  // Redo brings tiles back, possibly outside the view, so the view is fitted again; undo only
  // takes tiles away and leaves the view alone.
  FitViewToTiling(true);
  SetModified();
  RefreshMenuChecks(false);
}

void TPenrWin::CeRedoPenrose(CommandState& state) const { state.enabled = tiling_.CanRedo(); }

void TPenrWin::CmRotatePenrose() {
  // The dialog opens with a random proposal from 10 to 49 degrees.
  std::string text = std::to_string(NextRandom() % 40 + 10);
  TInpDlg dialog(this, ResourceStringOrEmpty(STR_HINT_ROTATE), ResourceStringOrEmpty(STR_DEGREES_PROMPT), &text,
                 kRotationTextLimit);
  if (dialog.Execute() != kIdOk) return;
  // The remainder keeps the sign of the sum: a negative entry turns the other way.
  const int64_t angle = (int64_t{ParseLeadingInteger(text)} + tiling_.StartAngle()) % 360;
  // The entry adds to the present start angle: 350 and an entry of 20 give 370, which becomes 10,
  // while 10 and an entry of -30 give -20. The sum is taken in 64 bits so that a huge entry cannot
  // overflow. The grid has to be reset at the new angle before the replay lays the tiles on it
  // again.
  tiling_.ResetGrid(static_cast<int>(angle));
  tiling_.Replay();
  TilingChanged();
  FitViewToTiling(false);
}

int TPenrWin::ChosenScheme() const { return CM_FULLY_COLORED + display_.colourScheme; }

void TPenrWin::ChooseScheme(int id) {
  display_.colourScheme = static_cast<int16_t>(id - CM_FULLY_COLORED);
  // Leaving scheme 0 also drops the recolour tool, which CeToolRecolorTiles would now disable.
  // This happens before DisplayChanged, so the menu marks show the new tool.
  if (display_.colourScheme != 0 && MouseToolMode() == kPenroseToolRecolour) SetMouseToolMode(kPenroseToolAttach);
  DisplayChanged();
}

void TPenrWin::CmAmmannFamily(int index) {
  // The index counts from the first family command, so it runs from 0 to 4 and can address the
  // switches directly.
  ToggleDisplay(display_.families[static_cast<size_t>(index)]);
}

void TPenrWin::CeAmmannFamily(int index, CommandState& state) const {
  state.checked = display_.families[static_cast<size_t>(index)];
}

void TPenrWin::CmAmmannAllFamilies() {
  // This sets every family and does not toggle, so repeating the command changes nothing more.
  display_.families.fill(true);
  DisplayChanged();
}

void TPenrWin::CmHideAmmannBars() {
  display_.families.fill(false);
  DisplayChanged();
}

void TPenrWin::CmHideTiling() {
  ToggleDisplay(display_.tilesHidden);
}

void TPenrWin::CmCurves() {
  ToggleDisplay(display_.curves);
}

void TPenrWin::CmTileFills() {
  // This switches the bars between solid and dotted; the tile fills depend on tilesHidden instead.
  ToggleDisplay(display_.dottedBars);
}

void TPenrWin::CmForcedTiling() {
  display_.forcedTiling = !display_.forcedTiling;
  // The painter does not read this switch, so the menu mark is refreshed without repainting the
  // tiling. The matching check below is handled the same way.
  RefreshMenuChecks(false);
}

void TPenrWin::CmMatchingCheck() {
  display_.matchingCheck = !display_.matchingCheck;
  RefreshMenuChecks(false);
}

void TPenrWin::CmToolRecolorTiles() {
  // The tool is chosen before its colour slot is opened, so the picker belongs to a tool that is
  // already active.
  SetMouseToolMode(kPenroseToolRecolour);
  EditColorSlot(kTileSlot);
}

void TPenrWin::CeToolRecolorTiles(CommandState& state) const {
  state.enabled = display_.colourScheme == 0;
  state.checked = MouseToolMode() == kPenroseToolRecolour;
}

void TPenrWin::CmTileCounts() {
  const auto& tiles = tiling_.Tiles();
  int narrow = 0;
  // Only kind 1 is counted and the other kind is the remainder: 10 tiles with 4 of kind 1 are
  // reported as 6 and 4, so the two figures always add up to the total.
  for (const PlacedTile& tile : tiles) narrow += tile.kind == 1 ? 1 : 0;
  const int total = static_cast<int>(tiles.size());
  auto line = [](StringId name, int count) { return std::string(ResourceStringOrEmpty(name)) + ": " + std::to_string(count); };
  const std::string text = line(STR_KITES_COUNT, total - narrow) + "\r\n" + line(STR_DARTS_COUNT, narrow) + "\r\n\r\n" +
                           line(STR_TILES_COUNT, total) + "\r\n" +
                           line(STR_EDGES_WORD, static_cast<int>(tiling_.Edges().size())) + "\r\n" +
                           line(STR_VERTICES_PROMPT, static_cast<int>(tiling_.Vertices().size()));
  const std::string caption = std::string(ResourceStringOrEmpty(STR_DATA_WINDOW)) + " [" + DocumentTitle() + "]";
  MessageBox(this, text, caption, MessageBoxButtons::Ok);
}
