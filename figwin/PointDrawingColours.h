#pragma once
// How the colour slots of a figure window follow each other: the text colour keeps off the figure colour, and a
// slot keeps off the background.
#include <cstdint>

class TPreWin;

inline constexpr int kBackgroundColourSlot = 0;
inline constexpr int kFigureColourSlot = 1;
inline constexpr int kTextColourSlot = 2;
inline constexpr int kValueTextColourSlot = 13;

// When slot 1 differs from `lastSeen` (which then follows it), slot 2 becomes palette 4 when slot 1 is 5 or 14,
// else 5. True when slot 2 was set.
bool DeriveContrastColor(TPreWin& window, int16_t& lastSeen);
// When the slot holds the background's colour it moves one palette step up, or down from the last colour.
void AvoidBackgroundColor(TPreWin& window, int slot);

// What a figure window redraws after the colour picker changed a slot: slot 0 the background (and slot 2 follows
// slot 1), slot 1 slot 2, slot 2 the labels and texts (slot 13 keeps off the background when there are measure
// texts), slots 3 (axes) and 7 (grid) the figure. Other slots are not the figure's: handled stays false.
struct ColourSlotRefresh {
  bool handled = false;
  bool background = false;
  bool figure = false;
  bool labels = false;
};
ColourSlotRefresh FigureColourSlotChanged(TPreWin& window, int slot, bool hasMeasureTexts, int16_t& lastSeen);
