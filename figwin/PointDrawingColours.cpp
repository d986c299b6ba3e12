/*
 * Adjusts dependent colour slots after one slot changes and reports what needs redrawing. The
 * caller keeps lastSeen between calls; it lets a repeated figure colour pass without touching the
 * text slot.
 */
#include "figwin/PointDrawingColours.h"

#include "docwin/Palette.h"
#include "docwin/TPreWin.h"

bool DeriveContrastColor(TPreWin& window, int16_t& lastSeen) {
  const int16_t figure = window.ColorSlotAt(kFigureColourSlot).index;
  if (figure == lastSeen) return false;
  lastSeen = figure;
  window.ColorSlotAt(kTextColourSlot).index = (figure == 5 || figure == 14) ? 4 : 5;
  return true;
}

void AvoidBackgroundColor(TPreWin& window, int slot) {
  int16_t& index = window.ColorSlotAt(slot).index;
  if (index != window.ColorSlotAt(kBackgroundColourSlot).index) return;
  // The last index steps down because a step up would leave the palette.
  index = index == kPaletteColorCount - 1 ? static_cast<int16_t>(index - 1) : static_cast<int16_t>(index + 1);
}

ColourSlotRefresh FigureColourSlotChanged(TPreWin& window, int slot, bool hasMeasureTexts, int16_t& lastSeen) {
  ColourSlotRefresh refresh;
  switch (slot) {
    case kBackgroundColourSlot:
    case kFigureColourSlot:
      refresh.handled = true;
      refresh.background = slot == kBackgroundColourSlot;
      // A background change also comes through here, but labels is set only if the figure colour
      // differs from lastSeen.
      refresh.labels = DeriveContrastColor(window, lastSeen);
      break;
    case kTextColourSlot:
      refresh.handled = true;
      if (hasMeasureTexts) {
        // Runs before the labels are flagged, so the redraw already uses the adjusted colour.
        AvoidBackgroundColor(window, kValueTextColourSlot);
        refresh.labels = true;
      }
      break;
    case 3:  // axes
    case 7:  // grid
      refresh.handled = true;
      refresh.figure = true;
      break;
    default:
      break;
  }
  return refresh;
}
