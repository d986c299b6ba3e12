/*
 * Checks that EmfPicture::FromBytes accepts a sound metafile and refuses broken ones. SceneBytes
 * writes the shared scene through EmfWriter, and several tests copy those bytes, spoil one thing
 * and expect a refusal. Streams with misplaced records or bad object indices are put together with
 * emftest::Builder instead. The last test spoils random bytes and plays whatever is still
 * accepted. Throughout, emf::PutU32 appends a value, while PutU32 with an offset overwrites one in
 * place.
 */
#include "platform/EmfPlayer.h"
#include "platform/EmfReader.h"
#include "platform/EmfWriter.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "tests/platform/EmfTestFiles.h"
#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::vector<uint8_t> SceneBytes() {
  EmfWriter writer(emftest::ExactScreen(), {0, 0, 10000, 7500}, std::string("Quelmar\0a.qel\0\0", 15));
  emftest::DrawScene(writer);
  Bitmap dot(2, 2);
  writer.DrawBitmap(1, 1, {2, 2}, dot, 0, 0, RasterOp::Copy);
  return writer.Finish();
}

// The offsets of every record after the header.
std::vector<size_t> RecordOffsets(const std::vector<uint8_t>& bytes) {
  // The first step is the header's own size, each later one the size at byte 4 of the record. A
  // size of zero would never advance, so pass only sound bytes, before any damage is done.
  std::vector<size_t> out;
  for (size_t pos = emf::GetU32(bytes.data() + 4); pos < bytes.size(); pos += emf::GetU32(bytes.data() + pos + 4)) {
    out.push_back(pos);
  }
  return out;
}

TEST(EmfReader, AcceptsWhatTheWriterWrites) {
  std::string why;
  EXPECT_TRUE(EmfPicture::FromBytes(SceneBytes(), &why)) << why;
}

TEST(EmfReader, RefusesEveryShorterPrefix) {
  const std::vector<uint8_t> whole = SceneBytes();
  // Zero covers empty input; the whole length is left out because that one must be accepted.
  for (size_t n = 0; n < whole.size(); ++n) {
    std::vector<uint8_t> prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_FALSE(EmfPicture::FromBytes(prefix)) << "prefix of " << n << " bytes";
  }
}

// Sizes below 8, off the 4-byte grid or past the data. (A size moved by a whole 4 bytes can land on a stream
// that still parses record by record; such damage is covered by the random sweep below.)
TEST(EmfReader, RefusesEveryRecordWithABadSize) {
  const std::vector<uint8_t> whole = SceneBytes();
  for (size_t at : RecordOffsets(whole)) {
    const uint32_t size = emf::GetU32(whole.data() + at + 4);
    const uint32_t past = static_cast<uint32_t>(whole.size());
    // The odd changes leave the 4-byte grid: 24 becomes 25, 26 or 22. 0xFFFFFFFC stays on the
    // grid, but adding it to an offset in 32 bits wraps round, so a reader that checks the sum
    // that way would miss it.
    for (uint32_t bad : {0u, 4u, size ^ 1u, size ^ 2u, size - 2, size + 1, size ^ 0x10000u, size ^ 0x80000000u,
                         size + past, 0xFFFFFFFCu}) {
      if (bad == size) continue;
      std::vector<uint8_t> bytes = whole;
      PutU32(bytes, at + 4, bad);
      EXPECT_FALSE(EmfPicture::FromBytes(bytes)) << "record at " << at << " of type "
                                                 << emf::GetU32(whole.data() + at) << " with size " << bad;
    }
  }
}

TEST(EmfReader, RefusesBrokenHeaders) {
  const std::vector<uint8_t> whole = SceneBytes();
  const uint32_t records = emf::GetU32(whole.data() + 52);
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
  };
  // The offsets follow the layout Builder::Finish writes. 84 is on the 4-byte grid but below the
  // 88-byte header, while 110 is long enough but off the grid.
  const Case cases[] = {
      {"record type", 0, 2},
      {"header size below the minimum", 4, 84},
      {"header size not a multiple of 4", 4, 110},
      {"header size past the data", 4, 0x7FFFFFF0},
      {"signature", 40, 0x464D4521},
      {"byte count too small", 48, static_cast<uint32_t>(whole.size() - 4)},
      {"byte count too large", 48, static_cast<uint32_t>(whole.size() + 4)},
      {"record count low", 52, records - 1},
      {"record count high", 52, records + 1},
      {"no handles", 56, 0},
      {"description past the header", 64, 0x1000},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = whole;
    if (c.at == 56) {
      // The handle count has only 16 bits; a 32-bit write would also cover the field after it.
      bytes[56] = bytes[57] = 0;
    } else {
      PutU32(bytes, c.at, c.value);
    }
    EXPECT_FALSE(EmfPicture::FromBytes(bytes)) << c.what;
  }
}

TEST(EmfReader, RefusesObjectIndicesBeyondTheHandleTableAndMisplacedRecords) {
  const emf::Rect32 frame{0, 0, 1000, 1000};
  struct Case {
    const char* what;
    std::vector<std::vector<uint32_t>> records;  // type, then the values
  };
  // Each stream declares 4 handles, so objects may use slots 1 to 3. The text record is 8 + 17 * 4
  // = 76 bytes long and puts its 40 characters at offset 76, just past its end. The poly-polygon
  // declares 3 points, but its two counts of 1 add up to 2.
  const Case cases[] = {
      {"pen made at the handle count", {{emf::kCreatePen, 4, 0, 1, 0, 0}}},
      {"brush made in slot 0", {{emf::kCreateBrushIndirect, 0, 0, 0, 0}}},
      {"selection past the table", {{emf::kSelectObject, 9}}},
      {"deletion past the table", {{emf::kDeleteObject, 4}}},
      {"a second header", {{emf::kHeader, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
      {"pen record without its colour", {{emf::kCreatePen, 1, 0, 1}}},
      {"polyline with more points than its record", {{emf::kPolyline, 0, 0, 0, 0, 3, 1, 1, 2, 2}}},
      {"text past its record", {{emf::kExtTextOutW, 0, 0, 0, 0, 1, 0, 0, 0, 0, 40, 76, 0, 0, 0, 0, 0, 0}}},
      {"poly-polygon whose counts do not add up",
       {{emf::kPolyPolygon16, 0, 0, 0, 0, 2, 3, 1, 1, 0, 0, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    emftest::Builder b;
    for (const auto& r : c.records) {
      std::vector<uint8_t> payload;
      for (size_t i = 1; i < r.size(); ++i) emf::PutU32(payload, r[i]);
      b.Raw(r[0], payload);
    }
    EXPECT_FALSE(EmfPicture::FromBytes(b.Finish(frame, 4))) << c.what;
  }
  // Stock objects are selected with the high bit and need no slot.
  emftest::Builder stock;
  stock.Record(emf::kSelectObject, {emf::kStockNullPen});
  EXPECT_TRUE(EmfPicture::FromBytes(stock.Finish(frame, 1)));

  // Nothing may follow the EOF record, and the EOF record must be there.
  std::vector<uint8_t> bytes = stock.Finish(frame, 1);
  std::vector<uint8_t> after = bytes;
  for (uint32_t v : {static_cast<uint32_t>(emf::kSaveDc), 8u}) emf::PutU32(after, v);
  // Both counts in the header are brought in line with the longer stream, so a wrong count cannot
  // be the reason for the refusal.
  PutU32(after, 48, static_cast<uint32_t>(after.size()));
  PutU32(after, 52, emf::GetU32(bytes.data() + 52) + 1);
  EXPECT_FALSE(EmfPicture::FromBytes(after));
  // The EOF record is the last 20 bytes, and the counts are lowered to match its removal.
  std::vector<uint8_t> noEof(bytes.begin(), bytes.end() - 20);
  PutU32(noEof, 48, static_cast<uint32_t>(noEof.size()));
  PutU32(noEof, 52, emf::GetU32(bytes.data() + 52) - 1);
  EXPECT_FALSE(EmfPicture::FromBytes(noEof));
}

TEST(EmfReader, RefusesMetafilesAboveTheSizeLimit) {
  std::vector<uint8_t> huge(kMaxMetafileBytes + 4, 0);
  EXPECT_FALSE(EmfPicture::FromBytes(std::move(huge)));
}

// Random damage is either refused or played without reading outside the data (the sanitizers watch).
TEST(EmfReader, DamagedBytesAreRefusedOrPlayedSafely) {
  const std::vector<uint8_t> whole = SceneBytes();
  // A fixed seed repeats the same damage on each run, so a failure can be reproduced.
  std::mt19937 random(1234);
  int accepted = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<uint8_t> bytes = whole;
    for (int k = 0; k < 3; ++k) {
      // The first 88 bytes stay whole, so damage falls on the description and the records.
      const size_t at = 88 + random() % (bytes.size() - 88);
      bytes[at] = static_cast<uint8_t>(random());
    }
    if (auto picture = EmfPicture::FromBytes(bytes)) {
      ++accepted;
      Bitmap canvas(100, 80);
      RecordingDeviceContext dc(emftest::ExactScreen(), &canvas);
      PlayMetafile(*picture, dc, {0, 0, 100, 80});
    }
  }
  // If no damaged stream were accepted, the player would not have been tried at all.
  EXPECT_GT(accepted, 0);
}

}  // namespace
