/*
 * Builds the starting fonts from a common base record and a table with one row per slot. Each row
 * replaces the base's face, character set, pitch and family, while weight, precision and quality
 * stay common.
 */
#include "docwin/FontSlot.h"

#include <algorithm>
#include <cstring>

namespace {

// The height of a font of `points` on a device of `ppi` pixels per inch, rounded as the system rounds it.
int32_t HeightFor(int points, int ppi) { return -((points * ppi + 36) / 72); }

}  // namespace

FontSlots DefaultFontSlots(int pixelsPerInch) {
  FontSlot base;
  base.font.weight = 400;
  base.font.charSet = 238;
  base.font.outPrecision = 8;
  base.font.clipPrecision = 2;
  base.font.quality = 1;
  base.font.pitchAndFamily = 0x31;
  base.font.SetFaceName("Courier New");

  struct Row {
    const char* face;
    int points;
    uint8_t charSet;
    uint8_t pitchAndFamily;
  };
  // The row's position is the slot number, so reordering rows changes which text uses which font.
  const Row rows[kFontSlotCount] = {
      {"Courier New", 12, 238, 0x31},   {"Symbol", 10, 2, 0x31},          {"Courier New", 10, 238, 0x31},
      {"Courier New", 8, 238, 0x31},    {"Times New Roman", 12, 238, 2},  {"Times New Roman", 10, 238, 2},
      {"Courier New", 10, 238, 0x31},   {"Courier New", 10, 238, 0x31},   {"Courier New", 10, 238, 0x31},
      {"Courier New", 10, 238, 0x31},
  };
  FontSlots slots;
  for (int i = 0; i < kFontSlotCount; ++i) {
    FontSlot slot = base;
    slot.font.SetFaceName(rows[i].face);
    slot.font.charSet = rows[i].charSet;
    slot.font.pitchAndFamily = rows[i].pitchAndFamily;
    slot.pointSize = rows[i].points;
    // Adding 36, half of 72, rounds to the nearest pixel: 10 points at 96 per inch give 996 / 72 =
    // 13, stored as -13. The minus sign asks for character height, not cell height.
    slot.font.height = HeightFor(rows[i].points, pixelsPerInch);
    slots[static_cast<size_t>(i)] = slot;
  }
  return slots;
}
