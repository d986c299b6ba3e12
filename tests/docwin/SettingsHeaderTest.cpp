// The settings header byte by byte: size, field offsets, round trip and the refusals.
#include "docwin/SettingsHeader.h"
#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

SettingsHeader SampleHeader() {
  SettingsHeader header;
  header.kind = 625;
  header.version = 28;
  InitWindowPlacement(header.placement, 12, 34, 560, 480, 1);
  header.colorChangeModifies = false;
  header.print.pictureWidth = 3.0;
  header.print.inchesPerUnit = -1 / 2.54;
  header.print.leftOffset = 1.25;
  header.print.topOffset = 0.5;
  header.print.framePicture = 1;
  header.fonts = DefaultFontSlots(96);
  header.fonts[9].color = 0x00336699;
  header.fonts[9].font.italic = 1;
  for (int i = 0; i < kColorSlotCount; ++i) header.colorSlots[static_cast<size_t>(i)] = static_cast<int16_t>(i + 3);
  return header;
}

std::vector<uint8_t> Bytes(const SettingsHeader& header) {
  BinWriter out;
  WriteSettingsHeader(out, header);
  return out.Data();
}

TEST(SettingsHeader, Is858BytesWithItsFieldsInPlace) {
  const std::vector<uint8_t> bytes = Bytes(SampleHeader());
  ASSERT_EQ(bytes.size(), kSettingsHeaderSize);
  EXPECT_EQ(I32At(bytes, 0), 625);
  EXPECT_EQ(I32At(bytes, 4), 28);
  EXPECT_EQ(I32At(bytes, 8), 12);
  EXPECT_EQ(I32At(bytes, 20), 480);
  EXPECT_EQ(I32At(bytes, 24), 1);     // maximised
  EXPECT_EQ(I32At(bytes, 28), 0);     // colour-change-modifies
  EXPECT_EQ(I32At(bytes, 32), 0);     // no palette entries
  EXPECT_EQ(I32At(bytes, 36), -39);   // -1/2.54 inches per unit, times 100, rounded
  EXPECT_EQ(I32At(bytes, 40), 300);   // 3 inches
  EXPECT_EQ(I32At(bytes, 44), 125);
  EXPECT_EQ(I32At(bytes, 48), 50);
  EXPECT_EQ(I32At(bytes, 52), 1);
  EXPECT_EQ(I32At(bytes, 60), 10);    // font slots
  EXPECT_EQ(I32At(bytes, 64), 15);    // colour slots
  EXPECT_EQ(I32At(bytes, 80), 12);    // slot 0: 12 points
  EXPECT_EQ(I32At(bytes, 120), -16);  // slot 0's height on a 96 pixel-per-inch screen
  EXPECT_EQ(std::memcmp(&bytes[120 + 28], "Courier New", 12), 0);
  EXPECT_EQ(I32At(bytes, 80 + 640 + 36), 0x00336699);  // slot 9's colour
  EXPECT_EQ(bytes[828], 3);                            // colour slot 0 at 148 + 68 * 10
  EXPECT_EQ(bytes[856], 17);                           // colour slot 14
}

TEST(SettingsHeader, RoundTripsEveryField) {
  const SettingsHeader written = SampleHeader();
  std::vector<uint8_t> bytes = Bytes(written);
  BinReader in(bytes);
  SettingsHeader read;
  ASSERT_EQ(ReadSettingsHeader(in, 625, read), 28);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(read.placement.x, 12);
  EXPECT_EQ(read.placement.height, 480);
  EXPECT_EQ(read.placement.maximized, 1);
  EXPECT_FALSE(read.colorChangeModifies);
  EXPECT_EQ(read.print.pictureWidth, 3);
  EXPECT_NEAR(static_cast<double>(read.print.inchesPerUnit), -0.39, 1e-15);
  EXPECT_NEAR(static_cast<double>(read.print.leftOffset), 1.25, 1e-15);
  EXPECT_EQ(read.print.framePicture, 1);
  for (int i = 0; i < kFontSlotCount; ++i) {
    EXPECT_EQ(read.fonts[static_cast<size_t>(i)].font, written.fonts[static_cast<size_t>(i)].font) << i;
    EXPECT_EQ(read.fonts[static_cast<size_t>(i)].pointSize, written.fonts[static_cast<size_t>(i)].pointSize) << i;
    EXPECT_EQ(read.fonts[static_cast<size_t>(i)].color, written.fonts[static_cast<size_t>(i)].color) << i;
  }
  EXPECT_EQ(read.colorSlots, written.colorSlots);
  EXPECT_TRUE(read.palette.empty());
  // Written again, the header is the same bytes.
  EXPECT_EQ(Bytes(read), bytes);
}

TEST(SettingsHeader, ZeroInchesPerUnitReadsAsTheDefault) {
  std::vector<uint8_t> bytes = Bytes(SampleHeader());
  PutI32(bytes, 36, 0);
  BinReader in(bytes);
  SettingsHeader read;
  ASSERT_EQ(ReadSettingsHeader(in, 625, read), 28);
  EXPECT_EQ(read.print.inchesPerUnit, kDefaultInchesPerUnit);
  EXPECT_EQ(read.print.pictureWidth, 3);
}

TEST(SettingsHeader, RefusesWhatItCannotHold) {
  struct Row {
    const char* name;
    size_t offset;
    int32_t value;
  };
  const Row rows[] = {
      {"other kind", 0, 676},           {"version 0", 4, 0},          {"negative version", 4, -1},
      {"negative palette count", 32, -1}, {"palette beyond 25", 32, 26}, {"font count beyond 10", 60, 11},
      {"negative font count", 60, -1},  {"colour slots beyond 15", 64, 16}, {"huge colour-slot count", 64, 0x7FFFFFFF},
      {"colour slot 0 beyond the palette", 828, 25},
  };
  SettingsHeader before;
  before.fonts = DefaultFontSlots(120);
  before.colorSlots.fill(2);
  for (const Row& row : rows) {
    std::vector<uint8_t> bytes = Bytes(SampleHeader());
    PutI32(bytes, row.offset, row.value);
    BinReader in(bytes);
    SettingsHeader read = before;
    EXPECT_EQ(ReadSettingsHeader(in, 625, read), 0) << row.name;
    EXPECT_EQ(Bytes(read), Bytes(before)) << row.name;  // nothing taken over
  }
}

// Font sizes are taken up to 16384 pixels and 1638 points either way; one more is damage.
TEST(SettingsHeader, FontSizesAreTakenUpToTheLargestTheWorkbenchDraws) {
  struct Row {
    const char* name;
    size_t offset;
    int32_t value;
    bool taken;
  };
  constexpr size_t kPoints = 80, kHeight = 120, kWidth = 124;  // slot 0
  const Row rows[] = {
      {"height -16384", kHeight, -16384, true},      {"height 16384", kHeight, 16384, true},
      {"height -16385", kHeight, -16385, false},     {"height 2^30", kHeight + 60 * 9, 1 << 30, false},
      {"height INT32_MIN", kHeight, INT32_MIN, false}, {"width 16384", kWidth, 16384, true},
      {"width 2^30", kWidth + 60 * 4, 1 << 30, false}, {"width INT32_MIN", kWidth, INT32_MIN, false},
      {"1638 points", kPoints, 1638, true},           {"-1638 points", kPoints, -1638, true},
      {"1639 points", kPoints + 4 * 9, 1639, false},  {"INT32_MIN points", kPoints, INT32_MIN, false},
  };
  for (const Row& row : rows) {
    std::vector<uint8_t> bytes = Bytes(SampleHeader());
    PutI32(bytes, row.offset, row.value);
    BinReader in(bytes);
    SettingsHeader read;
    EXPECT_EQ(ReadSettingsHeader(in, 625, read), row.taken ? 28 : 0) << row.name;
    if (row.taken) {
      EXPECT_EQ(Bytes(read), bytes) << row.name;
    }
  }
}

TEST(SettingsHeader, EveryShortHeaderIsRefused) {
  const std::vector<uint8_t> bytes = Bytes(SampleHeader());
  for (size_t size = 0; size < bytes.size(); ++size) {
    BinReader in(bytes.data(), size);
    SettingsHeader read;
    ASSERT_EQ(ReadSettingsHeader(in, 625, read), 0) << size;
  }
}

TEST(SettingsHeader, FewerSlotsKeepTheRestAndPaletteEntriesAreRead) {
  // A header with three fonts, two colour slots and two palette entries (red bytes, green bytes, blue bytes).
  BinWriter out;
  const int32_t fixed[] = {625, 5, 1, 2, 300, 200, 0, 1, 2, 0, 300, 100, 100, 0, 0, 3, 2, 0, 0, 0};
  for (int32_t value : fixed) out.I32(value);
  for (int i = 0; i < 3; ++i) out.I32(20 + i);
  LogFontRecord font;
  font.SetFaceName("Liberation Sans");
  for (int i = 0; i < 3; ++i) WriteRecord(out, font);
  for (int i = 0; i < 3; ++i) out.I32(0xFF);
  out.Zeros(68);
  out.I16(7);
  out.I16(8);
  for (uint8_t byte : {10, 11, 20, 21, 30, 31}) out.U8(byte);

  SettingsHeader read = SampleHeader();
  const FontSlot slot5 = read.fonts[5];
  BinReader in(out.Data());
  ASSERT_EQ(ReadSettingsHeader(in, 625, read), 5);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(read.fonts[2].pointSize, 22);
  EXPECT_EQ(read.fonts[2].font.FaceName(), "Liberation Sans");
  EXPECT_EQ(read.fonts[5].font, slot5.font);  // beyond the file's three slots nothing changes
  EXPECT_EQ(read.colorSlots[1], 8);
  EXPECT_EQ(read.colorSlots[2], 5);
  ASSERT_EQ(read.palette.size(), 2u);
  EXPECT_EQ(read.palette[1].red, 11);
  EXPECT_EQ(read.palette[1].green, 21);
  EXPECT_EQ(read.palette[1].blue, 31);
}

}  // namespace

namespace {

TEST(SettingsHeader, PrintValuesRoundTripExactlyOrAreRefused) {
  // Offsets of the inches per unit, picture width, left and top offsets, in hundredths.
  for (const size_t offset : {size_t{36}, size_t{40}, size_t{44}, size_t{48}}) {
    for (const int32_t stored : {INT32_MIN, INT32_MIN + 1, -1, 1, 333, INT32_MAX}) {
      std::vector<uint8_t> bytes = Bytes(SampleHeader());
      PutI32(bytes, offset, stored);
      BinReader in(bytes);
      SettingsHeader read;
      const int32_t version = ReadSettingsHeader(in, 625, read);
      if (stored == INT32_MIN) {
        EXPECT_EQ(version, 0) << offset;
        continue;
      }
      ASSERT_EQ(version, 28) << offset << " " << stored;
      EXPECT_EQ(I32At(Bytes(read), offset), stored) << offset;
    }
  }
}

}  // namespace
