/*
 * Writes and reads the integers of metafile records one byte at a time, so that neither the
 * machine's byte order nor alignment matters, and converts text between code page 1250 and UTF-16
 * through the single mapping Cp1250ToCodePoint.
 */
#include "platform/EmfRecords.h"

#include "base/TextEncoding.h"

namespace emf {

void PutU16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
}

void PutRect(std::vector<uint8_t>& out, const Rect32& rect) {
  PutI32(out, rect.left);
  PutI32(out, rect.top);
  PutI32(out, rect.right);
  PutI32(out, rect.bottom);
}

uint16_t GetU16(const uint8_t* data) { return static_cast<uint16_t>(data[0] | (data[1] << 8)); }

uint32_t GetU32(const uint8_t* data) {
  // Each byte is widened to unsigned first; a high byte shifted by 24 as an int could reach the
  // sign bit.
  return static_cast<uint32_t>(data[0]) | (static_cast<uint32_t>(data[1]) << 8) |
         (static_cast<uint32_t>(data[2]) << 16) | (static_cast<uint32_t>(data[3]) << 24);
}

std::u16string Utf16FromCp1250(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char c : text) out += static_cast<char16_t>(Cp1250ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Cp1250FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    char byte = '?';
    // Tries the 128 upper bytes in turn. Surrogates are looked up singly, so a pair gives two '?'.
    for (int b = 0x80; b <= 0xFF; ++b) {
      if (Cp1250ToCodePoint(static_cast<unsigned char>(b)) == c) {
        byte = static_cast<char>(b);
        break;
      }
    }
    out += byte;
  }
  return out;
}

}  // namespace emf
