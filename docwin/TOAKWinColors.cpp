// The colour functions, colour picker and colour and font slot commands of TOAKWin.
#include "docwin/Palette.h"
#include "docwin/TColWin.h"
#include "docwin/TOAKWin.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "base/StatusCodes.h"

#include <algorithm>

std::string TOAKWin::ColorName(int index) const {
  // The string table may have no entry for the index, so the null case becomes an empty name.
  const char* name = ResourceString(STR_COLOUR_NAMES.At(index));
  return name != nullptr ? name : "";
}

ColorRef TOAKWin::ContrastingColor(int index) const {
  // With background index 5, asking for 5 gives palette colour 0; with background index 0, asking
  // for 0 gives colour 1.
  if (index == ColorSlotAt(0).index && !printing_) return PaletteColor(index == 0 ? 1 : 0);
  return PaletteColor(index);
}

ColorRef TOAKWin::DrawingColor(int index, bool avoidBackground) const {
  // Grey takes precedence over avoidBackground, which has no effect on a monochrome printer.
  if (printing_ && !GetPrintFormat().colorPrinter) return GreyLevel(index);
  return avoidBackground ? ContrastingColor(index) : PaletteColor(index);
}

int TOAKWin::OutputColorIndex(int index) const {
  const bool showsColors = !printing_ || GetPrintFormat().colorPrinter;
  return index >= 1 && index < kPaletteColorCount && showsColors ? index : 0;
}

void TOAKWin::OpenColorPicker(StringId caption, int16_t* variable, int32_t refreshKind, const char* captionText) {
  if (!PickerAlive()) {
    // The child list owns the picker; picker_ only points into it, so it must pass PickerAlive
    // before use.
    picker_ = Adopt(std::make_unique<TColWin>(*this));
    if (!picker_->Create()) {
      // Clearing the pointer makes the next call build a new picker.
      picker_ = nullptr;
      ErrorBox(ERR_OUT_OF_MEMORY);
      return;
    }
  }
  picker_->SetTarget(variable, refreshKind, caption, captionText != nullptr ? captionText : "");
  picker_->Show();
  picker_->SetHidden(false);
  picker_->InvalidateLayer(0);
  picker_->Invalidate();
}

bool TOAKWin::PickerAlive() const {
  // The picker may have been closed with its close box, and released, since it was made.
  if (picker_ == nullptr) return false;
  const auto& children = Children();
  // Compares addresses before calling IsCreated, so a released picker is never dereferenced
  // through the stale pointer.
  return std::any_of(children.begin(), children.end(),
                     [this](const auto& child) { return child.get() == picker_ && child->IsCreated(); });
}

bool TOAKWin::ColorPickerShown() const { return PickerAlive() && !picker_->Hidden() && picker_->IsVisible(); }

void TOAKWin::CloseColorPicker() {
  if (!ColorPickerShown()) return;
  picker_->SetHidden(true);
  picker_->Hide();
}

void TOAKWin::EditColorSlot(int slot) {
  if (slot < 0 || slot >= kColorSlotCount) return;
  ColorSlot& colorSlot = ColorSlotAt(slot);
  // The picker gets the address of the slot's own index, so its edits land directly in the shared
  // slot.
  OpenColorPicker(colorSlot.caption, &colorSlot.index, colorSlot.refreshKind, nullptr);
  if (ColorChangeModifies()) SetModified();
}

void TOAKWin::ColorSlotChanged(int32_t refreshKind) {
  // The background's kind: the window's erase colour and its background layer follow slot 0.
  if (refreshKind == 0) {
    // Slot 0 holds an index, which must be turned into a colour again after each change.
    SetBackgroundColor(PaletteColor(ColorSlotAt(0).index));
    BackgroundChanged();
  }
}

// Both end ids count, hence the plus one: slots 0 to 14 need 15 consecutive commands.
static_assert(CM_COLOR_SLOT14 - CM_COLOR_SLOT0 + 1 == kColorSlotCount, "one command per colour slot");
