/*
 * Writes integers as bytes by shifts, so their layout does not depend on the host's byte order,
 * and reads them back. The writer appends to one growing vector; the reader moves a position
 * forward through memory it does not own. Every read passes through Take, which checks but does
 * not advance: the caller moves the position after using the bytes.
 */
#include "base/BinaryIo.h"

#include <algorithm>
#include <cfloat>
#include <cstring>

static_assert(LDBL_MANT_DIG == 64, "the 10-byte real layout needs the x87 extended real");

void BinWriter::I16(int16_t value) {
  const auto u = static_cast<uint16_t>(value);
  bytes_.push_back(static_cast<uint8_t>(u & 0xFF));
  bytes_.push_back(static_cast<uint8_t>(u >> 8));
}

void BinWriter::I32(int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>((u >> shift) & 0xFF));
}

// Only the first 10 bytes carry the value; the rest of a long double is padding and stays out of
// the file.
void BinWriter::Real80(long double value) {
  uint8_t raw[sizeof(long double)] = {};
  std::memcpy(raw, &value, sizeof value);
  bytes_.insert(bytes_.end(), raw, raw + 10);
}

void BinWriter::Bytes(const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}

void BinWriter::FixedText(const std::string& text, size_t width) {
  if (width == 0) return;
  // strlen stops at an embedded zero. Width 8 and a text of 10 bytes give 7 bytes and one zero.
  const size_t length = std::min(std::strlen(text.c_str()), width - 1);
  Bytes(text.data(), length);
  Zeros(width - length);
}

void BinWriter::CountedString(const std::string& text, size_t capacity) {
  if (capacity == 0) capacity = 1;
  // The cap of 32766 keeps length + 1 within int16; the capacity raised to at least 1 keeps
  // capacity - 1 from wrapping.
  const size_t length = std::min({std::strlen(text.c_str()), kMaxCountedString, capacity - 1});
  I16(static_cast<int16_t>(length + 1));
  Bytes(text.data(), length);
  U8(0);
}

bool BinReader::Take(size_t size) {
  // Comparing with what remains avoids the overflow pos_ + size could have; pos_ never exceeds
  // size_.
  if (!ok_ || size > size_ - pos_) {
    ok_ = false;
    return false;
  }
  return true;
}

uint8_t BinReader::U8() {
  if (!Take(1)) return 0;
  return data_[pos_++];
}

int16_t BinReader::I16() {
  if (!Take(2)) return 0;
  const uint16_t u = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
  pos_ += 2;
  return static_cast<int16_t>(u);
}

int32_t BinReader::I32() {
  if (!Take(4)) return 0;
  uint32_t u = 0;
  for (int i = 3; i >= 0; --i) u = (u << 8) | data_[pos_ + static_cast<size_t>(i)];
  pos_ += 4;
  return static_cast<int32_t>(u);
}

long double BinReader::Real80() {
  long double value = 0;
  if (!Take(10)) return 0;
  uint8_t raw[sizeof(long double)] = {};
  std::memcpy(raw, data_ + pos_, 10);
  std::memcpy(&value, raw, sizeof value);
  pos_ += 10;
  return value;
}

void BinReader::Bytes(void* out, size_t size) {
  if (!Take(size)) {
    std::memset(out, 0, size);
    return;
  }
  std::memcpy(out, data_ + pos_, size);
  pos_ += size;
}

void BinReader::Skip(size_t size) {
  if (Take(size)) pos_ += size;
}

std::string BinReader::FixedText(size_t width) {
  if (!Take(width)) return {};
  const auto* begin = reinterpret_cast<const char*>(data_ + pos_);
  const size_t length = width == 0 ? 0 : strnlen(begin, width - 1);
  // The whole width is passed however short the text, so the next field starts in its place.
  pos_ += width;
  return std::string(begin, length);
}

std::string BinReader::CountedString(size_t capacity) {
  const int16_t stored = I16();
  if (!ok_) return {};
  // Even an empty text is stored with length 1, for its terminator, so 0 is refused.
  if (stored <= 0 || static_cast<size_t>(stored) > capacity || !Take(static_cast<size_t>(stored))) {
    ok_ = false;
    return {};
  }
  const auto* begin = reinterpret_cast<const char*>(data_ + pos_);
  const size_t length = strnlen(begin, static_cast<size_t>(stored));
  if (length == static_cast<size_t>(stored)) {
    // No terminator: the text would fill the whole buffer and could not be written back as it was read.
    ok_ = false;
    return {};
  }
  pos_ += static_cast<size_t>(stored);
  return std::string(begin, length);
}
