#include "docwin/SettingsHeader.h"

#include "base/RealText.h"

#include <limits>

namespace {

constexpr size_t kReservedBytes = 68;

}  // namespace

void WriteSettingsHeader(BinWriter& out, const SettingsHeader& header) {
  out.I32(header.kind);
  out.I32(header.version);
  out.I32(header.placement.x);
  out.I32(header.placement.y);
  out.I32(header.placement.width);
  out.I32(header.placement.height);
  out.I32(header.placement.maximized != 0 ? 1 : 0);
  out.I32(header.colorChangeModifies ? 1 : 0);
  out.I32(0);  // palette entries
  out.I32(RoundToInt(header.print.inchesPerUnit * 100));
  out.I32(RoundToInt(header.print.pictureWidth * 100));
  out.I32(RoundToInt(header.print.leftOffset * 100));
  out.I32(RoundToInt(header.print.topOffset * 100));
  out.I32(header.print.framePicture != 0 ? 1 : 0);
  out.I32(header.print.colorPrinter != 0 ? 1 : 0);
  out.I32(kFontSlotCount);
  out.I32(kColorSlotCount);
  out.Zeros(12);
  for (const FontSlot& slot : header.fonts) out.I32(slot.pointSize);
  for (const FontSlot& slot : header.fonts) WriteLogFont(out, slot.font);
  for (const FontSlot& slot : header.fonts) out.I32(static_cast<int32_t>(slot.color));
  out.Zeros(kReservedBytes);
  for (int16_t index : header.colorSlots) out.I16(index);
}

int32_t ReadSettingsHeader(BinReader& in, int32_t expectedKind, SettingsHeader& header) {
  const int32_t kind = in.I32();
  const int32_t version = in.I32();
  const int32_t x = in.I32();
  const int32_t y = in.I32();
  const int32_t width = in.I32();
  const int32_t height = in.I32();
  const int32_t maximized = in.I32();
  const int32_t option = in.I32();
  const int32_t paletteCount = in.I32();
  const int32_t perUnit = in.I32();
  const int32_t pictureWidth = in.I32();
  const int32_t left = in.I32();
  const int32_t top = in.I32();
  const int32_t frame = in.I32();
  const int32_t colorPrinter = in.I32();
  const int32_t fontCount = in.I32();
  const int32_t slotCount = in.I32();
  in.Skip(12);
  if (!in.Ok() || kind != expectedKind || version <= 0) return 0;
  // Counts beyond the window's tables refuse the file rather than spill over them.
  if (fontCount < 0 || fontCount > kFontSlotCount || slotCount < 0 || slotCount > kColorSlotCount ||
      paletteCount < 0 || paletteCount > kPaletteColorCount) {
    return 0;
  }
  // The writer rounds the print values to hundredths within +-2147483647, so the one int32 it can never write
  // back is refused here rather than turned into its neighbour.
  for (const int32_t hundredths : {perUnit, pictureWidth, left, top}) {
    if (hundredths == std::numeric_limits<int32_t>::min()) return 0;
  }

  header.kind = kind;
  header.version = version;
  InitWindowPlacement(header.placement, x, y, width, height, maximized != 0 ? 1 : 0);
  header.colorChangeModifies = option != 0;
  // Hundredths, divided rather than multiplied by 0.01 so that 300 reads back as exactly 3.
  header.print.inchesPerUnit = perUnit == 0 ? kDefaultInchesPerUnit : perUnit / static_cast<Real>(100);
  header.print.pictureWidth = pictureWidth / static_cast<Real>(100);
  header.print.leftOffset = left / static_cast<Real>(100);
  header.print.topOffset = top / static_cast<Real>(100);
  header.print.framePicture = frame != 0 ? 1 : 0;
  header.print.colorPrinter = colorPrinter != 0 ? 1 : 0;

  const auto fonts = static_cast<size_t>(fontCount);
  for (size_t i = 0; i < fonts; ++i) header.fonts[i].pointSize = in.I32();
  for (size_t i = 0; i < fonts; ++i) header.fonts[i].font = ReadLogFont(in);
  for (size_t i = 0; i < fonts; ++i) header.fonts[i].color = static_cast<uint32_t>(in.I32());
  // A font larger than any the workbench draws is damage, not a setting.
  for (size_t i = 0; i < fonts; ++i) {
    if (!FontPointsInRange(header.fonts[i].pointSize) || !FontSizesInRange(header.fonts[i].font)) return 0;
  }
  in.Skip(kReservedBytes);
  for (size_t i = 0; i < static_cast<size_t>(slotCount); ++i) {
    // A colour slot holds a palette index; anything else refuses the file.
    header.colorSlots[i] = in.I16();
    if (header.colorSlots[i] < 0 || header.colorSlots[i] >= kPaletteColorCount) return 0;
  }
  const auto entries = static_cast<size_t>(paletteCount);
  header.palette.assign(entries, PaletteRgb{});
  for (size_t i = 0; i < entries; ++i) header.palette[i].red = in.U8();
  for (size_t i = 0; i < entries; ++i) header.palette[i].green = in.U8();
  for (size_t i = 0; i < entries; ++i) header.palette[i].blue = in.U8();
  return in.Ok() ? version : 0;
}
