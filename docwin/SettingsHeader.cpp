#include "docwin/SettingsHeader.h"

#include "base/RealText.h"
#include "base/RecordFields.h"

#include <limits>

namespace {

constexpr size_t kCountsReserved = 12;
constexpr size_t kSlotsReserved = 68;

// The header as the file holds it. The counts say how many font slots, colour slots and palette entries follow;
// the writer always writes 10 and 15 and no palette, a reader takes any counts the tables can hold.
struct SettingsHeaderForm {
  int32_t kind = 0;
  int32_t version = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t maximized = 0;
  int32_t colorChangeModifies = 0;
  int32_t paletteCount = 0;
  // The print values in hundredths.
  int32_t inchesPerUnit = 0;
  int32_t pictureWidth = 0;
  int32_t leftOffset = 0;
  int32_t topOffset = 0;
  int32_t framePicture = 0;
  int32_t colorPrinter = 0;
  int32_t fontCount = kFontSlotCount;
  int32_t slotCount = kColorSlotCount;
  std::array<int32_t, kFontSlotCount> pointSizes{};
  std::array<LogFontRecord, kFontSlotCount> fonts{};
  std::array<uint32_t, kFontSlotCount> colors{};
  std::array<int16_t, kColorSlotCount> colorSlots{};
  // The palette in three planes: every red, then every green, then every blue.
  std::array<uint8_t, kPaletteColorCount> reds{};
  std::array<uint8_t, kPaletteColorCount> greens{};
  std::array<uint8_t, kPaletteColorCount> blues{};
};

template <typename Fields, RecordOf<SettingsHeaderForm> Form>
constexpr void DescribeFields(Fields& io, Form& form) {
  io.Field(form.kind);
  io.Field(form.version);
  io.Field(form.x);
  io.Field(form.y);
  io.Field(form.width);
  io.Field(form.height);
  io.Field(form.maximized);
  io.Field(form.colorChangeModifies);
  io.Field(form.paletteCount);
  io.Field(form.inchesPerUnit);
  io.Field(form.pictureWidth);
  io.Field(form.leftOffset);
  io.Field(form.topOffset);
  io.Field(form.framePicture);
  io.Field(form.colorPrinter);
  io.Field(form.fontCount);
  io.Field(form.slotCount);
  io.Reserved(kCountsReserved);
  io.Elements(form.pointSizes, form.fontCount);
  io.Elements(form.fonts, form.fontCount);
  io.Elements(form.colors, form.fontCount);
  io.Reserved(kSlotsReserved);
  io.Elements(form.colorSlots, form.slotCount);
  io.Elements(form.reds, form.paletteCount);
  io.Elements(form.greens, form.paletteCount);
  io.Elements(form.blues, form.paletteCount);
}

static_assert(FileSizeOf(SettingsHeaderForm{}) == kSettingsHeaderSize);

int32_t Hundredths(Real value) { return RoundToInt(value * 100); }

// Hundredths, divided rather than multiplied by 0.01 so that 300 reads back as exactly 3.
Real FromHundredths(int32_t hundredths) { return hundredths / static_cast<Real>(100); }

}  // namespace

void WriteSettingsHeader(BinWriter& out, const SettingsHeader& header) {
  SettingsHeaderForm form;
  form.kind = header.kind;
  form.version = header.version;
  form.x = header.placement.x;
  form.y = header.placement.y;
  form.width = header.placement.width;
  form.height = header.placement.height;
  form.maximized = header.placement.maximized != 0 ? 1 : 0;
  form.colorChangeModifies = header.colorChangeModifies ? 1 : 0;
  form.inchesPerUnit = Hundredths(header.print.inchesPerUnit);
  form.pictureWidth = Hundredths(header.print.pictureWidth);
  form.leftOffset = Hundredths(header.print.leftOffset);
  form.topOffset = Hundredths(header.print.topOffset);
  form.framePicture = header.print.framePicture != 0 ? 1 : 0;
  form.colorPrinter = header.print.colorPrinter != 0 ? 1 : 0;
  for (size_t i = 0; i < header.fonts.size(); ++i) {
    form.pointSizes[i] = header.fonts[i].pointSize;
    form.fonts[i] = header.fonts[i].font;
    form.colors[i] = header.fonts[i].color;
  }
  form.colorSlots = header.colorSlots;
  WriteRecord(out, form);
}

int32_t ReadSettingsHeader(BinReader& in, int32_t expectedKind, SettingsHeader& header) {
  SettingsHeaderForm form;
  // Counts beyond the window's tables fail the reader rather than spill over them.
  if (!ReadRecord(in, form)) return 0;
  if (form.kind != expectedKind || form.version <= 0) return 0;
  // The writer rounds the print values to hundredths within +-2147483647, so the one int32 it can never write
  // back is refused here rather than turned into its neighbour.
  for (const int32_t hundredths : {form.inchesPerUnit, form.pictureWidth, form.leftOffset, form.topOffset}) {
    if (hundredths == std::numeric_limits<int32_t>::min()) return 0;
  }
  // A font larger than any the workbench draws is damage, not a setting.
  for (size_t i = 0; i < static_cast<size_t>(form.fontCount); ++i) {
    if (!FontPointsInRange(form.pointSizes[i]) || !FontSizesInRange(form.fonts[i])) return 0;
  }
  // A colour slot holds a palette index; anything else refuses the file.
  const auto slots = static_cast<size_t>(form.slotCount);
  for (size_t i = 0; i < slots; ++i) {
    if (form.colorSlots[i] < 0 || form.colorSlots[i] >= kPaletteColorCount) return 0;
  }

  header.kind = form.kind;
  header.version = form.version;
  InitWindowPlacement(header.placement, form.x, form.y, form.width, form.height, form.maximized != 0 ? 1 : 0);
  header.colorChangeModifies = form.colorChangeModifies != 0;
  header.print.inchesPerUnit = form.inchesPerUnit == 0 ? kDefaultInchesPerUnit : FromHundredths(form.inchesPerUnit);
  header.print.pictureWidth = FromHundredths(form.pictureWidth);
  header.print.leftOffset = FromHundredths(form.leftOffset);
  header.print.topOffset = FromHundredths(form.topOffset);
  header.print.framePicture = form.framePicture != 0 ? 1 : 0;
  header.print.colorPrinter = form.colorPrinter != 0 ? 1 : 0;
  // Slots the file does not hold keep their values.
  for (size_t i = 0; i < static_cast<size_t>(form.fontCount); ++i) {
    header.fonts[i].pointSize = form.pointSizes[i];
    header.fonts[i].font = form.fonts[i];
    header.fonts[i].color = form.colors[i];
  }
  for (size_t i = 0; i < slots; ++i) header.colorSlots[i] = form.colorSlots[i];
  header.palette.assign(static_cast<size_t>(form.paletteCount), PaletteRgb{});
  for (size_t i = 0; i < header.palette.size(); ++i) {
    header.palette[i] = PaletteRgb{form.reds[i], form.greens[i], form.blues[i]};
  }
  return form.version;
}
