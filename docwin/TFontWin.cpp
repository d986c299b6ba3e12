/*
 * Keeps the font slots of a document window and converts them between screen and output device.
 * ChooseSlotFont edits one slot through the font dialog, while ScaleFontsForDevice swaps all
 * logical fonts to device heights and later back. The saved copy in savedFonts_ doubles as the
 * sign that scaling is on, so each "on" needs a later "off" to bring the screen fonts back.
 */
#include "docwin/TFontWin.h"

#include "platform/DeviceContext.h"
#include "platform/FontDialog.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

int32_t HeightForPoints(int32_t points, int ppi) {
  // Rounded to nearest, as the system's multiply-divide does.
  const int64_t product = std::llabs(int64_t{points}) * ppi;
  // Adding 36, half of 72, rounds to nearest: 10 points at 96 ppi give 960 + 36 = 996, and 996 /
  // 72 is 13, returned as -13. A negative height asks the system for the character height without
  // internal leading. The 64-bit product cannot overflow before the clamp.
  return static_cast<int32_t>(-std::clamp<int64_t>((product + 36) / 72, -INT32_MAX, INT32_MAX));
}

}  // namespace

TFontWin::TFontWin(Window* parent, const std::string& title)
    : CommandLayer(parent, title), fonts_(DefaultFontSlots(HasBackend() ? CurrentBackend().ScreenPixelsPerInch() : 96)) {
  fontCaptions_.fill(STR_TEXT_FONT_CAPTION);
}

TFontWin::~TFontWin() = default;

// Runs the base set-up first, then replaces what the constructor filled in, so fonts or effects
// set before this call are lost.
void TFontWin::SetupWindow() {
  TFileMsgWin::SetupWindow();
  fonts_ = DefaultFontSlots(CurrentBackend().ScreenPixelsPerInch());
  fontEffects_.fill(false);
  fontCaptions_.fill(STR_TEXT_FONT_CAPTION);
}

bool TFontWin::ChooseSlotFont(int slot) {
  if (slot < 0 || slot >= kFontSlotCount) return false;
  FontSlot& current = FontSlotAt(slot);
  FontDialogData data;
  data.font = current.font;
  // The dialog counts in tenths of a point, so 10 goes in as 100; on the way back the division
  // drops a fraction, and 105 becomes 10.
  data.pointSizeTenths = current.pointSize * 10;
  data.color = current.color;
  data.effects = FontEffects(slot);
  const char* caption = ResourceString(FontCaption(slot));
  data.caption = caption != nullptr ? std::string(caption).substr(0, 255) : std::string();
  // The dialog works on a copy, so cancelling leaves the slot and the modified flag untouched.
  if (!RunFontDialog(this, data)) return false;
  current.font = data.font;
  current.pointSize = data.pointSizeTenths / 10;
  current.color = data.color;
  if (fontChangesModify) SetModified();
  return true;
}

void TFontWin::ScaleFontsForDevice(bool on, int ppi) {
  if (on) {
    if (!savedFonts_) {
      savedFonts_ = std::make_unique<std::array<LogFontRecord, kFontSlotCount>>();
      for (size_t i = 0; i < fonts_.size(); ++i) (*savedFonts_)[i] = fonts_[i].font;
    }
    // The height comes from the point size and not from the current height, so repeated scaling
    // does not add up: 10 points at 600 ppi are -83 each time.
    for (FontSlot& slot : fonts_) slot.font.height = HeightForPoints(slot.pointSize, ppi);
    return;
  }
  if (!savedFonts_) return;
  for (size_t i = 0; i < fonts_.size(); ++i) fonts_[i].font = (*savedFonts_)[i];
  // Dropping the copy lets the next "on" save the fonts afresh, with any changes made in between.
  savedFonts_.reset();
}

void TFontWin::MeasureTextScale(DeviceContext& dc) {
  Bitmap probe(1, 1);
  // A one-pixel bitmap is enough, since text is only measured on this context and not drawn.
  std::unique_ptr<DeviceContext> screen = CurrentBackend().CreateBitmapContext(probe);
  screen->SetFont(dc.Font());
  const int screenHeight = screen->TextExtent("E").height;
  const int deviceHeight = dc.TextExtent("E").height;
  // A letter 100 high on the device and 16 on the screen gives 6.25; a screen height of 0 falls
  // back to 1 instead of dividing by zero.
  textScale_ = screenHeight > 0 ? static_cast<long double>(deviceHeight) / screenHeight : 1.0L;
  devicePixelsPerInch_ = dc.Caps().logPixelsY;
}

static_assert(CM_FONT_SLOT9 - CM_FONT_SLOT0 + 1 == kFontSlotCount, "one command per font slot");

CommandTable<TFontWin> TFontWin::Commands() {
  static constexpr CommandEntry<TFontWin> kTable[] = {
      CommandEntry<TFontWin>::Range(CM_FONT_SLOT0, CM_FONT_SLOT9, &TFontWin::CmFontSlot),
  };
  return kTable;
}
