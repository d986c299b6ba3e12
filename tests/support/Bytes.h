#pragma once
// Little-endian fields read from and written into a file's bytes at a given offset, and whole files read and
// written, for tests that check a file form byte by byte or damage one field of it. Written apart from
// BinReader and BinWriter so that they check those independently.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_bytes_detail {

inline void CheckRange(const std::vector<uint8_t>& bytes, size_t offset, size_t size) {
  if (offset > bytes.size() || size > bytes.size() - offset) throw std::out_of_range("field beyond the bytes");
}

inline uint64_t UnsignedAt(const std::vector<uint8_t>& bytes, size_t offset, size_t size) {
  CheckRange(bytes, offset, size);
  uint64_t value = 0;
  for (size_t i = size; i-- > 0;) value = (value << 8) | bytes[offset + i];
  return value;
}

inline void PutUnsigned(std::vector<uint8_t>& bytes, size_t offset, size_t size, uint64_t value) {
  CheckRange(bytes, offset, size);
  for (size_t i = 0; i < size; ++i) bytes[offset + i] = static_cast<uint8_t>((value >> (8 * i)) & 0xFF);
}

}  // namespace test_bytes_detail

inline uint8_t U8At(const std::vector<uint8_t>& bytes, size_t offset) {
  return static_cast<uint8_t>(test_bytes_detail::UnsignedAt(bytes, offset, 1));
}
inline int16_t I16At(const std::vector<uint8_t>& bytes, size_t offset) {
  return static_cast<int16_t>(test_bytes_detail::UnsignedAt(bytes, offset, 2));
}
inline uint16_t U16At(const std::vector<uint8_t>& bytes, size_t offset) {
  return static_cast<uint16_t>(test_bytes_detail::UnsignedAt(bytes, offset, 2));
}
inline int32_t I32At(const std::vector<uint8_t>& bytes, size_t offset) {
  return static_cast<int32_t>(test_bytes_detail::UnsignedAt(bytes, offset, 4));
}
inline uint32_t U32At(const std::vector<uint8_t>& bytes, size_t offset) {
  return static_cast<uint32_t>(test_bytes_detail::UnsignedAt(bytes, offset, 4));
}

// The 10-byte extended real at the offset: the x87 keeps it in the first 10 bytes of a long double.
inline long double Real80At(const std::vector<uint8_t>& bytes, size_t offset) {
  test_bytes_detail::CheckRange(bytes, offset, 10);
  long double value = 0;
  uint8_t raw[sizeof(long double)] = {};
  std::memcpy(raw, bytes.data() + offset, 10);
  std::memcpy(&value, raw, sizeof value);
  return value;
}

// True when the 10 bytes at the offset are exactly those of the real, so that -0 is told from 0.
inline bool Real80BytesAt(const std::vector<uint8_t>& bytes, size_t offset, long double value) {
  test_bytes_detail::CheckRange(bytes, offset, 10);
  uint8_t raw[sizeof(long double)] = {};
  std::memcpy(raw, &value, sizeof value);
  return std::memcmp(bytes.data() + offset, raw, 10) == 0;
}

// The text of a fixed field: its bytes up to the first zero or the field's end.
inline std::string TextAt(const std::vector<uint8_t>& bytes, size_t offset, size_t width) {
  test_bytes_detail::CheckRange(bytes, offset, width);
  const auto* begin = reinterpret_cast<const char*>(bytes.data() + offset);
  return std::string(begin, strnlen(begin, width));
}

inline void PutU8(std::vector<uint8_t>& bytes, size_t offset, uint8_t value) {
  test_bytes_detail::PutUnsigned(bytes, offset, 1, value);
}
inline void PutI16(std::vector<uint8_t>& bytes, size_t offset, int16_t value) {
  test_bytes_detail::PutUnsigned(bytes, offset, 2, static_cast<uint16_t>(value));
}
inline void PutI32(std::vector<uint8_t>& bytes, size_t offset, int32_t value) {
  test_bytes_detail::PutUnsigned(bytes, offset, 4, static_cast<uint32_t>(value));
}
inline void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
  test_bytes_detail::PutUnsigned(bytes, offset, 4, value);
}
inline void PutReal80(std::vector<uint8_t>& bytes, size_t offset, long double value) {
  test_bytes_detail::CheckRange(bytes, offset, 10);
  uint8_t raw[sizeof(long double)] = {};
  std::memcpy(raw, &value, sizeof value);
  std::memcpy(bytes.data() + offset, raw, 10);
}

// The whole file (empty when it cannot be read).
inline std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The whole file as text, byte for byte (empty when it cannot be read).
inline std::string ReadFileText(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// Replaces the file with the bytes; false when it cannot be written.
inline bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}
