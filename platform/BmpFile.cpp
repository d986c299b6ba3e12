/*
 * Converts between the bytes of a .bmp picture and a Bitmap. Decoding checks the headers first,
 * then collects the colour table of the pictures that have one, and proves that all pixel rows lie
 * inside the bytes before reading them, so the pixel loop needs no bounds checks on the bytes.
 * Encoding writes a single fixed layout, which decoding accepts. The two file functions only wrap
 * these conversions in reading and writing.
 */
#include "platform/BmpFile.h"

#include "platform/FileIo.h"

#include <cstdint>

namespace {

// Low byte first. Nothing is checked here: the caller must know that at + 3 is inside the bytes.
uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16At(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

void PutU16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& b, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) b.push_back(static_cast<uint8_t>(v >> shift));
}

constexpr size_t kFileHeaderSize = 14;

}  // namespace

bool DecodeBmp(const std::vector<uint8_t>& bytes, Bitmap& out) {
  // 14 + 40 = 54 bytes cover every fixed header offset read below; the last one reads bytes 46 to
  // 49.
  if (bytes.size() < kFileHeaderSize + 40 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  const uint32_t pixelOffset = U32At(bytes, 10);
  const uint32_t infoSize = U32At(bytes, 14);
  // The subtraction cannot wrap, since at least 54 bytes are known to be there.
  if (infoSize < 40 || infoSize > bytes.size() - kFileHeaderSize) return false;
  const auto width = static_cast<int32_t>(U32At(bytes, 18));
  const auto rawHeight = static_cast<int32_t>(U32At(bytes, 22));
  const uint16_t bits = U16At(bytes, 28);
  const uint32_t compression = U32At(bytes, 30);
  uint32_t colorsUsed = U32At(bytes, 46);
  // Uncompressed, or bit fields that 32-bit pictures use for their plain layout.
  if (compression != 0 && !(compression == 3 && bits == 32)) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
  // Has to come before the negation below, because -INT32_MIN does not fit in an int32_t.
  if (rawHeight == INT32_MIN) return false;
  const bool topDown = rawHeight < 0;
  const int32_t height = topDown ? -rawHeight : rawHeight;
  if (width <= 0 || height <= 0 || width > kMaxBmpSide || height > kMaxBmpSide ||
      int64_t(width) * height > kMaxBmpPixels) {
    return false;
  }

  std::vector<ColorRef> colors;
  if (bits <= 8) {
    const uint32_t maxColors = 1u << bits;
    // Zero stands for a full table, and a larger count is cut to what an index can reach: 16
    // colours at 4 bits.
    if (colorsUsed == 0 || colorsUsed > maxColors) colorsUsed = maxColors;
    const size_t tableAt = kFileHeaderSize + infoSize;
    if (tableAt + size_t(colorsUsed) * 4 > bytes.size()) return false;
    for (uint32_t i = 0; i < colorsUsed; ++i) {
      const size_t at = tableAt + size_t(i) * 4;
      // Entries are four bytes, blue, green and red first; the fourth is ignored.
      colors.push_back(MakeRgb(bytes[at + 2], bytes[at + 1], bytes[at]));
    }
  }

  // Rows are padded to whole groups of four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32
  // = 3 groups, so 12 bytes.
  const size_t stride = ((size_t(width) * bits + 31) / 32) * 4;
  // The offset is tested first so that the subtraction cannot wrap.
  if (pixelOffset > bytes.size() || stride * size_t(height) > bytes.size() - pixelOffset) return false;

  Bitmap picture(width, height);
  for (int32_t row = 0; row < height; ++row) {
    const int32_t y = topDown ? row : height - 1 - row;
    const size_t rowAt = pixelOffset + size_t(row) * stride;
    for (int32_t x = 0; x < width; ++x) {
      ColorRef color = 0;
      if (bits >= 24) {
        const size_t at = rowAt + size_t(x) * (bits / 8);
        color = MakeRgb(bytes[at + 2], bytes[at + 1], bytes[at]);
      } else {
        const size_t bitAt = size_t(x) * bits;
        const uint8_t byte = bytes[rowAt + bitAt / 8];
        // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
        // 0.
        const unsigned shift = 8 - bits - static_cast<unsigned>(bitAt % 8);
        const uint32_t index = (byte >> shift) & ((1u << bits) - 1);
        // The table may be shorter than the index range. Failing midway is fine, as only the local
        // picture has been drawn on.
        if (index >= colors.size()) return false;
        color = colors[index];
      }
      picture.SetPixel(x, y, color);
    }
  }
  out = std::move(picture);
  return true;
}

std::vector<uint8_t> EncodeBmp(const Bitmap& bitmap) {
  const auto width = static_cast<uint32_t>(bitmap.Width());
  const auto height = static_cast<uint32_t>(bitmap.Height());
  const uint32_t stride = ((width * 24 + 31) / 32) * 4;
  const uint32_t pixelBytes = stride * height;
  std::vector<uint8_t> b;
  b.reserve(54 + pixelBytes);
  b.push_back('B');
  b.push_back('M');
  PutU32(b, 54 + pixelBytes);
  PutU32(b, 0);
  PutU32(b, 54);
  PutU32(b, 40);
  PutU32(b, width);
  PutU32(b, height);
  PutU16(b, 1);
  PutU16(b, 24);
  PutU32(b, 0);
  PutU32(b, pixelBytes);
  PutU32(b, 3780);  // 96 pixels per inch, in pixels per metre
  PutU32(b, 3780);
  PutU32(b, 0);
  PutU32(b, 0);
  for (uint32_t row = 0; row < height; ++row) {
    // The positive height written above means bottom-up, so the last row goes out first.
    const int y = static_cast<int>(height - 1 - row);
    for (uint32_t x = 0; x < width; ++x) {
      const ColorRef c = bitmap.Pixel(static_cast<int>(x), y);
      b.push_back(static_cast<uint8_t>(BlueOf(c)));
      b.push_back(static_cast<uint8_t>(GreenOf(c)));
      b.push_back(static_cast<uint8_t>(RedOf(c)));
    }
    // Fills the row up to the stride: 3 pixels take 9 bytes of 12, leaving 3 zeros.
    b.insert(b.end(), stride - width * 3, 0);
  }
  return b;
}

bool LoadBmpFile(const std::string& path, Bitmap& out) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes, size_t(1) << 28)) return false;
  return DecodeBmp(bytes, out);
}

bool SaveBmpFile(const std::string& path, const Bitmap& bitmap) {
  return WriteFileAtomically(path, EncodeBmp(bitmap));
}
