#pragma once
// The font layer of the document windows: ten font slots chosen with the font dialog, stored in the settings
// header, and rescaled for a printer or metafile while it is drawn on.
#include "docwin/FontSlot.h"
#include "docwin/TFileMsgWin.h"
#include "base/StringId.h"

#include <array>
#include <memory>

class DeviceContext;

class TFontWin : public CommandLayer<TFontWin, TFileMsgWin> {
 public:
  TFontWin(Window* parent, const std::string& title);
  ~TFontWin() override;

  // The font dialog for one slot (0 to 9); true when the user confirmed and the slot changed.
  virtual bool ChooseSlotFont(int slot);

  // On: keeps the ten logical fonts aside and gives every slot the height of its point size at `ppi`. Off: puts
  // the kept fonts back. A second "on" rescales again but keeps the first copy, so "off" restores the screen fonts.
  void ScaleFontsForDevice(bool on, int ppi);
  bool FontsScaledForDevice() const { return savedFonts_ != nullptr; }
  // The height of "E" on the device over its height on the screen, in the device's current font; the device's
  // vertical pixels per inch become the window's device resolution.
  void MeasureTextScale(DeviceContext& dc);
  long double TextScale() const { return textScale_; }
  int DevicePixelsPerInch() const { return devicePixelsPerInch_; }

  const FontSlots& Fonts() const { return fonts_; }
  void SetFonts(const FontSlots& fonts) { fonts_ = fonts; }
  FontSlot& FontSlotAt(int slot) { return fonts_[static_cast<size_t>(slot)]; }
  StringId FontCaption(int slot) const { return fontCaptions_[static_cast<size_t>(slot)]; }
  void SetFontEffects(int slot, bool on) { fontEffects_[static_cast<size_t>(slot)] = on; }
  bool FontEffects(int slot) const { return fontEffects_[static_cast<size_t>(slot)]; }
  int32_t textWindowFontSlot = 4;
  bool fontChangesModify = true;

  // CM_FONT_SLOT0 to CM_FONT_SLOT9 choose the fonts of slots 0 to 9.
  static CommandTable<TFontWin> Commands();

 protected:
  // Slot defaults for the screen's pixels per inch; colours and effects off.
  void SetupWindow() override;

 private:
  void CmFontSlot(int slot) { ChooseSlotFont(slot); }

  FontSlots fonts_;
  std::array<StringId, kFontSlotCount> fontCaptions_{};
  std::array<bool, kFontSlotCount> fontEffects_{};
  std::unique_ptr<std::array<LogFontRecord, kFontSlotCount>> savedFonts_;
  long double textScale_ = 1.0L;
  int devicePixelsPerInch_ = 96;
};
